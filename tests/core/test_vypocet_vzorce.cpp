// Kinematic formulas, the running time of one segment, the rounding of times and the lookups of
// the computation.
#include "UsekVypoctu.h"
#include "ZpravaChyby.h"
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "normative/clNormativ.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Weights 500, 1000, 2000 t; every class allows 200 km/h unless a test says otherwise.
TNormativ Normativ(int paRychlost = 200) {
    TNormativ n;
    n.Tabulka[0] = {500, 1000, 2000};
    for (size_t r = 1; r < n.Tabulka.size(); ++r)
        n.Tabulka[r] = {paRychlost, paRychlost, paRychlost};
    return n;
}

TSituace Situace(const TNormativ* n, double zrychleni = 0.35, double zpomaleni = 0.5, int vaha = 400) {
    return TSituace(vaha, 100, 160, true, zrychleni, zpomaleni, 0, 0, 60, 30, n, RCesta{}, StringArray{});
}

// A computation object of its own, so that tests do not depend on the global one's last run.
struct Vzorce : ::testing::Test {
    TNormativ normativ = Normativ();
    TSituace situace = Situace(&normativ);
    TVypocet v;
    void SetUp() override { v.Situace = &situace; }
};

} // namespace

TEST(Kinematika, FormulasOfUniformMotion) {
    // 80 km/h = 22.22 m/s: braking at 0.5 takes 44.4 s over (22.22)²/1 = 493.8 m; accelerating at
    // 0.35 needs 493.8/0.7 = 705.5 m.
    EXPECT_NEAR(TVypocet::DobaBrzdeni(80, 0, 0.5), 44.4444, 1e-4);
    EXPECT_NEAR(TVypocet::DrahaBrzdeni(80, 0, 0.5), 493.827, 1e-3);
    EXPECT_NEAR(TVypocet::DrahaZrychleni(0, 80, 0.35), 705.467, 1e-3);
    EXPECT_NEAR(TVypocet::DosazenaRychlost(0, 0.35, 705.467), 80.0, 1e-4);
    EXPECT_NEAR(TVypocet::DobaZrychleni(0, 80, 0.35), 63.492, 1e-3);
    // 72 km/h = 20 m/s over 1000 m.
    EXPECT_DOUBLE_EQ(TVypocet::DobaJizdy(72, 1000), 50.0);
    // Partial changes of speed: 54 -> 36 km/h is 15 -> 10 m/s.
    EXPECT_NEAR(TVypocet::DrahaBrzdeni(54, 36, 0.5), 125.0, 1e-9);
    EXPECT_NEAR(TVypocet::DrahaZrychleni(36, 54, 0.25), 250.0, 1e-9);
    EXPECT_NEAR(TVypocet::DobaBrzdeni(54, 36, 0.5), 10.0, 1e-9);
    // With the deceleration the reached speed is the highest one that can brake to 36 in 125 m.
    EXPECT_NEAR(TVypocet::DosazenaRychlost(36, 0.5, 125), 54.0, 1e-9);
    // A negative acceleration is used as it comes: negative distance and time.
    EXPECT_NEAR(TVypocet::DrahaZrychleni(0, 36, -0.5), -100.0, 1e-9);
    EXPECT_NEAR(TVypocet::DobaZrychleni(0, 36, -0.5), -20.0, 1e-9);
}

