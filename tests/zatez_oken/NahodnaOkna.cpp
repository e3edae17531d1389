/*
 * Drives the program's windows with random input in place of a user. While the object lives it is
 * the registered interface, so the modal windows, messages and file choices that the program asks
 * for arrive here and are answered by chance. KrokHlavnihoOkna makes one step in the main window;
 * a window opened by that step comes in through UkazatModalne, which acts in it, closes it and
 * returns its result, calling itself again for windows opened from inside. Hloubka_ counts that
 * nesting, and the methods share a short log of recent actions, read with Zaznam.
 */
#include "NahodnaOkna.h"

#include "app/fCisloKoleje.h"
#include "app/fMain.h"
#include "editor/fTrat.h"
#include "platform/Bitmapy.h"
#include "platform/Mrizka.h"
#include "platform/Ovladace.h"
#include "platform/Seznam.h"
#include "platform/fDotaz.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Zapsat drops the oldest line beyond this count, so the log shows the last steps and not the
// whole run.
constexpr size_t DelkaZaznamu = 60;
// Bounds the recursion of UkazatModalne. Hloubka_ is raised before the comparison, so windows at
// depths 1 to 4 are acted in and one at depth 5 is closed at once.
constexpr int NejvetsiHloubka = 4;

std::string Std(const QString& paText) {
    return paText.toStdString();
}

// A control without an object name is logged under its class name, so log lines and the keys of
// OtevrenaOkna are not blank.
std::string Jmeno(const QWidget* paOvladac) {
    return Std(paOvladac->objectName().isEmpty() ? QString::fromLatin1(paOvladac->metaObject()->className())
                                                 : paOvladac->objectName());
}

