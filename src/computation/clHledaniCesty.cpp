#include "computation/clHledaniCesty.h"

#include "computation/clPlochaTabulka.h"
#include "model/clChyba.h"
#include "model/clSRozvetvenim.h"
#include "model/clTrat.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

struct RHrana {
    size_t Usek; // index into the sections searched
    int Cil;
};

// The sections as a graph over the points they join, for both walking directions at once: every
// point an index in the order the sections first name it, and for each point the sections leaving
// it forwards (from PocatecniDopravna) and backwards (from KoncovaDopravna), each in list order,
// in two flat arrays. A section missing a point joins nothing.
class TGrafUseku {
public:
    explicit TGrafUseku(const TTratovyUsekArray& paUseky) : Indexy_(paUseky.size() + 1) {
        struct RSpoj {
            size_t Usek;
            int Od, Do;
        };
        std::vector<RSpoj> spoje;
        spoje.reserve(paUseky.size());
        for (size_t i = 0; i < paUseky.size(); ++i) {
            const TTratovyUsek* u = paUseky[i];
            if (!u || !u->PocatecniDopravna || !u->KoncovaDopravna)
                continue;
            const int od = Pridat(u->PocatecniDopravna);
            spoje.push_back({i, od, Pridat(u->KoncovaDopravna)});
        }
        // Counting sort by the point left: stable, so each point keeps its sections in list order.
        for (bool vpred : {true, false}) {
            std::vector<size_t>& zacatky = Zacatky_[vpred];
            zacatky.assign(Body.size() + 1, 0);
            for (const RSpoj& s : spoje)
                ++zacatky[static_cast<size_t>(vpred ? s.Od : s.Do) + 1];
            for (size_t i = 1; i < zacatky.size(); ++i)
                zacatky[i] += zacatky[i - 1];
            std::vector<size_t> volne(zacatky.begin(), zacatky.end() - 1);
            std::vector<RHrana>& hrany = Hrany_[vpred];
            hrany.resize(spoje.size());
            for (const RSpoj& s : spoje)
                hrany[volne[static_cast<size_t>(vpred ? s.Od : s.Do)]++] = {s.Usek, vpred ? s.Do : s.Od};
        }
    }
    // -1 for a point that no section joins.
    int Index(const TDopravna* paBod) const {
        const int* i = Indexy_.Najit(paBod);
        return i ? *i : -1;
    }
    std::span<const RHrana> Vychozi(int paBod, bool paVpred) const {
        const std::vector<size_t>& zacatky = Zacatky_[paVpred];
        const size_t b = static_cast<size_t>(paBod);
        return {Hrany_[paVpred].data() + zacatky[b], zacatky[b + 1] - zacatky[b]};
    }
    size_t PocetBodu() const { return Body.size(); }

    std::vector<TDopravna*> Body;

private:
    int Pridat(TDopravna* paBod) {
        int& i = Indexy_.Vlozit(paBod, static_cast<int>(Body.size()));
        if (static_cast<size_t>(i) == Body.size())
            Body.push_back(paBod);
        return i;
    }
    TPlochaTabulka<const TDopravna*, int, RHashUkazatele> Indexy_;
    std::vector<size_t> Zacatky_[2]; // per direction (index: forwards), PocetBodu() + 1 offsets
    std::vector<RHrana> Hrany_[2];
};

