// Reading line files that are wrong: failed records are dropped and reading goes on, some errors
// end the reading, and no file, however hostile, crashes the reader, hangs it or makes it
// allocate without bound.
#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clZastavka.h"
#include "storage/Cisla.h"
#include "storage/dmStanice.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

using namespace test_trat;

namespace {

// A at 0, H at 5 and B at 10, joined by two sections of one track, the first with one speed
// marker. Then come the matrix blocks, L side before S side, each with a "rows;columns" head, the
// speeds and the positions. A block of no columns, such as "2;0", has no lines after its head.
// Station matrices have a row 0 besides the tracks, so track 1 needs two rows. The cases below
// edit this text by search, so a change here can break their patterns.
const std::string Zaklad =
    "TStanice\nA;0;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;0,3;L1\nTUkoncujiciKolej;-0,3;S1\n"
    "THradlo\nH;5;0\n"
    "TStanice\nB;10;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;10,3;L1\nTUkoncujiciKolej;9,7;S1\n"
    "TTratovyUsek\n1;A;H;0\nTKryjiciDopravnu;5;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;1;0\nTRychlostnik;1;"
    "80\n"
    "TTratovyUsek\n1;H;B;0\nTKryjiciDopravnu;10;1L\nTKryjiciDopravnu;5;1S\nTTratovaKolej;0;0\n"
    "rozvetveni\n"
    "TStanice;A\n2;0\n2;1\n0\n60\n0\n0,5\n"
    "TStanice;B\n2;1\n0\n70\n0\n9,5\n2;0\n";

// Points; sections with the markers of track 1 in direction L and the halts; the speed rows of
// every station, L side / S side.
std::string Souhrn(const TTrat& t) {
    // Stands in for a comparison of whole lines: a dropped record or an unread block shows up as a
    // difference in one short string.
    std::string s;
    for (const TDopravna* d : t.Dopravny.Prvky())
        s += d->Nazev + " ";
    s += "|";
    // Tracks are indexed from 1. Element 1 can be read without a check because a section with no
    // tracks is refused by the reader and never gets into the line.
    for (const TTratovyUsek* u : t.Useky.Prvky())
        s += " " + u->PocatecniDopravna->Nazev + "-" + u->KoncovaDopravna->Nazev + ":" +
             std::to_string(u->Koleje[1]->NavestiL.Pocet()) + "/" + std::to_string(u->Zastavky.Pocet());
    s += " |";
    // Rows are joined by commas and cells by spaces: {{0}, {60}} gives "0,60", and two rows
    // without columns give a lone ",".
    const auto radky = [](const Integer2DArray& m) {
        std::string r;
        for (size_t i = 0; i < m.size(); ++i) {
            if (i > 0)
                r += ",";
            for (size_t j = 0; j < m[i].size(); ++j)
                r += (j > 0 ? " " : "") + std::to_string(m[i][j]);
        }
        return r;
    };
    // Only stations are listed; the cast gives null for the other kinds of points, such as H, and
    // they are left out.
    for (const TDopravna* d : t.Dopravny.Prvky())
        if (const auto* st = dynamic_cast<const TStanice*>(d))
            s += " " + st->Nazev + ":" + radky(st->RychlostiL) + "/" + radky(st->RychlostiS);
    return s;
}

// The unchanged text. A has its only section on the S side, so its L matrix is two empty rows and
// its S matrix holds 0 and 60; B is the mirror image.
const std::string Cely = "A H B | A-H:1/0 H-B:0/0 | A:,/0,60 B:0,70/,";
// The first section failed and the reading went on. A is left with no column on its S side, so its
// speeds have nowhere to go, while B's block is still read.
const std::string BezPrvnihoUseku = "A H B | H-B:0/0 | A:,/, B:0,70/,";
// The reading ended after the first section, before the matrix blocks. A already has the column
// for that section, but with zeros instead of 60, and B has no column yet.
const std::string KonecPoPrvnimUseku = "A H B | A-H:1/0 | A:,/0,0 B:,/,";

// Zmeny holds pairs of a text to find and its replacement, applied in order. Vysledek is the
// expected return value of the reading: false as soon as one record fails, even if the rest was
// read.
struct RPripad {
    const char* Nazev;
    std::vector<std::pair<std::string, std::string>> Zmeny; // first "" = put in front
    bool Vysledek;
    std::string Souhrn;
    std::string Chyba = {}; // part of ChybaNacteni
};

// One track numbered 1, with its L end at 1,3 and its S end at 0,7. It is used after a station
// head, and twice in a row to provoke the duplicate number.
const std::string KolejC = "TStanicniKolej;1\nTUkoncujiciKolej;1,3;L\nTUkoncujiciKolej;0,7;S\n";

const std::vector<RPripad> Pripady = {
    {"správný soubor", {}, true, Cely},
    {"bod v jiném zápisu čísla", {{"", "THradlo\nX;1.5;0\n"}}, false, Cely, "Řádek 2: Pole 2: „1.5“"},
    {"záporné číslo koleje",
     {{"", "TStanice\nC;1;1;0\nTStanicniKolej;-1\nTUkoncujiciKolej;1,3;L\nTUkoncujiciKolej;0,7;S\n"}},
     false,
     Cely},
    {"číslo koleje dvakrát",
     {{"", "TStanice\nC;1;2;0\n" + KolejC + KolejC}},
     false,
     Cely,
     "Kolej 1 již existuje!"},
    {"nástupiště u neexistující koleje",
     {{"", "TStanice\nC;1;1;1\n" + KolejC + "TNastupiste;1;1,1\n1;2;\n"}},
     false,
     Cely,
     "Kolej 2 neexistuje!"},
    {"nástupiště u existujících kolejí",
     {{"", "TStanice\nC;1;1;1\n" + KolejC + "TNastupiste;1;1,1\n1;\n"}},
     true,
     "C A H B | A-H:1/0 H-B:0/0 | C:,/, A:,/0,60 B:0,70/,"},
    {"konec staniční koleje v jiném zápisu",
     {{"", "TStanice\nC;1;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;1.3;L\nTUkoncujiciKolej;0,7;S\n"}},
     false,
     Cely},
    {"vadné nástupiště stanice", {{"", "TStanice\nC;1;0;1\nTNastupiste;1;1.1\n\n"}}, false, Cely},
    {"hradlo se třemi nástupišti",
     {{"", "THradlo\nX;1;3\nTNastupiste;1;2\nTNastupiste;1;2\nTNastupiste;1;2\n"}},
     false,
     Cely,
     "větší než 2"},
    {"hláska s vadným nástupištěm", {{"", "THlaska\nX;1;1\nTNastupiste;1;2,x\n"}}, false, Cely},
    {"odbočka v jiném zápisu čísla", {{"", "TOdbocka\nX;1.5\n"}}, false, Cely},
    {"cizí a jinak psané značky se přeskočí",
     {{"", "Nesmysl;1;2\n\nTstanice\nTSTANICE;x\n;TStanice\n"}},
     true,
     Cely},

    {"úsek se třemi kolejemi",
     {{"1;A;H;0", "3;A;H;0"}},
     false,
     BezPrvnihoUseku,
     "Řádek 14: Úsek nemůže mít 3 koleje."},
    {"úsek s pěti kolejemi", {{"1;A;H;0", "5;A;H;0"}}, false, BezPrvnihoUseku, "Úsek nemůže mít 5 kolejí."},
    {"úsek bez kolejí", {{"1;A;H;0", "0;A;H;0"}}, false, BezPrvnihoUseku, "Úsek nemůže mít 0 kolejí."},
    {"krycí návěstidlo v jiném zápisu",
     {{"TKryjiciDopravnu;0;1S", "TKryjiciDopravnu;0.5;1S"}},
     false,
     BezPrvnihoUseku},
    {"rychlostník, který se nepřevede",
     {{"TRychlostnik;1;80", "TRychlostnik;1;80.5"}},
     false,
     BezPrvnihoUseku},
    {"zastávka v jiném zápisu",
     {{"1;A;H;0", "1;A;H;1"}, {"TRychlostnik;1;80\n", "TRychlostnik;1;80\nTZastavka;Z;2.5;0\n"}},
     false,
     BezPrvnihoUseku},
    {"zastávka se třemi nástupišti",
     {{"1;A;H;0", "1;A;H;1"},
      {"TRychlostnik;1;80\n",
       "TRychlostnik;1;80\nTZastavka;Z;2,5;3\nTNastupiste;2;3\nTNastupiste;2;3\nTNastupiste;2;3\n"}},
     false,
     BezPrvnihoUseku},
    {"vadné nástupiště zastávky",
     {{"1;A;H;0", "1;A;H;1"},
      {"TRychlostnik;1;80\n", "TRychlostnik;1;80\nTZastavka;Z;2,5;1\nTNastupiste;2;3.1\n"}},
     false,
     BezPrvnihoUseku},
    {"zastávka s nástupištěm",
     {{"1;A;H;0", "1;A;H;1"},
      {"TRychlostnik;1;80\n", "TRychlostnik;1;80\nTZastavka;Z;2,5;1\nTNastupiste;2;3\n"}},
     true,
     "A H B | A-H:1/1 H-B:0/0 | A:,/0,60 B:0,70/,"},
    {"cizí návěst se přeskočí a počítá",
     {{"TTratovaKolej;1;0\n", "TTratovaKolej;2;0\nTNavestidlo;3;1\n"}},
     true,
     Cely},
    // The two lines after the marker are the next section's; without it B has no L-side track
    // for its matrix block.
    {"víc návěstí, než jich následuje",
     {{"TTratovaKolej;1;0", "TTratovaKolej;3;0"}},
     false,
     "A H B | A-H:1/0 | A:,/0,60 B:,/,"},

    {"úsek k neexistující dopravně",
     {{"1;H;B;0", "1;H;Q;0"}},
     false,
     KonecPoPrvnimUseku,
     "Dopravna Q nebyla nalezena!"},
    {"hradlo odmítne druhý úsek",
     {{"TRychlostnik;1;80\n", "TRychlostnik;1;80\nTTratovyUsek\n1;A;H;0\nTKryjiciDopravnu;5;"
                              "1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\n"}},
     false,
     KonecPoPrvnimUseku,
     "Na této straně dopravny již není možné přidat další úsek!"},
    {"rozvětvení neexistující dopravny",
     {{"TStanice;B", "TStanice;Q"}},
     false,
     "A H B | A-H:1/0 H-B:0/0 | A:,/0,60 B:0,0/,",
     "Dopravna Q nebyla nalezena!"},
    {"rozvětvení jiného druhu dopravny",
     {{"TStanice;B", "TOdbocka;B"}},
     false,
     "A H B | A-H:1/0 H-B:0/0 | A:,/0,60 B:0,0/,",
     "B není odbočka"},
    // The rest of the failed block is read, so B's record after it is still found.
    {"matice s víc sloupci než stanice",
     {{"2;1\n0\n60\n0\n0,5\n", "2;2\n0;1\n60;1\n0;0\n0,5;0\n"}},
     false,
     "A H B | A-H:1/0 H-B:0/0 | A:,/0,0 B:0,70/,",
     "víc sloupců"},
    {"řádky za poslední kolejí stanice se přijmou",
     {{"2;1\n0\n60\n0\n0,5\n", "3;1\n0\n60\n65\n0\n0,5\n0,6\n"}},
     true,
     Cely},
};

class CteniTest : public SouborovyTest {};

TEST_F(CteniTest, FailedRecordsAndErrorsThatEndTheReading) {
    for (const RPripad& p : Pripady) {
        std::string text = Zaklad;
        for (const auto& [od, na] : p.Zmeny) {
            if (od.empty()) {
                text = na + text;
                continue;
            }
            // Searched in the text as already changed, so a later pair can match what an earlier
            // one left. Only the first occurrence is replaced. The check catches a pattern that no
            // longer fits the base text, which would otherwise make replace throw.
            const size_t kde = text.find(od);
            ASSERT_NE(kde, std::string::npos) << p.Nazev;
            text.replace(kde, od.size(), na);
        }
        // Each case gets a fresh line, but TratDM is shared, so its error text has to be read
        // before the next reading.
        TTrat t;
        EXPECT_EQ(TratDM.NacistText(t, Crlf(text)), p.Vysledek) << p.Nazev;
        EXPECT_EQ(Souhrn(t), p.Souhrn) << p.Nazev;
        // The error text and the return value must agree: a text exactly when the reading did not
        // succeed.
        EXPECT_EQ(TratDM.ChybaNacteni().empty(), p.Vysledek) << p.Nazev << ": " << TratDM.ChybaNacteni();
        // An empty text is found in any string, so rows without an expected message pass here and
        // rely on the check above.
        EXPECT_NE(TratDM.ChybaNacteni().find(p.Chyba), std::string::npos)
            << p.Nazev << ": " << TratDM.ChybaNacteni();
    }
}

// Names of the points, then of the halts of each section.
std::string Nazvy(const TTrat& t) {
    // A space follows each name, the last one too, so the expected texts in the table end with a
    // space.
    std::string s;
    for (const TDopravna* d : t.Dopravny.Prvky())
        s += d->Nazev + " ";
    for (const TTratovyUsek* u : t.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            s += z->Nazev + " ";
    return s;
}

// Puts a zero byte after or before each byte: 'A' becomes 41 00 in little endian and 00 41 in big
// endian. The braces build a string of two characters, so the zero is kept and does not end it.
std::string Utf16(const std::string& paAscii, bool paLittleEndian) {
    std::string out;
    for (char c : paAscii)
        out += paLittleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

// Texts that used to be read wrongly and reported as read: a file of UTF-8 with one line of an
// older program in Windows-1250 came out as mojibake throughout, any text without a record read
// as an empty line, and a name with a control character was taken in although it could never be
// saved again.
TEST_F(CteniTest, TextsThatUsedToReadWrongInSilence) {
    // A H B with a halt between A and H; Úvaly is written in UTF-8.
    const std::string utf8 = Crlf(
        "TStanice\n\xC3\x9Avaly;0;1;0\n"
        "TStanicniKolej;1\nTUkoncujiciKolej;0,3;L1\nTUkoncujiciKolej;-0,3;S1\nTHradlo\nH;5;0\n"
        "TStanice\nB;10;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;10,3;L1\nTUkoncujiciKolej;9,7;S1\n"
        "TTratovyUsek\n1;\xC3\x9Avaly;H;1\nTKryjiciDopravnu;5;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\n"
        "TZastavka;@;2,5;0\n"
        "TTratovyUsek\n1;H;B;0\nTKryjiciDopravnu;10;1L\nTKryjiciDopravnu;5;1S\nTTratovaKolej;0;0\n"
        "rozvetveni\nTStanice;\xC3\x9Avaly\n2;0\n2;1\n0\n60\n0\n0,5\nTStanice;B\n2;1\n0\n70\n0\n9,5\n2;0\n");
    // The '@' occurs once in the text, as the name of the halt, and is replaced by raw bytes. A
    // name can thus be in another encoding than the rest of the file.
    const auto zastavka = [&](const std::string& paNazev) {
        std::string text = utf8;
        return text.replace(text.find('@'), 1, paNazev);
    };
    // Changes the first occurrence only, in the text whose halt is named Z. That first occurrence
    // decides which line number the error must give.
    const auto nahradit = [&](const std::string& paOd, const std::string& paNa) {
        std::string text = zastavka("Z");
        return text.replace(text.find(paOd), paOd.size(), paNa);
    };
    // Crlf ended the lines with CR LF; without the LF, only a lone CR is left at each line end.
    std::string crSamotne = zastavka("Z");
    std::erase(crSamotne, '\n');
    const std::string neniTrat = "Soubor není soubor trati: ";
    // The halt's bytes 8E EF E1 72 are "Žďár" in Windows-1250, while Úvaly in the same file must
    // still read as UTF-8. Texts with a NUL are built with an explicit length, since the
    // constructor would otherwise stop at the zero. The literal "S\0" "1\r" is split so that the 1
    // does not become part of the octal escape. A bad name costs its whole record: with a bad halt
    // the list shows no halt, and with a bad track end the station is missing.
    const struct {
        const char* Nazev;
        std::string Text;
        bool Vysledek;
        std::string Nazvy;
        std::string Chyba = {}; // part of ChybaNacteni; empty after a success
    } pripady[] = {
        {"název ve Windows-1250 v souboru UTF-8", zastavka("\x8E\xEF\xE1r"), true, "Úvaly H B Žďár "},
        {"totéž za značkou pořadí bajtů", "\xEF\xBB\xBF" + zastavka("\x8E\xEF\xE1r"), true,
         "Úvaly H B Žďár "},
        {"UTF-16 se značkou pořadí bajtů", "\xFF\xFE" + Utf16(zastavka("Z"), true), false, "",
         neniTrat + "je zřejmě v kódování UTF-16"},
        {"UTF-16 big endian bez značky", Utf16(zastavka("Z"), false), false, "",
         neniTrat + "je zřejmě v kódování UTF-16"},
        {"řádky ukončené jen CR", crSamotne, false, "", neniTrat + "jeho řádky končí samotným znakem CR"},
        {"jiný text", "Jízdní řád\r\nvlak 1234;8:15\r\n", false, "",
         neniTrat + "žádný jeho řádek není záznamem trati."},
        {"jen konce řádků", "\r\n\n\r\n", true, ""},
        {"jen značka pořadí bajtů", "\xEF\xBB\xBF\r\n", true, ""},
        // The name or designation's record fails, the reading goes on.
        {"CR v názvu zastávky", zastavka("Z\rX"), false, "Úvaly H B ",
         "Řádek 18: Název zastávky obsahuje řídicí znak CR nebo NUL."},
        {"NUL v názvu zastávky", zastavka(std::string("Z\0X", 3)), false, "Úvaly H B ",
         "Název zastávky obsahuje řídicí znak CR nebo NUL."},
        {"CR na konci označení návěstidla", nahradit("1L\r\n", "1L\r\r\n"), false, "Úvaly H B ",
         "Řádek 15: Označení návěstidla obsahuje řídicí znak CR nebo NUL."},
        {"CR v názvu hradla", nahradit("H;5;0", "H\rI;5;0"), false, "Úvaly B ",
         "Řádek 7: Název dopravny obsahuje řídicí znak CR nebo NUL."},
        {"NUL v označení konce koleje",
         nahradit("S1\r", std::string("S\0"
                                      "1\r",
                                      4)),
         false, "H B ", "Řádek 5: Označení návěstidla koleje obsahuje řídicí znak CR nebo NUL."},
    };
    for (const auto& p : pripady) {
        TTrat t;
        EXPECT_EQ(TratDM.NacistText(t, p.Text), p.Vysledek) << p.Nazev << ": " << TratDM.ChybaNacteni();
        EXPECT_EQ(Nazvy(t), p.Nazvy) << p.Nazev;
        // A success must leave exactly an empty message. Searching for an empty text would accept
        // any message, so this case is compared on its own.
        if (p.Chyba.empty()) {
            EXPECT_EQ(TratDM.ChybaNacteni(), "") << p.Nazev;
        } else {
            EXPECT_NE(TratDM.ChybaNacteni().find(p.Chyba), std::string::npos)
                << p.Nazev << ": " << TratDM.ChybaNacteni();
        }
    }
}

TEST_F(CteniTest, SectionsAndBranchingGoToTheFirstPointOfAName) {
    TTrat t;
    // Read, but not whole: the second point could never get its own sections, nor be written.
    EXPECT_FALSE(TratDM.NacistText(t, "TStanice\nH;1;1;0\n" + KolejC + Zaklad));
    EXPECT_NE(TratDM.ChybaNacteni().find("Dvě dopravny mají stejný název „H“"), std::string::npos)
        << TratDM.ChybaNacteni();
    // The points come in the order of the file: the added station H, then A, the THradlo H and B.
    // So d[0] and d[2] share a name.
    const auto d = t.Dopravny.Prvky();
    ASSERT_EQ(d.size(), 4u);
    // Both sections of the base text name H as one of their ends, so both must be joined to d[0]
    // and neither to d[2].
    for (const TTratovyUsek* u : t.Useky.Prvky()) {
        EXPECT_TRUE(u->PocatecniDopravna == d[0] || u->KoncovaDopravna == d[0]);
        EXPECT_NE(u->PocatecniDopravna, d[2]);
        EXPECT_NE(u->KoncovaDopravna, d[2]);
    }
    EXPECT_TRUE(dynamic_cast<THradlo*>(d[2])->KolejeL.empty());
}

TEST_F(CteniTest, AFileThatCannotBeOpenedRaisesAndLeavesTheLine) {
    const std::filesystem::path fifo = Cesta("roura.csv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO would block the reader for good; a folder is no file either.
    for (const std::filesystem::path& cesta : {Cesta("neni.csv"), Slozka, fifo}) {
        TTrat t;
        // A point put in beforehand shows whether the line is touched: a reader that cleared it
        // before opening the file would leave a count of 0 below.
        Hradlo(t, "X", 1);
        try {
            TratDM.Nacist(t, cesta.string());
            // Reached only when nothing was thrown; without it a silent return would pass the
            // test.
            ADD_FAILURE() << cesta;
        } catch (const EChyba& e) {
            EXPECT_EQ(e.Zprava(), "Soubor " + cesta.string() + " nelze otevřít pro čtení.");
        }
        EXPECT_EQ(t.Dopravny.Pocet(), 1);
    }
}

TEST_F(CteniTest, AFileOver64MiBIsRefusedUnread) {
    ZapsatSoubor(Cesta("velky.csv"), Crlf(Zaklad));
    // Grows the file to 67108865 bytes, one over the limit, and fills the added part with zeros.
    // The records at its start are valid, so the size is the only reason left to refuse it.
    std::filesystem::resize_file(Cesta("velky.csv"), (std::uintmax_t{64} << 20) + 1);
    TTrat t;
    EXPECT_FALSE(TratDM.Nacist(t, Cesta("velky.csv").string()));
    EXPECT_TRUE(t.Dopravny.JePrazdny());
    EXPECT_NE(TratDM.ChybaNacteni().find("64 MiB"), std::string::npos);

    // Exactly 64 MiB is still accepted. Shrinking by one byte drops only a zero and leaves the
    // records whole.
    std::filesystem::resize_file(Cesta("velky.csv"), std::uintmax_t{64} << 20);
    TTrat presne;
    // Read: the zeros after the records are one long line that is no tag.
    EXPECT_TRUE(TratDM.Nacist(presne, Cesta("velky.csv").string()));
    EXPECT_EQ(Souhrn(presne), Cely);
}

TEST_F(CteniTest, AMatrixBlockBeyondTheModelFailsAndTheNextIsStillRead) {
    // O has a single track, so its matrix is 1 by 1, while its block announces 2 by 2. The speed 1
    // fits, the 2 beside it has no column and fails the block. Its remaining lines are still
    // consumed, which is why B's block after it is found.
    const std::string soubor =
        "TOdbocka\nO;0\nTStanice\nB;1;1;0\n" + KolejC +
        "TTratovyUsek\n1;O;B;0\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\n"
        "rozvetveni\nTOdbocka;O\n2;2\n1;2\n3;4\n0,5;0,6\n0,7;0,8\nTStanice;B\n2;1\n0\n90\n0\n0,9\n2;0\n";
    TTrat t;
    EXPECT_FALSE(TratDM.NacistText(t, soubor));
    auto* o = dynamic_cast<TOdbocka*>(t.Dopravny.Najit("O"));
    EXPECT_EQ(o->Rychlosti, (Integer2DArray{{1}})); // filled up to the first cell beyond it
    EXPECT_EQ(Souhrn(t), "O B | O-B:0/0 | B:0,90/,");

    // A block may be smaller than the model: the cells it leaves out keep their values.
    TTrat mensi;
    // Keeps the points and the section of the text above and replaces only its branching part. The
    // L matrix of B has two rows, the block brings one.
    EXPECT_TRUE(TratDM.NacistText(mensi, soubor.substr(0, soubor.find("rozvetveni")) +
                                             "rozvetveni\nTStanice;B\n1;1\n33\n0,1\n2;0\n"));
    auto* b = dynamic_cast<TStanice*>(mensi.Dopravny.Najit("B"));
    // Row 0 takes the 33 from the block; row 1, which the block does not mention, stays 0.
    EXPECT_EQ(b->RychlostiL, (Integer2DArray{{33}, {0}}));
}

TEST_F(CteniTest, AMatrixBlockOfMoreThan255ColumnsFails) {
    for (const std::int32_t sloupcu : {255, 256}) {
        // The matrices are wider than either block, so their own size cannot be what stops the
        // reading. The 7 marks cells that were not written.
        Integer2DArray r(1, std::vector<std::int32_t>(300, 7));
        Double2DArray v(1, std::vector<double>(300, 7));
        std::string blok = std::to_string(1) + ";" + std::to_string(sloupcu) + "\n";
        // Two lines follow the head "1;n", one of speeds and one of positions, and both hold the
        // numbers 0 to n - 1.
        for (int radek = 0; radek < 2; ++radek) {
            for (int j = 0; j < sloupcu; ++j)
                blok += (j ? ";" : "") + std::to_string(j);
            blok += "\n";
        }
        TVstupniSoubor vstup(blok);
        EXPECT_EQ(StaniceDM.NacistMatice(r, v, vstup), sloupcu == 255) << sloupcu;
        // The refused block has to be read to its end as well, or the next block would start in
        // the middle of it.
        EXPECT_TRUE(vstup.JeKonec());
        // Column 254 is the last one of the accepted block and holds its own index. After the
        // refusal it must still be 7.
        EXPECT_EQ(r[0][254], sloupcu == 255 ? 254 : 7);
    }
}

// Huge, negative and out-of-range numbers: the reader grows only with the lines that really
// come, so each of these ends at the end of the file.
TEST_F(CteniTest, HugeAndNegativeCountsEndWithTheFile) {
    // A has one track and B none, so B's matrices show as "B:/" in the summaries below.
    const std::string ab = "TStanice\nA;0;1;0\n" + KolejC + "TStanice\nB;1;0;0\n";
    const std::string usekAB =
        "TTratovyUsek\n1;A;B;0\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\n";
    // "| |" is the summary of an empty line. Counts too large for the file fail the record once
    // the data it needs do not come, whereas negative counts mean no items and the reading
    // succeeds. Track numbers are limited apart from the counts, because a matrix has a row for
    // each number up to the highest: track 1000 gives 1001 rows, shown as 1000 commas, while
    // 5000000 is refused.
    const struct {
        const char* Nazev;
        std::string Text;
        bool Vysledek;
        std::string Souhrn;
    } pripady[] = {
        {"2e9 staničních kolejí", "TStanice\nA;0;2000000000;0\n" + KolejC, false, "| |"},
        {"2e9 nástupišť", "TStanice\nA;0;0;2000000000\nTNastupiste;1;2\n1;\n", false, "| |"},
        {"2e9 nástupišť hradla", "THradlo\nA;0;2000000000\n", false, "| |"},
        {"2e9 zastávek",
         ab + "TTratovyUsek\n1;A;B;2000000000\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;"
              "0\n",
         false, "A B | | A:,/, B:/"},
        // Past the end every marker line is empty, and an empty line is skipped and counted.
        {"2e9 návěstí",
         ab + "TTratovyUsek\n1;A;B;0\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;2000000000;"
              "2000000000\nTRychlostnik;0,5;40\n",
         true, "A B | A-B:1/0 | A:,/0,0 B:/"},
        {"2e9 řádků matice", ab + usekAB + "rozvetveni\nTStanice;A\n2;0\n2000000000;1\n5\n", false,
         "A B | A-B:0/0 | A:,/5,0 B:/"},
        {"2e9 řádků bez sloupců", ab + usekAB + "rozvetveni\nTStanice;A\n2;0\n2000000000;0\n", true,
         "A B | A-B:0/0 | A:,/0,0 B:/"},
        // Lines of no fields each: they are read, and the block takes the rest of the file.
        {"2e9 řádků se zápornými sloupci",
         ab + usekAB + "rozvetveni\nTStanice;A\n2;0\n2000000000;-5\nTStanice;B\n0;1\n", true,
         "A B | A-B:0/0 | A:,/0,0 B:/"},
        {"záporné počty",
         "TStanice\nA;0;-5;-3\nTHradlo\nH;1;-1\nTTratovyUsek\n1;A;H;-1\nTKryjiciDopravnu;1;"
         "1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;-2;-7\n"
         "rozvetveni\nTStanice;A\n-1;3\n-4;-4\n",
         true, "A H | A-H:0/0 | A:/"},
        {"počet mimo 32 bitů", "TStanice\nA;0;99999999999;0\n", false, "| |"},
        {"poloha mimo rozsah", "THradlo\nH;1E400;0\n", false, "| |"},
        {"číslo koleje 2e9",
         "TStanice\nA;0;1;0\nTStanicniKolej;2000000000\nTUkoncujiciKolej;0;L\nTUkoncujiciKolej;0;S\n", false,
         "| |"},
        {"číslo koleje 5e6",
         "TStanice\nA;0;1;0\nTStanicniKolej;5000000\nTUkoncujiciKolej;0;L\nTUkoncujiciKolej;0;S\n", false,
         "| |"},
        {"číslo koleje 1000",
         "TStanice\nA;0;1;0\nTStanicniKolej;1000\nTUkoncujiciKolej;0;L\nTUkoncujiciKolej;0;S\n", true,
         "A | | A:" + std::string(1000, ',') + "/" + std::string(1000, ',')},
    };
    for (const auto& p : pripady) {
        TTrat t;
        EXPECT_EQ(TratDM.NacistText(t, p.Text), p.Vysledek) << p.Nazev << ": " << TratDM.ChybaNacteni();
        EXPECT_EQ(Souhrn(t), p.Souhrn) << p.Nazev;
    }
    // The table has no column for the message, so one of its cases is read again to check the
    // reason given.
    TTrat t;
    EXPECT_FALSE(TratDM.NacistText(
        t, "TStanice\nA;0;1;0\nTStanicniKolej;5000000\nTUkoncujiciKolej;0;L\nTUkoncujiciKolej;0;S\n"));
    EXPECT_NE(TratDM.ChybaNacteni().find("příliš rozsáhlé"), std::string::npos) << TratDM.ChybaNacteni();
}

// A junction's matrices grow with the square of its tracks, and so does the work of reshaping
// them; its matrix block cannot address more than 255 columns anyway.
TEST_F(CteniTest, AJunctionStopsTakingSectionsAt255Tracks) {
    // One junction and 300 points, each joined to it by a section of one track. Every section has
    // its own far end, so the junction is the only point that can run out of room.
    std::string text = "TOdbocka\nO;0\n";
    for (int i = 0; i < 300; ++i)
        text += "THradlo\nH" + std::to_string(i) + ";1;0\n";
    for (int i = 0; i < 300; ++i)
        text += "TTratovyUsek\n1;O;H" + std::to_string(i) +
                ";0\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;0;0\n";
    TTrat t;
    EXPECT_FALSE(TratDM.NacistText(t, text));
    // With one track in each section, 255 accepted sections mean 255 tracks. The matrix of a
    // junction has one row for each of them and no extra row as a station has.
    EXPECT_EQ(t.Useky.Pocet(), 255);
    EXPECT_EQ(dynamic_cast<TOdbocka*>(t.Dopravny.Najit("O"))->Rychlosti.size(), 255u);
    EXPECT_NE(TratDM.ChybaNacteni().find("víc než 255"), std::string::npos);
}

// Markers and halts are filed in the order that inserting them one by one gives, however the
// file orders them (and without a walk from the list's front for each).
TEST_F(CteniTest, MarkersAndHaltsAreFiledAsOneByOneInsertionWouldFileThem) {
    std::mt19937 nahoda(7);
    std::string navesti, zastavky;
    // The reference lists are filled one by one through Vlozit, and what the reader produces is
    // compared with them.
    TSeznamNavesti vzor;
    TSeznamZastavek vzorZastavek;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        // Only 60 positions are possible, from 0 to 14,75 in steps of 0,25, so about 50 of the
        // 3000 items share each one. The order among equal positions is the part that a different
        // way of filing could get wrong.
        const double poloha = static_cast<double>(nahoda() % 60) / 4; // many equal positions
        navesti += "TRychlostnik;" + RealNaText(poloha) + ";" + std::to_string(i) + "\n";
        auto* r = new TRychlostnik;
        r->Poloha = poloha;
        // The speed serves as a label: i is unique, so comparing speeds shows exactly which marker
        // stands where. The halts are labelled by their names in the same way.
        r->Rychlost = i;
        vzor.Vlozit(r);
        zastavky += "TZastavka;Z" + std::to_string(i) + ";" + RealNaText(poloha) + ";0\n";
        auto* z = new TZastavka;
        z->Nazev = "Z" + std::to_string(i);
        z->Poloha = poloha;
        vzorZastavek.Vlozit(z);
    }
    TTrat t;
    // The number of halts stands in the head of the section and the number of L markers in the
    // track line. Both must equal n, or the reader would take too few lines or lines of the next
    // kind. B lies at 20, beyond every position used.
    ASSERT_TRUE(TratDM.NacistText(t, "THradlo\nA;0;0\nTHradlo\nB;20;0\nTTratovyUsek\n1;A;B;" +
                                         std::to_string(n) +
                                         "\nTKryjiciDopravnu;1;1L\nTKryjiciDopravnu;0;1S\nTTratovaKolej;" +
                                         std::to_string(n) + ";0\n" + navesti + zastavky));
    const TTratovyUsek* u = t.Useky.Prvky()[0];
    const auto precteno = u->Koleje[1]->NavestiL.Prvky();
    const auto ocekavano = vzor.Prvky();
    // The sizes must match before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(precteno.size(), ocekavano.size());
    for (size_t i = 0; i < precteno.size(); ++i)
        ASSERT_EQ(static_cast<TRychlostnik*>(precteno[i])->Rychlost,
                  static_cast<TRychlostnik*>(ocekavano[i])->Rychlost)
            << i;
    const auto z1 = u->Zastavky.Prvky();
    const auto z2 = vzorZastavek.Prvky();
    ASSERT_EQ(z1.size(), z2.size());
    for (size_t i = 0; i < z1.size(); ++i)
        ASSERT_EQ(z1[i]->Nazev, z2[i]->Nazev) << i;
}

// Whatever a reading leaves in the line is a line the writer can handle, and what the writer
// then writes reads back into the same line.
void OverConsistenci(const TTrat& t, const std::string& co) {
    // Compares pointers, not names: the ends of a section must be the very points that the line
    // holds, not ones dropped with a failed record.
    for (const TTratovyUsek* u : t.Useky.Prvky()) {
        bool zacatek = false, konec = false;
        for (const TDopravna* d : t.Dopravny.Prvky()) {
            zacatek = zacatek || d == u->PocatecniDopravna;
            konec = konec || d == u->KoncovaDopravna;
        }
        ASSERT_TRUE(zacatek && konec) << co;
    }
    std::string text;
    // The writer may refuse what a damaged file left in the line, but it must say why. There is
    // then no text to read back.
    if (!TratDM.ZapsatText(t, text)) {
        EXPECT_NE(TratDM.ChybaUlozeni(), "") << co;
        return;
    }
    // Equal positions included: one reading brings back the same line, which writes the same text.
    TTrat jednou;
    ASSERT_TRUE(TratDM.NacistText(jednou, text)) << co << ": " << TratDM.ChybaNacteni();
    EXPECT_EQ(RozdilTrati(t, jednou, {.SdilenaNastupiste = false}), "") << co;
    // Writing the line that was read back must give the same text again, so a further round of
    // saving and reading changes nothing.
    std::string znovu;
    ASSERT_TRUE(TratDM.ZapsatText(jednou, znovu)) << co;
    EXPECT_EQ(znovu, text) << co;
}

TEST_F(CteniTest, GarbageBinaryAndForeignFilesNeverBreakTheReader) {
    std::mt19937 nahoda(1);
    // One MiB of random bytes. The seed is fixed, so a failure comes back in the next run.
    std::string smeti(1 << 20, '\0');
    for (char& c : smeti)
        c = static_cast<char>(nahoda());
    TTrat t;
    // The return value is not checked, since random bytes have no expected result. What counts is
    // that the reading ends and that the line it leaves is consistent.
    TratDM.NacistText(t, smeti);
    OverConsistenci(t, "náhodné bajty");

    // A normative is no line: read, it would be an empty one, so it is refused.
    TTrat normativ;
    // This reading goes through TTrat itself, yet the reason is found in TratDM below.
    EXPECT_FALSE(normativ.Nacist(JIZDOMER_TEST_DATA "/normativ.csv"));
    EXPECT_TRUE(normativ.Dopravny.JePrazdny());
    EXPECT_EQ(TratDM.ChybaNacteni(), "Soubor není soubor trati: žádný jeho řádek není záznamem trati.");
}

TEST_F(CteniTest, EveryTruncationOfAFullFileReadsSafely) {
    const std::string cely = PrecistSoubor(std::filesystem::path(JIZDOMER_TEST_DATA) / "priklad.csv");
    // Steps of 3 bytes keep the number of readings down and still place cuts within tags, numbers
    // and line ends.
    for (size_t delka = 0; delka < cely.size(); delka += 3) {
        TTrat t;
        const bool vysledek = TratDM.NacistText(t, cely.substr(0, delka));
        OverConsistenci(t, "zkráceno na " + std::to_string(delka));
        // Cut after its tag and before its platform, the first station's record fails.
        if (delka >= 8 && delka < cely.find("TNastupiste")) {
            EXPECT_FALSE(vysledek) << delka;
        }
    }
}

// Random files built of the format's own pieces reach far deeper than random bytes.
TEST_F(CteniTest, RandomFilesOfRealRecordPiecesNeverBreakTheReader) {
    // Tags, names and numbers are mixed with an empty field, a huge count, a negative one and
    // "1.5" in the other notation. Whole records can arise by chance, so the code behind the tags
    // is reached as well.
    const std::vector<std::string> kusy = {"TStanice",
                                           "TOdbocka",
                                           "THradlo",
                                           "THlaska",
                                           "TTratovyUsek",
                                           "rozvetveni",
                                           "TStanicniKolej",
                                           "TUkoncujiciKolej",
                                           "TNastupiste",
                                           "TKryjiciDopravnu",
                                           "TTratovaKolej",
                                           "TRychlostnik",
                                           "TSklonovnik",
                                           "TZastavka",
                                           "A",
                                           "B",
                                           "C",
                                           "",
                                           "0",
                                           "1",
                                           "2",
                                           "3",
                                           "-1",
                                           "0,5",
                                           "1,5",
                                           "2,5",
                                           "10",
                                           "2000000000",
                                           "x",
                                           "1.5"};
    std::mt19937 nahoda(3);
    for (int pokus = 0; pokus < 3000; ++pokus) {
        std::string text;
        // From 0 to 79 lines, so an empty file can occur too; each line has 1 to 4 fields.
        const int radku = static_cast<int>(nahoda() % 80);
        for (int r = 0; r < radku; ++r) {
            const int poli = 1 + static_cast<int>(nahoda() % 4);
            for (int p = 0; p < poli; ++p)
                text += (p ? ";" : "") + kusy[nahoda() % kusy.size()];
            // Both line endings are mixed within one file, so the reader cannot settle on one of
            // them from the first line.
            text += nahoda() % 2 ? "\r\n" : "\n";
        }
        TTrat t;
        TratDM.NacistText(t, text);
        // The text itself is passed as the label, so a failure prints the file that caused it.
        OverConsistenci(t, text);
        // A failed ASSERT in the helper returns only from the helper. Without this check the loop
        // would go on and bury the first failure under later ones.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
