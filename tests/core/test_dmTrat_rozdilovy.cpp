// The fast line file reader against the reader it replaced (ReferencniCteniTrati.h): the same
// model, the same result and the same message with the same line number, on every line file of the
// project, the fuzz corpus and random damage done to them, under both decimal separators; and the
// number, field and encoding helpers against their old selves, bit for bit.
#include "ReferencniCteniTrati.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/Kodovani.h"
#include "storage/dmTextovySoubor.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every file of the folders that hold line files and the reader's fuzz corpus, including those
// that are no line file at all (diagrams, the normative table).
std::vector<std::pair<std::string, std::string>> Vzory() {
    std::vector<std::pair<std::string, std::string>> vzory;
    const fs::path koren = JIZDOMER_SOURCE_DIR;
    // Directory iteration has no fixed order, so the order of the samples may differ between
    // machines. A missing folder makes the iterator throw instead of quietly giving fewer samples.
    for (const char* slozka : {"routes", "tests/data", "fuzz/corpus/fuzz_trat"})
        for (const auto& f : fs::recursive_directory_iterator(koren / slozka))
            if (f.is_regular_file())
                vzory.emplace_back(f.path().lexically_relative(koren).string(),
                                   test_trat::PrecistSoubor(f.path()));
    return vzory;
}

// Sets the decimal separator for a scope and puts the previous one back on leaving it, including
// by an early return or a failed ASSERT. Copying is disabled because each copy would restore the
// separator once more. Guards must nest, since each restores what it found.
class TOddelovac {
public:
    // The initialiser runs before the body, so Puvodni_ takes the old separator before the new one
    // is set.
    explicit TOddelovac(char paOddelovac) : Puvodni_(Oddelovac()) { NastavitOddelovac(paOddelovac); }
    ~TOddelovac() { NastavitOddelovac(Puvodni_); }
    TOddelovac(const TOddelovac&) = delete;
    TOddelovac& operator=(const TOddelovac&) = delete;

private:
    char Puvodni_;
};

// Empty when both readers agree on paObsah under both separators; else how they differ.
std::string Rozdil(const std::string& paObsah) {
    for (char oddelovac : {',', '.'}) {
        // Created anew in each round, so all the returns below leave the separator as it was
        // before the call.
        const TOddelovac o(oddelovac);
        TTrat nova, stara;
        const bool novaCela = TratDM.NacistText(nova, paObsah);
        const std::string novaChyba = TratDM.ChybaNacteni();
        std::string staraChyba;
        const bool staraCela = referencni::NacistText(stara, paObsah, staraChyba);
        const std::string kde = std::string("oddělovač „") + oddelovac + "“: ";
        // The result and message are settled first. The lines are compared next even when both
        // readers refused the text, so what was built up to the error must agree too.
        if (novaCela != staraCela || novaChyba != staraChyba)
            return kde + "výsledek " + std::to_string(novaCela) + " „" + novaChyba + "“, dříve " +
                   std::to_string(staraCela) + " „" + staraChyba + "“";
        if (const std::string r = test_trat::RozdilTrati(nova, stara); !r.empty())
            return kde + "tratě se liší: " + r;
        std::string novyText, staryText;
        const bool novaZapsana = TratDM.ZapsatText(nova, novyText);
        // Copied now because the next ZapsatText goes through the same TratDM, whose message is
        // then read again for the old reader's line.
        const std::string novaChybaZapisu = TratDM.ChybaUlozeni();
        const bool staraZapsana = TratDM.ZapsatText(stara, staryText);
        if (novaZapsana != staraZapsana || novyText != staryText || novaChybaZapisu != TratDM.ChybaUlozeni())
            return kde + "zapsané tratě se liší";
    }
    return {};
}

