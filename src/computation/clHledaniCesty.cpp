#include "computation/clHledaniCesty.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/clChyba.h"
#include "model/clSRozvetvenim.h"
#include "model/clTrat.h"

namespace {

// For every point, the indexes of the sections leaving it in one walking direction, list order.
class TSousedstvi {
public:
    TSousedstvi(const TTratovyUsekArray& paUseky, bool paVpred) : Useky(paUseky), Vpred(paVpred) {
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const TTratovyUsek* u = paUseky[i];
            if (!u) continue;
            const TDopravna* odkud = paVpred ? u->PocatecniDopravna : u->KoncovaDopravna;
            if (odkud) Vychozi[odkud].push_back(i);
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

// One walk that never changes direction and enters every point at most once. Depth first, in the
// order a recursive walk would enter the points; kept on an explicit stack so that a long line
// cannot exhaust the call stack.
void Projit(TDopravna* paZacatek, const TSousedstvi& paSousedstvi, std::unordered_set<const TDopravna*>& paVstoupeno,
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
        TDopravna* cil = paSousedstvi.Cil(vychozi[ram.Dalsi++]);
        if (!cil || paVstoupeno.contains(cil)) continue;
        paVstoupeno.insert(cil);
        paVstup(cil);
        zasobnik.push_back({cil, 0});
    }
}

}  // namespace

bool JeSRozvetvenim(const TDopravna* paDopravna) { return dynamic_cast<const TSRozvetvenim*>(paDopravna) != nullptr; }

TDopravnaArray DosazitelneDopravny(TDopravna* paZacatek, const TTratovyUsekArray& paUseky) {
    TDopravnaArray out;
    if (!paZacatek) return out;
    std::unordered_set<const TDopravna*> uvedene{paZacatek};
    out.push_back(paZacatek);
    const auto pridat = [&](TDopravna* d) {
        if (uvedene.insert(d).second) out.push_back(d);
    };
    for (bool vpred : {true, false}) {
        std::unordered_set<const TDopravna*> vstoupeno;
        Projit(paZacatek, TSousedstvi(paUseky, vpred), vstoupeno, pridat);
    }
    return out;
}

void KontrolaZacatkuCesty(const TDopravna* paZacatek) {
    if (!JeSRozvetvenim(paZacatek)) throw EChyba("Musíte vybrat stanici nebo odbočku.");
}

void KontrolaKonceCesty(const TDopravna* paZacatek, const TDopravna* paKonec, const TDopravnaArray& paDosazitelne) {
    if (!paZacatek) throw EChyba("Není vybrána počáteční dopravna.");
    if (!paKonec || std::find(paDosazitelne.begin(), paDosazitelne.end(), paKonec) == paDosazitelne.end())
        throw EChyba("Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
    if (!JeSRozvetvenim(paKonec)) throw EChyba("Musíte vybrat stanici nebo odbočku.");
    if (paKonec == paZacatek) throw EChyba("Počáteční a koncová dopravna nesmí být stejné.");
}

bool HledatCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky, bool paVpred,
                 RCesta& paCesta) {
    paCesta = RCesta{};
    if (!paZacatek || !paKonec) return false;
    const TSousedstvi sousedstvi(paUseky, paVpred);

    // Points from which the end can be reached at all in this direction. A branch into any other
    // point would fail and be undone, so skipping it gives the same first route without the
    // exponential backtracking of a line with many parallel stretches.
    std::unordered_set<const TDopravna*> vedouKCili;
    Projit(paKonec, TSousedstvi(paUseky, !paVpred), vedouKCili, [](TDopravna*) {});

    std::unordered_set<const TDopravna*> naCeste{paZacatek};
    paCesta.Dopravny.push_back({paZacatek, 1});
    if (paZacatek == paKonec) return true;
    if (!vedouKCili.contains(paZacatek)) {
        paCesta = RCesta{};
        return false;
    }
    struct RRam {
        const TDopravna* Bod;
        size_t Dalsi;
    };
    std::vector<RRam> zasobnik{{paZacatek, 0}};
    while (!zasobnik.empty()) {
        RRam& ram = zasobnik.back();
        const std::vector<size_t>& vychozi = sousedstvi.Z(ram.Bod);
        if (ram.Dalsi == vychozi.size()) {
            // Nothing leads on from here: take the point and the section that led to it back.
            naCeste.erase(ram.Bod);
            paCesta.Dopravny.pop_back();
            if (!paCesta.Useky.empty()) paCesta.Useky.pop_back();
            zasobnik.pop_back();
            continue;
        }
        const size_t u = vychozi[ram.Dalsi++];
        TDopravna* cil = sousedstvi.Cil(u);
        if (!cil || naCeste.contains(cil) || !vedouKCili.contains(cil)) continue;
        paCesta.Useky.push_back({paUseky[u], 1});
        paCesta.Dopravny.push_back({cil, 1});
        if (cil == paKonec) return true;
        naCeste.insert(cil);
        zasobnik.push_back({cil, 0});
    }
    return false;
}

RCesta NajitCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky) {
    RCesta cesta;
    if (!paZacatek || !paKonec) throw EChyba("Cestu se nepodařilo najít.");
    const bool vpred = paZacatek->Poloha < paKonec->Poloha;
    if (!HledatCestu(paZacatek, paKonec, paUseky, vpred, cesta) || cesta.Useky.empty())
        throw EChyba("Cestu se nepodařilo najít.");
    return cesta;
}

RCesta VybratCestu(const TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec) {
    KontrolaZacatkuCesty(paZacatek);
    const TTratovyUsekArray useky = paTrat.Useky.Prvky();
    KontrolaKonceCesty(paZacatek, paKonec, DosazitelneDopravny(paZacatek, useky));
    return NajitCestu(paZacatek, paKonec, useky);
}
