// The line section dialog: the tracks shown, the marker table and picture, the nearest marker,
// editing and deleting markers through the picture, the add buttons, the signals and the halts.
#include "Dialogy.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fZastavka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Runs the section dialog through queued actions: a test builds a section on the shared line,
// queues what is to happen in each window in the order the windows will open, and then calls
// UpravitUsek. The first queued action runs inside that call, and the clicks it makes open nested
// dialogs that take the following entries. Checks on Navesti, visibility and pixels therefore sit
// in the queued lambdas, while checks on the model mostly follow the call. A new click that opens
// a dialog needs its own entry at the matching place in the queue.
class Usek_ : public PripravaDialogu {
protected:
    TTratovyUsekForm* F() { return TratovyUsekForm; }
    // Must be called before UpravitUsek, since it just registers the action. The lambdas capture
    // locals by reference, which holds because they run while the test body is still waiting in
    // UpravitUsek. With the default paUlozit the dialog is closed without saving.
    void VOkne(std::function<void()> paAkce, bool paUlozit = false) {
        ZavritPoAkci(F(), std::move(paAkce), paUlozit);
    }
    // A section from km 0 to km 10 (at km 5 the picture's middle row, 147).
    TTratovyUsek* Usek(int paKoleje) { return Propojit(Stanice("A", 0), Stanice("B", 10), paKoleje); }

    // The raw pointer is meant to go straight to VlozitNavesti; nothing here deletes it.
    template <class T> static T* Navest(double paPoloha, std::int32_t paHodnota) {
        auto* n = new T;
        n->Poloha = paPoloha;
        // The branch not taken is discarded at compile time, so T needs just one of the two
        // fields. A type other than TRychlostnik falls to Sklon.
        if constexpr (std::is_same_v<T, TRychlostnik>)
            n->Rychlost = paHodnota;
        else
            n->Sklon = paHodnota;
        return n;
    }

    // The column tells track and direction: 57 and 71 are L and S of track 1, 17 and 31 are L and
    // S of track 2. With the picture at x = 168 they lie 7 pixels left and right of the track
    // lines: 168 + 57 = 225 and 168 + 71 = 239 around shpTK1 at 232.
    std::vector<int> Sloupce() const {
        std::vector<int> x;
        for (const RNavestObrazku& n : TratovyUsekForm->Navesti)
            x.push_back(n.X);
        return x;
    }

    // The mask drops the alpha byte, which pixel() returns as 0xFF for an opaque point; without it
    // no comparison with the colours below would match.
    QRgb Bod(int x, int y) { return F()->imgNavesti->Obraz().pixel(x, y) & 0xFFFFFF; }
    static constexpr QRgb Cerna = 0x000000, Zelena = 0x008000, Bila = 0xFFFFFF;

    // Mouse events straight to the picture, as the window system hands them over.
    static void Udalost(QWidget* paObrazek, QEvent::Type paDruh, Qt::MouseButton paTlacitko, int x, int y) {
        const QPointF bod(x, y);
        // On release the button is named as the cause but no longer counts as held, hence the
        // empty set of held buttons. sendEvent delivers synchronously, so the event may live on
        // the stack.
        QMouseEvent e(paDruh, bod, paObrazek->mapToGlobal(bod), paTlacitko,
                      paDruh == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(paTlacitko),
                      Qt::NoModifier);
        QApplication::sendEvent(paObrazek, &e);
    }
    static void Mys(QWidget* paObrazek, int x, int y) {
        Udalost(paObrazek, QEvent::MouseMove, Qt::NoButton, x, y);
    }
    // Sends no move first, so a test that wants a certain marker calls Mys at its place
    // beforehand.
    static void PraveTlacitko(QWidget* paObrazek, int x, int y) {
        Udalost(paObrazek, QEvent::MouseButtonPress, Qt::RightButton, x, y);
        Udalost(paObrazek, QEvent::MouseButtonRelease, Qt::RightButton, x, y);
    }
    static void LeveTlacitko(QWidget* paObrazek, int x, int y) {
        Udalost(paObrazek, QEvent::MouseButtonPress, Qt::LeftButton, x, y);
        Udalost(paObrazek, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
    }
};

} // namespace

