// What set a segment's limit and what the train does on it, on segments written by hand: the
// worked stop-to-stop examples, merges that keep the reasons of their parts, every phrase.
#include "UsekVypoctu.h"
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "computation/clVysvetleniUseku.h"
#include "model/clStanice.h"
#include "normative/clNormativ.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fixture for the tests that time segments: SetUp links the computation to a train situation whose
// normative table leaves every limit used here alone, so set speeds, boards and station
// restrictions alone decide the results.
struct Duvody : ::testing::Test {
    TNormativ normativ;
    TSituace situace{400, 100, 80, true, 0.35, 0.5, 0, 0, 60, 30, &normativ, RCesta{}, StringArray{}};
    TVypocet v;
    void SetUp() override {
        // Row 0 holds the column weights in tonnes and the other rows hold speeds. At 200 km/h
        // throughout they lie above every limit in these tests, so the normative does not bind.
        normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 200, 200};
        // The computation keeps a plain pointer, so the situation must outlive its use; both are
        // members of the fixture.
        v.Situace = &situace;
    }
};

RUsek SDuvodem(RUsek u, const RDuvodOmezeni& d) {
    u.Duvod = d;
    return u;
}

// Leaves Druh at its default, which has to be StanovenaRychlost for the phrases and the merge test
// to hold.
RDuvodOmezeni Stanovena(int r) {
    RDuvodOmezeni d;
    d.Rychlost = r;
    return d;
}

RDuvodOmezeni Rychlostnik(int r, double poloha) {
    RDuvodOmezeni d;
    d.Druh = EDuvodOmezeni::Rychlostnik;
    d.Rychlost = r;
    // Equal Poloha and Platnost mean the board counts from where it stands, so the phrase has no
    // "platí až od" clause.
    d.Poloha = d.Platnost = poloha;
    return d;
}

} // namespace

// 2000 m from stop to stop under the set speed 80: accelerates, runs at 80, brakes (144 s); over
// 1000 m it never reaches 80 (99 s).
TEST_F(Duvody, WorkedStopToStopSegmentsUnderTheSetSpeed) {
    // 80 km/h is 22.2 m/s: at 0.35 m/s² it takes 705 m and 63.5 s to reach, at 0.5 m/s² 494 m and
    // 44.4 s to stop. Over 2000 m that leaves 801 m at speed, 36 s, so 144 s. Over 1000 m the
    // speed peaks at about 73 km/h, and 58.0 s + 40.6 s round to 99 s.
    const std::vector<RVysvetleniUseku> e =
        VysvetlitUseky(v, {SDuvodem(Usek(10.0, 12.0, 0, 0, 80), Stanovena(80)),
                           SDuvodem(Usek(12.0, 13.0, 0, 0, 80), Stanovena(80))});
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].KodDuvodu, "stanovena");
    EXPECT_EQ(e[0].TextDuvodu, "stanovená rychlost 80 km/h");
    EXPECT_EQ(e[0].Prubeh, EPrubehUseku::ZrychlujeABrzdi);
    EXPECT_EQ(e[0].TextPrubehu, "zrychluje z 0 km/h na 80 km/h, jede jí a brzdí na 0 km/h");
    EXPECT_EQ(e[0].Doba, 144);
    EXPECT_EQ(e[1].Prubeh, EPrubehUseku::NedosahneMeze);
    EXPECT_EQ(e[1].TextPrubehu, "zrychluje z 0 km/h a brzdí k zastavení, aniž dosáhne 80 km/h");
    EXPECT_EQ(e[1].Doba, 99);
}

// A restriction over segments of different reasons joins them; the joined segment's limit comes
// from the restriction, and each joined part keeps its own reason with its stretch.
TEST_F(Duvody, MergedPartsKeepTheirReasons) {
    RUsekArray u = {SDuvodem(Usek(10.0, 10.5, 0, 70, 70), Rychlostnik(70, 10.0)),
                    SDuvodem(Usek(10.5, 11.0, 70, 80, 80), Stanovena(80)),
                    SDuvodem(Usek(11.0, 12.0, 80, 0, 80), Stanovena(80))};
    TStanice s;
    s.Nazev = "Bukovec";
    RDuvodOmezeni d;
    d.Druh = EDuvodOmezeni::Dopravna;
    d.Rychlost = 40;
    d.Dopravna = &s;
    d.Smer = ESmerOmezeni::Vjezd;
    d.Kolej = 2;
    d.TratovaKolej = 1;
    // The start 10.2 lies inside the first segment and cuts it, while the end 11.0 is already a
    // boundary. The pieces 10.2–10.5 and 10.5–11.0 then join, so one cut and one merge leave three
    // segments again. The empty list means no timing positions.
    TVypocet::OmezitRychlost(u, 40, 10.2, 11.0, {}, &d);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].Duvod.Druh, EDuvodOmezeni::Rychlostnik) << "before the restriction";
    EXPECT_EQ(u[1].Duvod.Druh, EDuvodOmezeni::Dopravna);
    ASSERT_EQ(u[1].Casti.size(), 2u);
    EXPECT_EQ(u[1].Casti[0].Duvod.Druh, EDuvodOmezeni::Rychlostnik);
    EXPECT_EQ(u[1].Casti[1].Duvod.Druh, EDuvodOmezeni::StanovenaRychlost);
    EXPECT_EQ(u[2].Duvod.Druh, EDuvodOmezeni::StanovenaRychlost) << "after it";
    const std::vector<RVysvetleniUseku> e = VysvetlitUseky(v, u);
    // The code puts the segment's own reason first, then those of its parts in the order of
    // travel.
    EXPECT_EQ(e[1].KodDuvodu, "dopravna+rychlostnik+stanovena");
    EXPECT_EQ(e[1].TextDuvodu, "omezení 40 km/h v dopravně Bukovec (traťová kolej 1 → kolej 2); km "
                               "10,2–10,5: rychlostník 70 km/h v km "
                               "10; km 10,5–11: stanovená rychlost 80 km/h");
}

