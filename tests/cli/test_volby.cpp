/*
 * Checks how the words of a command line become cli::RVolby, or an EChybaVstupu with the exact
 * text the user reads. Vypocet supplies a complete vypocet command, so a case adds only the
 * options it examines, and ZpravaChyby turns the exception into a string that can be compared. The
 * tests go from defaults through accepted and refused values to help, version and the kontrola
 * command. File names such as t.csv are passed through as plain text, and the tests create no such
 * files.
 */
#include "cli/Volby.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using cli::EChybaVstupu;
using cli::ZpracovatVolby;

// The added options come after the command and its four required options. A case about a missing
// required option therefore has to write out its own list.
std::vector<std::string> Vypocet(std::vector<std::string> paDalsi) {
    std::vector<std::string> a = {"vypocet", "--trat", "t.csv", "--normativ", "n.csv",
                                  "--z",     "A",      "--do",  "B"};
    a.insert(a.end(), paDalsi.begin(), paDalsi.end());
    return a;
}

// Only EChybaVstupu is turned into text; another exception leaves the function and fails the test.
// When nothing is thrown the returned text equals no expected message, so a missing error shows up
// as an ordinary mismatch.
std::string ZpravaChyby(const std::vector<std::string>& paArgumenty) {
    try {
        ZpracovatVolby(paArgumenty);
    } catch (const EChybaVstupu& e) {
        return e.what();
    }
    return "(žádná chyba)";
}

TEST(Volby, VychoziHodnotyJsouPocatecniHodnotyHlavnihoOkna) {
    const cli::RVolby v = ZpracovatVolby(Vypocet({}));
    // The rest reads the part that belongs to this command, so a wrong command ends the test here.
    ASSERT_EQ(v.Prikaz, cli::EPrikaz::Vypocet);
    const cli::RVolbyVypoctu& p = v.Vypocet;
    EXPECT_EQ(p.Trat, "t.csv");
    EXPECT_EQ(p.Normativ, "n.csv");
    EXPECT_EQ(p.Z, "A");
    EXPECT_EQ(p.Do, "B");
    EXPECT_TRUE(p.Osobni);
    EXPECT_EQ(p.Vaha, 0);
    EXPECT_EQ(p.DelkaVlaku, 0);
    EXPECT_EQ(p.StanovenaRychlost, 80);
    EXPECT_DOUBLE_EQ(p.Zrychleni, 0.35);
    EXPECT_DOUBLE_EQ(p.Zpomaleni, 0.5);
    // Not given is a state of its own here and differs from a given 0, which the table of whole
    // numbers below expects as a value.
    EXPECT_FALSE(p.Vjezd.has_value());
    EXPECT_FALSE(p.Vyjezd.has_value());
    EXPECT_EQ(p.PobytStanice, 60);
    EXPECT_EQ(p.PobytZastavka, 30);
    EXPECT_TRUE(p.Zastavuje.empty());
    EXPECT_FALSE(p.Oddelovac.has_value());
    EXPECT_EQ(p.Vystup, cli::EVystup::Csv);
}

