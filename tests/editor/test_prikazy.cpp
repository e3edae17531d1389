// The editing commands: inserting points through their dialogs, connecting two points with two
// clicks and the signal dialogs, editing and removing points and sections, Trať > Editovat.
#include "Editor.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fStanice.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fZastavka.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clTratovaKolej.h"
#include "model/clZastavka.h"

namespace {

// The next signal dialog: its designation typed and saved.
void OznacitNavestidlo(TSkript& paSkript, const QString& paOznaceni) {
    // The handler is queued now and runs later, when a click in the editor opens the window. That
    // is why the designation is captured by value: the caller's temporary string is gone by then.
    paSkript.PriOkne([paOznaceni](TFormular& f) {
        // The queue does not know which window comes next, so the type is checked before its
        // fields are touched. A failed ASSERT leaves this lambda, not the test that queued it.
        auto* okno = dynamic_cast<TKryjiciDopravnuForm*>(&f);
        ASSERT_NE(okno, nullptr) << "expected the signal dialog, got " << f.objectName().toStdString();
        okno->ledOznaceni->setText(paOznaceni);
        okno->btnOk->click();
    });
}

// The next window closed with its cancel button, whatever it is.
void Zrusit(TSkript& paSkript) {
    paSkript.PriOkne([](TFormular& f) { f.close(); });
}

} // namespace

// Most tests here follow one pattern: queue the answers for the windows to come, then press a
// command button and click in the picture inside Editovat, then compare the model, the schematic
// and the messages. A window opens during the click, so an answer queued after the click would
// come too late.
class PrikazyEditoru : public EditorTrati {
protected:
    // A (150, 25), B (150, 75), H (150, 125): two stations and a block post, no sections.
    void TriDopravny() {
        // The tests address points by index, and these positions 0, 5 and 10 give A index 0, B
        // index 1 and H index 2. A further point inserted between them would shift the clicks.
        A = Vlozit<TStanice>("A", 0);
        B = Vlozit<TStanice>("B", 5);
        H = Vlozit<THradlo>("H", 10);
        Rozlozit();
        // Messages from the setup are dropped, so that a test can compare the whole list with what
        // its own commands said.
        Skript.Zpravy.clear();
    }

    // Set by TriDopravny and null until then; tests that load a line from a file must not use
    // them. The model holds the objects, the fixture just points at them.
    TStanice* A = nullptr;
    TStanice* B = nullptr;
    THradlo* H = nullptr;
};

// The half of a point that is clicked decides its role: the lower half makes it the start of the
// section, the upper half its end.
TEST_F(PrikazyEditoru, PropojeniDvemaKlikySJednouKoleji) {
    TriDopravny();
    Editovat([&] {
        E->btnPropojit->click();
        EXPECT_EQ(Stav, 5);
        // Both answers must be queued before the second click, because that click opens the two
        // signal dialogs one after the other before it returns.
        OznacitNavestidlo(Skript, QStringLiteral("1L"));
        OznacitNavestidlo(Skript, QStringLiteral("1S"));
        KlikDole(0); // below A's centre: the start
        EXPECT_EQ(PropojitZacatek, 0);
        // One of the two picks is made. The second completes the pair, and the command ends with
        // Stav back at 0.
        EXPECT_EQ(KrokPropojeni, 1);
        KlikNahore(1); // above B's centre: the end
        EXPECT_EQ(Stav, 0);
    });
    // The titles are recorded in order of opening, so this also proves that the L signal is asked
    // for before the S signal.
    EXPECT_EQ(Skript.NadpisyOken,
              (std::vector<QString>{QStringLiteral("TratForm"), QStringLiteral("1L návěstidlo"),
                                    QStringLiteral("1S návěstidlo")}));
    EXPECT_TRUE(Skript.Zpravy.empty());
    ASSERT_EQ(Main.Trat->Useky.Pocet(), 1);
    TTratovyUsek* u = Main.Trat->Useky.Posledni();
    EXPECT_EQ(u->PocatecniDopravna, A);
    EXPECT_EQ(u->KoncovaDopravna, B);
    EXPECT_EQ(u->PocetKoleji(), 1);
    // Tracks are numbered from 1: the single track of this section is Koleje[1].
    EXPECT_EQ(u->Koleje[1]->NavestidloL->Oznaceni, "1L");
    EXPECT_EQ(u->Koleje[1]->NavestidloS->Oznaceni, "1S");
    ASSERT_EQ(E->ObrazyUseku.size(), 1u);
    EXPECT_EQ(E->ObrazyUseku[0].Usek, u);
    EXPECT_EQ(E->ObrazyUseku[0].Zacatek, 0);
    EXPECT_EQ(E->ObrazyUseku[0].Konec, 1);
    // The pick point of a section lies midway between its ends: A at 25 and B at 75 give 50.
    EXPECT_EQ(E->ObrazyUseku[0].Y, 50);
    // The line runs between the facing edges of the two squares. With a half size of 20 that is
    // from 45 to 55, so y = 50 is on the line and outside both stations.
    EXPECT_EQ(Pixel(150, 50), Cerna) << "the new section is drawn";
    OveritShodu();
}

