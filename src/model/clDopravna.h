#pragma once
// Any traffic point of a line: station, junction or block post.
#include "model/clObjekt.h"

#include <string>

class TSRozvetvenim;
class TBezRozvetveni;

class TDopravna : public TObjekt {
public:
    const char* NazevTridy() const override { return "TDopravna"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    // The point as one with or without branching, nullptr when it is not: what attaching a
    // section asks of both its points, without a dynamic_cast each time.
    virtual TSRozvetvenim* SRozvetvenim() { return nullptr; }
    virtual TBezRozvetveni* BezRozvetveni() { return nullptr; }

    double Poloha = 0;
    std::string Nazev;
};
