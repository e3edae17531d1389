#pragma once
// The first of a list of positions equal to a given one, for the lookups of one run. The run asks
// in running order (its segments one after another), and the positions of its rows mostly rise
// along the list: then the answer is searched from the last answer, in steps doubling, reading
// only the neighbourhood. Positions in no order are hashed instead. Either way a position
// matches as == matches: 0.0 and -0.0 are one, and NaN matches nothing.
#include "computation/clPlochaTabulka.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// A hash of a position, cheaper than the library's hash of the bytes. Keys are given as KlicPolohy
// makes them, so that positions equal under == hash alike.
struct RHashPolohy {
    size_t operator()(double paPoloha) const {
        std::uint64_t b = std::bit_cast<std::uint64_t>(paPoloha);
        b ^= b >> 33;
        b *= 0xff51afd7ed558ccdULL;
        b ^= b >> 33;
        return static_cast<size_t>(b);
    }
};

// Positions match as == matches them: 0.0 and -0.0 are one key (NaN is never found).
inline double KlicPolohy(double paPoloha) {
    return paPoloha == 0 ? 0.0 : paPoloha;
}

class TIndexPoloh {
public:
    // paPolohy in their order; Najit answers indexes into it.
    explicit TIndexPoloh(std::vector<double> paPolohy) : Polohy(std::move(paPolohy)) {
        for (size_t i = 0; i < Polohy.size() && Serazene; ++i)
            Serazene = !std::isnan(Polohy[i]) && (i == 0 || Polohy[i - 1] <= Polohy[i]);
        if (Serazene)
            return;
        Tabulka = TPlochaTabulka<double, int, RHashPolohy>(Polohy.size());
        for (size_t i = 0; i < Polohy.size(); ++i)
            Tabulka.Vlozit(KlicPolohy(Polohy[i]), static_cast<int>(i));
    }

    size_t Pocet() const { return Polohy.size(); }

    // The first index whose position == paPoloha, or -1.
    int Najit(double paPoloha) const {
        if (!Serazene) {
            const int* r = Tabulka.Najit(KlicPolohy(paPoloha));
            return r ? *r : -1;
        }
        const size_t n = Polohy.size();
        if (n == 0 || std::isnan(paPoloha))
            return -1;
        // The first index whose position is not below paPoloha lies in (od, po]: od = -1 or below,
        // po = n or not below. Both found from the last answer outwards.
        long long od, po;
        const long long f = static_cast<long long>(Prst);
        if (Polohy[Prst] < paPoloha) {
            od = f;
            long long krok = 1;
            po = f + 1;
            while (po < static_cast<long long>(n) && Polohy[static_cast<size_t>(po)] < paPoloha) {
                od = po;
                po = f + (krok *= 2);
            }
            if (po > static_cast<long long>(n))
                po = static_cast<long long>(n);
        } else {
            po = f;
            long long krok = 1;
            od = f - 1;
            while (od >= 0 && !(Polohy[static_cast<size_t>(od)] < paPoloha)) {
                po = od;
                od = f - (krok *= 2);
            }
            if (od < -1)
                od = -1;
        }
        while (po - od > 1) {
            const long long s = od + (po - od) / 2;
            if (Polohy[static_cast<size_t>(s)] < paPoloha)
                od = s;
            else
                po = s;
        }
        if (po >= static_cast<long long>(n))
            return -1;
        Prst = static_cast<size_t>(po);
        return Polohy[Prst] == paPoloha ? static_cast<int>(po) : -1;
    }

private:
    std::vector<double> Polohy;
    bool Serazene = true;
    mutable size_t Prst = 0; // where the last search ended
    TPlochaTabulka<double, int, RHashPolohy> Tabulka;
};
