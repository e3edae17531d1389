// The conflict check over real runs of a small single-track line. Every time below is worked out
// by hand from the computation's rules and written beside the test that uses it.
//
//   A 0 ── AH ── H 3 ── HB ── B 6 ── BC ── C 10
//
// A, B, C stations with tracks 1 and 2 (ends at poloha ± 0,3, no platforms unless a test adds
// one), H a block post (its signals at 3,0). The normative allows 200 km/h, so the train holds
// its set speed of 72 km/h (20 m/s); 0,5 m/s² both ways: 40 s and 400 m to reach or leave it.
// Each stretch between timed points is rounded up to the next half minute.
//
// Direction L times a station at its higher track end (A 0,3, B 6,3, C 10,3), one it stops at
// 10 m before it (B 6,29); direction S at the lower end (C 9,7, B 5,7, A -0,3).
//   A -> B (no stop):  A 0,3 -> H 3,0: 40 + 2300/20 = 155 s -> 180; H -> B 6,3: 2900/20 + 40 = 185 s -> 210.
//                      A departs 0, H 180, B arrives 390.
//   B -> A (no stop):  B 5,7 -> H 3,0: 180; H -> A -0,3: 210. B 0, H 180, A 390.
// A train of 200 m clears a point in 200/20 = 10 s when running, in sqrt(2·200/0,5) = 28,3 -> 29 s
// from a stop. Station dwell 60 s: a train holds its first track 60 s before departing and its
// last one 60 s after arriving.
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"
#include "test_dmTrat_pomoc.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clObsazeni.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace test_trat;

namespace {

constexpr std::int64_t H8 = 8 * 3600; // 08:00:00

struct RVlakTestu {
    std::string Cislo;
    std::string Z, Do;
    std::int64_t Odjezd = H8;
    std::vector<RKolejDopravny> Koleje = {};
    StringArray Zastavuje = {};
    std::vector<RPobytMista> Pobyty = {};
    std::int32_t Delka = 200;
    bool Osobni = true;
};

struct Konflikty : ::testing::Test {
    TTrat trat;
    TNormativ normativ;
    TStanice *A = nullptr, *B = nullptr, *C = nullptr;
    THradlo* H = nullptr;
    std::deque<RVysledekVypoctu> vysledky; // stable addresses for the RJizdaVlaku
    std::vector<RJizdaVlaku> jizdy;

    void SetUp() override {
        A = Stanice(trat, "A", 0, {1, 2});
        H = Hradlo(trat, "H", 3);
        B = Stanice(trat, "B", 6, {1, 2});
        C = Stanice(trat, "C", 10, {1, 2});
        Usek(trat, A, H, 1);
        Usek(trat, H, B, 1);
        Usek(trat, B, C, 1);
        normativ.Tabulka[0] = {500, 1000, 2000};
        for (std::size_t r = 1; r < normativ.Tabulka.size(); ++r)
            normativ.Tabulka[r] = {200, 200, 200};
    }

    TDopravna* Bod(const std::string& paNazev) {
        for (TDopravna* d : trat.Dopravny.Prvky())
            if (d->Nazev == paNazev)
                return d;
        return nullptr;
    }

    RVysledekVypoctu Spocitat(const RVlakTestu& v) {
        RZadaniVypoctu z;
        z.Trat = &trat;
        z.Normativ = &normativ;
        z.Cesta = VybratCestu(trat, Bod(v.Z), Bod(v.Do));
        z.KolejeDopraven = v.Koleje;
        z.Zastavuje = v.Zastavuje;
        z.Pobyty = v.Pobyty;
        z.Vlak.Vaha = 400;
        z.Vlak.DelkaVlaku = v.Delka;
        z.Vlak.StanovenaRychlost = 72;
        z.Vlak.Osobni = v.Osobni;
        z.Vlak.Zrychleni = 0.5;
        z.Vlak.Zpomaleni = 0.5;
        return ProvestVypocet(z);
    }

    void Pridat(const RVlakTestu& v) {
        vysledky.push_back(Spocitat(v));
        ASSERT_EQ(vysledky.back().Vysledek, EVysledekVypoctu::Spocitano) << vysledky.back().Zprava;
        jizdy.push_back({v.Cislo, v.Odjezd, &vysledky.back()});
    }

