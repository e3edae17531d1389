// Whole runs over a small line: station A – block post H – junction O (branch to station C) –
// station B with the halt Z, in both directions, for a passenger and a freight train. Every
// expected time below was worked out by hand from the rules of the computation; the segment
// lists and the running time of each segment are written out before each test.
#include "StavbaTrati.h"
#include "ZpravaChyby.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "computation/clVysvetleniUseku.h"
#include "model/clChyba.h"
#include "model/clHradlo.h"
#include "model/clMain.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TKryjiciDopravnu> Navestidlo(double poloha) {
    auto n = std::make_unique<TKryjiciDopravnu>();
    n->Poloha = poloha;
    return n;
}

// A one-track section; navL covers the end point for trains in direction L, navS the start
// point for trains in direction S.
TTratovyUsek* Propojit(TTrat& t, TDopravna* a, TDopravna* b, double navL, double navS) {
    RNavestidlaUseku n;
    n.Navestidlo1L = Navestidlo(navL);
    n.Navestidlo1S = Navestidlo(navS);
    return t.Propojit(a, b, 1, n);
}

void Rychlostnik(TTratovyUsek* u, bool smerL, double poloha, int rychlost) {
    auto* r = new TRychlostnik;
    r->Poloha = poloha;
    r->Rychlost = rychlost;
    u->VlozitNavesti(1, smerL, r);
}

void Sklonovnik(TTratovyUsek* u, bool smerL, double poloha, int sklon) {
    auto* s = new TSklonovnik;
    s->Poloha = poloha;
    s->Sklon = sklon;
    u->VlozitNavesti(1, smerL, s);
}

TNastupiste* Nastupiste(double zacatek, double konec) {
    auto* n = new TNastupiste;
    n->Zacatek = zacatek;
    n->Konec = konec;
    return n;
}

// Station track 1 with its ends and, when given, a platform.
void Kolej(TStanice* s, double ukonceniS, double ukonceniL, double nastZacatek = 0, double nastKonec = 0) {
    auto l = std::make_unique<TUkoncujiciKolej>();
    l->Poloha = ukonceniL;
    auto sS = std::make_unique<TUkoncujiciKolej>();
    sS->Poloha = ukonceniS;
    auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(sS));
    TStanicniKolej* kolej = k.get();
    s->PridatKolej(k, 1);
    if (nastKonec > nastZacatek) {
        auto n = std::make_unique<TNastupiste>();
        n->Zacatek = nastZacatek;
        n->Konec = nastKonec;
        const int i = s->PridatNastupiste(std::move(n));
        kolej->PripojitNastupiste(s->Nastupiste[static_cast<size_t>(i)].get());
    }
}

// The line (positions in km):
//
//   A 10 ── AH ── H 13 ── HO ── O 16 ── OB ── B 20        (halt Z at 18 on OB)
//                                 └──── OC ── C 17
//
// A: track 1 from 9.8 (S end) to 10.2 (L end), platform 9.9–10.1; leaving towards H (S side)
//    54 km/h up to the last switch at 10.3 (RychlostiS/VyhybkyS [1][0]), which is also the
//    speed of an arrival from H in direction S.
// H: block post with a platform 12.9–13.1 at track 1.
// O: junction; KolejeL = [HO], KolejeS = [OC, OB]. L: HO -> OB 40 km/h, last switch 16.1
//    ([0][1]); S: OB -> HO 50 km/h, last switch 15.9 ([nL + 1][nS + 0] = [2][2]).
// B: track 1 from 19.8 to 20.2, platform 19.85–20.0; arriving from O (L side) 36 km/h, which is
//    also the departure speed in direction S, with the last switch 19.7 (VyhybkyL[1][0]).
// Z: platform 17.95–18.05 at track 1.
// Signals (L / S): AH 12.8 / 10.4, HO 15.8 / 13.2, OC 16.9 / 16.2, OB 19.6 / 16.3.
// Markers in direction L: AH 72 @10.0, 90 @11.0, gradient -5 @12.0; HO 54 @15.0;
//    OB 90 @16.5, gradient 10 @17.0, gradient 0 @18.6.
// Markers in direction S: AH 40 @10.8, gradient 5 @12.0; HO 54 @14.0; OB gradient -10 @18.5,
//    72 @19.5.
// Normative: weights 500, 1000, 2000 t; 200 km/h everywhere except class VI (gradient 10) and
//    class III (gradient 5) in the 2000 t column: 60 and 45 km/h.
struct VypocetNaTrati : ::testing::Test {
    TTrat trat;
    TNormativ normativ;
    TStanice *A, *B, *C;
    THradlo* H;
    TOdbocka* O;
    TTratovyUsek *AH, *HO, *OC, *OB;
    TZastavka* Z;

