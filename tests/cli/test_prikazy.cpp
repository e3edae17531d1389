// The commands through the library, on the example line (A - Z1 - H1 - B) and the sample normative.
#include "Pomocne.h"
#include "cli/Volby.h"
#include "storage/dmJizdniRad.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace test_cli;

// One row of the csv timetable. Positions stay text, so that the decimal separator and the number
// of places are tested too; times are whole seconds from the start, with -1 for none.
struct RRadek {
    std::string Poloha, PolohaZastaveni;
    int Prijezd, Odjezd;
};

// Csv output by name; fails the test when the header is not there.
std::map<std::string, RRadek> RozebratCsv(const std::string& paVystup) {
    // Rows are keyed by name. Asking the map for a name that is not there creates a row with zeros
    // and empty texts, so a missing point shows as a wrong value, not as a crash.
    std::map<std::string, RRadek> out;
    const std::vector<std::string> radky = Radky(paVystup);
    EXPECT_FALSE(radky.empty());
    // EXPECT does not stop the function, so the empty case must leave before the first line is
    // read.
    if (radky.empty())
        return out;
    EXPECT_EQ(radky[0], "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd");
    for (size_t i = 1; i < radky.size(); ++i) {
        std::vector<std::string> pole;
        std::istringstream s(radky[i]);
        // getline gives no field after a last separator, so a row ending in an empty field counts
        // four and is reported below.
        for (std::string p; std::getline(s, p, ';');)
            pole.push_back(p);
        EXPECT_EQ(pole.size(), 5u) << radky[i];
        if (pole.size() != 5)
            continue;
        // A time that is no number makes stoi throw, which the test framework reports as a
        // failure.
        out[pole[0]] = {pole[1], pole[2], std::stoi(pole[3]), std::stoi(pole[4])};
    }
    return out;
}

TEST(PrikazVypocet, VychoziVypocetPrikladu) {
    const RBeh b = VypocetPrikladu();
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    EXPECT_EQ(b.Chyby, "");
    const std::vector<std::string> radky = Radky(b.Vystup);
    // The heading and four points.
    ASSERT_EQ(radky.size(), 5u) << b.Vystup;
    // Sorted by position: A, Z1, H1, B.
    EXPECT_EQ(radky[1], "A;0;0,3;-1;0");   // passes its exit end at 0,3 when not stopping
    EXPECT_EQ(radky[2], "Z1;2,5;0;-1;-1"); // a halt without a stop is not timed
    // Only the positions are fixed here; the times depend on the whole computation and are checked
    // by their relations below.
    EXPECT_EQ(radky[3].rfind("H1;5,2;5;", 0), 0u) << radky[3];
    EXPECT_EQ(radky[4].rfind("B;10;10,3;", 0), 0u) << radky[4];
    auto r = RozebratCsv(b.Vystup);
    EXPECT_GT(r["H1"].Prijezd, 0);
    // H1 is passed without a stop, so both times are the same, unlike the halt Z1, which has none.
    EXPECT_EQ(r["H1"].Prijezd, r["H1"].Odjezd);
    EXPECT_GT(r["B"].Prijezd, r["H1"].Odjezd);
    EXPECT_EQ(r["B"].Odjezd, -1);
    // The arrival at the end of the run comes out in whole half minutes.
    EXPECT_EQ(r["B"].Prijezd % 30, 0);
}

TEST(PrikazVypocet, ZastaveniAPobyty) {
    auto r = RozebratCsv(VypocetPrikladu({"--zastavuje", "Z1"}).Vystup);
    EXPECT_EQ(r["Z1"].PolohaZastaveni, "2,54"); // 10 m before the platform's far end
    // 30 seconds is the dwell when no option sets it.
    EXPECT_EQ(r["Z1"].Odjezd - r["Z1"].Prijezd, 30);

    // The same dwell option is expected to act on both stops, though H1 is no halt.
    r = RozebratCsv(
        VypocetPrikladu({"--zastavuje", "Z1", "--pobyt-zastavka", "45", "--zastavuje", "H1"}).Vystup);
    EXPECT_EQ(r["Z1"].Odjezd - r["Z1"].Prijezd, 45);
    EXPECT_EQ(r["H1"].Odjezd - r["H1"].Prijezd, 45); // a block post takes the halts' dwell

    // The first station is a candidate too: stopping there moves its timing to the platform.
    r = RozebratCsv(VypocetPrikladu({"--zastavuje", "A"}).Vystup);
    EXPECT_EQ(r["A"].PolohaZastaveni, "0,14");
    // Stopping at the start does not shift the clock: the departure is still time zero.
    EXPECT_EQ(r["A"].Odjezd, 0);
}

