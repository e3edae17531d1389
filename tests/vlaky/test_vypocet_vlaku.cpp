// Trains of a list computed on a small built line, with the times worked out by hand.
#include "StavbaTrati.h"
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "model/clNastupiste.h"
#include "model/clStanice.h"
#include "model/clStanicniKolej.h"
#include "model/clUkoncujiciKolej.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "vlaky/clBodyZCesty.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVypocetVlaku.h"
#include "vlaky/dmVlaky.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Station track paCislo from paS (S end) to paL (L end) with a platform paNs–paNl.
void Kolej(TStanice* paStanice, int paCislo, double paS, double paL, double paNs, double paNl) {
    auto l = std::make_unique<TUkoncujiciKolej>();
    l->Poloha = paL;
    auto s = std::make_unique<TUkoncujiciKolej>();
    s->Poloha = paS;
    auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(s));
    TStanicniKolej* kolej = k.get();
    paStanice->PridatKolej(k, paCislo);
    auto n = std::make_unique<TNastupiste>();
    n->Zacatek = paNs;
    n->Konec = paNl;
    const int i = paStanice->PridatNastupiste(std::move(n));
    kolej->PripojitNastupiste(paStanice->Nastupiste[static_cast<size_t>(i)].get());
}

// The line (km):  A 0 ── AB (halt Z at 1) ── B 2 ══ BC (two tracks) ══ C 4
// Every station has track 1 from 0.2 before to 0.2 after it, with a platform 0.1 either side;
// B has a track 2 as well. Z's platform is 0.95–1.05. No signals, boards or gradients: the train's
// set speed is the only limit, and the normative allows 200 km/h everywhere.
//
// The trains run at 36 km/h = 10 m/s with 0.5 m/s² both ways: starting and stopping take 20 s
// and 100 m each, the rest of a stretch runs at 10 m/s. A passenger train times a station where
// it stops at its platform's far end less 10 m (A 0.09, B 2.09, C 4.09 in direction L), a freight
// train at the track's end less 10 m (A 0.19, C 4.19); a station passed is timed at its track's
// end (B 2.2). Each stretch is rounded up to the next half minute.
RBodVlaku Bod(const char* paNazev, std::optional<std::int32_t> paPobyt = {},
              std::optional<std::int32_t> paKolej = {}, std::optional<std::int32_t> paKolejUseku = {}) {
    return {paNazev, paPobyt, paKolej, paKolejUseku};
}

struct VypocetVlaku : ::testing::Test {
    TTrat trat;
    TNormativ normativ;

    void SetUp() override {
        TStanice* a = Pridat<TStanice>(trat, "A", 0);
        TStanice* b = Pridat<TStanice>(trat, "B", 2);
        TStanice* c = Pridat<TStanice>(trat, "C", 4);
        Kolej(a, 1, -0.2, 0.2, -0.1, 0.1);
        Kolej(b, 1, 1.8, 2.2, 1.9, 2.1);
        Kolej(b, 2, 1.8, 2.2, 1.9, 2.1);
        Kolej(c, 1, 3.8, 4.2, 3.9, 4.1);
        TTratovyUsek* ab = Propojit(trat, a, b);
        Propojit(trat, b, c, 2);
        auto* z = new TZastavka;
        z->Nazev = "Z";
        z->Poloha = 1;
        auto* n = new TNastupiste;
        n->Zacatek = 0.95;
        n->Konec = 1.05;
        z->PridatNastupiste(n, 1);
        ab->VlozitZastavku(z);
        normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 200, 200};
    }

    static RVlak Vlak(std::vector<RBodVlaku> paBody, bool paOsobni = true) {
        RVlak v;
        v.Cislo = paOsobni ? "Os 1" : "Pn 2";
        v.Odjezd = 8 * 3600;
        v.Data.Osobni = paOsobni;
        v.Data.StanovenaRychlost = 36;
        v.Data.Zrychleni = 0.5;
        v.Data.Zpomaleni = 0.5;
        v.Data.DelkaVlaku = 100;
        v.Data.Vaha = 300;
        v.Data.PobytStanice = paOsobni ? 60 : 0;
        v.Body = std::move(paBody);
        return v;
    }
};

