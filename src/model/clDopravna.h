#pragma once
// Any traffic point of a line: station, junction or block post.
#include "model/clObjekt.h"

#include <string>

class TDopravna : public TObjekt {
public:
    const char* NazevTridy() const override { return "TDopravna"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    double Poloha = 0;
    std::string Nazev;
};
