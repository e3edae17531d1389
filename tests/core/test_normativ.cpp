/*
 * Exercises a table of 17 rows of 32-bit integers that is read from and written to
 * semicolon-separated text. Most tests write a file into a folder of their own, load it, and check
 * both the result and what is left in the table, because a failed load may leave it partly filled.
 * Saving is compared byte by byte, including what remains on disk when it fails. The last tests
 * need no files: they resize the table directly and check how its owner replaces and drops it.
 */
#include "model/clChyba.h"
#include "model/clMain.h"
#include "normative/clNormativ.h"
#include "normative/dmNormativ.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string Pripravek = std::string(JIZDOMER_TEST_DATA) + "/normativ.csv";

// Binary mode keeps CR LF as it is on disk, so comparisons are of exact bytes. A file that can't
// be opened gives an empty string.
std::string Obsah(const fs::path& paSoubor) {
    std::ifstream f(paSoubor, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The stream closes on return, so the content is on disk before a test opens the file for reading.
void Zapsat(const fs::path& paSoubor, const std::string& paObsah) {
    std::ofstream f(paSoubor, std::ios::binary | std::ios::trunc);
    f << paObsah;
}

// 17 lines of paSloupcu columns joined with paKonecRadku; cell value = 10 * row + column.
std::string Tabulka(int paSloupcu, const std::string& paKonecRadku = "\r\n", int paRadku = 17) {
    std::string t;
    for (int k = 0; k < paRadku; ++k) {
        // The break goes before each row but the first, so the text ends without one and tests add
        // a final break themselves when they want it.
        if (k > 0)
            t += paKonecRadku;
        for (int l = 0; l < paSloupcu; ++l)
            t += (l ? ";" : "") + std::to_string(10 * k + l);
    }
    return t;
}

// With length 0 this tells that no row holds a cell, which is how the tests recognise a table that
// was never sized.
bool VsechnyRadkyMajiDelku(const TNormativ& paNormativ, std::size_t paDelka) {
    for (const auto& r : paNormativ.Tabulka)
        if (r.size() != paDelka)
            return false;
    return true;
}

// Gives each test a fresh folder and an empty table, and removes the folder afterwards even if the
// test failed.
class NormativSoubory : public ::testing::Test {
protected:
    void SetUp() override {
        Slozka =
            fs::temp_directory_path() / ("normativ-" + std::to_string(std::random_device{}()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name of a parameterized test contains a slash, such as "NactiSelze/0", so the path
        // can be two levels deep and both must be created.
        fs::create_directories(Slozka);
    }
    void TearDown() override {
        std::error_code ec;
        // One test makes this file read-only. Elsewhere it may not exist, and the error code
        // overload keeps that from throwing.
        fs::permissions(Slozka / "normativ.csv", fs::perms::owner_all, ec);
        fs::remove_all(Slozka, ec);
    }
    // Loads text written to a file; the normative is created fresh for every call.
    bool NacistText(const std::string& paText) {
        Zapsat(Slozka / "vstup.csv", paText);
        // Without the reset, rows left by an earlier load in the same test could satisfy the
        // checks after a failed one.
        N = TNormativ();
        return N.Nacist((Slozka / "vstup.csv").string());
    }
    // The order of a directory listing is unspecified, so sort the result before comparing more
    // than one name.
    std::vector<fs::path> SouboryVeSlozce() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(Slozka))
            out.push_back(e.path().filename());
        return out;
    }
    fs::path Slozka;
    TNormativ N;
};

TEST_F(NormativSoubory, PripravekSeNacteCely) {
    ASSERT_TRUE(N.Nacist(Pripravek));
    EXPECT_TRUE(VsechnyRadkyMajiDelku(N, 12));
    EXPECT_EQ(N.Tabulka[0], (std::vector<std::int32_t>{200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000,
                                                       2200, 2400}));
    // The corner cells of rows 1 and 16 would show a shifted or transposed table.
    EXPECT_EQ(N.Tabulka[1][0], 120);
    EXPECT_EQ(N.Tabulka[1][11], 65);
    EXPECT_EQ(N.Tabulka[16][0], 45);
    EXPECT_EQ(N.Tabulka[16][11], 20);
}

TEST_F(NormativSoubory, ZapisNactenehoDaStejneBajty) {
    ASSERT_TRUE(N.Nacist(Pripravek));
    const fs::path cil = Slozka / "zpet.csv";
    ASSERT_TRUE(N.Ulozit(cil.string()));
    const std::string zapsano = Obsah(cil);
    EXPECT_EQ(zapsano, Obsah(Pripravek));
    // 17 rows need 16 breaks between them.
    EXPECT_EQ(std::count(zapsano.begin(), zapsano.end(), '\n'), 16);
    EXPECT_NE(zapsano.back(), '\n') << "no line break after the last row";
    TNormativ zpet;
    ASSERT_TRUE(zpet.Nacist(cil.string()));
    EXPECT_EQ(zpet.Tabulka, N.Tabulka);
}

TEST_F(NormativSoubory, ZapisPiseZapornaCislaAPrazdneRadky) {
    N.NastavitPocetSloupcu(2);
    N.Tabulka[0] = {-5, 2147483647};
    // Written as a subtraction because 2147483648 doesn't fit in an int literal. The row has one
    // cell while the others have two, so the writer must go by each row's own length.
    N.Tabulka[3] = {-2147483647 - 1};
    N.Tabulka[16].clear();
    const fs::path cil = Slozka / "n.csv";
    ASSERT_TRUE(N.Ulozit(cil.string()));
    // The text ends with a break only because row 16 is empty: the sixteenth break is followed by
    // nothing.
    EXPECT_EQ(Obsah(cil), "-5;2147483647\r\n0;0\r\n0;0\r\n-2147483648\r\n0;0\r\n0;0\r\n0;0\r\n0;0\r\n0;0\r\n"
                          "0;0\r\n0;0\r\n0;0\r\n0;0\r\n0;0\r\n0;0\r\n0;0\r\n");
    EXPECT_EQ(NormativDM.Normativ, nullptr) << "no reference kept after writing";
}

TEST_F(NormativSoubory, NikdyNenactenyNormativDaSestnactPrazdnychRadku) {
    const fs::path cil = Slozka / "prazdny.csv";
    ASSERT_TRUE(N.Ulozit(cil.string()));
    std::string ocekavane;
    for (int i = 0; i < 16; ++i)
        ocekavane += "\r\n";
    EXPECT_EQ(Obsah(cil), ocekavane);
    TNormativ zpet;
    // The empty first line counts as one column, and its empty field then fails as a number.
    EXPECT_FALSE(zpet.Nacist(cil.string())) << "an empty field is not a number";
}

TEST_F(NormativSoubory, CteIKonceRadkuLf) {
    ASSERT_TRUE(NacistText(Tabulka(3, "\n")));
    TNormativ crlf;
    Zapsat(Slozka / "crlf.csv", Tabulka(3));
    ASSERT_TRUE(crlf.Nacist((Slozka / "crlf.csv").string()));
    EXPECT_EQ(N.Tabulka, crlf.Tabulka);
    EXPECT_EQ(N.Tabulka[16], (std::vector<std::int32_t>{160, 161, 162}));
}

TEST_F(NormativSoubory, PocetSloupcuUrcujePrvniRadek) {
    // three ";" -> four columns; the extra fields of later lines and the lines after the 17th are ignored
    std::string delsi;
    for (int k = 0; k < 17; ++k) {
        for (int l = 0; l < 4; ++l)
            delsi += (l ? ";" : "") + std::to_string(10 * k + l);
        // Row 1 becomes "10;11;12;13;999;abc". As "abc" is no number, the load succeeds only if
        // surplus fields are left unparsed.
        delsi += (k > 0 ? ";999;abc" : "") + std::string("\r\n");
    }
    delsi += "nesmysl;;\r\n";
    ASSERT_TRUE(NacistText(delsi));
    EXPECT_TRUE(VsechnyRadkyMajiDelku(N, 4));
    EXPECT_EQ(N.Tabulka[5], (std::vector<std::int32_t>{50, 51, 52, 53}));
    EXPECT_TRUE(NacistText(Tabulka(4) + "\r\n")); // a final line break is fine too
}

TEST_F(NormativSoubory, KratsiPozdejsiRadekSelzeARadkyZustanouNactene) {
    std::string t = Tabulka(4);
    const std::string radek5 = "50;51;52;53";
    t.replace(t.find(radek5), radek5.size(), "50;51;52");
    EXPECT_FALSE(NacistText(t));
    EXPECT_TRUE(VsechnyRadkyMajiDelku(N, 4));
    EXPECT_EQ(N.Tabulka[4], (std::vector<std::int32_t>{40, 41, 42, 43}));
    // The three fields present are stored before the fourth is found missing. That cell and the
    // rows after it keep the zeros they got when the table was sized from the first line.
    EXPECT_EQ(N.Tabulka[5], (std::vector<std::int32_t>{50, 51, 52, 0}));
    EXPECT_EQ(N.Tabulka[6], (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(NormativSoubory, Soubor16RadkuSelze) {
    EXPECT_FALSE(NacistText(Tabulka(3, "\r\n", 16)));
    // A break after row 15 doesn't make up for the missing seventeenth row.
    EXPECT_FALSE(NacistText(Tabulka(3, "\r\n", 16) + "\r\n"));
    EXPECT_EQ(N.Tabulka[15], (std::vector<std::int32_t>{150, 151, 152}));
    EXPECT_EQ(N.Tabulka[16], (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(NormativSoubory, NejvyseDveStePadesatPetSloupcu) {
    ASSERT_TRUE(NacistText(Tabulka(255)));
    EXPECT_TRUE(VsechnyRadkyMajiDelku(N, 255));
    EXPECT_EQ(N.Tabulka[16][254], 160 + 254);
    // 255 columns is the limit, so 256 is the first count to be refused.
    EXPECT_FALSE(NacistText(Tabulka(256)));
    EXPECT_TRUE(VsechnyRadkyMajiDelku(N, 0)) << "too many columns is refused before anything is sized";
}

struct PripadVadnehoPole {
    const char* Popis;
    std::string Nahrada; // replaces "20" in row 2, column 0
};

void PrintTo(const PripadVadnehoPole& p, std::ostream* os) {
    std::string popis = p.Popis;
    std::replace(popis.begin(), popis.end(), ' ', '_');
    *os << popis;
}

// The fixture already derives from the test class, so the parameter comes in through the interface
// class; TestWithParam would bring in a second test base.
class VadnePole : public NormativSoubory, public ::testing::WithParamInterface<PripadVadnehoPole> {};

TEST_P(VadnePole, NactiSelze) {
    std::string t = Tabulka(3);
    // Searching with the line break and semicolon pins the match to a whole first field; adding 2
    // skips CR LF so that only the digits are replaced.
    t.replace(t.find("\r\n20;") + 2, 2, GetParam().Nahrada);
    EXPECT_FALSE(NacistText(t)) << GetParam().Popis;
    EXPECT_EQ(N.Tabulka[1], (std::vector<std::int32_t>{10, 11, 12})) << "rows before the fault stay";
}

// 2147483648 is one above the largest 32-bit value. The zero byte case gives its length
// explicitly, as the literal alone would end at the zero and leave a valid "2". A lone CR must
// count as a bad character, not as a line end.
INSTANTIATE_TEST_SUITE_P(
    Pripady, VadnePole,
    ::testing::Values(PripadVadnehoPole{"prazdne", ""}, PripadVadnehoPole{"mezera pred", " 20"},
                      PripadVadnehoPole{"mezera za", "20 "}, PripadVadnehoPole{"plus", "+20"},
                      PripadVadnehoPole{"desetinne s carkou", "20,5"},
                      PripadVadnehoPole{"desetinne s teckou", "20.0"}, PripadVadnehoPole{"pismena", "dvacet"},
                      PripadVadnehoPole{"sestnactkove", "0x14"},
                      PripadVadnehoPole{"prilis velke", "2147483648"},
                      PripadVadnehoPole{"obrovske", "99999999999999999999999999999"},
                      PripadVadnehoPole{"uvozovky", "\"20\""},
                      PripadVadnehoPole{"nulovy bajt", std::string("2\0", 2)},
                      PripadVadnehoPole{"osamely CR", "2\r0"}));

TEST_F(NormativSoubory, NepritomnySouborNeboSlozkaSelze) {
    N.NastavitPocetSloupcu(1);
    N.Tabulka[0][0] = 7;
    // Calls the loader directly, because NacistText would replace the table and lose the 7 that
    // has to survive.
    EXPECT_FALSE(N.Nacist((Slozka / "neni.csv").string()));
    EXPECT_FALSE(N.Nacist(Slozka.string()));
    EXPECT_FALSE(N.Nacist(""));
    EXPECT_EQ(N.Tabulka[0][0], 7) << "nothing read, nothing changed";
}

TEST_F(NormativSoubory, RouraSeNecte) {
    const fs::path roura = Slozka / "roura.csv";
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a loader
    // that simply opened it would hang the test here.
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    EXPECT_FALSE(N.Nacist(roura.string())) << "must return without waiting for a writer";
}

TEST_F(NormativSoubory, NepratelskeSouboryNespadnou) {
    // Each must simply fail, quickly and within bounded memory.
    std::mt19937 gen(42);
    // The fixed seed makes the garbage the same on every run, so a failure can be repeated.
    std::string smeti(100000, '\0');
    for (char& c : smeti)
        c = static_cast<char>(gen());
    const std::string souborTrati =
        "TStanice\r\nA;0;2;1\r\nTStanicniKolej;1\r\nTUkoncujiciKolej;0,3;L1\r\nTHradlo\r\nH1;5,2;0\r\n"
        "TTratovyUsek\r\n1;A;H1;1\r\nrozvetveni\r\nTStanice;A\r\n3;0\r\n";
    const std::string pripady[] = {
        "",                               // empty: one column, empty field
        "\r\n",                           // empty first line
        smeti,                            // binary garbage
        souborTrati,                      // a line file
        std::string(10'000'000, ';'),     // claims ten million columns
        std::string(5'000'000, '7'),      // one endless number, no line break
        std::string(200'000, '\n'),       // nothing but line breaks
        Tabulka(3).replace(0, 1, "\x8E"), // Windows-1250 byte in a number
        "\xEF\xBB\xBF" + Tabulka(300),    // byte order mark, too many columns
    };
    for (const std::string& p : pripady) {
        EXPECT_FALSE(NacistText(p)) << "case of " << p.size() << " bytes";
        // The column limit has to hold after a failed load too; it is what bounds the memory a
        // file can claim.
        for (const auto& r : N.Tabulka)
            EXPECT_LE(r.size(), TNormativDM::NejvicSloupcu);
    }
}

TEST_F(NormativSoubory, ZnackaPoradiBajtuSePreskoci) {
    // Taken as text, the three mark bytes would stick to the first field and make "0" an invalid
    // number.
    ASSERT_TRUE(NacistText("\xEF\xBB\xBF" + Tabulka(2)));
    EXPECT_EQ(N.Tabulka[0], (std::vector<std::int32_t>{0, 1}));
}

TEST_F(NormativSoubory, UlozeniPrepiseStaryObsahANezanechaDocasneSoubory) {
    const fs::path cil = Slozka / "normativ.csv";
    // Longer than the new content: 17 rows of 12 numbers, each at most 11 characters, take under
    // 2,500 bytes with separators. Any old bytes left behind would therefore show in the
    // comparison.
    Zapsat(cil, std::string(5000, 'x'));
    ASSERT_TRUE(N.Nacist(Pripravek));
    ASSERT_TRUE(N.Ulozit(cil.string()));
    EXPECT_EQ(Obsah(cil), Obsah(Pripravek));
    EXPECT_EQ(SouboryVeSlozce(), std::vector<fs::path>{"normativ.csv"});
}

TEST_F(NormativSoubory, NeuspesneUlozeniNechaStaryObsah) {
    ASSERT_TRUE(N.Nacist(Pripravek));
    // a folder that does not exist
    EXPECT_FALSE(N.Ulozit((Slozka / "neni" / "n.csv").string()));
    // a read-only file
    const fs::path cil = Slozka / "normativ.csv";
    Zapsat(cil, "stary obsah");
    // Leaves read permission only, so the old content can still be checked below; TearDown gives
    // the rights back.
    fs::permissions(cil, fs::perms::owner_read);
    EXPECT_FALSE(N.Ulozit(cil.string()));
    EXPECT_EQ(Obsah(cil), "stary obsah");
    // a folder in the target's place
    fs::create_directory(Slozka / "slozka.csv");
    EXPECT_FALSE(N.Ulozit((Slozka / "slozka.csv").string()));
    EXPECT_TRUE(fs::is_directory(Slozka / "slozka.csv"));
    std::vector<fs::path> soubory = SouboryVeSlozce();
    std::sort(soubory.begin(), soubory.end());
    EXPECT_EQ(soubory, (std::vector<fs::path>{"normativ.csv", "slozka.csv"})) << "no temporary file left";
    // The shared storage object must let go of the table after a failed save just as after a
    // successful one.
    EXPECT_EQ(NormativDM.Normativ, nullptr);
}

TEST_F(NormativSoubory, UlozeniPresOdkazPrepiseCil) {
    const fs::path cil = Slozka / "skutecny.csv";
    Zapsat(cil, "stary");
    fs::create_symlink(cil, Slozka / "odkaz.csv");
    ASSERT_TRUE(N.Nacist(Pripravek));
    ASSERT_TRUE(N.Ulozit((Slozka / "odkaz.csv").string()));
    // Renaming a new file over the link's own path would turn the link into a regular file and
    // leave the target old, so both are checked.
    EXPECT_TRUE(fs::is_symlink(Slozka / "odkaz.csv"));
    EXPECT_EQ(Obsah(cil), Obsah(Pripravek));
}

TEST(NastavitPocetSloupcu, ZachovaHodnotyANoveBunkyJsouNulove) {
    TNormativ n;
    n.NastavitPocetSloupcu(2);
    n.Tabulka[3] = {5, 6};
    n.NastavitPocetSloupcu(4);
    EXPECT_TRUE(VsechnyRadkyMajiDelku(n, 4));
    // Resizing works on the right edge: growing appends zeros and shrinking below cuts the last
    // columns off, so {5, 6} becomes {5, 6, 0, 0} and then {5}.
    EXPECT_EQ(n.Tabulka[3], (std::vector<std::int32_t>{5, 6, 0, 0}));
    n.NastavitPocetSloupcu(1);
    EXPECT_EQ(n.Tabulka[3], (std::vector<std::int32_t>{5}));
    n.NastavitPocetSloupcu(0);
    EXPECT_TRUE(VsechnyRadkyMajiDelku(n, 0));
}

TEST(NastavitPocetSloupcu, ZapornyPocetJeChyba) {
    TNormativ n;
    n.NastavitPocetSloupcu(3);
    try {
        n.NastavitPocetSloupcu(-1);
        FAIL() << "no error";
    } catch (const EChyba& e) {
        EXPECT_STREQ(e.what(), "Parametr paPocet (-1) je mimo rozsah!");
    }
    // The count is checked before the first row is touched, so a refused call leaves the width at
    // 3.
    EXPECT_TRUE(VsechnyRadkyMajiDelku(n, 3));
}

TEST(MainNormativ, NovyNahradiStaryAZrusitJejOdstrani) {
    TMain m;
    EXPECT_EQ(m.Normativ, nullptr);
    m.NovyNormativ();
    ASSERT_NE(m.Normativ, nullptr);
    EXPECT_TRUE(VsechnyRadkyMajiDelku(*m.Normativ, 0));
    // Gives the old table a width, so that the next check can tell a new object from the old one
    // kept.
    m.Normativ->NastavitPocetSloupcu(3);
    m.NovyNormativ();
    EXPECT_TRUE(VsechnyRadkyMajiDelku(*m.Normativ, 0)) << "a new normative starts empty";
    m.NovaTrat();
    m.ZrusitNormativ();
    EXPECT_EQ(m.Normativ, nullptr);
    EXPECT_NE(m.Trat, nullptr) << "the line is not the normative's business";
    m.NovyNormativ(); // freed by the destructor (the sanitizer build sees a leak otherwise)
}

} // namespace
