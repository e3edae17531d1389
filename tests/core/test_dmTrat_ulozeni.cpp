// Saving a line: the previous file survives every failure, and a line the file cannot hold
// faithfully is refused with a description of what is wrong.
#include "model/clChyba.h"
#include "model/clUrcujiciVlastnostiTrati.h"
#include "model/clZastavka.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>

using namespace test_trat;
namespace fs = std::filesystem;

namespace {

// Plain words with none of the class names a saved line is made of, so even a partial overwrite
// shows up when the file is compared with this text.
const std::string StaryObsah = "stará trať\r\n";

// Gives a test a folder holding one file, trat.csv, with the old text. A refused save is then
// checked on two counts: Soubor still has StaryObsah, and Obsah lists no second file.
class UlozeniTest : public SouborovyTest {
protected:
    void SetUp() override {
        SouborovyTest::SetUp();
        Soubor = Cesta("trat.csv");
        ZapsatSoubor(Soubor, StaryObsah);
    }
    // Nothing but the line file itself is left in the folder.
    std::vector<std::string> Obsah() const {
        std::vector<std::string> jmena;
        // The iterator gives names in no fixed order. The comparisons hold because they expect a
        // single name; a test expecting two or more would have to sort first.
        for (const auto& z : fs::directory_iterator(Slozka))
            jmena.push_back(z.path().filename().string());
        return jmena;
    }
    fs::path Soubor;
};

// A line A – H – B with a halt, as the editor makes it.
struct RTrat {
    // The points come first because a section needs both its ends, and the halt needs its section.
    // Section A – H spans positions 0 to 5 with two tracks, so the halt at 2 lies inside it and
    // Koleje[2] exists for the cases that change track 2.
    RTrat() {
        a = Stanice(t, "A", 0, {1});
        h = Hradlo(t, "H", 5);
        b = Stanice(t, "B", 10, {1});
        u = Usek(t, a, h, 2);
        Usek(t, h, b, 2);
        z = Zastavka(u, "Z", 2);
    }
    // The pointers below refer to objects of this line and own nothing. They are valid only while
    // t lives, and a copied RTrat would still point into the original, so a fresh one is built for
    // each case.
    TTrat t;
    TStanice* a;
    THradlo* h;
    TStanice* b;
    TTratovyUsek* u;
    TZastavka* z;
};

// A kind known only to this test. The refusal quotes the text returned by NazevTridy, so the
// expected message in the table depends on this string.
struct RNeznamaNavest : TUrcujiciVlastnostiTrati {
    const char* NazevTridy() const override { return "RNeznamaNavest"; }
};

TEST_F(UlozeniTest, WhatTheFileCannotHoldIsRefusedBeforeAnythingIsWritten) {
    const double nekonecno = std::numeric_limits<double>::infinity();
    // One row holds a label for failure output, a change to a freshly built line, and the exact
    // message expected. A change should break a single rule, since only one message is compared.
    const std::vector<std::tuple<const char*, std::function<void(RTrat&)>, std::string>> pripady = {
        {"středník v názvu stanice", [](RTrat& r) { r.a->Nazev = "X;Y"; },
         "Název dopravny „X;Y“ obsahuje středník nebo konec řádku."},
        {"konec řádku v názvu hradla", [](RTrat& r) { r.h->Nazev = "H\n2"; },
         "Název dopravny „H\n2“ obsahuje středník nebo konec řádku."},
        {"CR v názvu", [](RTrat& r) { r.b->Nazev = "B\r"; },
         "Název dopravny „B\r“ obsahuje středník nebo konec řádku."},
        {"neplatné UTF-8", [](RTrat& r) { r.b->Nazev = "B\xE8"; },
         "Název dopravny není platný text v kódování UTF-8."},
        {"NUL v názvu zastávky",
         [](RTrat& r) {
             // The length 3 is given because a string built from a bare literal would end at the
             // NUL. The literal is split because "\01" would be read as one octal escape, giving
             // two characters instead of Z, NUL and 1.
             r.z->Nazev = std::string("Z\0"
                                      "1",
                                      3);
         },
         "Úsek „A“ – „H“: Název zastávky obsahuje znak NUL."},
        {"středník v názvu zastávky", [](RTrat& r) { r.z->Nazev = "Z;1"; },
         "Úsek „A“ – „H“: Název zastávky „Z;1“ obsahuje středník nebo konec řádku."},
        {"středník v označení krycího návěstidla",
         [](RTrat& r) { r.u->Koleje[2]->NavestidloL->Oznaceni = "2;L"; },
         "Úsek „A“ – „H“, návěstidlo 2L: Označení návěstidla „2;L“ obsahuje středník nebo konec řádku."},
        {"konec řádku v označení konce koleje",
         [](RTrat& r) { r.a->Koleje[1]->UkonceniS->Oznaceni = "S\n1"; },
         "Stanice „A“, kolej 1: S-návěstidlo: Označení návěstidla koleje „S\n1“ obsahuje středník nebo konec "
         "řádku."},
        {"hradlo s nástupištěm jen u koleje 2",
         [](RTrat& r) { r.h->PridatNastupiste(Nastupiste(4.9, 5.1), 2); },
         "Hradlo „H“ má nástupiště u koleje 2, ale ne u koleje 1; takové nástupiště nelze do souboru "
         "zapsat."},
        {"zastávka s nástupištěm jen u koleje 2",
         [](RTrat& r) { r.z->PridatNastupiste(Nastupiste(1.9, 2.1), 2); },
         "Úsek „A“ – „H“: Zastávka „Z“ má nástupiště u koleje 2, ale ne u koleje 1; takové nástupiště nelze "
         "do souboru zapsat."},
        {"dvě dopravny stejného názvu", [](RTrat& r) { r.b->Nazev = "A"; },
         "Dvě dopravny mají stejný název „A“; v souboru by se nedaly rozlišit."},
        {"dvě nepojmenované dopravny",
         [](RTrat& r) {
             // Two empty names are needed to show that the duplicate check counts an empty name
             // like any other; the message then quotes nothing between the marks.
             Hradlo(r.t, "", 20);
             Hradlo(r.t, "", 21);
         },
         "Dvě dopravny mají stejný název „“; v souboru by se nedaly rozlišit."},
        {"nekonečná poloha", [=](RTrat& r) { r.h->Poloha = nekonecno; },
         "Hradlo „H“: číslo INF nelze do souboru zapsat."},
        {"nekonečná poslední výhybka", [=](RTrat& r) { r.a->VyhybkyS[1][1] = -nekonecno; },
         "Stanice „A“, strana S: poslední výhybka: číslo -INF nelze do souboru zapsat."},
        {"řádky matice různé délky", [](RTrat& r) { r.a->RychlostiS[0].push_back(5); },
         "Stanice „A“, strana S: Řádky matice rychlostí a posledních výhybek nemají stejnou délku."},
        {"nástupiště víc než 255 kolejí",
         [](RTrat& r) {
             // B already has track 1, and the loop adds tracks 2 to 256, which makes 256 tracks,
             // one above the limit. The message counts platforms from 1, so Nastupiste[0] is
             // reported as platform 1.
             r.b->PridatNastupiste(std::unique_ptr<TNastupiste>(Nastupiste(9, 11)));
             for (int c = 2; c <= 256; ++c) {
                 auto k = std::make_unique<TStanicniKolej>(nullptr, nullptr);
                 r.b->PridatKolej(k, c);
             }
             // Koleje may have empty slots, so they are skipped before the platform is attached.
             for (auto& k : r.b->Koleje)
                 if (k)
                     k->PripojitNastupiste(r.b->Nastupiste[0].get());
         },
         "Stanice „B“: nástupiště 1 slouží víc než 255 kolejím; to soubor neumí zapsat."},
        {"návěst neznámého druhu", [](RTrat& r) { r.u->VlozitNavesti(1, false, new RNeznamaNavest); },
         "Úsek „A“ – „H“, kolej 1: návěsti směrem k začátku: Návěst druhu RNeznamaNavest nelze do souboru "
         "zapsat."},
    };
    for (const auto& [nazev, zmena, chyba] : pripady) {
        RTrat r;
        // The unchanged line must save first. Otherwise a refusal below could come from the
        // construction of RTrat and not from the change being tested.
        ASSERT_TRUE(TratDM.Ulozit(r.t, Soubor.string())) << nazev << ": " << TratDM.ChybaUlozeni();
        // The successful save has just replaced the file, so the old text is put back; without
        // this the comparison after the refusal would fail.
        ZapsatSoubor(Soubor, StaryObsah);
        zmena(r);
        EXPECT_FALSE(TratDM.Ulozit(r.t, Soubor.string())) << nazev;
        EXPECT_EQ(TratDM.ChybaUlozeni(), chyba) << nazev;
        EXPECT_EQ(PrecistSoubor(Soubor), StaryObsah) << nazev;
        // A temporary file left behind by the refused save would appear here as a second name.
        EXPECT_EQ(Obsah(), std::vector<std::string>{"trat.csv"}) << nazev;
    }
}

TEST_F(UlozeniTest, TheNewTextReplacesTheOldFileWhole) {
    RTrat r;
    // Mode 0640 differs from the 0644 that a new file commonly gets, so the check below can tell
    // kept permissions from default ones.
    fs::permissions(Soubor, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(r.t.Ulozit(Soubor.string())) << TratDM.ChybaUlozeni();
    EXPECT_EQ(TratDM.ChybaUlozeni(), "");
    std::string text;
    // The same line written to memory serves as the expected content, which keeps this test
    // independent of the details of the format.
    ASSERT_TRUE(TratDM.ZapsatText(r.t, text));
    EXPECT_EQ(PrecistSoubor(Soubor), text);
    EXPECT_EQ(Obsah(), std::vector<std::string>{"trat.csv"});
    EXPECT_EQ(fs::status(Soubor).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(TratDM.Trat, nullptr); // nothing of the call stays behind
    EXPECT_EQ(TratDM.Soubor, "");

    // A new file is created as well.
    ASSERT_TRUE(r.t.Ulozit(Cesta("nova.csv").string()));
    EXPECT_EQ(PrecistSoubor(Cesta("nova.csv")), text);
}

TEST_F(UlozeniTest, ALinkKeepsPointingAtTheSavedFile) {
    fs::create_symlink(Soubor, Cesta("odkaz.csv"));
    RTrat r;
    ASSERT_TRUE(r.t.Ulozit(Cesta("odkaz.csv").string()));
    // Both checks are needed: renaming a new file over the link would leave the right text under
    // odkaz.csv, but the link would be gone and Soubor would keep the old text.
    EXPECT_TRUE(fs::is_symlink(Cesta("odkaz.csv")));
    std::string text;
    ASSERT_TRUE(TratDM.ZapsatText(r.t, text));
    EXPECT_EQ(PrecistSoubor(Soubor), text);
}

// The disk refuses part of the text: the old file stays and the half-written one goes.
TEST_F(UlozeniTest, AFailedWriteLeavesTheOldFile) {
    RTrat r;
    // The 200 signs stand 0.01 apart, from 0 to 1.99, within the section. They serve only to make
    // the text long: over 2000 bytes against a limit of 1000, so the write is cut off partway.
    for (int i = 0; i < 200; ++i)
        Rychlostnik(r.u, 1, true, 0.01 * i, 100);
    std::string text;
    ASSERT_TRUE(TratDM.ZapsatText(r.t, text));
    ASSERT_GT(text.size(), 2000u);

    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write call returns an error that the save can report.
    const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit puvodni{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    rlimit male = puvodni;
    // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
    // again without special rights.
    male.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &male), 0);
    // The result is kept and checked later, because the limit applies to the whole process and
    // would also hit files written by the test framework.
    const bool vysledek = TratDM.Ulozit(r.t, Soubor.string());
    setrlimit(RLIMIT_FSIZE, &puvodni);
    std::signal(SIGXFSZ, puvodniSignal);

    EXPECT_FALSE(vysledek);
    EXPECT_EQ(TratDM.ChybaUlozeni(), "Soubor " + Soubor.string() +
                                         " se nepodařilo zapsat celý: soubor by přesáhl největší dovolenou "
                                         "velikost; zůstal, jaký byl.");
    EXPECT_EQ(PrecistSoubor(Soubor), StaryObsah);
    EXPECT_EQ(Obsah(), std::vector<std::string>{"trat.csv"});
}

// The target's kinds are tested with the write routine; here only that its refusal is raised
// with the reason, whoever runs the program.
TEST_F(UlozeniTest, AFileThatCannotBeCreatedRaisesWithTheReason) {
    RTrat r;
    fs::permissions(Soubor, fs::perms::owner_read);
    const std::vector<std::pair<fs::path, std::string>> pripady = {
        {Cesta("neni/trat.csv"), "složka " + Cesta("neni").string() + " neexistuje"},
        {Slozka, "je to složka"},
        {Soubor, "soubor je jen pro čtení"},
    };
    for (const auto& [cesta, duvod] : pripady) {
        try {
            r.t.Ulozit(cesta.string());
            // Reached only when the save returns without raising. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << cesta;
        } catch (const EChyba& e) {
            EXPECT_EQ(e.Zprava(), "Soubor " + cesta.string() + " nelze vytvořit pro zápis: " + duvod + ".");
        }
    }
    EXPECT_EQ(PrecistSoubor(Soubor), StaryObsah);
    // Also shows that the missing folder "neni" was not created along the way.
    EXPECT_EQ(Obsah(), std::vector<std::string>{"trat.csv"});
}

// The reader stops a junction at 255 tracks and reads no matrix block wider than that, so the
// writer refuses such points; a station without tracks has no matrix rows and may have more.
TEST_F(UlozeniTest, MoreThan255TracksAtAJunctionAreRefused) {
    TTrat t;
    TOdbocka* o = Odbocka(t, "O", 0);
    TStanice* s = Stanice(t, "S", 0, {});
    // The first 255 rounds give both s and o one section; the last gives its section to o alone.
    // That leaves s with 255 and o with 256, so only the junction is over the limit.
    for (int i = 0; i < 256; ++i) {
        THradlo* h = Hradlo(t, "H" + std::to_string(i), 1);
        Usek(t, i == 255 ? static_cast<TDopravna*>(o) : s, h, 1);
        if (i < 255)
            Usek(t, o, Hradlo(t, "K" + std::to_string(i), 2), 1);
    }
    ASSERT_EQ(o->KolejeS.size(), 256u);
    EXPECT_FALSE(TratDM.Ulozit(t, Soubor.string()));
    EXPECT_EQ(TratDM.ChybaUlozeni(),
              "Odbočka „O“: Matice má 256 sloupců; soubor jich umí zapsat nejvýš 255.");
    EXPECT_EQ(PrecistSoubor(Soubor), StaryObsah);

    // The last section added is the one from o to H255, so removing it brings the junction down to
    // exactly 255, the largest width allowed.
    t.OdebratUsek(t.Useky.Posledni());
    ASSERT_EQ(s->KolejeS.size(), 255u);
    // This is the 256th section of s, and the save still succeeds because s has no tracks yet.
    Usek(t, s, Hradlo(t, "X", 3), 1);
    ASSERT_TRUE(TratDM.Ulozit(t, Soubor.string())) << TratDM.ChybaUlozeni();
    TTrat zpet;
    ASSERT_TRUE(TratDM.Nacist(zpet, Soubor.string())) << TratDM.ChybaNacteni();
    EXPECT_EQ(RozdilTrati(t, zpet), "");

    std::unique_ptr<TStanicniKolej> kolej = std::make_unique<TStanicniKolej>(nullptr, nullptr);
    // One track gives the station a matrix row, and its 256 columns now count, so the line that
    // was just saved is refused.
    s->PridatKolej(kolej, 0);
    EXPECT_FALSE(TratDM.Ulozit(t, Soubor.string()));
    EXPECT_EQ(TratDM.ChybaUlozeni(),
              "Stanice „S“, strana S: Matice má 256 sloupců; soubor jich umí zapsat nejvýš 255.");
}

} // namespace

// The reader refuses a file over 64 MiB unread, so the writer refuses to write one: a block post
// whose name makes the text exactly 64 MiB is written and reads back, one byte more is refused.
TEST_F(UlozeniTest, ATextTheReaderWouldRefuseAsTooLargeIsNotWritten) {
    const std::size_t meze = std::size_t{64} << 20;
    // The fixed parts take 9, 6 and 12 bytes, 27 in all, so the name has 67108864 - 27 = 67108837
    // letters. The file size check below confirms this sum.
    const std::size_t zbytek = std::string("THradlo\r\n;0;0\r\nrozvetveni\r\n").size();
    TTrat t;
    THradlo* h = Hradlo(t, std::string(meze - zbytek, 'H'), 0);
    ASSERT_TRUE(TratDM.Ulozit(t, Soubor.string())) << TratDM.ChybaUlozeni();
    ASSERT_EQ(fs::file_size(Soubor), meze);
    TTrat zpet;
    EXPECT_TRUE(TratDM.Nacist(zpet, Soubor.string())) << TratDM.ChybaNacteni();
    EXPECT_EQ(zpet.Dopravny.Pocet(), 1);

    ZapsatSoubor(Soubor, StaryObsah);
    // The letter is a single byte in UTF-8, so the text grows to exactly one byte over the limit.
    h->Nazev += "H";
    EXPECT_FALSE(TratDM.Ulozit(t, Soubor.string()));
    EXPECT_EQ(TratDM.ChybaUlozeni(),
              "Trať je pro soubor příliš rozsáhlá: zapsaná by měla přes 64 MiB a nedala by se znovu načíst.");
    EXPECT_EQ(PrecistSoubor(Soubor), StaryObsah);
    EXPECT_EQ(Obsah(), std::vector<std::string>{"trat.csv"});
}

// Every byte in every kind of name and designation: what the reader takes in whole, the writer
// writes back, into the same line; what the writer refuses, the reader does not take in.
TEST_F(UlozeniTest, WhatTheReaderAcceptsTheWriterWritesBack) {
    // The sign @ marks the places where the tested byte goes. The names A@ and O@ recur in the
    // section and in the branching part, and must change together or the references would no
    // longer match.
    const std::string vzor = Crlf(
        "TStanice\nA@;0;1;0\nTStanicniKolej;1\nTUkoncujiciKolej;0,3;L@\nTUkoncujiciKolej;-0,3;S1\n"
        "TOdbocka\nO@;5\nTTratovyUsek\n1;A@;O@;1\nTKryjiciDopravnu;5;1L@\nTKryjiciDopravnu;0;"
        "1S\nTTratovaKolej;0;0\n"
        "TZastavka;Z@;2,5;0\nrozvetveni\nTStanice;A@\n2;0\n2;1\n0\n60\n0\n0,5\nTOdbocka;O@\n1;1\n0\n0\n");
    // Counts the bytes that were read in. Refused ones are skipped, so without the final count a
    // reader that refused everything would pass.
    int prijato = 0;
    for (int b = 0; b < 256; ++b) {
        std::string text = vzor;
        // The search resumes after the replaced place. When b is 64 the byte written is @ itself,
        // and searching again from i would never end.
        for (std::size_t i = text.find('@'); i != std::string::npos; i = text.find('@', i + 1))
            text[i] = static_cast<char>(b);
        TTrat t;
        if (!TratDM.NacistText(t, text))
            continue;
        ++prijato;
        std::string zapsano;
        ASSERT_TRUE(TratDM.ZapsatText(t, zapsano)) << "bajt " << b << ": " << TratDM.ChybaUlozeni();
        TTrat zpet;
        ASSERT_TRUE(TratDM.NacistText(zpet, zapsano)) << "bajt " << b << ": " << TratDM.ChybaNacteni();
        EXPECT_EQ(RozdilTrati(t, zpet), "") << "bajt " << b;
    }
    // All but ";" and the line ends CR and LF and NUL: the Windows-1250 bytes become letters.
    EXPECT_EQ(prijato, 256 - 4);
}