struct RCas {
    std::string Nazev;
    int Prijezd, Odjezd; // s from the departure
};

void Casy(const RVypocetVlaku& paVypocet, std::int32_t paOdjezd, const std::vector<RCas>& paOcekavane) {
    ASSERT_TRUE(paVypocet.Spocitano()) << paVypocet.Chyba;
    EXPECT_EQ(paVypocet.Chyba, "");
    ASSERT_EQ(paVypocet.Casy.size(), paOcekavane.size());
    for (size_t i = 0; i < paOcekavane.size(); ++i) {
        SCOPED_TRACE(paOcekavane[i].Nazev);
        const RZaznamCasu& r = paVypocet.Casy[i];
        EXPECT_EQ(r.Nazev, paOcekavane[i].Nazev);
        EXPECT_EQ(r.Prijezd, paOcekavane[i].Prijezd < 0 ? -1 : paOdjezd + paOcekavane[i].Prijezd);
        EXPECT_EQ(r.Odjezd, paOcekavane[i].Odjezd < 0 ? -1 : paOdjezd + paOcekavane[i].Odjezd);
    }
}

// Stops by default at every station (60 s) and halt (30 s):
//   A 0.09 – Z 1.04    950 m: 20 + 75 + 20 = 115 s -> 120, leaves Z at 150
//   Z 1.04 – B 2.09   1050 m: 20 + 85 + 20 = 125 s -> 150, B 300, leaves 360
//   B 2.09 – C 4.09   2000 m: 20 + 180 + 20 = 220 s -> 240, C 600
TEST_F(VypocetVlaku, OsobniZastavujeVeStanicichAZastavkachSPobytemDruhu) {
    const RVypocetVlaku v = VypocitatVlak(Vlak({Bod("A"), Bod("C")}), trat, normativ);
    Casy(v, 8 * 3600, {{"A", -1, 0}, {"Z", 120, 150}, {"B", 300, 360}, {"C", 600, -1}});
    EXPECT_EQ(v.Vysledek.JizdniRad[3].Prijezd, 600) << "the run's own rows keep the times from the departure";
}

// Z passed (0), B 120 s: A 0.09 – B 2.09 2000 m: 220 s -> 240, leaves at 360; C 600.
// The chain's dwell at B differs from the kind's, so it goes to the run as a dwell of its own.
TEST_F(VypocetVlaku, PobytBoduPrebijePobytDruhuANulaProjede) {
    const RVlak vlak = Vlak({Bod("A"), Bod("Z", 0), Bod("B", 120), Bod("C")});
    const RZadaniVypoctu z = ZadaniVlaku(vlak, trat, normativ);
    EXPECT_EQ(z.Zastavuje, (StringArray{"A", "B", "C"}));
    ASSERT_EQ(z.Pobyty.size(), 1u);
    EXPECT_EQ(z.Pobyty[0].Nazev, "B");
    EXPECT_EQ(z.Pobyty[0].Pobyt, 120);
    Casy(VypocitatVlak(vlak, trat, normativ), 8 * 3600, {{"A", -1, 0}, {"B", 240, 360}, {"C", 600, -1}});
}

// Freight, PobytStanice 0: passes B, never times the halt.
//   A 0.19 – B 2.2    2010 m: 20 + 191 = 211 s -> 240
//   B 2.2  – C 4.19   1990 m: 189 + 20 = 209 s -> 210, C 450
TEST_F(VypocetVlaku, NakladniSNulovymPobytemProjedeStaniciAZastavkuNevidi) {
    Casy(VypocitatVlak(Vlak({Bod("A"), Bod("C")}, false), trat, normativ), 8 * 3600,
         {{"A", -1, 0}, {"B", 240, 240}, {"C", 450, -1}});
}