    RVysledekKonfliktu Najit(std::int32_t paMezidobi = 120) { return NajitKonflikty(jizdy, {paMezidobi}); }
};

// What a test expects of one conflict.
struct ROcekavany {
    EDruhKonfliktu Druh;
    int Vlak1, Vlak2;
    std::string Misto;
    int Kolej;
    std::string Od, Do;
};

void Shoda(const RVysledekKonfliktu& paVysledek, const std::vector<ROcekavany>& paOcekavane) {
    ASSERT_EQ(paVysledek.Konflikty.size(), paOcekavane.size()) << [&] {
        std::string s;
        for (const RKonflikt& k : paVysledek.Konflikty)
            s += k.Zprava + "\n";
        return s;
    }();
    for (std::size_t i = 0; i < paOcekavane.size(); ++i) {
        const RKonflikt& k = paVysledek.Konflikty[i];
        const ROcekavany& o = paOcekavane[i];
        SCOPED_TRACE(k.Zprava);
        EXPECT_EQ(k.Druh, o.Druh);
        EXPECT_EQ(k.Vlak1, o.Vlak1);
        EXPECT_EQ(k.Vlak2, o.Vlak2);
        EXPECT_EQ(k.Misto, o.Misto);
        EXPECT_EQ(k.Kolej, o.Kolej);
        EXPECT_EQ(TextCasuDne(k.Od), o.Od);
        EXPECT_EQ(TextCasuDne(k.Do), o.Do);
    }
}

} // namespace

TEST(DobaProjetiDelky, DelkaVlakuPriRychlostiAZRozjezdu) {
    EXPECT_EQ(DobaProjetiDelky(200, 72, 72, 0.5), 10); // 200 m at 20 m/s
    EXPECT_EQ(DobaProjetiDelky(200, 0, 72, 0.5), 29);  // sqrt(2·200/0,5) = 28,3
    EXPECT_EQ(DobaProjetiDelky(600, 0, 72, 0.5), 50);  // 40 s to 20 m/s over 400 m, then 200 m in 10 s
    EXPECT_EQ(DobaProjetiDelky(300, 36, 72, 0.5), 20); // from 10 m/s: (sqrt(100 + 2·0,5·300) - 10)/0,5
    EXPECT_EQ(DobaProjetiDelky(0, 72, 72, 0.5), 0);
    EXPECT_EQ(DobaProjetiDelky(200, 0, 72, 0), 0); // cannot move: nothing to add
    EXPECT_EQ(DobaProjetiDelky(200, 0, 0, 0.5), 0);
}

// A -> B leaving 08:00:00, as the header works out: A 08:00:00, H 08:03:00, B 08:06:30.
TEST_F(Konflikty, ObsazeniJednohoVlakuOdCelaPoKonec) {
    Pridat({"Os 1", "A", "B"});
    const auto o = ObsazeniJizdy(vysledky.back(), H8);
    ASSERT_TRUE(o);
    ASSERT_EQ(o->Koleje.size(), 4u);
    using RCasy = std::pair<std::int64_t, std::int64_t>;
    const auto casy = [&](std::size_t i) { return RCasy(o->Koleje[i].Od - H8, o->Koleje[i].Do - H8); };
    EXPECT_EQ(o->Koleje[0].Stanice, A);
    EXPECT_EQ(casy(0), RCasy(-60, 29)); // boards 60 s, clears from a stop
    EXPECT_NE(o->Koleje[1].Usek, nullptr);
    EXPECT_EQ(casy(1), RCasy(0, 190));   // through H at 180, clear 10 s later
    EXPECT_EQ(casy(2), RCasy(180, 390)); // arrives: it stands in B
    EXPECT_EQ(o->Koleje[3].Stanice, B);
    EXPECT_EQ(casy(3), RCasy(390, 450));
    for (const RObsazeni& x : o->Koleje)
        EXPECT_TRUE(x.SmerL);
    EXPECT_TRUE(o->Nastupiste.empty()) << "no platform on this line";

    // A dwell given for its last stop holds the track that long (B 6,29 is timed at 390 s too).
    Pridat({"Os 3", "A", "B", H8, {}, {"B"}, {{"B", 300}}});
    const auto o3 = ObsazeniJizdy(vysledky.back(), H8);
    ASSERT_TRUE(o3);
    EXPECT_EQ(o3->Koleje.back().Od - H8, 390);
    EXPECT_EQ(o3->Koleje.back().Do - H8, 690);
}

