// Úpravy > Zpět and Znovu of the line editor: every change of the line or the picture made by a
// command is one step back, the line file and the picture come back exactly, and the main
// window's route and title follow.
#include "Editor.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fStanice.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fZastavka.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clZastavka.h"
#include "storage/dmTrat.h"

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <QLineEdit>
#include <QTest>

namespace {

std::string TextTrati() {
    std::string text;
    EXPECT_TRUE(TTratDM().ZapsatText(*Main.Trat, text));
    return text;
}

// The next dialog of a point: paNazev (and paPoloha when given) typed, then OK.
void VyplnitDopravnu(TSkript& paSkript, const QString& paNazev, const QString& paPoloha = {}) {
    paSkript.PriOkne([paNazev, paPoloha](TFormular& f) {
        auto* nazev = f.findChild<QLineEdit*>(QStringLiteral("ledNazev"));
        auto* poloha = f.findChild<QLineEdit*>(QStringLiteral("ledPoloha"));
        auto* ok = f.findChild<TTlacitko*>(QStringLiteral("btnOk"));
        ASSERT_TRUE(nazev && poloha && ok) << f.objectName().toStdString();
        nazev->setText(paNazev);
        if (!paPoloha.isEmpty())
            poloha->setText(paPoloha);
        ok->click();
    });
}

} // namespace

class ZpetEditoru : public EditorTrati {
protected:
    // The line file and the picture: each place with its point's name, each section's place by
    // the names of its ends.
    struct RStav {
        std::string Text;
        std::vector<std::tuple<std::string, int, int>> Mista;
        std::vector<std::tuple<std::string, std::string, int, int>> Useky;
        bool operator==(const RStav&) const = default;
    };
    RStav Stav() const {
        RStav s{TextTrati(), {}, {}};
        for (const RObrazDopravny& o : E->ObrazyDopraven)
            s.Mista.emplace_back(o.Dopravna->Nazev, o.X, o.Y);
        for (const RObrazUseku& u : E->ObrazyUseku)
            s.Useky.emplace_back(u.Usek->PocatecniDopravna->Nazev, u.Usek->KoncovaDopravna->Nazev, u.X, u.Y);
        return s;
    }