    void SetUp() override {
        A = Pridat<TStanice>(trat, "A", 10.0);
        H = Pridat<THradlo>(trat, "H", 13.0);
        O = Pridat<TOdbocka>(trat, "O", 16.0);
        C = Pridat<TStanice>(trat, "C", 17.0);
        B = Pridat<TStanice>(trat, "B", 20.0);
        Kolej(A, 9.8, 10.2, 9.9, 10.1);
        Kolej(B, 19.8, 20.2, 19.85, 20.0);
        Kolej(C, 16.95, 17.05);
        H->PridatNastupiste(Nastupiste(12.9, 13.1), 1);

        AH = Propojit(trat, A, H, 12.8, 10.4);
        HO = Propojit(trat, H, O, 15.8, 13.2);
        OC = Propojit(trat, O, C, 16.9, 16.2);
        OB = Propojit(trat, O, B, 19.6, 16.3);

        Z = new TZastavka;
        Z->Nazev = "Z";
        Z->Poloha = 18.0;
        Z->PridatNastupiste(Nastupiste(17.95, 18.05), 1);
        OB->VlozitZastavku(Z);

        Rychlostnik(AH, true, 10.0, 72);
        Rychlostnik(AH, true, 11.0, 90);
        Sklonovnik(AH, true, 12.0, -5);
        Rychlostnik(HO, true, 15.0, 54);
        Rychlostnik(OB, true, 16.5, 90);
        Sklonovnik(OB, true, 17.0, 10);
        Sklonovnik(OB, true, 18.6, 0);
        Rychlostnik(AH, false, 10.8, 40);
        Sklonovnik(AH, false, 12.0, 5);
        Rychlostnik(HO, false, 14.0, 54);
        Sklonovnik(OB, false, 18.5, -10);
        Rychlostnik(OB, false, 19.5, 72);

        A->RychlostiS[1][0] = 54;
        A->VyhybkyS[1][0] = 10.3;
        B->RychlostiL[1][0] = 36;
        B->VyhybkyL[1][0] = 19.7;
        O->Rychlosti[0][1] = 40;
        O->Vyhybky[0][1] = 16.1;
        O->Rychlosti[2][2] = 50;
        O->Vyhybky[2][2] = 15.9;

        normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 200, 200};
        normativ.Tabulka[6][2] = 60;
        normativ.Tabulka[3][2] = 45;
    }

    // The route as the editor picks it, with the tracks set from itself.
    RCesta Cesta(TDopravna* z, TDopravna* k) {
        RCesta c = VybratCestu(trat, z, k);
        EXPECT_TRUE(NastavitKolejeCesty(trat, c));
        return c;
    }

    TSituace Osobni(RCesta c) {
        TSituace s(400, 200, 90, true, 0.5, 0.5, 0, 0, 60, 30, &normativ, std::move(c), {"A", "H", "Z", "B"});
        s.Trat = &trat;
        return s;
    }
    TSituace Nakladni(RCesta c) {
        TSituace s(1500, 400, 72, false, 0.25, 0.5, 0, 0, 60, 30, &normativ, std::move(c),
                   {"A", "H", "Z", "B"});
        s.Trat = &trat;
        return s;
    }

    // Rows: A 10, H 13, O 16, C 17, Z 18, B 20.
    RJizdniRad Rady() { return VytvoritJizdniRad(trat); }
};

struct RCas {
    const char* nazev;
    double polohaZastaveni;
    int prijezd, odjezd;
};

