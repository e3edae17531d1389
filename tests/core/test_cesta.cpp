// Picking a route: the reachable points, the checks of start and end, the depth-first search,
// and the preparation of a route before it is computed.
#include "StavbaTrati.h"
#include "ZpravaChyby.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Nazvy(const TDopravnaArray& d) {
    std::vector<std::string> out;
    for (const TDopravna* x : d)
        out.push_back(x->Nazev);
    return out;
}

std::vector<std::string> Nazvy(const RCesta& c) {
    std::vector<std::string> out;
    for (const RDopravnaCesty& x : c.Dopravny)
        out.push_back(x.Dopravna->Nazev);
    return out;
}

// S1 0 – H1 2 (hradlo) – H2 4 (hláska) – O 6 (junction) – S2 8, and O – S3 7.
struct Cesty : ::testing::Test {
    TTrat trat;
    TStanice *S1, *S2, *S3;
    THradlo* H1;
    THlaska* H2;
    TOdbocka* O;
    TTratovyUsek *u1, *u2, *u3, *u4, *u5;

    void SetUp() override {
        S1 = Pridat<TStanice>(trat, "S1", 0);
        H1 = Pridat<THradlo>(trat, "H1", 2);
        H2 = Pridat<THlaska>(trat, "H2", 4);
        O = Pridat<TOdbocka>(trat, "O", 6);
        S2 = Pridat<TStanice>(trat, "S2", 8);
        S3 = Pridat<TStanice>(trat, "S3", 7);
        u1 = Propojit(trat, S1, H1);
        u2 = Propojit(trat, H1, H2);
        u3 = Propojit(trat, H2, O);
        u4 = Propojit(trat, O, S2);
        u5 = Propojit(trat, O, S3);
    }
};

} // namespace

TEST_F(Cesty, ReachablePointsForwardsThenBackwards) {
    const TTratovyUsekArray useky = trat.Useky.Prvky();
    EXPECT_EQ(Nazvy(DosazitelneDopravny(S1, useky)),
              (std::vector<std::string>{"S1", "H1", "H2", "O", "S2", "S3"}));
    EXPECT_EQ(Nazvy(DosazitelneDopravny(O, useky)),
              (std::vector<std::string>{"O", "S2", "S3", "H2", "H1", "S1"}));
    // From S2 only backwards; S3 lies on another branch and is out of reach.
    EXPECT_EQ(Nazvy(DosazitelneDopravny(S2, useky)), (std::vector<std::string>{"S2", "O", "H2", "H1", "S1"}));
    // The order of the list decides the order of the walk.
    const TTratovyUsekArray obracene{u5, u4, u3, u2, u1};
    EXPECT_EQ(Nazvy(DosazitelneDopravny(O, obracene)),
              (std::vector<std::string>{"O", "S3", "S2", "H2", "H1", "S1"}));
    EXPECT_TRUE(DosazitelneDopravny(nullptr, useky).empty());
}

TEST_F(Cesty, ChecksOfStartAndEnd) {
    EXPECT_EQ(Chyba([&] { KontrolaZacatkuCesty(H1); }), "Musíte vybrat stanici nebo odbočku.");
    EXPECT_EQ(Chyba([&] { KontrolaZacatkuCesty(nullptr); }), "Musíte vybrat stanici nebo odbočku.");
    EXPECT_EQ(Chyba([&] { KontrolaZacatkuCesty(O); }), "");
    EXPECT_EQ(Chyba([&] { KontrolaZacatkuCesty(S1); }), "");

    const TDopravnaArray zS2 = DosazitelneDopravny(S2, trat.Useky.Prvky());
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(nullptr, S1, zS2); }), "Není vybrána počáteční dopravna.");
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, S3, zS2); }),
              "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, H2, zS2); }), "Musíte vybrat stanici nebo odbočku.");
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, S2, zS2); }),
              "Počáteční a koncová dopravna nesmí být stejné.");
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, S1, zS2); }), "");
    // A start left over without its reachable points: the reach check catches it.
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, S1, {}); }),
              "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
    // The reach check comes before the kind check.
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S3, H1, DosazitelneDopravny(S3, trat.Useky.Prvky())); }),
              "Musíte vybrat stanici nebo odbočku.");
    EXPECT_EQ(Chyba([&] { KontrolaKonceCesty(S2, H1, {S2}); }),
              "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
}

