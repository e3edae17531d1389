#include "computation/clHledaniCesty.h"

#include "model/clChyba.h"
#include "model/clSRozvetvenim.h"
#include "model/clTrat.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// For every point, the indexes of the sections leaving it in one walking direction, list order.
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

// One walk that never changes direction and enters every point at most once. Depth first, in the
// order a recursive walk would enter the points; kept on an explicit stack so that a long line
// cannot exhaust the call stack.
void Projit(TDopravna* paZacatek, const TSousedstvi& paSousedstvi,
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
        TDopravna* cil = paSousedstvi.Cil(vychozi[ram.Dalsi++]);
        if (!cil || paVstoupeno.contains(cil))
            continue;
        paVstoupeno.insert(cil);
        paVstup(cil);
        zasobnik.push_back({cil, 0});
    }
}

// The sections as a graph over the points they join, for the route search: every point one
// index, and for each the sections leaving it in the walking direction, in list order.
struct RHrana {
    size_t Usek;
    int Cil;
};

class TGrafUseku {
public:
    TGrafUseku(const TTratovyUsekArray& paUseky, bool paVpred) {
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const TTratovyUsek* u = paUseky[i];
            if (!u || !u->PocatecniDopravna || !u->KoncovaDopravna)
                continue;
            const int odkud = Pridat(paVpred ? u->PocatecniDopravna : u->KoncovaDopravna);
            const int kam = Pridat(paVpred ? u->KoncovaDopravna : u->PocatecniDopravna);
            Vychozi[static_cast<size_t>(odkud)].push_back({i, kam});
        }
    }
    // -1 for a point that no section joins.
    int Index(const TDopravna* paBod) const {
        const auto it = Indexy_.find(paBod);
        return it == Indexy_.end() ? -1 : it->second;
    }

    std::vector<TDopravna*> Body;
    std::vector<std::vector<RHrana>> Vychozi;

private:
    int Pridat(TDopravna* paBod) {
        const auto [it, novy] = Indexy_.emplace(paBod, static_cast<int>(Body.size()));
        if (novy) {
            Body.push_back(paBod);
            Vychozi.emplace_back();
        }
        return it->second;
    }
    std::unordered_map<const TDopravna*, int> Indexy_;
};

// The points on the route so far, and whether the end can be reached from a point around them.
class TNaCeste {
public:
    TNaCeste(const TGrafUseku& paGraf, int paKonec)
        : Graf_(paGraf), Konec_(paKonec), NaCeste_(paGraf.Body.size(), 0), Videno_(paGraf.Body.size(), 0) {}

    void Pridat(int paBod) { NaCeste_[static_cast<size_t>(paBod)] = 1; }
    bool Obsahuje(int paBod) const { return NaCeste_[static_cast<size_t>(paBod)] != 0; }

    // A walk from paOdkud that enters no point of the route; each call marks with a new number,
    // so nothing needs clearing between the calls.
    bool VedeKCili(int paOdkud) {
        ++Kolo_;
        Zasobnik_.assign(1, paOdkud);
        Videno_[static_cast<size_t>(paOdkud)] = Kolo_;
        while (!Zasobnik_.empty()) {
            const int bod = Zasobnik_.back();
            Zasobnik_.pop_back();
            if (bod == Konec_)
                return true;
            for (const RHrana& h : Graf_.Vychozi[static_cast<size_t>(bod)]) {
                const size_t c = static_cast<size_t>(h.Cil);
                if (NaCeste_[c] || Videno_[c] == Kolo_)
                    continue;
                Videno_[c] = Kolo_;
                Zasobnik_.push_back(h.Cil);
            }
        }
        return false;
    }

private:
    const TGrafUseku& Graf_;
    const int Konec_;
    std::vector<char> NaCeste_;
    std::vector<unsigned> Videno_;
    unsigned Kolo_ = 0;
    std::vector<int> Zasobnik_;
};

} // namespace

