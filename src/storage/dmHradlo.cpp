/*
 * Reads and writes block posts: one line with name, position and platform count, followed by that
 * many platform records. The hradlo methods only pass their object and its description to the
 * shared functions.
 */
#include "storage/dmHradlo.h"

#include "storage/dmNastupiste.h"

THradloDM HradloDM;

bool NacistBezRozvetveni(TBezRozvetveni& paDopravna, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<3>(paVstup.DalsiRadek());
        paDopravna.Nazev = NazevZPole(pole[0], "Název dopravny");
        paDopravna.Poloha = RealZPole(pole[1], 2);
        // A failed platform makes the result False, but the name and position read before it stay
        // set.
        return NacistNastupisteKoleji(paDopravna.Nastupiste, CeleZPole(pole[2], 3), paVstup);
    });
}

bool UlozitBezRozvetveni(const TBezRozvetveni& paDopravna, const std::string& paKdo,
                         TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paDopravna.Nazev, "Název dopravny");
        // Counted before the line is written, so a platform at track 2 alone raises before this
        // record has any output.
        const int n = PocetNastupistKoleji(paDopravna.Nastupiste, paKdo);
        paVystup.PsatRadek(paDopravna.Nazev + ";" + TextReal(paDopravna.Poloha, paKdo) + ";" + TextCele(n));
        paVystup.Vnoreny(Zaznam(paVystup,
                                [&] {
                                    UlozitNastupisteKoleji(paDopravna.Nastupiste, n, paVystup);
                                    return true;
                                }),
                         paKdo);
        return true;
    });
}

bool THradloDM::Nacist(THradlo& paHradlo, TVstupniSoubor& paVstup) {
    return NacistBezRozvetveni(paHradlo, paVstup);
}

bool THradloDM::Ulozit(const THradlo& paHradlo, TVystupniSoubor& paVystup) {
    return UlozitBezRozvetveni(paHradlo, "Hradlo „" + paHradlo.Nazev + "“", paVystup);
}
