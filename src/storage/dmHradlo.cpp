#include "storage/dmHradlo.h"

#include "storage/dmNastupiste.h"

THradloDM HradloDM;

bool NacistBezRozvetveni(TBezRozvetveni& paDopravna, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paDopravna.Nazev = NazevPole(radek, 1, "Název dopravny");
        paDopravna.Poloha = RealPole(radek, 2);
        return NacistNastupisteKoleji(paDopravna.Nastupiste, CelePole(radek, 3), paVstup);
    });
}

bool UlozitBezRozvetveni(const TBezRozvetveni& paDopravna, const std::string& paKdo,
                         TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paDopravna.Nazev, "Název dopravny");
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