// paTlacitko is the button that changed and paDrzena the buttons held after the event: a press
// passes the button in both, a release passes NoButton as held, and a move has no changed button.
void Mys(QWidget* paCil, QEvent::Type paDruh, QPoint paBod, Qt::MouseButton paTlacitko,
         Qt::MouseButtons paDrzena) {
    const QPointF bod(paBod);
    QMouseEvent u(paDruh, bod, paCil->mapToGlobal(bod), paTlacitko, paDrzena, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handler, with any modal window it opens, has
    // finished when this returns.
    QCoreApplication::sendEvent(paCil, &u);
}

// Typed key by key; QTest maps only ASCII to keys, other letters come as the text of a key event.
void Psat(QWidget* paCil, const QString& paText) {
    // A key's handler may destroy the target, for example a cell editor that closes. The QPointer
    // then turns null and the rest of the text is dropped instead of being sent to a dead widget.
    QPointer<QWidget> cil = paCil;
    for (const QChar z : paText) {
        if (!cil)
            return;
        if (z.unicode() < 128) {
            QTest::keyClick(cil, static_cast<char>(z.unicode()));
            continue;
        }
        QKeyEvent dolu(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
        QCoreApplication::sendEvent(cil, &dolu);
        // The press alone can destroy the target, so it is checked again before the release.
        if (!cil)
            return;
        QKeyEvent nahoru(QEvent::KeyRelease, 0, Qt::NoModifier, QString(z));
        QCoreApplication::sendEvent(cil, &nahoru);
    }
}

// The window the user acts in is the active one, so that the focus moves as it would. A window
// hidden on the offscreen platform gives the activation back to no one.
void Aktivovat(QWidget* paOkno) {
    if (QApplication::activeWindow() == paOkno)
        return;
    // Waits at most 200 ms. A timeout is accepted and the action goes ahead, since activation is
    // only wanted for realistic focus changes.
    paOkno->activateWindow();
    (void)QTest::qWaitForWindowActive(paOkno, 200);
}

} // namespace

TNahodnaOkna::TNahodnaOkna(unsigned paSemeno, const QString& paSlozka)
    : Nahoda_(paSemeno), Slozka_(paSlozka) {
    // From here on the program's requests reach this object, so it has to outlive any window
    // action; the destructor takes the registration back.
    NastavitRozhrani(this);
}

TNahodnaOkna::~TNahodnaOkna() {
    // Runs before the registration is dropped, so that whatever it shows still comes to this
    // object.
    ZobrazitOdlozeneZpravy();
    NastavitRozhrani(nullptr);
}

void TNahodnaOkna::Zapsat(const std::string& paCo) {
    // Indents by two spaces per open window, which makes the nesting visible: a line written at
    // depth 3 starts with six spaces.
    Zaznam_.push_back(std::string(static_cast<size_t>(Hloubka_) * 2, ' ') + paCo);
    if (Zaznam_.size() > DelkaZaznamu)
        Zaznam_.pop_front();
}

std::string TNahodnaOkna::Zaznam() const {
    std::string out;
    for (const std::string& r : Zaznam_)
        out += r + '\n';
    return out;
}

// Mixes plausible numbers with limits, malformed numbers, blanks and non-ASCII text, so fields
// meet input they should accept as well as input they should refuse.
QString TNahodnaOkna::NahodnyText() {
    static const char* const Texty[] = {
        "0",    "1",    "2",     "3",           "5",          "10",          "60",  "80",
        "120",  "160",  "200",   "-1",          "-5",         "0,5",         "1,5", "2,25",
        "-0,3", "1E-5", "1e308", "99999999999", "2147483647", "-2147483648", "abc", "",
        "  ",   "1.5",  "1,2,3", "+5",          "05",         "nan",         "inf", "Žluťoučký kůň",
        ";",    "A;B",  "x",     "0x10",        "12,345",     "4,1"};
    switch (Cislo(0, 5)) {
    case 0:
        return QString::number(Cislo(-10, 400));
    // A decimal from 0 to 40 with a comma as separator: the draw 12345 gives 12.345 and then
    // "12,345".
    case 1:
        return QString::number(Cislo(0, 40000) / 1000.0, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
    // Sometimes a long run of one non-ASCII letter, 50 to 300 characters; otherwise it falls
    // through to the table, which draws 3 to 5 use as well.
    case 2:
        if (Nahodou(4))
            return QString(Cislo(50, 300), QChar(u'Ř'));
        [[fallthrough]];
    default:
        return QString::fromUtf8(Texty[Cislo(0, static_cast<int>(std::size(Texty)) - 1)]);
    }
}

void TNahodnaOkna::Udalosti() {
    QCoreApplication::processEvents();
    // processEvents does not by itself deliver the deletions requested with deleteLater. Sending
    // them here destroys those widgets before the next action, so don't keep raw pointers to them
    // across this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TNahodnaOkna::Zprava(const QString& paText) {
    ++PocetZprav_;
    Zapsat("zpráva: " + Std(paText));
    // The remaining messages return at once, as if already answered, which saves the time a real
    // box takes.
    if (Nahodou(4))
        SkutecnyBox(paText);
}

void TNahodnaOkna::SkutecnyBox(const QString& paText) {
    const bool enter = Nahodou(2);
    // The timer has to be armed before the box is shown, because the call at the end blocks in the
    // box's own event loop, and it is that loop which runs this lambda.
    QTimer::singleShot(0, [enter] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!okno) {
            ADD_FAILURE() << "the real message box did not come up";
            return;
        }
        // Answered once it is up and has the focus, as a user would.
        for (int i = 0; i < 200 && !okno->isAncestorOf(QApplication::focusWidget()); ++i)
            QTest::qWait(5);
        // The wait above gives up after 200 rounds of 5 ms, about a second, so the focus is tested
        // again. Without it the Ok button is clicked, which needs no focus.
        if (enter && okno->isAncestorOf(QApplication::focusWidget()))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            okno->button(QMessageBox::Ok)->click();
        // A box still open after the answer would keep the blocked call from returning and stop
        // the whole run.
        if (okno->isVisible())
            okno->done(0);
    });
    SkutecnaOkna().Zprava(paText);
}