// Each track gets its pair of signals before the next track starts, L before S. The order of the
// queued designations matters, since each dialog takes the next one.
TEST_F(PrikazyEditoru, PropojeniDvouKolejiOtevreCtyriNavestidlaVPoradi) {
    TriDopravny();
    Editovat([&] {
        E->sedPocetKoleji->setValue(2);
        E->btnPropojit->click();
        for (const char* o : {"1L", "1S", "2L", "2S"})
            OznacitNavestidlo(Skript, QString::fromLatin1(o));
        // The end may be clicked first; its centre counts as the upper half.
        KlikNa(1);
        // The first click fills the end and leaves the start open. The roles come from the halves
        // and not from the order of the clicks, so the section below still runs from A to B.
        EXPECT_EQ(PropojitKonec, 1);
        KlikDole(0);
    });
    EXPECT_EQ(Skript.NadpisyOken,
              (std::vector<QString>{QStringLiteral("TratForm"), QStringLiteral("1L návěstidlo"),
                                    QStringLiteral("1S návěstidlo"), QStringLiteral("2L návěstidlo"),
                                    QStringLiteral("2S návěstidlo")}));
    ASSERT_EQ(Main.Trat->Useky.Pocet(), 1);
    TTratovyUsek* u = Main.Trat->Useky.Posledni();
    EXPECT_EQ(u->PocatecniDopravna, A);
    EXPECT_EQ(u->KoncovaDopravna, B);
    ASSERT_EQ(u->PocetKoleji(), 2);
    EXPECT_EQ(u->Koleje[1]->NavestidloL->Oznaceni, "1L");
    EXPECT_EQ(u->Koleje[1]->NavestidloS->Oznaceni, "1S");
    EXPECT_EQ(u->Koleje[2]->NavestidloL->Oznaceni, "2L");
    EXPECT_EQ(u->Koleje[2]->NavestidloS->Oznaceni, "2S");
    // Cancelled signal dialogs leave the signals as they were made.
    Editovat([&] {
        // The track count goes back to one, so two dialogs open and two cancelling handlers are
        // enough.
        E->sedPocetKoleji->setValue(1);
        E->btnPropojit->click();
        Zrusit(Skript);
        Zrusit(Skript);
        KlikDole(1);
        KlikNahore(2);
    });
    // Cancelling a signal dialog does not cancel the connection: the section from B to H is added
    // all the same, with a signal whose designation is empty.
    ASSERT_EQ(Main.Trat->Useky.Pocet(), 2);
    EXPECT_EQ(Main.Trat->Useky.Posledni()->Koleje[1]->NavestidloL->Oznaceni, "");
    OveritShodu();
}

