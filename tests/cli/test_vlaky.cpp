// jizdomer-cli vlaky on the sample line and its train list: the rows of every train, the conflict
// the list holds on purpose, the exit statuses and the messages for bad input.
#include "Pomocne.h"
#include "cli/Volby.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace test_cli;

// The tests treat this file as read-only: changed variants are written into a temporary folder by
// UpravenyVzorek.
const std::string UkazkoveVlaky = (Zdroje / "routes" / "lesna_kamenec_vlaky.csv").string();

// Runs the command with everything it requires, so a test adds only the options it is about. The
// decimal comma is set explicitly, and the expected texts such as 27,3 count on it.
RBeh Vlaky(const std::string& paVlaky, const std::vector<std::string>& paDalsi = {}) {
    std::vector<std::string> a = {"vlaky",   "--trat", UkazkovaTrat,  "--normativ", Normativ,
                                  "--vlaky", paVlaky,  "--oddelovac", ","};
    a.insert(a.end(), paDalsi.begin(), paDalsi.end());
    return Spustit(a);
}

// The sample with paStary replaced by paNovy (once), in a file of paSlozka.
std::string UpravenyVzorek(const TDocasnaSlozka& paSlozka, const std::string& paStary,
                           const std::string& paNovy) {
    // Each call starts again from the untouched sample, so the changes of two calls do not add up.
    std::string obsah = Precist(UkazkoveVlaky);
    const size_t i = obsah.find(paStary);
    // The ASSERT macros need a function returning void, so a missing fragment is reported by
    // EXPECT and the replacement skipped. The test is then marked as failed but still runs on,
    // with an unchanged copy of the sample.
    EXPECT_NE(i, std::string::npos) << paStary;
    if (i != std::string::npos)
        obsah.replace(i, paStary.size(), paNovy);
    // The name is fixed, so a second call with the same folder replaces the file of the first.
    const std::string soubor = paSlozka.Soubor("vlaky.csv");
    Zapsat(soubor, obsah);
    return soubor;
}

// The conflict's whole CSV line. The times are seconds of the day: 45900 is 12:45:00 and 46050,
// 150 seconds later, is 12:47:30, the same times as in the quoted message.
const std::string Konflikt =
    "protisměr;Os 5213;Mn 86491;Pod Hájem – Rybníky;1;27,3;30,5;45900;46050;\"Vlaky Os "
    "5213 a Mn 86491 jedou proti sobě po koleji 1 úseku Pod Hájem – Rybníky současně od "
    "12:45:00 do 12:47:30.\"";

TEST(PrikazVlaky, VzorekSpocitaVsechnyVlakyAOhlasiSvujKonflikt) {
    const RBeh b = Vlaky(UkazkoveVlaky);
    // A found conflict has an exit status of its own and is part of the regular output, so nothing
    // may appear among the errors.
    EXPECT_EQ(b.Status, cli::StatusKonflikty) << b.Chyby;
    EXPECT_EQ(b.Chyby, "");
    const std::vector<std::string> radky = Radky(b.Vystup);
    ASSERT_GT(radky.size(), 3u);
    EXPECT_EQ(radky[0], "Vlak;Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd");
    // Os 5201 leaves Horní Lesná at 6:05, from the platform of track 1.
    EXPECT_EQ(radky[1], "Os 5201;Horní Lesná;0;0,11;-1;21900");
    std::set<std::string> vlaky;
    size_t i = 1;
    // The rows of the trains end at the first empty line. A train has a row for each of its
    // points, so the set reduces the names before the first separator to one per train.
    for (; i < radky.size() && !radky[i].empty(); ++i)
        vlaky.insert(radky[i].substr(0, radky[i].find(';')));
    EXPECT_EQ(vlaky.size(), 42u);
    EXPECT_TRUE(vlaky.contains("Os 5272") && vlaky.contains("Mn 86491"));
    // After the empty line at i exactly two lines may follow, the header at i + 1 and the single
    // conflict at i + 2. This also keeps the two indices below in range.
    ASSERT_EQ(radky.size(), i + 3) << b.Vystup;
    EXPECT_EQ(radky[i + 1], "Druh;Vlak1;Vlak2;Misto;Kolej;PolohaOd;PolohaDo;Od;Do;Zprava");
    EXPECT_EQ(radky[i + 2], Konflikt);
}