TEST_F(Usek_, Rozmisteni) {
    EXPECT_EQ(F()->size(), QSize(425, 497));
    // Positions are relative to the parent widget, so the halt list at (8, 16) is measured inside
    // GroupBox3, not from the window's corner.
    KontrolaRozmisteni(F(), {{"imgNavesti", {168, 24, 89, 294}, nullptr},
                             {"shpTK1", {232, 40, 1, 262}, nullptr},
                             {"shpTK2", {192, 40, 1, 262}, nullptr},
                             {"bbnNav1S", {244, 8, 12, 35}, nullptr},
                             {"bbnNav2S", {204, 8, 12, 35}, nullptr},
                             {"bbnNav1L", {209, 302, 12, 35}, nullptr},
                             {"bbnNav2L", {169, 302, 12, 35}, nullptr},
                             {"btnRychlostnik1L", {296, 40, 121, 41}, "Přidat rychlostník směrem ke konci"},
                             {"btnSklonovnik1L", {296, 88, 121, 41}, "Přidat skolnovník směrem ke konci"},
                             {"btnRychlostnik1S", {296, 216, 121, 41}, "Přidat rychlostník směrem k začátku"},
                             {"btnSklonovnik1S", {296, 264, 121, 41}, "Přidat skolnovník směrem k začátku"},
                             {"btnRychlostnik2L", {8, 40, 121, 41}, "Přidat rychlostník směrem ke konci"},
                             {"btnSklonovnik2L", {8, 88, 121, 41}, "Přidat skolnovník směrem ke konci"},
                             {"btnRychlostnik2S", {8, 216, 121, 41}, "Přidat rychlostník směrem k začátku"},
                             {"btnSklonovnik2S", {8, 264, 121, 41}, "Přidat skolnovník směrem k začátku"},
                             {"GroupBox3", {8, 340, 409, 113}, "Zastávky"},
                             {"clbZastavky", {8, 16, 329, 89}, nullptr},
                             {"btnPridatZastavku", {344, 16, 57, 25}, "+"},
                             {"btnOdebratZastavku", {344, 48, 57, 25}, "-"},
                             {"btnUpravitZastavku", {344, 80, 57, 25}, "Editovat"},
                             {"btnOk", {264, 464, 75, 25}, "&Uložit a zavřít"},
                             {"btnCancel", {344, 464, 75, 25}, "&Cancel"}});
    EXPECT_EQ(F()->shpTK1->toolTip(), QStringLiteral("1.TK"));
    EXPECT_EQ(F()->shpTK2->toolTip(), QStringLiteral("2.TK"));
    EXPECT_EQ(F()->bbnNav1S->Obraz().size(), QSize(12, 35));
}

