#pragma once
// Whether a boundary between two run segments must stay because it times a point, in constant
// time: how many segments start and end at every timing position, kept up to date as segments are
// merged and cut. The boundary after segment k must stay when it lies at a timing position that no
// other segment starts or ends at (a segment of no length, or the start of the run, keeps the
// position by itself).
#include "computation/clPlochaTabulka.h"
#include "computation/clUsekyBehu.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

// A hash of a position for the lookups of one run, cheaper than the library's hash of the bytes.
// Keys are given as KlicPolohy makes them, so that positions equal under == hash alike.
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

class TCasovaneHranice {
public:
    TCasovaneHranice(const std::vector<RUsekBehu>& paUseky, const RPolohyCasovani& paCasovane)
        : Pocty(paCasovane.size()) {
        for (double x : paCasovane)
            if (!std::isnan(x))
                Pocty.Vlozit(KlicPolohy(x), RPocty{});
        if (Pocty.JePrazdna())
            return;
        // A segment mostly starts where the one before it ended: the same entry, found once.
        RPocty* konec = nullptr;
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const RUsekBehu& u = paUseky[i];
            RPocty* z =
                i > 0 && u.Zacatek == paUseky[i - 1].Konec ? konec : Pocty.Najit(KlicPolohy(u.Zacatek));
            if (z)
                ++z->Zacatku;
            konec = Pocty.Najit(KlicPolohy(u.Konec));
            if (konec)
                ++konec->Koncu;
        }
    }
    // Whether the boundary between paPred and paZa, the segment right after it, must stay.
    bool Drzi(const RUsekBehu& paPred, const RUsekBehu& paZa) const {
        if (Pocty.JePrazdna())
            return false;
        const double x = paPred.Konec;
        const RPocty* p = Pocty.Najit(KlicPolohy(x));
        if (!p)
            return false;
        return p->Koncu == 1 && p->Zacatku == (paZa.Zacatek == x ? 1 : 0);
    }
    // paZa is about to be merged into paPred: the boundary between them goes.
    void Sloucit(const RUsekBehu& paPred, const RUsekBehu& paZa) {
        if (Pocty.JePrazdna())
            return;
        if (RPocty* p = Pocty.Najit(KlicPolohy(paPred.Konec)))
            --p->Koncu;
        if (RPocty* p = Pocty.Najit(KlicPolohy(paZa.Zacatek)))
            --p->Zacatku;
    }
    // A segment has been cut in two at paPoloha: one more segment ends there and one more starts.
    void Rozdelit(double paPoloha) {
        if (Pocty.JePrazdna())
            return;
        if (RPocty* p = Pocty.Najit(KlicPolohy(paPoloha))) {
            ++p->Koncu;
            ++p->Zacatku;
        }
    }

private:
    struct RPocty {
        long long Zacatku = 0;
        long long Koncu = 0;
    };
    TPlochaTabulka<double, RPocty, RHashPolohy> Pocty;
};
