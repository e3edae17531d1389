#include "storage/dmSklonovnik.h"

TSklonovnikDM SklonovnikDM;

bool TSklonovnikDM::Nacist(TSklonovnik& paSklonovnik, std::string_view paRadek, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<3>(paRadek);
        paSklonovnik.Poloha = RealZPole(pole[1], 2);
        paSklonovnik.Sklon = CeleZPole(pole[2], 3);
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
