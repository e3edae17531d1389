#include "storage/dmKryjiciDopravnu.h"

TKryjiciDopravnuDM KryjiciDopravnuDM;

bool TKryjiciDopravnuDM::Nacist(TKryjiciDopravnu& paNavestidlo, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paNavestidlo.Poloha = RealPole(radek, 2);
        paNavestidlo.Oznaceni = NazevPole(radek, 3, "Označení návěstidla");
        return true;
    });
}

bool TKryjiciDopravnuDM::Ulozit(const TKryjiciDopravnu& paNavestidlo, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paNavestidlo.Oznaceni, "Označení návěstidla");
        paVystup.PsatRadek("TKryjiciDopravnu;" + TextReal(paNavestidlo.Poloha) + ";" + paNavestidlo.Oznaceni);
        return true;
    });
}