// A pair needs one start and one end. Two clicks with the same role give a message, no section,
// and the end of the command.
TEST_F(PrikazyEditoru, SpatneVybraneDopravnySeNepropoji) {
    TriDopravny();
    const struct {
        const char* Nazev;
        // The clicks are stored as functions because they have to run inside the editor session
        // opened further down, not while the table is built.
        std::function<void()> Kliky;
    } pripady[] = {
        {"two lower halves", [this] { KlikDole(0), KlikDole(1); }},
        {"two upper halves", [this] { KlikNahore(0), KlikNa(1); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        Skript.Zpravy.clear();
        Editovat([&] {
            E->btnPropojit->click();
            p.Kliky();
            // Wrong picks end the command, unlike a section refused by a block post, which leaves
            // Stav at 5.
            EXPECT_EQ(Stav, 0);
        });
        EXPECT_EQ(Skript.Zpravy,
                  std::vector<QString>{QStringLiteral("Byly špatně vybrány dopravny k propojeni!")});
        EXPECT_TRUE(Main.Trat->Useky.JePrazdny());
        EXPECT_TRUE(E->ObrazyUseku.empty());
    }
}

// A block post takes one section from each side. A - H occupies the L side of H, so B - H has to
// be refused without leaving traces on either point.
TEST_F(PrikazyEditoru, HradloOdmitneDruhyUsekZJednohoSmeru) {
    TriDopravny();
    Spojit(A, H);
    // Spojit changes the model behind the editor's back, so the schematic is laid out again to
    // contain A - H before anything is clicked.
    Rozlozit();
    Editovat([&] {
        E->btnPropojit->click();
        OznacitNavestidlo(Skript, QStringLiteral("1L"));
        OznacitNavestidlo(Skript, QStringLiteral("1S"));
        KlikDole(1);
        KlikNahore(2); // H's L side already has A - H
        EXPECT_EQ(Stav, 5) << "the command stays, inert";
        // Both picks are used up and the step stays at 2, which is why the clicks below cannot
        // start another pair.
        EXPECT_EQ(KrokPropojeni, 2);
        // Further clicks do nothing until a button is pressed.
        KlikDole(0);
        KlikNahore(1);
        EXPECT_EQ(KrokPropojeni, 2);
    });
    EXPECT_EQ(
        Skript.Zpravy,
        std::vector<QString>{QStringLiteral(
            "Tato dopravna neumožňuje rozvětvení! Z tohoto směru již do dopravny jeden úsek vstupuje!")});
    EXPECT_EQ(Main.Trat->Useky.Pocet(), 1);
    // The one entry is the track of A - H; the refused section has added nothing on this side.
    EXPECT_EQ(H->KolejeL.size(), 1u);
    EXPECT_TRUE(B->KolejeS.empty()) << "nothing of the refused section stays on its start";
    OveritShodu(); // the signals of the refused section are freed (the leak check sees it)
}

TEST_F(PrikazyEditoru, PrikazyBezChovaniJenSkonci) {
    TriDopravny();
    // The buttons are disabled and lie outside their group, so a user cannot reach them. A
    // disabled Qt button ignores click(), hence the direct calls of the handlers in the table
    // below.
    for (TTlacitko* b : {E->btnRozdelitHradlem, E->btnRozdelitHlaskou, E->btnRozdelitStanici,
                         E->btnRozdelitOdbockou, E->btnZmenitPocetKoleji}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_GE(b->y(), E->gbPropojit->height()) << "below the group's lower edge";
    }
    const struct {
        std::function<void()> Tlacitko;
        // This member hides nothing outside the struct: in the loop Stav is the editor's global
        // state and p.Stav the value expected for the case.
        int Stav;
    } pripady[] = {{[&] { E->btnRozdelitStaniciClick(); }, 6},
                   {[&] { E->btnRozdelitOdbockouClick(); }, 7},
                   {[&] { E->btnRozdelitHradlemClick(); }, 8},
                   {[&] { E->btnRozdelitHlaskouClick(); }, 9},
                   {[&] { E->btnZmenitPocetKolejiClick(); }, 12}};
    for (const auto& p : pripady) {
        p.Tlacitko();
        EXPECT_EQ(Stav, p.Stav);
        // The place is inside the square of A, whose centre is (150, 25) and whose edges are 20
        // away. Even a click that hits a point changes nothing and just resets the state.
        Pohyb(150, 30);
        Klik(150, 30);
        EXPECT_EQ(Stav, 0);
    }
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 3);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(PrikazyEditoru, VlozeniZrusenimDialoguNicNezmeni) {
    TriDopravny();
    const struct {
        // A pointer to a member lets one loop press different buttons of the same form; it is
        // applied to E inside the session.
        TTlacitko* TTratForm::*Tlacitko;
        const char* Okno;
    } pripady[] = {{&TTratForm::btnVlozitStanici, "StaniceForm"},
                   {&TTratForm::btnVlozitOdbocku, "OdbockaForm"},
                   {&TTratForm::btnVlozitHradlo, "HradloForm"},
                   {&TTratForm::btnVlozitHlasku, "HlaskaForm"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Okno);
        Editovat([&] {
            (E->*p.Tlacitko)->click();
            // Queued after the button and before the click in the picture: the button just arms
            // the command, and the dialog opens when a place is clicked.
            Skript.PriOkne([&](TFormular& f) {
                EXPECT_EQ(f.objectName(), QString::fromLatin1(p.Okno));
                f.close();
            });
            Klik(300, 300);
            EXPECT_EQ(Stav, 0);
        });
    }
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 3);
    EXPECT_EQ(E->ObrazyDopraven.size(), 3u);
    // The clicked place is still background, so a cancelled insertion leaves no drawing behind
    // either.
    EXPECT_EQ(Pixel(300, 300), Bila);
}

TEST_F(PrikazyEditoru, VlozeniCtyrDruhuNaMistoKliku) {
    Main.NovaTrat();
    // Laying out the empty line clears the schematic, so that every point found in it later was
    // inserted by this test.
    Rozlozit();
    Skript.Zpravy.clear();
    const struct {
        TTlacitko* TTratForm::*Tlacitko;
        const char* Trida;
        int X, Y;
    } pripady[] = {{&TTratForm::btnVlozitStanici, "TStanice", 100, 40},
                   {&TTratForm::btnVlozitOdbocku, "TOdbocka", 300, 80},
                   {&TTratForm::btnVlozitHradlo, "THradlo", 100, 200},
                   {&TTratForm::btnVlozitHlasku, "THlaska", 300, 260}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Trida);
        Editovat([&] {
            (E->*p.Tlacitko)->click();
            Skript.PriOkne([&](TFormular& f) {
                // The four dialogs are different classes that share the object names ledNazev and
                // btnOk, so one handler finds the widgets by name and serves them all.
                auto* nazev = f.findChild<QLineEdit*>(QStringLiteral("ledNazev"));
                ASSERT_NE(nazev, nullptr);
                nazev->setText(QString::fromLatin1(p.Trida) + QStringLiteral(" nová"));
                auto* ok = f.findChild<TTlacitko*>(QStringLiteral("btnOk"));
                ASSERT_NE(ok, nullptr);
                ok->click();
            });
            Klik(p.X, p.Y);
            EXPECT_EQ(Stav, 0);
        });
        // A new point is appended to the schematic, so the last entry is the one just inserted.
        // Its coordinates must be those of the click, not a place in the column.
        const RObrazDopravny& o = E->ObrazyDopraven.back();
        EXPECT_STREQ(o.Dopravna->NazevTridy(), p.Trida);
        EXPECT_EQ(o.Dopravna->Nazev, std::string(p.Trida) + " nová");
        EXPECT_EQ(o.X, p.X);
        EXPECT_EQ(o.Y, p.Y);
    }
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 4);
    OveritShodu();
    // Drawn where they were clicked: the station's square and the block post's circle.
    EXPECT_EQ(Pixel(80, 40), Cerna);
    // The block post is a circle, so its outline is probed with Okraj, while the station's left
    // edge is a plain pixel at 100 - 20 = 80.
    EXPECT_EQ(Okraj(100, 200), Cerna);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(PrikazyEditoru, UpravaDopravnyAUsekuVeSvemDialogu) {
    NacistTrat(TestovaciData("priklad.csv"));
    std::vector<QString> okna;
    // The list is captured by reference, which is fine because every session ends before this test
    // does. Each PriOkne serves one window, so the handler is queued again for each edit.
    auto zaznamenat = [&](TFormular& f) {
        okna.push_back(f.objectName() + QStringLiteral(": ") + f.windowTitle());
        f.close();
    };
    Editovat([&] {
        E->btnUpravitDopravnu->click();
        Skript.PriOkne(zaznamenat);
        KlikNa(0);
        EXPECT_EQ(Stav, 0);
        E->btnUpravitDopravnu->click();
        Skript.PriOkne(zaznamenat);
        KlikNa(1);
        E->btnUpravitUsek->click();
        Skript.PriOkne(zaznamenat);
        Klik(150, 100); // pick point of H1 - B
        EXPECT_EQ(Stav, 0);
    });
    // The dialog follows the kind of element clicked, and its title names the element: a point by
    // its own name, a section by both ends.
    EXPECT_EQ(okna, (std::vector<QString>{QStringLiteral("StaniceForm: A"), QStringLiteral("HradloForm: H1"),
                                          QStringLiteral("TratovyUsekForm: Traťový úsek: H1 - B")}));
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 3);
}

