// How a computation fails: every reason of the computation's own, and the refusals of routes and
// data that cannot be computed safely.
#include "StavbaTrati.h"
#include "computation/clCesta.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

TTratovyUsek* Propojit(TTrat& t, TDopravna* a, TDopravna* b, double navL, double navS, int koleji = 1) {
    RNavestidlaUseku n;
    n.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
    n.Navestidlo1L->Poloha = navL;
    n.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
    n.Navestidlo1S->Poloha = navS;
    n.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
    n.Navestidlo2L->Poloha = navL;
    n.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
    n.Navestidlo2S->Poloha = navS;
    return t.Propojit(a, b, koleji, n);
}

void Kolej(TStanice* s, int cislo, double ukonceniS, double ukonceniL) {
    auto l = std::make_unique<TUkoncujiciKolej>();
    l->Poloha = ukonceniL;
    auto sS = std::make_unique<TUkoncujiciKolej>();
    sS->Poloha = ukonceniS;
    auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(sS));
    s->PridatKolej(k, cislo);
}

TStanice* Stanice(TTrat& t, const std::string& nazev, double poloha) {
    TStanice* s = Pridat<TStanice>(t, nazev, poloha);
    Kolej(s, 1, poloha - 0.1, poloha + 0.1);
    return s;
}

// Stations A at km 10 and B at km 12 joined by AB; a passenger train with every value sound.
struct Chyby : ::testing::Test {
    TTrat trat;
    TNormativ normativ;
    TStanice *A, *B;
    TTratovyUsek* AB;
    TVypocet v;

    void SetUp() override {
        A = Stanice(trat, "A", 10);
        B = Stanice(trat, "B", 12);
        AB = Propojit(trat, A, B, 11.8, 10.2);
        normativ.Tabulka[0] = {500, 1000};
        for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 200};
    }

    RCesta Cesta(std::vector<TDopravna*> body, std::vector<TTratovyUsek*> useky) {
        RCesta c;
        for (TDopravna* d : body)
            c.Dopravny.push_back({d, 1});
        for (TTratovyUsek* u : useky)
            c.Useky.push_back({u, 1});
        return c;
    }

    TSituace Situace(RCesta c, StringArray zastaveni = {}) {
        TSituace s(400, 200, 80, true, 0.5, 0.5, 0, 0, 60, 30, &normativ, std::move(c), std::move(zastaveni));
        s.Trat = &trat;
        return s;
    }

    std::string Vypocitat(const TSituace& s) {
        RJizdniRad rady = VytvoritJizdniRad(trat);
        return Vypocitat(s, rady);
    }
    std::string Vypocitat(const TSituace& s, RJizdniRad& rady) {
        try {
            v.Vypocitat(s, rady);
        } catch (const EChyba& e) {
            return e.what();
        }
        return "";
    }
};

} // namespace

TEST_F(Chyby, TheSoundRouteComputes) {
    // Neither end is a stop: timed at the exit ends 10.1 and 12.1, 2000 m. From rest to rest at
    // 0.5 with the set speed 80: 493.8 m and 44.4 s each way, 1012.3 m at 22.2 m/s in 45.6 s;
    // 134.4 s gives 134, taken up to 150.
    RJizdniRad rady = VytvoritJizdniRad(trat);
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB})), rady), "");
    EXPECT_EQ(rady[1].Prijezd, 150);
}

TEST_F(Chyby, StartAndEndMustBeStations) {
    TOdbocka* O = Pridat<TOdbocka>(trat, "O", 14);
    TTratovyUsek* BO = Propojit(trat, B, O, 13.8, 12.2);
    RJizdniRad rady = VytvoritJizdniRad(trat);
    EXPECT_EQ(Vypocitat(Situace(Cesta({O, B}, {BO})), rady), "Chybně zadaná počáteční dopravna!");
    for (const RZaznamCasu& r : rady) {
        EXPECT_EQ(r.Odjezd, -1) << "no row is changed";
        EXPECT_EQ(r.PolohaZastaveni, 0);
    }
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B, O}, {AB, BO}))), "Chybně zadaná koncová dopravna!");
}

TEST_F(Chyby, RowsMustHoldEveryTimedPoint) {
    RJizdniRad bezB{{"A", 10, 0, -1, -1}};
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB})), bezB), "Index nenalezen.");
    // A stopping halt without a row of its own.
    auto* z = new TZastavka;
    z->Nazev = "Z";
    z->Poloha = 11;
    z->PridatNastupiste(new TNastupiste, 1);
    z->Nastupiste[1]->Zacatek = 10.95;
    z->Nastupiste[1]->Konec = 11.05;
    AB->VlozitZastavku(z);
    RJizdniRad bezZ{{"A", 10, 0, -1, -1}, {"B", 12, 0, -1, -1}};
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}), {"Z"}), bezZ), "Index nenalezen.");
}

