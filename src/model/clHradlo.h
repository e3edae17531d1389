#pragma once
#include "model/clBezRozvetveni.h"

// Block post of the kind hradlo.
class THradlo : public TBezRozvetveni {
public:
    const char* NazevTridy() const override { return "THradlo"; }
    const char* NazevRodice() const override { return "TBezRozvetveni"; }
};
