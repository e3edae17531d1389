#include "storage/dmOdbocka.h"

#include "storage/dmStanice.h"

TOdbockaDM OdbockaDM;

bool TOdbockaDM::Nacist(TOdbocka& paOdbocka, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paOdbocka.Nazev = NazevPole(radek, 1, "Název dopravny");
        paOdbocka.Poloha = RealPole(radek, 2);
        return true;
    });
}

bool TOdbockaDM::Ulozit(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paOdbocka.Nazev, "Název dopravny");
        paVystup.PsatRadek(paOdbocka.Nazev + ";" +
                           TextReal(paOdbocka.Poloha, "Odbočka „" + paOdbocka.Nazev + "“"));
        return true;
    });
}

bool TOdbockaDM::NacistRozvetveni(TOdbocka& paOdbocka, TVstupniSoubor& paVstup) {
    return StaniceDM.NacistMatice(paOdbocka.Rychlosti, paOdbocka.Vyhybky, paVstup);
}

bool TOdbockaDM::UlozitRozvetveni(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        paVystup.Vnoreny(StaniceDM.UlozitMatice(paOdbocka.Rychlosti, paOdbocka.Vyhybky, paVystup),
                         "Odbočka „" + paOdbocka.Nazev + "“");
        return true;
    });
}
