/*
 * Pins down two functions on byte strings: one turns Windows-1250 text into UTF-8, the other tells
 * whether a string is well-formed UTF-8. The conversion is compared with fixed texts and then run
 * over every byte value with the validator as judge. The validator has its own table of strings
 * with expected verdicts, so the conversion test doesn't rest on an unchecked judge.
 */
#include "storage/Kodovani.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(Cp1250NaUtf8, PrevadiCeskaPismena) {
    EXPECT_EQ(Cp1250NaUtf8("\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xF9\xFA\x9D\xEF\xF2"), "ěščřžýáíéůúťďň");
    EXPECT_EQ(Cp1250NaUtf8("\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xD9\xDA\x8D\xCF\xD2"), "ĚŠČŘŽÝÁÍÉŮÚŤĎŇ");
    EXPECT_EQ(Cp1250NaUtf8("\x8E\xEF\xE1"
                           "r nad S\xE1"
                           "zavou;12,5"),
              "Žďár nad Sázavou;12,5");
    EXPECT_EQ(Cp1250NaUtf8("\x84uvozovky\x93 \x96 \x80"), "„uvozovky“ – €");
}

TEST(Cp1250NaUtf8, AsciiZustavaNedotceno) {
    std::string ascii;
    // Starts at the zero byte, so the converter has to go by the string's length and not stop at a
    // terminator.
    for (int b = 0; b < 0x80; ++b)
        ascii += static_cast<char>(b);
    EXPECT_EQ(Cp1250NaUtf8(ascii), ascii);
}

TEST(Cp1250NaUtf8, NedefinovaneBajtyDajiNahradniZnak) {
    // Each undefined byte gives a replacement character of its own; a run of them isn't merged
    // into one.
    EXPECT_EQ(Cp1250NaUtf8("\x81\x83\x88\x90\x98"), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Cp1250NaUtf8, KazdyBajtDavaPlatneUtf8) {
    for (int b = 0; b < 0x100; ++b) {
        const std::string prevedeno = Cp1250NaUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_TRUE(JePlatneUtf8(prevedeno)) << "bajt " << b;
        // An empty result would also pass as valid UTF-8, so only the size shows a dropped byte.
        if (b >= 0x80) {
            EXPECT_GE(prevedeno.size(), 2u) << "bajt " << b;
        }
    }
}

struct PripadUtf8 {
    const char* Popis;
    std::string Text;
    bool Platne;
};

// googletest finds this by argument type and prints the case with it instead of dumping its bytes.
void PrintTo(const PripadUtf8& p, std::ostream* os) {
    std::string popis = p.Popis;
    std::replace(popis.begin(), popis.end(), ' ', '_');
    *os << popis;
}

class JePlatneUtf8Test : public ::testing::TestWithParam<PripadUtf8> {};

TEST_P(JePlatneUtf8Test, RozpoznaPlatneUtf8) {
    EXPECT_EQ(JePlatneUtf8(GetParam().Text), GetParam().Platne) << GetParam().Popis;
}

// Several cases sit on a limit: F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 is
// one past it. C0 AF and E0 80 AF both spell "/" in more bytes than needed. In the last case the
// literal is split because "a" is a hex digit and would otherwise be read into the \xC5 escape.
INSTANTIATE_TEST_SUITE_P(Pripady, JePlatneUtf8Test,
                         ::testing::Values(PripadUtf8{"prazdny", "", true},
                                           PripadUtf8{"ascii", "TStanice;A;0", true},
                                           PripadUtf8{"cestina", "Žďár nad Sázavou ĚŠČŘŽÝÁÍÉŮÚŤĎŇ", true},
                                           PripadUtf8{"euro a ctyrbajtovy znak", "€ \xF0\x9F\x9A\x82", true},
                                           PripadUtf8{"nejvyssi znak", "\xF4\x8F\xBF\xBF", true},
                                           PripadUtf8{"cp1250 text", "\x8E\xEF\xE1r", false},
                                           PripadUtf8{"osamely pokracovaci bajt", "a\x80", false},
                                           PripadUtf8{"useknuta sekvence na konci", "\xC5", false},
                                           PripadUtf8{"useknuta trojbajtova", "\xE2\x82", false},
                                           PripadUtf8{"zbytecne dlouhy zapis", "\xC0\xAF", false},
                                           PripadUtf8{"zbytecne dlouhy trojbajtovy", "\xE0\x80\xAF", false},
                                           PripadUtf8{"surrogat", "\xED\xA0\x80", false},
                                           PripadUtf8{"nad U+10FFFF", "\xF4\x90\x80\x80", false},
                                           PripadUtf8{"bajt FF", "\xFF", false},
                                           PripadUtf8{"pokracovani nahrazeno ascii",
                                                      "\xC5"
                                                      "a",
                                                      false}));

} // namespace
