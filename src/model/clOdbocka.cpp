#include "model/clOdbocka.h"

#include "model/clTratovyUsek.h"

#include <algorithm>

namespace {

using Index = std::ptrdiff_t;

// Inserts paPocet zero rows at paRadek and paPocet zero columns at paSloupec.
template <class T>
void VlozitRadkySloupce(std::vector<std::vector<T>>& m, size_t paRadek, size_t paSloupec, size_t paPocet) {
    // Positions are clamped so that a matrix that lost its shape cannot be indexed past its end.
    for (auto& radek : m)
        radek.insert(radek.begin() + static_cast<Index>(std::min(paSloupec, radek.size())), paPocet, T{});
    const size_t sirka = m.empty() ? paPocet : m.front().size();
    m.insert(m.begin() + static_cast<Index>(std::min(paRadek, m.size())), paPocet,
             std::vector<T>(sirka, T{}));
}

template <class T>
void VyjmoutRadkySloupce(std::vector<std::vector<T>>& m, size_t paRadek, size_t paSloupec, size_t paPocet) {
    const auto vyjmout = [paPocet](auto& v, size_t od) {
        od = std::min(od, v.size());
        v.erase(v.begin() + static_cast<Index>(od),
                v.begin() + static_cast<Index>(std::min(od + paPocet, v.size())));
    };
    vyjmout(m, paRadek);
    for (auto& radek : m)
        vyjmout(radek, paSloupec);
}

} // namespace

void TOdbocka::PridatUsek(TTratovyUsek* paUsek, bool paStranaL) {
    const size_t nL = KolejeL.size(), nS = KolejeS.size();
    const size_t b = static_cast<size_t>(paUsek->PocetKoleji());
    if (paStranaL) {
        // New L tracks: rows after the old L rows, columns at the very end.
        PripojitKoleje(KolejeL, paUsek);
        VlozitRadkySloupce(Rychlosti, nL, nS + nL, b);
        VlozitRadkySloupce(Vyhybky, nL, nS + nL, b);
    } else {
        // New S tracks: rows at the very end, columns after the old S columns.
        PripojitKoleje(KolejeS, paUsek);
        VlozitRadkySloupce(Rychlosti, nL + nS, nS, b);
        VlozitRadkySloupce(Vyhybky, nL + nS, nS, b);
    }
}

void TOdbocka::OdebratUsek(TTratovyUsek* paUsek, bool paStranaL) {
    TTratovaKolejArray& strana = paStranaL ? KolejeL : KolejeS;
    const size_t a = static_cast<size_t>(NajitKolej(strana, paUsek->Koleje[1].get()));
    const size_t b = std::min(static_cast<size_t>(paUsek->PocetKoleji()), strana.size() - a);
    const size_t nL = KolejeL.size(), nS = KolejeS.size();
    strana.erase(strana.begin() + static_cast<Index>(a), strana.begin() + static_cast<Index>(a + b));
    if (paStranaL) {
        VyjmoutRadkySloupce(Rychlosti, a, nS + a, b);
        VyjmoutRadkySloupce(Vyhybky, a, nS + a, b);
    } else {
        VyjmoutRadkySloupce(Rychlosti, nL + a, a, b);
        VyjmoutRadkySloupce(Vyhybky, nL + a, a, b);
    }
}
