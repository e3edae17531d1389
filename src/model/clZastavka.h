#pragma once
// A halt on a line section, with a platform at each line track or one shared by both.
#include "model/clNastupiste.h"
#include "model/clObjekt.h"

#include <string>

class TZastavka : public TObjekt {
public:
    const char* NazevTridy() const override { return "TZastavka"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    // Takes ownership when entry paKolej is empty (true); otherwise nothing changes (false).
    bool PridatNastupiste(TNastupiste* paNastupiste, int paKolej) {
        return Nastupiste.Pridat(paNastupiste, paKolej);
    }
    void OdebratNastupiste(int paKolej) { Nastupiste.Odebrat(paKolej); }

    std::string Nazev;
    double Poloha = 0;
    TNastupisteKoleji Nastupiste; // [1], [2]
};
