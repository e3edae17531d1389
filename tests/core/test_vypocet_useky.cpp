// Operations on the run segments: cuts at stops, speed boards, restrictions and gradient posts,
// and the normative, backward, forward and timing passes.
#include "UsekVypoctu.h"
#include "ZpravaChyby.h"
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "normative/clNormativ.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

void Shoda(const RUsekArray& skutecne, const RUsekArray& ocekavane) {
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (size_t i = 0; i < ocekavane.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_NEAR(skutecne[i].Zacatek, ocekavane[i].Zacatek, 1e-9);
        EXPECT_NEAR(skutecne[i].Konec, ocekavane[i].Konec, 1e-9);
        EXPECT_NEAR(skutecne[i].VstupniRychlost, ocekavane[i].VstupniRychlost, 1e-6);
        EXPECT_NEAR(skutecne[i].VystupniRychlost, ocekavane[i].VystupniRychlost, 1e-6);
        EXPECT_NEAR(skutecne[i].NejvyssiRychlost, ocekavane[i].NejvyssiRychlost, 1e-6);
        EXPECT_EQ(skutecne[i].Sklon, ocekavane[i].Sklon);
    }
}

TRychlostnik Rychlostnik(double poloha, int rychlost) {
    TRychlostnik r;
    r.Poloha = poloha;
    r.Rychlost = rychlost;
    return r;
}

TSklonovnik Sklonovnik(double poloha, int sklon) {
    TSklonovnik s;
    s.Poloha = poloha;
    s.Sklon = sklon;
    return s;
}

// A situation with a route of two stations at km 0 and km 10 (direction L) or the other way.
struct Useky : ::testing::Test {
    TNormativ normativ;
    TStanice zacatek, konec;
    TSituace situace{400, 300, 160, true, 0.5, 0.5, 0, 0, 60, 30, &normativ, RCesta{}, StringArray{}};
    TVypocet v;

    void SetUp() override {
        normativ.Tabulka[0] = {500, 1000};
        for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 100};
        Smer(true);
        v.Situace = &situace;
    }
    void Smer(bool smerL) {
        zacatek.Poloha = smerL ? 0 : 10;
        konec.Poloha = smerL ? 10 : 0;
        situace.Cesta.Dopravny = {{&zacatek, 1}, {&konec, 1}};
        situace.Cesta.Useky = {{nullptr, 1}};
    }
};

} // namespace

TEST(RozdelitUsek, CutsWithAndWithoutAStop) {
    RUsekArray u{Usek(0, 10, 0, 0, 100, 5)};
    TVypocet::RozdelitUsek(u, 0, false, 4);
    Shoda(u, {Usek(0, 4, 0, 100, 100, 5), Usek(4, 10, 100, 0, 100, 5)});
    TVypocet::RozdelitUsek(u, 1, true, 7);
    Shoda(u, {Usek(0, 4, 0, 100, 100, 5), Usek(4, 7, 100, 0, 100, 5), Usek(7, 10, 0, 0, 100, 5)});
    EXPECT_EQ(Chyba([&] { TVypocet::RozdelitUsek(u, 3, true, 8); }), "Index 3 je mimo rozsah pole!");
}

TEST_F(Useky, SpeedBoardsLowerAtTheBoardAndRaiseAfterTheTrain) {
    // 60 on a line of 100: down to 60 when the front reaches the board.
    RUsekArray u{Usek(0, 10, 0, 0, 100)};
    v.VlozitRychlostnik(u, Rychlostnik(3, 60), true);
    Shoda(u, {Usek(0, 3, 0, 60, 100), Usek(3, 10, 60, 0, 60)});
    // 120 after it counts from the board plus the 300 m train.
    v.VlozitRychlostnik(u, Rychlostnik(6, 120), true);
    Shoda(u, {Usek(0, 3, 0, 60, 100), Usek(3, 6.3, 60, 60, 60), Usek(6.3, 10, 60, 0, 120)});

    // Direction S: the cut moves towards lower positions.
    Smer(false);
    RUsekArray s{Usek(10, 0, 0, 0, 100)};
    v.VlozitRychlostnik(s, Rychlostnik(6, 60), false);
    v.VlozitRychlostnik(s, Rychlostnik(3, 120), false);
    Shoda(s, {Usek(10, 6, 0, 60, 100), Usek(6, 2.7, 60, 60, 60), Usek(2.7, 0, 60, 0, 120)});
}

