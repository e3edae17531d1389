/*
 * Reads and writes a junction in two separate records: name and position, then the branching with
 * speeds and switches. The branching uses the matrix code of StaniceDM, so a change to that format
 * affects junctions too.
 */
#include "storage/dmOdbocka.h"

#include "storage/dmStanice.h"

TOdbockaDM OdbockaDM;

bool TOdbockaDM::Nacist(TOdbocka& paOdbocka, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<2>(paVstup.DalsiRadek());
        paOdbocka.Nazev = NazevZPole(pole[0], "Název dopravny");
        paOdbocka.Poloha = RealZPole(pole[1], 2);
        return true;
    });
}

bool TOdbockaDM::Ulozit(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        // The name goes into the line unescaped, so it is checked before anything is written.
        KontrolaTextu(paOdbocka.Nazev, "Název dopravny");
        paVystup.PsatRadek(paOdbocka.Nazev + ";" +
                           TextReal(paOdbocka.Poloha, "Odbočka „" + paOdbocka.Nazev + "“"));
        return true;
    });
}

bool TOdbockaDM::NacistRozvetveni(TOdbocka& paOdbocka, TVstupniSoubor& paVstup) {
    // Fills only Rychlosti and Vyhybky; the name and position come from Nacist.
    return StaniceDM.NacistMatice(paOdbocka.Rychlosti, paOdbocka.Vyhybky, paVstup);
}

bool TOdbockaDM::UlozitRozvetveni(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        // The matrix block does not carry the junction's name, so it is passed to Vnoreny here.
        paVystup.Vnoreny(StaniceDM.UlozitMatice(paOdbocka.Rychlosti, paOdbocka.Vyhybky, paVystup),
                         "Odbočka „" + paOdbocka.Nazev + "“");
        return true;
    });
}