TEST_F(Chyby, TracksOfJunctionsBlockPostsSectionsAndStations) {
    // A – H (block post) – X (junction) – B, with a second section D – X on X's L side.
    trat.OdebratUsek(AB);
    THradlo* H = Pridat<THradlo>(trat, "H", 10.5);
    TOdbocka* X = Pridat<TOdbocka>(trat, "X", 11);
    TStanice* D = Stanice(trat, "D", 9);
    TTratovyUsek* AH = Propojit(trat, A, H, 10.4, 10.2);
    TTratovyUsek* HX = Propojit(trat, H, X, 10.9, 10.6);
    TTratovyUsek* XB = Propojit(trat, X, B, 11.8, 11.1);
    Propojit(trat, D, X, 10.95, 9.2);
    X->Rychlosti[0][0] = 40; // from HX's track to XB's
    X->Vyhybky[0][0] = 11.05;
    RCesta c = Cesta({A, H, X, B}, {AH, HX, XB});
    EXPECT_EQ(Vypocitat(Situace(c)), "");

    c.Dopravny[2].Kolej = 3; // X has two tracks on its L side
    EXPECT_EQ(Vypocitat(Situace(c)), "Špatně zadaná kolej.");
    c.Dopravny[2].Kolej = 0;
    EXPECT_EQ(Vypocitat(Situace(c)), "Špatně zadaná kolej.");
    // Timed at DX's signal 10.95, while the restriction starts at HX's signal 10.9.
    c.Dopravny[2].Kolej = 2;
    EXPECT_EQ(Vypocitat(Situace(c)), "Nepodařilo se najít odpovídající úsek!");
    c.Dopravny[2].Kolej = 1;

    c.Dopravny[1].Kolej = 2; // the block post sits on one-track sections
    EXPECT_EQ(Vypocitat(Situace(c)), "Špatně zadaná kolej.");
    c.Dopravny[1].Kolej = 1;

    c.Useky[0].Kolej = 3;
    EXPECT_EQ(Vypocitat(Situace(c)), "Parametr paKolej (3) je mimo rozsah!");
    c.Useky[0].Kolej = 2;
    EXPECT_EQ(Vypocitat(Situace(c)), "Kolej 2 neexistuje!");
    c.Useky[0].Kolej = 1;

    c.Dopravny[0].Kolej = 5;
    EXPECT_EQ(Vypocitat(Situace(c)), "Kolej 5 neexistuje!");
}

TEST_F(Chyby, SectionAgainstTheRunIsNotFoundAtTheStation) {
    // A section from B to a station E further back: run E (8) -> B (12) goes in direction L, but
    // the section sits on B's S side.
    TStanice* E = Stanice(trat, "E", 8);
    TTratovyUsek* BE = Propojit(trat, B, E, 8.2, 11.8);
    EXPECT_EQ(Vypocitat(Situace(Cesta({E, B}, {BE}))), "Kolej nebyla nalezena!");
}

TEST_F(Chyby, NormativeAndKinematicFailuresOfTheRun) {
    TSituace s = Situace(Cesta({A, B}, {AB}));
    s.Vaha = 1001;
    EXPECT_EQ(Vypocitat(s), "Nepodařilo se přiřadit maximální možnou rychlost.");
    s.Vaha = 400;
    s.Zpomaleni = 0;
    EXPECT_EQ(Vypocitat(s), "Zpomalení nesmí být nulové!");
    s.Zpomaleni = 0.5;
    s.Zrychleni = 0;
    EXPECT_EQ(Vypocitat(s), "Zrychlení nesmí být nulové!");
    s.Zrychleni = 0.5;
    s.StanovenaRychlost = 0;
    EXPECT_EQ(Vypocitat(s), "Rychlost nesmí být nulová!");
}

TEST_F(Chyby, PassengerStopAtAHaltWithoutAPlatformAtTheTrack) {
    auto* z = new TZastavka;
    z->Nazev = "Zastávka u lesa";
    z->Poloha = 11;
    AB->VlozitZastavku(z);
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}), {"Zastávka u lesa"})),
              "Zastávka Zastávka u lesa nemá nástupiště u koleje 1!");
    // A freight train passes every halt: nothing to read.
    TSituace s = Situace(Cesta({A, B}, {AB}), {"Zastávka u lesa"});
    s.Osobni = false;
    EXPECT_EQ(Vypocitat(s), "");
}

