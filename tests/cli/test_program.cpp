// The real executable: exit statuses, the two streams, and the data folders beside it.
#include "Pomocne.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using namespace test_cli;

// SpustitProgram changes folder before it starts the program, so this path has to be absolute. The
// tests also use its parent folder as the working folder, which lets them name the data files by
// relative paths.
const std::filesystem::path Program = JIZDOMER_CLI;

// Between single quotes the shell takes everything literally except the single quote itself. Each
// one therefore closes the quotes, adds an escaped quote and opens them again: a'b becomes
// 'a'\''b'. An empty text becomes '', which still reaches the program as an argument.
std::string Uvozovky(const std::string& paText) {
    std::string out = "'";
    for (char c : paText)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs paProgram in paSlozka with paArgumenty; standard error goes to a file of paDocasna.
RBeh SpustitProgram(const std::vector<std::string>& paArgumenty, const std::filesystem::path& paSlozka,
                    const TDocasnaSlozka& paDocasna, const std::filesystem::path& paProgram = Program) {
    // Relative paths among the arguments are resolved against paSlozka, because cd comes first. If
    // cd fails, && keeps the program from running at all.
    std::string prikaz = "cd " + Uvozovky(paSlozka.string()) + " && " + Uvozovky(paProgram.string());
    for (const std::string& a : paArgumenty)
        prikaz += " " + Uvozovky(a);
    // popen hands back only standard output, so errors take a detour through a file. The single >
    // empties that file first, so several runs can share one paDocasna without mixing their
    // messages.
    prikaz += " 2>" + Uvozovky(paDocasna.Soubor("stderr"));
    FILE* p = ::popen(prikaz.c_str(), "r");
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // The -1 returned below is no possible exit status, so the caller's status check fails too.
    EXPECT_NE(p, nullptr);
    if (!p)
        return {-1, "", ""};
    std::string vystup;
    char buf[4096];
    // Appending by count keeps zero bytes. Reading goes on to the end of the stream before pclose,
    // since a program still writing would otherwise meet a closed pipe.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        vystup.append(buf, n);
    // pclose waits for the command to end, so the error file is complete when it is read below.
    // The value is a wait status, not an exit status: on Linux, exit 2 arrives as 512 and
    // WEXITSTATUS turns it back into 2.
    const int stav = ::pclose(p);
    return {WIFEXITED(stav) ? WEXITSTATUS(stav) : -1, vystup, Precist(paDocasna.Soubor("stderr"))};
}

TEST(Program, DataLeziVedleProgramu) {
    const std::filesystem::path slozka = Program.parent_path();
    for (const char* soubor : {"routes/priklad.csv", "routes/lesna_kamenec.csv", "normatives/zakladni.csv"}) {
        // ASSERT ends the test at the first missing file, so the comparison of contents runs only
        // on a file that exists.
        ASSERT_TRUE(std::filesystem::exists(slozka / soubor)) << soubor;
        EXPECT_EQ(Precist(slozka / soubor), Precist(Zdroje / soubor)) << soubor;
    }
}

TEST(Program, VypocetZeSlozkyProgramuSRelativnimiCestami) {
    TDocasnaSlozka d;
    const RBeh b =
        SpustitProgram({"vypocet", "--trat", "routes/priklad.csv", "--normativ", "normatives/zakladni.csv",
                        "--z", "A", "--do", "B", "--zastavuje", "Z1", "--oddelovac", ","},
                       Program.parent_path(), d);
    EXPECT_EQ(b.Status, 0) << b.Chyby;
    EXPECT_EQ(b.Chyby, "");
    // The rows are compared with those of VypocetPrikladu for the same stop, so a change in the
    // calculation needs no edit here.
    EXPECT_EQ(b.Vystup, VypocetPrikladu({"--zastavuje", "Z1"}).Vystup);
}

TEST(Program, NavratoveKodyAProudy) {
    TDocasnaSlozka d;
    const std::filesystem::path slozka = Program.parent_path();
    RBeh b = SpustitProgram({"--help"}, slozka, d);
    EXPECT_EQ(b.Status, 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(b.Vystup.rfind("Použití:", 0), 0u);
    EXPECT_EQ(b.Chyby, "");

    b = SpustitProgram({}, slozka, d);
    EXPECT_EQ(b.Status, 2);
    EXPECT_EQ(b.Vystup, "");
    EXPECT_EQ(b.Chyby, "Chybí příkaz (vypocet, vlaky nebo kontrola). Nápovědu vypíše jizdomer-cli --help.\n");

    b = SpustitProgram({"vypocet", "--trat", "routes/priklad.csv", "--normativ", "normatives/zakladni.csv",
                        "--z", "A", "--do", "B", "--kolej", "H1=2", "--oddelovac", ","},
                       slozka, d);
    // The options read well but the calculation refuses the track, hence 1 and not 2. The header
    // row is on standard output even so.
    EXPECT_EQ(b.Status, 1);
    EXPECT_EQ(b.Vystup.rfind("Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n", 0), 0u) << b.Vystup;
    EXPECT_EQ(b.Chyby, "Nepodařilo se provést výpočet! (Špatně zadaná kolej.)\n");

    // An input file that can't be opened ends with 2, the same status as a missing command.
    b = SpustitProgram({"kontrola", "--trat", "routes/neni.csv"}, slozka, d);
    EXPECT_EQ(b.Status, 2);
    EXPECT_EQ(b.Chyby, "Soubor trati „routes/neni.csv“ nelze otevřít.\n");
}

TEST(Program, GrafikonNezavisiNaMeritkuDispleje) {
    TDocasnaSlozka d;
    // Draws the same graph into the named file and returns its bytes. The child process inherits
    // this process's environment, so a variable set between two calls affects only the later
    // drawing.
    auto nakreslit = [&](const std::string& paSoubor) {
        const RBeh b = SpustitProgram({"vypocet", "--trat", "routes/priklad.csv", "--normativ",
                                       "normatives/zakladni.csv", "--z", "A", "--do", "B", "--oddelovac", ",",
                                       "--grafikon", d.Soubor(paSoubor)},
                                      Program.parent_path(), d);
        EXPECT_EQ(b.Status, 0) << b.Chyby;
        return Precist(d.Soubor(paSoubor));
    };
    const std::string obycejny = nakreslit("1.png");
    ::setenv("QT_SCALE_FACTOR", "2", 1);
    const std::string dvojity = nakreslit("2.png");
    ::unsetenv("QT_SCALE_FACTOR");
    // Two missing or empty pictures would also be equal, so the comparison below means something
    // only together with this check.
    EXPECT_FALSE(obycejny.empty());
    // EXPECT_TRUE over == keeps the binary contents out of the failure message, which EXPECT_EQ
    // would print.
    EXPECT_TRUE(obycejny == dvojity) << "QT_SCALE_FACTOR=2 changed the picture";
}

// The standard output of a shell command.
std::string Vystup(const std::string& paPrikaz) {
    // The exit status is dropped, and a failed start gives an empty string, so callers have to
    // look for some text that must be present.
    FILE* p = ::popen(paPrikaz.c_str(), "r");
    std::string vystup;
    if (!p)
        return vystup;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        vystup.append(buf, n);
    ::pclose(p);
    return vystup;
}

TEST(Program, StartujeBezQtAKresliKresliciCasti) {
    const std::string bezQt = Vystup("ldd " + Uvozovky(Program.string()));
    const std::string kresleni =
        Vystup("ldd " + Uvozovky((Program.parent_path() / "jizdomer-cli-kresleni").string()));
    // Shows that ldd really listed something. Without it, an empty output would satisfy the check
    // that libQt6 is absent.
    EXPECT_NE(bezQt.find("libstdc++"), std::string::npos) << bezQt;
    EXPECT_EQ(bezQt.find("libQt6"), std::string::npos) << bezQt;
    EXPECT_NE(kresleni.find("libQt6Gui"), std::string::npos) << kresleni;

    // Every picture, with the rows and the streams, as the commands draw it in this process.
    TDocasnaSlozka d;
    // The order matters: the loop below replaces items 2 and 4, the values of --trat and
    // --normativ, by their position.
    const std::vector<std::string> zaklad = {"vypocet",
                                             "--trat",
                                             "routes/priklad.csv",
                                             "--normativ",
                                             "normatives/zakladni.csv",
                                             "--z",
                                             "A",
                                             "--do",
                                             "B",
                                             "--oddelovac",
                                             ",",
                                             "--vystup",
                                             "text"};
    for (const char* soubor : {"g.png", "g.svg", "g.pdf", "p.png", "p.svg"}) {
        // The first letter of the name picks the option: g.png is drawn with --grafikon, p.svg
        // with --profil.
        const bool profil = soubor[0] == 'p';
        std::vector<std::string> a = zaklad;
        // The output path goes last so that a.back() can swap it for the second run.
        a.insert(a.end(), {profil ? "--profil" : "--grafikon", d.Soubor(std::string("proces_") + soubor)});
        const RBeh proces = SpustitProgram(a, Program.parent_path(), d);
        a.back() = d.Soubor(std::string("knihovna_") + soubor);
        // The run inside this process doesn't change folder, so the relative paths are replaced by
        // the full constants.
        a[2] = Priklad;
        a[4] = Normativ;
        const RBeh knihovna = Spustit(a);
        EXPECT_EQ(proces.Status, 0) << soubor << proces.Chyby;
        EXPECT_EQ(proces.Vystup, knihovna.Vystup) << soubor;
        EXPECT_EQ(proces.Chyby, knihovna.Chyby) << soubor;
        const std::string obsah = Precist(d.Soubor(std::string("proces_") + soubor));
        EXPECT_FALSE(obsah.empty()) << soubor;
        // PDF carries its creation time; the rest must be the same bytes.
        if (std::string(soubor).ends_with(".pdf"))
            EXPECT_EQ(obsah.rfind("%PDF-", 0), 0u);
        else
            EXPECT_TRUE(obsah == Precist(d.Soubor(std::string("knihovna_") + soubor))) << soubor;
    }
}

// The train list's diagram is a picture too: the program hands it to the drawing part, and the
// exit status 3 of a list with conflicts comes through the process.
TEST(Program, GrafikonVlakuKresliKresliciCast) {
    TDocasnaSlozka d;
    const std::vector<std::string> a = {"vlaky",
                                        "--trat",
                                        "routes/lesna_kamenec.csv",
                                        "--normativ",
                                        "normatives/zakladni.csv",
                                        "--vlaky",
                                        "routes/lesna_kamenec_vlaky.csv",
                                        "--oddelovac",
                                        ",",
                                        "--konflikty",
                                        "--grafikon",
                                        d.Soubor("den.png")};
    const RBeh b = SpustitProgram(a, Program.parent_path(), d);
    EXPECT_EQ(b.Status, 3) << b.Chyby;
    EXPECT_EQ(b.Chyby, "");
    // The escape ends after 89 because P is no hexadecimal digit, so this compares the first four
    // bytes of the PNG signature.
    EXPECT_EQ(Precist(d.Soubor("den.png")).rfind("\x89PNG", 0), 0u);
}

TEST(Program, BezKresliciCastiVypiseRadkyARekneProc) {
    // jizdomer-cli alone in a folder of its own: nothing beside it, nothing in ../libexec/jizdomer.
    TDocasnaSlozka d;
    // Only bin is created. The libexec folder stays absent, so both places named in the expected
    // message are empty of the drawing part.
    std::filesystem::create_directories(d.Cesta / "bin");
    const std::filesystem::path samotny = d.Cesta / "bin" / "jizdomer-cli";
    std::filesystem::copy_file(Program, samotny);
    const std::string png = d.Soubor("g.png"), svg = d.Soubor("p.svg");
    const std::string kde = "(hledána v " + (d.Cesta / "bin" / "jizdomer-cli-kresleni").string() + " a v " +
                            (d.Cesta / "libexec" / "jizdomer" / "jizdomer-cli-kresleni").string() + ").";

    // A command that draws nothing works without the drawing part.
    RBeh b = SpustitProgram({"--version"}, d.Cesta, d, samotny);
    EXPECT_EQ(b.Status, 0);
    EXPECT_EQ(b.Vystup, cli::Verze());

    b = SpustitProgram({"vypocet", "--trat", Priklad, "--normativ", Normativ, "--z", "A", "--do", "B",
                        "--oddelovac", ",", "--grafikon", png, "--profil", svg},
                       d.Cesta, d, samotny);
    // The rows are printed in full and both pictures are reported, graph first, so one failed
    // picture stops neither the rows nor the other picture.
    EXPECT_EQ(b.Status, 1);
    EXPECT_EQ(b.Vystup, VypocetPrikladu().Vystup);
    EXPECT_EQ(b.Chyby, "Grafikon se nepodařilo uložit do souboru " + png + ": Soubor " + png +
                           " nelze nakreslit: kreslicí část jizdomer-cli-kresleni není nainstalována " + kde +
                           "\nRychlostní profil se nepodařilo uložit do souboru " + svg + ": Soubor " + svg +
                           " nelze nakreslit: kreslicí část jizdomer-cli-kresleni není nainstalována " + kde +
                           "\n");
    // A refused drawing must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(svg));

    // Bad options are still reported as bad options, before any drawing is tried.
    b = SpustitProgram({"vypocet", "--trat", Priklad, "--grafikon", png}, d.Cesta, d, samotny);
    EXPECT_EQ(b.Status, 2);
    EXPECT_EQ(b.Chyby, "Chybí povinná volba --normativ.\n");
}

TEST(Program, VychoziOddelovacJeMistni) {
    // Under a locale with a decimal point the example's commas do not read; under Czech they do.
    TDocasnaSlozka d;
    // The separator option is left out on purpose, so the default applies. No value contains a
    // space, so splitting at white space gives the right arguments.
    const std::string prikaz =
        "vypocet --trat routes/priklad.csv --normativ normatives/zakladni.csv --z A --do B";
    std::vector<std::string> a;
    std::istringstream s(prikaz);
    for (std::string x; s >> x;)
        a.push_back(x);
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    // LC_ALL overrides the other locale variables, and the child inherits it. Both runs get
    // identical arguments, so the locale alone accounts for the different statuses.
    const RBeh anglicky = SpustitProgram(a, Program.parent_path(), d);
    ::setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    const RBeh cesky = SpustitProgram(a, Program.parent_path(), d);
    ::unsetenv("LC_ALL");
    EXPECT_EQ(anglicky.Status, 2) << anglicky.Chyby;
    EXPECT_EQ(cesky.Status, 0) << cesky.Chyby;
}

} // namespace
