// Whole runs on small lines where a stop, a junction or the end of the run meets a station's or
// junction's restriction or a merge of the passes: every point the run owes a time gets it, and
// what cannot be computed is refused with the point's name and what is missing. Times were worked
// out by hand (level line, no normative cap unless a case sets one).
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"
#include "test_dmTrat_pomoc.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace test_trat;

struct RCasBodu {
    std::string Nazev;
    int Prijezd, Odjezd;
};

struct RPripad {
    const char* Popis;
    // Builds the line; station tracks are 1 with ends at ± 0.3 km, covering signals stand at the
    // points' positions.
    std::function<void(TTrat&)> Stavba;
    std::string Z, Do;
    int Delka = 0, Rychlost = 100, Vaha = 600;
    double Zrychleni = 0.5;
    StringArray Zastaveni;
    std::vector<RCasBodu> Casy; // the rows of the route, or
    std::string Chyba;          // the refusal
};

// A at 0 and B at 5 on one section; the halt Z stops a train at 0.94, just past A's last switch
// at 0.4. With a train of 600 m A's departure speed of 40 lasts up to 1.0, over the stop.
void DlouhyVlakZaVyhybkou(TTrat& t) {
    TStanice* a = Stanice(t, "A", 0, {1});
    TStanice* b = Stanice(t, "B", 5, {1});
    TTratovyUsek* ab = Usek(t, a, b, 1);
    Zastavka(ab, "Z", 0.9)->PridatNastupiste(Nastupiste(0.8, 0.95), 1);
    a->RychlostiS[1][0] = 40;
    a->VyhybkyS[1][0] = 0.4;
}

// A at 0, the junction O at 0.6, B at 1.6 with its entry signal at 0.9 and 80 km/h from there; A
// leaves at 60 up to its last switch at 0.4. The train cannot reach 120 before O, and the stretch
// beyond O is too short to brake from it: the passes would join both stretches over O.
void OdbockaMeziKratkymiUseky(TTrat& t) {
    TStanice* a = Stanice(t, "A", 0, {1});
    TOdbocka* o = Odbocka(t, "O", 0.6);
    TStanice* b = Stanice(t, "B", 1.6, {1});
    Usek(t, a, o, 1);
    Usek(t, o, b, 1)->Koleje[1]->NavestidloL->Poloha = 0.9;
    a->RychlostiS[1][0] = 60;
    a->VyhybkyS[1][0] = 0.4;
    b->RychlostiL[1][0] = 80;
    b->VyhybkyL[1][0] = 1.5;
}

// A at 0 and B at 10; B's entry (L side) is restricted to 80 with its last switch at 9.5.
TTratovyUsek* VjezdDoB(TTrat& t) {
    TStanice* a = Stanice(t, "A", 0, {1});
    TStanice* b = Stanice(t, "B", 10, {1});
    TTratovyUsek* ab = Usek(t, a, b, 1);
    b->RychlostiL[1][0] = 80;
    b->VyhybkyL[1][0] = 9.5;
    return ab;
}

void PrintTo(const RPripad& p, std::ostream* os) {
    *os << p.Popis;
}

TStanice* StaniceB(TTrat& t) {
    return static_cast<TStanice*>(t.Dopravny.Najit("B"));
}

class CasovaneBody : public ::testing::TestWithParam<RPripad> {
protected:
    void SetUp() override {
        Normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < Normativ.Tabulka.size(); ++r)
            Normativ.Tabulka[r] = {200, 200, 200};
        Normativ.Tabulka[7][2] = 50; // 12 per mille, 1001 to 2000 t
    }
    TNormativ Normativ;
};

TEST_P(CasovaneBody, EveryOwedRowIsTimedOrTheRunIsRefused) {
    const RPripad& p = GetParam();
    TTrat trat;
    p.Stavba(trat);
    RCesta cesta = VybratCestu(trat, trat.Dopravny.Najit(p.Z), trat.Dopravny.Najit(p.Do));
    ASSERT_TRUE(NastavitKolejeCesty(trat, cesta));
    TSituace situace(p.Vaha, p.Delka, p.Rychlost, true, p.Zrychleni, 0.5, 0, 0, 60, 30, &Normativ, cesta,
                     p.Zastaveni);
    situace.Trat = &trat;
    RJizdniRad rady = VytvoritJizdniRad(trat);
    std::string chyba;
    try {
        TVypocet().Vypocitat(situace, rady);
    } catch (const EChyba& e) {
        chyba = e.what();
    }
    EXPECT_EQ(chyba, p.Chyba);
    if (!p.Chyba.empty())
        return;
    for (const RCasBodu& c : p.Casy) {
        SCOPED_TRACE(c.Nazev);
        const auto r =
            std::find_if(rady.begin(), rady.end(), [&](const RZaznamCasu& z) { return z.Nazev == c.Nazev; });
        ASSERT_NE(r, rady.end());
        EXPECT_EQ(r->Prijezd, c.Prijezd);
        EXPECT_EQ(r->Odjezd, c.Odjezd);
    }
}

