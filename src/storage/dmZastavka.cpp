/*
 * Reads and writes a halt as one line followed by the platforms of its tracks, with the count in
 * the line's last field joining the two parts.
 */
#include "storage/dmZastavka.h"

#include "storage/dmNastupiste.h"

TZastavkaDM ZastavkaDM;

bool TZastavkaDM::Nacist(TZastavka& paZastavka, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<4>(paVstup.DalsiRadek());
        paZastavka.Nazev = NazevZPole(pole[1], "Název zastávky");
        paZastavka.Poloha = RealZPole(pole[2], 3);
        return NacistNastupisteKoleji(paZastavka.Nastupiste, CeleZPole(pole[3], 4), paVstup);
    });
}

bool TZastavkaDM::Ulozit(const TZastavka& paZastavka, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paZastavka.Nazev, "Název zastávky");
        const std::string kdo = "Zastávka „" + paZastavka.Nazev + "“";
        // Worked out before the line is written, because the line ends with it and the same n then
        // goes to the writing of the platforms.
        const int n = PocetNastupistKoleji(paZastavka.Nastupiste, kdo);
        paVystup.PsatRadek("TZastavka;" + paZastavka.Nazev + ";" + TextReal(paZastavka.Poloha, kdo) + ";" +
                           TextCele(n));
        // The platforms form a record nested in the halt's, so their result is handed to Vnoreny
        // together with the halt's name.
        paVystup.Vnoreny(Zaznam(paVystup,
                                [&] {
                                    UlozitNastupisteKoleji(paZastavka.Nastupiste, n, paVystup);
                                    return true;
                                }),
                         kdo);
        return true;
    });
}