// An empty volba stands for Cancel: the method returns false and leaves paDialog.Soubor as it was.
bool TNahodnaOkna::VybratSoubor(TDialogSouboru& paDialog) {
    QString volba;
    if (paDialog.Druh == TDialogSouboru::TDruh::Ulozit) {
        // Draws 1 to 7 give a new file name, 8 gives the folder itself, and 9 and 10 cancel.
        const int los = Cislo(1, 10);
        if (los <= 7)
            volba = Slozka_ + QStringLiteral("/ulozeno_%1.csv").arg(++Ulozeni_);
        else if (los == 8)
            volba = Slozka_; // a folder
    } else {
        // A name listed twice is drawn twice as often.
        static const char* const Soubory[] = {"lesna_kamenec.csv", "lesna_kamenec.csv", "priklad.csv",
                                              "zakladni.csv",      "zakladni.csv",      "poskozeny.csv",
                                              "neni.csv"};
        // The upper bound is one past the last index on purpose. With seven names, draws 0 to 6
        // pick from the table and 7 picks one of the names given out for saving, 1 to Ulozeni_, or
        // cancels if there are none yet.
        const int los = Cislo(0, static_cast<int>(std::size(Soubory)));
        if (los < static_cast<int>(std::size(Soubory)))
            volba = Slozka_ + QLatin1Char('/') + QString::fromLatin1(Soubory[los]);
        else if (Ulozeni_ > 0)
            volba = Slozka_ + QStringLiteral("/ulozeno_%1.csv").arg(Cislo(1, Ulozeni_));
    }
    Zapsat("soubor \"" + Std(paDialog.Nadpis) + "\": " + (volba.isEmpty() ? "Cancel" : Std(volba)));
    if (volba.isEmpty())
        return false;
    paDialog.Soubor = volba;
    return true;
}

// The window is shown without an event loop of its own: the actions run right here, on the
// caller's stack, and the result is ready when they end. The branch depends on the window's type,
// and the last one serves windows with no special handling.
TVysledek TNahodnaOkna::UkazatModalne(TFormular& paFormular) {
    Zapsat("okno " + Jmeno(&paFormular) + " \"" + Std(paFormular.windowTitle()) + "\"");
    ++OtevrenaOkna[Jmeno(&paFormular)];
    ++Hloubka_;
    paFormular.show();
    Aktivovat(&paFormular);
    // After a fatal failure windows are only closed, so that the nested calls unwind quickly to
    // the test.
    if (Hloubka_ > NejvetsiHloubka || ::testing::Test::HasFatalFailure()) {
        paFormular.close();
    } else if (auto* dotaz = dynamic_cast<TDotazForm*>(&paFormular)) {
        // Draws 1 to 5 confirm, 6 to 9 refuse and 10 closes the window without using either
        // button.
        const int los = Cislo(1, 10);
        Zapsat(std::string("dotaz: ") + (los <= 5 ? "Ano" : los <= 9 ? "Ne" : "zavřít"));
        if (los <= 5)
            dotaz->btnOk->click();
        else if (los <= 9)
            dotaz->btnCancel->click();
        else
            dotaz->close();
    } else if (auto* kolej = dynamic_cast<TCisloKolejeForm*>(&paFormular)) {
        // A refused number leaves the window open with no result, so up to three are tried before
        // it is closed.
        for (int i = 0; i < 3 && kolej->ModalniVysledek() == TVysledek::Zadny; ++i) {
            const QString t = Nahodou(3) ? NahodnyText() : QString::number(Cislo(0, 3));
            Zapsat("kolej: \"" + Std(t) + "\"");
            kolej->ledCisloKoleje->setText(t);
            kolej->btnOk->click();
            Udalosti();
        }
        if (kolej->ModalniVysledek() == TVysledek::Zadny)
            kolej->close();
    } else if (auto* editor = dynamic_cast<TTratForm*>(&paFormular)) {
        AkceEditoru(*editor);
        if (editor->ModalniVysledek() == TVysledek::Zadny)
            editor->close();
    } else {
        AkceVOkne(paFormular);
        Zavrit(paFormular);
    }
    Udalosti();
    // Whichever way the window ended, the caller gets it hidden, as after a real modal call.
    if (paFormular.isVisible())
        paFormular.hide();
    // Lowered before the closing line is logged, so that line has the same indent as the opening
    // one.
    --Hloubka_;
    Zapsat("zavřeno " + Jmeno(&paFormular));
    return paFormular.ModalniVysledek();
}