    // A right-button drag of point paIndex to (x, y), in small steps so that the point stays the
    // one nearest to the mouse.
    void Tahnout(int paIndex, int paX, int paY) {
        const RObrazDopravny o = E->ObrazyDopraven.at(static_cast<size_t>(paIndex));
        Pohyb(o.X, o.Y);
        const int kroku = std::max(std::abs(paX - o.X), std::abs(paY - o.Y)) / 3 + 1;
        for (int k = 1; k <= kroku; ++k)
            Pohyb(o.X + (paX - o.X) * k / kroku, o.Y + (paY - o.Y) * k / kroku, Qt::RightButton);
        const QPointF bod(paX, paY);
        QMouseEvent nahoru(QEvent::MouseButtonRelease, bod, E->imgTrat->mapToGlobal(bod), Qt::RightButton,
                           Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(E->imgTrat, &nahoru);
    }

    // One random command of the editor, carried out as a user would through buttons, clicks and
    // the dialogs; True when it was Zpět or Znovu.
    bool NahodnyPrikaz(std::mt19937& paNahoda, int paCislo) {
        const auto nahodne = [&](int paDo) { return std::uniform_int_distribution<int>(0, paDo)(paNahoda); };
        const int dopraven = static_cast<int>(E->ObrazyDopraven.size());
        const int useku = static_cast<int>(E->ObrazyUseku.size());
        const QString nazev = QStringLiteral("N") + QString::number(paCislo);
        switch (nahodne(8)) {
        case 0: { // insert one of the four kinds
            TTlacitko* tlacitka[] = {E->btnVlozitStanici, E->btnVlozitOdbocku, E->btnVlozitHradlo,
                                     E->btnVlozitHlasku};
            tlacitka[nahodne(3)]->click();
            VyplnitDopravnu(Skript, nazev, QString::number(nahodne(40)));
            Klik(20 + nahodne(420), 20 + nahodne(420));
            break;
        }
        case 1: { // connect two points; the line may refuse
            if (dopraven < 2)
                return false;
            const int a = nahodne(dopraven - 1), b = nahodne(dopraven - 1);
            const auto dosazitelne = [this](int i) {
                const RObrazDopravny& o = E->ObrazyDopraven[static_cast<size_t>(i)];
                return E->NajitDopravnu(o.X, o.Y + 5) == i && E->NajitDopravnu(o.X, o.Y - 5) == i;
            };
            if (a == b || !dosazitelne(a) || !dosazitelne(b))
                return false; // places on top of each other: the clicks would not reach both
            E->sedPocetKoleji->setValue(1 + nahodne(1));
            E->btnPropojit->click();
            for (int i = 0; i < E->sedPocetKoleji->value() * 2; ++i)
                Skript.PriOkne(
                    [](TFormular& f) { f.findChild<TTlacitko*>(QStringLiteral("btnOk"))->click(); });
            KlikDole(a);
            KlikNahore(b);
            break;
        }
        case 2: // remove a point
            if (dopraven == 0)
                return false;
            E->btnOdstranitDopravnu->click();
            KlikNa(nahodne(dopraven - 1));
            break;
        case 3: // remove a section
            if (useku == 0)
                return false;
            E->btnOdstranitUsek->click();
            {
                const RObrazUseku& u = E->ObrazyUseku[static_cast<size_t>(nahodne(useku - 1))];
                Klik(u.X, u.Y);
            }
            break;
        case 4: // drag a point
            if (dopraven == 0)
                return false;
            Tahnout(nahodne(dopraven - 1), 10 + nahodne(440), 10 + nahodne(440));
            break;
        case 5: // a point renamed and moved in its dialog
            if (dopraven == 0)
                return false;
            E->btnUpravitDopravnu->click();
            VyplnitDopravnu(Skript, nazev, QString::number(nahodne(40)));
            KlikNa(nahodne(dopraven - 1));
            break;
        case 6: // a point's dialog cancelled
            if (dopraven == 0)
                return false;
            E->btnUpravitDopravnu->click();
            Skript.PriOkne([](TFormular& f) { f.close(); });
            KlikNa(nahodne(dopraven - 1));
            break;
        case 7: { // a section's dialog: a halt or a speed board added, then OK
            if (useku == 0)
                return false;
            const bool zastavka = nahodne(1) == 0;
            const QString poloha = QString::number(nahodne(40));
            E->btnUpravitUsek->click();
            Skript.PriOkne([this, zastavka, nazev, poloha](TFormular&) {
                Skript.PriOkne([zastavka, nazev, poloha](TFormular& f) {
                    if (zastavka)
                        f.findChild<QLineEdit*>(QStringLiteral("ledNazev"))->setText(nazev);
                    else
                        RychlostnikForm->ledRychlost->setText(QStringLiteral("60"));
                    f.findChild<QLineEdit*>(QStringLiteral("ledPoloha"))->setText(poloha);
                    f.findChild<TTlacitko*>(QStringLiteral("btnOk"))->click();
                });
                if (zastavka)
                    TratovyUsekForm->btnPridatZastavku->click();
                else
                    TratovyUsekForm->btnRychlostnik1L->click();
                TratovyUsekForm->btnOk->click();
            });
            const RObrazUseku& u = E->ObrazyUseku[static_cast<size_t>(nahodne(useku - 1))];
            Klik(u.X, u.Y);
            break;
        }
        default: // Zpět or Znovu in between
            if (nahodne(1) == 0)
                E->miZpet->trigger();
            else
                E->miZnovu->trigger();
            return true;
        }
        return false;
    }
};

// For random sequences of commands, every state the history passes through comes back exactly
// when going back and forth, the first one being the line file as it was loaded.
class ZpetNahodne : public ZpetEditoru, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ZpetNahodne, ZpetAZnovuVratiKazdyStavBajtProBajt) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    VybratCestu("Horní Lesná", "Kamenec");
    std::mt19937 nahoda(GetParam());
    const std::string soubor = TextTrati();
    const QString nadpis = F->windowTitle();
    Editovat([&] {
        std::vector<RStav> stavy{Stav()};
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            const int pred = E->Historie->index();
            const bool historie = NahodnyPrikaz(nahoda, i);
            ::Stav = 0; // a refused connection stays selected
            const int po = E->Historie->index();
            if (historie || po == pred) {
                ASSERT_EQ(Stav(), stavy[static_cast<size_t>(po)]) << "a change that cannot be undone";
            } else {
                ASSERT_EQ(po, pred + 1);
                stavy.resize(static_cast<size_t>(po) + 1);
                stavy[static_cast<size_t>(po)] = Stav();
            }
            OveritShodu();
        }
        Skript.Zpravy.clear(); // the line's refusals of some connections
        ASSERT_EQ(static_cast<size_t>(E->Historie->count()) + 1, stavy.size());
        ASSERT_EQ(Stav(), stavy[static_cast<size_t>(E->Historie->index())]);
        const RStav konec = stavy.back();
        ASSERT_GT(E->Historie->count(), 5);
        while (E->miZpet->isEnabled()) {
            E->miZpet->trigger();
            ASSERT_EQ(Stav(), stavy[static_cast<size_t>(E->Historie->index())]) << E->Historie->index();
            OveritShodu();
        }
        EXPECT_EQ(E->Historie->index(), 0);
        EXPECT_EQ(TextTrati(), soubor);
        while (E->miZnovu->isEnabled()) {
            E->miZnovu->trigger();
            ASSERT_EQ(Stav(), stavy[static_cast<size_t>(E->Historie->index())]);
        }
        EXPECT_EQ(Stav(), konec);
        while (E->miZpet->isEnabled())
            E->miZpet->trigger();
    });
    EXPECT_TRUE(Skript.Zpravy.empty());
    // Back at the loaded line: nothing to save, and the route whole again or dropped, never stale.
    EXPECT_EQ(F->windowTitle(), nadpis);
    if (!F->Cesta.Useky.empty()) {
        EXPECT_NO_THROW(OveritCestu(*Main.Trat, F->Cesta));
    }
}

