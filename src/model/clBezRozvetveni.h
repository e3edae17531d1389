#pragma once
// Traffic point without branching (block post): at most one section on each side.
#include "model/clDopravna.h"
#include "model/clNastupiste.h"
#include "model/clTratovaKolej.h"

class TTratovyUsek;

class TBezRozvetveni : public TDopravna {
public:
    const char* NazevTridy() const override { return "TBezRozvetveni"; }
    const char* NazevRodice() const override { return "TDopravna"; }
    TBezRozvetveni* BezRozvetveni() override { return this; }

    void PridatUsek(TTratovyUsek* paUsek, bool paStranaL);
    void OdebratUsek(bool paStranaL);
    bool PridatNastupiste(TNastupiste* paNastupiste, int paKolej) {
        return Nastupiste.Pridat(paNastupiste, paKolej);
    }
    void OdebratNastupiste(int paKolej) { Nastupiste.Odebrat(paKolej); }

    TTratovaKolejArray KolejeL;   // tracks of the section ending here; entry n-1 = track n
    TTratovaKolejArray KolejeS;   // tracks of the section starting here
    TNastupisteKoleji Nastupiste; // [1], [2]
};
