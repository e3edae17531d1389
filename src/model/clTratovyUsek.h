#pragma once
// A line section between two traffic points on one or two line tracks, with its halts.
#include "model/clKryjiciDopravnu.h"
#include "model/clObjekt.h"
#include "model/clSeznamZastavek.h"
#include "model/clTratovaKolej.h"

#include <array>
#include <memory>

class TDopravna;
class TZastavka;

// The four covering signals handed to a new section. The track 2 pair is used only by a
// two-track section; what a section does not take stays with the caller.
struct RNavestidlaUseku {
    std::unique_ptr<TKryjiciDopravnu> Navestidlo1L;
    std::unique_ptr<TKryjiciDopravnu> Navestidlo1S;
    std::unique_ptr<TKryjiciDopravnu> Navestidlo2L;
    std::unique_ptr<TKryjiciDopravnu> Navestidlo2S;
};

class TTratovyUsek : public TObjekt {
public:
    TTratovyUsek(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji, RNavestidlaUseku& paNavestidla);
    ~TTratovyUsek() override;
    const char* NazevTridy() const override { return "TTratovyUsek"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    int PocetKoleji() const { return Koleje[2] ? 2 : 1; }
    bool ExistujeKolej(int paKolej) const {
        return (paKolej == 1 || paKolej == 2) && Koleje[static_cast<size_t>(paKolej)];
    }
    void VlozitNavesti(int paKolej, bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti);  // takes ownership
    void OdebratNavesti(int paKolej, bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti); // frees it
    void VlozitZastavku(TZastavka* paZastavka);                                          // takes ownership
    void OdebratZastavku(TZastavka* paZastavka);                                         // frees it

    std::array<std::unique_ptr<TTratovaKolej>, 3>
        Koleje;                   // [1] always, [2] on a two-track section; [0] unused
    TDopravna* PocatecniDopravna; // lower position; the section sits on its S side
    TDopravna* KoncovaDopravna;   // higher position; the section sits on its L side
    TSeznamZastavek Zastavky;

private:
    TTratovaKolej& KontrolovanaKolej(int paKolej);
};