// Os 2 B -> A leaving 08:01:00 holds B–H 08:01:00–08:04:10 while Os 1 holds H–B 08:03:00–08:06:30
// (Os 2 entered first, so it is named first).
// Leaving at 08:06:30 from B's track 2 it enters as Os 1's end arrives: touching, no meet.
TEST_F(Konflikty, ProtismerneVlakyNaJednokolejnemUseku) {
    Pridat({"Os 1", "A", "B"});
    Pridat({"Os 2", "B", "A", H8 + 60});
    Shoda(Najit(), {{EDruhKonfliktu::Protismerny, 1, 0, "H – B", 1, "08:03:00", "08:04:10"}});
    EXPECT_EQ(Najit().Konflikty[0].Zprava,
              "Vlaky Os 2 a Os 1 jedou proti sobě po koleji 1 úseku H – B současně od 08:03:00 do 08:04:10.");
    EXPECT_DOUBLE_EQ(Najit().Konflikty[0].PolohaOd, 3);
    EXPECT_DOUBLE_EQ(Najit().Konflikty[0].PolohaDo, 6);

    jizdy.pop_back();
    vysledky.pop_back();
    Pridat({"Os 2", "B", "A", H8 + 390, {{"B", 2}}});
    Shoda(Najit(), {});
}

// Os 3 A -> B leaving 08:02:00 holds A–H 08:02:00–08:05:10 (Os 1 till 08:03:10) and H–B from
// 08:05:00 (Os 1 till 08:06:30); from A's track 2, so the stations stay apart.
// Headway: Os 1 clears A–H at 08:03:10 and H–B at 08:06:30. A train leaving at t enters H–B at
// t + 180: at 08:08:30 it is exactly 120 s behind (not reported), at 08:08:29 one second short;
// with no headway, entering at 08:06:30 as Os 1's end leaves is no conflict, a second earlier is.
TEST_F(Konflikty, NaslednyVlakPrilisBlizko) {
    Pridat({"Os 1", "A", "B"});
    Pridat({"Os 3", "A", "B", H8 + 120, {{"A", 2}}});
    Shoda(Najit(), {{EDruhKonfliktu::Nasledny, 0, 1, "A – H", 1, "08:02:00", "08:05:10"},
                    {EDruhKonfliktu::Nasledny, 0, 1, "H – B", 1, "08:05:00", "08:08:30"}});
    EXPECT_EQ(
        Najit().Konflikty[0].Zprava,
        "Vlak Os 3 vjíždí na kolej 1 oddílu A – H v 08:02:00, ještě než ji vlak Os 1 uvolní v 08:03:10.");

    struct RPripad {
        std::int64_t Odjezd;
        std::int32_t Mezidobi;
        const char* Zprava; // none: no conflict
    };
    const RPripad pripady[] = {
        {H8 + 330, 120, nullptr},
        {H8 + 329, 120,
         "Vlak Os 3 vjíždí na kolej 1 oddílu H – B v 08:08:29, jen 119 s poté, co ji vlak Os 1 uvolnil v "
         "08:06:30; nejmenší mezidobí je 120 s."},
        {H8 + 329, 119, nullptr},
        {H8 + 210, 0, nullptr}, // enters as Os 1's end leaves
        {H8 + 209, 0,
         "Vlak Os 3 vjíždí na kolej 1 oddílu H – B v 08:06:29, ještě než ji vlak Os 1 uvolní v 08:06:30."},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Odjezd - H8);
        jizdy.pop_back();
        vysledky.pop_back();
        Pridat({"Os 3", "A", "B", p.Odjezd, {{"A", 2}}});
        const RVysledekKonfliktu v = Najit(p.Mezidobi);
        ASSERT_EQ(v.Konflikty.size(), p.Zprava ? 1u : 0u);
        if (p.Zprava) {
            EXPECT_EQ(v.Konflikty[0].Zprava, p.Zprava);
        }
    }
}