TEST(PrikazVlaky, ZmenenyOdjezdKonfliktOdstrani) {
    TDocasnaSlozka d;
    // Mn 86491 leaves Kamenice at 12:19 instead of 12:37 and reaches Kamenec before Os 5213 leaves.
    const std::string vlaky =
        UpravenyVzorek(d, "vlak;Mn 86491;nákladní;45420;", "vlak;Mn 86491;nákladní;44340;");
    // With --konflikty the output holds the conflicts alone, so the whole of it can be compared
    // without the rows of the trains.
    RBeh b = Vlaky(vlaky, {"--konflikty", "--vystup", "text"});
    EXPECT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    EXPECT_EQ(b.Vystup, "Konflikty: žádné\n");
    // The CSV form keeps its header even when there is no conflict to list, while the text form
    // says so in words.
    b = Vlaky(vlaky, {"--konflikty"});
    EXPECT_EQ(b.Vystup, "Druh;Vlak1;Vlak2;Misto;Kolej;PolohaOd;PolohaDo;Od;Do;Zprava\n");
    // A headway of an hour makes the hourly trains follow each other too closely.
    EXPECT_EQ(Vlaky(vlaky, {"--konflikty", "--mezidobi", "3600"}).Status, cli::StatusKonflikty);
}

TEST(PrikazVlaky, TextovyVystupVlakuAKonfliktu) {
    const RBeh b = Vlaky(UkazkoveVlaky, {"--vystup", "text"});
    EXPECT_EQ(b.Status, cli::StatusKonflikty) << b.Chyby;
    const std::vector<std::string> radky = Radky(b.Vystup);
    // Guards the fixed indices below as well as the two lines counted from the end, where the
    // conflicts stand after the tables of all trains.
    ASSERT_GT(radky.size(), 4u);
    EXPECT_EQ(radky[0], "Os 5201 (osobní), Horní Lesná 6:05:00 – Kamenice 6:56:00");
    EXPECT_EQ(radky[1], "Dopravna / zastávka    km  Příjezd   Odjezd");
    // The first point has no arrival, and its column is filled with spaces so that the departure
    // stays under its heading.
    EXPECT_EQ(radky[2], "Horní Lesná             0           6:05:00");
    EXPECT_EQ(radky[radky.size() - 2], "Konflikty: 1");
    EXPECT_EQ(radky.back(), "Vlaky Os 5213 a Mn 86491 jedou proti sobě po koleji 1 úseku Pod Hájem – Rybníky "
                            "současně od 12:45:00 do 12:47:30.");
}

// A train that cannot be computed or a record that cannot be read leaves the others computed and
// checked, and the run counts as failed.
TEST(PrikazVlaky, VlakNeboZaznamKteryNejdeOhlasiAOstatniSeSpocitaji) {
    TDocasnaSlozka d;
    // The fragment includes the line end, so it matches only where the record ends right there.
    // The new name is no point of the line, which makes the train readable but impossible to
    // compute.
    std::string vlaky = UpravenyVzorek(d, ";Lomnička;;1;\r\n", ";Lomnice;;1;\r\n");
    RBeh b = Vlaky(vlaky, {"--konflikty"});
    // The conflict of the other trains is still printed, yet the status is StatusSelhani: a train
    // left out outweighs StatusKonflikty.
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_NE(b.Chyby.find("vlak „Os 5271“ jede přes „Lomnice“, které na trati není."), std::string::npos)
        << b.Chyby;
    EXPECT_NE(b.Chyby.find("Vlak Os 5271 nelze spočítat: Vlak jede přes „Lomnice“, které na trati není.\n"),
              std::string::npos)
        << b.Chyby;
    EXPECT_NE(b.Vystup.find(Konflikt), std::string::npos) << "the others are still checked";

    // "21900 s" is not a number, so this time the record itself cannot be read. The message gives
    // its row in the file, Os 5201 is missing from the output and Os 5202 is still computed.
    vlaky = UpravenyVzorek(d, "vlak;Os 5201;osobní;21900;", "vlak;Os 5201;osobní;21900 s;");
    b = Vlaky(vlaky);
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_NE(b.Chyby.find(": Řádek 3: "), std::string::npos) << b.Chyby;
    EXPECT_EQ(b.Vystup.find("Os 5201;"), std::string::npos);
    EXPECT_NE(b.Vystup.find("Os 5202;"), std::string::npos);
}