void Shoda(const RJizdniRad& rady, const std::vector<RCas>& ocekavane) {
    ASSERT_EQ(rady.size(), ocekavane.size());
    for (size_t i = 0; i < rady.size(); ++i) {
        SCOPED_TRACE(rady[i].Nazev);
        EXPECT_EQ(rady[i].Nazev, ocekavane[i].nazev);
        EXPECT_NEAR(rady[i].PolohaZastaveni, ocekavane[i].polohaZastaveni, 1e-9);
        EXPECT_EQ(rady[i].Prijezd, ocekavane[i].prijezd);
        EXPECT_EQ(rady[i].Odjezd, ocekavane[i].odjezd);
    }
}

} // namespace

TEST_F(VypocetNaTrati, RouteAndTracksOfTheJunction) {
    RCesta l = Cesta(A, B);
    ASSERT_EQ(l.Dopravny.size(), 4u);
    EXPECT_EQ(l.Dopravny[2].Dopravna, O);
    EXPECT_EQ(l.Dopravny[2].Kolej, 1) << "HO is the only track on the L side of O";
    RCesta s = Cesta(B, A);
    ASSERT_EQ(s.Dopravny.size(), 4u);
    EXPECT_EQ(s.Dopravny[1].Dopravna, O);
    EXPECT_EQ(s.Dopravny[1].Kolej, 2) << "OB is the second track on the S side of O, after OC";
}

// Passenger train A -> B: 0.5 m/s² both ways, set speed 90, 200 m, stops at A, H, Z and B.
// Timing positions: A min(10.2, 10.1) - 0.01 = 10.09; H 13.1 - 0.01 = 13.09; O (passed) its
// signal on HO 15.8; Z 18.05 - 0.01 = 18.04; B min(20.2, 20.0) - 0.01 = 19.99.
// The first marker of AH is the board 72, so the run starts with the limit 72. After the cuts,
// boards, restrictions and gradient posts (a = 0.5 - s/100, d = 0.5 + s/100):
//   10.09–10.5    0 -> 54  lim 54  s 0   A's departure 54 to the switch 10.3 + 0.2     42.33 s
//   10.5 –11.2   54 -> 72  lim 72  s 0   board 90 at 11.0 counts from 11.2             36.25 s
//   11.2 –12.1   72 -> 90  lim 90  s 0   gradient -5 at 12.0 counts from 12.1          37.00 s
//   12.1 –13.09  90 -> 0   lim 90  s -5  stop at H                                     67.38 s
//   13.09–15.0    0 -> 54  lim 90  s -5  board 54 at 15.0: down to 54 there           103.57 s
//   15.0 –15.8   54 -> 40  lim 54  s -5  O's 40 from its signal 15.8                   54.45 s
//   15.8 –16.3   40 -> 40  lim 40  s -5  ... to the switch 16.1 + 0.2                  45.00 s
//   16.3 –16.7   40 -> 54  lim 54  s -5  board 90 at 16.5 counts from 16.7             27.58 s
//   16.7 –17.1   54 -> 90  lim 90  s -5  gradient 10 at 17.0 counts from 17.1          19.64 s
//   17.1 –18.04  90 -> 0   lim 90  s 10  stop at Z                                     58.43 s
//   18.04–18.7    0 -> 82.7 lim 82.7 s 10 too short to reach 90 (781 m > 660 m): the
//                                        forward pass sets sqrt(2 * 0.4 * 660) m/s     57.45 s
//   18.7 –19.6 82.7 -> 36  lim 90  s 0   B's arrival 36 from its signal 19.6           45.16 s
//   19.6 –19.99  36 -> 0   lim 36  s 0                                                 49.00 s
// Stretches: A–H 42 + 36 + 37 + 67 = 182 -> 210; H leaves at 210 + 30 = 240.
//            H–O 104 + 54 = 158 -> 180; O passed at 420.
//            O–Z 45 + 28 + 20 + 58 = 151 -> 180; Z 600, leaves 630.
//            Z–B 57 + 45 + 49 = 151 -> 180; B 810.
TEST_F(VypocetNaTrati, PassengerTrainInDirectionL) {
    TSituace s = Osobni(Cesta(A, B));
    RJizdniRad rady = Rady();
    TVypocet v;
    v.Vypocitat(s, rady);
    Shoda(rady, {{"A", 10.09, -1, 0},
                 {"H", 13.09, 210, 240},
                 {"O", 15.8, 420, 420},
                 {"C", 0, -1, -1},
                 {"Z", 18.04, 600, 630},
                 {"B", 19.99, 810, -1}});
}

