#include "storage/dmUkoncujiciKolej.h"

TUkoncujiciKolejDM UkoncujiciKolejDM;

bool TUkoncujiciKolejDM::Nacist(TUkoncujiciKolej& paUkonceni, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paUkonceni.Poloha = RealPole(radek, 2);
        paUkonceni.Oznaceni = NazevPole(radek, 3, "Označení návěstidla koleje");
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