TEST_F(Cesty, RouteThroughTwoBlockPostsToAJunction) {
    RCesta c = VybratCestu(trat, S1, O);
    EXPECT_EQ(Nazvy(c), (std::vector<std::string>{"S1", "H1", "H2", "O"}));
    ASSERT_EQ(c.Useky.size(), 3u);
    EXPECT_EQ(c.Useky[0].Usek, u1);
    EXPECT_EQ(c.Useky[1].Usek, u2);
    EXPECT_EQ(c.Useky[2].Usek, u3);
    for (const auto& d : c.Dopravny)
        EXPECT_EQ(d.Kolej, 1);
    for (const auto& u : c.Useky)
        EXPECT_EQ(u.Kolej, 1);

    RCesta zpet = VybratCestu(trat, S2, S1);
    EXPECT_EQ(Nazvy(zpet), (std::vector<std::string>{"S2", "O", "H2", "H1", "S1"}));
    ASSERT_EQ(zpet.Useky.size(), 4u);
    EXPECT_EQ(zpet.Useky[0].Usek, u4);
    EXPECT_EQ(zpet.Useky[3].Usek, u1);

    EXPECT_EQ(Chyba([&] { VybratCestu(trat, H1, S2); }), "Musíte vybrat stanici nebo odbočku.");
    EXPECT_EQ(Chyba([&] { VybratCestu(trat, S2, S3); }),
              "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.");
    EXPECT_EQ(Chyba([&] { VybratCestu(trat, S2, S2); }), "Počáteční a koncová dopravna nesmí být stejné.");
}

TEST(HledaniCesty, FirstRouteInListOrderWithBacktracking) {
    TTrat t;
    TStanice* A = Pridat<TStanice>(t, "A", 0);
    TOdbocka* J1 = Pridat<TOdbocka>(t, "J1", 3);
    TOdbocka* J2 = Pridat<TOdbocka>(t, "J2", 5);
    TOdbocka* D = Pridat<TOdbocka>(t, "D", 1); // a dead end
    TStanice* B = Pridat<TStanice>(t, "B", 10);
    TTratovyUsek* AD = Propojit(t, A, D);
    TTratovyUsek* AJ1 = Propojit(t, A, J1);
    TTratovyUsek* J1J2 = Propojit(t, J1, J2);
    TTratovyUsek* J2B = Propojit(t, J2, B);
    TTratovyUsek* AJ2 = Propojit(t, A, J2);
    (void)AD;
    (void)AJ2;
    // D first, which leads nowhere; then A–J1–J2–B, although A–J2–B is shorter.
    RCesta c = VybratCestu(t, A, B);
    EXPECT_EQ(Nazvy(c), (std::vector<std::string>{"A", "J1", "J2", "B"}));
    ASSERT_EQ(c.Useky.size(), 3u);
    EXPECT_EQ(c.Useky[0].Usek, AJ1);
    EXPECT_EQ(c.Useky[1].Usek, J1J2);
    EXPECT_EQ(c.Useky[2].Usek, J2B);

    // Searching in the other direction finds nothing from A, and leaves the route empty.
    RCesta prazdna;
    EXPECT_FALSE(HledatCestu(A, B, t.Useky.Prvky(), false, prazdna));
    EXPECT_TRUE(prazdna.Dopravny.empty());
    EXPECT_TRUE(prazdna.Useky.empty());
    EXPECT_TRUE(HledatCestu(B, A, t.Useky.Prvky(), false, prazdna));
    EXPECT_EQ(Nazvy(prazdna), (std::vector<std::string>{"B", "J2", "J1", "A"}));
}

