#pragma once
#include "model/clUrcujiciVlastnostiTrati.h"

#include <cstdint>

// Speed board: the line speed limit (km/h) from its position on.
class TRychlostnik : public TUrcujiciVlastnostiTrati {
public:
    const char* NazevTridy() const override { return "TRychlostnik"; }
    const char* NazevRodice() const override { return "TUrcujiciVlastnostiTrati"; }

    int32_t Rychlost = 0;
};
