/*
 * Checks the text form of a train list in both directions: a list is written, read back and
 * compared, and hand-made texts are read for their messages. Faults fall into two levels. A bad
 * header refuses the whole text through Uspech and Chyba, while a bad train record is skipped with
 * one numbered message in Hlaseni and the others are still read. The writer refuses what the
 * reader would not take. The decimal separator is shared state used by both writing and reading,
 * so a test that changes it has to set it back for those that follow.
 */
#include "storage/Cisla.h"
#include "test_dmTrat_pomoc.h"
#include "vlaky/dmVlaky.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace test_trat;

namespace {

const std::string Zahlavi = "JizdomerVlaky;1\ntrat;lesna.csv\n";
// A valid train record with its points; the rows below break one field at a time.
const std::string Pevna = "vlak;Os 5203;osobní;18000;120;48;80;0,35;0,5;0;0;60;30;#C00000;plná";
// Two points of four fields each: name, stay, track, line track. The leading semicolon joins them
// to the 15 fields of Pevna, giving 23, the smallest complete record; the empty field after the
// last semicolon counts too.
const std::string DvaBody = ";Horní Lesná;;1;;Kamenec;;2;";

// Gives two trains that differ in nearly every field, so a swapped or dropped field shows up in
// the comparison. Departure 5:12 is stored as 18720 seconds from midnight.
RVlak Vlak(const std::string& paCislo, bool paOsobni) {
    RVlak v;
    v.Cislo = paCislo;
    v.Odjezd = 5 * 3600 + 12 * 60;
    v.Data.Osobni = paOsobni;
    v.Data.Vaha = paOsobni ? 120 : 1450;
    v.Data.DelkaVlaku = paOsobni ? 48 : 520;
    v.Data.StanovenaRychlost = paOsobni ? 80 : 60;
    v.Data.Zrychleni = paOsobni ? 0.35 : 0.125;
    v.Data.Zpomaleni = 0.5;
    v.Data.PocatecniRychlost = 0;
    v.Data.KoncovaRychlost = paOsobni ? 0 : 40;
    v.Barva = paOsobni ? "#C00000" : "#0000a0";
    v.Styl = paOsobni ? EStylCary::Plna : EStylCary::Carkovana;
    // The points mix missing values with given ones. A stay of 0 at Kamenec must not come back as
    // a missing stay, and the last point has no line track because no section follows the
    // destination.
    v.Body = {{"Horní Lesná", std::nullopt, 1, 1},
              {"Lesná zastávka", 45, std::nullopt, std::nullopt},
              {"Kamenec", 0, 2, std::nullopt}};
    return v;
}

RSeznamVlaku Seznam() {
    RSeznamVlaku s;
    s.Trat = "lesna_kamenec.csv";
    s.Vlaky = {Vlak("Os 5203", true), Vlak("Pn 66410", false)};
    return s;
}

class SeznamVlaku : public SouborovyTest {};

// Optional values compare equal when both are missing or both hold the same number, so a missing
// stay and a stay of 0 count as different.
bool StejneBody(const RBodVlaku& a, const RBodVlaku& b) {
    return a.Nazev == b.Nazev && a.Pobyt == b.Pobyt && a.Kolej == b.Kolej && a.KolejUseku == b.KolejUseku;
}

// Doubles are compared exactly, since reading must restore the very value that was written. The
// stays PobytStanice and PobytZastavka are not set by Vlak, so their defaults make the trip.
void OcekavatStejne(const RVlak& a, const RVlak& b) {
    EXPECT_EQ(a.Cislo, b.Cislo);
    EXPECT_EQ(a.Odjezd, b.Odjezd);
    EXPECT_EQ(a.Data.Osobni, b.Data.Osobni);
    EXPECT_EQ(a.Data.Vaha, b.Data.Vaha);
    EXPECT_EQ(a.Data.DelkaVlaku, b.Data.DelkaVlaku);
    EXPECT_EQ(a.Data.StanovenaRychlost, b.Data.StanovenaRychlost);
    EXPECT_EQ(a.Data.Zrychleni, b.Data.Zrychleni);
    EXPECT_EQ(a.Data.Zpomaleni, b.Data.Zpomaleni);
    EXPECT_EQ(a.Data.PocatecniRychlost, b.Data.PocatecniRychlost);
    EXPECT_EQ(a.Data.KoncovaRychlost, b.Data.KoncovaRychlost);
    EXPECT_EQ(a.Data.PobytStanice, b.Data.PobytStanice);
    EXPECT_EQ(a.Data.PobytZastavka, b.Data.PobytZastavka);
    EXPECT_EQ(a.Barva, b.Barva);
    EXPECT_EQ(a.Styl, b.Styl);
    // A differing count leaves this function here, before the loop could index past the shorter
    // list; the calling test itself goes on.
    ASSERT_EQ(a.Body.size(), b.Body.size());
    for (std::size_t i = 0; i < a.Body.size(); ++i)
        EXPECT_TRUE(StejneBody(a.Body[i], b.Body[i])) << i;
}

} // namespace