// Z: 640 m from rest to rest at 40 (22.2 + 35.4 + 22.2 s = 80 s -> 90), dwell 30. Then 60 m
// accelerating to 27.9 (15 s) and 4300 m up to 100 and down to B (197 s): 212 -> 240.
// O: 300 m from rest at 0.35 reach 62.4 (41 s) and 300 m on to 0.9 (14 s): 55 -> 60. B: 1000 m
// braking to 80 and on to B (78 s) -> 90, 150 as before, when O was not timed at all.
const RPripad Pripady[] = {
    {"stop inside a departure restriction stays a stop",
     DlouhyVlakZaVyhybkou,
     "A",
     "B",
     600,
     100,
     600,
     0.5,
     {"Z"},
     {{"A", -1, 0}, {"Z", 90, 120}, {"B", 360, -1}},
     ""},
    {"the same stop before the restriction ends",
     DlouhyVlakZaVyhybkou,
     "A",
     "B",
     300,
     100,
     600,
     0.5,
     {"Z"},
     {{"A", -1, 0}, {"Z", 90, 120}, {"B", 360, -1}},
     ""},
    {"junction between two short stretches",
     OdbockaMeziKratkymiUseky,
     "A",
     "B",
     0,
     120,
     600,
     0.35,
     {},
     {{"A", -1, 0}, {"O", 60, 60}, {"B", 150, -1}},
     ""},
    {"last switch not given, direction S",
     [](TTrat& t) {
         VjezdDoB(t);
         StaniceB(t)->VyhybkyL[1][0] = 0;
     },
     "B",
     "A",
     0,
     100,
     600,
     0.5,
     {},
     {},
     "Omezení rychlosti 80 km/h v dopravně B nelze spočítat: poloha poslední výhybky není zadána."},
    {"entry signal not given, direction L",
     [](TTrat& t) { VjezdDoB(t)->Koleje[1]->NavestidloL->Poloha = 0; },
     "A",
     "B",
     0,
     100,
     600,
     0.5,
     {},
     {},
     "Omezení rychlosti 80 km/h v dopravně B nelze spočítat: poloha návěstidla 1L není zadána."},
    {"entry signal behind the stop, direction L",
     [](TTrat& t) { VjezdDoB(t)->Koleje[1]->NavestidloL->Poloha = 10.5; },
     "A",
     "B",
     0,
     100,
     600,
     0.5,
     {},
     {},
     "Omezení rychlosti 80 km/h v dopravně B končí dřív, než začíná: návěstidlo 1L leží za místem "
     "zastavení."},
    {"last switch before the stop, direction S",
     [](TTrat& t) {
         VjezdDoB(t);
         StaniceB(t)->VyhybkyL[1][0] = 9.8;
     },
     "B",
     "A",
     0,
     100,
     600,
     0.5,
     {},
     {},
     "Omezení rychlosti 80 km/h v dopravně B končí dřív, než začíná: poslední výhybka leží před místem "
     "zastavení."},
    {"junction last switch not given",
     [](TTrat& t) {
         OdbockaMeziKratkymiUseky(t);
         auto* o = static_cast<TOdbocka*>(t.Dopravny.Najit("O"));
         o->Rychlosti[0][0] = 50;
         o->Vyhybky[0][0] = 0;
     },
     "A",
     "B",
     0,
     120,
     600,
     0.35,
     {},
     {},
     "Omezení rychlosti 50 km/h v dopravně O nelze spočítat: poloha poslední výhybky není zadána."},
    {"junction last switch before its signal",
     [](TTrat& t) {
         OdbockaMeziKratkymiUseky(t);
         auto* o = static_cast<TOdbocka*>(t.Dopravny.Najit("O"));
         o->Rychlosti[0][0] = 50;
         o->Vyhybky[0][0] = 0.5;
     },
     "A",
     "B",
     0,
     120,
     600,
     0.35,
     {},
     {},
     "Omezení rychlosti 50 km/h v dopravně O končí dřív, než začíná: poslední výhybka leží před návěstidlem "
     "1L."},
    // A's departure speed of 40 up to its last switch at 1.5, beyond B's track end at 1.3: the run
    // ends inside the restriction. 1000 m from rest to rest at 40: 112 s -> 120.
    {"departure restriction past the end of the run",
     [](TTrat& t) {
         TStanice* a = Stanice(t, "A", 0, {1});
         TStanice* b = Stanice(t, "B", 1, {1});
         Usek(t, a, b, 1);
         a->RychlostiS[1][0] = 40;
         a->VyhybkyS[1][0] = 1.5;
     },
     "A",
     "B",
     0,
     100,
     600,
     0.5,
     {},
     {{"A", -1, 0}, {"B", 120, -1}},
     ""},
    // 1500 t stopping at the block post H on 12 per mille, where the normative allows 50: from H to
    // B (2300 m) accelerating at 0.23 (60.4 s, 419 m), at 50 (124.2 s), braking at 0.62 (22.4 s,
    // 156 m): 207 s -> 210 after H's departure.
    {"stop to stop on a climb runs at the normative speed",
     [](TTrat& t) {
         TStanice* a = Stanice(t, "A", 0, {1});
         THradlo* h = Hradlo(t, "H", 2);
         TStanice* b = Stanice(t, "B", 4, {1});
         TTratovyUsek* ah = Usek(t, a, h, 1);
         Usek(t, h, b, 1);
         Sklonovnik(ah, 1, true, 1.9, 12);
     },
     "A",
     "B",
     0,
     100,
     1500,
     0.35,
     {"H"},
     {{"H", 150, 180}, {"B", 390, -1}},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Vypocet, CasovaneBody, ::testing::ValuesIn(Pripady),
                         [](const ::testing::TestParamInfo<RPripad>& i) {
                             std::string n;
                             for (const char* c = i.param.Popis; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

} // namespace