// A crossing at B, both trains stopping there.
// Os 1 A -> C on track 1: H 3,0 -> B 6,29: 2890/20 + 40 = 184,5 s, which the computation rounds to
// 184 -> 210, so B 08:06:30–08:07:30; B 6,29 -> C 10,3: 40 + 3210/20 + 40 = 240,5 -> 240 -> 240.
// It holds HB until 08:06:30, BC from 08:07:30, B's track from 08:06:30 to 08:07:59 (29 s to
// clear from the stop).
// Os 2 C -> A leaving 08:03:00 on track 2: C 9,7 -> B 5,71: 40 + 3190/20 + 40 = 239,5 -> 240, B
// 08:07:00–08:08:00; B -> H 3,0: 40 + 2310/20 = 155,5 -> 156 -> 180. It holds CB until 08:07:00
// and BH from 08:08:00: the trains pass each other in B on different tracks. On the same track
// they share it from 08:07:00 to 08:07:59.
TEST_F(Konflikty, KrizovaniVeStaniciNaJineKolejiAleNeNaStejne) {
    Pridat({"Os 1", "A", "C", H8, {}, {"B"}});
    Pridat({"Os 2", "C", "A", H8 + 180, {{"B", 2}}, {"B"}});
    Shoda(Najit(), {});

    jizdy.pop_back();
    vysledky.pop_back();
    Pridat({"Os 2", "C", "A", H8 + 180, {{"B", 1}}, {"B"}});
    Shoda(Najit(), {{EDruhKonfliktu::KolejStanice, 0, 1, "B", 1, "08:07:00", "08:07:59"}});
    EXPECT_EQ(Najit().Konflikty[0].Zprava,
              "Vlaky Os 1 a Os 2 jsou současně na koleji 1 stanice B od 08:07:00 do 08:07:59.");
}

// B 6,04 is where a passenger train stops at a platform 5,9–6,05 on track 1 (its end 10 m before
// the platform's); A 0,3 -> H 180 s, H 3,0 -> B 6,04: 2640/20 + 40 = 172 s -> 180, so Os 1 ends
// at B 08:06:00 and stands there for its dwell till 08:07:00. The platform is 150 m.
TEST_F(Konflikty, VlakDelsiNezNastupiste) {
    TNastupiste* n = Nastupiste(5.9, 6.05);
    const int i = B->PridatNastupiste(std::unique_ptr<TNastupiste>(n));
    B->Koleje[1]->PripojitNastupiste(B->Nastupiste[static_cast<std::size_t>(i)].get());

    Pridat({"Os 1", "A", "B", H8, {}, {"B"}});
    Pridat({"Os 2", "A", "B", H8 + 3600, {}, {"B"}, {}, 150});
    Pridat({"Pn 3", "A", "B", H8 + 7200, {}, {}, {}, 400, false});
    Shoda(Najit(), {{EDruhKonfliktu::Nastupiste, 0, -1, "B", 1, "08:06:00", "08:07:00"}});
    EXPECT_EQ(Najit().Konflikty[0].Zprava,
              "Vlak Os 1 je dlouhý 200 m, ale nástupiště u koleje 1 stanice B měří jen "
              "150 m (vlak tam stojí od 08:06:00 do 08:07:00).");
}

TEST_F(Konflikty, ZastavkaSKratkymNastupistemSeOhlasi) {
    TTratovyUsek* bc = trat.Useky.Prvky()[2];
    TZastavka* z = Zastavka(bc, "Z", 8);
    z->PridatNastupiste(Nastupiste(7.95, 8.05), 1);
    Pridat({"Os 1", "A", "C", H8, {}, {"Z"}});
    const RVysledekKonfliktu v = Najit();
    ASSERT_EQ(v.Konflikty.size(), 1u);
    EXPECT_EQ(v.Konflikty[0].Druh, EDruhKonfliktu::Nastupiste);
    EXPECT_EQ(v.Konflikty[0].Misto, "Z");
    EXPECT_DOUBLE_EQ(v.Konflikty[0].PolohaOd, 8);
    EXPECT_NE(v.Konflikty[0].Zprava.find("nástupiště u koleje 1 zastávky Z měří jen 100 m"),
              std::string::npos)
        << v.Konflikty[0].Zprava;
}