TEST(HledaniCesty, DeadEndsOfManyBranchesAreLeftAndTheRouteIsFound) {
    // A long ladder of parallel pairs listed first, ending nowhere, before the one way to B.
    TTrat t;
    TStanice* A = Pridat<TStanice>(t, "A", 0);
    TStanice* B = Pridat<TStanice>(t, "B", 1000);
    TDopravna* predchozi = A;
    for (int i = 1; i <= 40; ++i) {
        TOdbocka* h = Pridat<TOdbocka>(t, "H" + std::to_string(i), 10.0 * i);
        TOdbocka* d = Pridat<TOdbocka>(t, "D" + std::to_string(i), 10.0 * i + 5);
        Propojit(t, predchozi, h);
        Propojit(t, predchozi, d);
        Propojit(t, d, h);
        predchozi = h;
    }
    TTratovyUsek* AB = Propojit(t, A, B);
    RCesta c = VybratCestu(t, A, B);
    ASSERT_EQ(c.Useky.size(), 1u);
    EXPECT_EQ(c.Useky[0].Usek, AB);
}

TEST(HledaniCesty, SectionsAgainstThePositionsGiveNoRoute) {
    // A at 10 and B at 5, but the section runs from A to B: B is reachable (forwards), while the
    // positions ask for a backward search.
    TTrat t;
    TStanice* A = Pridat<TStanice>(t, "A", 10);
    TStanice* B = Pridat<TStanice>(t, "B", 5);
    Propojit(t, A, B);
    EXPECT_EQ(Nazvy(DosazitelneDopravny(A, t.Useky.Prvky())), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Chyba([&] { VybratCestu(t, A, B); }), "Cestu se nepodařilo najít.");
}

TEST_F(Cesty, TracksOfJunctionsAndBlockPostsComeFromTheRoute) {
    // Two more sections on O's L side before H2's is met: a two-track one from S4.
    TStanice* S4 = Pridat<TStanice>(trat, "S4", 5);
    TTratovyUsek* u6 = Propojit(trat, S4, O, 2);
    // O.KolejeL = [u3 track 1, u6 track 1, u6 track 2].
    RCesta c;
    c.Dopravny = {{S4, 3}, {O, 1}, {S2, 4}};
    c.Useky = {{u6, 2}, {u4, 1}};
    ASSERT_TRUE(NastavitKolejeCesty(trat, c));
    EXPECT_EQ(c.Dopravny[1].Kolej, 3);
    EXPECT_EQ(c.Dopravny[0].Kolej, 3) << "stations keep their numbers";
    EXPECT_EQ(c.Dopravny[2].Kolej, 4);

    // In direction S the arrival side is KolejeS = [u4, u5]: from S3 through O it is track 2.
    RCesta s = VybratCestu(trat, S3, S1);
    ASSERT_TRUE(NastavitKolejeCesty(trat, s));
    EXPECT_EQ(Nazvy(s), (std::vector<std::string>{"S3", "O", "H2", "H1", "S1"}));
    EXPECT_EQ(s.Dopravny[1].Kolej, 2);
    // Block posts take the incoming section's track.
    s.Useky[1].Kolej = 2;
    ASSERT_TRUE(NastavitKolejeCesty(trat, s));
    EXPECT_EQ(s.Dopravny[2].Kolej, 2);
    EXPECT_EQ(s.Dopravny[3].Kolej, 1);

    // A route the line no longer holds is left untouched.
    RCesta stara = VybratCestu(trat, S1, S2);
    stara.Dopravny[3].Kolej = 7;
    trat.OdebratUsek(u2);
    EXPECT_FALSE(NastavitKolejeCesty(trat, stara));
    EXPECT_EQ(stara.Dopravny[3].Kolej, 7);
}

TEST_F(Cesty, StopCandidatesInRunningOrder) {
    auto* z1 = new TZastavka;
    z1->Nazev = "Z1";
    z1->Poloha = 2.5;
    auto* z2 = new TZastavka;
    z2->Nazev = "Z2";
    z2->Poloha = 3.5;
    u2->VlozitZastavku(z2);
    u2->VlozitZastavku(z1);
    EXPECT_EQ(KandidatiZastaveni(VybratCestu(trat, S1, S2)),
              (StringArray{"S1", "H1", "Z1", "Z2", "H2", "O", "S2"}));
    // Halts keep the section's own order when the route runs the other way.
    EXPECT_EQ(KandidatiZastaveni(VybratCestu(trat, S2, S1)),
              (StringArray{"S2", "O", "H2", "Z1", "Z2", "H1", "S1"}));
    EXPECT_TRUE(KandidatiZastaveni(RCesta{}).empty());
}