// Every value differs from its default, so an option that was parsed but not stored would be
// noticed. The acceleration is written with a comma although --oddelovac is a point: that option
// does not decide how the numbers on the command line are read.
TEST(Volby, VsechnyVolbyVypoctuSePrenesou) {
    const cli::RVolbyVypoctu p =
        ZpracovatVolby(
            Vypocet({"--nakladni", "--vaha",        "800", "--delka",         "350",  "--rychlost",
                     "100",        "--zrychleni",   "0,2", "--zpomaleni",     "0.45", "--vjezd",
                     "60",         "--vyjezd",      "40",  "--pobyt-stanice", "120",  "--pobyt-zastavka",
                     "45",         "--zastavuje",   "Z1",  "--zastavuje",     "H1",   "--kolej",
                     "A=2",        "--kolej-useku", "1=2", "--oddelovac",     ".",    "--vystup",
                     "text"}))
            .Vypocet;
    EXPECT_FALSE(p.Osobni);
    EXPECT_EQ(p.Vaha, 800);
    EXPECT_EQ(p.DelkaVlaku, 350);
    EXPECT_EQ(p.StanovenaRychlost, 100);
    EXPECT_DOUBLE_EQ(p.Zrychleni, 0.2);
    EXPECT_DOUBLE_EQ(p.Zpomaleni, 0.45);
    EXPECT_EQ(p.Vjezd, 60);
    EXPECT_EQ(p.Vyjezd, 40);
    EXPECT_EQ(p.PobytStanice, 120);
    EXPECT_EQ(p.PobytZastavka, 45);
    // A repeated --zastavuje adds to the list in the order given; sorting would put H1 first.
    EXPECT_EQ(p.Zastavuje, (std::vector<std::string>{"Z1", "H1"}));
    ASSERT_EQ(p.KolejeDopraven.size(), 1u);
    EXPECT_EQ(p.KolejeDopraven[0].Nazev, "A");
    EXPECT_EQ(p.KolejeDopraven[0].Kolej, 2);
    ASSERT_EQ(p.KolejeUseku.size(), 1u);
    EXPECT_EQ(p.KolejeUseku[0].Poradi, 1);
    EXPECT_EQ(p.KolejeUseku[0].Kolej, 2);
    EXPECT_EQ(p.Oddelovac, '.');
    EXPECT_EQ(p.Vystup, cli::EVystup::Text);
}

// The field rules of the main window: whole numbers as decimal digits, no lower limit, speeds cut
// to 160; decimals with either decimal point.
struct RPripadCisla {
    const char* Volba;
    const char* Text;
    // The value after the cut to the upper limit, so it may differ from Text: "200" for --rychlost
    // is expected as 160.
    int Ocekavano;
};

// Empty on purpose: TEST_P needs a class that fixes the type of the parameter, and there is
// nothing to prepare.
class CelaCislaVoleb : public ::testing::TestWithParam<RPripadCisla> {};

TEST_P(CelaCislaVoleb, PrijmouSeJakoPoleHlavnihoOkna) {
    const RPripadCisla& p = GetParam();
    const cli::RVolbyVypoctu v = ZpracovatVolby(Vypocet({p.Volba, p.Text})).Vypocet;
    const std::string volba = p.Volba;
    // An option without a branch below leaves this at 0, so a new option in the table needs its
    // own branch here.
    int hodnota = 0;
    if (volba == "--vaha")
        hodnota = v.Vaha;
    else if (volba == "--delka")
        hodnota = v.DelkaVlaku;
    else if (volba == "--rychlost")
        hodnota = v.StanovenaRychlost;
    else if (volba == "--vjezd")
        hodnota = v.Vjezd.value();
    else if (volba == "--vyjezd")
        hodnota = v.Vyjezd.value();
    else if (volba == "--pobyt-stanice")
        hodnota = v.PobytStanice;
    else if (volba == "--pobyt-zastavka")
        hodnota = v.PobytZastavka;
    EXPECT_EQ(hodnota, p.Ocekavano);
}

// The cut applies to the three speeds and only from above: 160 stays, 161 and 999999 become 160,
// while -5 and -20 pass unchanged. The lengths of stops have no such limit, and 2147483647, the
// largest int, is kept whole. Leading zeros do not change the base, so 007 is 7.
INSTANTIATE_TEST_SUITE_P(
    Pripady, CelaCislaVoleb,
    ::testing::Values(RPripadCisla{"--vaha", "007", 7}, RPripadCisla{"--vaha", "-250", -250},
                      RPripadCisla{"--delka", "0", 0}, RPripadCisla{"--rychlost", "160", 160},
                      RPripadCisla{"--rychlost", "200", 160}, RPripadCisla{"--rychlost", "-5", -5},
                      RPripadCisla{"--vjezd", "161", 160}, RPripadCisla{"--vjezd", "0", 0},
                      RPripadCisla{"--vyjezd", "999999", 160}, RPripadCisla{"--vyjezd", "-20", -20},
                      RPripadCisla{"--pobyt-stanice", "2147483647", 2147483647},
                      RPripadCisla{"--pobyt-zastavka", "-30", -30}));