// Trains run every day, so a block section held over midnight meets the next morning's trains.
// Os 1 A -> B leaving 23:58:00 holds A–H 23:58:00–00:01:10 and H–B 00:01:00–00:04:30.
// Os 2 B -> A leaving 00:01:00 holds B–H 00:01:00–00:04:10, H–A from 00:04:00.
// Os 3 A -> B leaving 00:00:30 from A's track 2 holds A–H 00:00:30–00:03:40, H–B from 00:03:30.
TEST_F(Konflikty, VlakyPresPulnoc) {
    Pridat({"Os 1", "A", "B", 86400 - 120});
    Pridat({"Os 2", "B", "A", 60});
    Pridat({"Os 3", "A", "B", 30, {{"A", 2}}});
    Shoda(Najit(), {{EDruhKonfliktu::Nasledny, 0, 2, "A – H", 1, "00:00:30", "00:03:10"},
                    {EDruhKonfliktu::Protismerny, 0, 1, "H – B", 1, "00:01:00", "00:04:10"},
                    {EDruhKonfliktu::Protismerny, 1, 2, "H – B", 1, "00:03:30", "00:04:10"},
                    {EDruhKonfliktu::Nasledny, 0, 2, "H – B", 1, "00:03:30", "00:06:30"}});
}

TEST_F(Konflikty, NespocitanyVlakSePreskoci) {
    Pridat({"Os 1", "A", "B"});
    vysledky.push_back(Spocitat({"Os 9", "A", "B", H8, {{"A", 7}}})); // no track 7: refused set-up
    EXPECT_EQ(vysledky.back().Vysledek, EVysledekVypoctu::ChybneZadani);
    jizdy.push_back({"Os 9", H8, &vysledky.back()});
    jizdy.push_back({"Os 8", H8, nullptr});
    RVysledekVypoctu rozbity = Spocitat({"Os 7", "A", "B"});
    rozbity.JizdniRad.clear(); // rows that do not fit the route
    jizdy.push_back({"Os 7", H8, &rozbity});
    Pridat({"Os 2", "B", "A", H8 + 60});
    const RVysledekKonfliktu v = Najit();
    EXPECT_EQ(v.Preskocene, (std::vector<std::int32_t>{1, 2, 3}));
    Shoda(v, {{EDruhKonfliktu::Protismerny, 4, 0, "H – B", 1, "08:03:00", "08:04:10"}});
}

TEST(TextCasuDne, HodinyMinutySekundyKazdehoDne) {
    EXPECT_EQ(TextCasuDne(0), "00:00:00");
    EXPECT_EQ(TextCasuDne(7 * 3600 + 5 * 60 + 9), "07:05:09");
    EXPECT_EQ(TextCasuDne(86400 + 61), "00:01:01");
    EXPECT_EQ(TextCasuDne(-1), "23:59:59");
}

// Only the time of day of a departure counts: a day later, or far off, gives the same conflicts.
TEST_F(Konflikty, OdjezdKteregokoliDneJenJehoCasDne) {
    Pridat({"Os 1", "A", "B"});
    Pridat({"Os 2", "B", "A", H8 + 60});
    const RVysledekKonfliktu zaklad = Najit();
    ASSERT_EQ(zaklad.Konflikty.size(), 1u);
    for (const std::int64_t posun :
         {std::int64_t{86400}, std::int64_t{-86400} * 3, std::int64_t{86400} * 100000000000}) {
        SCOPED_TRACE(posun);
        jizdy[0].Odjezd = H8 + posun;
        const RVysledekKonfliktu v = Najit();
        ASSERT_EQ(v.Konflikty.size(), 1u);
        EXPECT_EQ(v.Konflikty[0].Od, zaklad.Konflikty[0].Od);
        EXPECT_EQ(v.Konflikty[0].Do, zaklad.Konflikty[0].Do);
    }
}

