// Sections, tracks, halts, block posts, stations and junctions, and the line that connects them.
#include "StavbaTrati.h"
#include "ZpravaChyby.h"
#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clMain.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TKryjiciDopravnu> Navestidlo(const std::string& oznaceni) {
    auto n = std::make_unique<TKryjiciDopravnu>();
    n->Oznaceni = oznaceni;
    return n;
}

} // namespace

TEST(TratovyUsek, TracksSignalsAndMarkerChecks) {
    TStanice a, b;
    // The record is filled in the order 1L, 1S, 2L, 2S. The one-track section takes the first two;
    // the last two stay, and the two-track section built from the same record below receives them.
    RNavestidlaUseku n{Navestidlo("1L"), Navestidlo("1S"), Navestidlo("2L"), Navestidlo("2S")};
    TTratovyUsek jedno(&a, &b, 1, n);
    EXPECT_EQ(jedno.PocetKoleji(), 1);
    EXPECT_FALSE(jedno.ExistujeKolej(2));
    EXPECT_FALSE(jedno.ExistujeKolej(0));
    EXPECT_EQ(jedno.Koleje[1]->NavestidloL->Oznaceni, "1L");
    EXPECT_EQ(jedno.Koleje[1]->NavestidloS->Oznaceni, "1S");
    ASSERT_TRUE(n.Navestidlo2L) << "a single-track section leaves the track 2 signals with the caller";

    auto r = std::make_unique<TRychlostnik>();
    // Number 2 is in range but has no track here, while 3 and 0 are outside the range, hence the
    // two messages. The marker is passed by get(): a refused insertion must leave it with r.
    EXPECT_EQ(Chyba([&] { jedno.VlozitNavesti(2, true, r.get()); }), "Kolej 2 neexistuje!");
    EXPECT_EQ(Chyba([&] { jedno.VlozitNavesti(3, true, r.get()); }), "Parametr paKolej (3) je mimo rozsah!");
    EXPECT_EQ(Chyba([&] { jedno.OdebratNavesti(0, true, r.get()); }), "Parametr paKolej (0) je mimo rozsah!");

    TTratovyUsek dve(&a, &b, 2, n);
    EXPECT_EQ(dve.PocetKoleji(), 2);
    EXPECT_EQ(dve.Koleje[2]->NavestidloL->Oznaceni, "2L");

    TRychlostnik* rr = r.release();
    dve.VlozitNavesti(2, true, rr);
    EXPECT_EQ(dve.Koleje[2]->NavestiL.Pocet(), 1);
    EXPECT_TRUE(dve.Koleje[2]->NavestiS.JePrazdny());
    EXPECT_TRUE(dve.Koleje[1]->NavestiL.JePrazdny());
    // The marker sits in the L list, so removal in the other direction fails, first because that
    // list is empty, then, once sk is in it, because rr is not there. Neither failure may touch
    // the L list.
    EXPECT_EQ(Chyba([&] { dve.OdebratNavesti(2, false, rr); }), "Seznam je prázdný!");
    auto sk = new TSklonovnik;
    dve.VlozitNavesti(2, false, sk);
    EXPECT_EQ(Chyba([&] { dve.OdebratNavesti(2, false, rr); }), "Prvek nebyl nalezen.");
    EXPECT_EQ(dve.Koleje[2]->NavestiL.Pocet(), 1);
    dve.OdebratNavesti(2, true, rr);
    EXPECT_TRUE(dve.Koleje[2]->NavestiL.JePrazdny());
}

TEST(TratovyUsek, HaltsSortedAndRemoved) {
    TStanice a, b;
    RNavestidlaUseku n;
    TTratovyUsek u(&a, &b, 1, n);
    TZastavka cizi;
    // The section tests for an empty list itself and gives its own message; once a halt is stored,
    // a foreign one is refused by the list's search.
    EXPECT_EQ(Chyba([&] { u.OdebratZastavku(&cizi); }), "Na úseku nejsou žádné zastávky!");
    auto* z1 = new TZastavka;
    z1->Poloha = 5;
    u.VlozitZastavku(z1);
    auto* z0 = new TZastavka;
    z0->Poloha = 2;
    u.VlozitZastavku(z0);
    EXPECT_EQ(u.Zastavky.Prvky().front(), z0);
    EXPECT_EQ(Chyba([&] { u.OdebratZastavku(&cizi); }), "Prvek nebyl nalezen.");
    u.OdebratZastavku(z1);
    EXPECT_EQ(u.Zastavky.Pocet(), 1);
}