TEST_F(Usek_, JednokolejnyUsekSkryjeKolej2ADvoukolejnyJiUkaze) {
    TTratovyUsek* u1 = Usek(1);
    u1->VlozitNavesti(1, true, Navest<TRychlostnik>(2, 80));
    u1->VlozitNavesti(1, false, Navest<TSklonovnik>(3, 4));
    // isVisible() is true only while the window itself is shown, so this has to be called from
    // within the open dialog; after closing it would give false for each widget.
    auto viditelne = [this] {
        std::vector<bool> v;
        for (QWidget* w : std::initializer_list<QWidget*>{F()->shpTK2, F()->bbnNav2S, F()->bbnNav2L,
                                                          F()->btnRychlostnik2L, F()->btnRychlostnik2S,
                                                          F()->btnSklonovnik2L, F()->btnSklonovnik2S})
            v.push_back(w->isVisible());
        return v;
    };
    VOkne([&] {
        EXPECT_EQ(viditelne(), std::vector<bool>(7, false));
        EXPECT_TRUE(F()->shpTK1->isVisible());
        EXPECT_TRUE(F()->bbnNav1L->isVisible());
        EXPECT_EQ(Sloupce(), (std::vector<int>{57, 71}));
    });
    F()->UpravitUsek(u1);

    TTratovyUsek* u2 = Propojit(Trat.Dopravny.Najit("B"), Stanice("C", 20), 2);
    // Inserted out of order on purpose: track 1 gets km 12 before km 11, and track 2 comes first.
    // The table must still begin with km 11 of track 1, which shows that VlozitNavesti sorts by
    // position.
    u2->VlozitNavesti(2, false, Navest<TRychlostnik>(15, 60));
    u2->VlozitNavesti(1, true, Navest<TRychlostnik>(12, 70));
    u2->VlozitNavesti(2, true, Navest<TSklonovnik>(11, -2));
    u2->VlozitNavesti(1, true, Navest<TRychlostnik>(11, 90));
    VOkne([&] {
        EXPECT_EQ(viditelne(), std::vector<bool>(7, true));
        // Track 1 before track 2, direction L before S, then list order.
        EXPECT_EQ(Sloupce(), (std::vector<int>{57, 57, 17, 31}));
        EXPECT_DOUBLE_EQ(F()->Navesti[0].Navest->Poloha, 11);
    });
    F()->UpravitUsek(u2);
    // The same form object serves each opening, so the controls shown for two tracks have to be
    // hidden again when a single-track section follows.
    VOkne([&] { EXPECT_EQ(viditelne(), std::vector<bool>(7, false)); });
    F()->UpravitUsek(u1);
}

// Rows 16 and 278 are the ends of the track line: the picture starts at y = 24, and 24 + 16 = 40
// and 24 + 278 = 302 are the top and bottom of shpTK1. Positions beyond the ends are not clamped
// to the picture: km -1 gives -26.2 + 16 = -10.2, so row -10.
TEST_F(Usek_, RadekZPolohyOdZacatkuKKonci) {
    TTratovyUsek* u = Usek(1);
    VOkne([&] {
        struct RPripad {
            double Poloha;
            int Radek;
        };
        // 262 · p / 10 + 16, halves to the even neighbour.
        const RPripad pripady[] = {{0, 16},
                                   {10, 278},
                                   {5, 147},
                                   {-1, -10},
                                   {11, 304},
                                   {0.25, 23} /* 22,55 */,
                                   {2.5, 82} /* 81,5 */,
                                   {7.5, 212} /* 212,5 */};
        for (const RPripad& p : pripady)
            EXPECT_EQ(F()->RadekPolohy(p.Poloha), p.Radek) << p.Poloha;
        // Far outside the section the row stays within an int.
        EXPECT_LT(F()->RadekPolohy(1e300), 2000000);
        // 1e300 km would give about 2.6e301 rows. Converting a double outside the int range is
        // undefined in C++, so the value has to be bounded before the conversion, on the negative
        // side too.
        EXPECT_GT(F()->RadekPolohy(-1e300), -2000000);
    });
    F()->UpravitUsek(u);
}

// With both ends at km 5 the length is 0, so the plain formula would divide by zero: 0 / 0 for the
// marker at km 5 and 2 / 0 for the one at km 7. Both cases are tried because one yields NaN and
// the other infinity.
TEST_F(Usek_, UsekSeStejnouPolohouKoncuKresliVseNaRadek16) {
    TStanice* a = Stanice("A", 5);
    TTratovyUsek* u = Propojit(a, Stanice("B", 5), 1);
    u->VlozitNavesti(1, true, Navest<TRychlostnik>(5, 80));
    u->VlozitNavesti(1, false, Navest<TRychlostnik>(7, 60));
    VOkne([&] {
        ASSERT_EQ(F()->Navesti.size(), 2u);
        EXPECT_EQ(F()->Navesti[0].Y, 16);
        EXPECT_EQ(F()->Navesti[1].Y, 16);
    });
    F()->UpravitUsek(u);
}