INSTANTIATE_TEST_SUITE_P(Semena, ZpetNahodne, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST_F(ZpetEditoru, NabidkaNeseNazevPrikazuAZkratky) {
    Main.NovaTrat();
    Rozlozit();
    EXPECT_EQ(E->miZpet->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(E->miZnovu->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                            QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    Editovat([&] {
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět"));
        EXPECT_FALSE(E->miZpet->isEnabled());
        EXPECT_FALSE(E->miZnovu->isEnabled());
        E->btnVlozitStanici->click();
        VyplnitDopravnu(Skript, QStringLiteral("Dolní & Horní"));
        Klik(100, 100);
        E->btnVlozitHradlo->click();
        VyplnitDopravnu(Skript, QStringLiteral("H"));
        Klik(100, 300);
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Vložit hradlo"));
        EXPECT_TRUE(E->miZpet->isEnabled());
        // The key of the editor's own window.
        E->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(E));
        QTest::keyClick(E->imgTrat, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 1);
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Vložit stanici"));
        EXPECT_EQ(E->miZnovu->text(), QStringLiteral("Z&novu: Vložit hradlo"));
        EXPECT_TRUE(E->miZnovu->isEnabled());
        E->btnOdstranitDopravnu->click();
        KlikNa(0);
        // A new command takes the place of what could be done again.
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Odstranit dopravnu Dolní && Horní"));
        EXPECT_EQ(E->miZnovu->text(), QStringLiteral("Z&novu"));
        EXPECT_FALSE(E->miZnovu->isEnabled());
    });
    // Picking a route is no editing: the history waits.
    VybiratCestu([&] {
        EXPECT_FALSE(E->miZpet->isEnabled());
        E->miZpet->trigger();
    });
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 0);
    // Another line has a history of its own.
    Editovat([&] { EXPECT_TRUE(E->miZpet->isEnabled()); });
    Main.NovaTrat();
    Rozlozit();
    Editovat([&] { EXPECT_FALSE(E->miZpet->isEnabled()); });
}

TEST_F(ZpetEditoru, TazeniJeJedenKrokAMistaSeVrati) {
    NacistTrat(TestovaciData("priklad.csv"));
    const RStav pred = Stav();
    Editovat([&] {
        Tahnout(1, 300, 200);
        ASSERT_EQ(E->ObrazyDopraven[1].X, 300);
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Přesunout dopravnu ") +
                                         QString::fromStdString(E->ObrazyDopraven[1].Dopravna->Nazev));
        Tahnout(2, 60, 400);
        EXPECT_EQ(E->Historie->count(), 2);
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Přesunout dopravnu ") +
                                         QString::fromStdString(E->ObrazyDopraven[2].Dopravna->Nazev));
        E->miZpet->trigger();
        E->miZpet->trigger();
        EXPECT_EQ(Stav(), pred);
        EXPECT_EQ(Pixel(150, 75 - VelikostStanice), Cerna) << "drawn at its old place again";
        E->miZnovu->trigger();
        EXPECT_EQ(E->ObrazyDopraven[1].X, 300);
        EXPECT_EQ(E->ObrazyDopraven[1].Y, 200);
        // A right click without a move is no command.
        const int pocet = E->Historie->count();
        Klik(10, 10, Qt::RightButton);
        EXPECT_EQ(E->Historie->count(), pocet);
    });
    OveritShodu();
}

