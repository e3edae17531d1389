// The committed sample line: what the generator builds, that it reads back whole, and that the
// usual runs over it compute.
#include "Pomocne.h"
#include "UkazkovaTrat.h"
#include "cli/Volby.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"

#include <gtest/gtest.h>

namespace {

using namespace test_cli;

TEST(UkazkovaTrat, SouborJeToCoGeneratorZapise) {
    // Ulozit takes no separator, so it has to be set before saving. The comparison is byte for
    // byte, and another decimal separator would change the text.
    NastavitOddelovac(',');
    TTrat trat;
    PostavitUkazkovouTrat(trat);
    TDocasnaSlozka d;
    ASSERT_TRUE(trat.Ulozit(d.Soubor("t.csv")));
    // Regenerate with: jizdomer_generovat_trat routes/lesna_kamenec.csv
    EXPECT_EQ(Precist(d.Soubor("t.csv")), Precist(UkazkovaTrat));
}

TEST(UkazkovaTrat, NacteSeCelaSeVsemiDruhyPrvku) {
    const RBeh b = Spustit({"kontrola", "--trat", UkazkovaTrat, "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    // The counts are exact, so adding or removing an element of the sample line means changing
    // them here as well.
    EXPECT_EQ(b.Vystup, "Stanice: 7\nOdbočky: 1\nHradla: 3\nHlásky: 2\nTraťové úseky: 12\nZastávky: 8\n"
                        "Trať byla načtena ze souboru " +
                            UkazkovaTrat + "\n");

    // Written again, the text does not change.
    TDocasnaSlozka d;
    // Loads and saves in one command. Comparing the result with the source file shows that reading
    // lost nothing that writing would put back.
    ASSERT_EQ(Spustit({"kontrola", "--trat", UkazkovaTrat, "--ulozit", d.Soubor("u.csv"), "--oddelovac", ","})
                  .Status,
              cli::StatusUspech);
    EXPECT_EQ(Precist(d.Soubor("u.csv")), Precist(UkazkovaTrat));
}

// Runs the calculation in this process on the sample line, with paDalsi appended after the fixed
// options.
RBeh Vypocet(const std::string& paZ, const std::string& paDo, std::vector<std::string> paDalsi = {}) {
    std::vector<std::string> a = {"vypocet", "--trat", UkazkovaTrat, "--normativ",  Normativ, "--z",
                                  paZ,       "--do",   paDo,         "--oddelovac", ","};
    a.insert(a.end(), paDalsi.begin(), paDalsi.end());
    return Spustit(a);
}

// Names of the rows that got a time, in row order.
std::vector<std::string> CasovaneRadky(const std::string& paCsv) {
    std::vector<std::string> out;
    const std::vector<std::string> radky = Radky(paCsv);
    // Starts at 1 to skip the header. The last two columns are arrival and departure, and a row is
    // left out only when both are -1: one ending in ;-1;30 stays. The name is the text before the
    // first semicolon.
    for (size_t i = 1; i < radky.size(); ++i)
        if (!radky[i].ends_with(";-1;-1"))
            out.push_back(radky[i].substr(0, radky[i].find(';')));
    return out;
}

TEST(UkazkovaTrat, CelaHlavniTrat) {
    const RBeh b =
        Vypocet("Horní Lesná", "Kamenice",
                {"--zastavuje", "Bukovec", "--zastavuje", "Stará Ves", "--zastavuje", "Na Vrších",
                 "--zastavuje", "Kamenec-Předměstí", "--zastavuje", "Kamenec", "--kolej", "Bukovec=2"});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    // Every traffic point of the main line, and the halts where the train stops.
    EXPECT_EQ(CasovaneRadky(b.Vystup),
              (std::vector<std::string>{"Horní Lesná", "Ovčín", "Bukovec", "Stará Ves", "Na Vrších",
                                        "Dolní Žleby", "Skalka", "Pasník", "Kamenec-Předměstí", "Kamenec",
                                        "Pod Hájem", "Rybníky", "Mlýnek", "Kamenice"}));
}

TEST(UkazkovaTrat, ObemaSmeryAPoDruheKoleji) {
    // The first two items of each row are the start and the end, the rest are options passed on
    // unchanged. A row therefore needs at least two items.
    const std::vector<std::vector<std::string>> behy = {
        {"Kamenice", "Horní Lesná", "--zastavuje", "Rybníky", "--zastavuje", "Lipovec", "--nakladni",
         "--vaha", "1200", "--delka", "450"},
        {"Horní Lesná", "Lomnička", "--zastavuje", "Vranovice", "--kolej", "Lomnička=2", "--delka", "120"},
        {"Lomnička", "Bukovec", "--zastavuje", "Žleby-Výhledy", "--kolej-useku", "2=2", "--kolej",
         "Bukovec=3"},
        {"Dolní Žleby", "Kamenec", "--kolej-useku", "1=2", "--kolej-useku", "2=2", "--kolej-useku", "3=2",
         "--zastavuje", "Pasník", "--zastavuje", "Žleby-Výhledy", "--kolej", "Kamenec=4"},
    };
    for (const std::vector<std::string>& beh : behy) {
        const RBeh b = Vypocet(beh[0], beh[1], std::vector<std::string>(beh.begin() + 2, beh.end()));
        // Only success is checked, not the times. The message names the route, since all runs
        // share this line.
        EXPECT_EQ(b.Status, cli::StatusUspech) << beh[0] << " - " << beh[1] << ": " << b.Chyby;
    }
}

TEST(UkazkovaTrat, CestaZOdbockyNelzeSpocitat) {
    // Skalka gets a time when a train passes through it, as in CelaHlavniTrat, but is refused as a
    // starting point. The refusal comes from the calculation, so the status is StatusSelhani.
    const RBeh b = Vypocet("Skalka", "Kamenec");
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_EQ(b.Chyby, "Nepodařilo se provést výpočet! (Chybně zadaná počáteční dopravna!)\n");
}

} // namespace