TEST_F(Usek_, ObrazekBezNavestiJeBarvyTlacitekAMysNicNevybere) {
    TTratovyUsek* u = Usek(2);
    VOkne([&] {
        const QImage& obraz = F()->imgNavesti->Obraz();
        ASSERT_EQ(obraz.size(), QSize(89, 294));
        // The expected background comes from the palette, so the test does not depend on the
        // colours of the current style.
        const QRgb plocha = F()->palette().color(QPalette::Button).rgb() & 0xFFFFFF;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                ASSERT_EQ(obraz.pixel(x, y) & 0xFFFFFF, plocha) << x << "," << y;
        Mys(F()->imgNavesti, 40, 100);
        EXPECT_EQ(F()->VybranaNavest, -1);
        EXPECT_EQ(F()->NajitNejblizsi(40, 100), -1);
        // With nothing selected the right button must open no dialog; none is queued for it.
        PraveTlacitko(F()->imgNavesti, 40, 100);
    });
    F()->UpravitUsek(u);
}

TEST_F(Usek_, ZnackyLAStatusSZvyraznenimNejblizsi) {
    TTratovyUsek* u = Usek(1);
    u->VlozitNavesti(1, true, Navest<TRychlostnik>(5, 80)); // (57, 147)
    u->VlozitNavesti(1, false, Navest<TSklonovnik>(5, 3));  // (71, 147)
    VOkne([&] {
        // L symbol: the board below the point (x - 3 … x + 2, y … y + 2), the post above, its foot.
        EXPECT_EQ(Bod(54, 147), Cerna);
        EXPECT_EQ(Bod(59, 149), Cerna);
        EXPECT_EQ(Bod(60, 147), F()->palette().color(QPalette::Button).rgb() & 0xFFFFFF)
            << "right edge not painted";
        EXPECT_EQ(Bod(56, 148), Bila);
        EXPECT_EQ(Bod(57, 145), Cerna);
        EXPECT_EQ(Bod(55, 144), Cerna);
        EXPECT_EQ(Bod(58, 144), Cerna);
        // S symbol: the board above, the post and foot below.
        EXPECT_EQ(Bod(68, 144), Cerna);
        EXPECT_EQ(Bod(70, 145), Bila);
        EXPECT_EQ(Bod(71, 149), Cerna);
        EXPECT_EQ(Bod(69, 150), Cerna);

        // From (60, 140) the L marker at (57, 147) is about 7.6 pixels away and the S marker at
        // (71, 147) about 13. From (80, 10) it is about 138.9 against 137.3, so the selection
        // passes to the S marker and the L one must turn black again.
        Mys(F()->imgNavesti, 60, 140);
        EXPECT_EQ(F()->VybranaNavest, 0);
        EXPECT_EQ(Bod(54, 147), Zelena);
        EXPECT_EQ(Bod(68, 144), Cerna);
        Mys(F()->imgNavesti, 80, 10);
        EXPECT_EQ(F()->VybranaNavest, 1) << "no distance limit";
        EXPECT_EQ(Bod(54, 147), Cerna);
        EXPECT_EQ(Bod(68, 144), Zelena);
        // Equal distances: the earlier record.
        EXPECT_EQ(F()->NajitNejblizsi(64, 147), 0);
    });
    F()->UpravitUsek(u);
}

