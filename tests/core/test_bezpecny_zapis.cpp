// The one way files are written: refused targets stay untouched, a failed or killed save leaves
// the old file and nothing beside it, and the new file keeps what the old one had. Every case
// runs both ways (the unnamed temporary file and the named one of file systems without them)
// and holds for the superuser too.
#include "storage/BezpecnyZapis.h"
#include "test_dmTrat_pomoc.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace test_trat;
namespace fs = std::filesystem;

namespace {

const std::string StaryObsah = "starý obsah\r\n";

// A content as the folder's state shows it: short ones whole, long ones by size and hash, so that
// a failure does not print megabytes.
std::string Popis(const std::string& paObsah) {
    if (paObsah.size() <= 64)
        return paObsah;
    return std::to_string(paObsah.size()) + " bajtů, " + std::to_string(std::hash<std::string>{}(paObsah));
}

class BezpecnyZapisTest : public SouborovyTest {
protected:
    // Every entry of the folder with what it is: the content of a regular file, the target of a
    // link, or its kind.
    std::map<std::string, std::string> Stav() const {
        std::map<std::string, std::string> stav;
        for (const auto& z : fs::directory_iterator(Slozka)) {
            const fs::file_status s = fs::symlink_status(z.path());
            std::string popis;
            if (fs::is_symlink(s))
                popis = "-> " + fs::read_symlink(z.path()).string();
            else if (fs::is_regular_file(s))
                popis = Popis(PrecistSoubor(z.path()));
            else
                popis = "druh " + std::to_string(static_cast<int>(s.type()));
            stav[z.path().filename().string()] = popis;
        }
        return stav;
    }
    fs::path Soubor() const { return Cesta("cil.csv"); }
};

RVolbyZapisu Zpusob(bool paPojmenovany) {
    RVolbyZapisu v;
    v.PojmenovanyDocasny = paPojmenovany;
    return v;
}

std::string Odmitnuti(const fs::path& paCesta, const std::string& paDuvod) {
    return "Soubor " + paCesta.string() + " nelze vytvořit pro zápis: " + paDuvod + ".";
}

TEST_F(BezpecnyZapisTest, TargetsThatAreNoWritableFileAreRefusedWithNothingChanged) {
    const fs::path dlouhe = Cesta(std::string(300, 'x') + ".csv");
    struct RPripad {
        const char* Nazev;
        std::function<fs::path()> Priprava;
        std::function<std::string()> Duvod;
    };
    const std::vector<RPripad> pripady = {
        {"složka",
         [&] {
             fs::create_directory(Cesta("slozka.csv"));
             return Cesta("slozka.csv");
         },
         [] { return std::string("je to složka"); }},
        {"roura",
         [&] {
             EXPECT_EQ(mkfifo(Cesta("roura").c_str(), 0666), 0);
             return Cesta("roura");
         },
         [] { return std::string("je to roura (FIFO), ne obyčejný soubor"); }},
        {"zařízení",
         [&] {
             // As the superuser a device node of our own; otherwise /dev/null, which nobody else may replace.
             if (mknod(Cesta("zarizeni").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                 return Cesta("zarizeni");
             return fs::path("/dev/null");
         },
         [] { return std::string("je to zařízení, ne obyčejný soubor"); }},
        {"soubor jen pro čtení",
         [&] {
             ZapsatSoubor(Soubor(), StaryObsah);
             fs::permissions(Soubor(),
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return Soubor();
         },
         [] { return std::string("soubor je jen pro čtení"); }},
        {"odkaz nikam",
         [&] {
             fs::create_symlink(Cesta("neni.csv"), Cesta("odkaz.csv"));
             return Cesta("odkaz.csv");
         },
         [] { return std::string("je to odkaz na soubor, který neexistuje"); }},
        {"odkazy v kruhu",
         [&] {
             fs::create_symlink(Cesta("b"), Cesta("a"));
             fs::create_symlink(Cesta("a"), Cesta("b"));
             return Cesta("a");
         },
         [] { return std::string("odkazy tvoří smyčku"); }},
        {"chybějící složka", [&] { return Cesta("neni/cil.csv"); },
         [&] { return "složka " + Cesta("neni").string() + " neexistuje"; }},
        {"soubor v cestě",
         [&] {
             ZapsatSoubor(Cesta("soubor"), StaryObsah);
             return Cesta("soubor/cil.csv");
         },
         [] { return std::string("část cesty není složka"); }},
        {"příliš dlouhý název", [&] { return dlouhe; }, [] { return std::string("název je příliš dlouhý"); }},
        {"prázdná cesta", [] { return fs::path(); }, [] { return std::string("název souboru je prázdný"); }},
    };
    for (const RPripad& p : pripady) {
        for (bool pojmenovany : {false, true}) {
            fs::remove_all(Slozka);
            fs::create_directories(Slozka);
            const fs::path cil = p.Priprava();
            const auto pred = Stav();
            const RVysledekZapisu v = ZapsatSouborBezpecne(cil.string(), "nový obsah", Zpusob(pojmenovany));
            EXPECT_FALSE(v.Uspech) << p.Nazev;
            EXPECT_FALSE(v.ZapisZapocat) << p.Nazev;
            EXPECT_EQ(v.Duvod, Odmitnuti(cil, p.Duvod())) << p.Nazev;
            EXPECT_EQ(Stav(), pred) << p.Nazev << (pojmenovany ? ", pojmenovaný" : "");
            const RVysledekZapisu overeni = OveritCilZapisu(cil.string());
            EXPECT_EQ(overeni.Duvod, v.Duvod) << p.Nazev;
        }
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The superuser writes any folder; for everybody else a folder without the right to write.
TEST_F(BezpecnyZapisTest, AFolderWithoutTheRightToWriteIsRefused) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes every folder";
    ZapsatSoubor(Soubor(), StaryObsah);
    fs::permissions(Slozka, fs::perms::owner_read | fs::perms::owner_exec);
    const RVysledekZapisu v = ZapsatSouborBezpecne(Soubor().string(), "nový obsah");
    fs::permissions(Slozka, fs::perms::owner_all);
    EXPECT_EQ(v.Duvod,
              Odmitnuti(Soubor(), "do složky " + Slozka.string() + " nelze zapisovat (chybí oprávnění)"));
    EXPECT_EQ(PrecistSoubor(Soubor()), StaryObsah);
}

TEST_F(BezpecnyZapisTest, AnInputFileIsNotReplacedEvenThroughALink) {
    ZapsatSoubor(Cesta("trat.csv"), StaryObsah);
    fs::create_symlink(Cesta("trat.csv"), Cesta("odkaz.png"));
    fs::create_hard_link(Cesta("trat.csv"), Cesta("druhy.png"));
    RVolbyZapisu volby;
    volby.Chranene = {Cesta("normativ.csv").string(), Cesta("trat.csv").string()}; // the first does not exist
    for (const fs::path& cil : {Cesta("trat.csv"), Cesta("odkaz.png"), Cesta("druhy.png")}) {
        const RVysledekZapisu v = ZapsatSouborBezpecne(cil.string(), "PNG", volby);
        EXPECT_EQ(v.Duvod,
                  Odmitnuti(cil, "je to týž soubor jako vstupní soubor " + Cesta("trat.csv").string()));
    }
    EXPECT_EQ(PrecistSoubor(Cesta("trat.csv")), StaryObsah);
    EXPECT_TRUE(ZapsatSouborBezpecne(Cesta("jiny.png").string(), "PNG", volby).Uspech);
}

TEST_F(BezpecnyZapisTest, TheNewFileKeepsPermissionsOwnerGroupAndLinks) {
    const bool spravce = geteuid() == 0;
    for (bool pojmenovany : {false, true}) {
        fs::remove_all(Slozka);
        fs::create_directories(Slozka);
        ZapsatSoubor(Soubor(), StaryObsah);
        ASSERT_EQ(chmod(Soubor().c_str(), 0640), 0);
        // Only the superuser may give a file away; everybody else keeps their own.
        if (spravce) {
            ASSERT_EQ(chown(Soubor().c_str(), 12345, 23456), 0);
        }
        struct stat pred {};
        ASSERT_EQ(stat(Soubor().c_str(), &pred), 0);
        fs::create_directory(Cesta("jinde"));
        fs::create_symlink("../cil.csv", Cesta("jinde/odkaz.csv"));

        const std::string obsah(3'000'000, 'n'); // several pieces
        const RVysledekZapisu v =
            ZapsatSouborBezpecne(Cesta("jinde/odkaz.csv").string(), obsah, Zpusob(pojmenovany));
        ASSERT_TRUE(v.Uspech) << v.Duvod;
        EXPECT_EQ(v.Duvod, "");
        EXPECT_EQ(fs::read_symlink(Cesta("jinde/odkaz.csv")), "../cil.csv");
        EXPECT_EQ(Popis(PrecistSoubor(Soubor())), Popis(obsah));
        struct stat po {};
        ASSERT_EQ(stat(Soubor().c_str(), &po), 0);
        EXPECT_EQ(po.st_mode & 07777, 0640u);
        EXPECT_EQ(po.st_uid, pred.st_uid);
        EXPECT_EQ(po.st_gid, pred.st_gid);
        EXPECT_EQ(Stav().size(), 2u) << "nothing beside the file";

        // A new file gets what the umask leaves of rw for everybody; an empty content is a file too.
        const mode_t maska = umask(022);
        umask(maska);
        ASSERT_TRUE(ZapsatSouborBezpecne(Cesta("novy.csv").string(), "", Zpusob(pojmenovany)).Uspech);
        ASSERT_EQ(stat(Cesta("novy.csv").c_str(), &po), 0);
        EXPECT_EQ(po.st_mode & 07777, 0666u & ~maska);
        EXPECT_EQ(PrecistSoubor(Cesta("novy.csv")), "");
    }
}

// Whatever the program's descriptors show of the folder while the content is being written.
std::vector<mode_t> OtevreneVeSlozce(const fs::path& paSlozka) {
    std::vector<mode_t> mody;
    for (const auto& z : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path kam = fs::read_symlink(z.path(), ec);
        if (ec || kam.parent_path() != paSlozka)
            continue;
        struct stat s {};
        if (stat(z.path().c_str(), &s) == 0 && S_ISREG(s.st_mode))
            mody.push_back(s.st_mode & 07777);
    }
    return mody;
}

TEST_F(BezpecnyZapisTest, TheTemporaryFileIsPrivateFromTheStart) {
    for (bool pojmenovany : {false, true}) {
        ZapsatSoubor(Soubor(), StaryObsah);
        ASSERT_EQ(chmod(Soubor().c_str(), 0600), 0);
        RVolbyZapisu volby = Zpusob(pojmenovany);
        std::vector<mode_t> videno;
        volby.Prubeh = [&](std::size_t) {
            const auto mody = OtevreneVeSlozce(Slozka);
            videno.insert(videno.end(), mody.begin(), mody.end());
        };
        ASSERT_TRUE(ZapsatSouborBezpecne(Soubor().string(), "tajné", volby).Uspech);
        EXPECT_EQ(videno, std::vector<mode_t>{0600}) << (pojmenovany ? "pojmenovaný" : "nepojmenovaný");
    }
}

// A child process saves a 4 MiB content over the old file and is stopped after the first piece:
// how it ends, and what the folder holds afterwards.
struct RKonecPotomka {
    bool Signal = false;
    int Cislo = 0; // the signal or the exit status
};

RKonecPotomka SpustitPotomka(const std::function<int()>& paPotomek) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(paPotomek());
    int stav = 0;
    waitpid(pid, &stav, 0);
    if (WIFSIGNALED(stav))
        return {true, WTERMSIG(stav)};
    return {false, WEXITSTATUS(stav)};
}

TEST_F(BezpecnyZapisTest, ASaveKilledHalfwayLeavesNoLitter) {
    const std::string novy(4 << 20, 'n');
    struct RPripad {
        bool Pojmenovany;
        int Signal;
        bool ZustalStary; // else the save was finished first
    };
    // The unnamed file vanishes with the process. A named one cannot outlive SIGKILL, so the
    // signals that can be waited for wait until the save is done.
    const std::vector<RPripad> pripady = {
        {false, SIGKILL, true}, {false, SIGTERM, true}, {false, SIGINT, true},
        {true, SIGTERM, false}, {true, SIGINT, false},  {true, SIGHUP, false},
    };
    for (const RPripad& p : pripady) {
        ZapsatSoubor(Soubor(), StaryObsah);
        const RKonecPotomka konec = SpustitPotomka([&] {
            std::signal(p.Signal, SIG_DFL);
            RVolbyZapisu volby = Zpusob(p.Pojmenovany);
            volby.Prubeh = [&](std::size_t) { raise(p.Signal); };
            ZapsatSouborBezpecne(Soubor().string(), novy, volby);
            return 0;
        });
        const std::string popis = std::to_string(p.Signal) + (p.Pojmenovany ? ", pojmenovaný" : "");
        EXPECT_TRUE(konec.Signal) << popis;
        EXPECT_EQ(konec.Cislo, p.Signal) << popis;
        EXPECT_EQ(Stav(),
                  (std::map<std::string, std::string>{{"cil.csv", Popis(p.ZustalStary ? StaryObsah : novy)}}))
            << popis;
    }
}

// A file-size limit fails the write; the program goes on and reports it instead of ending.
TEST_F(BezpecnyZapisTest, AFileSizeLimitFailsTheSaveWithItsReason) {
    for (bool pojmenovany : {false, true}) {
        for (bool existoval : {true, false}) {
            fs::remove(Soubor());
            if (existoval)
                ZapsatSoubor(Soubor(), StaryObsah);
            const RKonecPotomka konec = SpustitPotomka([&] {
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit male{};
                getrlimit(RLIMIT_FSIZE, &male);
                male.rlim_cur = 1000;
                if (setrlimit(RLIMIT_FSIZE, &male) != 0)
                    return 10;
                const RVysledekZapisu v =
                    ZapsatSouborBezpecne(Soubor().string(), std::string(1 << 20, 'n'), Zpusob(pojmenovany));
                const std::string duvod = "Soubor " + Soubor().string() +
                                          " se nepodařilo zapsat celý: soubor by přesáhl největší dovolenou "
                                          "velikost; " +
                                          (existoval ? "zůstal, jaký byl." : "nevznikl.");
                if (v.Uspech || !v.ZapisZapocat)
                    return 11;
                return v.Duvod == duvod ? 0 : 12;
            });
            EXPECT_FALSE(konec.Signal) << konec.Cislo;
            EXPECT_EQ(konec.Cislo, 0);
            const std::map<std::string, std::string> zbylo =
                existoval ? std::map<std::string, std::string>{{"cil.csv", StaryObsah}}
                          : std::map<std::string, std::string>{};
            EXPECT_EQ(Stav(), zbylo) << pojmenovany << existoval;
        }
    }
}

} // namespace
