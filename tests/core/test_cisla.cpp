/*
 * Checks the conversions between numbers and text: reals with an explicit or a preset decimal
 * separator, 32-bit integers, and the choice of that separator from a locale name or the
 * environment. Parameterised tables pin single cases in both directions, and random loops then
 * chain writer and reader to show that what one writes the other takes back. The tables of refused
 * texts put a sentinel in the output variable, so a failing reader must also leave its result
 * alone. Tests that change process-wide state (the preset separator, environment variables, the C
 * locale) put the old value back.
 */
#include "PopisPripadu.h"
#include "storage/Cisla.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

// ---- reals to text ----

struct PripadNaText {
    double Hodnota;
    std::string Carka; // with ','
};

// gtest finds this by argument-dependent lookup when it names a failing parameter, so it has to
// stay in the namespace of the struct.
void PrintTo(const PripadNaText& p, std::ostream* os) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308.
    // to_chars writes no terminating zero, hence the string is cut at r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, p.Hodnota); // shortest exact form
    *os << std::string(buf, r.ptr) << " " << Popsat(p.Carka);
}

class RealNaTextTest : public ::testing::TestWithParam<PripadNaText> {};

TEST_P(RealNaTextTest, NejkratsiObecnyTvarSPatnactiCislicemi) {
    const PripadNaText& p = GetParam();
    EXPECT_EQ(RealNaText(p.Hodnota, ','), p.Carka);
    // The table holds only the comma form. The expected point form is derived from it, "12,5"
    // becoming "12.5", so the two notations may differ in nothing but the separator.
    std::string tecka = p.Carka;
    for (char& c : tecka)
        if (c == ',')
            c = '.';
    EXPECT_EQ(RealNaText(p.Hodnota, '.'), tecka);
}

// The rows mark where the notation changes: 0.0001 and 1e14 are still plain, 1e-5 and 1e15 take an
// exponent. The form is chosen after rounding to 15 digits, so 999999999999999.9 becomes "1E15".
// The same rounding turns 0.1 + 0.2, which is 0.30000000000000004, into "0,3". Negative zero loses
// its sign.
INSTANTIATE_TEST_SUITE_P(
    Hodnoty, RealNaTextTest,
    ::testing::Values(
        PripadNaText{12.5, "12,5"}, PripadNaText{-0.3, "-0,3"}, PripadNaText{10, "10"}, PripadNaText{0, "0"},
        PripadNaText{-0.0, "0"}, PripadNaText{5.2, "5,2"}, PripadNaText{0.15, "0,15"},
        PripadNaText{1.5e-5, "1,5E-5"}, PripadNaText{1e-5, "1E-5"}, PripadNaText{0.0001, "0,0001"},
        PripadNaText{0.000099999, "9,9999E-5"}, PripadNaText{1e15, "1E15"},
        PripadNaText{1e14, "100000000000000"}, PripadNaText{123456789012345.0, "123456789012345"},
        PripadNaText{1234567890123456.0, "1,23456789012346E15"}, PripadNaText{999999999999999.9, "1E15"},
        PripadNaText{-2.5e20, "-2,5E20"}, PripadNaText{1e-100, "1E-100"}, PripadNaText{1e300, "1E300"},
        PripadNaText{0.1 + 0.2, "0,3"}, PripadNaText{1.0 / 3, "0,333333333333333"},
        PripadNaText{2.0 / 3, "0,666666666666667"}, PripadNaText{-1234.56789012345, "-1234,56789012345"},
        PripadNaText{0.123456789012345, "0,123456789012345"}));

TEST(RealNaText, NekonecnaHodnotaSeNedaPrecist) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        // The text written for infinity or NaN is not prescribed; it only has to be one that the
        // reader refuses. The 7 shows that the refusal leaves the result alone.
        double zpet = 7;
        EXPECT_FALSE(TextNaReal(RealNaText(v, ','), ',', zpet)) << RealNaText(v, ',');
        EXPECT_EQ(zpet, 7);
    }
}