TEST_F(Chyby, RoutesNoLongerOfTheLineOrNotAChainAreRefused) {
    TStanice* C = Stanice(trat, "C", 14);
    TTratovyUsek* BC = Propojit(trat, B, C, 13.8, 12.2);
    const RCesta c = Cesta({A, B, C}, {AB, BC});
    EXPECT_EQ(Vypocitat(Situace(c)), "");

    RCesta prehozena = Cesta({A, B, C}, {BC, AB});
    EXPECT_EQ(Vypocitat(Situace(prehozena)), "Cesta není souvislá: úsek B - C nespojuje dopravny A a B.");
    RCesta kratka = Cesta({A, B}, {AB, BC});
    EXPECT_EQ(Vypocitat(Situace(kratka)), "Cesta není souvislá: počet dopraven neodpovídá počtu úseků.");
    EXPECT_EQ(Vypocitat(Situace(Cesta({A}, {}))), "Cesta neobsahuje žádný úsek.");

    TTrat jina;
    TSituace cizi = Situace(c);
    cizi.Trat = &jina;
    EXPECT_EQ(Vypocitat(cizi), "Dopravna cesty již není na trati.");

    // The section is removed after the route was picked: the route still names it and must not
    // be read.
    RJizdniRad rady = VytvoritJizdniRad(trat);
    trat.OdebratUsek(BC);
    EXPECT_EQ(Vypocitat(Situace(c), rady), "Úsek cesty již není na trati.");
    // And the point too.
    trat.OdebratDopravnu(C);
    EXPECT_EQ(Vypocitat(Situace(c), rady), "Dopravna cesty již není na trati.");
    for (const RZaznamCasu& r : rady)
        EXPECT_EQ(r.Odjezd, -1);
}

TEST_F(Chyby, PositionsThatAreNoNumbersOrTooFarApart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    B->Koleje[1]->UkonceniL->Poloha = nan; // the end of the run
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}))), "Poloha není konečné číslo!");
    B->Koleje[1]->UkonceniL->Poloha = 12.1;

    auto* r = new TRychlostnik;
    r->Poloha = inf;
    r->Rychlost = 60;
    AB->VlozitNavesti(1, true, r);
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}))), "Poloha není konečné číslo!");
    AB->OdebratNavesti(1, true, r);

    // 3,000,000 km between the stations does not fit the metres of one segment.
    TStanice* Daleko = Stanice(trat, "Daleko", 3e6);
    TTratovyUsek* BD = Propojit(trat, B, Daleko, 3e6 - 0.2, 12.2);
    EXPECT_EQ(Vypocitat(Situace(Cesta({B, Daleko}, {BD}))), "Délka úseku je mimo rozsah!");
}

TEST_F(Chyby, MatricesShorterThanTheirTracksAndUnknownKinds) {
    // A point of no known kind between A and B cannot be timed.
    TDopravna* X = Pridat<TDopravna>(trat, "X", 11);
    TTratovyUsek* AX = Propojit(trat, A, X, 10.9, 10.2);
    TTratovyUsek* XB = Propojit(trat, X, B, 11.8, 11.1);
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, X, B}, {AX, XB}))), "Neznámý druh dopravny.");
    trat.OdebratDopravnu(X);

    A->RychlostiS[1][0] = 40;
    A->VyhybkyS[1].clear(); // as a damaged line file could leave it
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}))), "Index 0 je mimo rozsah pole!");
    A->RychlostiS.clear();
    EXPECT_EQ(Vypocitat(Situace(Cesta({A, B}, {AB}))), "Index 1 je mimo rozsah pole!");
}

TEST_F(Chyby, TheComputationKeepsNoReferenceToTheSituationAfterwards) {
    {
        TSituace s = Situace(Cesta({A, B}, {AB}));
        EXPECT_EQ(Vypocitat(s), "");
        EXPECT_EQ(v.Situace, nullptr);
        s.Zpomaleni = 0;
        EXPECT_EQ(Vypocitat(s), "Zpomalení nesmí být nulové!");
        EXPECT_EQ(v.Situace, nullptr);
    }
    // A later run sets its own situation again, and stop lookups outside a run read it directly.
    TSituace s = Situace(Cesta({A, B}, {AB}), {"B"});
    v.Situace = &s;
    EXPECT_TRUE(v.Zastavuje("B"));
    EXPECT_FALSE(v.Zastavuje("A"));
}