TEST(PrikazVypocet, VjezdAVyjezdRychlostiZkracujiJizdu) {
    // The plain run starts from rest and ends at rest. Entering or leaving at 80 saves the
    // acceleration or the braking, so each of the two must arrive sooner.
    const int zKlidu = RozebratCsv(VypocetPrikladu().Vystup)["B"].Prijezd;
    const int sVjezdem = RozebratCsv(VypocetPrikladu({"--vjezd", "80"}).Vystup)["B"].Prijezd;
    const int sVyjezdem = RozebratCsv(VypocetPrikladu({"--vyjezd", "80"}).Vystup)["B"].Prijezd;
    EXPECT_LT(sVjezdem, zKlidu);
    EXPECT_LT(sVyjezdem, zKlidu);
    // Above 160 is 160, as in the main window.
    EXPECT_EQ(VypocetPrikladu({"--vjezd", "500", "--rychlost", "500"}).Vystup,
              VypocetPrikladu({"--vjezd", "160", "--rychlost", "160"}).Vystup);
}

TEST(PrikazVypocet, KolejStaniceMeniMistoZastaveni) {
    // Track 2 of A has no platform: the stop is 10 m before its exit end.
    auto r = RozebratCsv(VypocetPrikladu({"--zastavuje", "A", "--kolej", "A=2"}).Vystup);
    // The exit end is at 0,3, less 10 m.
    EXPECT_EQ(r["A"].PolohaZastaveni, "0,29");
}

TEST(PrikazVypocet, TisiceVolebKolejiAZastaveniPlatiJakoPosledniVolbaKazdeho) {
    // Each --kolej of a point holds until a later one of the same point; --zastavuje repeated or
    // in any order stops once at each point, in running order. Thousands of them as a script
    // would give them: the run is the one of the last choices given once.
    const std::vector<std::pair<std::string, int>> stanice = {{"Horní Lesná", 3}, {"Bukovec", 4},
                                                              {"Dolní Žleby", 3}, {"Kamenec", 4},
                                                              {"Rybníky", 2},     {"Kamenice", 3}};
    // Listed in running order; the loop below gives them backwards, so the order of the options
    // cannot be what makes the result right.
    const std::vector<std::string> zastaveni = {"Bukovec", "Stará Ves", "Kamenec", "Rybníky"};
    const std::vector<std::string> cesta = {
        "vypocet",     "--trat", UkazkovaTrat, "--normativ",  Normativ, "--z",
        "Horní Lesná", "--do",   "Kamenice",   "--oddelovac", ","};
    std::vector<std::string> mnoho = cesta, jednou = cesta;
    // Each round adds six tracks and four stops, 5000 options in all.
    for (int kolo = 0; kolo < 500; ++kolo) {
        // The remainder walks through tracks 1 up to the station's number of tracks. The last
        // round, 499, leaves a three-track station on track 2, because 499 % 3 + 1 is 2.
        for (const auto& [nazev, koleji] : stanice)
            mnoho.insert(mnoho.end(), {"--kolej", nazev + "=" + std::to_string(kolo % koleji + 1)});
        for (auto z = zastaveni.rbegin(); z != zastaveni.rend(); ++z)
            mnoho.insert(mnoho.end(), {"--zastavuje", *z});
    }
    // The final choice is each station's highest track, so for the three-track stations it differs
    // from what the loop left. A program that kept an earlier choice would give another run.
    for (const auto& [nazev, koleji] : stanice) {
        mnoho.insert(mnoho.end(), {"--kolej", nazev + "=" + std::to_string(koleji)});
        jednou.insert(jednou.end(), {"--kolej", nazev + "=" + std::to_string(koleji)});
    }
    for (const std::string& z : zastaveni)
        jednou.insert(jednou.end(), {"--zastavuje", z});

    const RBeh b = Spustit(mnoho), ocekavany = Spustit(jednou);
    // The short run must succeed first; otherwise two equal failures would pass the comparisons
    // that follow.
    ASSERT_EQ(ocekavany.Status, cli::StatusUspech) << ocekavany.Chyby;
    EXPECT_EQ(b.Status, ocekavany.Status);
    EXPECT_EQ(b.Chyby, ocekavany.Chyby);
    EXPECT_EQ(b.Vystup, ocekavany.Vystup);
    // The tracks chosen last do change the run.
    std::vector<std::string> bezKoleji = cesta;
    for (const std::string& z : zastaveni)
        bezKoleji.insert(bezKoleji.end(), {"--zastavuje", z});
    // Without this, the test would also pass if the track options were ignored altogether.
    EXPECT_NE(Spustit(bezKoleji).Vystup, b.Vystup);
}

