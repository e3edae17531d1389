// The doubly linked list with its cursor and the typed lists built on it.
#include "ZpravaChyby.h"
#include "model/clChyba.h"
#include "model/clDopravna.h"
#include "model/clObousmernySeznam.h"
#include "model/clRychlostnik.h"
#include "model/clSeznamDopraven.h"
#include "model/clSeznamNavesti.h"
#include "model/clSeznamTratovychUseku.h"
#include "model/clSeznamZastavek.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>

namespace {

// Counts live instances so that tests can see what a list frees.
struct Sledovany : TObjekt {
    // The counter belongs to the test and is reached by pointer, so it has to outlive the objects
    // it counts. Declaring it before the list ensures this, since locals are destroyed in reverse
    // order.
    explicit Sledovany(int h, int* zivych) : Hodnota(h), Zivych(zivych) { ++*Zivych; }
    ~Sledovany() override { --*Zivych; }
    int Hodnota;
    int* Zivych;
};

int Hodnota(TObjekt* o) {
    return static_cast<Sledovany*>(o)->Hodnota;
}

std::vector<double> Polohy(const TSeznamNavesti& s) {
    std::vector<double> out;
    for (auto* n : s.Prvky())
        out.push_back(n->Poloha);
    return out;
}

} // namespace

// One list serves the whole loop, so a refused operation must also leave it empty for the next.
// Najit gets a null pointer and still reports the empty list, which shows that emptiness is tested
// before the search.
TEST(ObousmernySeznam, EmptyListRaisesOnEveryCursorOperation) {
    TObousmernySeznam s;
    Sledovany* nic = nullptr;
    for (auto f : std::vector<std::function<void()>>{[&] { s.Aktualni(); }, [&] { s.Prvni(); },
                                                     [&] { s.Posledni(); }, [&] { s.Dalsi(); },
                                                     [&] { s.Najit(nic); }, [&] { s.OdebratAktualni(); },
                                                     [&] { s.OdebratPrvni(); }, [&] { s.Iterator(true); }})
        EXPECT_EQ(Chyba(f), "Seznam je prázdný!");
    EXPECT_TRUE(s.JePrazdny());
}

TEST(ObousmernySeznam, RemovalMovesCursorToFollowingOrPreceding) {
    int zivych = 0;
    TObousmernySeznam s;
    for (int i = 1; i <= 3; ++i)
        s.VlozitNaKonec(new Sledovany(i, &zivych));

    s.Posledni();
    // Removal hands ownership to the caller, hence the unique_ptr. The cursor stood on 3, which
    // has no follower, so it falls back to 2.
    std::unique_ptr<TObjekt> posledni(s.OdebratAktualni());
    EXPECT_EQ(Hodnota(s.Aktualni()), 2) << "removing the last element leaves the new last current";
    s.VlozitNaKonec(posledni.release());

    s.Prvni();
    s.Dalsi();
    std::unique_ptr<TObjekt> prostredni(s.OdebratAktualni());
    EXPECT_EQ(Hodnota(prostredni.get()), 2);
    EXPECT_EQ(Hodnota(s.Aktualni()), 3) << "removing the middle leaves the former third current";
    EXPECT_EQ(s.Pocet, 2);

    // OdebratPrvni hands the object back alive.
    std::unique_ptr<TObjekt> prvni(s.OdebratPrvni());
    // Objects 1 and 2 now belong to the local pointers and 3 to the list, so three are alive.
    EXPECT_EQ(zivych, 3);
    EXPECT_EQ(Hodnota(s.Aktualni()), 3);
    std::unique_ptr<TObjekt> zbytek(s.OdebratAktualni());
    EXPECT_TRUE(s.JePrazdny());
    EXPECT_EQ(s.PrvniPrvek, nullptr);
    EXPECT_EQ(s.AktualniPrvek, nullptr);
}

