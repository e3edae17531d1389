// Regressions of the computation found by the fuzz target of a whole computation.
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clStanice.h"
#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "test_dmTrat_pomoc.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

namespace {

using namespace test_trat;

class RegreseVypoctu : public ::testing::Test {
protected:
    void SetUp() override {
        PuvodniOddelovac_ = Oddelovac();
        NastavitOddelovac(',');
        ASSERT_TRUE(Normativ.Nacist(JIZDOMER_TEST_DATA "/normativ.csv"));
    }
    void TearDown() override { NastavitOddelovac(PuvodniOddelovac_); }

    // The route between two points as the editor finds it, computed for a passenger train of
    // 600 t at 100 km/h from rest to a stop, with the given length and stops.
    RJizdniRad Spocitat(const TTrat& paTrat, const std::string& paZ, const std::string& paDo, int paDelka,
                        const StringArray& paZastaveni) {
        RCesta cesta = VybratCestu(paTrat, paTrat.Dopravny.Najit(paZ), paTrat.Dopravny.Najit(paDo));
        EXPECT_TRUE(NastavitKolejeCesty(paTrat, cesta));
        TSituace situace(600, paDelka, 100, true, 0.35, 0.5, 0, 0, 60, 30, &Normativ, cesta, paZastaveni);
        situace.Trat = &paTrat;
        RJizdniRad rady = VytvoritJizdniRad(paTrat);
        Vypocet.Vypocitat(situace, rady);
        return rady;
    }

    static const RZaznamCasu& Radek(const RJizdniRad& paRady, const std::string& paNazev) {
        for (const RZaznamCasu& r : paRady)
            if (r.Nazev == paNazev)
                return r;
        throw std::runtime_error("no row " + paNazev);
    }