TEST(PrikazVypocet, ObracenaCestaJedeKZacatku) {
    const RBeh b = Spustit(
        {"vypocet", "--trat", Priklad, "--normativ", Normativ, "--z", "B", "--do", "A", "--oddelovac", ","});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    auto r = RozebratCsv(b.Vystup);
    EXPECT_EQ(r["B"].Odjezd, 0);
    // Running towards lower positions, the train leaves B at the lower end of its track, the
    // mirror image of A's 0,3 in the other direction.
    EXPECT_EQ(r["B"].PolohaZastaveni, "9,7");
    EXPECT_GT(r["A"].Prijezd, 0);
    // A is now the last station, so it has an arrival and no departure.
    EXPECT_EQ(r["A"].Odjezd, -1);
}

TEST(PrikazVypocet, KontrolaKolejiJakoOtazkaNaKolej) {
    // Station tracks are checked against the station, section tracks against the section. Sections
    // are numbered from 1 along the route: 1 is A - H1 and 2 is H1 - B, so both 0 and 3 are out of
    // range. Z1 is a halt, not a traffic point, so it has no track to choose.
    const std::vector<std::pair<std::vector<std::string>, std::string>> pripady = {
        {{"--kolej", "A=3"}, "V této stanici není kolej s tímto číslem. (A, kolej 3)"},
        {{"--kolej", "A=0"}, "V této stanici není kolej s tímto číslem. (A, kolej 0)"},
        {{"--kolej", "B=-1"}, "V této stanici není kolej s tímto číslem. (B, kolej -1)"},
        {{"--kolej-useku", "1=2"}, "V tomto úseku není kolej s tímto číslem. (úsek 1, A - H1, kolej 2)"},
        {{"--kolej-useku", "2=3"}, "V tomto úseku není kolej s tímto číslem. (úsek 2, H1 - B, kolej 3)"},
        {{"--kolej-useku", "3=1"}, "Cesta nemá úsek číslo 3 (má jich 2)."},
        {{"--kolej-useku", "0=1"}, "Cesta nemá úsek číslo 0 (má jich 2)."},
        {{"--kolej", "Z1=1"}, "Dopravna Z1 neleží na cestě."},
    };
    for (const auto& [volby, zprava] : pripady) {
        const RBeh b = VypocetPrikladu(volby);
        EXPECT_EQ(b.Status, cli::StatusChyba) << zprava;
        // Compared whole, so that a second message or a warning beside the expected one would
        // fail.
        EXPECT_EQ(b.Chyby, zprava + "\n");
        // A refused option prints no timetable, not even a heading, unlike a computation that
        // fails on the way.
        EXPECT_EQ(b.Vystup, "");
    }
}

TEST(PrikazVypocet, KolejHradlaPrebijeKolejZCesty) {
    // The route sets H1 to track 1; asking for its track 2, which the single-track line lacks,
    // must reach the computation.
    const RBeh b = VypocetPrikladu({"--kolej", "H1=2"});
    // The status is that of a failed computation, not of a wrong option as for A=3: the choice
    // passes the check of the options and fails in the run.
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_EQ(b.Chyby, "Nepodařilo se provést výpočet! (Špatně zadaná kolej.)\n");
    // The rows as far as they were filled: the start had been timed.
    auto r = RozebratCsv(b.Vystup);
    // All four points are printed although the run broke off.
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(r["A"].Odjezd, 0);
}