// Damage of the kinds a file meets: cut short, lines lost, doubled or swapped, separators and
// line ends exchanged, odd bytes, digits turned into something else.
std::string Poskodit(std::string paText, std::mt19937& paNahoda) {
    // Draws an index from 0 to paPocet - 1. For a count of zero it returns 0 without drawing, as
    // the distribution would otherwise get an invalid range.
    const auto nahodne = [&](std::size_t paPocet) {
        return paPocet == 0 ? std::size_t{0}
                            : std::uniform_int_distribution<std::size_t>(0, paPocet - 1)(paNahoda);
    };
    const auto radky = [&] {
        std::vector<std::string> r;
        // The condition is <= so that a text ending in a line feed yields a last empty line: "a\n"
        // gives "a" and "", which spojit joins back to the same text. Even an empty text gives one
        // line, so an index drawn from the result is valid. A CR stays at the end of its line.
        for (std::size_t z = 0; z <= paText.size();) {
            const std::size_t lf = std::min(paText.find('\n', z), paText.size());
            r.push_back(paText.substr(z, lf - z));
            z = lf + 1;
        }
        return r;
    };
    const auto spojit = [](const std::vector<std::string>& r) {
        std::string t;
        for (std::size_t i = 0; i < r.size(); ++i)
            t += (i ? "\n" : "") + r[i];
        return t;
    };
    // The first piece is built by length because a zero byte in a literal would end the string and
    // leave it empty.
    static const std::vector<std::string> Vlozky = {std::string(1, '\0'),
                                                    "\xFF",
                                                    "\xC3",
                                                    "\xE8",
                                                    "\x9A",
                                                    "\r",
                                                    "\n",
                                                    ";",
                                                    ",",
                                                    ".",
                                                    "E",
                                                    "e",
                                                    "-",
                                                    "+",
                                                    "\xEF\xBB\xBF",
                                                    "\xC3\xA1",
                                                    "\xF0\x9F\x9A\x82",
                                                    "99999999999",
                                                    "1E400",
                                                    "0",
                                                    " ",
                                                    "TStanice",
                                                    "rozvetveni"};
    const int zasahu = 1 + static_cast<int>(nahodne(3));
    // One to three damages in a row, each working on the result of the one before. An emptied text
    // ends the loop, since the cases below need at least one character to pick from.
    for (int k = 0; k < zasahu && !paText.empty(); ++k) {
        switch (nahodne(9)) {
        case 0:
            // The new length is at most the old one less one, so at least one byte goes.
            paText.resize(nahodne(paText.size()));
            break;
        case 1: {
            auto r = radky();
            // Taking the only line of a text leaves it empty.
            r.erase(r.begin() + static_cast<std::ptrdiff_t>(nahodne(r.size())));
            paText = spojit(r);
            break;
        }
        case 2: {
            auto r = radky();
            const std::size_t i = nahodne(r.size());
            // Passing an element of the same vector is allowed here: insert must cope with a
            // reference into itself.
            r.insert(r.begin() + static_cast<std::ptrdiff_t>(i), r[i]);
            paText = spojit(r);
            break;
        }
        case 3: {
            auto r = radky();
            // Both draws may pick the same line, which changes nothing. Their order is up to the
            // compiler, but a swap gives the same result either way.
            std::swap(r[nahodne(r.size())], r[nahodne(r.size())]);
            paText = spojit(r);
            break;
        }
        case 4:
            // About one separator in twenty changes: a semicolon to a comma, a point to a comma,
            // and a comma to a point or a semicolon with equal chance.
            for (char& c : paText)
                if (nahodne(20) == 0 && (c == ';' || c == ',' || c == '.'))
                    c = c == ';' ? ',' : c == ',' ? (nahodne(2) ? '.' : ';') : ',';
            break;
        case 5:
            // The extra one lets the piece also land after the last character.
            paText.insert(nahodne(paText.size() + 1), Vlozky[nahodne(Vlozky.size())]);
            break;
        case 6: {
            const std::size_t i = nahodne(paText.size());
            paText[i] = static_cast<char>(nahodne(256));
            break;
        }
        case 7: {
            std::string jiny;
            // About half of the line feeds get a CR in front. In a file that already has CR LF
            // this makes CR CR LF, and in one with bare line feeds it mixes both kinds.
            for (char c : paText) {
                if (c == '\n' && nahodne(2))
                    jiny += '\r';
                jiny += c;
            }
            paText = std::move(jiny);
            break;
        }
        default:
            // About one digit in thirty is replaced by one of 18 characters. Ten of them are
            // digits, so some damaged numbers still read, only with another value.
            for (char& c : paText)
                if (c >= '0' && c <= '9' && nahodne(30) == 0)
                    c = "0123456789Ee-+,.x "[nahodne(18)];
            break;
        }
    }
    return paText;
}

TEST(CteniTratiRozdilove, SouboryProjektuAKorpusCteJakoDrive) {
    const auto vzory = Vzory();
    // Without a lower bound, folders that had lost their files would let the loop pass with next
    // to nothing compared.
    ASSERT_GE(vzory.size(), 8u);
    for (const auto& [jmeno, obsah] : vzory)
        EXPECT_EQ(Rozdil(obsah), "") << jmeno;
}