// Freight train A -> B: a = 0.25, d = 0.5, set speed 72, 400 m, 1500 t (the 2000 t column).
// Timing positions: A 10.2 - 0.01 = 10.19; H stops at its signal 12.8; O 15.8; Z is passed and
// not timed; B 20.2 - 0.01 = 20.19. Boards of 90 give only the set speed 72.
//   10.19–10.7    0 -> 54  lim 54  s 0   departure 54 to 10.3 + 0.4                    64.00 s
//   10.7 –11.4   54 -> 72  lim 72  s 0   board at 11.0 + 0.4                           37.50 s -> 38
//   11.4 –12.2   72 -> 72  lim 72  s 0   gradient -5 at 12.0 + 0.2                     40.00 s
//   12.2 –12.8   72 -> 0   lim 72  s -5  stop at H's signal                            52.22 s
//   12.8 –15.0    0 -> 54  lim 72  s -5                                               144.72 s
//   15.0 –15.8   54 -> 40  lim 54  s -5                                                54.45 s
//   15.8 –16.5   40 -> 40  lim 40  s -5  O's 40 to 16.1 + 0.4                          63.00 s
//   16.5 –16.9   40 -> 54  lim 54  s -5  board at 16.5 + 0.4                           28.35 s
//   16.9 –17.2   54 -> 72  lim 72  s -5  gradient 10 at 17.0 + 0.2                     17.08 s
//   17.2 –18.8   72 -> 60  lim 72  s 10  class VI allows 60: out 60, and the train
//                                        slows from 72 to 60 at 0.1 m/s² (611 m)       92.67 s
//   18.8 –19.6   60 -> 36  lim 72  s 0   entry 60 from the capped segment before       46.11 s
//   19.6 –20.19  36 -> 0   lim 36  s 0                                                 69.00 s
// Stretches: A–H 64 + 38 + 40 + 52 = 194 -> 210; H leaves at 240.
//            H–O 145 + 54 = 199 -> 210; O at 450.
//            O–B 63 + 28 + 17 + 93 + 46 + 69 = 316 -> 330; B at 780.
TEST_F(VypocetNaTrati, FreightTrainInDirectionL) {
    TSituace s = Nakladni(Cesta(A, B));
    RJizdniRad rady = Rady();
    TVypocet v;
    v.Vypocitat(s, rady);
    Shoda(rady, {{"A", 10.19, -1, 0},
                 {"H", 12.8, 210, 240},
                 {"O", 15.8, 450, 450},
                 {"C", 0, -1, -1},
                 {"Z", 0, -1, -1},
                 {"B", 20.19, 780, -1}});
}

// Passenger train B -> A. Timing positions: B max(19.8, 19.85) + 0.01 = 19.86; Z 17.95 + 0.01
// = 17.96; O the S signal of OB (its Kolej 2) 16.3; H 12.9 + 0.01 = 12.91; A max(9.8, 9.9) +
// 0.01 = 9.91. The first marker of OB in direction S is the board 72 at 19.5.
//   19.86–19.5    0 -> 36  lim 36  s 0   B's departure 36 to the switch 19.7 - 0.2     46.00 s
//   19.5 –19.3   36 -> 62.4 lim 62.4 s 0 board 72 at 19.5 counts from 19.3; 200 m
//                                        reach sqrt(10² + 2 * 0.5 * 200) m/s            14.64 s
//   19.3 –18.4 62.4 -> 67.5 lim 72  s 0  gradient -10 at 18.5 counts from 18.4          45.44 s
//   18.4 –17.96 67.5 -> 0  lim 67.5 s -10 braking 72 -> 0 at 0.4 needs 500 m > 440 m:
//                                        the backward pass sets sqrt(2 * 0.4 * 440) m/s 46.90 s
//   17.96–16.3    0 -> 50  lim 72  s -10 O's 50 from its signal 16.3                  102.00 s
//   16.3 –15.7   50 -> 50  lim 50  s -10 ... to the switch 15.9 - 0.2                  43.20 s
//   15.7 –14.0   50 -> 54  lim 72  s -10 board 54 at 14.0                              88.12 s
//   14.0 –12.91  54 -> 0   lim 54  s -10 stop at H                                     91.42 s
//   12.91–11.9    0 -> 54  lim 54  s -10 gradient 5 at 12.0 counts from 11.9           79.83 s
//   11.9 –10.8   54 -> 40  lim 54  s 5   board 40 at 10.8                              74.25 s
//   10.8 –10.4   40 -> 40  lim 40  s 5   A's arrival 54 from its signal 10.4 (40 stays) 36.00 s
//   10.4 –9.91   40 -> 0   lim 40  s 5                                                 54.20 s
// Stretches: B–Z 46 + 15 + 45 + 47 = 153 -> 180; Z leaves at 210.
//            Z–O 102 -> 120; O at 330.
//            O–H 43 + 88 + 91 = 222 -> 240; H at 570, leaves 600.
//            H–A 80 + 74 + 36 + 54 = 244 -> 270; A at 870.
TEST_F(VypocetNaTrati, PassengerTrainInDirectionS) {
    TSituace s = Osobni(Cesta(B, A));
    RJizdniRad rady = Rady();
    TVypocet v;
    v.Vypocitat(s, rady);
    Shoda(rady, {{"A", 9.91, 870, -1},
                 {"H", 12.91, 570, 600},
                 {"O", 16.3, 330, 330},
                 {"C", 0, -1, -1},
                 {"Z", 17.96, 180, 210},
                 {"B", 19.86, -1, 0}});
}