    TNormativ Normativ;

private:
    char PuvodniOddelovac_ = ',';
};

// A rising speed board 500 m before a junction, with a train of 500 m: the board's cut moves
// exactly onto the junction's timing position and leaves a segment of no length there. The
// junction used to be timed twice, its departure doubled, and every later time with it.
TEST_F(RegreseVypoctu, RychlostnikPosunutyDelkouVlakuNaCasovanyBodNezdvojiOdjezd) {
    TTrat trat;
    TStanice* a = Stanice(trat, "A", 0, {1});
    TOdbocka* o = Odbocka(trat, "O", 5);
    TStanice* b = Stanice(trat, "B", 10, {1});
    TTratovyUsek* ao = Usek(trat, a, o, 1);
    Usek(trat, o, b, 1);
    Rychlostnik(ao, 1, true, 4.5, 120);

    const RJizdniRad rady = Spocitat(trat, "A", "B", 500, {});
    const RZaznamCasu& odbocka = Radek(rady, "O");
    EXPECT_EQ(odbocka.PolohaZastaveni, 5);
    ASSERT_GT(odbocka.Prijezd, 0);
    EXPECT_EQ(odbocka.Odjezd, odbocka.Prijezd) << "a point passed without a stop leaves when it arrives";

    // 1 m shorter, the cut lies just before the junction: the same half minutes.
    const RJizdniRad kratsi = Spocitat(trat, "A", "B", 499, {});
    for (const char* nazev : {"A", "O", "B"}) {
        EXPECT_EQ(Radek(rady, nazev).Prijezd, Radek(kratsi, nazev).Prijezd) << nazev;
        EXPECT_EQ(Radek(rady, nazev).Odjezd, Radek(kratsi, nazev).Odjezd) << nazev;
    }
}

// The same cut landing on the last station's timing position leaves a segment of no length at the
// very end of the run; the segment before it reached the last station, which then got a departure
// whenever another row followed its own in the timetable.
TEST_F(RegreseVypoctu, RychlostnikPosunutyNaKonecCestyNedaPosledniStaniciOdjezd) {
    TTrat trat;
    TStanice* a = Stanice(trat, "A", 0, {1});
    TStanice* b = Stanice(trat, "B", 10, {1});
    Stanice(trat, "C", 20, {1}); // off the route, after B in the rows
    TTratovyUsek* ab = Usek(trat, a, b, 1);
    Rychlostnik(ab, 1, true, 9.8, 120); // + 500 m = the exit end of B's track at km 10.3

    const RJizdniRad rady = Spocitat(trat, "A", "B", 500, {});
    const RZaznamCasu& konec = Radek(rady, "B");
    EXPECT_EQ(konec.PolohaZastaveni, 10.3);
    EXPECT_GT(konec.Prijezd, 0);
    EXPECT_EQ(konec.Odjezd, -1);
    EXPECT_EQ(Radek(rady, "A").Odjezd, 0);
}

// Where it was found: the sample line with a stop at the halt Žleby-Výhledy, whose speed board
// after the halt moves the cut onto the covering signal of the junction Skalka for a 300 m train.
TEST_F(RegreseVypoctu, ZastaveniVeZlebechNezdvojiOdjezdZeSkalky) {
    TTrat trat;
    ASSERT_TRUE(trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    const RJizdniRad rady = Spocitat(trat, "Horní Lesná", "Kamenice", 300, {"Žleby-Výhledy"});

    const RZaznamCasu& skalka = Radek(rady, "Skalka");
    ASSERT_GT(skalka.Prijezd, 0);
    EXPECT_EQ(skalka.Odjezd, skalka.Prijezd);
    // Along the run every arrival comes after the departure before it.
    int odjezd = 0;
    for (const RZaznamCasu& r : rady) {
        if (r.Prijezd == -1)
            continue;
        EXPECT_GE(r.Prijezd, odjezd) << r.Nazev;
        if (r.Odjezd != -1)
            odjezd = r.Odjezd;
        EXPECT_LE(r.Odjezd - r.Prijezd, 60) << r.Nazev << ": no dwell here is longer than a station's";
    }
}

// A station speed for the way out of track 2 whose last switch was left at 0 ("none given"): the
// restriction would end behind its start and run backwards over the segments already cut, timing
// the station twice or ending in an index fault. The computation says what is missing instead.
TEST_F(RegreseVypoctu, OmezeniKonciciPredSvymZacatkemSeOdmitneSeJmenemDopravny) {
    TTrat trat;
    ASSERT_TRUE(trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    auto* bukovec = dynamic_cast<TStanice*>(trat.Dopravny.Najit("Bukovec"));
    ASSERT_NE(bukovec, nullptr);
    ASSERT_TRUE(bukovec->ExistujeKolej(2));
    bool omezeno = false;
    for (size_t m = 0; m < bukovec->VyhybkyS[2].size(); ++m) {
        omezeno = omezeno || (bukovec->RychlostiS[2][m] > 0 && bukovec->RychlostiS[2][m] < 160);
        bukovec->VyhybkyS[2][m] = 0;
    }
    ASSERT_TRUE(omezeno) << "the sample line restricts the way out of Bukovec's track 2";

    RCesta cesta = VybratCestu(trat, trat.Dopravny.Najit("Horní Lesná"), trat.Dopravny.Najit("Kamenice"));
    ASSERT_TRUE(NastavitKolejeCesty(trat, cesta));
    for (RDopravnaCesty& d : cesta.Dopravny)
        if (d.Dopravna == bukovec)
            d.Kolej = 2;
    TSituace situace(600, 0, 100, true, 0.35, 0.5, 0, 0, 60, 30, &Normativ, cesta, {});
    situace.Trat = &trat;
    RJizdniRad rady = VytvoritJizdniRad(trat);
    try {
        Vypocet.Vypocitat(situace, rady);
        FAIL() << "the computation went on with a restriction running backwards";
    } catch (const EChyba& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Omezení rychlosti 60 km/h v dopravně Bukovec nelze spočítat: poloha poslední výhybky není "
                  "zadána.");
    }
}

// Two halts at one km of the sample line (Hájenka and a second one beside it): rows of one position
// were taken by position alone, so a stop at the second halt timed the first one's row and left
// its own without times; stopping at both left one of them without times.
TEST_F(RegreseVypoctu, DveZastavkyVJednomKmDostanouCasNaSvemRadku) {
    std::ifstream vstup(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv", std::ios::binary);
    std::stringstream obsah;
    obsah << vstup.rdbuf();
    std::string text = obsah.str();
    const auto nahradit = [&text](const std::string& paCo, const std::string& paCim) {
        const size_t i = text.find(paCo);
        ASSERT_NE(i, std::string::npos) << paCo;
        text.replace(i, paCo.size(), paCim);
    };
    nahradit("1;Ovčín;Bukovec;1\r\n", "1;Ovčín;Bukovec;2\r\n");
    nahradit("TZastavka;Hájenka;5,9;1\r\nTNastupiste;5,84;5,96\r\n",
             "TZastavka;Hájenka;5,9;1\r\nTNastupiste;5,84;5,96\r\nTZastavka;Hájenka-sever;5,9;1\r\n"
             "TNastupiste;5,84;5,96\r\n");
    const std::filesystem::path soubor = std::filesystem::temp_directory_path() / "jizdomer_dve_zastavky.csv";
    std::ofstream(soubor, std::ios::binary) << text;
    TTrat trat;
    ASSERT_TRUE(trat.Nacist(soubor.string()));
    std::filesystem::remove(soubor);

    for (const std::string zastavka : {"Hájenka", "Hájenka-sever"}) {
        const std::string jina = zastavka == "Hájenka" ? "Hájenka-sever" : "Hájenka";
        const RJizdniRad rady = Spocitat(trat, "Horní Lesná", "Bukovec", 0, {zastavka});
        const RZaznamCasu& radek = Radek(rady, zastavka);
        EXPECT_GT(radek.Prijezd, 0) << zastavka;
        EXPECT_EQ(radek.Odjezd - radek.Prijezd, 30) << zastavka;
        EXPECT_EQ(Radek(rady, jina).Prijezd, -1) << zastavka;
        EXPECT_GT(Radek(rady, "Bukovec").Prijezd, radek.Odjezd) << zastavka;
    }
    // Both stops: one stop of the train, its times on both rows (the second kept its planned dwell
    // as a departure at 0:00:30).
    for (const auto& [z, k] :
         {std::pair<std::string, std::string>{"Horní Lesná", "Bukovec"}, {"Bukovec", "Horní Lesná"}}) {
        const RJizdniRad rady = Spocitat(trat, z, k, 0, {"Hájenka", "Hájenka-sever"});
        const RZaznamCasu& hajenka = Radek(rady, "Hájenka");
        const RZaznamCasu& sever = Radek(rady, "Hájenka-sever");
        EXPECT_GT(hajenka.Prijezd, 0) << z;
        EXPECT_EQ(hajenka.Odjezd - hajenka.Prijezd, 30) << z;
        EXPECT_EQ(sever.Prijezd, hajenka.Prijezd) << z;
        EXPECT_EQ(sever.Odjezd, hajenka.Odjezd) << z;
    }
}

} // namespace
