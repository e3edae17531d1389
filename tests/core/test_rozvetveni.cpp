// Matrices of stations and junctions as sections and station tracks come and go.
#include "StavbaTrati.h"
#include "ZpravaChyby.h"
#include "model/clChyba.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

void PridatKolej(TStanice& s, int cislo) {
    auto k = std::make_unique<TStanicniKolej>(nullptr, nullptr);
    s.PridatKolej(k, cislo);
}

// Every row of a side's matrices has one entry per line track of that side; one row per number.
void KontrolaTvaru(const TStanice& s) {
    ASSERT_EQ(s.RychlostiL.size(), s.Koleje.size());
    ASSERT_EQ(s.RychlostiS.size(), s.Koleje.size());
    ASSERT_EQ(s.VyhybkyL.size(), s.Koleje.size());
    ASSERT_EQ(s.VyhybkyS.size(), s.Koleje.size());
    for (size_t n = 0; n < s.Koleje.size(); ++n) {
        EXPECT_EQ(s.RychlostiL[n].size(), s.KolejeL.size());
        EXPECT_EQ(s.VyhybkyL[n].size(), s.KolejeL.size());
        EXPECT_EQ(s.RychlostiS[n].size(), s.KolejeS.size());
        EXPECT_EQ(s.VyhybkyS[n].size(), s.KolejeS.size());
    }
}

} // namespace

TEST(Stanice, TrackNumbersAndRows) {
    TStanice s;
    PridatKolej(s, 1);
    PridatKolej(s, 3);
    // Entries 0..3: a track's number is its index, so 0 and 2 are absent.
    EXPECT_EQ(s.Koleje.size(), 4u);
    EXPECT_EQ(s.Koleje[0], nullptr);
    EXPECT_EQ(s.Koleje[2], nullptr);
    EXPECT_EQ(s.PocetKoleji(), 2);
    EXPECT_TRUE(s.ExistujeKolej(3));
    EXPECT_FALSE(s.ExistujeKolej(2));
    EXPECT_FALSE(s.ExistujeKolej(-1));
    KontrolaTvaru(s);

    auto k = std::make_unique<TStanicniKolej>(nullptr, nullptr);
    EXPECT_EQ(Chyba([&] { s.PridatKolej(k, 3); }), "Kolej 3 již existuje!");
    EXPECT_EQ(Chyba([&] { s.PridatKolej(k, -1); }), "Parametr paCislo (-1) je mimo rozsah!");
    EXPECT_TRUE(k) << "a refused track stays with the caller";
    s.PridatKolej(k, 0);
    EXPECT_TRUE(s.ExistujeKolej(0)) << "track 0 is a valid number";

    EXPECT_EQ(Chyba([&] { s.OdebratKolej(4); }), "Parametr paCislo (4) je mimo rozsah!");
    EXPECT_EQ(Chyba([&] { s.OdebratKolej(-2); }), "Parametr paCislo (-2) je mimo rozsah!");
    EXPECT_EQ(Chyba([&] { s.OdebratKolej(2); }), "Kolej 2 neexistuje!");
}

TEST(Stanice, MatricesFollowSectionsAndKeepValues) {
    TTrat t;
    auto* s = Pridat<TStanice>(t, "S");
    auto* a = Pridat<TStanice>(t, "A");
    auto* b = Pridat<TStanice>(t, "B");
    auto* c = Pridat<TStanice>(t, "C");
    PridatKolej(*s, 1);
    PridatKolej(*s, 2);

    auto* as = Propojit(t, a, s, 1); // L side, index 0
    s->RychlostiL[1][0] = 40;
    s->VyhybkyL[1][0] = 12.5;
    auto* bs = Propojit(t, b, s, 2); // L side, indices 1, 2
    KontrolaTvaru(*s);
    EXPECT_EQ(s->RychlostiL[1], (std::vector<int32_t>{40, 0, 0}));
    EXPECT_EQ(s->VyhybkyL[1], (std::vector<double>{12.5, 0, 0}));

    s->RychlostiL[2][1] = 60;
    s->RychlostiL[2][2] = 50;
    t.OdebratUsek(as); // the second section moves to indices 0, 1
    KontrolaTvaru(*s);
    EXPECT_EQ(s->KolejeL, (TTratovaKolejArray{bs->Koleje[1].get(), bs->Koleje[2].get()}));
    EXPECT_EQ(s->RychlostiL[2], (std::vector<int32_t>{60, 50}));
    EXPECT_EQ(s->RychlostiL[1], (std::vector<int32_t>{0, 0}));

    // Two sections on the S side; track 5 added later gets zero rows on both sides.
    Propojit(t, s, c, 2);
    KontrolaTvaru(*s);
    PridatKolej(*s, 5);
    KontrolaTvaru(*s);
    for (size_t n = 3; n <= 5; ++n) {
        EXPECT_EQ(s->RychlostiS[n], (std::vector<int32_t>{0, 0}));
        EXPECT_EQ(s->VyhybkyL[n], (std::vector<double>{0, 0}));
    }

    // Removing track 2 keeps its rows; a new track 2 gets them back.
    s->RychlostiS[2][1] = 70;
    s->OdebratKolej(2);
    KontrolaTvaru(*s);
    EXPECT_EQ(s->RychlostiS[2][1], 70);
    PridatKolej(*s, 2);
    EXPECT_EQ(s->RychlostiL[2], (std::vector<int32_t>{60, 50}));
    EXPECT_EQ(s->RychlostiS[2][1], 70);

    TStanice cizi;
    EXPECT_EQ(Chyba([&] { cizi.OdebratUsek(bs, true); }), "Kolej nebyla nalezena!");
}