TEST_F(Usek_, PraveTlacitkoUpraviZnackuAZapornaPolohaJiSmaze) {
    TTratovyUsek* u = Usek(1);
    TRychlostnik* r = Navest<TRychlostnik>(2, 80);
    u->VlozitNavesti(1, true, r);
    u->VlozitNavesti(1, true, Navest<TRychlostnik>(6, 100));
    VOkne([&] {
        const int y = F()->Navesti[0].Y;
        // The left button does nothing.
        LeveTlacitko(F()->imgNavesti, 57, y);
        Mys(F()->imgNavesti, 57, y);
        // Km 2 is drawn at row 68. After this edit the marker sits at row 16, still nearer to the
        // pointer (52 rows) than the one at km 6 on row 173, so the second right click reaches the
        // same marker.
        PraveTlacitko(F()->imgNavesti, 57, y); // position 0: stays
        EXPECT_EQ(F()->Navesti.size(), 2u);
        PraveTlacitko(F()->imgNavesti, 57, y); // position -1: removed
        EXPECT_EQ(F()->Navesti.size(), 1u);
        EXPECT_EQ(Bod(54, y), F()->palette().color(QPalette::Button).rgb() & 0xFFFFFF)
            << "drawn anew at once";
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, RychlostnikForm);
        // 80 and not 100 shows that the dialog was filled from the marker under the pointer.
        EXPECT_EQ(RychlostnikForm->ledRychlost->text(), QStringLiteral("80"));
        Vyplnit(f, QStringLiteral("0"), QStringLiteral("80"));
    });
    Skript.PriOkne([](TFormular& f) { Vyplnit(f, QStringLiteral("-1"), QStringLiteral("80")); });
    F()->UpravitUsek(u);
    ASSERT_EQ(u->Koleje[1]->NavestiL.Pocet(), 1);
    EXPECT_DOUBLE_EQ(u->Koleje[1]->NavestiL.Prvni()->Poloha, 6);
}

TEST_F(Usek_, UpravenaZnackaSeVSeznamuZaradiPodlePolohy) {
    // The computation reads the markers in list order, which is position order.
    TTratovyUsek* u = Usek(1);
    TSklonovnik* s = Navest<TSklonovnik>(2, 3);
    u->VlozitNavesti(1, false, s);
    u->VlozitNavesti(1, false, Navest<TSklonovnik>(6, -1));
    VOkne([&] {
        Mys(F()->imgNavesti, 71, F()->Navesti[0].Y);
        PraveTlacitko(F()->imgNavesti, 71, F()->Navesti[0].Y);
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, SklonovnikForm);
        Vyplnit(f, QStringLiteral("8"), QStringLiteral("3"));
    });
    F()->UpravitUsek(u);
    const auto prvky = u->Koleje[1]->NavestiS.Prvky();
    ASSERT_EQ(prvky.size(), 2u);
    EXPECT_DOUBLE_EQ(prvky[0]->Poloha, 6);
    // Compares pointers: the edited object itself moves behind the one at km 6 and is not replaced
    // by a copy.
    EXPECT_EQ(prvky[1], s);
}