TEST_F(PrikazyEditoru, OdstraneniUdrziObrazAModelVSouladu) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    // Skalka (index 5) is a junction with three sections; Kamenec (7) a station with two.
    Editovat([&] {
        E->btnOdstranitDopravnu->click();
        KlikNa(5);
        EXPECT_EQ(Stav, 0);
        // The highlighted index is reset with the removal. Kept, it would denote the point that
        // moved down into the freed place.
        EXPECT_EQ(VybranaDopravna, -1);
    });
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 12);
    // Removing a point takes its sections along: three met at Skalka, so 9 remain.
    EXPECT_EQ(Main.Trat->Useky.Pocet(), 9);
    OveritShodu();
    Editovat([&] {
        E->btnOdstranitUsek->click();
        Klik(150, 50); // Horní Lesná - Ovčín
        E->btnOdstranitDopravnu->click();
        // The index is looked up by name at this moment, because the removal of Skalka moved
        // Kamenec from 7 down to 6.
        KlikNa(Index("Kamenec"));
        E->btnOdstranitDopravnu->click();
        KlikNa(Index("Lomnička"));
    });
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 10);
    // One section was removed by itself and two went with Kamenec, so 9 - 1 - 2 = 6. Lomnička had
    // already lost its section together with Skalka.
    EXPECT_EQ(Main.Trat->Useky.Pocet(), 6);
    OveritShodu();
    // Remove everything, point by point from the top: the schematic ends empty with the line.
    Editovat([&] {
        // Each pass removes index 0 and the next point moves up to it, so the loop ends. The
        // button is pressed in every pass because the command is over after one removal.
        while (!E->ObrazyDopraven.empty()) {
            E->btnOdstranitDopravnu->click();
            KlikNa(0);
            OveritShodu();
        }
    });
    EXPECT_TRUE(Main.Trat->Dopravny.JePrazdny());
    EXPECT_TRUE(Main.Trat->Useky.JePrazdny());
    EXPECT_TRUE(Skript.Zpravy.empty());
}