TEST(Kinematika, ZeroDivisorsAreRefusedWithTheirMessages) {
    const struct {
        std::function<void()> f;
        const char* zprava;
    } pripady[] = {
        {[] { TVypocet::DobaBrzdeni(80, 0, 0); }, "Zpomalení nesmí být nulové!"},
        {[] { TVypocet::DrahaBrzdeni(80, 0, 0); }, "Zpomalení nesmí být nulové!"},
        {[] { TVypocet::DobaZrychleni(0, 80, 0); }, "Zrychlení nesmí být nulové!"},
        {[] { TVypocet::DrahaZrychleni(0, 80, 0); }, "Zrychlení nesmí být nulové!"},
        {[] { TVypocet::DosazenaRychlost(0, 0, 100); }, "Zrychlení nesmí být nulové!"},
        {[] { TVypocet::DobaJizdy(0, 100); }, "Rychlost nesmí být nulová!"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Chyba(p.f), p.zprava);
}

TEST(Kinematika, ZaokrouhlitCasTakesTimesUpToTheNextHalfMinute) {
    const struct {
        int cas, vysledek;
    } pripady[] = {{0, 0},   {1, 30},    {29, 30},   {30, 30},    {31, 60},   {59, 60},
                   {60, 60}, {61, 90},   {90, 90},   {91, 120},   {144, 150}, {99, 120},
                   {-5, -5}, {-31, -31}, {-60, -60}, {3599, 3600}};
    for (const auto& p : pripady)
        EXPECT_EQ(TVypocet::ZaokrouhlitCas(p.cas), p.vysledek) << p.cas;
    // The next half minute of the largest times does not fit: a message, not an overflow.
    EXPECT_EQ(Chyba([] { TVypocet::ZaokrouhlitCas(std::numeric_limits<std::int32_t>::max()); }),
              "Aritmetické přetečení.");
}

TEST(Kinematika, GradientClasses) {
    const struct {
        int sklon, trida;
    } pripady[] = {{0, 1},   {1, 1},   {2, 2},    {3, 2},     {4, 3},
                   {28, 15}, {29, 15}, {30, 16},  {31, -1},   {-1, 1},
                   {-10, 1}, {-11, 2}, {-16, 2},  {-17, 3},   {-25, 3},
                   {-26, 4}, {-30, 4}, {-31, -1}, {1000, -1}, {std::numeric_limits<std::int32_t>::min(), -1}};
    for (const auto& p : pripady)
        EXPECT_EQ(TVypocet::TridaSklonu(p.sklon), p.trida) << p.sklon;
}

TEST_F(Vzorce, WeightColumnsAndHighestSpeed) {
    normativ.Tabulka[3] = {70, 60, 50}; // class III
    EXPECT_EQ(v.SloupecVahy(500), 0) << "a weight equal to a heading takes that column";
    EXPECT_EQ(v.SloupecVahy(100), 0) << "a weight below the first heading takes column 0";
    EXPECT_EQ(v.SloupecVahy(501), 1);
    EXPECT_EQ(v.SloupecVahy(2000), 2);
    EXPECT_EQ(v.SloupecVahy(2001), -1);
    EXPECT_EQ(v.MaximalniRychlost(-20, 1500), 50);
    EXPECT_EQ(v.MaximalniRychlost(4, 400), 70);
    EXPECT_EQ(v.MaximalniRychlost(0, 400), 200);
    EXPECT_EQ(Chyba([&] { v.MaximalniRychlost(0, 2001); }),
              "Nepodařilo se přiřadit maximální možnou rychlost.");
    EXPECT_EQ(Chyba([&] { v.MaximalniRychlost(31, 400); }),
              "Nepodařilo se přiřadit maximální možnou rychlost.");
    EXPECT_EQ(Chyba([&] { v.MaximalniRychlost(-31, 400); }),
              "Nepodařilo se přiřadit maximální možnou rychlost.");

    // A row shorter than the headings is an index fault with a message, not a read past its end.
    normativ.Tabulka[3] = {70};
    EXPECT_EQ(Chyba([&] { v.MaximalniRychlost(4, 1500); }), "Index 2 je mimo rozsah pole!");

    TNormativ prazdny;
    situace.Normativ = &prazdny;
    EXPECT_EQ(v.SloupecVahy(1), -1);
    EXPECT_EQ(Chyba([&] { v.MaximalniRychlost(0, 1); }), "Nepodařilo se přiřadit maximální možnou rychlost.");
}

TEST_F(Vzorce, StopsAndRowLookupsCompareExactly) {
    situace.Zastaveni = {"Praha", "Kolín"};
    EXPECT_TRUE(v.Zastavuje("Kolín"));
    EXPECT_FALSE(v.Zastavuje("kolín"));
    EXPECT_FALSE(v.Zastavuje("Kolín "));

    RJizdniRad rady{{"A", 1.5, 0, -1, -1}, {"B", 2.0, 1.99, -1, -1}, {"Z", 2.0, 0, -1, -1}};
    EXPECT_EQ(TVypocet::NajitZaznam(rady, 2.0), 1) << "the first of equal positions";
    EXPECT_EQ(TVypocet::NajitZaznam(rady, 2.0000001), -1);
    EXPECT_EQ(TVypocet::NajitZaznamVypoctu(rady, 1.99), 1);
    EXPECT_EQ(TVypocet::NajitZaznamVypoctu(rady, 0), 0);
    EXPECT_EQ(TVypocet::NajitZaznamVypoctu(rady, 1.5), -1);
}

TEST_F(Vzorce, WorkedExampleTwoKilometresFromStopToStop) {
    // Accelerating 0 -> 80 at 0.35: 705.5 m, 63.5 s; braking 80 -> 0 at 0.5: 493.8 m, 44.4 s;
    // cruising the remaining 800.7 m at 22.22 m/s: 36.0 s. 143.97 s gives 144 s.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(10.0, 12.0, 0, 0, 80)), 144);
    EXPECT_EQ(TVypocet::ZaokrouhlitCas(144), 150);
}

TEST_F(Vzorce, WorkedExampleOneKilometreTakesTheQuadratic) {
    // 1199.3 m would be needed: A = 0.85 * 0.35 = 0.2975, B = 0, C = -2 * 0.5 * 1000, so
    // t1 = sqrt(4 * 0.2975 * 1000) / 0.595 = 57.98 s up to 0.35 * 57.98 = 20.29 m/s (73.1 km/h),
    // t3 = 20.29 / 0.5 = 40.58 s; 98.56 s gives 99 s, taken up to 120 s.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(10.0, 11.0, 0, 0, 80)), 99);
    EXPECT_EQ(TVypocet::ZaokrouhlitCas(99), 120);
    // Direction S: the length counts as positive.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(11.0, 10.0, 0, 0, 80)), 99);
}

TEST_F(Vzorce, SegmentTimesOfTheOtherCases) {
    // 1000 m at a constant 72 km/h: 50 s.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 1, 72, 72, 72)), 50);
    // Zero length: 0 without asking the normative.
    situace.Vaha = 1000000;
    EXPECT_EQ(v.DobaJizdyUseku(Usek(3, 3, 0, 0, 80)), 0);
    situace.Vaha = 400;
    // From rest to rest with a = d = 0.5 over 400 m: peak at mid-length, 200 m in sqrt(800) s.
    situace.Zrychleni = 0.5;
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 0.4, 0, 0, 160)), 57); // 2 * 28.28 s
    // On a rising gradient of 10 the train accelerates at 0.4 and brakes at 0.6: 0 -> 72 km/h
    // takes 500 m and 50 s, 72 -> 0 takes 333.3 m and 33.3 s, and 1166.7 m at 20 m/s 58.3 s.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 2, 0, 0, 72, 10)), 142);
    // Halves go to the even neighbour: 365 m at 10 m/s is 36.5 s -> 36; 375 m is 37.5 s -> 38.
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 0.365, 36, 36, 36)), 36);
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 0.375, 36, 36, 36)), 38);
    // The length is rounded to whole metres, halves to even: 62.5 m -> 62, 187.5 m -> 188 (1 m/s).
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 0.0625, 3.6, 3.6, 3.6)), 62);
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 0.1875, 3.6, 3.6, 3.6)), 188);
}

