// The documented example line file: what it reads into, and that writing gives its bytes back.
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clZastavka.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <gtest/gtest.h>

using namespace test_trat;

namespace {

// The folder comes from a macro set by the build, so the tests don't depend on the directory they
// are started in.
const std::filesystem::path Priklad = std::filesystem::path(JIZDOMER_TEST_DATA) / "priklad.csv";

class PrikladTest : public SouborovyTest {};

// The example line built through the model, the way the editor would.
void PostavitPriklad(TTrat& t) {
    TStanice* a = Stanice(t, "A", 0, {1, 2});
    // The station owns the platform, and track 1 is then attached to it through a raw pointer.
    // Track 2 gets none, which the reading test checks as null.
    a->PridatNastupiste(std::unique_ptr<TNastupiste>(Nastupiste(-0.1, 0.15)));
    a->Koleje[1]->PripojitNastupiste(a->Nastupiste[0].get());
    THradlo* h1 = Hradlo(t, "H1", 5.2);
    TStanice* b = Stanice(t, "B", 10, {1});

    TTratovyUsek* u1 = Usek(t, a, h1, 1);
    // Usek has put the signals at the end points, 5.2 and 0. The example has them at 5 and 0.6, so
    // they are moved here, and likewise for the second section.
    u1->Koleje[1]->NavestidloL->Poloha = 5;
    u1->Koleje[1]->NavestidloS->Poloha = 0.6;
    Rychlostnik(u1, 1, true, 0.5, 100);
    Sklonovnik(u1, 1, true, 1.2, 3);
    Rychlostnik(u1, 1, false, 4.8, 80);
    Zastavka(u1, "Z1", 2.5)->PridatNastupiste(Nastupiste(2.45, 2.55), 1);
    TTratovyUsek* u2 = Usek(t, h1, b, 1);
    u2->Koleje[1]->NavestidloL->Poloha = 9.4;
    u2->Koleje[1]->NavestidloS->Poloha = 5.4;

    // Rows go by station track number and row 0 belongs to no track: track 1 has 60, track 2 has
    // 40. There is a single column because only one section track meets this side of A.
    a->RychlostiS = {{0}, {60}, {40}};
    a->VyhybkyS = {{0}, {0.4}, {0.4}};
    b->RychlostiL = {{0}, {80}};
    b->VyhybkyL = {{0}, {9.5}};
}

TEST_F(PrikladTest, ReadsIntoTheLineItDescribes) {
    TTrat t;
    ASSERT_TRUE(t.Nacist(Priklad.string())) << TratDM.ChybaNacteni();
    EXPECT_EQ(TratDM.ChybaNacteni(), "");

    const auto d = t.Dopravny.Prvky();
    ASSERT_EQ(d.size(), 3u);
    auto* a = dynamic_cast<TStanice*>(d[0]);
    auto* h1 = dynamic_cast<THradlo*>(d[1]);
    auto* b = dynamic_cast<TStanice*>(d[2]);
    // The expectations below dereference all three, so a wrong class has to end the test here.
    ASSERT_TRUE(a && h1 && b);
    EXPECT_EQ(h1->Nazev, "H1");
    // Compared exactly, not within a tolerance: the number read must be the very double that the
    // literal gives.
    EXPECT_EQ(h1->Poloha, 5.2);
    // Tracks 1 and 2 make three slots, as slot 0 is there but unused.
    ASSERT_EQ(a->Koleje.size(), 3u);
    EXPECT_EQ(a->Koleje[2]->UkonceniS->Poloha, -0.3);
    EXPECT_EQ(a->Koleje[2]->UkonceniS->Oznaceni, "S2");
    ASSERT_EQ(a->Nastupiste.size(), 1u);
    EXPECT_EQ(a->Koleje[1]->Nastupiste, a->Nastupiste[0].get());
    EXPECT_EQ(a->Koleje[2]->Nastupiste, nullptr);
    EXPECT_EQ(a->Nastupiste[0]->Zacatek, -0.1);

    const auto u = t.Useky.Prvky();
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0]->PocatecniDopravna, a);
    EXPECT_EQ(u[0]->KoncovaDopravna, h1);
    // The block post lies between the two single-track sections, so it has one line track on
    // either side.
    EXPECT_EQ(h1->KolejeL.size(), 1u);
    EXPECT_EQ(h1->KolejeS.size(), 1u);
    const auto l = u[0]->Koleje[1]->NavestiL.Prvky();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(dynamic_cast<TRychlostnik*>(l[0])->Rychlost, 100);
    EXPECT_EQ(dynamic_cast<TSklonovnik*>(l[1])->Sklon, 3);
    ASSERT_EQ(u[0]->Koleje[1]->NavestiS.Pocet(), 1);
    const auto z = u[0]->Zastavky.Prvky();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->Nazev, "Z1");
    ASSERT_NE(z[0]->Nastupiste[1], nullptr);
    EXPECT_EQ(z[0]->Nastupiste[1]->Konec, 2.55);
    EXPECT_EQ(z[0]->Nastupiste[2], nullptr);

    // No section reaches this side of A, so its three rows, 0 to 2, exist but have no columns. B
    // has only track 1 and therefore two rows.
    EXPECT_EQ(a->RychlostiL, Integer2DArray(3));
    EXPECT_EQ(a->RychlostiS, (Integer2DArray{{0}, {60}, {40}}));
    EXPECT_EQ(a->VyhybkyS, (Double2DArray{{0}, {0.4}, {0.4}}));
    EXPECT_EQ(b->RychlostiL, (Integer2DArray{{0}, {80}}));
    EXPECT_EQ(b->VyhybkyL, (Double2DArray{{0}, {9.5}}));
    EXPECT_EQ(b->RychlostiS, Integer2DArray(2));
}

