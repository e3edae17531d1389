#pragma once
#include "model/clBezRozvetveni.h"

// Block post of the kind hláska.
class THlaska : public TBezRozvetveni {
public:
    const char* NazevTridy() const override { return "THlaska"; }
    const char* NazevRodice() const override { return "TBezRozvetveni"; }
};