TEST_F(Vzorce, SegmentAboveTheNormativeSpeedSlowsDownByTheGradient) {
    // Class VI (gradient 10) allows 60 km/h. Entering at the limit 72 the train slows from 20 to
    // 16.67 m/s at 0.1 m/s² over 611.1 m in 33.3 s, then holds 60 km/h for 988.9 m (59.3 s).
    normativ.Tabulka[6] = {60, 60, 60};
    EXPECT_EQ(v.DobaJizdyUseku(Usek(0, 1.6, 72, 72, 72, 10)), 93);
    // On a level line the gradient alone cannot slow the train down.
    normativ.Tabulka[1] = {60, 60, 60};
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 1.6, 72, 72, 72, 0)); }), "Zpomalení nesmí být nulové!");
}

TEST_F(Vzorce, SegmentFailures) {
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 1, 0, 0, 0)); }), "Rychlost nesmí být nulová!");
    // Accelerating with a zero effective acceleration (0.1 - 10/100).
    situace.Zrychleni = 0.1;
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 1, 0, 0, 80, 10)); }), "Zrychlení nesmí být nulové!");
    // Not accelerating, braking 80 -> 0 needs 411.5 m at 0.6 in 300 m: the quadratic would divide
    // by A = (d + a) * a = 0.
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 0.3, 80, 0, 80, 10)); }), "Dělení nulou.");
    // Typed-in negative acceleration and deceleration on a rising gradient of 15: a = -0.45,
    // d = 0.05; 36 -> 0 needs 1000 m, and in 100 m D = 4(d + a)(d e² + 2 a d L) = -0.8 < 0.
    situace.Zrychleni = -0.3;
    situace.Zpomaleni = -0.1;
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 0.1, 36, 0, 36, 15)); }),
              "Není řešení v reálných číslech.");
    // The normative's message passes through.
    situace.Zrychleni = 0.35;
    situace.Zpomaleni = 0.5;
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 1, 0, 0, 80, 40)); }),
              "Nepodařilo se přiřadit maximální možnou rychlost.");
}

TEST_F(Vzorce, SegmentsThatDoNotFitTheNumbersEndWithAMessage) {
    // 3,000,000 km is 3e9 m, more than a 32-bit length.
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 3e6, 80, 80, 80)); }), "Délka úseku je mimo rozsah!");
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, std::numeric_limits<double>::infinity(), 80, 80, 80)); }),
              "Délka úseku je mimo rozsah!");
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, std::numeric_limits<double>::quiet_NaN(), 80, 80, 80)); }),
              "Délka úseku je mimo rozsah!");
    // 2,000,000 km fits as metres, but at 1 km/h the time (7.2e9 s) does not fit.
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 2e6, 1, 1, 1)); }), "Doba jízdy úseku je mimo rozsah!");
    // A speed that is not a number (a negative root in an earlier pass) gives no time either.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Chyba([&] { v.DobaJizdyUseku(Usek(0, 0.3, nan, 0, 80)); }), "Doba jízdy úseku je mimo rozsah!");
}