// Freight train B -> A. Timing positions: B 19.8 + 0.01 = 19.81; O 16.3; H its S signal 13.2;
// A 9.8 + 0.01 = 9.81.
//   19.81–19.3    0 -> 36  lim 36  s 0   departure 36 to 19.7 - 0.4                    71.00 s
//   19.3 –19.1   36 -> 50.9 lim 50.9 s 0 board 72 at 19.5 - 0.4; 200 m reach
//                                        sqrt(10² + 2 * 0.25 * 200) m/s                 16.57 s
//   19.1 –18.3 50.9 -> 72  lim 72  s 0   gradient -10 at 18.5 - 0.2                    43.43 s
//   18.3 –16.3   72 -> 50  lim 72  s -10                                              102.33 s
//   16.3 –15.5   50 -> 50  lim 50  s -10 O's 50 to 15.9 - 0.4                          57.60 s
//   15.5 –14.0   50 -> 54  lim 72  s -10                                               79.23 s
//   14.0 –13.2   54 -> 0   lim 54  s -10 stop at H's signal                            72.08 s
//   13.2 –11.8    0 -> 54  lim 54  s -10 gradient 5 at 12.0 - 0.2                     114.76 s
//   11.8 –10.8   54 -> 40  lim 54  s 5   class III allows 45: slows 54 -> 45 at
//                                        0.05 m/s² (687.5 m, 50 s), brakes 45 -> 40      75.14 s
//   10.8 –10.4   40 -> 40  lim 40  s 5                                                 36.00 s
//   10.4 –9.81   40 -> 0   lim 40  s 5                                                 63.20 s
// Stretches: B–O 71 + 17 + 43 + 102 = 233 -> 240; O at 240.
//            O–H 58 + 79 + 72 = 209 -> 210; H at 450, leaves 480.
//            H–A 115 + 75 + 36 + 63 = 289 -> 300; A at 780.
TEST_F(VypocetNaTrati, FreightTrainInDirectionS) {
    TSituace s = Nakladni(Cesta(B, A));
    RJizdniRad rady = Rady();
    TVypocet v;
    v.Vypocitat(s, rady);
    Shoda(rady, {{"A", 9.81, 780, -1},
                 {"H", 13.2, 450, 480},
                 {"O", 16.3, 240, 240},
                 {"C", 0, -1, -1},
                 {"Z", 0, -1, -1},
                 {"B", 19.81, -1, 0}});
}

TEST_F(VypocetNaTrati, JunctionTrackLeftAtOneIsNotAnchoredInDirectionS) {
    // With the editor's Kolej 1 at O, direction S times O at OC's signal 16.2, while O's
    // restriction starts at OB's signal 16.3, which is then no boundary of the run.
    TSituace s = Osobni(VybratCestu(trat, B, A));
    RJizdniRad rady = Rady();
    TVypocet v;
    EXPECT_EQ(Chyba([&] { v.Vypocitat(s, rady); }), "Nepodařilo se najít odpovídající úsek!");
}