// A route points at elements of the line, so it must be forgotten as soon as one of them is
// removed. A removal beside the route has to leave the route, the stop list and the diagram alone.
TEST_F(PrikazyEditoru, OdstraneniPrvkuCestyZapomeneCestuHlavnihoOkna) {
    const QString trat = QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv");
    const struct {
        const char* Nazev;
        bool Usek; // a section (by its pick point between the two points) or a point
        const char* Prvek;
        bool ZapomeneCestu;
    } pripady[] = {
        {"a point of the route", false, "Ovčín", true},
        {"a section of the route", true, "Ovčín", true}, // Ovčín - Bukovec
        {"a point beside the route", false, "Lomnička", false},
        {"a section beside the route", true, "Kamenice", false}, // Mlýnek - Kamenice
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // The line the last case changed is let go without saving it.
        if (Main.Trat && F->TratZmenena())
            Skript.UlozitZmeny(TVysledek::Ne);
        else if (Main.Trat)
            Skript.Odpovedet(true);
        // Each case loads the line afresh, since the one before has removed an element. The answer
        // to the question about the old line must already be queued here.
        NacistTrat(trat);
        VybratCestu("Horní Lesná", "Kamenec");
        ASSERT_FALSE(F->Cesta.Useky.empty());
        E->Cesta = F->Cesta; // the editor's own copy, as after picking
        const size_t pocet = static_cast<size_t>(F->clbStanice->Pocet());
        // Asking for the canvas makes the picture non-empty, which stands in for a computed
        // diagram; the next line confirms it.
        F->imgGrafikon->Platno(); // the diagram of an earlier run
        ASSERT_FALSE(F->imgGrafikon->JePrazdny());
        Editovat([&] {
            const int i = Index(p.Prvek);
            if (p.Usek) {
                E->btnOdstranitUsek->click();
                const RObrazDopravny& o = E->ObrazyDopraven[static_cast<size_t>(i)];
                // Neighbours in the column are 50 apart, so a section's pick point is 25 from
                // either end. For Kamenice the section above is meant, for Ovčín the one below.
                Klik(o.X, o.Y + (std::string(p.Prvek) == "Kamenice" ? -25 : 25));
            } else {
                E->btnOdstranitDopravnu->click();
                KlikNa(i);
            }
        });
        OveritShodu();
        if (p.ZapomeneCestu) {
            EXPECT_TRUE(F->Cesta.Dopravny.empty());
            EXPECT_TRUE(F->Cesta.Useky.empty());
            EXPECT_EQ(F->clbStanice->Pocet(), 0);
            EXPECT_TRUE(F->lblZ->text().isEmpty());
            EXPECT_TRUE(F->lblDo->text().isEmpty());
            EXPECT_TRUE(F->imgGrafikon->JePrazdny()) << "no diagram of a route that is gone";
            EXPECT_TRUE(E->Cesta.Dopravny.empty());
            // Počítat now refuses instead of computing a route over freed elements.
            Skript.Zpravy.clear();
            // A normative is loaded so that Počítat has its other input and the complaint can be
            // about the route. It is dropped again below, so that the next case starts without
            // one.
            NacistNormativ(QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
            F->miPocitat->trigger();
            EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrána cesta!")});
            Main.ZrusitNormativ();
        } else {
            EXPECT_FALSE(F->Cesta.Useky.empty());
            EXPECT_EQ(static_cast<size_t>(F->clbStanice->Pocet()), pocet);
            EXPECT_EQ(F->lblZ->text(), QStringLiteral("Horní Lesná"));
            EXPECT_EQ(F->lblDo->text(), QStringLiteral("Kamenec"));
            EXPECT_FALSE(F->imgGrafikon->JePrazdny());
            EXPECT_FALSE(E->Cesta.Useky.empty());
        }
        Skript.Zpravy.clear();
    }
}

TEST_F(PrikazyEditoru, SeznamZastaveniSledujePrejmenovaniAZmenyZastavek) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    VybratCestu("Horní Lesná", "Kamenec");
    // A ticked entry gets a leading "+", so one comparison covers the names, their order and the
    // ticks.
    auto polozky = [this] {
        std::vector<std::string> l;
        for (int i = 0; i < F->clbStanice->Pocet(); ++i)
            l.push_back((F->clbStanice->Zaskrtnuto(i) ? "+" : "") + F->clbStanice->Text(i).toStdString());
        return l;
    };
    auto zaskrtnout = [this](const char* paNazev) {
        for (int i = 0; i < F->clbStanice->Pocet(); ++i)
            if (F->clbStanice->Text(i) == QString::fromUtf8(paNazev))
                F->clbStanice->NastavitZaskrtnuti(i, true);
    };
    zaskrtnout("Bukovec");
    zaskrtnout("Stará Ves");
    const std::vector<std::string> pred = polozky();
    // This also guards the find further down, whose result is dereferenced: without the entry it
    // would be the end of the list.
    ASSERT_EQ(std::count(pred.begin(), pred.end(), "+Stará Ves"), 1);

    // The section Bukovec - Na Vrších through its dialog, the halt through its own.
    auto usekSVsi = [this]() -> int {
        // Both names are accepted because the helper is used before and after the halt is renamed.
        // It returns -1 when no section has the halt.
        for (size_t i = 0; i < E->ObrazyUseku.size(); ++i)
            for (const TZastavka* z : E->ObrazyUseku[i].Usek->Zastavky.Prvky())
                if (z->Nazev == "Stará Ves" || z->Nazev == "Nová Ves")
                    return static_cast<int>(i);
        return -1;
    };
    auto upravitUsek = [&](std::function<void()> paVDialogu) {
        Editovat([&] {
            const int u = usekSVsi();
            ASSERT_GE(u, 0);
            E->btnUpravitUsek->click();
            // The caller's steps run while the section dialog is open, and OK then confirms them.
            // Capturing by reference works because the click below does not return before the
            // dialog is closed.
            Skript.PriOkne([&](TFormular& f) {
                ASSERT_EQ(&f, TratovyUsekForm);
                paVDialogu();
                TratovyUsekForm->btnOk->click();
            });
            Klik(E->ObrazyUseku[static_cast<size_t>(u)].X, E->ObrazyUseku[static_cast<size_t>(u)].Y);
        });
    };
    auto vybratZastavku = [](const char* paNazev) {
        for (int i = 0; i < TratovyUsekForm->clbZastavky->Pocet(); ++i)
            if (TratovyUsekForm->clbZastavky->Text(i) == QString::fromUtf8(paNazev))
                TratovyUsekForm->clbZastavky->Vybrat(i);
    };

    upravitUsek([&] {
        vybratZastavku("Stará Ves");
        // The halt dialog opens from within the section dialog, so its answer is queued here, just
        // before the button that opens it.
        Skript.PriOkne([](TFormular&) {
            ZastavkaForm->ledNazev->setText(QStringLiteral("Nová Ves"));
            ZastavkaForm->btnOk->click();
        });
        TratovyUsekForm->btnUpravitZastavku->click();
    });
    EXPECT_TRUE(Skript.Zpravy.empty());
    // The expected list is the old one with a single entry exchanged, so a changed order or a lost
    // tick elsewhere fails too.
    std::vector<std::string> cekane = pred;
    *std::find(cekane.begin(), cekane.end(), "+Stará Ves") = "+Nová Ves";
    EXPECT_EQ(polozky(), cekane) << "the tick stays with the renamed halt";

    // Počítat stops where the list says: the ticked names are names of the route.
    const StringArray kandidati = KandidatiZastaveni(F->Cesta);
    for (int i = 0; i < F->clbStanice->Pocet(); ++i)
        EXPECT_EQ(F->clbStanice->Text(i).toStdString(), kandidati[static_cast<size_t>(i)]);

    // A renamed end of the route: Z: follows.
    Editovat([&] { Main.Trat->Dopravny.Najit("Horní Lesná")->Nazev = "Lesná"; });
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("Lesná"));
    EXPECT_EQ(F->clbStanice->Text(0), QStringLiteral("Lesná"));

    // The halt removed in the section dialog leaves the list; the other tick stays.
    upravitUsek([&] {
        vybratZastavku("Nová Ves");
        TratovyUsekForm->btnOdebratZastavku->click();
    });
    const std::vector<std::string> po = polozky();
    EXPECT_EQ(po.size(), pred.size() - 1);
    EXPECT_EQ(std::count(po.begin(), po.end(), "+Nová Ves"), 0);
    EXPECT_EQ(std::count(po.begin(), po.end(), "+Bukovec"), 1);
    // A halt belongs to a section and is not an element of the route itself, so removing it
    // shortens the list and keeps the route.
    EXPECT_FALSE(F->Cesta.Useky.empty());
}