TEST(Nastupiste, SharedPlatformFreedOnceAndOccupiedEntryKept) {
    // The sanitizer run catches a double free or a leak here.
    {
        TZastavka z;
        // The first call passes ownership to the halt; the second only enters the same pointer for
        // track 2. The platform must live until its last entry is cleared, so detaching track 1
        // may not delete it.
        auto* p = new TNastupiste;
        EXPECT_TRUE(z.PridatNastupiste(p, 1));
        EXPECT_TRUE(z.PridatNastupiste(p, 2));
        EXPECT_TRUE(z.Nastupiste.JeSpolecne());
        z.OdebratNastupiste(1);
        EXPECT_EQ(z.Nastupiste[1], nullptr);
        EXPECT_EQ(z.Nastupiste[2], p) << "detaching from one track leaves it with the other";
        auto jiny = std::make_unique<TNastupiste>();
        EXPECT_FALSE(z.PridatNastupiste(jiny.get(), 2)) << "an occupied entry stays";
        EXPECT_EQ(z.Nastupiste[2], p);
        z.OdebratNastupiste(2);
        EXPECT_EQ(z.Nastupiste[2], nullptr);
    }
    {
        THradlo h;
        // Both entries still point to one platform when h is destroyed, so the destructor must
        // delete it once, not per entry.
        auto* p = new TNastupiste;
        h.PridatNastupiste(p, 1);
        h.PridatNastupiste(p, 2);
    }
    {
        THlaska h;
        // Two separate platforms: detaching the first must free it, since no other entry refers to
        // it, and the destructor frees the second.
        h.PridatNastupiste(new TNastupiste, 1);
        h.PridatNastupiste(new TNastupiste, 2);
        h.OdebratNastupiste(1);
    }
}

TEST(Trat, BlockPostBranchingChecks) {
    TTrat t;
    auto* a = Pridat<THradlo>(t, "A");
    auto* b = Pridat<THlaska>(t, "B");
    auto* c = Pridat<TStanice>(t, "C");
    auto* d = Pridat<TStanice>(t, "D");

    // The first section of an empty line is not checked, even between two block posts.
    Propojit(t, a, b, 2);
    EXPECT_EQ(b->KolejeL.size(), 2u);
    EXPECT_TRUE(b->KolejeS.empty());

    // B has a two-track section ending at it: a single-track one starting there is refused.
    RNavestidlaUseku n{Navestidlo("x"), nullptr, nullptr, nullptr};
    // B already has two tracks on its L side, and a post without branching needs the same count on
    // both sides. Calling t.Propojit directly keeps n in the test, so the next line can see that
    // the signal was not moved out before the check.
    EXPECT_EQ(Chyba([&] { t.Propojit(b, c, 1, n); }),
              "Tato dopravna neumožňuje rozvětvení! Vstupující úseky musí mít stejný počet kolejí!");
    EXPECT_TRUE(n.Navestidlo1L) << "a refused connection leaves the signals with the caller";
    EXPECT_EQ(t.Useky.Pocet(), 1);
    EXPECT_TRUE(b->KolejeS.empty());

    // A station accepts it.
    Propojit(t, c, d, 1);
    Propojit(t, d, c, 2);

    // A second section starting at A, whatever its tracks.
    for (int koleji : {1, 2})
        EXPECT_EQ(Chyba([&] { Propojit(t, a, c, koleji); }),
                  "Tato dopravna neumožňuje rozvětvení! Z tohoto směru již do dopravny jeden úsek vstupuje!");
    // And a second one ending at B.
    EXPECT_EQ(Chyba([&] { Propojit(t, c, b, 2); }),
              "Tato dopravna neumožňuje rozvětvení! Z tohoto směru již do dopravny jeden úsek vstupuje!");
    // The matching track count passes on the other side.
    auto* bc = Propojit(t, b, c, 2);
    EXPECT_EQ(b->KolejeS, (TTratovaKolejArray{bc->Koleje[1].get(), bc->Koleje[2].get()}));

    // Calling PridatUsek on an occupied side directly.
    EXPECT_EQ(Chyba([&] { b->PridatUsek(bc, false); }),
              "Na této straně dopravny již není možné přidat další úsek!");

    // After removal the side is free again for any track count the other side agrees with.
    t.OdebratUsek(bc);
    EXPECT_TRUE(b->KolejeS.empty());
    EXPECT_EQ(Chyba([&] { b->OdebratUsek(false); }), "Na této straně dopravny není žádný úsek k odebrání!");
    // The section from A still fixes two tracks on B's other side, so two is the count that passes
    // here.
    Propojit(t, b, c, 2);
}