void TNahodnaOkna::AkceVOkne(TFormular& paFormular) {
    const int pocet = Cislo(0, 7);
    for (int i = 0; i < pocet && paFormular.ModalniVysledek() == TVysledek::Zadny; ++i) {
        if (::testing::Test::HasFatalFailure())
            return;
        // Collected afresh for each action, because the previous one may have created, destroyed,
        // hidden or disabled controls. A grid takes four places: beside four other controls it has
        // 4 of 8, half the draws.
        std::vector<QWidget*> ovladace;
        for (QWidget* w : paFormular.findChildren<QWidget*>()) {
            // Visibility is judged relative to the form, which leaves out controls on hidden
            // pages. The cell editor is skipped because the grid's own branch in AkceOvladace
            // types into it.
            if (!w->isVisibleTo(&paFormular) || !w->isEnabled() ||
                w->objectName() == QStringLiteral("editorBunky"))
                continue;
            // Left to Zavrit, so that a random click on them doesn't cut the series short.
            if (w->objectName() == QStringLiteral("btnOk") || w->objectName() == QStringLiteral("btnCancel"))
                continue;
            if (dynamic_cast<TUpravitelnaMrizka*>(w) || dynamic_cast<TPole*>(w) ||
                dynamic_cast<TTlacitko*>(w) || dynamic_cast<TBitmapa*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QRadioButton*>(w) || dynamic_cast<TSeznam*>(w) ||
                dynamic_cast<TSeznamVoleb*>(w) || qobject_cast<QSpinBox*>(w))
                // Grids take many values: they come up more often.
                ovladace.insert(ovladace.end(), dynamic_cast<TUpravitelnaMrizka*>(w) ? 4 : 1, w);
        }
        if (ovladace.empty())
            return;
        Aktivovat(&paFormular);
        AkceOvladace(ovladace[static_cast<size_t>(Cislo(0, static_cast<int>(ovladace.size()) - 1))]);
        Udalosti();
        // The optional hook runs after the events are processed, so it sees the state the action
        // settled into.
        if (PoAkci)
            PoAkci();
    }
}

// Returns false when nothing could be done: no editor for the cell, an empty check list or an
// unknown type. The special types are tested before the general QAbstractButton, which serves
// check boxes and radio buttons.
bool TNahodnaOkna::AkceOvladace(QWidget* paOvladac) {
    const std::string jmeno = Jmeno(paOvladac);
    if (auto* m = dynamic_cast<TUpravitelnaMrizka*>(paOvladac)) {
        // The max keeps the range valid for a grid without columns or rows; cell 0 is then asked
        // for.
        const int c = Cislo(0, std::max(0, m->PocetSloupcu() - 1));
        const int r = Cislo(0, std::max(0, m->PocetRadku() - 1));
        QLineEdit* e = m->UpravovatBunku(c, r);
        const QString t = NahodnyText();
        Zapsat(jmeno + "[" + std::to_string(c) + "," + std::to_string(r) + "] <- \"" + Std(t) + "\"" +
               (e ? "" : " (no editor)"));
        if (!e)
            return false;
        QPointer<QLineEdit> editor = e;
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
        Psat(editor, t);
        // Typing may already have closed the editor, in which case there is nothing left to send a
        // key to.
        if (!editor)
            return true;
        static const Qt::Key Klavesy[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace};
        // Without a final key the editor can stay open with its text, and the next action or the
        // closing of the window has to cope with that.
        if (Nahodou(2)) {
            const Qt::Key k = Klavesy[Cislo(0, 3)];
            Zapsat("  klávesa " + std::to_string(static_cast<int>(k)));
            QTest::keyClick(editor, k);
        }
        return true;
    }
    if (auto* p = dynamic_cast<TPole*>(paOvladac)) {
        const QString t = NahodnyText();
        // Without Tab the focus stays in the field, so the next action meets an entry that has not
        // been left.
        const bool opustit = Nahodou(2);
        Zapsat(jmeno + " <- \"" + Std(t) + "\"" + (opustit ? " Tab" : ""));
        p->setFocus(Qt::OtherFocusReason);
        p->selectAll();
        Psat(p, t);
        if (opustit)
            QTest::keyClick(p, Qt::Key_Tab);
        return true;
    }
    if (auto* b = dynamic_cast<TTlacitko*>(paOvladac)) {
        Zapsat("klik " + jmeno + " \"" + Std(b->text()) + "\"");
        b->click();
        return true;
    }
    if (auto* b = dynamic_cast<TBitmapa*>(paOvladac)) {
        Zapsat("klik " + jmeno + " (obrázek)");
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(paOvladac)) {
        Zapsat("klik " + jmeno);
        b->click();
        return true;
    }
    if (auto* s = dynamic_cast<TSeznam*>(paOvladac)) {
        // The range includes -1, no row. For an empty list Pocet() - 1 is also -1, so it is the
        // only possible draw.
        const int i = Cislo(-1, s->Pocet() - 1);
        Zapsat(jmeno + " vybrat " + std::to_string(i));
        s->Vybrat(i);
        return true;
    }
    if (auto* s = dynamic_cast<TSeznamVoleb*>(paOvladac)) {
        if (s->Pocet() == 0)
            return false;
        const int i = Cislo(0, s->Pocet() - 1);
        Zapsat(jmeno + " zaškrtnout " + std::to_string(i));
        s->NastavitZaskrtnuti(i, !s->Zaskrtnuto(i));
        return true;
    }
    if (auto* s = qobject_cast<QSpinBox*>(paOvladac)) {
        // Reaches one beyond each limit; QSpinBox brings such a value back into its range, so with
        // limits 0 and 100 a draw of 101 sets 100.
        const int v = Cislo(s->minimum() - 1, s->maximum() + 1);
        Zapsat(jmeno + " = " + std::to_string(v));
        s->setValue(v);
        return true;
    }
    return false;
}