// The points on the route so far, and whether the end can be reached from a point around them.
class TNaCeste {
public:
    TNaCeste(const TGrafUseku& paGraf, bool paVpred, int paKonec)
        : Graf_(paGraf), Vpred_(paVpred), Konec_(paKonec), NaCeste_(paGraf.PocetBodu(), 0),
          Videno_(paGraf.PocetBodu(), 0) {}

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
            for (const RHrana& h : Graf_.Vychozi(bod, Vpred_)) {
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
    const bool Vpred_;
    const int Konec_;
    std::vector<char> NaCeste_;
    std::vector<unsigned> Videno_;
    unsigned Kolo_ = 0;
    std::vector<int> Zasobnik_;
};

// paZacatek, then the points a walk forwards enters, then those a walk backwards enters, each
// once. Each walk is depth first and never changes direction, in the order a recursive walk would
// enter the points; kept on an explicit stack so that a long line cannot exhaust the call stack.
TDopravnaArray Dosazitelne(const TGrafUseku& paGraf, TDopravna* paZacatek) {
    TDopravnaArray out;
    if (!paZacatek)
        return out;
    out.push_back(paZacatek);
    const int zacatek = paGraf.Index(paZacatek);
    if (zacatek < 0)
        return out;
    struct RRam {
        int Bod;
        size_t Dalsi;
    };
    std::vector<char> uvedene(paGraf.PocetBodu(), 0);
    std::vector<char> vstoupeno(paGraf.PocetBodu(), 0);
    std::vector<RRam> zasobnik;
    uvedene[static_cast<size_t>(zacatek)] = 1;
    for (bool vpred : {true, false}) {
        std::fill(vstoupeno.begin(), vstoupeno.end(), 0);
        vstoupeno[static_cast<size_t>(zacatek)] = 1;
        zasobnik.push_back({zacatek, 0});
        while (!zasobnik.empty()) {
            RRam& ram = zasobnik.back();
            const std::span<const RHrana> vychozi = paGraf.Vychozi(ram.Bod, vpred);
            if (ram.Dalsi == vychozi.size()) {
                zasobnik.pop_back();
                continue;
            }
            const int cil = vychozi[ram.Dalsi++].Cil;
            const size_t c = static_cast<size_t>(cil);
            if (vstoupeno[c])
                continue;
            vstoupeno[c] = 1;
            if (!uvedene[c]) {
                uvedene[c] = 1;
                out.push_back(paGraf.Body[c]);
            }
            zasobnik.push_back({cil, 0});
        }
    }
    return out;
}

// HledatCestu over a graph built already; paUseky are the sections it was built from.
bool Hledat(const TGrafUseku& paGraf, const TTratovyUsekArray& paUseky, TDopravna* paZacatek,
            TDopravna* paKonec, bool paVpred, RCesta& paCesta) {
    paCesta = RCesta{};
    if (!paZacatek || !paKonec)
        return false;
    paCesta.Dopravny.push_back({paZacatek, 1});
    if (paZacatek == paKonec)
        return true;
    const int zacatek = paGraf.Index(paZacatek);
    const int konec = paGraf.Index(paKonec);
    if (zacatek < 0 || konec < 0) {
        paCesta = RCesta{};
        return false;
    }
    TNaCeste naCeste(paGraf, paVpred, konec);
    if (!naCeste.VedeKCili(zacatek)) {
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
        const std::span<const RHrana> hrany = paGraf.Vychozi(bod, paVpred);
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
        paCesta.Dopravny.push_back({paGraf.Body[static_cast<size_t>(dalsi->Cil)], 1});
        naCeste.Pridat(dalsi->Cil);
        bod = dalsi->Cil;
    }
    return true;
}

// NajitCestu over a graph built already.
RCesta Najit(const TGrafUseku& paGraf, const TTratovyUsekArray& paUseky, TDopravna* paZacatek,
             TDopravna* paKonec) {
    RCesta cesta;
    if (!paZacatek || !paKonec)
        throw EChyba("Cestu se nepodařilo najít.");
    const bool vpred = paZacatek->Poloha < paKonec->Poloha;
    if (!Hledat(paGraf, paUseky, paZacatek, paKonec, vpred, cesta) || cesta.Useky.empty())
        throw EChyba("Cestu se nepodařilo najít.");
    return cesta;
}

} // namespace

bool JeSRozvetvenim(const TDopravna* paDopravna) {
    return dynamic_cast<const TSRozvetvenim*>(paDopravna) != nullptr;
}

TDopravnaArray DosazitelneDopravny(TDopravna* paZacatek, const TTratovyUsekArray& paUseky) {
    if (!paZacatek)
        return {};
    return Dosazitelne(TGrafUseku(paUseky), paZacatek);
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
    return Hledat(TGrafUseku(paUseky), paUseky, paZacatek, paKonec, paVpred, paCesta);
}

RCesta NajitCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky) {
    return Najit(TGrafUseku(paUseky), paUseky, paZacatek, paKonec);
}

// One graph for both steps: the reachable points and the search.
RCesta VybratCestu(const TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec) {
    KontrolaZacatkuCesty(paZacatek);
    const TTratovyUsekArray useky = paTrat.Useky.Prvky();
    const TGrafUseku graf(useky);
    KontrolaKonceCesty(paZacatek, paKonec, Dosazitelne(graf, paZacatek));
    return Najit(graf, useky, paZacatek, paKonec);
}
