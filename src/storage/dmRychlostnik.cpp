/*
 * Reads and writes the one-line record of a TRychlostnik: position and whole-number speed.
 */
#include "storage/dmRychlostnik.h"

TRychlostnikDM RychlostnikDM;

bool TRychlostnikDM::Nacist(TRychlostnik& paRychlostnik, std::string_view paRadek, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        // The line comes from the caller, already read; taking another from paVstup here would use
        // up the following record.
        const auto pole = PoleZaznamu<3>(paRadek);
        paRychlostnik.Poloha = RealZPole(pole[1], 2);
        paRychlostnik.Rychlost = CeleZPole(pole[2], 3);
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