TEST(Trat, RefusedEndPointLeavesStartPointClean) {
    TTrat t;
    auto* s = Pridat<TStanice>(t, "S");
    auto* h = Pridat<THradlo>(t, "H");
    auto* s2 = Pridat<TStanice>(t, "S2");
    Propojit(t, s2, h, 1);
    // A section attached directly (as the line file does) that the block post refuses.
    RNavestidlaUseku n;
    auto usek = std::make_unique<TTratovyUsek>(s, h, 1, n);
    EXPECT_EQ(Chyba([&] { t.PripojitUsek(std::move(usek)); }),
              "Na této straně dopravny již není možné přidat další úsek!");
    // S has room for the section and H has not. If S was attached first, the failed call has to
    // undo that, or S would hold pointers into a section that no longer exists.
    EXPECT_TRUE(s->KolejeS.empty()) << "no tracks of a freed section may stay on the start point";
    EXPECT_TRUE(s->RychlostiS.empty());
    EXPECT_EQ(t.Useky.Pocet(), 1);
}

TEST(Trat, RemovingPointsAndSections) {
    TTrat t;
    auto* a = Pridat<TStanice>(t, "A");
    auto* b = Pridat<TStanice>(t, "B");
    auto* c = Pridat<TStanice>(t, "C");
    auto* samotna = Pridat<THradlo>(t, "samotná");
    auto* ab = Propojit(t, a, b, 1);
    Propojit(t, b, c, 2);

    t.OdebratUsek(ab);
    EXPECT_EQ(t.Dopravny.Pocet(), 4);
    EXPECT_TRUE(a->KolejeS.empty());
    EXPECT_TRUE(b->KolejeL.empty());
    EXPECT_EQ(b->KolejeS.size(), 2u);

    t.OdebratDopravnu(c); // end of the line: its section goes with it
    EXPECT_TRUE(t.Useky.JePrazdny());
    EXPECT_TRUE(b->KolejeS.empty());
    // No section is left by now, and this point never had one, so removal must cope with a search
    // that finds nothing.
    t.OdebratDopravnu(samotna);
    EXPECT_EQ(t.Dopravny.Pocet(), 2);
    EXPECT_EQ(Chyba([&] { t.Dopravny.Najit("C"); }), "Dopravna C nebyla nalezena!");
}

TEST(Trat, RemovingAPointKeepsSectionsOfItsNamesake) {
    TTrat t;
    auto* x1 = Pridat<TStanice>(t, "X");
    auto* x2 = Pridat<TStanice>(t, "X");
    auto* y = Pridat<TStanice>(t, "Y");
    Propojit(t, x1, y, 1);
    auto* x2y = Propojit(t, x2, y, 1);
    // Both points are called X, and a search for sections by name alone would return both
    // sections. Removal must go by the object, so just the section of x1 is dropped and y keeps
    // the track of x2.
    t.OdebratDopravnu(x1);
    ASSERT_EQ(t.Useky.Pocet(), 1);
    EXPECT_EQ(t.Useky.Prvky().front(), x2y);
    EXPECT_EQ(y->KolejeL, (TTratovaKolejArray{x2y->Koleje[1].get()}));
    EXPECT_EQ(t.Dopravny.Najit("X"), x2);
}

TEST(Main, NovaTratReplacesTheLine) {
    TMain m;
    m.NovaTrat();
    Pridat<TStanice>(*m.Trat, "A");
    TTrat* prvni = m.Trat.get();
    m.NovaTrat();
    EXPECT_NE(m.Trat.get(), nullptr);
    // A was added to the first line, so an empty list of points shows that a new line took its
    // place.
    EXPECT_TRUE(m.Trat->Dopravny.JePrazdny());
    (void)prvni;
    m.ZrusitTrat();
    EXPECT_EQ(m.Trat, nullptr);
}

TEST(Trat, KindsByClassAndParent) {
    TStanice s;
    TOdbocka o;
    THradlo h;
    THlaska l;
    EXPECT_STREQ(s.NazevTridy(), "TStanice");
    EXPECT_STREQ(o.NazevTridy(), "TOdbocka");
    EXPECT_STREQ(h.NazevTridy(), "THradlo");
    EXPECT_STREQ(l.NazevTridy(), "THlaska");
    EXPECT_STREQ(s.NazevRodice(), "TSRozvetvenim");
    EXPECT_STREQ(o.NazevRodice(), "TSRozvetvenim");
    EXPECT_STREQ(h.NazevRodice(), "TBezRozvetveni");
    EXPECT_STREQ(l.NazevRodice(), "TBezRozvetveni");
    // The exception comes before the arguments are used, so the null pointer is never followed,
    // and the class name in the text tells which kind of point was asked.
    EXPECT_EQ(Chyba([&] { s.ZmenaZausteni(nullptr, true, 1); }),
              "Not implemented yet (TStanice->ZmenaZausteni)");
    EXPECT_EQ(Chyba([&] { o.ZmenaZausteni(nullptr, true, 1); }),
              "Not implemented yet (TOdbocka->ZmenaZausteni)");
}
