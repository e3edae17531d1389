#include "storage/dmRychlostnik.h"

TRychlostnikDM RychlostnikDM;

bool TRychlostnikDM::Nacist(TRychlostnik& paRychlostnik, const std::string& paRadek,
                            TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        paRychlostnik.Poloha = RealPole(paRadek, 2);
        paRychlostnik.Rychlost = CelePole(paRadek, 3);
        return true;
    });
}

bool TRychlostnikDM::Ulozit(const TRychlostnik& paRychlostnik, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        paVystup.PsatRadek("TRychlostnik;" + TextReal(paRychlostnik.Poloha) + ";" +
                           TextCele(paRychlostnik.Rychlost));
        return true;
    });
}
