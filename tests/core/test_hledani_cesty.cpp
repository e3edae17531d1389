// The route search finds the same first route as the plain depth-first walk that tries every
// section in list order and steps back from dead ends, which stays here as the reference: on
// junctions joined every way, where the walk takes factorial time, and on random small lines.
// The reachable points and the editor's whole pick agree with the former walks over sets.
#include "ReferencniDosazitelnost.h"
#include "StavbaTrati.h"
#include "computation/clHledaniCesty.h"
#include "model/clChyba.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

bool HledatNaCeste(TDopravna* paBod, TDopravna* paKonec, const TTratovyUsekArray& paUseky, bool paVpred,
                   RCesta& paCesta) {
    paCesta.Dopravny.push_back({paBod, 1});
    if (paBod == paKonec)
        return true;
    for (TTratovyUsek* u : paUseky) {
        if ((paVpred ? u->PocatecniDopravna : u->KoncovaDopravna) != paBod)
            continue;
        TDopravna* cil = paVpred ? u->KoncovaDopravna : u->PocatecniDopravna;
        bool naCeste = false;
        for (const RDopravnaCesty& d : paCesta.Dopravny)
            naCeste = naCeste || d.Dopravna == cil;
        if (!cil || naCeste)
            continue;
        paCesta.Useky.push_back({u, 1});
        if (HledatNaCeste(cil, paKonec, paUseky, paVpred, paCesta))
            return true;
        paCesta.Useky.pop_back();
    }
    paCesta.Dopravny.pop_back();
    return false;
}

// The plain depth-first walk, unpruned: the reference the pruned search must agree with.
bool PuvodniHledani(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky, bool paVpred,
                    RCesta& paCesta) {
    paCesta = RCesta{};
    return HledatNaCeste(paZacatek, paKonec, paUseky, paVpred, paCesta);
}

std::string Popis(bool paNalezeno, const RCesta& paCesta) {
    if (!paNalezeno)
        return "nic";
    std::string s;
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        s += d.Dopravna->Nazev + " ";
    for (const RUsekCesty& u : paCesta.Useky)
        s += "[" + u.Usek->PocatecniDopravna->Nazev + ">" + u.Usek->KoncovaDopravna->Nazev + "]";
    return s;
}

// Every start, end and direction: the same answer as the reference.
void PorovnatVse(const TTrat& paTrat, const std::string& paNazev) {
    const TTratovyUsekArray useky = paTrat.Useky.Prvky();
    const auto body = paTrat.Dopravny.Prvky();
    for (TDopravna* z : body)
        for (TDopravna* k : body)
            for (bool vpred : {true, false}) {
                RCesta nova, stara;
                const bool n = HledatCestu(z, k, useky, vpred, nova);
                const bool s = PuvodniHledani(z, k, useky, vpred, stara);
                ASSERT_EQ(Popis(n, nova), Popis(s, stara))
                    << paNazev << ": " << z->Nazev << " -> " << k->Nazev << (vpred ? " vpřed" : " vzad");
            }
}

// Junctions J1..Jn joined both ways in every pair, reachable from A, and reaching the end E
// only back through A: every walk into the clique is a dead end, which the old pruning ("the
// end is reachable from here at all") did not see.
struct RKlika {
    explicit RKlika(int paN) {
        TStanice* s = Pridat<TStanice>(Trat, "S", 0);
        TOdbocka* a = Pridat<TOdbocka>(Trat, "A", 1);
        std::vector<TOdbocka*> j;
        for (int i = 1; i <= paN; ++i)
            j.push_back(Pridat<TOdbocka>(Trat, "J" + std::to_string(i), 1 + i));
        TStanice* e = Pridat<TStanice>(Trat, "E", 100);
        Propojit(Trat, s, a);
        Propojit(Trat, a, j[0]);
        for (TOdbocka* x : j)
            for (TOdbocka* y : j)
                if (x != y)
                    Propojit(Trat, x, y);
        for (TOdbocka* x : j)
            Propojit(Trat, x, a);
        Propojit(Trat, a, e);
    }
    TTrat Trat;
};

TEST(HledaniCesty, JunctionsJoinedEveryWayGiveTheWalksRoute) {
    for (int n = 1; n <= 6; ++n)
        PorovnatVse(RKlika(n).Trat, "klika " + std::to_string(n));

    // Far beyond what the walk could finish, and the answer is the one it would give.
    RKlika velka(60);
    const TTratovyUsekArray useky = velka.Trat.Useky.Prvky();
    RCesta cesta;
    ASSERT_TRUE(
        HledatCestu(velka.Trat.Dopravny.Najit("S"), velka.Trat.Dopravny.Najit("E"), useky, true, cesta));
    EXPECT_EQ(Popis(true, cesta), "S A E [S>A][A>E]");
}