TEST_F(EditorTrati, EditovatBezTratiSeZepta) {
    // The answer is no, so neither a line nor an editor session comes from this question.
    Skript.Odpovedet(false);
    F->miTratEditovat->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Trať neexistuje"));
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Není vytvořena žádná trať. Chcete vytvořit novou?"));
    EXPECT_FALSE(Main.Trat);

    Skript.Odpovedet(true);
    Editovat([&] {
        ASSERT_TRUE(Main.Trat);
        // The editor works on the main program's own line through a plain pointer, not on a copy.
        EXPECT_EQ(E->Trat, Main.Trat.get());
        EXPECT_TRUE(E->gbVlozit->isVisible());
        EXPECT_TRUE(E->gbOdstranit->isVisible());
        EXPECT_FALSE(E->gbCesta->isVisible());
    });
    EXPECT_TRUE(Skript.Zpravy.empty()) << "a new line is handed over without a layout";

    // Editing ends the "loaded" state: a following Trať > Nová lays nothing out.
    Skript.Odpovedet(true);
    NacistTrat(TestovaciData("priklad.csv"));
    EXPECT_TRUE(F->TratNactena);
    // An empty session is enough: opening and closing the editor ends the loaded state, even
    // without a change.
    Editovat([] {});
    EXPECT_FALSE(F->TratNactena);
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty());
    // The new line is empty, and the points of the line loaded before must not remain in the
    // schematic.
    EXPECT_TRUE(E->ObrazyDopraven.empty());
}