void TNahodnaOkna::AkceEditoru(TTratForm& paEditor) {
    const int pocet = Cislo(1, 8);
    QWidget* obraz = paEditor.imgTrat;
    // A place of a point (above, on or below its centre), a section's pick point, or anywhere.
    auto cil = [&] {
        // Draws 1 to 12 aim at a point, 13 to 17 at a section and 18 to 20 anywhere. With no
        // points drawn, 1 to 12 pass on to the sections, and with no sections either, to any
        // place. Both lists are read at every call, since a command may have changed them.
        const int los = Cislo(1, 20);
        if (los <= 12 && !paEditor.ObrazyDopraven.empty()) {
            const RObrazDopravny& o = paEditor.ObrazyDopraven[static_cast<size_t>(
                Cislo(0, static_cast<int>(paEditor.ObrazyDopraven.size()) - 1))];
            return QPoint(o.X, o.Y + 5 * Cislo(-1, 1));
        }
        if (los <= 17 && !paEditor.ObrazyUseku.empty()) {
            const RObrazUseku& u = paEditor.ObrazyUseku[static_cast<size_t>(
                Cislo(0, static_cast<int>(paEditor.ObrazyUseku.size()) - 1))];
            return QPoint(u.X, u.Y);
        }
        return QPoint(Cislo(0, obraz->width() - 1), Cislo(0, obraz->height() - 1));
    };
    auto klik = [&](QPoint paBod) {
        Zapsat("editor: klik na " + std::to_string(paBod.x()) + "," + std::to_string(paBod.y()));
        // The move comes first, as with a real mouse, so code that follows the pointer knows the
        // place before the press.
        Mys(obraz, QEvent::MouseMove, paBod, Qt::NoButton, Qt::NoButton);
        Mys(obraz, QEvent::MouseButtonPress, paBod, Qt::LeftButton, Qt::LeftButton);
        Mys(obraz, QEvent::MouseButtonRelease, paBod, Qt::LeftButton, Qt::NoButton);
    };
    for (int i = 0; i < pocet && paEditor.ModalniVysledek() == TVysledek::Zadny; ++i) {
        if (::testing::Test::HasFatalFailure())
            return;
        Aktivovat(&paEditor);
        const int los = Cislo(1, 10);
        if (los <= 7) {
            // A command and the click (or two, for a section or a route) it waits for.
            std::vector<TTlacitko*> tlacitka;
            // Unlike in AkceVOkne, no button is left out by name, so a click may end the editor;
            // that is why both loops test ModalniVysledek before going on.
            for (TTlacitko* b : paEditor.findChildren<TTlacitko*>())
                if (b->isVisibleTo(&paEditor) && b->isEnabled())
                    tlacitka.push_back(b);
            if (tlacitka.empty())
                continue;
            TTlacitko* b = tlacitka[static_cast<size_t>(Cislo(0, static_cast<int>(tlacitka.size()) - 1))];
            Zapsat("editor: klik " + Jmeno(b));
            b->click();
            Udalosti();
            // With no click the command is left waiting, and the next step of the loop meets it
            // unfinished.
            for (int k = Cislo(0, 2); k > 0 && paEditor.ModalniVysledek() == TVysledek::Zadny; --k) {
                klik(cil());
                Udalosti();
            }
        } else if (los <= 9) {
            klik(cil());
        } else {
            const QPoint bod = cil();
            // The end may lie up to 20 pixels outside the image, as when a user drags past its
            // edge with the right button held.
            const QPoint kam(Cislo(-20, obraz->width() + 20), Cislo(-20, obraz->height() + 20));
            Zapsat("editor: tažení z " + std::to_string(bod.x()) + "," + std::to_string(bod.y()) + " na " +
                   std::to_string(kam.x()) + "," + std::to_string(kam.y()));
            Mys(obraz, QEvent::MouseMove, bod, Qt::NoButton, Qt::NoButton);
            Mys(obraz, QEvent::MouseButtonPress, bod, Qt::RightButton, Qt::RightButton);
            Mys(obraz, QEvent::MouseMove, kam, Qt::NoButton, Qt::RightButton);
            Mys(obraz, QEvent::MouseButtonRelease, kam, Qt::RightButton, Qt::NoButton);
        }
        Udalosti();
        if (PoAkci)
            PoAkci();
    }
}