// A random small line: 2–7 points, stations and junctions, up to 13 sections between random
// pairs, parallel ones too.
void NahodnaTrat(std::mt19937& paNahoda, TTrat& paTrat) {
    const int bodu = 2 + static_cast<int>(paNahoda() % 6);
    std::vector<TDopravna*> body;
    for (int i = 0; i < bodu; ++i) {
        const std::string nazev = "D" + std::to_string(i);
        if (paNahoda() % 3 == 0)
            body.push_back(Pridat<TStanice>(paTrat, nazev, i));
        else
            body.push_back(Pridat<TOdbocka>(paTrat, nazev, i));
    }
    const int useku = static_cast<int>(paNahoda() % 14);
    for (int i = 0; i < useku; ++i) {
        TDopravna* a = body[paNahoda() % body.size()];
        TDopravna* b = body[paNahoda() % body.size()];
        if (a != b)
            Propojit(paTrat, a, b);
    }
}

TEST(HledaniCesty, RandomLinesGiveTheWalksRoute) {
    std::mt19937 nahoda(12);
    for (int pokus = 0; pokus < 400; ++pokus) {
        TTrat trat;
        NahodnaTrat(nahoda, trat);
        PorovnatVse(trat, "pokus " + std::to_string(pokus));
    }
}

std::string Nazvy(const TDopravnaArray& paBody) {
    std::string s;
    for (const TDopravna* d : paBody)
        s += d->Nazev + " ";
    return s;
}

// The editor's two clicks as they were: the reachable points over the sets of pointers, the
// checks of the end, then the walk's first route.
std::string PuvodniVyber(const TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec) {
    try {
        KontrolaZacatkuCesty(paZacatek);
        const TTratovyUsekArray useky = paTrat.Useky.Prvky();
        KontrolaKonceCesty(paZacatek, paKonec, reference::DosazitelneDopravny(paZacatek, useky));
        RCesta cesta;
        if (!PuvodniHledani(paZacatek, paKonec, useky, paZacatek->Poloha < paKonec->Poloha, cesta) ||
            cesta.Useky.empty())
            return "Cestu se nepodařilo najít.";
        return Popis(true, cesta);
    } catch (const EChyba& e) {
        return e.what();
    }
}

// The reachable points and the whole pick of a route, from every point to every point, against
// the former walks; the section arrays also with a gap, a section missing a point and a point
// that no section joins.
TEST(HledaniCesty, ReachablePointsAndThePickAsBefore) {
    std::mt19937 nahoda(7);
    for (int pokus = 0; pokus < 400; ++pokus) {
        TTrat trat;
        NahodnaTrat(nahoda, trat);
        Pridat<TStanice>(trat, "samotna", 3.5);
        const auto body = trat.Dopravny.Prvky();
        TTratovyUsekArray useky = trat.Useky.Prvky();
        for (TDopravna* z : body)
            ASSERT_EQ(Nazvy(DosazitelneDopravny(z, useky)), Nazvy(reference::DosazitelneDopravny(z, useky)))
                << "pokus " << pokus << " z " << z->Nazev;
        for (TDopravna* z : body)
            for (TDopravna* k : body) {
                std::string nova;
                try {
                    nova = Popis(true, VybratCestu(trat, z, k));
                } catch (const EChyba& e) {
                    nova = e.what();
                }
                ASSERT_EQ(nova, PuvodniVyber(trat, z, k))
                    << "pokus " << pokus << ": " << z->Nazev << " -> " << k->Nazev;
            }
        if (useky.empty())
            continue;
        RNavestidlaUseku navestidla;
        TTratovyUsek bezKonce(body[0], nullptr, 1, navestidla);
        useky.insert(useky.begin() + static_cast<long>(nahoda() % useky.size()), nullptr);
        useky.insert(useky.begin() + static_cast<long>(nahoda() % useky.size()), &bezKonce);
        for (TDopravna* z : body)
            ASSERT_EQ(Nazvy(DosazitelneDopravny(z, useky)), Nazvy(reference::DosazitelneDopravny(z, useky)))
                << "pokus " << pokus << " z " << z->Nazev << " with gaps";
    }
    EXPECT_TRUE(DosazitelneDopravny(nullptr, {}).empty());
}

} // namespace