TEST(PrikazVypocet, NeuspesnyVypocetVypiseRadkyAStatus1) {
    const RBeh b = VypocetPrikladu({"--vaha", "99999", "--vystup", "text"});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_EQ(b.Chyby,
              "Nepodařilo se provést výpočet! (Nepodařilo se přiřadit maximální možnou rychlost.)\n");
    // The heading of the text table is enough to show that the rows are printed in this format too
    // when the run fails.
    EXPECT_NE(b.Vystup.find("Příjezd"), std::string::npos) << b.Vystup;
}

TEST(PrikazVypocet, NeznameNazvyACesty) {
    // H1 is a block post, so it can lie on a route but neither begin nor end it. A stop is looked
    // up among both traffic points and halts, which is why its message names the two.
    const std::vector<std::pair<std::vector<std::string>, std::string>> pripady = {
        {{"--z", "A", "--do", "C"}, "Dopravna C nebyla nalezena!"},
        {{"--z", "H1", "--do", "B"}, "Musíte vybrat stanici nebo odbočku."},
        {{"--z", "A", "--do", "H1"}, "Musíte vybrat stanici nebo odbočku."},
        {{"--z", "A", "--do", "A"}, "Počáteční a koncová dopravna nesmí být stejné."},
        {{"--z", "A", "--do", "B", "--zastavuje", "Nikde"}, "Dopravna ani zastávka Nikde neleží na cestě."},
    };
    for (const auto& [volby, zprava] : pripady) {
        // The arguments are put together here because VypocetPrikladu already gives --z and --do.
        std::vector<std::string> a = {"vypocet", "--trat",      Priklad, "--normativ",
                                      Normativ,  "--oddelovac", ","};
        a.insert(a.end(), volby.begin(), volby.end());
        const RBeh b = Spustit(a);
        EXPECT_EQ(b.Status, cli::StatusChyba) << zprava;
        EXPECT_EQ(b.Chyby, zprava + "\n");
    }
}