TEST_F(PrikladTest, ReadAndWrittenAgainGivesTheSameBytes) {
    TTrat t;
    ASSERT_TRUE(t.Nacist(Priklad.string()));
    ASSERT_TRUE(t.Ulozit(Cesta("znovu.csv").string())) << TratDM.ChybaUlozeni();
    EXPECT_EQ(PrecistSoubor(Cesta("znovu.csv")), PrecistSoubor(Priklad));
}

TEST_F(PrikladTest, TheLineBuiltInTheModelIsWrittenAsTheExample) {
    TTrat t;
    PostavitPriklad(t);
    std::string text;
    ASSERT_TRUE(TratDM.ZapsatText(t, text)) << TratDM.ChybaUlozeni();
    EXPECT_EQ(text, PrecistSoubor(Priklad));

    // Matching text alone would not show that reading restores the model, so the built line is
    // also compared with the one read from the file.
    TTrat precteno;
    ASSERT_TRUE(precteno.Nacist(Priklad.string()));
    EXPECT_EQ(RozdilTrati(t, precteno), "");
}

TEST_F(PrikladTest, LineFeedsAloneAndAMissingLastLineEndReadTheSame) {
    TTrat vzor;
    ASSERT_TRUE(vzor.Nacist(Priklad.string()));
    const std::string crlf = PrecistSoubor(Priklad);
    std::string lf = crlf;
    std::erase(lf, '\r');
    // Three variants: bare line feeds, the same without the final one, and CR LF without the final
    // pair. Cutting one and two characters presumes that the example ends with a line end.
    for (const std::string& obsah : {lf, lf.substr(0, lf.size() - 1), crlf.substr(0, crlf.size() - 2)}) {
        TTrat t;
        EXPECT_TRUE(TratDM.NacistText(t, obsah));
        EXPECT_EQ(RozdilTrati(vzor, t), "");
    }
}

TEST_F(PrikladTest, UnderAPointSeparatorTheCommaFileFails) {
    // A file is tied to the separator it was written with.
    NastavitOddelovac('.');
    TTrat t;
    // The positions in the example use a decimal comma, which no longer reads as a number. The
    // point set above lasts until TearDown restores the separator found before the test.
    EXPECT_FALSE(t.Nacist(Priklad.string()));
    EXPECT_NE(TratDM.ChybaNacteni(), "");
}

} // namespace