// An exponent is accepted in either case, 4E-1 being 0.4, and a negative value is not refused.
TEST(Volby, DesetinnaCislaBerouCarkuITecku) {
    for (const char* text : {"0,4", "0.4", "4E-1", "4e-1"})
        EXPECT_DOUBLE_EQ(ZpracovatVolby(Vypocet({"--zrychleni", text})).Vypocet.Zrychleni, 0.4) << text;
    EXPECT_DOUBLE_EQ(ZpracovatVolby(Vypocet({"--zpomaleni", "-1"})).Vypocet.Zpomaleni, -1);
}

TEST(Volby, NeplatneCisloHlasiZpravuHlavnihoOkna) {
    // A whole number allows no decimal part, exponent, plus sign or trailing space. 2147483648 is
    // one more than an int holds and is refused, not cut. A decimal may have one decimal mark
    // only, so both "0,3,5" and "1.000,5" fail. For the track options the same rule covers the
    // numbers around the equals sign.
    const std::vector<std::pair<const char*, const char*>> pripady = {
        {"--vaha", "abc"},        {"--vaha", "1,5"},        {"--delka", ""},
        {"--rychlost", "80 "},    {"--vjezd", "+5"},        {"--pobyt-stanice", "1e3"},
        {"--vaha", "2147483648"}, {"--zrychleni", "0,3,5"}, {"--zpomaleni", "1.000,5"},
        {"--zrychleni", "nan"},   {"--kolej", "A=x"},       {"--kolej-useku", "a=1"}};
    for (const auto& [volba, text] : pripady) {
        const std::string zprava = ZpravaChyby(Vypocet({volba, text}));
        // The message starts with a common sentence and goes on with details, so its start and the
        // name of the option are checked separately.
        EXPECT_EQ(zprava.rfind("Nebylo zadáno platné číslo.", 0), 0u)
            << volba << " " << text << ": " << zprava;
        EXPECT_NE(zprava.find(volba), std::string::npos) << zprava;
    }
}

TEST(Volby, KolejDopravnyJeNazevAzKPoslednimuRovnitku) {
    // A name may itself contain an equals sign: X=Y=2 is split at the last one into X=Y and 2. In
    // --kolej=B=1 the first one ends the name of the option, and the remaining B=1 is then split
    // in the same way.
    const cli::RVolbyVypoctu v =
        ZpracovatVolby(Vypocet({"--kolej", "Horní Lesná=3", "--kolej", "X=Y=2", "--kolej=B=1"})).Vypocet;
    ASSERT_EQ(v.KolejeDopraven.size(), 3u);
    EXPECT_EQ(v.KolejeDopraven[0].Nazev, "Horní Lesná");
    EXPECT_EQ(v.KolejeDopraven[0].Kolej, 3);
    EXPECT_EQ(v.KolejeDopraven[1].Nazev, "X=Y");
    EXPECT_EQ(v.KolejeDopraven[1].Kolej, 2);
    EXPECT_EQ(v.KolejeDopraven[2].Nazev, "B");
    EXPECT_EQ(v.KolejeDopraven[2].Kolej, 1);
}

TEST(Volby, HodnotaMuzeStatZaRovnitkem) {
    // Nothing after the equals sign is a given, empty value, so it is stored as an empty string.
    // It is not the same as an option at the end of the line with no value at all, which is an
    // error.
    const cli::RVolbyVypoctu v =
        ZpracovatVolby(Vypocet({"--vaha=120", "--zastavuje=Z1", "--zastavuje="})).Vypocet;
    EXPECT_EQ(v.Vaha, 120);
    EXPECT_EQ(v.Zastavuje, (std::vector<std::string>{"Z1", ""}));
}

