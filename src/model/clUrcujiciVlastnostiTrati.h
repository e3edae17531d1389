#pragma once
// A marker that sets a property of the line (speed limit, gradient) from its position on.
#include "model/clNavestidlo.h"

class TUrcujiciVlastnostiTrati : public TNavestidlo {
public:
    const char* NazevTridy() const override { return "TUrcujiciVlastnostiTrati"; }
    const char* NazevRodice() const override { return "TNavestidlo"; }
};
