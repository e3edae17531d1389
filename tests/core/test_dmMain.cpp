#include "PopisPripadu.h"
#include "storage/dmMain.h"

#include <gtest/gtest.h>

namespace {

struct PripadPole {
    std::string Radek;
    int Index;
    std::string Oddelovac;
    std::string Ocekavane;
};

void PrintTo(const PripadPole& p, std::ostream* os) {
    *os << Popsat(p.Radek) << " pole " << p.Index << " oddelovac " << Popsat(p.Oddelovac);
}

class PoleOddelene : public ::testing::TestWithParam<PripadPole> {};

TEST_P(PoleOddelene, VraciPoleCislovaneOdJedne) {
    const PripadPole& p = GetParam();
    EXPECT_EQ(MainDM.PoleOddelene(p.Radek, static_cast<std::uint8_t>(p.Index), p.Oddelovac), p.Ocekavane)
        << "radek '" << p.Radek << "' pole " << p.Index << " oddelovac '" << p.Oddelovac << "'";
}

INSTANTIATE_TEST_SUITE_P(Pravidla, PoleOddelene,
                         ::testing::Values(
                             // s separators give s+1 fields
                             PripadPole{"A;0;2;1", 1, ";", "A"}, PripadPole{"A;0;2;1", 2, ";", "0"},
                             PripadPole{"A;0;2;1", 4, ";", "1"}, PripadPole{"A;0;2;1", 5, ";", ""},
                             // field 0 does not exist
                             PripadPole{"A;0;2;1", 0, ";", ""},
                             // empty fields in the middle and at the end
                             PripadPole{"1;;3", 2, ";", ""}, PripadPole{"1;;3", 3, ";", "3"},
                             PripadPole{"1;3;", 3, ";", ""}, PripadPole{"1;3;", 4, ";", ""},
                             PripadPole{";x", 1, ";", ""}, PripadPole{";x", 2, ";", "x"},
                             // empty line: empty for every number
                             PripadPole{"", 1, ";", ""}, PripadPole{"", 2, ";", ""},
                             // a line without separator is one field
                             PripadPole{"TStanice", 1, ";", "TStanice"}, PripadPole{"TStanice", 2, ";", ""},
                             // other one-character separators; ";" is then ordinary text
                             PripadPole{"a,b;c,d", 2, ",", "b;c"}, PripadPole{"0,35", 2, ",", "35"},
                             // a separator of any other length never matches
                             PripadPole{"a;;b", 1, ";;", "a;;b"}, PripadPole{"a;;b", 2, ";;", ""},
                             PripadPole{"a;b", 1, "", "a;b"}, PripadPole{"a;b", 2, "", ""},
                             // multibyte text stays whole
                             PripadPole{"Žďár nad Sázavou;12,5", 1, ";", "Žďár nad Sázavou"}));

TEST(Pole, PouzivaStrednik) {
    EXPECT_EQ(MainDM.Pole("TStanice;Brno hl. n.", 2), "Brno hl. n.");
    EXPECT_EQ(MainDM.Pole("a,b", 1), "a,b");
}

TEST(Pole, DosahneAzNaPole255) {
    std::string radek;
    for (int i = 1; i <= 300; ++i)
        radek += std::to_string(i) + ";";
    EXPECT_EQ(MainDM.Pole(radek, 255), "255");
    EXPECT_EQ(MainDM.Pole(radek, 1), "1");
}

} // namespace