TEST_F(SeznamVlaku, UlozenyACtenyZpetJeStejnyBajtZaBajtem) {
    const RSeznamVlaku puvodni = Seznam();
    const auto soubor = Cesta("vlaky.csv").string();
    ASSERT_TRUE(UlozitVlaky(puvodni, soubor).Uspech);
    const std::string bajty = PrecistSoubor(soubor);
    // The 35 characters are 15 of the first line, 2 of the line end and 18 of
    // "trat;lesna_kamenec".
    EXPECT_EQ(bajty.substr(0, 35), "JizdomerVlaky;1\r\ntrat;lesna_kamenec");
    EXPECT_NE(bajty.find(";0,35;0,5;"), std::string::npos) << bajty;
    // The first line feed must directly follow the first carriage return, so the first line does
    // not end in a bare one.
    EXPECT_EQ(bajty.find('\n'), bajty.find("\r\n") + 1);

    const RCteniVlaku cteni = NacistVlaky(soubor);
    ASSERT_TRUE(cteni.Uspech) << cteni.Chyba;
    EXPECT_TRUE(cteni.Hlaseni.empty());
    EXPECT_EQ(cteni.Seznam.Trat, puvodni.Trat);
    ASSERT_EQ(cteni.Seznam.Vlaky.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        OcekavatStejne(cteni.Seznam.Vlaky[i], puvodni.Vlaky[i]);

    // Writing the list just read must give the same bytes, which also covers anything the field
    // comparison leaves out.
    ASSERT_TRUE(UlozitVlaky(cteni.Seznam, Cesta("znovu.csv").string()).Uspech);
    EXPECT_EQ(PrecistSoubor(Cesta("znovu.csv")), bajty);
}

TEST_F(SeznamVlaku, ObaDesetinneOddelovaceCtouSvujZapis) {
    for (const char oddelovac : {',', '.'}) {
        NastavitOddelovac(oddelovac);
        std::string text;
        ASSERT_TRUE(ZapsatVlakyText(Seznam(), text).Uspech);
        // Only the freight train has the acceleration 0.125, so this finds the separator in that
        // very field.
        EXPECT_NE(text.find(std::string(";0") + oddelovac + "125;"), std::string::npos) << text;
        const RCteniVlaku cteni = NacistVlakyText(text);
        ASSERT_TRUE(cteni.Uspech);
        ASSERT_EQ(cteni.Seznam.Vlaky.size(), 2u) << ::testing::PrintToString(cteni.Hlaseni);
        EXPECT_EQ(cteni.Seznam.Vlaky[1].Data.Zrychleni, 0.125);
    }
    // The other separator is refused with the expected one named, as in the line file.
    NastavitOddelovac(',');
    // Field 8 has a point while the comma is in force. Fields are counted from 1 with "vlak" as
    // the first, and only this train is lost, not the whole text.
    const RCteniVlaku cteni = NacistVlakyText(
        Zahlavi + "vlak;Os 1;osobní;0;1;1;80;0.35;0,5;0;0;60;30;#000000;plná" + DvaBody + "\n");
    ASSERT_EQ(cteni.Hlaseni.size(), 1u);
    EXPECT_EQ(cteni.Hlaseni[0],
              "Řádek 3: Pole 8: „0.35“ není číslo s desetinným oddělovačem „,“. Vlak se nenačetl.");
}

TEST_F(SeznamVlaku, CteWindows1250ACrLfILf) {
    // "Horní Lesná" in Windows-1250: í = 0xED, á = 0xE1; the halt's line stays UTF-8.
    const std::string text =
        "JizdomerVlaky;1\r\ntrat;lesna.csv\r\n"
        "vlak;Os 1;osobn\xED;0;1;1;80;0,35;0,5;0;0;60;30;#000000;pln\xE1;Horn\xED Lesn\xE1;;;;"
        "Kamenec;;;\n"
        "vlak;Os 3;osobní;60;1;1;80;0,35;0,5;0;0;60;30;#000000;plná;Kamenec;;;;Horní Lesná;;;\r\n";
    const RCteniVlaku cteni = NacistVlakyText(text);
    ASSERT_TRUE(cteni.Uspech) << cteni.Chyba;
    EXPECT_TRUE(cteni.Hlaseni.empty()) << ::testing::PrintToString(cteni.Hlaseni);
    ASSERT_EQ(cteni.Seznam.Vlaky.size(), 2u);
    EXPECT_EQ(cteni.Seznam.Vlaky[0].Body[0].Nazev, "Horní Lesná");
    EXPECT_EQ(cteni.Seznam.Vlaky[1].Body[1].Nazev, "Horní Lesná");
}

// One refused record. Jmeno becomes part of the test's name, so it must be unique and made of
// letters and digits without accents.
struct RChybnyZaznam {
    const char* Jmeno;
    std::string Radek;
    std::string Zprava; // of line 4, the refused one between two good trains
};

class ChybnyZaznamVlaku : public ::testing::TestWithParam<RChybnyZaznam> {
protected:
    // The rows are written with decimal commas, so the comma is forced here and the former
    // separator kept for TearDown, which runs even after a failed assertion.
    void SetUp() override {
        puvodni_ = Oddelovac();
        NastavitOddelovac(',');
    }
    void TearDown() override { NastavitOddelovac(puvodni_); }
    char puvodni_ = ',';
};

TEST_P(ChybnyZaznamVlaku, OdmitneSeSCislemRadkuAOstatniVlakySeCtou) {
    const std::string text =
        Zahlavi + Pevna + DvaBody + "\n" + GetParam().Radek + "\r\n" + Pevna + DvaBody + "\n";
    const RCteniVlaku cteni = NacistVlakyText(text);
    ASSERT_TRUE(cteni.Uspech) << cteni.Chyba;
    EXPECT_EQ(cteni.Seznam.Vlaky.size(), 2u);
    // One message in all: a record is reported once, and the two good trains sharing one number
    // raise none.
    ASSERT_EQ(cteni.Hlaseni.size(), 1u) << ::testing::PrintToString(cteni.Hlaseni);
    EXPECT_EQ(cteni.Hlaseni[0], "Řádek 4: " + GetParam().Zprava + " Vlak se nenačetl.");
}

// Fields 8 to 15, all valid. Rows that break one of the first seven fields put their own in front
// of it, and those that break a point add their own points after it.
const std::string S = ";0,35;0,5;0;0;60;30;#000000;plná";
// Several rows sit right at a limit: departure 86400 is one past the last second of the day, and
// speed 0 is one below the minimum. One extra field after two whole points makes 9 point fields,
// which do not divide by four. The last row has 5001 fields, over the 4015 that equal 15 + 4 ×
// 1000.
INSTANTIATE_TEST_SUITE_P(
    Zaznamy, ChybnyZaznamVlaku,
    ::testing::Values(
        RChybnyZaznam{"NeznamyZaznam", "lokomotiva;754", "neznámý záznam; vlak začíná „vlak;“."},
        RChybnyZaznam{
            "Useknuty", "vlak;Os 7;osobní;0",
            "Záznam vlaku je neúplný: potřebuje alespoň 23 polí (s výchozí a cílovou dopravnou), má jich 4."},
        RChybnyZaznam{"ObrovskeCislo", "vlak;Os 7;osobní;99999999999999;1;1;80" + S + DvaBody,
                      "Pole 4: „99999999999999“ není celé číslo."},
        RChybnyZaznam{"NeuplnaDopravna", "vlak;Os 7;osobní;0;1;1;80" + S + DvaBody + ";Lomnička",
                      "Dopravny vlaku nemají po čtyřech polích (název; pobyt; kolej; traťová kolej)."},
        RChybnyZaznam{"Druh", "vlak;Os 7;rychlík;0;1;1;80" + S + DvaBody,
                      "Pole 3: druh vlaku musí být „osobní“ nebo „nákladní“."},
        RChybnyZaznam{"OdjezdPoPulnoci", "vlak;Os 7;osobní;86400;1;1;80" + S + DvaBody,
                      "Odjezd (s od půlnoci) 86400 leží mimo rozsah 0 až 86399."},
        RChybnyZaznam{"RychlostNeniCislo", "vlak;Os 7;osobní;0;1;1;rychle" + S + DvaBody,
                      "Pole 7: „rychle“ není celé číslo."},
        RChybnyZaznam{"NulovaRychlost", "vlak;Os 7;osobní;0;1;1;0" + S + DvaBody,
                      "Stanovená rychlost (km/h) 0 leží mimo rozsah 1 až 1000."},
        RChybnyZaznam{"ZaporneZrychleni",
                      "vlak;Os 7;osobní;0;1;1;80;-0,35;0,5;0;0;60;30;#000000;plná" + DvaBody,
                      "Zrychlení musí být kladné číslo menší než 100 m/s²."},
        RChybnyZaznam{"Barva", "vlak;Os 7;osobní;0;1;1;80;0,35;0,5;0;0;60;30;červená;plná" + DvaBody,
                      "Barva „červená“ není ve tvaru #RRGGBB."},
        RChybnyZaznam{"Styl", "vlak;Os 7;osobní;0;1;1;80;0,35;0,5;0;0;60;30;#000000;vlnitá" + DvaBody,
                      "Pole 15: styl čáry musí být „plná“, „čárkovaná“ nebo „tečkovaná“."},
        RChybnyZaznam{"BezCisla", "vlak;;osobní;0;1;1;80" + S + DvaBody, "Vlak nemá číslo."},
        RChybnyZaznam{"BodBezNazvu", "vlak;Os 7;osobní;0;1;1;80" + S + ";Kamenec;;;;;;;",
                      "Bod 2: chybí název dopravny."},
        RChybnyZaznam{"PobytNeniCislo", "vlak;Os 7;osobní;0;1;1;80" + S + ";Kamenec;dlouho;;;Lesná;;;",
                      "Bod 1: pobyt není celé číslo."},
        RChybnyZaznam{"TratovaKolejTri", "vlak;Os 7;osobní;0;1;1;80" + S + ";Kamenec;;;3;Lesná;;;",
                      "Bod 1: traťová kolej 3 leží mimo rozsah 1 až 2."},
        RChybnyZaznam{"TratovaKolejZaCilem", "vlak;Os 7;osobní;0;1;1;80" + S + ";Kamenec;;;;Lesná;;;1",
                      "Bod 2: za cílovou dopravnou už žádný úsek není."},
        RChybnyZaznam{"ObrovskyPocetPoli", "vlak" + std::string(5000, ';'), "Záznam má víc než 4015 polí."}),
    [](const auto& paInfo) { return std::string(paInfo.param.Jmeno); });

TEST_F(SeznamVlaku, SouborBezHlavickyNeboJineVerzeSeOdmitneCely) {
    // An empty text and a line file get the same message, as neither starts with the header. The
    // UTF-16 case gives its length of 4, because a string built from the literal alone would end
    // at the first zero byte.
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"", "Soubor není seznam vlaků: první řádek nezačíná „JizdomerVlaky;“."},
        {"TStanice\r\nHorní Lesná;0;3;2\r\n",
         "Soubor není seznam vlaků: první řádek nezačíná „JizdomerVlaky;“."},
        {"JizdomerVlaky;x\r\n", "Soubor není seznam vlaků: první řádek nenese číslo verze."},
        {"JizdomerVlaky;2\r\ntrat;a.csv\r\n", "Seznam vlaků má verzi 2; tento program čte verzi 1."},
        {"JizdomerVlaky;1\r\n" + Pevna + DvaBody + "\r\n",
         "Řádek 2: chybí záznam „trat;“ s názvem souboru trati, ke které vlaky patří."},
        {std::string("J\0i\0", 4),
         "Soubor není seznam vlaků: obsahuje nulové bajty (je zřejmě v kódování UTF-16); "
         "seznam se čte jen v UTF-8 nebo Windows-1250."},
    };
    for (const auto& [text, zprava] : pripady) {
        const RCteniVlaku cteni = NacistVlakyText(text);
        EXPECT_FALSE(cteni.Uspech);
        EXPECT_EQ(cteni.Chyba, zprava);
        EXPECT_TRUE(cteni.Seznam.Vlaky.empty());
    }
    // 64u << 20 is 67108864 bytes, so this text is a single byte over the limit.
    const RCteniVlaku velky = NacistVlakyText(std::string((64u << 20) + 1, 'x'));
    EXPECT_FALSE(velky.Uspech);
    EXPECT_EQ(velky.Chyba, "Obsah souboru je větší než 64 MiB; tak velký seznam vlaků to být nemůže.");
    // The path is a folder, which has to end as a failed reading too.
    EXPECT_FALSE(NacistVlaky(Slozka.string()).Uspech);
}