// Direction S on track 2 of BC (chosen at C for the way to the next point), through midnight:
//   C 3.91 – B 1.91   2000 m: 240, leaves 300;  B 1.91 – Z 0.96   950 m: 120, Z 420, leaves 450;
//   Z 0.96 – A -0.09  1050 m: 150, A 600.  23:58 + 600 s = 00:08 the next day.
TEST_F(VypocetVlaku, OpacnySmerPresPulnocSKolejiUseku) {
    RVlak vlak = Vlak({Bod("C", std::nullopt, std::nullopt, 2), Bod("B"), Bod("A")});
    vlak.Odjezd = 23 * 3600 + 58 * 60;
    const RVypocetVlaku v = VypocitatVlak(vlak, trat, normativ);
    Casy(v, vlak.Odjezd, {{"C", -1, 0}, {"B", 240, 300}, {"Z", 420, 450}, {"A", 600, -1}});
    ASSERT_TRUE(v.Vysledek.Situace);
    const RCesta& c = v.Vysledek.Situace->Cesta;
    ASSERT_EQ(c.Useky.size(), 2u);
    EXPECT_EQ(c.Useky[0].Kolej, 2);
    EXPECT_EQ(c.Useky[1].Kolej, 1);
    EXPECT_EQ(v.Casy.back().Prijezd, 86880);
    EXPECT_EQ(CasDne(v.Casy.back().Prijezd), 8 * 60);
}

// The chain's points map to the joined route: a halt pins its section, a station's track goes to
// the station, a point's line track to every section up to the next point.
TEST_F(VypocetVlaku, RetezecSeSpojiDoJedneCestySKolejemi) {
    const RVlak vlak =
        Vlak({Bod("A"), Bod("Z", std::nullopt, std::nullopt, 1), Bod("B", std::nullopt, 2, 2), Bod("C")});
    const RZadaniVypoctu z = ZadaniVlaku(vlak, trat, normativ);
    ASSERT_EQ(z.Cesta.Dopravny.size(), 3u);
    EXPECT_EQ(z.Cesta.Dopravny[1].Dopravna->Nazev, "B");
    ASSERT_EQ(z.KolejeDopraven.size(), 1u);
    EXPECT_EQ(z.KolejeDopraven[0].Nazev, "B");
    EXPECT_EQ(z.KolejeDopraven[0].Kolej, 2);
    ASSERT_EQ(z.KolejeUseku.size(), 2u);
    EXPECT_EQ(z.KolejeUseku[0].Poradi, 1);
    EXPECT_EQ(z.KolejeUseku[0].Kolej, 1);
    EXPECT_EQ(z.KolejeUseku[1].Poradi, 2);
    EXPECT_EQ(z.KolejeUseku[1].Kolej, 2);
    const RVypocetVlaku v = VypocitatVlak(vlak, trat, normativ);
    ASSERT_TRUE(v.Spocitano()) << v.Chyba;
    EXPECT_EQ(v.Vysledek.Situace->Cesta.Dopravny[1].Kolej, 2);
}

struct RChybnyVlak {
    const char* Pripad;
    RVlak Vlak;
    const char* Chyba;
};