TEST_F(VypocetNaTrati, TheGlobalComputationUsesTheCurrentLineWhenNoneIsGiven) {
    TSituace s = Osobni(Cesta(A, B));
    s.Trat = nullptr;
    RJizdniRad rady = Rady();
    // Not the current line: refused before anything is computed.
    std::unique_ptr<TTrat> jina = std::make_unique<TTrat>();
    std::swap(Main.Trat, jina);
    EXPECT_EQ(Chyba([&] { Vypocet.Vypocitat(s, rady); }), "Dopravna cesty již není na trati.");
    EXPECT_EQ(rady[0].Odjezd, -1);
    std::swap(Main.Trat, jina);
}

TEST_F(VypocetNaTrati, PassengerStopAtAJunctionHasNoMarginAndTheShortDwell) {
    // A passenger train stopping at the junction O: no margin there, the dwell is PobytZastavka.
    TSituace s = Osobni(Cesta(A, B));
    s.Zastaveni = {"O"};
    RJizdniRad rady = Rady();
    TVypocet v;
    v.Vypocitat(s, rady);
    EXPECT_DOUBLE_EQ(rady[2].PolohaZastaveni, 15.8);
    EXPECT_EQ(rady[2].Odjezd - rady[2].Prijezd, 30);
    EXPECT_EQ(rady[4].Prijezd, -1) << "Z is not a stop now";
}

TEST(VypocetKmNula, ABoundaryAtKmZeroIsNoTimedPoint) {
    // A (km -1) – B (km 1) – C (km 5). A gradient post at -0.1 with a 200 m train cuts the run
    // at km 0.000 exactly, where every row the run does not time (C's) keeps PolohaZastaveni 0.
    TTrat trat;
    TStanice* A = Pridat<TStanice>(trat, "A", -1);
    TStanice* B = Pridat<TStanice>(trat, "B", 1);
    TStanice* C = Pridat<TStanice>(trat, "C", 5);
    Kolej(A, -1.1, -0.9);
    Kolej(B, 0.9, 1.1);
    Kolej(C, 4.9, 5.1);
    TTratovyUsek* AB = Propojit(trat, A, B, 0.8, -0.8);
    Propojit(trat, B, C, 4.8, 1.2);
    Sklonovnik(AB, true, -0.1, 0);
    TNormativ normativ;
    normativ.Tabulka[0] = {1000};
    for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
        normativ.Tabulka[r] = {200};
    RCesta c = VybratCestu(trat, A, B);
    TSituace s(400, 200, 72, true, 0.5, 0.5, 0, 0, 60, 30, &normativ, c, {});
    s.Trat = &trat;
    RJizdniRad rady = VytvoritJizdniRad(trat);
    TVypocet v;
    v.Vypocitat(s, rady);
    // No stops: timed at the exit ends -0.9 and 1.1. (-0.9, 0): 0 -> 72 in 400 m and 40 s, then
    // 500 m at 20 m/s, 65 s; (0, 1.1): 700 m in 35 s and 72 -> 0 in 40 s, 75 s. One stretch of
    // 140 s -> 150.
    EXPECT_EQ(rady[1].Prijezd, 150);
    EXPECT_EQ(rady[2].Prijezd, -1);
    EXPECT_EQ(rady[2].Odjezd, -1);
    EXPECT_EQ(rady[2].PolohaZastaveni, 0);
}