TEST(PrikazVypocet, CestaKterouNelzeNajit) {
    // Two stations with no section between them.
    TDocasnaSlozka d;
    // Each station has one track with its two ends, 0,3 and -0,3 for A. Both stations are listed
    // under rozvetveni, but the text holds no TTratovyUsek record, so both names are found and the
    // search for a route fails.
    Zapsat(d.Soubor("t.csv"), "TStanice\r\nA;0;1;0\r\nTStanicniKolej;1\r\nTUkoncujiciKolej;0,3;L1\r\n"
                              "TUkoncujiciKolej;-0,3;S1\r\nTStanice\r\nB;10;1;0\r\nTStanicniKolej;1\r\n"
                              "TUkoncujiciKolej;10,3;L1\r\nTUkoncujiciKolej;9,7;S1\r\nrozvetveni\r\n"
                              "TStanice;A\r\n2;0\r\n2;0\r\nTStanice;B\r\n2;0\r\n2;0\r\n");
    const RBeh b = Spustit({"vypocet", "--trat", d.Soubor("t.csv"), "--normativ", Normativ, "--z", "A",
                            "--do", "B", "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    EXPECT_EQ(b.Chyby, "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.\n");
}

TEST(PrikazVypocet, NecitelneSoubory) {
    TDocasnaSlozka d;
    const std::string chybi = d.Soubor("neni.csv");
    RBeh b = Spustit({"vypocet", "--trat", chybi, "--normativ", Normativ, "--z", "A", "--do", "B"});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    // The message says which of the two files is meant; the next case differs from this one in
    // that word.
    EXPECT_EQ(b.Chyby, "Soubor trati „" + chybi + "“ nelze otevřít.\n");

    b = Spustit({"vypocet", "--trat", Priklad, "--normativ", chybi, "--z", "A", "--do", "B"});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    EXPECT_EQ(b.Chyby, "Soubor normativu „" + chybi + "“ nelze otevřít.\n");

    // Sixteen lines: the seventeenth row is missing.
    std::string normativ = Precist(Normativ);
    // Cutting at the last CR LF drops the final row with the break before it. This needs the
    // sample file to end without a line break; otherwise only that break would go and all 17 rows
    // would stay.
    normativ.resize(normativ.rfind("\r\n"));
    Zapsat(d.Soubor("n.csv"), normativ);
    b = Spustit({"vypocet", "--trat", Priklad, "--normativ", d.Soubor("n.csv"), "--z", "A", "--do", "B",
                 "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    // The reason gives the row that was expected and the number of rows a normative has.
    EXPECT_EQ(b.Chyby, "Normativ se nepodařilo načíst ze souboru " + d.Soubor("n.csv") +
                           " (řádek 17 chybí nebo je prázdný; normativ má 17 řádků).\n");
}

TEST(PrikazVypocet, TratNactenaSChybouSePocitaSTimCoSeNacetlo) {
    // An extra station whose position is no number: its record fails, the rest reads.
    std::string text = Precist(Priklad);
    // The spoilt record goes in before the first section. If the example held no such record,
    // insert would throw on the position and the test would fail.
    const size_t usek = text.find("TTratovyUsek\r\n");
    text.insert(usek, "TStanice\r\nC;x;0;0\r\n");
    TDocasnaSlozka d;
    Zapsat(d.Soubor("t.csv"), text);
    const RBeh b = Spustit({"vypocet", "--trat", d.Soubor("t.csv"), "--normativ", Normativ, "--z", "A",
                            "--do", "B", "--oddelovac", ","});
    // A failed read, as the help promises: exit status 1, the rows still printed.
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    // The line file's reason goes in between; its wording is the reader's.
    EXPECT_EQ(
        b.Chyby.rfind("Varování: trať se ze souboru " + d.Soubor("t.csv") + " nepodařilo načíst celou (", 0),
        0u)
        << b.Chyby;
    // Together with the check above, this pins both ends of the warning and leaves the reason
    // between them free.
    EXPECT_TRUE(b.Chyby.ends_with("); počítá se s tím, co bylo načteno.\n")) << b.Chyby;
    // Station C is on no route from A to B, so the timetable must equal that of the unspoilt file.
    EXPECT_EQ(b.Vystup, VypocetPrikladu().Vystup);
}

TEST(PrikazVypocet, OddelovacSouboruPlatiProCteniIVystup) {
    // The example under the other notation: every comma of the file is a decimal comma.
    std::string text = Precist(Priklad);
    // The commas of the file are all decimal ones, since its fields are parted by semicolons, so a
    // plain exchange gives the same line.
    for (char& c : text)
        if (c == ',')
            c = '.';
    TDocasnaSlozka d;
    Zapsat(d.Soubor("t.csv"), text);
    const RBeh b = Spustit({"vypocet", "--trat", d.Soubor("t.csv"), "--normativ", Normativ, "--z", "A",
                            "--do", "B", "--oddelovac", "."});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    // The expected text comes from the comma run with the same exchange, so the test holds
    // whatever the times are.
    std::string ocekavano = VypocetPrikladu().Vystup;
    for (char& c : ocekavano)
        if (c == ',')
            c = '.';
    EXPECT_EQ(b.Vystup, ocekavano);

    // Read with the wrong separator, the stations do not convert and A is never found.
    const RBeh spatne = Spustit({"vypocet", "--trat", d.Soubor("t.csv"), "--normativ", Normativ, "--z", "A",
                                 "--do", "B", "--oddelovac", ","});
    // The wrong name outweighs the incomplete read: the status is that of wrong input, not the one
    // a partly read line gives.
    EXPECT_EQ(spatne.Status, cli::StatusChyba);
    EXPECT_NE(spatne.Chyby.find("Varování: trať se ze souboru"), std::string::npos) << spatne.Chyby;
    // Both messages are expected, the warning about the read and then the failed search for A,
    // which was lost in that read.
    EXPECT_NE(spatne.Chyby.find("Dopravna A nebyla nalezena!\n"), std::string::npos) << spatne.Chyby;
}

TEST(PrikazVypocet, NakladniVlakNezastavujeVZastavkach) {
    const RBeh b = VypocetPrikladu({"--nakladni", "--zastavuje", "Z1", "--zastavuje", "H1"});
    ASSERT_EQ(b.Status, cli::StatusUspech);
    // The notice is no error: the status above is success.
    EXPECT_EQ(b.Chyby, "Nákladní vlak bude zastavovat pouze ve stanicích.\n");
    auto r = RozebratCsv(b.Vystup);
    // Z1 is asked for but dropped, so it has no times, like a halt without a stop. H1 is a block
    // post and keeps its stop, with the usual 30 seconds.
    EXPECT_EQ(r["Z1"].Prijezd, -1);
    EXPECT_EQ(r["Z1"].Odjezd, -1);
    EXPECT_EQ(r["H1"].Odjezd - r["H1"].Prijezd, 30);
}

TEST(PrikazVypocet, TextovyJizdniRad) {
    const RBeh b = VypocetPrikladu({"--vystup", "text", "--zastavuje", "Z1"});
    ASSERT_EQ(b.Status, cli::StatusUspech);
    // The csv output of the same run supplies the expected times, so this test checks the layout
    // and not the computation.
    const auto csv = RozebratCsv(VypocetPrikladu({"--zastavuje", "Z1"}).Vystup);
    const std::vector<std::string> radky = Radky(b.Vystup);
    ASSERT_EQ(radky.size(), 5u) << b.Vystup;
    EXPECT_EQ(radky[0].rfind("Dopravna / zastávka", 0), 0u);
    EXPECT_EQ(radky[1].rfind("A ", 0), 0u);
    // The first row ends with the departure, which is the start of the clock.
    EXPECT_TRUE(radky[1].ends_with(" 0:00:00")) << radky[1];
    EXPECT_EQ(radky[2].rfind("Z1 ", 0), 0u);
    // Arrival and departure stand side by side with two spaces between them.
    EXPECT_NE(radky[2].find(CasNaText(csv.at("Z1").Prijezd) + "  " + CasNaText(csv.at("Z1").Odjezd)),
              std::string::npos)
        << radky[2];
    // The last row has no departure, so its arrival ends the line.
    EXPECT_TRUE(radky[4].ends_with(CasNaText(csv.at("B").Prijezd))) << radky[4];
}

// ---- kontrola ----

TEST(PrikazKontrola, PoctyPrvkuPrikladu) {
    const RBeh b = Spustit({"kontrola", "--trat", Priklad, "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusUspech);
    // The example has the two stations A and B, the block post H1 and the halt Z1, which makes two
    // sections, as H1 divides the line.
    EXPECT_EQ(b.Vystup, "Stanice: 2\nOdbočky: 0\nHradla: 1\nHlásky: 0\nTraťové úseky: 2\nZastávky: 1\n"
                        "Trať byla načtena ze souboru " +
                            Priklad + "\n");
    EXPECT_EQ(b.Chyby, "");
}

TEST(PrikazKontrola, UlozeniDaStejnySoubor) {
    TDocasnaSlozka d;
    const RBeh b =
        Spustit({"kontrola", "--trat", Priklad, "--ulozit", d.Soubor("kopie.csv"), "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    EXPECT_TRUE(b.Vystup.ends_with("Trať byla uložena do souboru " + d.Soubor("kopie.csv") + "\n"))
        << b.Vystup;
    // Reading and writing must give back the same bytes, line ends and number format included; the
    // helper reads in binary for this.
    EXPECT_EQ(Precist(d.Soubor("kopie.csv")), Precist(Priklad));
}

TEST(PrikazKontrola, NeuspesneUlozeni) {
    TDocasnaSlozka d;
    // The folder is missing, so the line is read in full and the saving alone fails.
    const std::string cil = d.Soubor("neni/kopie.csv");
    const RBeh b = Spustit({"kontrola", "--trat", Priklad, "--ulozit", cil, "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    // The line file's reason follows the colon.
    EXPECT_EQ(b.Chyby.rfind("Trať se nepodařilo uložit do souboru " + cil + ": ", 0), 0u) << b.Chyby;
    EXPECT_TRUE(b.Chyby.ends_with(".\n")) << b.Chyby;
    // The reason may end with a full stop of its own, and the message adds one; the two must not
    // stand together.
    EXPECT_FALSE(b.Chyby.ends_with("..\n") || b.Chyby.ends_with(".).\n")) << b.Chyby;
}

TEST(PrikazKontrola, TratSChybouMaStatus1) {
    std::string text = Precist(Priklad);
    text.insert(text.find("TTratovyUsek\r\n"), "THlaska\r\nX;1;3\r\n"); // N above 2 fails the record
    TDocasnaSlozka d;
    Zapsat(d.Soubor("t.csv"), text);
    const RBeh b = Spustit({"kontrola", "--trat", d.Soubor("t.csv"), "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    // The refused THlaska record is not counted: there are still 0 of them, and the sections after
    // it were read.
    EXPECT_EQ(b.Vystup.rfind("Stanice: 2\nOdbočky: 0\nHradla: 1\nHlásky: 0\nTraťové úseky: 2\nZastávky: 1\n"
                             "Trať se ze souboru " +
                                 d.Soubor("t.csv") + " nepodařilo načíst celou: ",
                             0),
              0u)
        << b.Vystup;
}

// A line read in part is not written over anything unless asked for: one typo in a field would
// otherwise cut the file it came from to what was read.
TEST(PrikazKontrola, NeuplnaTratSeBezVolbyNeulozi) {
    std::string text = Precist(Priklad);
    text.insert(text.find("TTratovyUsek\r\n"), "THlaska\r\nX;1;3\r\n");
    TDocasnaSlozka d;
    const std::string soubor = d.Soubor("t.csv");
    Zapsat(soubor, text);
    // Source and target are the same file, the case in which saving a partly read line would
    // destroy data.
    RBeh b = Spustit({"kontrola", "--trat", soubor, "--ulozit", soubor, "--oddelovac", ","});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_EQ(b.Chyby, "Trať se do souboru " + soubor +
                           " neukládá: nenačetla se celá a uložením by se ztratilo, co se nenačetlo. Volba "
                           "--i-neuplnou ji uloží i tak.\n");
    // Compared byte for byte, so writing the same content in another form would fail as well.
    EXPECT_EQ(Precist(soubor), text);

    // Under the other separator nothing of the comma file reads; that is no reason to lose it.
    b = Spustit({"kontrola", "--trat", soubor, "--ulozit", soubor, "--oddelovac", "."});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_EQ(Precist(soubor), text);

    b = Spustit({"kontrola", "--trat", soubor, "--ulozit", soubor, "--i-neuplnou", "--oddelovac", ","});
    // The option only allows the saving; it does not turn an incomplete read into a success.
    EXPECT_EQ(b.Status, cli::StatusSelhani) << "the read still failed";
    EXPECT_NE(b.Vystup.find("Trať byla uložena do souboru " + soubor), std::string::npos) << b.Vystup;
    // This is what the option accepts: the record that could not be read is gone from the file.
    EXPECT_EQ(Precist(soubor).find("X;1;3"), std::string::npos);
    // The refusal sends the user to this option, so the help must list it.
    EXPECT_NE(cli::Napoveda().find("--i-neuplnou"), std::string::npos);
}

// A FIFO, a device or a folder as an input is refused at once: opening a FIFO to read would wait
// for a writer for ever. Run in a child with an alarm, so that a hang fails instead of blocking.
TEST(PrikazVypocet, VstupKteryNeniSouboremNeblokuje) {
    TDocasnaSlozka d;
    const std::string roura = d.Soubor("roura");
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    struct RPripad {
        std::vector<std::string> Argumenty;
        std::string Chyba;
    };
    // The pipe is tried as the line and as the normative, for both commands, and a folder once.
    // For the normative the line must be readable, so that the run gets as far as the second file.
    const std::vector<RPripad> pripady = {
        {{"vypocet", "--trat", roura, "--normativ", Normativ, "--z", "A", "--do", "B"},
         "Soubor trati „" + roura + "“ není obyčejný soubor (je to složka, roura nebo zařízení).\n"},
        {{"vypocet", "--trat", Priklad, "--normativ", roura, "--z", "A", "--do", "B", "--oddelovac", ","},
         "Soubor normativu „" + roura + "“ není obyčejný soubor (je to složka, roura nebo zařízení).\n"},
        {{"kontrola", "--trat", roura},
         "Soubor trati „" + roura + "“ není obyčejný soubor (je to složka, roura nebo zařízení).\n"},
        {{"kontrola", "--trat", d.Cesta.string()},
         "Soubor trati „" + d.Cesta.string() +
             "“ není obyčejný soubor (je to složka, roura nebo zařízení).\n"},
    };
    for (const RPripad& p : pripady) {
        const std::string chyby = d.Soubor("chyby");
        // An alarm in this process would end the whole test program, so each case has a child of
        // its own.
        const pid_t pid = fork();
        if (pid == 0) {
            // The signal's default action ends the child after 20 seconds; the parent then sees a
            // signal and not an exit.
            alarm(20);
            const RBeh b = Spustit(p.Argumenty);
            // The child has its own copy of the memory, so the messages go back through a file.
            Zapsat(chyby, b.Chyby);
            // Leaves without running destructors or exit handlers. A normal return would remove
            // the folder the parent still uses and go on with the remaining tests in the child.
            _exit(b.Status);
        }
        int stav = 0;
        waitpid(pid, &stav, 0);
        // Stops here after a hang, since there would be neither an exit status nor a complete file
        // of messages to compare.
        ASSERT_TRUE(WIFEXITED(stav)) << "ended by signal " << WTERMSIG(stav) << " (blocked?)";
        EXPECT_EQ(WEXITSTATUS(stav), cli::StatusChyba);
        EXPECT_EQ(Precist(chyby), p.Chyba);
    }
}

// The diagram never replaces what is no regular file, nor one of the run's own inputs.
TEST(PrikazVypocet, GrafikonNenahradiVstupAniZarizeni) {
    TDocasnaSlozka d;
    // The inputs are copies, so that a failing check overwrites nothing in the source folder.
    const std::string trat = d.Soubor("trat.csv");
    const std::string normativ = d.Soubor("normativ.csv");
    Zapsat(trat, Precist(Priklad));
    Zapsat(normativ, Precist(Normativ));
    // The link has another name and another extension, so comparing paths as text would not find
    // that it leads to the line file. The message names the input it leads to.
    std::filesystem::create_symlink(trat, d.Soubor("odkaz.png"));
    const std::string roura = d.Soubor("roura.png");
    ASSERT_EQ(mkfifo(roura.c_str(), 0600), 0);
    // Each pair is the target and the reason that must follow. The pipe is called .png, so that
    // its extension cannot be the ground for the refusal.
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {trat, "je to týž soubor jako vstupní soubor " + trat},
        {d.Soubor("odkaz.png"), "je to týž soubor jako vstupní soubor " + trat},
        {normativ, "je to týž soubor jako vstupní soubor " + normativ},
        {roura, "je to roura (FIFO), ne obyčejný soubor"},
    };
    for (const auto& [cil, duvod] : pripady) {
        const RBeh b = Spustit({"vypocet", "--trat", trat, "--normativ", normativ, "--z", "A", "--do", "B",
                                "--oddelovac", ",", "--grafikon", cil});
        EXPECT_EQ(b.Status, cli::StatusSelhani) << cil;
        EXPECT_NE(b.Chyby.find("Grafikon se nepodařilo uložit do souboru " + cil + ": Soubor " + cil +
                               " nelze vytvořit pro zápis: " + duvod + "."),
                  std::string::npos)
            << b.Chyby;
    }
    // A refusal after the target had been opened for writing would leave it empty, so the contents
    // are compared too.
    EXPECT_EQ(Precist(trat), Precist(Priklad));
    EXPECT_EQ(Precist(normativ), Precist(Normativ));
    // A file moved over the pipe would succeed without blocking, and only its type would show it.
    EXPECT_TRUE(std::filesystem::is_fifo(roura));
}

TEST(PrikazKontrola, ChybejiciSoubor) {
    TDocasnaSlozka d;
    const RBeh b = Spustit({"kontrola", "--trat", d.Soubor("neni.csv")});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    EXPECT_EQ(b.Chyby, "Soubor trati „" + d.Soubor("neni.csv") + "“ nelze otevřít.\n");
    // No counts are printed for a file that was never opened, unlike for one read in part.
    EXPECT_EQ(b.Vystup, "");
}

TEST(Spustit, NapovedaAChybneVolby) {
    RBeh b = Spustit({"--help"});
    EXPECT_EQ(b.Status, cli::StatusUspech);
    // Help that was asked for goes to the standard output and counts as success.
    EXPECT_EQ(b.Vystup, cli::Napoveda());
    b = Spustit({"vypocet", "--vaha", "těžký"});
    EXPECT_EQ(b.Status, cli::StatusChyba);
    // No line or normative is given either; the number that cannot be read is the one message,
    // quoted with its option.
    EXPECT_EQ(b.Chyby, "Nebylo zadáno platné číslo. (--vaha „těžký“)\n");
    EXPECT_EQ(b.Vystup, "");
}

} // namespace
