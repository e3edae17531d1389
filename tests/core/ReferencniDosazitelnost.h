/*
 * Lists the points that can be reached from a starting point by following sections forward only,
 * then backward only. DosazitelneDopravny builds one TSousedstvi per direction and lets Projit
 * walk it depth first, passing newly entered points to a callback that collects them. The order of
 * the sections in the array decides which branch is entered first, and so the order of the result.
 */
#pragma once
// The reachable points as they were found before the route search numbered the points: a table of
// the sections leaving each point per direction, and the walks over sets of pointers. The
// differential test holds the flat version to the same points in the same order.
#include "computation/clHledaniCesty.h"
#include "model/clTratovyUsek.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace reference {

// Holds the section array by reference and stores indices into it, so the array must outlive the
// object and keep its order.
class TSousedstvi {
public:
    TSousedstvi(const TTratovyUsekArray& paUseky, bool paVpred) : Useky(paUseky), Vpred(paVpred) {
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const TTratovyUsek* u = paUseky[i];
            if (!u)
                continue;
            const TDopravna* odkud = paVpred ? u->PocatecniDopravna : u->KoncovaDopravna;
            if (odkud)
                Vychozi[odkud].push_back(i);
        }
    }
    const std::vector<size_t>& Z(const TDopravna* paDopravna) const {
        static const std::vector<size_t> zadne;
        const auto it = Vychozi.find(paDopravna);
        return it == Vychozi.end() ? zadne : it->second;
    }
    TDopravna* Cil(size_t paUsek) const {
        return Vpred ? Useky[paUsek]->KoncovaDopravna : Useky[paUsek]->PocatecniDopravna;
    }

    const TTratovyUsekArray& Useky;
    const bool Vpred;

private:
    std::unordered_map<const TDopravna*, std::vector<size_t>> Vychozi;
};

inline void Projit(TDopravna* paZacatek, const TSousedstvi& paSousedstvi,
                   std::unordered_set<const TDopravna*>& paVstoupeno,
                   const std::function<void(TDopravna*)>& paVstup) {
    struct RRam {
        const TDopravna* Bod;
        size_t Dalsi;
    };
    std::vector<RRam> zasobnik;
    paVstoupeno.insert(paZacatek);
    zasobnik.push_back({paZacatek, 0});
    while (!zasobnik.empty()) {
        RRam& ram = zasobnik.back();
        const std::vector<size_t>& vychozi = paSousedstvi.Z(ram.Bod);
        if (ram.Dalsi == vychozi.size()) {
            zasobnik.pop_back();
            continue;
        }
        // The index moves on before the push below, since push_back may reallocate the stack and
        // leave ram dangling.
        TDopravna* cil = paSousedstvi.Cil(vychozi[ram.Dalsi++]);
        if (!cil || paVstoupeno.contains(cil))
            continue;
        paVstoupeno.insert(cil);
        paVstup(cil);
        zasobnik.push_back({cil, 0});
    }
}

inline TDopravnaArray DosazitelneDopravny(TDopravna* paZacatek, const TTratovyUsekArray& paUseky) {
    TDopravnaArray out;
    if (!paZacatek)
        return out;
    std::unordered_set<const TDopravna*> uvedene{paZacatek};
    out.push_back(paZacatek);
    const auto pridat = [&](TDopravna* d) {
        if (uvedene.insert(d).second)
            out.push_back(d);
    };
    // Directions are not mixed: with sections A-B, C-A and D-B, starting at A gives A, B, C but
    // not D. The fresh vstoupeno lets the backward walk pass through points already entered
    // forward, while uvedene keeps them from being listed twice.
    for (bool vpred : {true, false}) {
        std::unordered_set<const TDopravna*> vstoupeno;
        Projit(paZacatek, TSousedstvi(paUseky, vpred), vstoupeno, pridat);
    }
    return out;
}

} // namespace reference