TEST(PrikazVlaky, ChybneVolbyAVstupy) {
    TDocasnaSlozka d;
    // A file that exists and can be read but starts with a different header than a train list.
    const std::string cizi = d.Soubor("cizi.csv");
    Zapsat(cizi, "JizdomerTrat;1\r\n");
    struct RPripad {
        std::vector<std::string> Argumenty;
        std::string Chyba;
    };
    // Each case has one fault in an otherwise usable command line. Both outputs are compared
    // whole, so a second message or any partial result would fail the test too.
    const std::vector<RPripad> pripady = {
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ}, "Chybí povinná volba --vlaky.\n"},
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ, "--vlaky", d.Soubor("neni.csv")},
         "Soubor vlaků „" + d.Soubor("neni.csv") + "“ nelze otevřít.\n"},
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ, "--vlaky", d.Cesta.string()},
         "Soubor vlaků „" + d.Cesta.string() +
             "“ není obyčejný soubor (je to složka, roura nebo zařízení).\n"},
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ, "--vlaky", UkazkoveVlaky, "--vystup",
          "useky"},
         "Volba --vystup přijímá u příkazu vlaky jen csv nebo text.\n"},
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ, "--vlaky", UkazkoveVlaky, "--mezidobi",
          "-5"},
         "Volba --mezidobi přijímá 0 až 86400 sekund.\n"},
        {{"vlaky", "--trat", UkazkovaTrat, "--normativ", Normativ, "--vlaky", UkazkoveVlaky, "--z", "A"},
         "Neznámá volba --z.\n"},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Chyba);
        const RBeh b = Spustit(p.Argumenty);
        EXPECT_EQ(b.Status, cli::StatusChyba);
        EXPECT_EQ(b.Chyby, p.Chyba);
        EXPECT_EQ(b.Vystup, "");
    }
    // A file that is no train list at all ends with StatusChyba, unlike a single unreadable record
    // in a real list, which gives StatusSelhani. Only the start of the message is compared, since
    // the reason follows the path.
    const RBeh b = Vlaky(cizi);
    EXPECT_EQ(b.Status, cli::StatusChyba);
    EXPECT_EQ(b.Chyby.rfind("Seznam vlaků se nepodařilo načíst ze souboru " + cizi + ": ", 0), 0u) << b.Chyby;
}

// The whole day in one picture, drawn in-process (these tests link the drawing); the conflict is
// marked, and the list's own files are never overwritten by it.
TEST(PrikazVlaky, GrafikonVsechVlaku) {
    TDocasnaSlozka d;
    const std::string svg = d.Soubor("den.svg");
    const RBeh b = Vlaky(UkazkoveVlaky, {"--konflikty", "--grafikon", svg});
    // Drawing the picture does not change the status: the conflict still decides it.
    EXPECT_EQ(b.Status, cli::StatusKonflikty) << b.Chyby;
    // Mn 86491 in its record's colour; the conflict's mark is the only thing drawn in its red.
    const std::string obsah = Precist(svg);
    EXPECT_NE(obsah.find("<svg"), std::string::npos);
    EXPECT_NE(obsah.find("stroke=\"#806000\""), std::string::npos);
    EXPECT_NE(obsah.find("#dc0000"), std::string::npos);
    const std::string bez = d.Soubor("bez.svg");
    const std::string opraveno =
        UpravenyVzorek(d, "vlak;Mn 86491;nákladní;45420;", "vlak;Mn 86491;nákladní;44340;");
    EXPECT_EQ(Vlaky(opraveno, {"--konflikty", "--grafikon", bez}).Status, cli::StatusUspech);
    const std::string bezKonfliktu = Precist(bez);
    // The train's own colour must still be there. Without this check an empty picture would also
    // pass the next one, which looks for the absence of the conflict's red.
    EXPECT_NE(bezKonfliktu.find("stroke=\"#806000\""), std::string::npos);
    EXPECT_EQ(bezKonfliktu.find("#dc0000"), std::string::npos);

    // The content is kept from before the run, because the run names its own input as the output.
    // It has to fail with StatusSelhani, although the list also holds a conflict, and leave the
    // file as it was.
    const std::string puvodni = Precist(UkazkoveVlaky);
    const RBeh prepis = Vlaky(UkazkoveVlaky, {"--konflikty", "--grafikon", UkazkoveVlaky});
    EXPECT_EQ(prepis.Status, cli::StatusSelhani);
    EXPECT_NE(prepis.Chyby.find("Grafikon se nepodařilo uložit do souboru " + UkazkoveVlaky),
              std::string::npos)
        << prepis.Chyby;
    EXPECT_EQ(Precist(UkazkoveVlaky), puvodni);
}

} // namespace