void TNahodnaOkna::Zavrit(TFormular& paFormular) {
    if (paFormular.ModalniVysledek() != TVysledek::Zadny)
        return;
    // Draws 1 to 11 press OK, 12 to 17 Cancel, and 18 to 20 go straight to closing. In a window
    // without OK, draws 1 to 11 press Cancel instead, if there is one.
    const int los = Cislo(1, 20);
    auto* ok = paFormular.findChild<TTlacitko*>(QStringLiteral("btnOk"));
    auto* zrusit = paFormular.findChild<TTlacitko*>(QStringLiteral("btnCancel"));
    if (los <= 11 && ok) {
        Zapsat("klik btnOk");
        ok->click();
    } else if (los <= 17 && zrusit) {
        Zapsat("klik btnCancel");
        zrusit->click();
    }
    Udalosti();
    // Also reached when OK was refused because of the entered data; closing then makes sure the
    // window doesn't stay open.
    if (paFormular.ModalniVysledek() == TVysledek::Zadny) {
        Zapsat("zavřít křížkem");
        paFormular.close();
    }
}

void TNahodnaOkna::KrokHlavnihoOkna() {
    TMainForm* f = MainForm;
    // Only the main window's own controls (the dialogs are its children too).
    auto vlastni = [f](auto paOvladace) {
        // Filters by the window a control belongs to. The list is passed by value, so erasing
        // touches only the copy.
        std::erase_if(paOvladace, [f](QWidget* w) { return w->window() != f || !w->isEnabled(); });
        return paOvladace;
    };
    Aktivovat(f);
    // Draws 1 to 10 trigger a menu command, 11 to 15 type into a field, 16 to 18 toggle a station
    // in the list, and 19 and 20 click a radio button.
    const int los = Cislo(1, 20);
    if (los <= 10) {
        std::vector<QAction*> akce;
        // Actions that only open a submenu and separators are skipped. The editing command gets
        // five places in all: among 20 others it has 5 of 25, one draw in five.
        for (QAction* a : f->findChildren<QAction*>())
            if (!a->menu() && !a->isSeparator() && a->isEnabled() &&
                a->objectName().startsWith(QStringLiteral("mi"))) {
                akce.push_back(a);
                // The commands that open most windows come up more often.
                if (a == f->miTratEditovat)
                    akce.insert(akce.end(), 4, a);
            }
        QAction* a = akce[static_cast<size_t>(Cislo(0, static_cast<int>(akce.size()) - 1))];
        Zapsat("nabídka " + Std(a->objectName()) + " \"" + Std(a->text()) + "\"");
        // Triggers the command without opening the menu. If it opens a modal window, the whole
        // series of actions in that window is over before this returns.
        a->trigger();
    } else if (los <= 15) {
        const auto nalezena = f->findChildren<TPole*>();
        const auto pole = vlastni(std::vector<QWidget*>(nalezena.begin(), nalezena.end()));
        Aktivovat(f);
        AkceOvladace(pole[static_cast<size_t>(Cislo(0, static_cast<int>(pole.size()) - 1))]);
    } else if (los <= 18) {
        if (f->clbStanice->Pocet() > 0)
            AkceOvladace(f->clbStanice);
    } else {
        const auto nalezene = f->findChildren<QRadioButton*>();
        const auto prepinace = vlastni(std::vector<QWidget*>(nalezene.begin(), nalezene.end()));
        AkceOvladace(prepinace[static_cast<size_t>(Cislo(0, static_cast<int>(prepinace.size()) - 1))]);
    }
    Udalosti();
}