TEST_F(Useky, SpeedBoardAboveTheSetSpeedKeepsStopsAndCapsCopiedEntrySpeedsWithItsOwnSpeed) {
    situace.StanovenaRychlost = 50;
    // A stop at 5, and a segment entered at 70 (below its limit 100) from an earlier cut.
    RUsekArray u{Usek(0, 2, 0, 100, 100), Usek(2, 5, 100, 0, 100), Usek(5, 8, 0, 70, 100),
                 Usek(8, 10, 70, 0, 100)};
    v.VlozitRychlostnik(u, Rychlostnik(1, 80), true);
    // Limits become min(50, 80) = 50. An entry speed equal to the old limit takes 50; the others
    // are capped with the board's 80, so the 70 stays 70 and the stop stays 0; exit speeds
    // follow the next entry. The first cut: 100 > 50, so the train is at 50 at the board.
    Shoda(u, {Usek(0, 1, 0, 50, 100), Usek(1, 2, 50, 50, 50), Usek(2, 5, 50, 0, 50), Usek(5, 8, 0, 70, 50),
              Usek(8, 10, 70, 0, 50)});
}

TEST_F(Useky, SpeedBoardBeforeTheStartIsCutIntoTheFirstSegment) {
    RUsekArray u{Usek(1, 10, 0, 0, 100)};
    v.VlozitRychlostnik(u, Rychlostnik(0.5, 60), true);
    // No segment starts before 0.5, so b = 0: the first segment runs back from 1 to 0.5.
    Shoda(u, {Usek(1, 0.5, 0, 60, 100), Usek(0.5, 10, 60, 0, 60)});
}

TEST_F(Useky, RestrictionAnchoredAtItsEnd) {
    // A station arrival: 40 from the entry signal at 8 to the stop at 10, across a cut at 9 that
    // times nothing and is merged away.
    RUsekArray u{Usek(0, 5, 0, 100, 100), Usek(5, 9, 100, 0, 100), Usek(9, 10, 0, 0, 80)};
    TVypocet::OmezitRychlost(u, 40, 8, 10);
    // Merge: (5, 10) out 0, limit min(100, 80) = 80. Cut at 8: the copy (8, 10) limit 40, in 40,
    // out min(40, 0) = 0; (5, 8) out 40. No segment after it.
    Shoda(u, {Usek(0, 5, 0, 100, 100), Usek(5, 8, 100, 40, 80), Usek(8, 10, 40, 0, 40)});

    // A stop timed at 9 stays: (9, 10) is restricted on its own, (5, 9) is cut at 8, and 40 holds
    // on both sides of the stop.
    RUsekArray w{Usek(0, 5, 0, 100, 100), Usek(5, 9, 100, 0, 100), Usek(9, 10, 0, 0, 80)};
    TVypocet::OmezitRychlost(w, 40, 8, 10, {0, 9, 10});
    Shoda(w,
          {Usek(0, 5, 0, 100, 100), Usek(5, 8, 100, 40, 100), Usek(8, 9, 40, 0, 40), Usek(9, 10, 0, 0, 40)});
}

TEST_F(Useky, RestrictionAnchoredAtItsStartAndItsNeighbours) {
    // A station departure: 40 from the stop at 2 to the last switch at 4.
    RUsekArray u{Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 90, 90), Usek(5, 10, 90, 0, 100)};
    TVypocet::OmezitRychlost(u, 40, 2, 4);
    // Cut at 4: (2, 4) limit 40, out min(90, 40) = 40; the copy (4, 5) in 40. The previous
    // segment's limit 100 is above 40: its exit becomes min(40, 0) = 0, and so does the entry.
    Shoda(u, {Usek(0, 2, 0, 0, 100), Usek(2, 4, 0, 40, 40), Usek(4, 5, 40, 90, 90), Usek(5, 10, 90, 0, 100)});

    // Previous limit not above the new one: the entry speed is that of the previous segment.
    RUsekArray w{Usek(0, 2, 0, 30, 30), Usek(2, 5, 30, 90, 90), Usek(5, 10, 90, 0, 100)};
    TVypocet::OmezitRychlost(w, 40, 2, 7);
    // Merge (2, 5) with (5, 10): limit 90, out 0; cut at 7: (2, 7) limit 40, out 40; (7, 10) in 40.
    Shoda(w, {Usek(0, 2, 0, 30, 30), Usek(2, 7, 30, 40, 40), Usek(7, 10, 40, 0, 90)});
}