TEST(CteniTratiRozdilove, HraniceAOdmitnutiCteJakoDrive) {
    // No entry says what the right outcome is: the readers only have to agree, and may both
    // refuse. Among them are a nameless station, a track number of 4000000000 that exceeds 32
    // signed bits, numbers with a sign but no digits before the comma, two stations of one name,
    // and a section of three tracks.
    const std::vector<std::string> pripady = {
        "",
        "\r\n\r\n\n",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\r\n",
        "\xFF\xFE"
        "T\0S\0",
        "TStanice\rS;1;0;0\r",
        "jen text\r\n",
        "rozvetveni\r\n",
        "TStanice\r\n;0;0;0\r\nrozvetveni\r\nTStanice;\r\n1;1\r\n5\r\n0,5\r\n0;0\r\n",
        "TStanice\r\nA;1,5;1;0\r\nTStanicniKolej;4000000000\r\n",
        "TStanice\r\nA;+1,5E+2;1;0\r\nTStanicniKolej;2\r\nTUkoncujiciKolej;-,5;L\r\nTUkoncujiciKolej;1.;"
        "S\r\n",
        "TStanice\r\nA;1e22;0;0\r\nTStanice\r\nB;123456789012345678;0;0\r\nTStanice\r\nC;1E-23;0;0\r\n",
        "TStanice\r\nA;1;0;0\r\nTStanice\r\nA;2;0;0\r\nTTratovyUsek\r\n1;A;A;0\r\n",
        "TOdbocka\r\nO;1\r\nrozvetveni\r\nTOdbocka;O\r\n300;300\r\n",
        "TTratovyUsek\r\n3;A;B;0\r\n",
        "THradlo\r\nH;1;3\r\n",
        "TStanice\r\nS;1;0;1\r\nTNastupiste;1;2\r\n7;8\r\n",
        // Boards, posts and halts sharing positions, in order and out of it: the order among
        // equal positions is the one thing a faster filing could quietly change.
        "TStanice\r\nA;0;0;0\r\nTStanice\r\nB;10;0;0\r\nTTratovyUsek\r\n1;A;B;3\r\n"
        "TKryjiciDopravnu;9;1L\r\nTKryjiciDopravnu;1;1S\r\nTTratovaKolej;5;3\r\n"
        "TRychlostnik;2;50\r\nTRychlostnik;2;60\r\nTSklonovnik;1;3\r\nTRychlostnik;4;70\r\n"
        "TRychlostnik;4;80\r\nTSklonovnik;3;1\r\nTSklonovnik;3;2\r\nTRychlostnik;-0;90\r\n"
        "TZastavka;Z1;5;0\r\nTZastavka;Z2;5;0\r\nTZastavka;Z0;4;0\r\n"
        "TTratovyUsek\r\n1;B;A;3\r\nTKryjiciDopravnu;9;1L\r\nTKryjiciDopravnu;1;1S\r\n"
        "TTratovaKolej;4;0\r\nTRychlostnik;0;50\r\nTRychlostnik;-0;60\r\nTRychlostnik;2;70\r\n"
        "TRychlostnik;2;80\r\nTZastavka;Y1;4;0\r\nTZastavka;Y2;4;0\r\nTZastavka;Y3;5;0\r\n"
        "rozvetveni\r\nTStanice;A\r\n0;0\r\n0;0\r\nTStanice;B\r\n0;0\r\n0;0\r\n",
    };
    for (const std::string& p : pripady)
        EXPECT_EQ(Rozdil(p), "") << p;
}

TEST(CteniTratiRozdilove, PoskozeneSouboryCteJakoDrive) {
    // The fixed seed repeats the same damage from run to run as long as the files, their order and
    // the standard library stay the same.
    std::mt19937 nahoda(14);
    for (const auto& [jmeno, obsah] : Vzory()) {
        // A junction of a hundred sections grows matrices of hundreds of columns: one such file
        // costs as much as a hundred ordinary ones, so it gets fewer damages and the sanitizer
        // run stays short.
        std::size_t useku = 0;
        // Counts occurrences in the raw text, without reading the file, which is close enough for
        // choosing the number of rounds.
        for (std::size_t p = obsah.find("TTratovyUsek"); p != std::string::npos;
             p = obsah.find("TTratovyUsek", p + 1))
            ++useku;
        for (int i = 0; i < (useku > 100 ? 10 : 100); ++i) {
            // Each round starts from the undamaged text, but the generator runs on across rounds
            // and files. Repeating one failure therefore means replaying the rounds before it.
            const std::string poskozeny = Poskodit(obsah, nahoda);
            const std::string r = Rozdil(poskozeny);
            ASSERT_EQ(r, "") << jmeno << ", poškození " << i;
        }
    }
}