TEST_F(ZpetEditoru, UpravaVDialoguJeJedenKrokZrusenyZadny) {
    NacistTrat(TestovaciData("priklad.csv"));
    const std::string soubor = TextTrati();
    std::string poUprave;
    const auto* a = static_cast<const TStanice*>(Main.Trat->Dopravny.Najit("A"));
    const auto nastupist =
        std::count_if(a->Nastupiste.begin(), a->Nastupiste.end(), [](const auto& n) { return n != nullptr; });
    Editovat([&] {
        // Station A: a platform added in its own small dialog, then the name, then OK.
        E->btnUpravitDopravnu->click();
        Skript.PriOkne([&](TFormular& f) {
            ASSERT_EQ(&f, StaniceForm);
            Skript.PriOkne([](TFormular&) {
                NastupisteForm->ledZacatek->setText(QStringLiteral("0,1"));
                NastupisteForm->ledKonec->setText(QStringLiteral("0,3"));
                NastupisteForm->btnOk->click();
            });
            StaniceForm->btnPridatNastupiste->click();
            StaniceForm->ledNazev->setText(QStringLiteral("Áčko"));
            StaniceForm->btnOk->click();
        });
        KlikNa(0);
        EXPECT_EQ(E->Historie->count(), 1);
        EXPECT_EQ(E->miZpet->text(), QStringLiteral("&Zpět: Upravit stanici A"));
        poUprave = TextTrati();
        EXPECT_NE(poUprave, soubor);
        // Cancelled without a change: nothing to go back to.
        E->btnUpravitDopravnu->click();
        Skript.PriOkne([](TFormular& f) { f.close(); });
        KlikNa(0);
        EXPECT_EQ(E->Historie->count(), 1);
        E->miZpet->trigger();
        EXPECT_EQ(TextTrati(), soubor);
        EXPECT_EQ(E->ObrazyDopraven[0].Dopravna->Nazev, "A");
        // The dialog shows the line as it now is.
        E->btnUpravitDopravnu->click();
        Skript.PriOkne([nastupist](TFormular&) {
            EXPECT_EQ(StaniceForm->ledNazev->text(), QStringLiteral("A"));
            EXPECT_EQ(StaniceForm->clbNastupiste->Pocet(), nastupist);
            StaniceForm->close();
        });
        KlikNa(0);
        E->miZnovu->trigger();
        EXPECT_EQ(TextTrati(), poUprave);
        // A platform added and the dialog then cancelled: the platform stays, and is a step back.
        E->btnUpravitDopravnu->click();
        Skript.PriOkne([&](TFormular&) {
            Skript.PriOkne([](TFormular&) {
                NastupisteForm->ledZacatek->setText(QStringLiteral("0,5"));
                NastupisteForm->ledKonec->setText(QStringLiteral("0,6"));
                NastupisteForm->btnOk->click();
            });
            StaniceForm->btnPridatNastupiste->click();
            StaniceForm->close();
        });
        KlikNa(0);
        EXPECT_EQ(E->Historie->count(), 2);
        EXPECT_NE(TextTrati(), poUprave);
        E->miZpet->trigger();
        EXPECT_EQ(TextTrati(), poUprave);
    });
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(ZpetEditoru, CestaHlavnihoOknaSledujeZpet) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    VybratCestu("Horní Lesná", "Kamenec");
    const int polozek = F->clbStanice->Pocet();
    for (int i = 0; i < polozek; ++i)
        if (F->clbStanice->Text(i) == QStringLiteral("Stará Ves"))
            F->clbStanice->NastavitZaskrtnuti(i, true);
    auto zaskrtnute = [this] {
        std::vector<QString> l;
        for (int i = 0; i < F->clbStanice->Pocet(); ++i)
            if (F->clbStanice->Zaskrtnuto(i))
                l.push_back(F->clbStanice->Text(i));
        return l;
    };
    auto usekSVsi = [this]() -> int {
        for (size_t i = 0; i < E->ObrazyUseku.size(); ++i)
            for (const TZastavka* z : E->ObrazyUseku[i].Usek->Zastavky.Prvky())
                if (z->Nazev == "Stará Ves")
                    return static_cast<int>(i);
        return -1;
    };
    Editovat([&] {
        // The halt renamed in its section's dialog, then undone: the tick follows it back.
        const int u = usekSVsi();
        ASSERT_GE(u, 0);
        E->btnUpravitUsek->click();
        Skript.PriOkne([&](TFormular&) {
            for (int i = 0; i < TratovyUsekForm->clbZastavky->Pocet(); ++i)
                if (TratovyUsekForm->clbZastavky->Text(i) == QStringLiteral("Stará Ves"))
                    TratovyUsekForm->clbZastavky->Vybrat(i);
            Skript.PriOkne([](TFormular&) {
                ZastavkaForm->ledNazev->setText(QStringLiteral("Nová Ves"));
                ZastavkaForm->btnOk->click();
            });
            TratovyUsekForm->btnUpravitZastavku->click();
            TratovyUsekForm->btnOk->click();
        });
        Klik(E->ObrazyUseku[static_cast<size_t>(u)].X, E->ObrazyUseku[static_cast<size_t>(u)].Y);
        E->miZpet->trigger();
        ASSERT_FALSE(F->Cesta.Useky.empty());
        EXPECT_NO_THROW(OveritCestu(*Main.Trat, F->Cesta));
        EXPECT_EQ(zaskrtnute(), std::vector<QString>{QStringLiteral("Stará Ves")});
        E->miZnovu->trigger();
        EXPECT_EQ(zaskrtnute(), std::vector<QString>{QStringLiteral("Nová Ves")});
        EXPECT_NO_THROW(OveritCestu(*Main.Trat, F->Cesta));

        // A point off the route removed and brought back: the route stays.
        E->btnOdstranitDopravnu->click();
        KlikNa(Index("Lomnička"));
        ASSERT_FALSE(F->Cesta.Useky.empty());
        E->miZpet->trigger();
        EXPECT_NO_THROW(OveritCestu(*Main.Trat, F->Cesta));
        EXPECT_EQ(F->clbStanice->Pocet(), polozek);

        // The route's end removed drops the route; back and forth again, it stays dropped and
        // nothing points at a freed point.
        E->btnOdstranitDopravnu->click();
        KlikNa(Index("Kamenec"));
        EXPECT_TRUE(F->Cesta.Useky.empty());
        E->miZpet->trigger();
        E->miZnovu->trigger();
        E->miZpet->trigger();
        EXPECT_TRUE(F->Cesta.Useky.empty());
        EXPECT_EQ(F->lblZ->text(), QString());
    });
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(ZpetEditoru, ZmenaMimoHistoriiSeZpetNezahodi) {
    NacistTrat(TestovaciData("priklad.csv"));
    Editovat([&] {
        E->btnOdstranitUsek->click();
        Klik(E->ObrazyUseku[0].X, E->ObrazyUseku[0].Y);
        ASSERT_TRUE(E->miZpet->isEnabled());
        // Whoever holds the line changed it beside the editor's commands: Zpět would lose that.
        Main.Trat->Dopravny.Najit("A")->Nazev = "A2";
        E->miZpet->trigger();
        EXPECT_EQ(Main.Trat->Dopravny.Najit("A2")->Nazev, "A2");
        EXPECT_FALSE(E->miZpet->isEnabled());
    });
}

TEST_F(ZpetEditoru, StavSeStejnymiNazvyJdeVratit) {
    // Two points of one name cannot be read back from the file, yet the history holds them.
    Main.NovaTrat();
    Rozlozit();
    Editovat([&] {
        for (int y : {100, 300}) {
            E->btnVlozitStanici->click();
            VyplnitDopravnu(Skript, QStringLiteral("Stejná"));
            Klik(100, y);
        }
        E->btnPropojit->click();
        Skript.PriOkne([](TFormular& f) { f.close(); });
        Skript.PriOkne([](TFormular& f) { f.close(); });
        KlikDole(0);
        KlikNahore(1);
        ASSERT_EQ(Main.Trat->Useky.Pocet(), 1);
        EXPECT_EQ(E->Historie->count(), 3);
        E->miZpet->trigger();
        EXPECT_EQ(Main.Trat->Useky.Pocet(), 0);
        E->miZnovu->trigger();
        ASSERT_EQ(Main.Trat->Useky.Pocet(), 1);
        const TTratovyUsek* u = Main.Trat->Useky.Posledni();
        EXPECT_EQ(u->PocatecniDopravna, E->ObrazyDopraven[0].Dopravna);
        EXPECT_EQ(u->KoncovaDopravna, E->ObrazyDopraven[1].Dopravna);
        // A name with ";" is no trouble for a point either; for a signal the file cannot hold it,
        // so that section cannot be gone back to and the history starts again after it.
        E->btnUpravitDopravnu->click();
        VyplnitDopravnu(Skript, QStringLiteral("Jedna;dvě"));
        KlikNa(0);
        EXPECT_EQ(E->Historie->count(), 4);
        E->btnPropojit->click();
        Skript.PriOkne([](TFormular&) {
            KryjiciDopravnuForm->ledOznaceni->setText(QStringLiteral("1;L"));
            KryjiciDopravnuForm->btnOk->click();
        });
        Skript.PriOkne([](TFormular& f) { f.close(); });
        KlikDole(0);
        KlikNahore(1);
        ASSERT_EQ(Main.Trat->Useky.Pocet(), 2);
        EXPECT_EQ(E->Historie->count(), 0);
        EXPECT_FALSE(E->miZpet->isEnabled());
        for (int i = 0; i < 2; ++i) {
            E->btnOdstranitUsek->click();
            Klik(E->ObrazyUseku[0].X, E->ObrazyUseku[0].Y);
        }
        EXPECT_EQ(Main.Trat->Useky.Pocet(), 0);
        EXPECT_EQ(E->Historie->count(), 0);
        E->btnVlozitHlasku->click();
        VyplnitDopravnu(Skript, QStringLiteral("C"));
        Klik(300, 200);
        EXPECT_EQ(E->Historie->count(), 1);
        E->miZpet->trigger();
        EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 2);
    });
    OveritShodu();
}

