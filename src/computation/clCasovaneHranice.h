#pragma once
// Whether a boundary between two run segments must stay because it times a point, in constant
// time: how many segments start and end at every timing position, kept up to date as segments are
// merged and cut. The boundary after segment k must stay when it lies at a timing position that no
// other segment starts or ends at (a segment of no length, or the start of the run, keeps the
// position by itself).
#include "computation/clIndexPoloh.h"
#include "computation/clUsekyBehu.h"

#include <cmath>
#include <vector>

class TCasovaneHranice {
public:
    TCasovaneHranice(const std::vector<RUsekBehu>& paUseky, const RPolohyCasovani& paCasovane)
        : Polohy(BezNaN(paCasovane)), Pocty(Polohy.Pocet()) {
        if (Pocty.empty())
            return;
        // A segment mostly starts where the one before it ended: the same entry, found once.
        RPocty* konec = nullptr;
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const RUsekBehu& u = paUseky[i];
            RPocty* z = i > 0 && u.Zacatek == paUseky[i - 1].Konec ? konec : Najit(u.Zacatek);
            if (z)
                ++z->Zacatku;
            konec = Najit(u.Konec);
            if (konec)
                ++konec->Koncu;
        }
    }
    // Whether the boundary between paPred and paZa, the segment right after it, must stay.
    bool Drzi(const RUsekBehu& paPred, const RUsekBehu& paZa) const {
        if (Pocty.empty())
            return false;
        const double x = paPred.Konec;
        const RPocty* p = Najit(x);
        if (!p)
            return false;
        return p->Koncu == 1 && p->Zacatku == (paZa.Zacatek == x ? 1 : 0);
    }
    // paZa is about to be merged into paPred: the boundary between them goes.
    void Sloucit(const RUsekBehu& paPred, const RUsekBehu& paZa) {
        if (Pocty.empty())
            return;
        if (RPocty* p = Najit(paPred.Konec))
            --p->Koncu;
        if (RPocty* p = Najit(paZa.Zacatek))
            --p->Zacatku;
    }
    // A segment has been cut in two at paPoloha: one more segment ends there and one more starts.
    void Rozdelit(double paPoloha) {
        if (Pocty.empty())
            return;
        if (RPocty* p = Najit(paPoloha)) {
            ++p->Koncu;
            ++p->Zacatku;
        }
    }

private:
    struct RPocty {
        long long Zacatku = 0;
        long long Koncu = 0;
    };
    static std::vector<double> BezNaN(const RPolohyCasovani& paCasovane) {
        std::vector<double> v;
        v.reserve(paCasovane.size());
        for (double x : paCasovane)
            if (!std::isnan(x))
                v.push_back(x);
        return v;
    }
    // The counts of the first timing position equal to paPoloha (a position given twice counts once).
    const RPocty* Najit(double paPoloha) const {
        const int i = Polohy.Najit(paPoloha);
        return i < 0 ? nullptr : &Pocty[static_cast<size_t>(i)];
    }
    RPocty* Najit(double paPoloha) {
        const int i = Polohy.Najit(paPoloha);
        return i < 0 ? nullptr : &Pocty[static_cast<size_t>(i)];
    }
    TIndexPoloh Polohy;
    std::vector<RPocty> Pocty;
};