bool JeSRozvetvenim(const TDopravna* paDopravna) {
    return dynamic_cast<const TSRozvetvenim*>(paDopravna) != nullptr;
}

TDopravnaArray DosazitelneDopravny(TDopravna* paZacatek, const TTratovyUsekArray& paUseky) {
    TDopravnaArray out;
    if (!paZacatek)
        return out;
    std::unordered_set<const TDopravna*> uvedene{paZacatek};
    out.push_back(paZacatek);
    const auto pridat = [&](TDopravna* d) {
        if (uvedene.insert(d).second)
            out.push_back(d);
    };
    for (bool vpred : {true, false}) {
        std::unordered_set<const TDopravna*> vstoupeno;
        Projit(paZacatek, TSousedstvi(paUseky, vpred), vstoupeno, pridat);
    }
    return out;
}

void KontrolaZacatkuCesty(const TDopravna* paZacatek) {
    if (!JeSRozvetvenim(paZacatek))
        throw EChyba("Musíte vybrat stanici nebo odbočku.");
}

void KontrolaKonceCesty(const TDopravna* paZacatek, const TDopravna* paKonec,
                        const TDopravnaArray& paDosazitelne) {
    if (!paZacatek)
        throw EChyba("Není vybrána počáteční dopravna.");
    if (!paKonec || std::find(paDosazitelne.begin(), paDosazitelne.end(), paKonec) == paDosazitelne.end())
        throw EChyba("Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
    if (!JeSRozvetvenim(paKonec))
        throw EChyba("Musíte vybrat stanici nebo odbočku.");
    if (paKonec == paZacatek)
        throw EChyba("Počáteční a koncová dopravna nesmí být stejné.");
}

bool HledatCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky, bool paVpred,
                 RCesta& paCesta) {
    paCesta = RCesta{};
    if (!paZacatek || !paKonec)
        return false;
    paCesta.Dopravny.push_back({paZacatek, 1});
    if (paZacatek == paKonec)
        return true;
    const TGrafUseku graf(paUseky, paVpred);
    const int zacatek = graf.Index(paZacatek);
    const int konec = graf.Index(paKonec);
    TNaCeste naCeste(graf, konec);
    if (zacatek < 0 || konec < 0 || !naCeste.VedeKCili(zacatek)) {
        paCesta = RCesta{};
        return false;
    }
    // The depth-first walk enters a point only if the end can still be reached from it without
    // the points already on the route: exactly then the walk would find a route through it, so
    // skipping every other point gives the walk's first route without ever stepping back.
    // Since the point entered has a way on, one of its candidates leads on; the last one left
    // needs no check.
    naCeste.Pridat(zacatek);
    for (int bod = zacatek; bod != konec;) {
        const std::vector<RHrana>& hrany = graf.Vychozi[static_cast<size_t>(bod)];
        size_t zbyva = 0;
        for (const RHrana& h : hrany)
            zbyva += !naCeste.Obsahuje(h.Cil);
        const RHrana* dalsi = nullptr;
        for (const RHrana& h : hrany) {
            if (naCeste.Obsahuje(h.Cil))
                continue;
            if (h.Cil == konec || --zbyva == 0 || naCeste.VedeKCili(h.Cil)) {
                dalsi = &h;
                break;
            }
        }
        if (!dalsi) { // cannot happen: the point was entered because a way leads on from it
            paCesta = RCesta{};
            return false;
        }
        paCesta.Useky.push_back({paUseky[dalsi->Usek], 1});
        paCesta.Dopravny.push_back({graf.Body[static_cast<size_t>(dalsi->Cil)], 1});
        naCeste.Pridat(dalsi->Cil);
        bod = dalsi->Cil;
    }
    return true;
}

RCesta NajitCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky) {
    RCesta cesta;
    if (!paZacatek || !paKonec)
        throw EChyba("Cestu se nepodařilo najít.");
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