TEST_F(Usek_, PridavaciTlacitkaDoSpravneKolejeASmeru) {
    TTratovyUsek* u = Usek(2);
    struct RPripad {
        // A pointer to member lets the table name the buttons without a form; it is bound to F()
        // at the click.
        TZalamovaciTlacitko* TTratovyUsekForm::*Tlacitko;
        int Kolej;
        bool SmerL;
        int X;
        bool Rychlostnik;
    };
    const RPripad pripady[] = {
        {&TTratovyUsekForm::btnRychlostnik1L, 1, true, 57, true},
        {&TTratovyUsekForm::btnRychlostnik1S, 1, false, 71, true},
        {&TTratovyUsekForm::btnRychlostnik2L, 2, true, 17, true},
        {&TTratovyUsekForm::btnRychlostnik2S, 2, false, 31, true},
        {&TTratovyUsekForm::btnSklonovnik1L, 1, true, 57, false},
        {&TTratovyUsekForm::btnSklonovnik1S, 1, false, 71, false},
        {&TTratovyUsekForm::btnSklonovnik2L, 2, true, 17, false},
        {&TTratovyUsekForm::btnSklonovnik2S, 2, false, 31, false},
    };
    // Each round uses the same section and begins by expecting an empty table, so the marker it
    // adds must also be deleted within the round.
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.X);
        SCOPED_TRACE(p.Rychlostnik);
        VOkne([&] {
            (F()->*p.Tlacitko)->click(); // cancelled: nothing changes
            EXPECT_TRUE(F()->Navesti.empty());
            (F()->*p.Tlacitko)->click();
            ASSERT_EQ(F()->Navesti.size(), 1u);
            EXPECT_EQ(F()->Navesti[0].X, p.X);
            // Km 5 of 10 falls on row 147. The pixel checked next lies on the symbol's post: for
            // S, whose columns 71 and 31 end in 1, it is below at 149, for L above at 145.
            EXPECT_EQ(F()->Navesti[0].Y, 147);
            EXPECT_EQ(Bod(p.X, p.X % 10 == 1 ? 149 : 145), Cerna) << "drawn at once";
            // A negative position removes it from that same list.
            Mys(F()->imgNavesti, p.X, 147);
            PraveTlacitko(F()->imgNavesti, p.X, 147);
            EXPECT_TRUE(F()->Navesti.empty());
        });
        // Answers the first click. The two entries after it serve the second click and the right
        // click, in that order.
        ZrusitOkno();
        Skript.PriOkne([&](TFormular& f) {
            EXPECT_EQ(&f, p.Rychlostnik ? static_cast<TFormular*>(RychlostnikForm) : SklonovnikForm);
            Vyplnit(f, QStringLiteral("5"), QStringLiteral("7"));
        });
        // Runs when the new marker is opened for deletion, the moment when it can be checked in
        // the model's own list.
        Skript.PriOkne([&](TFormular& f) {
            TTratovaKolej& k = *u->Koleje[static_cast<size_t>(p.Kolej)];
            const TSeznamNavesti& seznam = p.SmerL ? k.NavestiL : k.NavestiS;
            ASSERT_EQ(seznam.Pocet(), 1);
            EXPECT_EQ(std::string(seznam.Prvky()[0]->NazevTridy()),
                      p.Rychlostnik ? "TRychlostnik" : "TSklonovnik");
            // A value between -1 and 0 is the sharp case: cut to a whole number it would become 0,
            // and a marker at 0 stays.
            Vyplnit(f, QStringLiteral("-0,5"), QStringLiteral("7"));
        });
        F()->UpravitUsek(u);
        // Both lists of both tracks are checked, so a marker put on or left in a wrong one is
        // found.
        for (int k = 1; k <= 2; ++k) {
            EXPECT_TRUE(u->Koleje[static_cast<size_t>(k)]->NavestiL.JePrazdny());
            EXPECT_TRUE(u->Koleje[static_cast<size_t>(k)]->NavestiS.JePrazdny());
        }
    }
}

// A bad number does not cancel the dialog: the position is still taken, with a decimal comma, the
// speed becomes 0 and one message is shown.
TEST_F(Usek_, NovyRychlostnikSChybnouRychlostiSePrida) {
    TTratovyUsek* u = Usek(1);
    VOkne([&] { F()->btnRychlostnik1L->click(); });
    Skript.PriOkne([](TFormular& f) { Vyplnit(f, QStringLiteral("1,2"), QStringLiteral("abc")); });
    F()->UpravitUsek(u);
    ASSERT_EQ(u->Koleje[1]->NavestiL.Pocet(), 1);
    auto* r = static_cast<TRychlostnik*>(u->Koleje[1]->NavestiL.Prvni());
    EXPECT_DOUBLE_EQ(r->Poloha, 1.2);
    EXPECT_EQ(r->Rychlost, 0);
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Hodnota „abc“ v poli Rychlost není platné celé číslo.")});
}

TEST_F(Usek_, OdebratNavestMimoTabulku) {
    TTratovyUsek* u = Usek(1);
    VOkne([&] {
        // On an empty table 0 is the first index past the end, and -1 is the value VybranaNavest
        // has when nothing is selected. Each call must give its message and leave the dialog
        // running.
        F()->OdebratNavest(0);
        F()->OdebratNavest(-1);
    });
    F()->UpravitUsek(u);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>(2, QStringLiteral("Index mimo rozsah!")));
}