// Each train of a list that cannot be computed says why and names itself; the others are computed.
TEST_F(VypocetVlaku, VlakKteryNelzeSpocitatRekneProcAOstatniSeSpocitaji) {
    const std::vector<RChybnyVlak> pripady = {
        {"bod mimo trať", Vlak({Bod("A"), Bod("X"), Bod("C")}),
         "Vlak Os 1 nelze spočítat: Vlak jede přes „X“, které na trati není."},
        {"začíná v zastávce", Vlak({Bod("Z"), Bod("C")}),
         "Vlak Os 1 nelze spočítat: Vlak musí začínat i končit v dopravně; „Z“ je zastávka."},
        {"stejný začátek a konec", Vlak({Bod("B"), Bod("B")}),
         "Vlak Os 1 nelze spočítat: Vlak začíná i končí v dopravně B."},
        {"řetězec proti směru", Vlak({Bod("A"), Bod("C"), Bod("B")}),
         "Vlak Os 1 nelze spočítat: Cesta z C do B se nenašla (vlak jede celou cestu jedním směrem, ke konci "
         "trati)."},
        {"zastávka po dopravně za ní", Vlak({Bod("A"), Bod("B"), Bod("Z"), Bod("C")}),
         "Vlak Os 1 nelze spočítat: Zastávku Z vlak projede dřív než B; body musí jít v pořadí jízdy."},
        {"kolej úseku, která není", Vlak({Bod("A", std::nullopt, std::nullopt, 2), Bod("C")}),
         "Vlak Os 1 nelze spočítat: V tomto úseku není kolej s tímto číslem. (úsek 1, A - B, kolej 2)"},
        {"staniční kolej, která není", Vlak({Bod("A"), Bod("C", std::nullopt, 3)}),
         "Vlak Os 1 nelze spočítat: V této stanici není kolej s tímto číslem. (C, kolej 3)"},
        {"kolej v zastávce", Vlak({Bod("A"), Bod("Z", std::nullopt, 1), Bod("C")}),
         "Vlak Os 1 nelze spočítat: Zastávka Z nemá staniční koleje; kolej se zadává jen v dopravně."},
        {"nákladní se zastavením v zastávce", Vlak({Bod("A"), Bod("Z", 30), Bod("C")}, false),
         "Vlak Pn 2 nelze spočítat: Nákladní vlak nezastavuje v zastávce Z."},
        {"dvě koleje jednoho úseku",
         Vlak({Bod("A", std::nullopt, std::nullopt, 1), Bod("Z", std::nullopt, std::nullopt, 2), Bod("C")}),
         "Vlak Os 1 nelze spočítat: Úsek A - B má zadané dvě různé traťové koleje (1 a 2)."},
    };
    RSeznamVlaku seznam;
    seznam.Vlaky.push_back(Vlak({Bod("A"), Bod("C")}));
    for (const RChybnyVlak& p : pripady)
        seznam.Vlaky.push_back(p.Vlak);
    seznam.Vlaky.push_back(Vlak({Bod("C"), Bod("A")}));
    const std::vector<RVypocetVlaku> v = VypocitatVlaky(seznam, trat, normativ);
    ASSERT_EQ(v.size(), pripady.size() + 2);
    EXPECT_TRUE(v.front().Spocitano()) << v.front().Chyba;
    EXPECT_TRUE(v.back().Spocitano()) << v.back().Chyba;
    for (size_t i = 0; i < pripady.size(); ++i) {
        SCOPED_TRACE(pripady[i].Pripad);
        EXPECT_FALSE(v[i + 1].Spocitano());
        EXPECT_EQ(v[i + 1].Chyba, pripady[i].Chyba);
        EXPECT_TRUE(v[i + 1].Casy.empty());
    }
}

// The per-stop dwells of a run are checked like its stops: a dwell must belong to a stop.
TEST_F(VypocetVlaku, PobytyVypoctuOdmitnouCoNesedi) {
    RZadaniVypoctu z = ZadaniVlaku(Vlak({Bod("A"), Bod("C")}), trat, normativ);
    const std::vector<std::pair<std::vector<RPobytMista>, std::string>> pripady = {
        {{{"Q", 10}}, "Pobyt je zadán v místě Q, kde vlak nezastavuje."},
        {{{"B", -1}}, "Pobyt v místě B nesmí být záporný."},
        {{{"B", 10}, {"B", 20}}, "Pobyt v místě B je zadán dvakrát."},
    };
    for (const auto& [pobyty, zprava] : pripady) {
        z.Pobyty = pobyty;
        const RVysledekVypoctu v = ProvestVypocet(z);
        EXPECT_EQ(v.Vysledek, EVysledekVypoctu::ChybneZadani);
        EXPECT_EQ(v.Zprava, zprava);
    }
    z.Pobyty = {{"Z", 90}};
    const RVysledekVypoctu v = ProvestVypocet(z);
    ASSERT_EQ(v.Vysledek, EVysledekVypoctu::Spocitano) << v.Zprava;
    // Z 120, leaves after 90 s at 210; B 210 + 150 = 360.
    EXPECT_EQ(v.JizdniRad[1].Odjezd, 210);
    EXPECT_EQ(v.JizdniRad[2].Prijezd, 360);
}

} // namespace

