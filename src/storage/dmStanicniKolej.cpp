#include "storage/dmStanicniKolej.h"

#include "storage/dmUkoncujiciKolej.h"

TStanicniKolejDM StanicniKolejDM;

bool TStanicniKolejDM::Nacist(TStanicniKolej& paKolej, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const bool l = UkoncujiciKolejDM.Nacist(*paKolej.UkonceniL, paVstup);
        const bool s = UkoncujiciKolejDM.Nacist(*paKolej.UkonceniS, paVstup);
        return l && s;
    });
}

bool TStanicniKolejDM::Ulozit(const TStanicniKolej& paKolej, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        paVystup.Vnoreny(UkoncujiciKolejDM.Ulozit(*paKolej.UkonceniL, paVystup), "L-návěstidlo");
        paVystup.Vnoreny(UkoncujiciKolejDM.Ulozit(*paKolej.UkonceniS, paVystup), "S-návěstidlo");
        return true;
    });
}
