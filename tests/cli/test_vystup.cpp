/*
 * Checks the text written for timetables: CasNaText formats seconds, while VypsatCsv and
 * VypsatText write the rows of an RJizdniRad to a stream. A small fixed timetable from Radky is
 * compared with complete expected outputs in both forms. The CSV is also compared with a simple
 * field-by-field writer on thousands of generated rows. In the rows -1 marks a time that does not
 * exist: the CSV prints it as it is, the text form leaves it out.
 */
#include "Pomocne.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>

namespace {

TEST(Vystup, CasNaText) {
    // Hours are neither padded nor wrapped at a day, so 90000 is 25:00:00. The sign stands once
    // before the whole time, as in -0:01:30. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int, and for the same reason it cannot simply be negated when
    // formatted.
    const std::vector<std::pair<int, std::string>> pripady = {{0, "0:00:00"},
                                                              {9, "0:00:09"},
                                                              {59, "0:00:59"},
                                                              {60, "0:01:00"},
                                                              {150, "0:02:30"},
                                                              {3599, "0:59:59"},
                                                              {3600, "1:00:00"},
                                                              {3661, "1:01:01"},
                                                              {90000, "25:00:00"},
                                                              {-90, "-0:01:30"},
                                                              {2147483647, "596523:14:07"},
                                                              {-2147483647 - 1, "-596523:14:08"}};
    for (const auto& [sekundy, text] : pripady)
        EXPECT_EQ(CasNaText(sekundy), text) << sekundy;
}

RJizdniRad Radky() {
    // One row of each kind: a start without arrival, a stop from 270 to 300, a point with no
    // times, a stop of zero length and an end without departure.
    return {{"A", 0, 0.29, -1, 0},
            {"Z1", 2.5, 2.54, 270, 300},
            {"Odbočná", 3.25, 0, -1, -1},
            {"H1", 5.2, 5, 480, 480},
            {"Bělá", 10, 9.69, 750, -1}};
}

TEST(Vystup, CsvMaHlavickuAVsechnyRadkyVPoradi) {
    std::ostringstream s;
    VypsatCsv(s, Radky(), ',');
    // The row without times is kept here. The separator passed in affects only the decimals; the
    // fields stay divided by semicolons.
    EXPECT_EQ(s.str(), "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n"
                       "A;0;0,29;-1;0\n"
                       "Z1;2,5;2,54;270;300\n"
                       "Odbočná;3,25;0;-1;-1\n"
                       "H1;5,2;5;480;480\n"
                       "Bělá;10;9,69;750;-1\n");
    std::ostringstream t;
    VypsatCsv(t, Radky(), '.');
    EXPECT_NE(t.str().find("Z1;2.5;2.54;270;300\n"), std::string::npos) << t.str();
}

TEST(Vystup, CsvPrazdnehoJizdnihoRaduJeJenHlavicka) {
    std::ostringstream s;
    VypsatCsv(s, {}, ',');
    EXPECT_EQ(s.str(), "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n");
}

// The rows as they were printed before they were gathered into blocks: one stream insertion a field.
std::string CsvPoPolozkach(const RJizdniRad& paJizdniRad, char paOddelovac) {
    // Names are written as they are, without quotes, so a name such as A;B is expected unquoted
    // from VypsatCsv as well.
    std::ostringstream s;
    s << "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n";
    for (const RZaznamCasu& z : paJizdniRad)
        s << z.Nazev << ';' << RealNaText(z.Poloha, paOddelovac) << ';'
          << RealNaText(z.PolohaZastaveni, paOddelovac) << ';' << z.Prijezd << ';' << z.Odjezd << '\n';
    return s.str();
}

TEST(Vystup, CsvPoBlocichJeTotezCoPoPolozkach) {
    // Awkward numbers and names, and enough rows to fill several blocks.
    const std::vector<double> polohy = {0,
                                        -0.0,
                                        1.5,
                                        -2.25,
                                        1e-5,
                                        1.2345678901234567,
                                        1e15,
                                        1e20,
                                        -1e-7,
                                        2998.35,
                                        36.8,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity()};
    // The limits of the type give the longest numbers a time can have, ten digits and a sign.
    const std::vector<std::int32_t> casy = {
        -1, 0, 59, 86399, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    const std::vector<std::string> nazvy = {"Horní Lesná", "", "A;B", std::string(300, 'x'), "Zastávka 12"};
    // The seed is fixed, so a failure can be repeated. Both writers get the same rows, so the
    // result does not rest on particular values.
    std::mt19937 nahoda(14);
    RJizdniRad radky;
    for (int i = 0; i < 6000; ++i)
        radky.push_back({nazvy[nahoda() % nazvy.size()], polohy[nahoda() % polohy.size()],
                         i % 3 ? std::uniform_real_distribution<double>(-100, 5000)(nahoda)
                               : polohy[nahoda() % polohy.size()],
                         casy[nahoda() % casy.size()], static_cast<std::int32_t>(nahoda())});
    // Starts of the same timetable: none, one, a few and all 6000 rows.
    for (const size_t pocet : {size_t{0}, size_t{1}, size_t{7}, radky.size()}) {
        const RJizdniRad cast(radky.begin(), radky.begin() + static_cast<std::ptrdiff_t>(pocet));
        for (const char oddelovac : {',', '.'}) {
            std::ostringstream s;
            VypsatCsv(s, cast, oddelovac);
            // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts; the row
            // count and the separator are reported instead.
            EXPECT_TRUE(s.str() == CsvPoPolozkach(cast, oddelovac)) << pocet << " rows, " << oddelovac;
        }
    }
}

TEST(Vystup, TextUkazujeJenCasovaneRadkyZarovnane) {
    std::ostringstream s;
    VypsatText(s, Radky(), ',');
    // Columns counted in characters, not bytes: "Bělá" and "Příjezd" hold two-byte letters.
    EXPECT_EQ(s.str(), "Dopravna / zastávka   km  Příjezd   Odjezd\n"
                       "A                      0           0:00:00\n"
                       "Z1                   2,5  0:04:30  0:05:00\n"
                       "H1                   5,2  0:08:00  0:08:00\n"
                       "Bělá                  10  0:12:30\n");
}

} // namespace