// Trains all leaving A at once meet every other one on every track: each pair once per track (4
// tracks), the earliest 10,000 listed (boarding at A from 07:59:00), the rest counted; past
// 100,000 found the search stops and says so.
TEST_F(Konflikty, PrilisMnohoKonfliktuSeJenSpocita) {
    Pridat({"Os 0", "A", "B"});
    const RJizdaVlaku vzor = jizdy[0];
    for (const std::size_t vlaku : {std::size_t{200}, std::size_t{500}}) {
        SCOPED_TRACE(vlaku);
        jizdy.assign(vlaku, vzor);
        const RVysledekKonfliktu v = Najit();
        ASSERT_EQ(v.Konflikty.size(), NejvicKonfliktu);
        EXPECT_EQ(v.Konflikty.front().Druh, EDruhKonfliktu::KolejStanice);
        EXPECT_EQ(v.Konflikty.back().Misto, "A");
        EXPECT_EQ(TextCasuDne(v.Konflikty.back().Od), "07:59:00");
        const std::size_t par = vlaku * (vlaku - 1) / 2 * 4;
        EXPECT_EQ(v.Zkraceno, par > 100000);
        if (!v.Zkraceno) {
            EXPECT_EQ(v.Konflikty.size() + v.Vynechano, par);
        }
    }
}

// The list's trains as VypocitatVlaky computes them; they stop at their first and last point, 10 m
// inside the track ends (A 0,29, B 6,29 / 5,71, A -0,29), which rounds to the same times as above.
TEST_F(Konflikty, SeznamVlakuSpocitanyAZkontrolovany) {
    RSeznamVlaku seznam;
    const auto vlak = [](const std::string& paCislo, const std::string& paZ, const std::string& paDo,
                         std::int32_t paOdjezd) {
        RVlak v;
        v.Cislo = paCislo;
        v.Odjezd = paOdjezd;
        v.Data.Vaha = 400;
        v.Data.DelkaVlaku = 200;
        v.Data.StanovenaRychlost = 72;
        v.Data.Zrychleni = 0.5;
        v.Data.Zpomaleni = 0.5;
        v.Body = {{paZ, std::nullopt, std::nullopt, std::nullopt},
                  {paDo, std::nullopt, std::nullopt, std::nullopt}};
        return v;
    };
    seznam.Vlaky = {vlak("Os 1", "A", "B", H8), vlak("Os 9", "A", "X", H8), vlak("Os 2", "B", "A", H8 + 60)};
    const std::vector<RVypocetVlaku> vypocty = VypocitatVlaky(seznam, trat, normativ);
    ASSERT_TRUE(vypocty[0].Spocitano()) << vypocty[0].Chyba;
    ASSERT_FALSE(vypocty[1].Spocitano());
    const RVysledekKonfliktu v = NajitKonflikty(seznam, vypocty);
    EXPECT_EQ(v.Preskocene, std::vector<std::int32_t>{1});
    Shoda(v, {{EDruhKonfliktu::Protismerny, 2, 0, "H – B", 1, "08:03:00", "08:04:10"}});
}

