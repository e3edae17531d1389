#pragma once
// Anything that stands beside a track at one position: signals, speed boards, gradient posts.
#include "model/clObjekt.h"

class TNavestidlo : public TObjekt {
public:
    const char* NazevTridy() const override { return "TNavestidlo"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    double Poloha = 0;
};