TEST(Stanice, PlatformsReuseFreedEntriesAndDetachTracks) {
    TStanice s;
    PridatKolej(s, 1);
    PridatKolej(s, 2);
    EXPECT_EQ(s.PridatNastupiste(std::make_unique<TNastupiste>()), 0);
    EXPECT_EQ(s.PridatNastupiste(std::make_unique<TNastupiste>()), 1);
    TNastupiste* prvni = s.Nastupiste[0].get();
    s.Koleje[1]->PripojitNastupiste(prvni);
    s.Koleje[2]->PripojitNastupiste(prvni);
    s.OdebratNastupiste(0);
    EXPECT_EQ(s.Koleje[1]->Nastupiste, nullptr);
    EXPECT_EQ(s.Koleje[2]->Nastupiste, nullptr);
    EXPECT_EQ(Chyba([&] { s.OdebratNastupiste(0); }), "Nástupiště 0 neexistuje!");
    EXPECT_EQ(Chyba([&] { s.OdebratNastupiste(2); }), "Parametr paCislo (2) je mimo rozsah!");
    EXPECT_EQ(s.PridatNastupiste(std::make_unique<TNastupiste>()), 0) << "the freed entry is reused";
}

TEST(Odbocka, SquareMatricesMoveRowsAndColumns) {
    TTrat t;
    auto* o = Pridat<TOdbocka>(t, "O");
    auto* a = Pridat<TStanice>(t, "A");
    auto* b = Pridat<TStanice>(t, "B");
    auto* c = Pridat<TStanice>(t, "C");
    auto* uA = Propojit(t, a, o, 1); // L side: track A
    auto* uB = Propojit(t, o, b, 1); // S side: B
    Propojit(t, o, c, 1);            // S side: C
    ASSERT_EQ(o->Rychlosti.size(), 3u);
    for (auto& r : o->Rychlosti)
        ASSERT_EQ(r.size(), 3u);
    // Rows A, B, C; columns B, C, A.
    o->Rychlosti[0][1] = 80; // A -> C, direction L
    o->Rychlosti[2][2] = 70; // C -> A, direction S
    o->Rychlosti[0][0] = 60; // A -> B
    o->Vyhybky[2][2] = 3.25;

    t.OdebratUsek(uB); // rows A, C; columns C, A
    ASSERT_EQ(o->Rychlosti.size(), 2u);
    EXPECT_EQ(o->Rychlosti[0], (std::vector<int32_t>{80, 0}));
    EXPECT_EQ(o->Rychlosti[1], (std::vector<int32_t>{0, 70}));
    EXPECT_EQ(o->Vyhybky[1][1], 3.25);

    // A two-track section on the L side: new rows after A, new columns at the end.
    auto* uD = Propojit(t, b, o, 2);
    ASSERT_EQ(o->Rychlosti.size(), 4u); // rows A, D1, D2, C; columns C, A, D1, D2
    EXPECT_EQ(o->Rychlosti[0], (std::vector<int32_t>{80, 0, 0, 0}));
    EXPECT_EQ(o->Rychlosti[3], (std::vector<int32_t>{0, 70, 0, 0}));
    o->Rychlosti[1][0] = 40; // D1 -> C

    t.OdebratUsek(uA); // rows D1, D2, C; columns C, D1, D2
    ASSERT_EQ(o->Rychlosti.size(), 3u);
    EXPECT_EQ(o->KolejeL, (TTratovaKolejArray{uD->Koleje[1].get(), uD->Koleje[2].get()}));
    EXPECT_EQ(o->Rychlosti[0], (std::vector<int32_t>{40, 0, 0}));
    EXPECT_EQ(o->Rychlosti[2], (std::vector<int32_t>{0, 0, 0}));
}

TEST(Odbocka, TwoTrackSectionOnEmptyJunction) {
    TTrat t;
    auto* o = Pridat<TOdbocka>(t, "O");
    auto* b = Pridat<TStanice>(t, "B");
    auto* u = Propojit(t, o, b, 2);
    EXPECT_EQ(o->Rychlosti, (Integer2DArray{{0, 0}, {0, 0}}));
    EXPECT_EQ(o->Vyhybky, (Double2DArray{{0, 0}, {0, 0}}));
    EXPECT_TRUE(o->KolejeL.empty());
    EXPECT_EQ(o->NajitKolej(o->KolejeS, u->Koleje[2].get()), 1);
    EXPECT_EQ(Chyba([&] { o->NajitKolej(o->KolejeL, u->Koleje[1].get()); }), "Kolej nebyla nalezena!");
}