// ---- text to reals ----

struct PripadZTextu {
    std::string Text;
    char Oddelovac;
    std::optional<double> Hodnota; // empty: must be refused
};

void PrintTo(const PripadZTextu& p, std::ostream* os) {
    *os << Popsat(p.Text) << " oddelovac " << Popsat(std::string(1, p.Oddelovac));
}

class TextNaRealTest : public ::testing::TestWithParam<PripadZTextu> {};

TEST_P(TextNaRealTest, CteJenZapisSDanymOddelovacem) {
    const PripadZTextu& p = GetParam();
    // No valid row of the tables yields -777, so finding it afterwards proves that nothing was
    // stored.
    double v = -777;
    const bool ok = TextNaReal(p.Text, p.Oddelovac, v);
    if (p.Hodnota) {
        ASSERT_TRUE(ok) << "'" << p.Text << "'";
        // Compared exactly, without a tolerance: the reader must give the same double as the
        // compiler gives for the literal in the table.
        EXPECT_EQ(v, *p.Hodnota) << "'" << p.Text << "'";
        // 0.0 == -0.0 holds, so the comparison above cannot tell them apart. The sign bit is
        // checked for the rows "-0" and "-0,0".
        EXPECT_FALSE(std::signbit(v) && v == 0) << "'" << p.Text << "' gives -0";
    } else {
        EXPECT_FALSE(ok) << "'" << p.Text << "' read as " << v;
        EXPECT_EQ(v, -777) << "a refused text must leave the result alone";
    }
}

// Digits may be missing on one side of the separator ("12," and ",5"), and a leading plus or
// leading zeros are accepted. 4,9E-324 is the smallest positive double, so a subnormal result must
// not be taken for an underflow.
INSTANTIATE_TEST_SUITE_P(Platne, TextNaRealTest,
                         ::testing::Values(PripadZTextu{"12,5", ',', 12.5}, PripadZTextu{"-0,3", ',', -0.3},
                                           PripadZTextu{"10", ',', 10.0}, PripadZTextu{"1,5E-5", ',', 1.5e-5},
                                           PripadZTextu{"1,5e-5", ',', 1.5e-5},
                                           PripadZTextu{"1E15", ',', 1e15}, PripadZTextu{"1e+15", ',', 1e15},
                                           PripadZTextu{"0,0001", ',', 0.0001},
                                           PripadZTextu{"123456789012345", ',', 123456789012345.0},
                                           PripadZTextu{"+5", ',', 5.0}, PripadZTextu{"007", ',', 7.0},
                                           PripadZTextu{"12,", ',', 12.0}, PripadZTextu{",5", ',', 0.5},
                                           PripadZTextu{"-0", ',', 0.0}, PripadZTextu{"-0,0", ',', 0.0},
                                           PripadZTextu{"0,3", ',', 0.3}, PripadZTextu{"12.5", '.', 12.5},
                                           PripadZTextu{"-2.5E20", '.', -2.5e20},
                                           PripadZTextu{"4,9E-324", ',', 4.9e-324}));

