#pragma once
#include "model/clUrcujiciVlastnostiTrati.h"

#include <cstdint>

// Gradient post: the gradient (per mille, signed) from its position on.
class TSklonovnik : public TUrcujiciVlastnostiTrati {
public:
    const char* NazevTridy() const override { return "TSklonovnik"; }
    const char* NazevRodice() const override { return "TUrcujiciVlastnostiTrati"; }

    int32_t Sklon = 0;
};