TEST_F(Useky, RestrictionAnchoredAtEndWithAFollowingSegment) {
    // A junction passed in direction S: 50 from 6 down to 4; a segment ends at 4 exactly.
    RUsekArray u{Usek(10, 8, 0, 100, 100), Usek(8, 4, 100, 100, 100), Usek(4, 0, 100, 0, 60)};
    TVypocet::OmezitRychlost(u, 50, 6, 4);
    // Cut at 6: (8, 6) keeps 100 with out 50; (6, 4) limit 50, in 50, out 50; the next limit 60
    // is not below 50, so it enters at min(50, 50) = 50.
    Shoda(u, {Usek(10, 8, 0, 100, 100), Usek(8, 6, 100, 50, 100), Usek(6, 4, 50, 50, 50),
              Usek(4, 0, 50, 0, 60)});
}

TEST_F(Useky, RestrictionWithoutAnchor) {
    RUsekArray u{Usek(0, 5, 0, 0, 100), Usek(5, 10, 0, 0, 100)};
    EXPECT_EQ(Chyba([&] { TVypocet::OmezitRychlost(u, 40, 3, 4); }),
              "Nepodařilo se najít odpovídající úsek!");
}

TEST_F(Useky, RestrictionAnchoredAtItsStartAcrossTimedPointsAndPastTheEnd) {
    // A departure at 2 with 40 up to 12, beyond the end of the run at 10: it ends with the run.
    RUsekArray u{Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 90, 90), Usek(5, 10, 90, 0, 100)};
    TVypocet::OmezitRychlost(u, 40, 2, 12);
    Shoda(u, {Usek(0, 2, 0, 0, 100), Usek(2, 10, 0, 0, 40)});

    // The same with a point passed at 5: it keeps its boundary, at 40 on both sides.
    RUsekArray w{Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 90, 90), Usek(5, 10, 90, 0, 100)};
    TVypocet::OmezitRychlost(w, 40, 2, 12, {0, 2, 5, 10});
    Shoda(w, {Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 40, 40), Usek(5, 10, 40, 0, 40)});

    // A stop at 5 inside a restriction ending at 7: both pieces get 40, the stop stays a stop.
    RUsekArray z{Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 0, 90), Usek(5, 10, 0, 0, 100)};
    TVypocet::OmezitRychlost(z, 40, 2, 7, {0, 2, 5, 10});
    Shoda(z, {Usek(0, 2, 0, 0, 100), Usek(2, 5, 0, 0, 40), Usek(5, 7, 0, 40, 40), Usek(7, 10, 40, 0, 100)});
}

TEST_F(Useky, GradientPostCountsFromTheMiddleOfTheTrain) {
    situace.DelkaVlaku = 400;
    RUsekArray u{Usek(0, 20, 0, 0, 100)};
    v.VlozitSklonovnik(u, Sklonovnik(10, 5), true);
    Shoda(u, {Usek(0, 10.2, 0, 100, 100, 0), Usek(10.2, 20, 100, 0, 100, 5)});
    v.VlozitSklonovnik(u, Sklonovnik(15, -3), true);
    Shoda(u, {Usek(0, 10.2, 0, 100, 100, 0), Usek(10.2, 15.2, 100, 100, 100, 5),
              Usek(15.2, 20, 100, 0, 100, -3)});

    Smer(false);
    RUsekArray s{Usek(20, 0, 0, 0, 100)};
    v.VlozitSklonovnik(s, Sklonovnik(10, 5), false);
    Shoda(s, {Usek(20, 9.8, 0, 100, 100, 0), Usek(9.8, 0, 100, 0, 100, 5)});
}

TEST_F(Useky, NormativePassCapsAndHandsOnTheExitSpeed) {
    // Class II (gradient 2) allows 60 for this weight column.
    normativ.Tabulka[2] = {60, 60};
    RUsekArray u{Usek(0, 2, 0, 100, 100, 0), Usek(2, 4, 100, 100, 100, 2), Usek(4, 6, 100, 0, 100, 0)};
    v.NormativniPruchod(u);
    // Segment 1: out min(100, 60) = 60; in 100 != 60; 100 is not above the entry 100: limit
    // stays. Segment 2 is not capped but takes the entry 60 from the capped one before it.
    Shoda(u, {Usek(0, 2, 0, 100, 100, 0), Usek(2, 4, 100, 60, 100, 2), Usek(4, 6, 60, 0, 100, 0)});

    // Entered and left at the same speed: that speed is the limit.
    RUsekArray w{Usek(0, 2, 50, 50, 100, 2)};
    v.NormativniPruchod(w);
    Shoda(w, {Usek(0, 2, 50, 50, 50, 2)});
}