namespace {

// The conflicts by every pair of occupations of the same track, each pair also a day apart either
// way: what the sweep must find, without its sorting, its window or its copies over midnight.
using RRadekKonfliktu = std::tuple<EDruhKonfliktu, std::string, std::int32_t, std::int32_t, std::int32_t,
                                   std::int64_t, std::int64_t>;

std::int64_t VeDni(std::int64_t paCas) {
    return ((paCas % 86400) + 86400) % 86400;
}

std::vector<RRadekKonfliktu> KazdyPar(const std::vector<RJizdaVlaku>& paJizdy, std::int64_t paMezidobi) {
    struct RObs {
        RObsazeni O;
        std::int32_t Vlak;
    };
    std::vector<RObs> vse;
    for (std::size_t i = 0; i < paJizdy.size(); ++i) {
        const auto o = ObsazeniJizdy(*paJizdy[i].Vysledek, VeDni(paJizdy[i].Odjezd));
        if (!o)
            continue;
        for (RObsazeni x : o->Koleje) {
            const std::int64_t posun = x.Od - VeDni(x.Od);
            x.Od -= posun;
            x.Do -= posun;
            vse.push_back({x, static_cast<std::int32_t>(i)});
        }
    }
    std::vector<RRadekKonfliktu> r;
    for (std::size_t i = 0; i < vse.size(); ++i)
        for (std::size_t j = i + 1; j < vse.size(); ++j) {
            const RObs& x = vse[i];
            const RObs& y = vse[j];
            if (x.Vlak == y.Vlak || x.O.Usek != y.O.Usek || x.O.Stanice != y.O.Stanice ||
                x.O.Kolej != y.O.Kolej)
                continue;
            for (const std::int64_t s : {std::int64_t{-86400}, std::int64_t{0}, std::int64_t{86400}}) {
                RObs y2 = y;
                y2.O.Od += s;
                y2.O.Do += s;
                const bool xPrvni = std::pair(x.O.Od, x.Vlak) < std::pair(y2.O.Od, y2.Vlak);
                const RObs& a = xPrvni ? x : y2;
                const RObs& b = xPrvni ? y2 : x;
                std::optional<std::pair<EDruhKonfliktu, std::int64_t>> k;
                if (x.O.Stanice) {
                    if (b.O.Od < a.O.Do)
                        k = std::pair(EDruhKonfliktu::KolejStanice, std::min(a.O.Do, b.O.Do));
                } else if (a.O.SmerL == b.O.SmerL) {
                    if (b.O.Od < a.O.Do + paMezidobi)
                        k = std::pair(EDruhKonfliktu::Nasledny, a.O.Do + paMezidobi);
                } else if (b.O.Od < a.O.Do) {
                    k = std::pair(EDruhKonfliktu::Protismerny, std::min(a.O.Do, b.O.Do));
                }
                if (!k)
                    continue;
                const std::int64_t posun = b.O.Od - VeDni(b.O.Od);
                const std::string misto = x.O.Stanice ? x.O.Stanice->Nazev
                                                      : x.O.Usek->PocatecniDopravna->Nazev + " – " +
                                                            x.O.Usek->KoncovaDopravna->Nazev;
                r.emplace_back(k->first, misto, x.O.Kolej, a.Vlak, b.Vlak, b.O.Od - posun, k->second - posun);
            }
        }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

// Random days of trains over the whole line: the sweep finds exactly what comparing every pair finds.
TEST_F(Konflikty, ShodaSKazdymParemNaNahodnychDnech) {
    const std::pair<const char*, const char*> cesty[] = {{"A", "B"}, {"B", "A"}, {"A", "C"},
                                                         {"C", "A"}, {"B", "C"}, {"C", "B"}};
    for (const unsigned semeno : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(semeno);
        std::mt19937 nahoda(semeno);
        const auto cislo = [&](int paOd, int paDo) {
            return std::uniform_int_distribution<int>(paOd, paDo)(nahoda);
        };
        jizdy.clear();
        vysledky.clear();
        for (int i = 0; i < 60; ++i) {
            const auto& [z, k] = cesty[cislo(0, 5)];
            RVlakTestu v{"V" + std::to_string(i), z, k};
            // Half of them within ten minutes of midnight, where the day wraps.
            v.Odjezd = cislo(0, 1) ? cislo(0, 86399) : (86400 + cislo(-600, 600)) % 86400;
            v.Koleje = {{z, cislo(1, 2)}, {k, cislo(1, 2)}};
            if (std::string(z) != "B" && std::string(k) != "B" && cislo(0, 1))
                v.Koleje.push_back({"B", cislo(1, 2)}), v.Zastavuje = {"B"};
            v.Delka = cislo(50, 600);
            v.Osobni = cislo(0, 1);
            Pridat(v);
        }
        for (const std::int32_t mezidobi : {0, 120, 900}) {
            SCOPED_TRACE(mezidobi);
            const RVysledekKonfliktu v = Najit(mezidobi);
            ASSERT_FALSE(v.Zkraceno);
            ASSERT_EQ(v.Vynechano, 0u);
            std::vector<RRadekKonfliktu> nalezene;
            for (const RKonflikt& k : v.Konflikty)
                nalezene.emplace_back(k.Druh, k.Misto, k.Kolej, k.Vlak1, k.Vlak2, k.Od, k.Do);
            EXPECT_TRUE(std::is_sorted(v.Konflikty.begin(), v.Konflikty.end(),
                                       [](const RKonflikt& a, const RKonflikt& b) { return a.Od < b.Od; }));
            std::sort(nalezene.begin(), nalezene.end());
            EXPECT_EQ(nalezene, KazdyPar(jizdy, mezidobi));
            EXPECT_GT(nalezene.size(), 10u) << "a day that meets nothing shows nothing";
        }
    }
}