// The final segments of the runs above explain themselves: what set each limit, as code and
// phrase, and what the train does. The rows are the ones checked above.
TEST_F(VypocetNaTrati, SegmentsTellWhatSetTheirLimit) {
    struct RPripad {
        bool osobni, smerL;
        size_t usek;
        double zacatek, konec;
        const char* kod;
        const char* duvod;
        EPrubehUseku prubeh;
        const char* text;
    };
    const std::vector<RPripad> pripady = {
        // A's departure 54 held until the end of the train clears the last switch 10.3.
        {true, true, 0, 10.09, 10.5, "dopravna",
         "omezení 54 km/h v dopravně A (kolej 1 → traťová kolej 1), platí do km 10,5, až konec vlaku projede "
         "poslední výhybku v km 10,3 (délka vlaku 200 m)",
         EPrubehUseku::Zrychluje, "zrychluje z 0 km/h na 54 km/h a jede jí"},
        // The board 90 at 11.0 counts from 11.2: the 72 of the board at 10.0 holds until then.
        {true, true, 1, 10.5, 11.2, "rychlostnik",
         "rychlostník 72 km/h v km 10; od km 11 do km 11,2 drží rychlost délka vlaku: vyšší rychlost za "
         "rychlostníkem v km 11 platí, až jej projede celý vlak (200 m)",
         EPrubehUseku::Zrychluje, nullptr},
        {true, true, 3, 12.1, 13.09, "stanovena", "stanovená rychlost 90 km/h", EPrubehUseku::BrzdiKZastaveni,
         "jede rychlostí 90 km/h a brzdí k zastavení"},
        {true, true, 4, 13.09, 15.0, "stanovena", nullptr, EPrubehUseku::ZrychlujeABrzdi,
         "zrychluje z 0 km/h na 90 km/h, jede jí a brzdí na 54 km/h"},
        // The board 54 binds: down to 54 at it, then braking for O's 40.
        {true, true, 5, 15.0, 15.8, "rychlostnik", "rychlostník 54 km/h v km 15", EPrubehUseku::Brzdi,
         "jede rychlostí 54 km/h a brzdí na 40 km/h"},
        {true, true, 6, 15.8, 16.3, "dopravna",
         "omezení 40 km/h v dopravně O (traťová kolej 1 → traťová kolej 1), platí do km 16,3, až konec vlaku "
         "projede poslední výhybku v km 16,1 (délka vlaku 200 m)",
         EPrubehUseku::JedeNaMezi, "jede nejvyšší dovolenou rychlostí 40 km/h"},
        {true, true, 10, 18.04, 18.7, "stanovena", nullptr, EPrubehUseku::NedosahneMeze,
         "zrychluje z 0 km/h na 82,7 km/h, aniž dosáhne 90 km/h"},
        {true, true, 12, 19.6, 19.99, "dopravna", "omezení 36 km/h v dopravně B (traťová kolej 1 → kolej 1)",
         EPrubehUseku::BrzdiKZastaveni, nullptr},
        // The normative binds on the climb of 10 ‰ for 1500 t (the 2000 t column).
        {false, true, 9, 17.2, 18.8, "normativ", "normativ: sklon 10 ‰, váha 2000 t → 60 km/h",
         EPrubehUseku::JedeNaMezi, "jede nejvyšší dovolenou rychlostí 60 km/h"},
        {true, false, 2, 19.3, 18.4, "rychlostnik",
         "rychlostník 72 km/h v km 19,5, platí až od km 19,3, kdy jej projede celý vlak (délka vlaku 200 m)",
         EPrubehUseku::ZrychlujeABrzdi, nullptr},
        {true, false, 3, 18.4, 17.96, "rychlostnik", nullptr, EPrubehUseku::NedosahneMeze,
         "brzdí z 67,5 km/h k zastavení, aniž dosáhne 72 km/h"},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.zacatek << "–" << p.konec);
        TSituace s = p.osobni ? Osobni(p.smerL ? Cesta(A, B) : Cesta(B, A))
                              : Nakladni(p.smerL ? Cesta(A, B) : Cesta(B, A));
        RJizdniRad rady = Rady();
        TVypocet v;
        RUsekArray useky;
        v.Vypocitat(s, rady, &useky);
        v.Situace = &s;
        const std::vector<RVysvetleniUseku> e = VysvetlitUseky(v, useky);
        ASSERT_LT(p.usek, e.size());
        const RVysvetleniUseku& u = e[p.usek];
        EXPECT_NEAR(u.Zacatek, p.zacatek, 1e-9);
        EXPECT_NEAR(u.Konec, p.konec, 1e-9);
        EXPECT_EQ(u.KodDuvodu, p.kod);
        if (p.duvod) {
            EXPECT_EQ(u.TextDuvodu, p.duvod);
        }
        EXPECT_EQ(u.Prubeh, p.prubeh);
        if (p.text) {
            EXPECT_EQ(u.TextPrubehu, p.text);
        }
    }
}