// An empty {} is an empty optional, the mark of a refusal. 1E400 must not become infinity, nor
// 1E-400 zero. The row with "\r" means that a line ending has to be removed before the text gets
// here.
INSTANTIATE_TEST_SUITE_P(
    Odmitnute, TextNaRealTest,
    ::testing::Values(
        // the other notation: a file written under other settings must fail
        PripadZTextu{"12.5", ',', {}}, PripadZTextu{"12,5", '.', {}}, PripadZTextu{"1.5E-5", ',', {}},
        // spaces, grouping, several separators
        PripadZTextu{" 12,5", ',', {}}, PripadZTextu{"12,5 ", ',', {}}, PripadZTextu{"1 000", ',', {}},
        PripadZTextu{"1,2,3", ',', {}}, PripadZTextu{"1.000,5", ',', {}},
        // incomplete
        PripadZTextu{"", ',', {}}, PripadZTextu{"-", ',', {}}, PripadZTextu{"+", ',', {}},
        PripadZTextu{",", ',', {}}, PripadZTextu{"-,", ',', {}}, PripadZTextu{"E5", ',', {}},
        PripadZTextu{",E5", ',', {}}, PripadZTextu{"1E", ',', {}}, PripadZTextu{"1E+", ',', {}},
        PripadZTextu{"1E-", ',', {}},
        // trailing or foreign text
        PripadZTextu{"1,5E-5x", ',', {}}, PripadZTextu{"12,5;", ',', {}}, PripadZTextu{"1E5,5", ',', {}},
        PripadZTextu{"0x10", ',', {}}, PripadZTextu{"--1", ',', {}}, PripadZTextu{"+-1", ',', {}},
        PripadZTextu{"1E--5", ',', {}}, PripadZTextu{"12,5\r", ',', {}},
        // not finite or not representable
        PripadZTextu{"inf", ',', {}}, PripadZTextu{"INF", ',', {}}, PripadZTextu{"-inf", ',', {}},
        PripadZTextu{"nan", ',', {}}, PripadZTextu{"infinity", ',', {}}, PripadZTextu{"1E400", ',', {}},
        PripadZTextu{"-1E400", ',', {}}, PripadZTextu{"1E-400", ',', {}}));

