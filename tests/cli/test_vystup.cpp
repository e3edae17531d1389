#include "Pomocne.h"
#include "storage/dmJizdniRad.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(Vystup, CasNaText) {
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
    return {{"A", 0, 0.29, -1, 0},
            {"Z1", 2.5, 2.54, 270, 300},
            {"Odbočná", 3.25, 0, -1, -1},
            {"H1", 5.2, 5, 480, 480},
            {"Bělá", 10, 9.69, 750, -1}};
}

TEST(Vystup, CsvMaHlavickuAVsechnyRadkyVPoradi) {
    std::ostringstream s;
    VypsatCsv(s, Radky(), ',');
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