TEST_F(Useky, StopToStopBelowTheNormativeRunsAtTheNormativeSpeed) {
    // max(0, 0) would leave no speed at all; the normative speed 60 is the limit instead.
    normativ.Tabulka[2] = {60, 60};
    RUsekArray u{Usek(0, 2, 0, 0, 100, 2)};
    v.NormativniPruchod(u);
    Shoda(u, {Usek(0, 2, 0, 0, 60, 2)});
    EXPECT_GT(v.DobaJizdyUseku(u[0]), 0);
}

TEST_F(Useky, BackwardPassLowersATooShortBrakingAndThePreviousExitFollows) {
    // 72 -> 0 needs 400 m at 0.5; the segment has 300 m: limit sqrt(2 * 0.5 * 300) = 17.32 m/s
    // (62.35 km/h). The previous one reaches its limit (72 -> 72), so its exit follows.
    RUsekArray u{Usek(0, 1, 72, 72, 72), Usek(1, 1.3, 72, 0, 72)};
    v.ZpetnyPruchod(u);
    Shoda(u, {Usek(0, 1, 72, 62.353829, 72), Usek(1, 1.3, 62.353829, 0, 62.353829)});
}

TEST_F(Useky, BackwardPassMergesIntoAPreviousSegmentThatCannotReachItsLimit) {
    // Segment 0: 0 -> 100 km/h would need 771.6 m at 0.5, it has 500 m. Segment 1 (300 m) brakes
    // from 100 to 0 (771.6 m needed): limit 62.35, entry 62.35 < 100, same gradient: merged.
    RUsekArray u{Usek(0, 0.5, 0, 100, 100), Usek(0.5, 0.8, 100, 0, 100)};
    v.ZpetnyPruchod(u);
    Shoda(u, {Usek(0, 0.8, 0, 0, 100)});
    // A different gradient keeps them apart.
    RUsekArray w{Usek(0, 0.5, 0, 100, 100, 0), Usek(0.5, 0.8, 100, 0, 100, 1)};
    v.ZpetnyPruchod(w);
    ASSERT_EQ(w.size(), 2u);
    // d = 0.51: sqrt(2 * 0.51 * 300) = 17.49 m/s = 62.97 km/h.
    EXPECT_NEAR(w[1].NejvyssiRychlost, 3.6 * std::sqrt(2 * 0.51 * 300), 1e-9);
    EXPECT_NEAR(w[0].VystupniRychlost, w[1].VstupniRychlost, 1e-12);
}

// Where the passes would merge two segments over a timed point passed without stopping, the
// point keeps its boundary; the speed there is that of the merged accelerate-and-brake profile,
// so the two times add up to the merged one but for the rounding of each segment.
TEST_F(Useky, PassesKeepATimedPointOnTheMergedProfile) {
    const auto doba = [&](const RUsekArray& u) {
        int t = 0;
        for (const RUsek& x : u)
            t += v.DobaJizdyUseku(x);
        return t;
    };
    const std::vector<RUsekArray> pripady = {
        {Usek(0, 0.5, 0, 100, 100), Usek(0.5, 0.8, 100, 0, 100)},  // the backward pass merges
        {Usek(0, 0.2, 0, 100, 100), Usek(0.2, 0.25, 130, 0, 120)}, // the forward pass merges
    };
    for (const RUsekArray& puvodni : pripady) {
        const double bod = puvodni[0].Konec;
        SCOPED_TRACE(bod);
        RUsekArray sloucene = puvodni;
        v.ZpetnyPruchod(sloucene);
        v.DoprednyPruchod(sloucene);
        ASSERT_EQ(sloucene.size(), 1u);

        RUsekArray u = puvodni;
        const RPolohyCasovani casovane{0, bod, puvodni[1].Konec};
        v.ZpetnyPruchod(u, casovane);
        v.DoprednyPruchod(u, casovane);
        ASSERT_EQ(u.size(), 2u);
        EXPECT_EQ(u[0].Konec, bod);
        EXPECT_EQ(u[1].Zacatek, bod);
        EXPECT_EQ(u[0].VystupniRychlost, u[1].VstupniRychlost);
        EXPECT_GT(u[0].VystupniRychlost, 0);
        EXPECT_NEAR(doba(u), doba(sloucene), 1);
    }
}