TEST_F(Usek_, TlacitkaNavestidel) {
    TTratovyUsek* u = Usek(2);
    VOkne([&] {
        F()->bbnNav1S->click();
        F()->bbnNav1L->click();
        F()->bbnNav2S->click();
        F()->bbnNav2L->click();
    });
    // Same order as the first three clicks above. The pointer is captured by value because the
    // handler runs after the loop has ended; the literals it points to live on.
    for (const char* nadpis : {"1S", "1L", "2S"})
        Skript.PriOkne([nadpis](TFormular& f) {
            EXPECT_EQ(&f, KryjiciDopravnuForm);
            EXPECT_EQ(f.windowTitle(), QString::fromLatin1(nadpis));
            f.close();
        });
    Skript.PriOkne([](TFormular& f) { Vyplnit(f, QStringLiteral("9,6"), QStringLiteral("L2")); });
    // The section dialog ends as cancelled, yet the new signal label and position remain: what a
    // nested dialog saves goes into the model at once.
    EXPECT_EQ(F()->UpravitUsek(u), TVysledek::Zrusit);
    EXPECT_EQ(u->Koleje[2]->NavestidloL->Oznaceni, "L2");
    EXPECT_DOUBLE_EQ(u->Koleje[2]->NavestidloL->Poloha, 9.6);
}

TEST_F(Usek_, ZastavkyPridatUpravitOdebratIStejneNazvy) {
    TTratovyUsek* u = Usek(2);
    auto zastavka = [](const char* paNazev, double paPoloha) {
        auto* z = new TZastavka;
        z->Nazev = paNazev;
        z->Poloha = paPoloha;
        return z;
    };
    // Kept to prove at the end that editing changed this very object.
    TZastavka* prvni = zastavka("Z", 3);
    u->VlozitZastavku(prvni);
    u->VlozitZastavku(zastavka("Z", 6));
    auto polozky = [this] {
        QStringList l;
        for (int i = 0; i < F()->clbZastavky->Pocet(); ++i)
            l << F()->clbZastavky->Text(i);
        return l;
    };
    VOkne([&] {
        EXPECT_EQ(polozky(), (QStringList{"Z", "Z"}));
        // "Editovat" on the second item edits the first halt of that name.
        F()->clbZastavky->Vybrat(1);
        F()->btnUpravitZastavku->click();
        EXPECT_EQ(polozky(), (QStringList{"Z", "Y"})) << "the halt moved after the other one";
        F()->btnPridatZastavku->click(); // cancelled
        F()->btnPridatZastavku->click();
        EXPECT_EQ(polozky(), (QStringList{"X", "Z", "Y"}));
        F()->clbZastavky->Vybrat(1);
        F()->btnOdebratZastavku->click();
        EXPECT_EQ(polozky(), (QStringList{"X", "Y"}));
        // With no item selected neither button may open a dialog, show a message or change the
        // list.
        F()->clbZastavky->Vybrat(-1);
        F()->btnOdebratZastavku->click();
        F()->btnUpravitZastavku->click();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, ZastavkaForm);
        // 3 and not 6 confirms that the first halt of that name was opened.
        EXPECT_EQ(ZastavkaForm->ledPoloha->text(), QStringLiteral("3"));
        EXPECT_TRUE(ZastavkaForm->imgNastupiste2->isVisible()) << "the section has two tracks";
        ZastavkaForm->ledNazev->setText(QStringLiteral("Y"));
        ZastavkaForm->ledPoloha->setText(QStringLiteral("8"));
        ZastavkaForm->btnOk->click();
    });
    ZrusitOkno();
    Skript.PriOkne([](TFormular&) {
        // The form was last filled with Y, so adding a halt has to clear the old text.
        EXPECT_TRUE(ZastavkaForm->ledNazev->text().isEmpty());
        ZastavkaForm->ledNazev->setText(QStringLiteral("X"));
        ZastavkaForm->ledPoloha->setText(QStringLiteral("1"));
        ZastavkaForm->btnOk->click();
    });
    F()->UpravitUsek(u);
    const auto zastavky = u->Zastavky.Prvky();
    ASSERT_EQ(zastavky.size(), 2u);
    EXPECT_EQ(zastavky[0]->Nazev, "X");
    EXPECT_EQ(zastavky[1], prvni);
    EXPECT_DOUBLE_EQ(zastavky[1]->Poloha, 8);
}