TEST(ObousmernySeznam, InsertionsAndNavigation) {
    int zivych = 0;
    {
        TObousmernySeznam s;
        // Each insertion works from the cursor the previous one left: 2, then 1 2 with the cursor
        // on 1, then 1 2 4 with it on 4, so that 3 goes in before 4.
        s.VlozitZaAktualni(new Sledovany(2, &zivych));   // empty: at the start
        s.VlozitPredAktualni(new Sledovany(1, &zivych)); // cursor on first: at the start
        s.VlozitNaKonec(new Sledovany(4, &zivych));
        s.VlozitPredAktualni(new Sledovany(3, &zivych));
        EXPECT_EQ(Hodnota(s.Aktualni()), 3) << "insertion makes the new element current";
        s.VlozitNaZacatek(new Sledovany(0, &zivych));

        std::vector<int> vpred, vzad;
        // An iterator has its own position: Dalsi or Predchozi stores the next object in o and
        // returns false when none is left. Iterator(true) starts at the first object,
        // Iterator(false) at the last.
        auto it = s.Iterator(true);
        TObjekt* o = nullptr;
        while (it->Dalsi(o))
            vpred.push_back(Hodnota(o));
        it = s.Iterator(false);
        while (it->Predchozi(o))
            vzad.push_back(Hodnota(o));
        EXPECT_EQ(vpred, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(vzad, (std::vector<int>{4, 3, 2, 1, 0}));
        EXPECT_EQ(Hodnota(s.Aktualni()), 0) << "iterators leave the cursor alone";

        // Iterator(False) with Dalsi yields just the last object.
        it = s.Iterator(false);
        int kolik = 0;
        while (it->Dalsi(o))
            ++kolik;
        EXPECT_EQ(kolik, 1);

        s.Posledni();
        EXPECT_EQ(Chyba([&] { s.Dalsi(); }), "Prvek nemá následníka!");
        EXPECT_EQ(Hodnota(s.Aktualni()), 4);

        // This object lives on the stack and is never inserted, so the list must not free it. It
        // counts too: five stored objects and this one give the 6 checked below.
        Sledovany cizi(9, &zivych);
        EXPECT_EQ(Chyba([&] { s.Najit(&cizi); }), "Prvek nebyl nalezen.");
        EXPECT_EQ(Hodnota(s.Aktualni()), 4) << "a failed Najit leaves the cursor";
        EXPECT_EQ(zivych, 6);
    }
    EXPECT_EQ(zivych, 0) << "destroying the list frees what it stores";
}

// The route check trusts an unchanged stamp to mean an unchanged list, so every insertion and
// removal must give a stamp no list has had, and nothing else may change it.
TEST(ObousmernySeznam, StampIsNewAfterEveryChangeAndOnlyThen) {
    int zivych = 0;
    std::optional<TObousmernySeznam> s(std::in_place);
    std::set<std::uint64_t> videne{s->Razitko()};
    // insert().second is false when the stamp is already in the set, so a change is compared with
    // the stamps of all earlier ones, not just the last; a counter that went back to an old value
    // would fail.
    const auto zmena = [&](const char* co, const std::function<void()>& f) {
        f();
        EXPECT_TRUE(videne.insert(s->Razitko()).second) << co;
    };
    zmena("VlozitNaZacatek", [&] { s->VlozitNaZacatek(new Sledovany(2, &zivych)); });
    zmena("VlozitNaKonec", [&] { s->VlozitNaKonec(new Sledovany(4, &zivych)); });
    zmena("VlozitPredAktualni", [&] { s->VlozitPredAktualni(new Sledovany(3, &zivych)); });
    zmena("VlozitZaAktualni", [&] { s->VlozitZaAktualni(new Sledovany(5, &zivych)); });
    std::unique_ptr<TObjekt> vyjmuty;
    zmena("OdebratAktualni", [&] { vyjmuty.reset(s->OdebratAktualni()); });
    zmena("OdebratPrvni", [&] { delete s->OdebratPrvni(); });
    zmena("the removed object inserted again", [&] { s->VlozitNaKonec(vyjmuty.release()); });

    const std::uint64_t pred = s->Razitko();
    TObjekt* o = s->Prvni();
    s->Dalsi();
    s->Posledni();
    s->Najit(o);
    s->Aktualni();
    auto it = s->Iterator(true);
    while (it->Dalsi(o)) {
    }
    EXPECT_EQ(s->Razitko(), pred) << "moving the cursor or iterating changes nothing";

    // A stamp counted per list would start again from the value recorded first, and at the same
    // address the new list would pass for the old one. The assertion on the address makes sure the
    // case really arises.
    const TObousmernySeznam* adresa = &*s;
    s.reset();
    s.emplace();
    ASSERT_EQ(&*s, adresa);
    EXPECT_TRUE(videne.insert(s->Razitko()).second) << "a new list where a freed one lay";
    TObousmernySeznam vedle;
    EXPECT_TRUE(videne.insert(vedle.Razitko()).second) << "every list its own";
    EXPECT_EQ(zivych, 0);
}

TEST(SeznamNavesti, SortedInsertionPutsEqualPositionsBeforeEarlierOnes) {
    TSeznamNavesti s;
    // Keeps insertion order, so that indices 2 and 3 tell apart the two markers at 3.0: the first
    // is expected at list index 2, the second at index 1.
    std::vector<TUrcujiciVlastnostiTrati*> vlozene;
    for (double p : {5.0, 1.0, 3.0, 3.0}) {
        auto* r = new TRychlostnik;
        r->Poloha = p;
        s.Vlozit(r);
        vlozene.push_back(r);
    }
    EXPECT_EQ(Polohy(s), (std::vector<double>{1, 3, 3, 5}));
    EXPECT_EQ(s.Prvky()[1], vlozene[3]) << "the later of two equal positions comes first";
    EXPECT_EQ(s.Prvky()[2], vlozene[2]);
    EXPECT_EQ(s.Prvni()->Poloha, 1);
    EXPECT_EQ(s.Posledni()->Poloha, 5);

    // A speed board and a gradient post at one place: the later one first.
    auto* sk = new TSklonovnik;
    sk->Poloha = 5;
    s.Vlozit(sk);
    EXPECT_EQ(s.Prvky()[3], sk);

    // Moving a marker later does not re-sort.
    vlozene[1]->Poloha = 100;
    EXPECT_EQ(Polohy(s), (std::vector<double>{100, 3, 3, 5, 5}));

    auto* konec = new TRychlostnik;
    // 200 is beyond every stored position, so the marker lands at the end although the 100 in
    // front is out of order.
    konec->Poloha = 200;
    s.Vlozit(konec);
    EXPECT_EQ(s.Posledni(), konec);
    s.Odebrat(konec);
    EXPECT_EQ(s.Pocet(), 5);
}

TEST(SeznamZastavek, FindByNameAndRemove) {
    TSeznamZastavek s;
    EXPECT_EQ(Chyba([&] { s.Najit("A"); }), "Seznam je prázdný!");
    for (auto [n, p] :
         std::vector<std::pair<const char*, double>>{{"Horní", 4}, {"Dolní", 2}, {"Horní", 1}}) {
        auto* z = new TZastavka;
        z->Nazev = n;
        z->Poloha = p;
        s.Vlozit(z);
    }
    // Sorted by position the list is Horní 1, Dolní 2, Horní 4, so the halt inserted last is found
    // first.
    EXPECT_EQ(s.Najit("Horní")->Poloha, 1) << "first in list order wins";
    EXPECT_EQ(Chyba([&] { s.Najit("horní"); }), "Zastávka horní nebyla nalezena!");
    TZastavka cizi;
    EXPECT_EQ(Chyba([&] { s.Odebrat(&cizi); }), "Prvek nebyl nalezen.");
    s.Odebrat(s.Najit("Dolní"));
    EXPECT_EQ(s.Pocet(), 2);
}

TEST(SeznamDopraven, FindByName) {
    TSeznamDopraven s;
    auto* a = new TStanice;
    a->Nazev = "Adamov";
    s.Vlozit(a);
    EXPECT_EQ(s.Najit("Adamov"), a);
    EXPECT_EQ(Chyba([&] { s.Najit("Blansko"); }), "Dopravna Blansko nebyla nalezena!");
}

TEST(SeznamTratovychUseku, NajitUsekyLeavesOutputAloneWithoutMatch) {
    TSeznamTratovychUseku s;
    TTratovyUsekArray vystup;
    EXPECT_EQ(Chyba([&] { s.NajitUseky("A", true, vystup); }), "Seznam je prázdný!");

    // These locals are declared after the list and so are destroyed before it. Freeing a section
    // must therefore not reach for its end points.
    TStanice a, b, c;
    a.Nazev = "A";
    b.Nazev = "B";
    c.Nazev = "C";
    RNavestidlaUseku n1, n2, n3;
    auto* ab = new TTratovyUsek(&a, &b, 1, n1);
    auto* ac = new TTratovyUsek(&a, &c, 2, n2);
    auto* bc = new TTratovyUsek(&b, &c, 1, n3);
    s.Vlozit(ab);
    s.Vlozit(ac);
    s.Vlozit(bc);
    // true compares the name with the section's first end point, false with its second; matches
    // come out in list order.
    s.NajitUseky("A", true, vystup);
    EXPECT_EQ(vystup, (TTratovyUsekArray{ab, ac}));
    s.NajitUseky("C", false, vystup);
    EXPECT_EQ(vystup, (TTratovyUsekArray{ac, bc}));
    EXPECT_EQ(Chyba([&] { s.NajitUseky("C", true, vystup); }), "Úsek ústící do dopravny C nebyl nalezen!");
    // C is the first end point of no section, so the search raises and vystup keeps the earlier
    // result; a caller must not take it for a new one.
    EXPECT_EQ(vystup, (TTratovyUsekArray{ac, bc}));
    EXPECT_EQ(s.Posledni(), bc);
}