TEST(Volby, ChybneVolbyMajiSrozumitelnouZpravu) {
    // The messages are compared whole. Repeating --vaha is an error, whereas --zastavuje and
    // --kolej may be repeated. An empty side, as in "=2" or "1=", breaks the expected form and
    // gets the message about it, while "A=x" has the right form and is refused as a bad number.
    // The options of one command are unknown to another, as --z is to kontrola.
    const std::vector<std::pair<std::vector<std::string>, std::string>> pripady = {
        {{}, "Chybí příkaz (vypocet, vlaky nebo kontrola). Nápovědu vypíše jizdomer-cli --help."},
        {{"spocitej"}, "Neznámý příkaz „spocitej“. Nápovědu vypíše jizdomer-cli --help."},
        {Vypocet({"--rychle"}), "Neznámá volba --rychle."},
        {Vypocet({"navic"}), "Nečekaný argument „navic“."},
        {Vypocet({"--vaha"}), "Volbě --vaha chybí hodnota."},
        {Vypocet({"--nakladni=ano"}), "Volba --nakladni nepřijímá hodnotu."},
        {Vypocet({"--vaha", "1", "--vaha", "2"}), "Volba --vaha je zadána vícekrát."},
        {Vypocet({"--vystup", "xml"}), "Volba --vystup přijímá jen csv, text nebo useky."},
        {Vypocet({"--oddelovac", ";"}), "Volba --oddelovac přijímá jen „,“ nebo „.“."},
        {Vypocet({"--kolej", "A"}), "Volba --kolej očekává tvar NÁZEV=ČÍSLO."},
        {Vypocet({"--kolej", "=2"}), "Volba --kolej očekává tvar NÁZEV=ČÍSLO."},
        {Vypocet({"--kolej-useku", "1="}), "Volba --kolej-useku očekává tvar POŘADÍ=ČÍSLO."},
        {{"vypocet", "--trat", "t.csv", "--normativ", "n.csv", "--z", "A"}, "Chybí povinná volba --do."},
        {{"vypocet", "--normativ", "n.csv", "--z", "A", "--do", "B"}, "Chybí povinná volba --trat."},
        {{"kontrola"}, "Chybí povinná volba --trat."},
        {{"kontrola", "--trat", "t.csv", "--z", "A"}, "Neznámá volba --z."},
    };
    for (const auto& [argumenty, zprava] : pripady)
        EXPECT_EQ(ZpravaChyby(argumenty), zprava);
}

TEST(Volby, NapovedaKdekoliNaRadce) {
    // Help takes precedence over the check of required options, which is why "vypocet --help"
    // passes without --trat. The first element spells out its type because the loop deduces the
    // type of the list from it; the bare braces after it are converted.
    for (const std::vector<std::string>& a : {std::vector<std::string>{"--help"},
                                              {"-h"},
                                              {"vypocet", "--help"},
                                              {"kontrola", "--trat", "x", "-h"}})
        EXPECT_EQ(ZpracovatVolby(a).Prikaz, cli::EPrikaz::Napoveda);
    const std::string napoveda = cli::Napoveda();
    // Only the mention of each option is checked, not its description. An option missing from this
    // list can be left out of the help unnoticed.
    for (const char* volba :
         {"--trat",          "--normativ",       "--z",         "--do",        "--nakladni",    "--vaha",
          "--delka",         "--rychlost",       "--zrychleni", "--zpomaleni", "--vjezd",       "--vyjezd",
          "--pobyt-stanice", "--pobyt-zastavka", "--zastavuje", "--kolej",     "--kolej-useku", "--oddelovac",
          "--vystup",        "--ulozit",         "kontrola"})
        EXPECT_NE(napoveda.find(volba), std::string::npos) << volba;
}

TEST(Volby, VerzeKdekoliNaRadce) {
    // As with help, the incomplete vypocet command must not lead to an error about missing
    // options.
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"--version"}, {"vypocet", "--version"}})
        EXPECT_EQ(ZpracovatVolby(a).Prikaz, cli::EPrikaz::Verze);
    EXPECT_EQ(cli::Verze(), std::string("jizdomer-cli ") + JIZDOMER_VERZE + "\n");
    EXPECT_NE(cli::Napoveda().find("--version"), std::string::npos);
}

TEST(Volby, Kontrola) {
    // This command requires --trat alone. Without --ulozit the value stays unset, so the caller
    // can tell it from an empty path.
    const cli::RVolby v =
        ZpracovatVolby({"kontrola", "--trat", "t.csv", "--ulozit", "u.csv", "--oddelovac", "."});
    ASSERT_EQ(v.Prikaz, cli::EPrikaz::Kontrola);
    EXPECT_EQ(v.Kontrola.Trat, "t.csv");
    EXPECT_EQ(v.Kontrola.Ulozit, "u.csv");
    EXPECT_EQ(v.Kontrola.Oddelovac, '.');
    EXPECT_FALSE(ZpracovatVolby({"kontrola", "--trat", "t.csv"}).Kontrola.Ulozit.has_value());
}

} // namespace