TEST_F(Cesty, RouteChecksAgainstTheLine) {
    const RCesta c = VybratCestu(trat, S1, S2);
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");
    EXPECT_TRUE(SmerCestyL(c));
    EXPECT_FALSE(SmerCestyL(VybratCestu(trat, S2, S1)));
    RCesta nulova = c;
    nulova.Useky[1].Usek = nullptr;
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, nulova); }), "Úsek cesty již není na trati.");
    RCesta bezBodu = c;
    bezBodu.Dopravny[0].Dopravna = nullptr;
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, bezBodu); }), "Dopravna cesty již není na trati.");
    RCesta preskok = c;
    preskok.Dopravny[2].Dopravna = S3;
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, preskok); }),
              "Cesta není souvislá: úsek H1 - H2 nespojuje dopravny H1 a S3.");
}

// The check remembers the last route it found whole; whatever leaves the line since must still be
// refused, and what comes back accepted.
TEST_F(Cesty, RememberedCheckSeesEveryChangeOfTheLine) {
    const RCesta c = VybratCestu(trat, S1, S2);
    ASSERT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");
    ASSERT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");

    // Taken out of the lists without being freed, then put back (at another place in the list).
    trat.Useky.Seznam.Najit(u2);
    TObjekt* usek = trat.Useky.Seznam.OdebratAktualni();
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "Úsek cesty již není na trati.");
    trat.Useky.Seznam.VlozitNaKonec(usek);
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");
    ASSERT_EQ(trat.Dopravny.Seznam.Prvni(), S1);
    TObjekt* bod = trat.Dopravny.Seznam.OdebratPrvni();
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "Dopravna cesty již není na trati.");
    trat.Dopravny.Seznam.VlozitNaZacatek(bod);
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");

    // Another line, and the same route with one point swapped after it was accepted.
    TTrat jina;
    Pridat<TStanice>(jina, "S1", 0);
    EXPECT_EQ(Chyba([&] { OveritCestu(jina, c); }), "Dopravna cesty již není na trati.");
    RCesta preskok = c;
    preskok.Dopravny[2].Dopravna = S3;
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, preskok); }),
              "Cesta není souvislá: úsek H1 - H2 nespojuje dopravny H1 a S3.");

    // Freed: the route's pointer dangles and must only be compared.
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "");
    trat.OdebratUsek(u4);
    EXPECT_EQ(Chyba([&] { OveritCestu(trat, c); }), "Úsek cesty již není na trati.");
    RCesta kopie = c;
    EXPECT_FALSE(NastavitKolejeCesty(trat, kopie));
}

TEST(OvereniCesty, LineFreedAndAnotherBuiltAtTheSameAddress) {
    const auto stanice = [](const char* paNazev, double paPoloha) {
        auto s = std::make_unique<TStanice>();
        s->Nazev = paNazev;
        s->Poloha = paPoloha;
        return s;
    };
    std::optional<TTrat> trat(std::in_place);
    const TTrat* adresa = &*trat;
    TDopravna* a = trat->VlozitDopravnu(stanice("A", 0));
    TDopravna* b = trat->VlozitDopravnu(stanice("B", 1));
    Propojit(*trat, a, b);
    const RCesta stara = VybratCestu(*trat, a, b);
    ASSERT_EQ(Chyba([&] { OveritCestu(*trat, stara); }), "");

    // The new points exist beside the old ones, so they cannot take their addresses; the new
    // line has the same address and as many elements as the old one.
    auto a2 = stanice("A", 0);
    auto b2 = stanice("B", 1);
    trat.reset();
    trat.emplace();
    ASSERT_EQ(&*trat, adresa);
    a = trat->VlozitDopravnu(std::move(a2));
    b = trat->VlozitDopravnu(std::move(b2));
    Propojit(*trat, a, b);
    EXPECT_EQ(Chyba([&] { OveritCestu(*trat, stara); }), "Dopravna cesty již není na trati.");
    EXPECT_EQ(Chyba([&] { OveritCestu(*trat, VybratCestu(*trat, a, b)); }), "");
}