// Texts of numbers as files and fields hold them, and the damaged ones around them.
std::string NahodneCislo(std::mt19937& paNahoda) {
    const auto n = [&](int paPocet) { return std::uniform_int_distribution<int>(0, paPocet - 1)(paNahoda); };
    // One text in three is a printed double, the rest are random characters.
    if (n(3) == 0) {
        // A double written by the program, or one of random bits.
        double v;
        if (n(2)) {
            // A value of up to a million in size is scaled by 10 to the power of -30 to 29, giving
            // varied magnitudes with many significant digits.
            v = std::uniform_real_distribution<double>(-1e6, 1e6)(paNahoda) * std::pow(10.0, n(60) - 30);
        } else {
            // Two 32-bit draws fill the 64 bits of a double, so subnormals, infinities and NaN can
            // come up as well.
            const std::uint64_t bity = (std::uint64_t{paNahoda()} << 32) | paNahoda();
            v = std::bit_cast<double>(bity);
        }
        return RealNaText(v, n(2) ? ',' : '.');
    }
    // Digits are repeated so that they are drawn far more often than the signs, separators and
    // exponent letters; otherwise few of the texts would read as numbers.
    static const std::string Znaky = "0123456789012345678901234567890123456789,.eE+-";
    std::string s;
    // Half of the texts have 1 to 8 characters, the others up to 30, which is more digits than a
    // double can hold exactly.
    const int delka = n(2) ? 1 + n(8) : 1 + n(30);
    for (int i = 0; i < delka; ++i)
        s += Znaky[static_cast<std::size_t>(n(static_cast<int>(Znaky.size())))];
    return s;
}

TEST(CteniTratiRozdilove, CislaCteJakoDriveBitProBit) {
    std::mt19937 nahoda(1414);
    // Fixed texts at the edges: signed zeros, exponents too large and too small, the least and
    // greatest doubles, and very long runs of zeros. 9007199254740993 is 2 to the 53rd plus 1,
    // which no double holds, so it tests rounding.
    std::vector<std::string> texty = {"0",
                                      "-0",
                                      "+0,0",
                                      "0e400",
                                      "1e-400",
                                      "1e22",
                                      "1e23",
                                      "1E-22",
                                      "1e-23",
                                      "123456789012345",
                                      "1234567890123456",
                                      "0,000000000000000000001",
                                      "9007199254740993",
                                      "4,9E-324",
                                      "1,7976931348623157E308",
                                      "1,8E308",
                                      "00000000000000000000012,5",
                                      "2,2250738585072011E-308",
                                      "1" + std::string(400, '0'),
                                      std::string(100000, '0') + "1,5"};
    for (int i = 0; i < 200000; ++i)
        texty.push_back(NahodneCislo(nahoda));
    for (const std::string& t : texty)
        for (char oddelovac : {',', '.'}) {
            // Both start from the same value and are compared after a refusal too, so the readers
            // must also agree on whether they touch the output when they fail.
            double nova = -1, stara = -1;
            const bool n = TextNaReal(t, oddelovac, nova);
            const bool s = referencni::TextNaReal(t, oddelovac, stara);
            ASSERT_EQ(n, s) << t << " " << oddelovac;
            // Comparing the bits tells -0 from 0, which == would not, and lets equal NaN patterns
            // match.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(nova), std::bit_cast<std::uint64_t>(stara))
                << t << " " << oddelovac;
        }
    // Whole numbers take no separator, so one pass over the texts is enough. Those holding a
    // comma, point or exponent are tried here too.
    for (const std::string& t : texty) {
        std::int32_t nova = -1, stara = -1;
        ASSERT_EQ(TextNaCele(t, nova), referencni::TextNaCele(t, stara)) << t;
        ASSERT_EQ(nova, stara) << t;
    }
}

TEST(CteniTratiRozdilove, KodovaniAPoleJakoDrive) {
    std::mt19937 nahoda(2026);
    const auto n = [&](int paPocet) { return std::uniform_int_distribution<int>(0, paPocet - 1)(nahoda); };
    static const std::vector<std::string> Kusy = {"a",
                                                  ";",
                                                  "\n",
                                                  "\r\n",
                                                  "\xC3\xA1",
                                                  "\xE8",
                                                  "\x80",
                                                  "\xC3",
                                                  "\xED\xA0\x80",
                                                  "\xF4\x90\x80\x80",
                                                  "\xE2\x82\xAC",
                                                  "\xF0\x9F\x9A\x82",
                                                  "\xC0\xAF",
                                                  "abcdefgh",
                                                  "\xEF\xBB\xBF"};
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        const int kusu = n(40);
        // Up to 39 pieces, and with none the text is empty. Three in four come from Kusy, and the
        // rest are single bytes of any value.
        for (int k = 0; k < kusu; ++k)
            t += n(4) ? Kusy[static_cast<std::size_t>(n(static_cast<int>(Kusy.size())))]
                      : std::string(1, static_cast<char>(n(256)));
        ASSERT_EQ(JePlatneUtf8(t), referencni::JePlatneUtf8(t)) << t;
        ASSERT_EQ(DekodovatText(t), referencni::DekodovatText(t)) << t;
        // The requested count, 0 to 7, is drawn without regard to the semicolons in the text, so
        // there can be too few fields, too many, or none asked for.
        const std::size_t poli = static_cast<std::size_t>(n(8));
        ASSERT_EQ(PoleRadku(t, poli), referencni::PoleRadku(t, poli)) << t;
    }
}

} // namespace