// Length alone is no reason to refuse: 100000 leading zeros still read as 1.5. Four hundred nines
// are about 1E400, above the largest double of about 1.8E308.
TEST(TextNaReal, DlouhyZapisSeNezhrouti) {
    double v = 0;
    EXPECT_TRUE(TextNaReal(std::string(100000, '0') + "1,5", ',', v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(TextNaReal(std::string(400, '9'), ',', v)); // beyond the range of a double
}

// ---- round trips ----

TEST(RealNaText, ZapisSeCteZpetNaStejnyText) {
    // Every written text reads back into a number that is written the same way, and that number is
    // within the 15 digits of the original.
    std::mt19937_64 gen(20240611);
    // Magnitudes from about 1E-30 to 1E31 make the writer use both the plain and the exponent
    // notation.
    std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (char oddelovac : {',', '.'}) {
        for (int i = 0; i < 20000; ++i) {
            const double v = mantisa(gen) * std::pow(10.0, exponent(gen));
            const std::string text = RealNaText(v, oddelovac);
            double zpet = 0;
            ASSERT_TRUE(TextNaReal(text, oddelovac, zpet)) << text;
            // The texts are compared, not the doubles: v may need 17 digits while the text keeps
            // 15, so zpet can differ from v.
            EXPECT_EQ(RealNaText(zpet, oddelovac), text);
            // Rounding to 15 significant digits moves a number by at most half a unit of the last
            // one. That is relatively largest just above a power of ten: 0.5E-14 for 1.0, which
            // gives the 5e-15.
            EXPECT_LE(std::fabs(zpet - v), std::fabs(v) * 5e-15) << text;
        }
    }
}

TEST(RealNaText, CisloNejvyseSPatnactiCislicemiProjdeBezeZtraty) {
    // A decimal of at most 15 significant digits survives text -> double -> text -> double exactly.
    std::mt19937_64 gen(7);
    // The upper bound is 10^15 - 1, the largest number of 15 digits. The texts look like "123E-4",
    // without any separator, so the ',' passed to the first reading plays no part.
    std::uniform_int_distribution<std::int64_t> cislice(1, 999999999999999);
    std::uniform_int_distribution<int> exponent(-25, 5);
    for (int i = 0; i < 20000; ++i) {
        const std::string puvodni = std::to_string(cislice(gen)) + "E" + std::to_string(exponent(gen));
        double v = 0;
        ASSERT_TRUE(TextNaReal(puvodni, ',', v)) << puvodni;
        double zpet = 0;
        ASSERT_TRUE(TextNaReal(RealNaText(v, ','), ',', zpet)) << RealNaText(v, ',');
        // Here the doubles themselves must match. A double keeps any decimal of 15 digits apart
        // from its neighbours, so writing with 15 digits restores the decimal it came from.
        EXPECT_EQ(zpet, v) << puvodni << " -> " << RealNaText(v, ',');
    }
}

// ---- integers ----

TEST(CeleNaText, PiseProsteDesitkoveCislice) {
    EXPECT_EQ(CeleNaText(0), "0");
    EXPECT_EQ(CeleNaText(7), "7");
    EXPECT_EQ(CeleNaText(-12), "-12");
    EXPECT_EQ(CeleNaText(std::numeric_limits<std::int32_t>::max()), "2147483647");
    // The minimum has no positive counterpart in 32 bits, so a conversion that negated first would
    // overflow here.
    EXPECT_EQ(CeleNaText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct PripadCele {
    std::string Text;
    std::optional<std::int32_t> Hodnota;
};

void PrintTo(const PripadCele& p, std::ostream* os) {
    *os << Popsat(p.Text);
}

class TextNaCeleTest : public ::testing::TestWithParam<PripadCele> {};

TEST_P(TextNaCeleTest, CteJenDesitkoveCeleCislo) {
    const PripadCele& p = GetParam();
    std::int32_t v = -777;
    const bool ok = TextNaCele(p.Text, v);
    if (p.Hodnota) {
        ASSERT_TRUE(ok) << "'" << p.Text << "'";
        EXPECT_EQ(v, *p.Hodnota);
    } else {
        EXPECT_FALSE(ok) << "'" << p.Text << "' read as " << v;
        EXPECT_EQ(v, -777);
    }
}

// Stricter than the reader of reals: "+5" is refused, while "007" and "-0" are accepted.
// 2147483648 and -2147483649 lie just one beyond the range.
INSTANTIATE_TEST_SUITE_P(
    Pripady, TextNaCeleTest,
    ::testing::Values(PripadCele{"0", 0}, PripadCele{"7", 7}, PripadCele{"007", 7}, PripadCele{"-12", -12},
                      PripadCele{"-0", 0}, PripadCele{"2147483647", 2147483647},
                      PripadCele{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      PripadCele{"2147483648", {}}, PripadCele{"-2147483649", {}},
                      PripadCele{"99999999999999999999", {}}, PripadCele{"", {}}, PripadCele{"-", {}},
                      PripadCele{"+5", {}}, PripadCele{" 5", {}}, PripadCele{"5 ", {}}, PripadCele{"5\r", {}},
                      PripadCele{"1,5", {}}, PripadCele{"1.5", {}}, PripadCele{"1e3", {}},
                      PripadCele{"0x10", {}}, PripadCele{"12a", {}}, PripadCele{"--1", {}},
                      PripadCele{"- 1", {}}));

// ---- the regional separator ----

TEST(OddelovacLocale, PodleJazykaAUzemi) {
    // The territory counts as well as the language: de_DE gives a comma, de_CH a point. The suffix
    // with the encoding does not hide the name before it. "C", an empty name and the unknown xx_YY
    // fall to the comma.
    const std::pair<const char*, char> pripady[] = {
        {"cs_CZ.UTF-8", ','}, {"cs_CZ", ','},
        {"cs", ','},          {"sk_SK.UTF-8", ','},
        {"de_DE.UTF-8", ','}, {"de_CH.UTF-8", '.'},
        {"en_US.UTF-8", '.'}, {"en_GB", '.'},
        {"ja_JP.eucJP", '.'}, {"sr_RS@latin", ','},
        {"C", ','},           {"POSIX", ','},
        {"C.UTF-8", ','},     {"", ','},
        {"xx_YY", ','},
    };
    for (const auto& [jmeno, oddelovac] : pripady)
        EXPECT_EQ(OddelovacLocale(jmeno), oddelovac) << jmeno;
}

// Sets the three variables for one test and puts the old values back.
class Prostredi : public ::testing::Test {
protected:
    // The values are copied into strings, since a later setenv may invalidate the pointer from
    // getenv. A variable that was not set is kept as nullopt, distinct from one set to an empty
    // text.
    void SetUp() override {
        for (const char* p : Promenne) {
            const char* h = std::getenv(p);
            Puvodni.emplace_back(h ? std::optional<std::string>(h) : std::nullopt);
        }
    }
    // gtest runs this after a failed test too. Puvodni[i] belongs to Promenne[i], because SetUp
    // filled it in the same order.
    void TearDown() override {
        for (std::size_t i = 0; i < Promenne.size(); ++i)
            Nastavit(Promenne[i], Puvodni[i]);
    }
    static void Nastavit(const char* paPromenna, const std::optional<std::string>& paHodnota) {
        if (paHodnota)
            setenv(paPromenna, paHodnota->c_str(), 1);
        else
            unsetenv(paPromenna);
    }
    const std::vector<const char*> Promenne = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> Puvodni;
};

// Goes from the weakest variable to the strongest, and each newly set one asks for the opposite
// separator, so a changed result shows that it overrides the weaker ones.
TEST_F(Prostredi, PrvniNastavenaPromennaRozhoduje) {
    Nastavit("LC_ALL", std::nullopt);
    Nastavit("LC_NUMERIC", std::nullopt);
    Nastavit("LANG", std::nullopt);
    EXPECT_EQ(RegionalniOddelovac(), ',');
    Nastavit("LANG", "en_US.UTF-8");
    EXPECT_EQ(RegionalniOddelovac(), '.');
    Nastavit("LC_NUMERIC", "cs_CZ.UTF-8");
    EXPECT_EQ(RegionalniOddelovac(), ',');
    Nastavit("LC_ALL", "en_GB.UTF-8");
    EXPECT_EQ(RegionalniOddelovac(), '.');
    Nastavit("LC_ALL", ""); // empty counts as not set
    EXPECT_EQ(RegionalniOddelovac(), ',');
    // "C" counts as set: it gives the comma itself and does not fall through to LANG, which still
    // holds en_US and would give a point.
    Nastavit("LC_NUMERIC", "C");
    EXPECT_EQ(RegionalniOddelovac(), ',');
}

TEST(Oddelovac, NastavenyOddelovacPlatiProVychoziPrevody) {
    // The preset separator is shared by the whole process. The checks below are non-fatal, so the
    // line that puts it back is reached even when one fails.
    const char puvodni = Oddelovac();
    NastavitOddelovac('.');
    EXPECT_EQ(RealNaText(12.5), "12.5");
    double v = 0;
    EXPECT_TRUE(TextNaReal("0.35", v));
    EXPECT_EQ(v, 0.35);
    EXPECT_FALSE(TextNaReal("0,35", v));
    NastavitOddelovac(',');
    EXPECT_EQ(RealNaText(12.5), "12,5");
    EXPECT_TRUE(TextNaReal("0,5", v));
    EXPECT_EQ(v, 0.5);
    NastavitOddelovac(puvodni);
}

TEST(RealNaText, NezavisiNaLocaleProcesu) {
    // A GUI toolkit switches the C locale to the user's; the conversions must not follow it.
    const std::string puvodni = std::setlocale(LC_NUMERIC, nullptr);
    const char* zmeneno = nullptr;
    // setlocale returns null for a locale that is not installed and changes nothing, so the skip
    // below has nothing to put back.
    for (const char* jmeno : {"cs_CZ.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if ((zmeneno = std::setlocale(LC_NUMERIC, jmeno)))
            break;
    if (!zmeneno)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(RealNaText(12.5, ','), "12,5");
    EXPECT_EQ(RealNaText(12.5, '.'), "12.5");
    double v = 0;
    EXPECT_TRUE(TextNaReal("12.5", '.', v));
    EXPECT_EQ(v, 12.5);
    EXPECT_FALSE(TextNaReal("12.5", ',', v));
    std::setlocale(LC_NUMERIC, puvodni.c_str());
}

} // namespace