TEST_F(SeznamVlaku, VlakMimoTratSeOhlasiAZustane) {
    TTrat trat;
    auto* lesna = Stanice(trat, "Horní Lesná", 0, {1, 2});
    auto* kamenec = Stanice(trat, "Kamenec", 12, {1, 2});
    // The halt has to be on the line: both trains pass it, so without it there would be further
    // messages.
    Zastavka(Usek(trat, lesna, kamenec, 1), "Lesná zastávka", 4);
    RSeznamVlaku seznam = Seznam();
    seznam.Vlaky[1].Body[2].Nazev = "Lomnička";
    std::string text;
    ASSERT_TRUE(ZapsatVlakyText(seznam, text).Uspech);
    // Passing the line turns on the check of the names. An unknown name only adds a message, so
    // the train stays in the list, unlike a record that cannot be read.
    const RCteniVlaku cteni = NacistVlakyText(text, &trat);
    ASSERT_TRUE(cteni.Uspech);
    ASSERT_EQ(cteni.Seznam.Vlaky.size(), 2u);
    ASSERT_EQ(cteni.Hlaseni.size(), 1u);
    EXPECT_EQ(cteni.Hlaseni[0], "Řádek 4: vlak „Pn 66410“ jede přes „Lomnička“, které na trati není.");
}

