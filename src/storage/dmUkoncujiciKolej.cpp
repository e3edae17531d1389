/*
 * Reads and writes a station track's end as a single text line; both ways run inside Zaznam and
 * return its result.
 */
#include "storage/dmUkoncujiciKolej.h"

TUkoncujiciKolejDM UkoncujiciKolejDM;

bool TUkoncujiciKolejDM::Nacist(TUkoncujiciKolej& paUkonceni, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<3>(paVstup.DalsiRadek());
        // The 2 is the field's place in the line counted from 1, the record word being first.
        paUkonceni.Poloha = RealZPole(pole[1], 2);
        paUkonceni.Oznaceni = NazevZPole(pole[2], "Označení návěstidla koleje");
        return true;
    });
}

bool TUkoncujiciKolejDM::Ulozit(const TUkoncujiciKolej& paUkonceni, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paUkonceni.Oznaceni, "Označení návěstidla koleje");
        paVystup.PsatRadek("TUkoncujiciKolej;" + TextReal(paUkonceni.Poloha) + ";" + paUkonceni.Oznaceni);
        return true;
    });
}
