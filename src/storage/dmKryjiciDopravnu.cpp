/*
 * Reads and writes the one-line record of a covering signal; both directions run inside Zaznam.
 */
#include "storage/dmKryjiciDopravnu.h"

TKryjiciDopravnuDM KryjiciDopravnuDM;

bool TKryjiciDopravnuDM::Nacist(TKryjiciDopravnu& paNavestidlo, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        // Field 0 is the type name, which is not compared here. The number passed with a field
        // counts from 1, so pole[1] goes with 2.
        const auto pole = PoleZaznamu<3>(paVstup.DalsiRadek());
        paNavestidlo.Poloha = RealZPole(pole[1], 2);
        paNavestidlo.Oznaceni = NazevZPole(pole[2], "Označení návěstidla");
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