TEST_F(SeznamVlaku, NezapisuVlakKteryBySeNeprecetlAPredchoziSouborZustane) {
    const auto soubor = Cesta("vlaky.csv").string();
    ASSERT_TRUE(UlozitVlaky(Seznam(), soubor).Uspech);
    const std::string predtim = PrecistSoubor(soubor);
    // A semicolon in the number would split it into two fields when read. NaN compares false with
    // everything, so a check that only looks for values too small or too large would let it
    // through. Faults of a train are prefixed with its number; the missing line name belongs to
    // the list and has no prefix.
    const std::vector<std::pair<std::function<void(RSeznamVlaku&)>, std::string>> pripady = {
        {[](RSeznamVlaku& s) { s.Vlaky[1].Cislo = "Pn;1"; },
         "Vlak „Pn;1“: Číslo vlaku „Pn;1“ obsahuje středník nebo konec řádku."},
        {[](RSeznamVlaku& s) { s.Vlaky[0].Data.Zpomaleni = std::numeric_limits<double>::quiet_NaN(); },
         "Vlak „Os 5203“: Zpomalení musí být kladné číslo menší než 100 m/s²."},
        {[](RSeznamVlaku& s) { s.Vlaky[0].Body.resize(1); },
         "Vlak „Os 5203“: Vlak musí mít alespoň výchozí a cílovou dopravnu."},
        {[](RSeznamVlaku& s) { s.Trat.clear(); }, "Seznam vlaků nepatří k žádné trati."},
    };
    for (const auto& [zmena, zprava] : pripady) {
        // A fresh valid list for each case, so that only the one change can cause the refusal.
        RSeznamVlaku s = Seznam();
        zmena(s);
        const RVysledekSouboru v = UlozitVlaky(s, soubor);
        EXPECT_FALSE(v.Uspech);
        EXPECT_EQ(v.Duvod, zprava);
        // A refused save must leave the earlier file byte for byte as it was.
        EXPECT_EQ(PrecistSoubor(soubor), predtim);
    }
}

TEST_F(SeznamVlaku, NahodneBajtyNikdyNespadnou) {
    std::string text = Zahlavi;
    // A fixed start gives the same bytes in each run, so a failure can be repeated; the unsigned
    // arithmetic wraps around by definition.
    std::uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        const char znaky[] = ";;;;\n\r0123456789,-#vlak osobní\xED\xFF";
        // The upper bits are used because the low ones of such a generator repeat quickly. Leaving
        // out the terminator keeps zero bytes away, which would refuse the whole text. Single
        // bytes are picked, so the two bytes of í also come apart.
        text += znaky[(x >> 16) % (sizeof znaky - 1)];
    }
    // The header takes 31 bytes, so even the cut to 40 keeps it whole with 9 random bytes after
    // it. That is why reading must succeed at each length and the damage may appear only as
    // messages about lines.
    for (std::size_t delka : {text.size(), text.size() / 2, std::size_t{40}}) {
        const RCteniVlaku cteni = NacistVlakyText(text.substr(0, delka));
        EXPECT_TRUE(cteni.Uspech);
        for (const auto& h : cteni.Hlaseni)
            EXPECT_EQ(h.rfind("Řádek ", 0), 0u) << h;
    }
}
