#include "storage/dmSklonovnik.h"

TSklonovnikDM SklonovnikDM;

bool TSklonovnikDM::Nacist(TSklonovnik& paSklonovnik, const std::string& paRadek, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        paSklonovnik.Poloha = RealPole(paRadek, 2);
        paSklonovnik.Sklon = CelePole(paRadek, 3);
        return true;
    });
}

bool TSklonovnikDM::Ulozit(const TSklonovnik& paSklonovnik, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        paVystup.PsatRadek("TSklonovnik;" + TextReal(paSklonovnik.Poloha) + ";" +
                           TextCele(paSklonovnik.Sklon));
        return true;
    });
}