TEST_F(ZpetEditoru, HlavniOknoVratiUpravuIPoZavreniEditoru) {
    NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    VybratCestu("Horní Lesná", "Kamenec");
    const QString nadpis = F->windowTitle();
    const std::string soubor = TextTrati();
    EXPECT_FALSE(F->miZpet->isEnabled());
    EXPECT_EQ(F->miZpet->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(F->miZnovu->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                            QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    Editovat([&] {
        E->btnOdstranitDopravnu->click();
        KlikNa(Index("Lomnička"));
    });
    EXPECT_EQ(F->windowTitle(), nadpis + QStringLiteral(" *"));
    EXPECT_EQ(F->miZpet->text(), QStringLiteral("&Zpět: Odstranit dopravnu Lomnička"));
    ASSERT_TRUE(F->miZpet->isEnabled());
    F->miZpet->trigger();
    EXPECT_EQ(TextTrati(), soubor);
    EXPECT_EQ(F->windowTitle(), nadpis) << "the mark of unsaved changes follows";
    ASSERT_FALSE(F->Cesta.Useky.empty());
    EXPECT_NO_THROW(OveritCestu(*Main.Trat, F->Cesta));
    EXPECT_EQ(F->miZnovu->text(), QStringLiteral("Z&novu: Odstranit dopravnu Lomnička"));
    // The editor opens on the line as it now is, its picture included.
    Editovat([&] {
        EXPECT_GE(Index("Lomnička"), 0);
        OveritShodu();
    });
    F->miZnovu->trigger();
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 12);
    EXPECT_EQ(F->windowTitle(), nadpis + QStringLiteral(" *"));
    // A new line starts with no history.
    Skript.UlozitZmeny(TVysledek::Ne);
    F->miTratNova->trigger();
    EXPECT_FALSE(F->miZpet->isEnabled());
    EXPECT_FALSE(F->miZnovu->isEnabled());
    EXPECT_EQ(F->miZpet->text(), QStringLiteral("&Zpět"));
}

TEST_F(ZpetEditoru, CtrlZVPoliVraciNejdrivPsaniPakTrat) {
    NacistTrat(TestovaciData("priklad.csv"));
    Editovat([&] {
        E->btnOdstranitUsek->click();
        Klik(E->ObrazyUseku[0].X, E->ObrazyUseku[0].Y);
    });
    const int useku = Main.Trat->Useky.Pocet();
    F->show();
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F));
    F->ledVaha->setFocus();
    const QString vaha = F->ledVaha->text();
    QTest::keyClicks(F->ledVaha, QStringLiteral("5"));
    ASSERT_NE(F->ledVaha->text(), vaha);
    // What was typed goes first, then the line.
    QTest::keyClick(F->ledVaha, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(F->ledVaha->text(), vaha);
    EXPECT_EQ(Main.Trat->Useky.Pocet(), useku);
    QTest::keyClick(F->ledVaha, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Main.Trat->Useky.Pocet(), useku + 1);
    EXPECT_EQ(F->ledVaha->text(), vaha);
    // Both keys of Znovu, from anywhere.
    F->clbStanice->setFocus();
    QTest::keyClick(F->clbStanice, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Main.Trat->Useky.Pocet(), useku);
    QTest::keyClick(F->clbStanice, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(F->ledVaha, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Main.Trat->Useky.Pocet(), useku);
    EXPECT_TRUE(Skript.Zpravy.empty());
    F->hide();
}