TEST_F(Useky, ForwardPassHandsOnTheReachedSpeed) {
    // From rest over 200 m at 0.5: sqrt(200) = 14.14 m/s = 50.91 km/h, below the limit 100.
    RUsekArray u{Usek(0, 0.2, 0, 100, 100), Usek(0.2, 2, 100, 0, 100, 3)};
    v.DoprednyPruchod(u);
    Shoda(u, {Usek(0, 0.2, 0, 50.911688, 50.911688), Usek(0.2, 2, 50.911688, 0, 100, 3)});
}

TEST_F(Useky, ForwardPassMergesTheFirstSegmentLikeAnyOther) {
    // Segment 0 (200 m) cannot reach 100 from rest: it gets 50.91. The next one is entered above
    // its limit (as a board below the set speed leaves it): braking 130 -> 120 needs 192.9 m and
    // it has 50 m, 50.91 < 120 and the gradients agree, so it is merged into segment 0, which is
    // examined again and now fits (200 m of acceleration in 250 m).
    RUsekArray u{Usek(0, 0.2, 0, 100, 100), Usek(0.2, 0.25, 130, 0, 120)};
    v.DoprednyPruchod(u);
    Shoda(u, {Usek(0, 0.25, 0, 0, 50.911688)});

    // Entered below its limit, the next segment has nothing to brake (a negative distance): no
    // merge; it takes the reached speed as its entry and cannot reach 120 in 50 m either.
    RUsekArray w{Usek(0, 0.2, 0, 100, 100), Usek(0.2, 0.25, 100, 0, 120)};
    v.DoprednyPruchod(w);
    // sqrt(14.14² + 2 * 0.5 * 50) = 15.81 m/s = 56.92 km/h.
    Shoda(w, {Usek(0, 0.2, 0, 50.911688, 50.911688), Usek(0.2, 0.25, 50.911688, 0, 56.920998)});
}

TEST_F(Useky, TimingPassAddsUpStretchesAndDwells) {
    // Segments of 95 s and 20 s (950 m and 200 m at 10 m/s) to a station with a dwell of 60,
    // then 20 s to the end.
    RUsekArray u{Usek(1.0, 1.95, 36, 36, 36), Usek(1.95, 2.15, 36, 36, 36), Usek(2.15, 2.35, 36, 36, 36)};
    RJizdniRad rady{{"A", 1, 1.0, -1, 0}, {"B", 2.1, 2.15, -1, 60}, {"C", 2.3, 2.35, -1, -1}};
    v.CasovyPruchod(u, rady, {true, true, true});
    EXPECT_EQ(rady[1].Prijezd, 120); // 115 s taken up to 120
    EXPECT_EQ(rady[1].Odjezd, 180);  // + 60 s dwell
    EXPECT_EQ(rady[2].Prijezd, 210); // 20 s -> 30
    EXPECT_EQ(rady[2].Odjezd, -1);
    EXPECT_EQ(rady[0].Prijezd, -1);

    // Passed without a stop: the departure is the arrival, and the next stretch counts from it.
    RJizdniRad projizdi{{"A", 1, 1.0, -1, 0}, {"B", 2.1, 2.15, -1, -1}, {"C", 2.3, 2.35, -1, -1}};
    v.CasovyPruchod(u, projizdi, {true, true, true});
    EXPECT_EQ(projizdi[1].Prijezd, 120);
    EXPECT_EQ(projizdi[1].Odjezd, 120);
    EXPECT_EQ(projizdi[2].Prijezd, 150);
}

TEST_F(Useky, TimingPassIgnoresRowsTheRunDoesNotTime) {
    // A boundary at km 0 exactly, and a row of another point that keeps PolohaZastaveni 0.
    RUsekArray u{Usek(-0.95, 0, 36, 36, 36), Usek(0, 0.2, 36, 36, 36)};
    RJizdniRad rady{{"A", -1, -0.95, -1, 0}, {"X", 0.5, 0, -1, -1}, {"B", 1, 0.2, -1, -1}};
    v.CasovyPruchod(u, rady, {true, false, true});
    EXPECT_EQ(rady[1].Prijezd, -1);
    EXPECT_EQ(rady[1].Odjezd, -1);
    EXPECT_EQ(rady[2].Prijezd, 120); // 95 + 20 = 115 s as one stretch
}
