/*
 * Turns train records, their computed runs and the found conflicts into one description that the
 * drawing code can walk. VlakGrafikonu and ZnackyKonfliktu each convert one kind of input, and
 * PopsatVlaky joins their results over the line's grid. Trains and marks are linked only by
 * position in the list, so the order of trains must stay the same from the conflict check to the
 * finished description.
 */
#include "grafikon/clGrafikonVlaku.h"

#include "vlaky/clVypocetVlaku.h"

#include <algorithm>

namespace {

int Hex(char paZnak) {
    if (paZnak >= '0' && paZnak <= '9')
        return paZnak - '0';
    if (paZnak >= 'a' && paZnak <= 'f')
        return paZnak - 'a' + 10;
    if (paZnak >= 'A' && paZnak <= 'F')
        return paZnak - 'A' + 10;
    return -1;
}

ECaraJizdy CaraVlaku(EStylCary paStyl) {
    switch (paStyl) {
    case EStylCary::Carkovana:
        return ECaraJizdy::Carkovana;
    case EStylCary::Teckovana:
        return ECaraJizdy::Teckovana;
    // Solid leaves the switch for the final return, which also catches a value outside the
    // enumeration.
    case EStylCary::Plna:
        break;
    }
    return ECaraJizdy::Plna;
}

} // namespace

std::vector<RZnackaKonfliktu> ZnackyKonfliktu(const RVysledekKonfliktu& paKonflikty) {
    std::vector<RZnackaKonfliktu> z;
    z.reserve(paKonflikty.Konflikty.size());
    for (const RKonflikt& k : paKonflikty.Konflikty) {
        RZnackaKonfliktu m;
        m.Druh = TextDruhuKonfliktu(k.Druh);
        m.Vlaky = k.Cislo2.empty() ? k.Cislo1 : k.Cislo1 + ", " + k.Cislo2;
        m.Misto = k.Misto + ", kolej " + std::to_string(k.Kolej);
        m.Zprava = k.Zprava;
        // The check keeps its times within a few days; a mark needs no more.
        m.OdCasu = static_cast<std::int32_t>(std::clamp<std::int64_t>(k.Od, -SekundDne, 4 * SekundDne));
        // Clamping comes before the narrowing to 32 bits, so an extreme time stops at a bound
        // instead of changing its value.
        m.DoCasu = static_cast<std::int32_t>(std::clamp<std::int64_t>(k.Do, -SekundDne, 4 * SekundDne));
        m.OdPolohy = k.PolohaOd;
        m.DoPolohy = k.PolohaDo;
        // A negative index stands for no train; cast to size_t it would become a huge position.
        for (std::int32_t v : {k.Vlak1, k.Vlak2})
            if (v >= 0)
                m.Jizdy.push_back(static_cast<size_t>(v));
        z.push_back(std::move(m));
    }
    return z;
}

RBarva BarvaVlaku(const std::string& paBarva, RBarva paVychozi) {
    // The length is checked first, so the loop can read positions 1 to 6 without further tests.
    if (paBarva.size() != 7 || paBarva[0] != '#')
        return paVychozi;
    int slozky[3];
    for (int i = 0; i < 3; ++i) {
        const int h = Hex(paBarva[static_cast<size_t>(1 + 2 * i)]),
                  l = Hex(paBarva[static_cast<size_t>(2 + 2 * i)]);
        if (h < 0 || l < 0)
            return paVychozi;
        // For "#FF8000" the second pair gives 8 * 16 + 0 = 128.
        slozky[i] = h * 16 + l;
    }
    const RBarva b{static_cast<std::uint8_t>(slozky[0]), static_cast<std::uint8_t>(slozky[1]),
                   static_cast<std::uint8_t>(slozky[2])};
    // Black is what a record holds when nobody chose a colour: the kind's colour stands then.
    return b == RBarva{0, 0, 0} ? paVychozi : b;
}

RVlakGrafikonu VlakGrafikonu(const TTrat& paTrat, const RVlak& paVlak, const RVysledekVypoctu& paVysledek) {
    RVlakGrafikonu v;
    v.Cislo = paVlak.Cislo;
    v.Osobni = paVlak.Data.Osobni;
    v.Odjezd = paVlak.Odjezd;
    v.Barva = paVlak.Barva;
    v.Styl = paVlak.Styl;
    if (paVysledek.Vysledek != EVysledekVypoctu::ChybneZadani && paVysledek.Situace) {
        // Only a pointer is stored, so paVysledek must outlive the returned value's use in
        // PopsatVlaky.
        v.JizdniRad = &paVysledek.JizdniRad;
        v.Dolu = JizdaDolu(paTrat, *paVysledek.Situace);
    }
    return v;
}

RPopisGrafikonu PopsatVlaky(const TTrat& paTrat, const std::vector<RVlakGrafikonu>& paVlaky,
                            std::vector<RZnackaKonfliktu> paKonflikty, std::optional<size_t> paZvyrazneny) {
    RPopisGrafikonu p = PopsatSitTrate(paTrat);
    p.Jizdy.reserve(paVlaky.size());
    for (const RVlakGrafikonu& v : paVlaky) {
        const RBarva barva = BarvaVlaku(v.Barva, v.Osobni ? BarvaOsobnihoVlaku : BarvaNakladnihoVlaku);
        // A train without rows still gets an empty run, because skipping it would shift the
        // indices of all later trains.
        RJizdaGrafikonu j = v.JizdniRad ? PopsatJizdu(p, *v.JizdniRad, v.Dolu, barva) : RJizdaGrafikonu{};
        j.Barva = barva;
        j.Dolu = v.Dolu;
        j.Cara = CaraVlaku(v.Styl);
        j.Cislo = v.Cislo;
        // Step times stay relative to the run's start; drawing and searching add this offset.
        j.Pocatek = v.Odjezd;
        p.Jizdy.push_back(std::move(j));
    }
    // Marks that name a train the list does not hold lose that train, not the mark.
    auto jede = [&](const RZnackaKonfliktu& paKonflikt, std::int32_t paPosun) {
        for (size_t i : paKonflikt.Jizdy) {
            const RJizdaGrafikonu& j = p.Jizdy[i];
            if (!j.Body.empty() && paKonflikt.OdCasu + paPosun >= j.Pocatek &&
                paKonflikt.OdCasu + paPosun <= j.Pocatek + j.Konec())
                return true;
        }
        return false;
    };
    for (RZnackaKonfliktu& k : paKonflikty) {
        // This must precede the calls of jede, which indexes p.Jizdy unchecked.
        std::erase_if(k.Jizdy, [&](size_t i) { return i >= p.Jizdy.size(); });
        // A train leaving at 85800 and running 1200 s ends at 87000. A mark at 300 misses it, but
        // 300 + 86400 = 86700 fits, so both ends of the mark move by a day. Only the mark's start
        // is tested.
        if (!jede(k, 0) && jede(k, SekundDne)) {
            k.OdCasu += SekundDne;
            k.DoCasu += SekundDne;
        }
    }
    p.Konflikty = std::move(paKonflikty);
    if (paZvyrazneny && *paZvyrazneny < p.Jizdy.size())
        p.Zvyraznena = paZvyrazneny;
    return p;
}