// Every reason phrase once.
TEST(TextDuvodu, EveryKind) {
    TStanice s;
    s.Nazev = "Bukovec";
    RDuvodOmezeni posunuty = Rychlostnik(90, 11.0);
    // The board at 11.0 plus a 0.2 km train gives 11.2. DelkaVlaku is in km, though the phrase
    // prints metres.
    posunuty.Platnost = 11.2;
    posunuty.DelkaVlaku = 0.2;
    RDuvodOmezeni odjezd;
    odjezd.Druh = EDuvodOmezeni::Dopravna;
    odjezd.Rychlost = 40;
    odjezd.Dopravna = &s;
    odjezd.Smer = ESmerOmezeni::Odjezd;
    odjezd.Kolej = 2;
    odjezd.TratovaKolej = 1;
    odjezd.Vyhybka = 12.35;
    // The last switch at 12.35 plus the 0.4 km train: the restriction holds until the rear has
    // cleared it.
    odjezd.Platnost = 12.75;
    odjezd.DelkaVlaku = 0.4;
    RDuvodOmezeni prujezd = odjezd;
    prujezd.Smer = ESmerOmezeni::Prujezd;
    prujezd.TratovaKolej2 = 2;
    // The copy still carries the switch and Platnost; the zero length is what drops the clause
    // about the end of the train.
    prujezd.DelkaVlaku = 0;
    RDuvodOmezeni normativ;
    normativ.Druh = EDuvodOmezeni::Normativ;
    normativ.Rychlost = 55;
    normativ.Sklon = 8;
    // This is the weight of the table column, not of the train.
    normativ.VahaSloupce = 600;
    const std::vector<std::pair<RDuvodOmezeni, std::string>> pripady = {
        {Stanovena(80), "stanovená rychlost 80 km/h"},
        {Rychlostnik(60, 12.4), "rychlostník 60 km/h v km 12,4"},
        {posunuty,
         "rychlostník 90 km/h v km 11, platí až od km 11,2, kdy jej projede celý vlak (délka vlaku 200 m)"},
        {odjezd,
         "omezení 40 km/h v dopravně Bukovec (kolej 2 → traťová kolej 1), platí do km 12,75, až konec vlaku "
         "projede poslední výhybku v km 12,35 (délka vlaku 400 m)"},
        {prujezd, "omezení 40 km/h v dopravně Bukovec (traťová kolej 1 → traťová kolej 2)"},
        {normativ, "normativ: sklon 8 ‰, váha 600 t → 55 km/h"},
    };
    for (const auto& [d, text] : pripady)
        EXPECT_EQ(TextDuvodu(d), text);
}

TEST(TextPrubehu, EveryCase) {
    // The NedosahneMeze segments have their own limit at 50, yet the phrase must name 60, the
    // value passed separately below. Their wording also depends on whether the speed changes
    // between entry and exit.
    const std::vector<std::tuple<EPrubehUseku, RUsek, std::string>> pripady = {
        {EPrubehUseku::JedeNaMezi, Usek(0, 1, 60, 60, 60), "jede nejvyšší dovolenou rychlostí 60 km/h"},
        {EPrubehUseku::Brzdi, Usek(0, 1, 60, 40, 60), "jede rychlostí 60 km/h a brzdí na 40 km/h"},
        {EPrubehUseku::NedosahneMeze, Usek(0, 1, 50, 50, 50), "jede rychlostí 50 km/h, aniž dosáhne 60 km/h"},
        {EPrubehUseku::NedosahneMeze, Usek(0, 1, 50, 30, 50),
         "brzdí z 50 km/h na 30 km/h, aniž dosáhne 60 km/h"},
    };
    for (const auto& [prubeh, u, text] : pripady)
        EXPECT_EQ(TextPrubehu(prubeh, u, 60), text);
    // Compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(KodPrubehu(EPrubehUseku::BrzdiKZastaveni), "brzdi-k-zastaveni");
    // A tiny negative value rounds to zero and must not keep its minus sign.
    EXPECT_EQ(CisloCesky(-0.0001), "0");
    // With no decimals, the final zero belongs to the number and must not be trimmed.
    EXPECT_EQ(CisloCesky(20, 0), "20");
    EXPECT_EQ(CisloCesky(120.5), "120,5");
    EXPECT_EQ(CisloCesky(82.7217, 1), "82,7");
}
