#include "grafikon/clRozmisteniPopisku.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

struct RSkupina {
    size_t Od = 0, Pocet = 0; // into the sorted visible labels
    double Vyska = 0;         // of all its labels
    double SoucetPosunu = 0;  // sum of (wanted top of the group) over its labels
    double Horni = 0;
};

} // namespace

std::vector<RUmisteniPopisku> RozmistitPopisky(const std::vector<RPopisekKRozmisteni>& paPopisky,
                                               double paHorni, double paDolni) {
    std::vector<RUmisteniPopisku> vysledek(paPopisky.size());
    const double mista = paDolni - paHorni;
    if (!(mista > 0))
        return vysledek;

    std::vector<size_t> poradi(paPopisky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    std::erase_if(poradi, [&](size_t i) {
        const RPopisekKRozmisteni& p = paPopisky[i];
        return !(p.Vyska > 0) || !std::isfinite(p.Y) || p.Vyska > mista;
    });
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](size_t a, size_t b) { return paPopisky[a].Y < paPopisky[b].Y; });

    // Too many for the room: leave out the least important first, the later one of equals.
    double celkem = 0;
    for (size_t i : poradi)
        celkem += paPopisky[i].Vyska;
    while (celkem > mista && !poradi.empty()) {
        auto nejmene = poradi.begin();
        for (auto it = poradi.begin(); it != poradi.end(); ++it)
            if (paPopisky[*it].Priorita < paPopisky[*nejmene].Priorita ||
                (paPopisky[*it].Priorita == paPopisky[*nejmene].Priorita && *it > *nejmene))
                nejmene = it;
        celkem -= paPopisky[*nejmene].Vyska;
        poradi.erase(nejmene);
    }

    // Groups from the top down; a group that reaches into the one above merges with it and the
    // merged group centres itself on the mean of its rows, held within the room.
    std::vector<RSkupina> skupiny;
    auto umistit = [&](RSkupina& s) {
        s.Horni = std::clamp(s.SoucetPosunu / static_cast<double>(s.Pocet), paHorni, paDolni - s.Vyska);
    };
    for (size_t k = 0; k < poradi.size(); ++k) {
        const RPopisekKRozmisteni& p = paPopisky[poradi[k]];
        RSkupina s{k, 1, p.Vyska, p.Y - p.Vyska / 2, 0};
        umistit(s);
        skupiny.push_back(s);
        while (skupiny.size() > 1) {
            RSkupina& horni = skupiny[skupiny.size() - 2];
            const RSkupina& dolni = skupiny.back();
            if (horni.Horni + horni.Vyska <= dolni.Horni)
                break;
            // Each label of the lower group wants the group's top at its own wish minus the
            // height above it in the merged group.
            horni.SoucetPosunu += dolni.SoucetPosunu - horni.Vyska * static_cast<double>(dolni.Pocet);
            horni.Pocet += dolni.Pocet;
            horni.Vyska += dolni.Vyska;
            skupiny.pop_back();
            umistit(skupiny.back());
        }
    }
    for (const RSkupina& s : skupiny) {
        double y = s.Horni;
        for (size_t k = s.Od; k < s.Od + s.Pocet; ++k) {
            const size_t i = poradi[k];
            vysledek[i] = {true, y + paPopisky[i].Vyska / 2};
            y += paPopisky[i].Vyska;
        }
    }
    return vysledek;
}