// The sample day of routes/: every train computed, the one conflict it holds on purpose, and the
// file exactly as the writer writes it.
TEST(UkazkoveVlaky, CelyDenSeSpocitaAMaJedenKonflikt) {
    NastavitOddelovac(',');
    TTrat trat;
    TNormativ normativ;
    ASSERT_TRUE(trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    ASSERT_TRUE(normativ.Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
    const std::string soubor = JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec_vlaky.csv";
    const RCteniVlaku cteni = NacistVlaky(soubor, &trat);
    ASSERT_TRUE(cteni.Uspech) << cteni.Chyba;
    EXPECT_TRUE(cteni.Hlaseni.empty());
    EXPECT_EQ(cteni.Seznam.Trat, "lesna_kamenec.csv");
    ASSERT_EQ(cteni.Seznam.Vlaky.size(), 42u);
    std::string obsah;
    ASSERT_TRUE(ZapsatVlakyText(cteni.Seznam, obsah).Uspech);
    std::ifstream f(soubor, std::ios::binary);
    const std::string puvodni((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(obsah == puvodni) << "the sample is written as the program writes it";

    const std::vector<RVypocetVlaku> v = VypocitatVlaky(cteni.Seznam, trat, normativ);
    for (const RVypocetVlaku& vlak : v)
        EXPECT_TRUE(vlak.Spocitano()) << vlak.Chyba;
    const RVysledekKonfliktu k = NajitKonflikty(cteni.Seznam, v);
    ASSERT_EQ(k.Konflikty.size(), 1u);
    EXPECT_EQ(k.Konflikty[0].Druh, EDruhKonfliktu::Protismerny);
    EXPECT_EQ(k.Konflikty[0].Cislo1, "Os 5213");
    EXPECT_EQ(k.Konflikty[0].Cislo2, "Mn 86491");
    EXPECT_EQ(k.Konflikty[0].Misto, "Pod Hájem – Rybníky");
}

// A leg from a point with a single way on is taken without the route search; the joined route must
// be the one the search gives leg by leg, for chains of two points and of every point of the way.
TEST(UkazkoveVlaky, CestaRetezceJeTaKterouDavaHledaniPoUsecich) {
    NastavitOddelovac(',');
    TTrat trat;
    ASSERT_TRUE(trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    const TTratovyUsekArray useky = trat.Useky.Prvky();
    const auto poUsecich = [&](const std::vector<TDopravna*>& paBody) {
        RCesta c;
        c.Dopravny.push_back({paBody.front(), 1});
        const bool vpred = paBody.front()->Poloha < paBody.back()->Poloha;
        for (size_t i = 1; i < paBody.size(); ++i) {
            RCesta kus;
            EXPECT_TRUE(HledatCestu(paBody[i - 1], paBody[i], useky, vpred, kus));
            c.Useky.insert(c.Useky.end(), kus.Useky.begin(), kus.Useky.end());
            c.Dopravny.insert(c.Dopravny.end(), kus.Dopravny.begin() + 1, kus.Dopravny.end());
        }
        return c;
    };
    const auto stejne = [](const RCesta& a, const RCesta& b) {
        if (a.Dopravny.size() != b.Dopravny.size() || a.Useky.size() != b.Useky.size())
            return false;
        for (size_t i = 0; i < a.Dopravny.size(); ++i)
            if (a.Dopravny[i].Dopravna != b.Dopravny[i].Dopravna)
                return false;
        for (size_t i = 0; i < a.Useky.size(); ++i)
            if (a.Useky[i].Usek != b.Useky[i].Usek)
                return false;
        return true;
    };
    size_t retezcu = 0;
    for (TDopravna* z : trat.Dopravny.Prvky())
        for (TDopravna* k : trat.Dopravny.Prvky()) {
            if (z == k || !dynamic_cast<TStanice*>(z) || !dynamic_cast<TStanice*>(k))
                continue;
            RCesta cela;
            if (!HledatCestu(z, k, useky, z->Poloha < k->Poloha, cela))
                continue;
            std::vector<TDopravna*> vsechny;
            for (const RDopravnaCesty& d : cela.Dopravny)
                vsechny.push_back(d.Dopravna);
            for (const std::vector<TDopravna*>& body : {std::vector<TDopravna*>{z, k}, vsechny}) {
                SCOPED_TRACE(z->Nazev + " – " + k->Nazev);
                RVlak vlak;
                for (TDopravna* d : body)
                    vlak.Body.push_back(Bod(d->Nazev.c_str()));
                EXPECT_TRUE(stejne(CestaVlaku(vlak, trat), poUsecich(body)));
                ++retezcu;
            }
        }
    EXPECT_GE(retezcu, 40u);
}

// A train taken over from a run set up by hand (its route, tracks and ticked stops, BodyZCesty) is
// computed by the list exactly as the run was: every row, to the second.
TEST(UkazkoveVlaky, VlakZCestyJeSpocitanJakoJehoBeh) {
    NastavitOddelovac(',');
    TTrat trat;
    TNormativ normativ;
    ASSERT_TRUE(trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    ASSERT_TRUE(normativ.Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
    struct RPripad {
        const char *Z, *Do;
        bool Osobni;
        StringArray Zastavuje;
        std::vector<RKolejUseku> KolejeUseku;
        std::vector<RKolejDopravny> KolejeDopraven;
    };
    const std::vector<RPripad> pripady = {
        {"Horní Lesná",
         "Kamenice",
         true,
         {"Horní Lesná", "Hájenka", "Bukovec", "Na Vrších", "Kamenec", "Kamenice"},
         {},
         {}},
        {"Kamenice",
         "Horní Lesná",
         true,
         {"Kamenice", "Rybníky", "Lipovec", "Dolní Žleby", "Horní Lesná"},
         {{5, 2}, {6, 2}, {7, 2}},
         {{"Rybníky", 2}, {"Dolní Žleby", 2}, {"Horní Lesná", 3}}},
        {"Horní Lesná", "Lomnička", true, {"Horní Lesná", "Vranovice", "Lomnička"}, {}, {{"Lomnička", 2}}},
        {"Kamenice", "Horní Lesná", false, {"Kamenice", "Bukovec", "Horní Lesná"}, {}, {{"Bukovec", 3}}},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Z) + " – " + p.Do);
        RZadaniVypoctu z;
        z.Trat = &trat;
        z.Normativ = &normativ;
        z.Cesta = VybratCestu(trat, trat.Dopravny.Najit(p.Z), trat.Dopravny.Najit(p.Do));
        z.KolejeUseku = p.KolejeUseku;
        z.KolejeDopraven = p.KolejeDopraven;
        z.Zastavuje = p.Zastavuje;
        z.Vlak.Osobni = p.Osobni;
        z.Vlak.Vaha = p.Osobni ? 120 : 1200;
        z.Vlak.DelkaVlaku = p.Osobni ? 48 : 400;
        z.Vlak.PobytZastavka = 40;
        const RVysledekVypoctu beh = ProvestVypocet(z);
        ASSERT_EQ(beh.Vysledek, EVysledekVypoctu::Spocitano) << beh.Zprava;

        RVlak vlak;
        vlak.Cislo = "Os 1";
        vlak.Data = z.Vlak;
        vlak.Body = BodyZCesty(beh.Situace->Cesta, p.Zastavuje, z.Vlak);
        const RVypocetVlaku v = VypocitatVlak(vlak, trat, normativ);
        ASSERT_TRUE(v.Spocitano()) << v.Chyba;
        ASSERT_EQ(v.Vysledek.JizdniRad.size(), beh.JizdniRad.size());
        for (size_t i = 0; i < beh.JizdniRad.size(); ++i) {
            const RZaznamCasu &a = beh.JizdniRad[i], &b = v.Vysledek.JizdniRad[i];
            SCOPED_TRACE(a.Nazev);
            EXPECT_EQ(a.Nazev, b.Nazev);
            EXPECT_EQ(a.PolohaZastaveni, b.PolohaZastaveni);
            EXPECT_EQ(a.Prijezd, b.Prijezd);
            EXPECT_EQ(a.Odjezd, b.Odjezd);
        }
    }
}
