// The main window: its controls, menu, field checks and the commands on lines and normatives.
#include "PripravaOken.h"
#include "app/fNormativ.h"
#include "model/clStanice.h"
#include "storage/Cisla.h"

#include <functional>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the main window through its real widgets and menu actions: first layout, captions and
// field checks, then the commands that create, load, save and show lines and normatives. Answers
// and file names are queued in Skript before the action that needs them and are used up in that
// order. The results are read from three places: what Skript recorded, the window's own state and
// the data held in Main. Records pile up during a test, so checks either count from its start or
// clear Zpravy first. Files to be written lie in the temporary folder, and saved ones are often
// read back into a separate object to see what is really on disk.
struct ROvladac {
    const char* Jmeno;
    const char* Rodic;
    // Relative to the parent named in Rodic, as widget geometry is in Qt, so the two have to be
    // changed together.
    QRect Misto;
    const char* Text; // caption or initial text; nullptr = not checked
};

// These widget classes have no common accessor for their text, so each cast is tried in turn;
// qobject_cast gives null for a wrong type. A widget of another type yields an empty string, so a
// row that expects text from it fails.
QString TextOvladace(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return r->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

} // namespace

using OknoMain = PripravaOken;

TEST_F(OknoMain, OvladaceNaSvychMistechSeSvymTextem) {
    // An empty string and nullptr differ here: lblZ must really be empty, while the text of
    // imgGrafikon is not looked at.
    const ROvladac ovladace[] = {
        {"gbPocatek", "Klient", {0, 0, 249, 65}, "Počáteční podmínky"},
        {"rbRozjezd", "gbPocatek", {16, 24, 113, 17}, "Rozjíždí se"},
        {"rbInProjizdi", "gbPocatek", {16, 40, 97, 17}, "Vjíždí rychlostí"},
        {"edtInRychlost", "gbPocatek", {115, 37, 121, 21}, "160"},
        {"gbKonec", "Klient", {256, 0, 249, 65}, "Koncové podmínky"},
        {"rbZastaveni", "gbKonec", {16, 24, 113, 17}, "Zastavuje"},
        {"rbOutProjizdi", "gbKonec", {16, 40, 97, 17}, "Odjíždí rychlostí"},
        {"edtOutRychlost", "gbKonec", {115, 37, 121, 21}, "160"},
        {"gbStani", "Klient", {0, 72, 505, 49}, "Pobyty"},
        {"ledPobytStanice", "gbStani", {115, 16, 121, 21}, "60"},
        {"ledPobytZastavka", "gbStani", {371, 16, 121, 21}, "30"},
        {"imgGrafikon", "Klient", {0, 128, 505, 305}, nullptr},
        {"gbVlak", "Klient", {512, 0, 185, 145}, "Vlak"},
        {"lblNormativ", "gbVlak", {56, 16, 121, 13}, ""},
        {"ledDelkaVlaku", "gbVlak", {40, 32, 49, 21}, "0"},
        {"ledVaha", "gbVlak", {128, 32, 49, 21}, "0"},
        {"rbOsobni", "gbVlak", {8, 56, 81, 17}, "Osobní"},
        {"rbNakladni", "gbVlak", {96, 56, 81, 17}, "Nákladní"},
        {"ledStanovenaRychlost", "gbVlak", {104, 72, 73, 21}, "80"},
        {"ledZrychleni", "gbVlak", {8, 112, 81, 21}, "0,35"},
        {"ledZpomaleni", "gbVlak", {96, 112, 81, 21}, "0,5"},
        {"gbCesta", "Klient", {512, 152, 185, 281}, "Cesta"},
        {"lblZ", "gbCesta", {32, 16, 145, 13}, ""},
        {"lblDo", "gbCesta", {32, 32, 145, 13}, ""},
        {"clbStanice", "gbCesta", {8, 48, 169, 225}, nullptr},
    };
    for (const ROvladac& o : ovladace) {
        SCOPED_TRACE(o.Jmeno);
        // findChild searches the whole tree below the window, so the parent has to be checked
        // separately to show that the control sits in the right group.
        auto* w = F->findChild<QWidget*>(QString::fromLatin1(o.Jmeno));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), o.Rodic);
        EXPECT_EQ(w->geometry(), o.Misto);
        if (o.Text) {
            EXPECT_EQ(TextOvladace(w).toStdString(), o.Text);
        }
    }
    // Only the top left corner is compared for these labels, which leaves their size open.
    const std::pair<const char*, QPoint> popisky[] = {
        {"Label3", {8, 16}}, {"Label1", {8, 16}}, {"Label2", {8, 32}}};
    for (const auto& [jmeno, misto] : popisky)
        EXPECT_EQ(F->findChild<QLabel*>(jmeno)->pos(), misto) << jmeno;
    EXPECT_EQ(F->Label3->text(), QStringLiteral("Normativ:"));
    EXPECT_EQ(F->Label1->text(), QStringLiteral("Z:"));
    EXPECT_EQ(F->Label2->text(), QStringLiteral("Do:"));

    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm"));
    EXPECT_EQ(F->Klient->size(), QSize(698, 434));
    EXPECT_TRUE(F->rbRozjezd->isChecked());
    EXPECT_TRUE(F->rbZastaveni->isChecked());
    EXPECT_TRUE(F->rbOsobni->isChecked());
    // Starting from rest and stopping are the initial choices, so neither speed field can be
    // edited yet, although both already show 160.
    EXPECT_FALSE(F->edtInRychlost->isEnabled());
    EXPECT_FALSE(F->edtOutRychlost->isEnabled());
    EXPECT_TRUE(F->OsobniVlak);
    EXPECT_TRUE(F->imgGrafikon->JePrazdny());
    EXPECT_EQ(F->clbStanice->Pocet(), 0);
    EXPECT_TRUE(F->SouborTrate.isEmpty());
    EXPECT_TRUE(F->SouborNormativu.isEmpty());
    EXPECT_FALSE(F->TratNactena);
}

TEST_F(OknoMain, PopiskyPoliVlevoANahore) {
    // The last value tells where the label belongs: true for left of the field, false for above
    // it.
    const std::tuple<TPopsanePole*, const char*, bool> pole[] = {
        {F->ledPobytStanice, "Pobyt ve stanicích (s)", true},
        {F->ledPobytZastavka, "Pobyt v zastávkách (s)", true},
        {F->ledDelkaVlaku, "&Délka", true},
        {F->ledVaha, "&Váha", true},
        {F->ledStanovenaRychlost, "Stanovená &rychlost", true},
        {F->ledZrychleni, "Zrychlení", false},
        {F->ledZpomaleni, "Zpomalení", false},
    };
    for (const auto& [p, text, vlevo] : pole) {
        SCOPED_TRACE(text);
        const QLabel* l = p->Popisek();
        EXPECT_EQ(l->text().toStdString(), text);
        // The buddy is what makes a mnemonic such as the one in "&Délka" move the focus to the
        // field.
        EXPECT_EQ(l->buddy(), p);
        EXPECT_EQ(l->parentWidget(), p->parentWidget());
        if (vlevo) {
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. For the
            // field at x 40 the label ends at 39 minus the gap, which leaves exactly the gap's
            // width free before pixel 40.
            EXPECT_EQ(l->geometry().right(), p->x() - 1 - TPopsanePole::MezeraPopisku);
            EXPECT_GE(l->x(), 0) << "the label does not fit to the left of its field";
        } else {
            // The same inclusive edge, this time vertically: bottom() is the label's last row of
            // pixels.
            EXPECT_EQ(l->geometry().bottom(), p->y() - 1 - TPopsanePole::MezeraPopisku);
            EXPECT_EQ(l->x(), p->x());
        }
    }
}

TEST_F(OknoMain, NabidkaSeZkratkamiASkrytymiPolozkami) {
    // The columns are the action, its caption, its shortcut and whether it is visible. An empty
    // key sequence is checked too: such an item must have no shortcut.
    const std::tuple<QAction*, const char*, QKeySequence, bool> polozky[] = {
        {F->miSituace, "&Situace", {}, true},
        {F->miSituaceUlozit, "&Uložit", {}, false},
        {F->miPocitat, "&Počítat", QKeySequence(QStringLiteral("Ctrl+C")), true},
        {F->miGrafikon, "&Grafikon…", {}, true},
        {F->miTrat, "&Trať", {}, true},
        {F->miTratNova, "&Nová", QKeySequence(QStringLiteral("Ctrl+N")), true},
        {F->miTratNacist, "Na&číst", QKeySequence(QStringLiteral("Ctrl+L")), true},
        {F->miTratUlozit, "&Uložit", QKeySequence(QStringLiteral("Ctrl+S")), true},
        {F->miTratUlozitJako, "Uložit &jako", QKeySequence(QStringLiteral("Ctrl+Alt+S")), true},
        {F->miTratEditovat, "&Editovat", QKeySequence(QStringLiteral("Ctrl+E")), true},
        {F->miNormativ, "&Normativ", {}, true},
        {F->miNormativNovy, "&Nový", {}, false},
        {F->miNormativNacist, "Na&číst", {}, true},
        {F->miNormativUlozit, "&Uložit", {}, false},
        {F->miNormativUlozitJako, "Uložit &jako", {}, false},
        {F->miNormativEditovat, "&Editovat", {}, false},
        {F->miNormativZobrazit, "&Zobrazit", {}, true},
        {F->miCesta, "&Cesta", {}, true},
        {F->miCestaEditovat, "&Editovat", {}, true},
        {F->miUpravy, "Ú&pravy", {}, true},
        {F->miZpet, "&Zpět", QKeySequence(QStringLiteral("Ctrl+Z")), true},
        {F->miZnovu, "Z&novu", QKeySequence(QStringLiteral("Ctrl+Y")), true},
    };
    for (const auto& [a, text, zkratka, viditelna] : polozky) {
        SCOPED_TRACE(text);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), text);
        EXPECT_EQ(a->shortcut(), zkratka);
        EXPECT_EQ(a->isVisible(), viditelna);
        EXPECT_FALSE(a->objectName().isEmpty());
    }
    // The order of the menus and of their items.
    const QList<QAction*> menu = F->menuBar()->actions();
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[0], F->miSituace);
    EXPECT_EQ(menu[3], F->miCesta);
    EXPECT_EQ(menu[4], F->miUpravy); // after the menus of old, so that they keep their places
    // The last files follow the menu's own items, hidden while there are none.
    EXPECT_EQ(F->miTrat->menu()->actions(), (QList<QAction*>{F->miTratNova, F->miTratNacist, F->miTratUlozit,
                                                             F->miTratUlozitJako, F->miTratEditovat} +
                                             F->miTratNedavne));
    for (QAction* a : F->miTratNedavne + F->miNormativNedavne)
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    // Hidden items that do nothing.
    F->miSituaceUlozit->trigger();
    F->miNormativNovy->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_FALSE(Main.Normativ);
}

// Leaving a field by Tab runs its check, as a user would.
class KontrolaPoli : public PripravaOken {
protected:
    // The speed fields start disabled and a disabled widget cannot take the focus, so their
    // switches are clicked first. hasFocus() is true only in the active window, so the tests have
    // to wait for activation; if it does not come, the failed assertion here keeps the test body
    // from running.
    void SetUp() override {
        PripravaOken::SetUp();
        F->rbInProjizdi->click();
        F->rbOutProjizdi->click();
        F->show();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F));
    }
    // Types the text and leaves by Tab, then has the postponed messages shown, so the caller can
    // compare Skript.Zpravy right away. A failed ASSERT ends just this helper, not the test that
    // called it.
    void Opustit(TPole* paPole, const QString& paText) {
        paPole->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(paPole->hasFocus());
        paPole->setText(paText);
        QTest::keyClick(paPole, Qt::Key_Tab);
        ZobrazitOdlozeneZpravy();
    }
};

// Valid text is written back in its plain form, too high a speed is lowered without a word, and
// unreadable text is reported and replaced by a value that belongs to the field.
TEST_F(KontrolaPoli, NahradniHodnotyMezeAZapisZpet) {
    const QString chyba = QStringLiteral("Nebylo zadáno platné číslo.");
    struct RPripad {
        TPole* Pole;
        const char* Zadano;
        // The field's text after leaving it, which can differ from what was typed even when no
        // message comes.
        const char* Vysledek;
        // True where the text is rejected: one message is then expected and the focus returns to
        // the field; otherwise there is no message and the focus moves on.
        bool Zprava;
    };
    // The replacement need not be the initial text: ledZrychleni starts at 0,35 but falls back to
    // 0,25, and edtInRychlost starts at 160 but falls back to 0. The speed limit works upwards
    // only, so 200 becomes 160 while -5 stays. 99999999999 does not fit a 32-bit integer and is
    // treated like text that is no number. With the comma as separator "0.4" is rejected, while
    // "0,40" is shortened to "0,4".
    const RPripad pripady[] = {
        {F->ledVaha, "007", "7", false},
        {F->ledVaha, "-5", "-5", false},
        {F->ledVaha, "abc", "0", true},
        {F->ledVaha, "", "0", true},
        {F->ledVaha, "1,5", "0", true},
        {F->ledVaha, "99999999999", "0", true},
        {F->ledDelkaVlaku, "0300", "300", false},
        {F->ledDelkaVlaku, "x", "0", true},
        {F->ledStanovenaRychlost, "200", "160", false},
        {F->ledStanovenaRychlost, "160", "160", false},
        {F->ledStanovenaRychlost, "-5", "-5", false},
        {F->ledStanovenaRychlost, "rychle", "80", true},
        {F->ledZrychleni, "abc", "0,25", true},
        {F->ledZrychleni, "0.4", "0,25", true},
        {F->ledZrychleni, "0,40", "0,4", false},
        {F->ledZrychleni, "1E-5", "1E-5", false},
        {F->ledZrychleni, "-0,3", "-0,3", false},
        {F->ledZpomaleni, "", "0,5", true},
        {F->ledZpomaleni, "00,75", "0,75", false},
        {F->edtInRychlost, "300", "160", false},
        {F->edtInRychlost, "x", "0", true},
        {F->edtInRychlost, "040", "40", false},
        {F->edtOutRychlost, "161", "160", false},
        {F->edtOutRychlost, "?", "0", true},
        {F->ledPobytStanice, "nic", "60", true},
        {F->ledPobytStanice, "090", "90", false},
        {F->ledPobytZastavka, "nic", "30", true},
        {F->ledPobytZastavka, "-10", "-10", false},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Pole->objectName().toStdString() + " <- \"" + p.Zadano + "\"");
        // The rows share one window and one record, so messages of the previous row must go before
        // the next field is left.
        Skript.Zpravy.clear();
        Opustit(p.Pole, QString::fromUtf8(p.Zadano));
        EXPECT_EQ(p.Pole->text().toStdString(), p.Vysledek);
        if (p.Zprava) {
            EXPECT_EQ(Skript.Zpravy, std::vector<QString>{chyba});
            EXPECT_TRUE(p.Pole->hasFocus()) << "the focus goes back into the field";
        } else {
            EXPECT_TRUE(Skript.Zpravy.empty());
            EXPECT_FALSE(p.Pole->hasFocus());
        }
    }
}

TEST_F(KontrolaPoli, TeckaPodTeckovymOddelovacem) {
    // Switches the decimal separator in use; from here a point is read and written instead of a
    // comma.
    NastavitOddelovac('.');
    Opustit(F->ledZrychleni, QStringLiteral("x"));
    // The replacement value is formatted with the current separator too, so it reads 0.25 here and
    // 0,25 under the comma.
    EXPECT_EQ(F->ledZrychleni->text(), QStringLiteral("0.25"));
    Opustit(F->ledZpomaleni, QStringLiteral("0.8"));
    EXPECT_EQ(F->ledZpomaleni->text(), QStringLiteral("0.8"));
    // The comma comes back because the other tests write their decimals with it.
    NastavitOddelovac(',');
}

TEST_F(KontrolaPoli, NavratFokusuNekontrolujePoleDoKterehoSePrechazelo) {
    // Both fields invalid: leaving the first reports it once and brings the focus back; the
    // second is checked only when the user leaves it in turn.
    F->ledZpomaleni->setText(QStringLiteral("y"));
    // Tab would lead to ledZpomaleni. When the focus is brought back, that field loses it as well,
    // and a check at that moment would add a second message and overwrite the "y".
    Opustit(F->ledZrychleni, QStringLiteral("x"));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Nebylo zadáno platné číslo.")});
    EXPECT_TRUE(F->ledZrychleni->hasFocus());
    EXPECT_EQ(F->ledZrychleni->text(), QStringLiteral("0,25"));
    EXPECT_EQ(F->ledZpomaleni->text(), QStringLiteral("y"));
    // Cleared so that the message from the second field stands alone.
    Skript.Zpravy.clear();
    // This time the user really is in the second field and leaves it, so its check runs and puts
    // in 0,5.
    Opustit(F->ledZpomaleni, QStringLiteral("y"));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Nebylo zadáno platné číslo.")});
    EXPECT_EQ(F->ledZpomaleni->text(), QStringLiteral("0,5"));
}

TEST_F(KontrolaPoli, ZpravaKontrolyCekaNaKonecPresunuFokusu) {
    // The check itself runs at once; its box opens only after the focus has moved, from the event
    // loop, and the focus is back in the field when it closes.
    F->ledVaha->setFocus(Qt::OtherFocusReason);
    F->ledVaha->setText(QStringLiteral("abc"));
    // The key is sent directly instead of through Opustit, which would show the postponed message
    // at once and hide the state in between.
    QTest::keyClick(F->ledVaha, Qt::Key_Tab);
    EXPECT_EQ(F->ledVaha->text(), QStringLiteral("0"));
    EXPECT_TRUE(Skript.Zpravy.empty());
    // The replacement is already in the field while its message still waits in the queue.
    EXPECT_TRUE(CekajiZpravy());
    // One round of the event loop opens the waiting message.
    QCoreApplication::processEvents();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Nebylo zadáno platné číslo.")});
    EXPECT_TRUE(F->ledVaha->hasFocus());
}

TEST_F(KontrolaPoli, OdchodDoNabidkyPoleNekontroluje) {
    F->ledVaha->setFocus();
    F->ledVaha->setText(QStringLiteral("abc"));
    // Activation moves away (another window, the menu): the text stays as typed.
    QFocusEvent ven(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The event is made by hand and sent straight to the field, so the reason it carries is what
    // decides whether the check runs.
    QApplication::sendEvent(F->ledVaha, &ven);
    // The popup reason is what Qt gives when a menu opens.
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(F->ledVaha, &menu);
    EXPECT_EQ(F->ledVaha->text(), QStringLiteral("abc"));
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(KontrolaPoli, ZkratkaNabidkyMaPrednostPredPolem) {
    // Ctrl+C in an edit without selected text is Situace > Počítat, not Copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("předtím"));
    F->ledVaha->setFocus();
    // Any selection would turn Ctrl+C into Copy, so it is removed explicitly after the focus is
    // set.
    F->ledVaha->deselect();
    QTest::keyClick(F->ledVaha, Qt::Key_C, Qt::ControlModifier);
    // There is no line yet, so this complaint is the proof that Počítat was started.
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vytvořena trať!")});
    // The text put there beforehand is still in the clipboard, so nothing was copied along with
    // the command.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("předtím"));
    // With selected text it copies, and Počítat does not start.
    Skript.Zpravy.clear();
    F->ledStanovenaRychlost->setFocus();
    // Selects the first character of "80", which is why the clipboard later holds "8".
    F->ledStanovenaRychlost->setSelection(0, 1);
    QTest::keyClick(F->ledStanovenaRychlost, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("8"));
    // Elsewhere it stays Počítat.
    F->clbStanice->setFocus();
    QTest::keyClick(F->clbStanice, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vytvořena trať!")});
}

// Each pair is switched there and back, because a field that is enabled but never disabled again
// would pass a test of one direction.
TEST_F(OknoMain, PrepinaceZapinajiPoleAMeniDruhVlaku) {
    F->rbInProjizdi->click();
    EXPECT_TRUE(F->edtInRychlost->isEnabled());
    F->rbRozjezd->click();
    EXPECT_FALSE(F->edtInRychlost->isEnabled());
    F->rbOutProjizdi->click();
    EXPECT_TRUE(F->edtOutRychlost->isEnabled());
    F->rbZastaveni->click();
    EXPECT_FALSE(F->edtOutRychlost->isEnabled());
    F->rbNakladni->click();
    EXPECT_FALSE(F->OsobniVlak);
    F->rbOsobni->click();
    EXPECT_TRUE(F->OsobniVlak);
}

TEST_F(OknoMain, PrikazyBezTrateABezNormativu) {
    // The hidden normative items are triggered as well: although the menu does not show them, they
    // still answer when nothing is loaded.
    const std::pair<QAction*, const char*> pripady[] = {
        {F->miTratUlozit, "Neexistuje žádná trať!"},
        {F->miTratUlozitJako, "Neexistuje žádná trať!"},
        {F->miPocitat, "Není vytvořena trať!"},
        {F->miNormativUlozit, "Neexistuje žádný normativ!"},
        {F->miNormativUlozitJako, "Neexistuje žádný normativ!"},
        {F->miNormativZobrazit, "Není vytvořen žádný normativ."},
    };
    for (const auto& [akce, zprava] : pripady) {
        SCOPED_TRACE(akce->objectName().toStdString());
        Skript.Zpravy.clear();
        akce->trigger();
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QString::fromUtf8(zprava)});
    }
    // The commands stop before asking for a file, so the user does not pick a name for something
    // that does not exist.
    EXPECT_TRUE(Skript.Dialogy.empty());
}

TEST_F(OknoMain, NovaTratSeNaExistujiciPtaADrziNazevSouboru) {
    F->miTratNova->trigger(); // no line yet: no question
    ASSERT_TRUE(Main.Trat);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("Nová trať"));
    EXPECT_EQ(F->TratEditoru, Main.Trat.get());
    // Kept only to compare identity: after Ne, Main must still hold this very object and not an
    // equal new one.
    TTrat* prvni = Main.Trat.get();

    Skript.Odpovedet(false);
    F->miTratNova->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Trať existuje"));
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Má se existující trať zahodit a vytvořit prázdná?"));
    EXPECT_EQ(Main.Trat.get(), prvni);

    // A line already exists, so loading asks whether to discard it; this answer is for that
    // question and the next one is for Nová.
    Skript.Odpovedet(true);
    NacistTrat(TestovaciData("priklad.csv"));
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    EXPECT_TRUE(Main.Trat->Dopravny.JePrazdny());
    EXPECT_EQ(F->SouborTrate, TestovaciData("priklad.csv")); // Nová keeps the file name
    EXPECT_TRUE(F->RozlozitEditor) << "right after Načíst the new line is laid out too";
    // The editor's layout of the empty line finds both of its lists empty.
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{QStringLiteral("Seznam je prázdný!"),
                                                   QStringLiteral("Seznam je prázdný!")}));
}

TEST_F(OknoMain, NacistTratZDialogu) {
    const QString soubor = TestovaciData("priklad.csv");
    NacistTrat(soubor);
    ASSERT_EQ(Skript.Dialogy.size(), 1u);
    // This record keeps the values the dialog was opened with, even though OpenDialog1 itself is
    // emptied after the command.
    const TDialogSouboru& d = Skript.Dialogy[0];
    EXPECT_EQ(d.Druh, TDialogSouboru::TDruh::Otevrit);
    EXPECT_EQ(d.Filtr, QStringLiteral("Soubory CSV (*.csv)|*.csv"));
    // Loading starts from a full path next to the program, unlike the relative "routes/" offered
    // for saving.
    EXPECT_EQ(d.PocatecniSlozka, QCoreApplication::applicationDirPath() + QStringLiteral("/routes/"));
    EXPECT_EQ(d.Nadpis, QStringLiteral("Načíst..."));
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 3);
    EXPECT_EQ(F->SouborTrate, soubor);
    EXPECT_TRUE(F->TratNactena);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("priklad.csv"));
    EXPECT_EQ(F->TratEditoru, Main.Trat.get());
    EXPECT_TRUE(F->RozlozitEditor);
    // The dialog forgets the file and the folder afterwards.
    EXPECT_TRUE(F->OpenDialog1.Soubor.isEmpty());
    EXPECT_TRUE(F->OpenDialog1.PocatecniSlozka.isEmpty());
    // Filtr joins a description and a pattern with a bar. Qt takes the pattern from the brackets,
    // so the part before the bar is enough.
    EXPECT_EQ(d.FiltryQt(), QStringList{QStringLiteral("Soubory CSV (*.csv)")});
}

TEST_F(OknoMain, NacistTratZrusenymDialogemNechaPrazdnouTrat) {
    // A copy, because this test ends by overwriting the file.
    const QString soubor = Kopie("priklad.csv");
    NacistTrat(soubor);
    VybratCestu("A", "B");
    ASSERT_GT(F->clbStanice->Pocet(), 0);

    // Two steps are scripted: agree to discard the loaded line, then cancel the dialog. The old
    // line is gone by the time the cancel comes, so an empty one takes its place.
    Skript.Odpovedet(true);
    Skript.Soubor(std::nullopt);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{QStringLiteral("Seznam je prázdný!"),
                                                   QStringLiteral("Seznam je prázdný!")}));
    Skript.Zpravy.clear();
    ASSERT_TRUE(Main.Trat);
    EXPECT_TRUE(Main.Trat->Dopravny.JePrazdny());
    EXPECT_TRUE(F->Cesta.Dopravny.empty());
    EXPECT_TRUE(F->Cesta.Useky.empty());
    EXPECT_EQ(F->clbStanice->Pocet(), 0);
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("A")); // the route's labels stay
    // The old name stays as the caption although the line is now empty, which is what makes the
    // question before saving necessary.
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("priklad.csv"));
    EXPECT_EQ(F->TratEditoru, Main.Trat.get());

    // Uložit would write the empty line over the old file: it asks first, and Ne keeps the file.
    Skript.Odpovedet(false);
    F->miTratUlozit->trigger();
    // The first question was about discarding the line, so the one about overwriting is at index
    // 1.
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[1].Nadpis, QStringLiteral("Přepsat soubor"));
    EXPECT_EQ(Skript.Dotazy[1].Text,
              QStringLiteral("Současná trať nebyla ze souboru priklad.csv načtena celá "
                             "ani do něj uložena. Má se soubor přepsat?"));
    EXPECT_TRUE(Skript.Zpravy.empty());
    {
        // Read into a separate object, because what counts is the file on disk and not the line in
        // Main.
        TTrat zpet;
        EXPECT_TRUE(zpet.Nacist(soubor.toStdString()));
        EXPECT_EQ(zpet.Dopravny.Pocet(), 3);
    }
    // Ano writes it; from then on the file holds this line and Uložit asks no more.
    Skript.Odpovedet(true);
    F->miTratUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla uložena")});
    TTrat zpet;
    EXPECT_TRUE(zpet.Nacist(soubor.toStdString()));
    EXPECT_TRUE(zpet.Dopravny.JePrazdny());
    F->miTratUlozit->trigger();
    // Still three: discard, the refused overwrite and the accepted one. The last save added none.
    EXPECT_EQ(Skript.Dotazy.size(), 3u);
}

TEST_F(OknoMain, NovaTratSePredPrepsanimStarehoSouboruPta) {
    const QString soubor = Kopie("priklad.csv");
    NacistTrat(soubor);
    Skript.Zpravy.clear();
    // A clean match between file and line is the starting point; the same command has to ask once
    // Nová has replaced the line.
    F->miTratUlozit->trigger(); // the line read from the file: no question
    EXPECT_TRUE(Skript.Dotazy.empty());
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla uložena")});

    Skript.Odpovedet(true);  // discard the line
    Skript.Odpovedet(false); // do not overwrite
    F->miTratNova->trigger();
    F->miTratUlozit->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[1].Nadpis, QStringLiteral("Přepsat soubor"));
    TTrat zpet;
    EXPECT_TRUE(zpet.Nacist(soubor.toStdString()));
    // The file still has its three entries, so the refused save did not touch it.
    EXPECT_EQ(zpet.Dopravny.Pocet(), 3);
}

TEST_F(OknoMain, CastecneNactenaTratToRekneAPredPrepsanimSePta) {
    // The block post is written in the other decimal notation: the reading goes on without it.
    const QString soubor = Kopie("priklad.csv");
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray obsah = f.readAll();
        // Closed first, because the same object is opened again for writing.
        f.close();
        // replace() does nothing when the text is not found, and the test would then go on with an
        // undamaged file, so its presence is asserted.
        ASSERT_TRUE(obsah.contains("H1;5,2;0"));
        // Under the comma separator 5.2 is not a number, so just this one entry cannot be read.
        obsah.replace("H1;5,2;0", "H1;5.2;0");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(obsah);
    }
    Skript.Soubor(soubor);
    F->miTratNacist->trigger();
    ASSERT_FALSE(Skript.Zpravy.empty());
    // Only the beginning is compared, because the message goes on after these words.
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(QStringLiteral("Trať se ze souboru ") + soubor +
                                            QStringLiteral(" nepodařilo načíst celou")))
        << Skript.Zpravy[0].toStdString();
    Skript.Odpovedet(false);
    F->miTratUlozit->trigger();
    // A single question: no line existed before loading, so there was nothing to discard.
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Přepsat soubor"));
}

TEST_F(OknoMain, NacistNeexistujiciSoubor) {
    const QString soubor = Docasna.filePath(QStringLiteral("neni.csv"));
    // The path lies in the temporary folder and no file is created there.
    Skript.Soubor(soubor);
    F->miTratNacist->trigger();
    // The failure, then the editor's layout of the empty line.
    ASSERT_EQ(Skript.Zpravy.size(), 3u);
    EXPECT_EQ(Skript.Zpravy[1], QStringLiteral("Seznam je prázdný!"));
    EXPECT_EQ(Skript.Zpravy[2], QStringLiteral("Seznam je prázdný!"));
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("neni.csv"))) << Skript.Zpravy[0].toStdString();
    EXPECT_FALSE(Skript.Zpravy[0].startsWith(QStringLiteral("Trať byla")));
    // True although nothing could be read, so this flag must not be taken as a sign that loading
    // succeeded.
    EXPECT_TRUE(F->TratNactena);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("neni.csv"));
}

TEST_F(OknoMain, UlozitJakoAUlozit) {
    NacistTrat(TestovaciData("priklad.csv"));
    const QString novy = Docasna.filePath(QStringLiteral("nova.csv"));
    Skript.Soubor(std::nullopt);
    F->miTratUlozitJako->trigger(); // cancelled: nothing written, caption from the old file
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("priklad.csv"));

    Skript.Soubor(novy);
    F->miTratUlozitJako->trigger();
    // The load, the cancelled save and this save each opened a dialog, so the two save dialogs are
    // at indexes 1 and 2.
    ASSERT_EQ(Skript.Dialogy.size(), 3u);
    const TDialogSouboru& d = Skript.Dialogy[2];
    EXPECT_EQ(d.Druh, TDialogSouboru::TDruh::Ulozit);
    EXPECT_EQ(d.Filtr, QStringLiteral("Soubory CSV (*.csv)|*.csv"));
    // The folder the line came from (before any file, the default "routes/").
    EXPECT_EQ(Skript.Dialogy[1].PocatecniSlozka, QStringLiteral(JIZDOMER_TEST_DATA "/"));
    EXPECT_EQ(d.PocatecniSlozka, QStringLiteral(JIZDOMER_TEST_DATA "/"));
    EXPECT_EQ(d.Nadpis, QStringLiteral("Uložit jako..."));
    // Saving under a new name repeats the path in the message; plain Uložit below leaves it out.
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla uložena do souboru ") + novy});
    EXPECT_EQ(F->SouborTrate, novy);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("nova.csv"));

    Skript.Zpravy.clear();
    F->miTratUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla uložena")});
    TTrat zpet;
    EXPECT_TRUE(zpet.Nacist(novy.toStdString()));
    // The count matches the source file, so the three entries survived the way through saving and
    // reading.
    EXPECT_EQ(zpet.Dopravny.Pocet(), 3);
}

TEST_F(OknoMain, UlozitJakoDoplniPriponuAPtaSePredPrepsanimJinehoSouboru) {
    F->miTratNova->trigger();
    Skript.Zpravy.clear();
    // The name has no suffix, so the command has to add .csv before it writes.
    Skript.Soubor(Docasna.filePath(QStringLiteral("upraveno")));
    F->miTratUlozitJako->trigger();
    EXPECT_EQ(Skript.Dialogy[0].PocatecniSlozka, QStringLiteral("routes/"));
    const QString upraveno = Docasna.filePath(QStringLiteral("upraveno.csv"));
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Trať byla uložena do souboru ") + upraveno});
    EXPECT_TRUE(QFileInfo::exists(upraveno));
    EXPECT_TRUE(Skript.Dotazy.empty());

    // The same file again: no question; another existing one: Ne keeps it and the current file.
    Skript.Zpravy.clear();
    // Choosing the file the line already belongs to is treated like a plain save, with no question
    // about overwriting.
    Skript.Soubor(upraveno);
    F->miTratUlozitJako->trigger();
    EXPECT_TRUE(Skript.Dotazy.empty());
    const QString jiny = Kopie("priklad.csv");
    Skript.Soubor(jiny.chopped(4)); // "priklad": the suffix makes it the existing file
    Skript.Odpovedet(false);
    F->miTratUlozitJako->trigger();
    // The chosen name itself does not exist; the question comes only because existence is checked
    // after .csv has been added.
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Přepsat soubor"));
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Soubor priklad.csv už existuje. Má se přepsat?"));
    // Ne leaves the current file name as it was, so a later Uložit still goes to upraveno.csv.
    EXPECT_EQ(F->SouborTrate, upraveno);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("upraveno.csv"));
    {
        TTrat zpet;
        ASSERT_TRUE(zpet.Nacist(jiny.toStdString()));
        EXPECT_EQ(zpet.Dopravny.Pocet(), 3);
    }
    Skript.Odpovedet(true);
    Skript.Soubor(jiny);
    F->miTratUlozitJako->trigger();
    EXPECT_EQ(F->SouborTrate, jiny);
    TTrat zpet;
    ASSERT_TRUE(zpet.Nacist(jiny.toStdString()));
    // The empty line made at the start has now replaced the three entries.
    EXPECT_TRUE(zpet.Dopravny.JePrazdny());

    // Names with a suffix of their own keep it; only a save dialog adds one.
    TDialogSouboru ulozit(TDialogSouboru::TDruh::Ulozit);
    ulozit.Filtr = TMainForm::FiltrSouboru;
    // The edge cases are about which dot begins a suffix: a trailing dot is not doubled, a dot in
    // a folder name does not count, and the leading dot of a hidden file is part of its name, so
    // ".skryta" becomes ".skryta.csv".
    const std::pair<const char*, const char*> jmena[] = {
        {"/a/trat", "/a/trat.csv"},     {"/a/trat.", "/a/trat.csv"},    {"/a/trat.csv", "/a/trat.csv"},
        {"/a/trat.txt", "/a/trat.txt"}, {"/a.b/trat", "/a.b/trat.csv"}, {"/a/.skryta", "/a/.skryta.csv"}};
    for (const auto& [jmeno, vysledek] : jmena)
        EXPECT_EQ(ulozit.SPriponouFiltru(QString::fromLatin1(jmeno)), QString::fromLatin1(vysledek)) << jmeno;
    // The pattern "*" names no suffix, so there is nothing to add and the name stays unchanged.
    ulozit.Filtr = QStringLiteral("Vše|*");
    EXPECT_EQ(ulozit.SPriponouFiltru(QStringLiteral("/a/trat")), QStringLiteral("/a/trat"));
}

TEST_F(OknoMain, UlozitBezSouboruSePtaNaSoubor) {
    F->miTratNova->trigger();
    const QString novy = Docasna.filePath(QStringLiteral("prazdna.csv"));
    Skript.Soubor(novy);
    // Without a known file Uložit takes the way of Uložit jako: it opens the dialog and reports
    // the full path.
    F->miTratUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla uložena do souboru ") + novy});
}

TEST_F(OknoMain, SouborKteryNelzeVytvoritOhlasiSmyckaUdalosti) {
    NacistTrat(TestovaciData("priklad.csv"));
    // The folder "neni" does not exist, so the file cannot be created in it.
    const QString soubor = Docasna.filePath(QStringLiteral("neni/tu.csv"));
    Skript.Soubor(soubor);
    F->miTratUlozitJako->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("tu.csv"))) << Skript.Zpravy[0].toStdString();
    EXPECT_FALSE(Skript.Zpravy[0].startsWith(QStringLiteral("Trať byla")));
    // The command was abandoned where the error was raised: the file name is taken, the caption not.
    EXPECT_EQ(F->SouborTrate, soubor);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("priklad.csv"));
}

TEST_F(OknoMain, OdmitnuteUlozeniRekneCoVadi) {
    NacistTrat(TestovaciData("priklad.csv"));
    // The semicolon separates fields in the file, as in "H1;5,2;0", so a name that contains one
    // would be read back as two fields.
    Main.Trat->Dopravny.Najit("H1")->Nazev = "H;1";
    const QString soubor = Docasna.filePath(QStringLiteral("spatna.csv"));
    Skript.Soubor(soubor);
    F->miTratUlozitJako->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("H;1"))) << Skript.Zpravy[0].toStdString();
    // The refusal comes without leaving an empty or half-written file behind.
    EXPECT_FALSE(QFileInfo::exists(soubor));

    // The same through Uložit, now that the file name is known.
    Skript.Zpravy.clear();
    // No dialog is scripted here: the refused save has still set the file name, so Uložit goes
    // straight to it.
    F->miTratUlozit->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("H;1"))) << Skript.Zpravy[0].toStdString();
}

TEST_F(OknoMain, NacistNormativ) {
    const QString soubor = TestovaciData("normativ.csv");
    NacistNormativ(soubor);
    const TDialogSouboru& d = Skript.Dialogy.at(0);
    EXPECT_EQ(d.PocatecniSlozka, QCoreApplication::applicationDirPath() + QStringLiteral("/normatives/"));
    EXPECT_EQ(d.Nadpis, QStringLiteral("Načíst..."));
    EXPECT_EQ(d.Filtr, QStringLiteral("Soubory CSV (*.csv)|*.csv"));
    EXPECT_EQ(F->lblNormativ->text(), QStringLiteral("normativ.csv"));
    ASSERT_TRUE(Main.Normativ);
    // The first row has twelve values; the grid adds a heading column to them and so has 13
    // columns.
    EXPECT_EQ(Main.Normativ->Tabulka[0].size(), 12u);
    EXPECT_TRUE(F->OpenDialog1.PocatecniSlozka.isEmpty());

    // An existing normative: "Ne" keeps it.
    const TNormativ* prvni = Main.Normativ.get();
    Skript.Odpovedet(false);
    F->miNormativNacist->trigger();
    EXPECT_EQ(Skript.Dotazy.at(0).Nadpis, QStringLiteral("Normativ existuje"));
    EXPECT_EQ(Skript.Dotazy.at(0).Text,
              QStringLiteral("Má se existující normativ zahodit a vytvořit prázdný?"));
    // The same object as before, so Ne neither emptied nor reloaded it.
    EXPECT_EQ(Main.Normativ.get(), prvni);

    // "Ano" and Cancel: an empty normative, which the file does not hold: the label is empty and
    // Uložit asks for a file instead of writing the empty table over the old one.
    Skript.Odpovedet(true);
    Skript.Soubor(std::nullopt);
    F->miNormativNacist->trigger();
    ASSERT_TRUE(Main.Normativ);
    EXPECT_TRUE(Main.Normativ->Tabulka[0].empty());
    EXPECT_EQ(F->lblNormativ->text(), QString());
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_TRUE(F->SouborNormativu.isEmpty());
}

// A normative that does not load, wholly or in part, is named with its reason and goes: the label
// stays empty and Počítat says that no normative is chosen instead of failing on zero speeds.
struct RVadnyNormativ {
    // Becomes part of the test's name, so it may hold only ASCII letters and digits; GoogleTest
    // does not accept spaces or punctuation there.
    const char* Nazev;
    std::function<void(std::string&)> Upravit; // of the good file's text; null: no file at all
    // The words expected in the brackets of the message, without the closing full stop.
    QString Duvod;
};

class VadnyNormativ : public PripravaOken, public ::testing::WithParamInterface<RVadnyNormativ> {};

TEST_P(VadnyNormativ, HlasiSouborADuvodANezustane) {
    const RVadnyNormativ& p = GetParam();
    const QString soubor = Docasna.filePath(QStringLiteral("vadny.csv"));
    // An empty std::function tests as false; the file is then not written and the path leads
    // nowhere.
    if (p.Upravit) {
        QFile dobry(TestovaciData("normativ.csv"));
        ASSERT_TRUE(dobry.open(QIODevice::ReadOnly));
        std::string text = dobry.readAll().toStdString();
        p.Upravit(text);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file object ends with this block, which flushes and closes it before the command
        // reads the path.
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    NacistTrat(TestovaciData("priklad.csv"));
    // With a line and a route in place the normative is the one thing Počítat lacks, so its
    // message cannot come from another cause.
    VybratCestu("A", "B");
    Skript.Soubor(soubor);
    F->miNormativNacist->trigger();
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Normativ se ze souboru ") + soubor +
                                   QStringLiteral(" nepodařilo načíst (") + p.Duvod + QStringLiteral(").")});
    EXPECT_EQ(F->lblNormativ->text(), QString());
    // A failed load leaves no normative at all, unlike a cancelled dialog, which leaves an empty
    // one.
    EXPECT_FALSE(Main.Normativ);

    Skript.Zpravy.clear();
    F->miPocitat->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrán normativ!")});
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, VadnyNormativ,
    ::testing::Values(RVadnyNormativ{"ChybiSoubor", nullptr,
                                     QStringLiteral("soubor neexistuje nebo to není obyčejný soubor")},
                      RVadnyNormativ{"PoleNeniCislo",
                                     [](std::string& t) { t.replace(t.find("\r\n") + 2, 3, "1x0"); },
                                     QStringLiteral("řádek 2, sloupec 1: není zde celé číslo")},
                      RVadnyNormativ{"ChybiPosledniRadek", [](std::string& t) { t.resize(t.rfind("\r\n")); },
                                     QStringLiteral("řádek 17 chybí nebo je prázdný; normativ má 17 řádků")}),
    [](const ::testing::TestParamInfo<RVadnyNormativ>& paInfo) { return std::string(paInfo.param.Nazev); });

// A save that fails says where and why; nothing changes on disk.
TEST_F(OknoMain, NeulozenyNormativHlasiSouborADuvod) {
    NacistNormativ(TestovaciData("normativ.csv"));
    // The folder's name already ends in .csv, so the command uses it as it is and meets a folder
    // where a file should be.
    const QString slozka = Docasna.filePath(QStringLiteral("slozka.csv"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    Skript.Soubor(slozka);
    F->miNormativUlozitJako->trigger();
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Normativ se nepodařilo uložit do souboru ") + slozka +
                                   QStringLiteral(" (je to složka).")});

    const QString jenProCteni = Kopie("normativ.csv");
    // Only the owner's right to read is left, so writing has to fail.
    QFile(jenProCteni).setPermissions(QFileDevice::ReadOwner);
    Skript.Zpravy.clear();
    Skript.Soubor(jenProCteni);
    F->miNormativUlozitJako->trigger();
    // The empty string also marks the border between the two saves, so the comparison shows that
    // each gave exactly one message.
    Skript.Zpravy.push_back(QString()); // the same failure through Uložit, now that the file is known
    F->miNormativUlozit->trigger();
    const QString zprava = QStringLiteral("Normativ se nepodařilo uložit do souboru ") + jenProCteni +
                           QStringLiteral(" (soubor je jen pro čtení).");
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{zprava, QString(), zprava}));
    EXPECT_TRUE(QFileInfo(slozka).isDir());
}

TEST_F(OknoMain, UlozitNormativ) {
    NacistNormativ(TestovaciData("normativ.csv"));
    const QString novy = Docasna.filePath(QStringLiteral("n.csv"));
    Skript.Soubor(novy);
    F->miNormativUlozitJako->trigger();
    // The default folder is offered even though the normative came from elsewhere; a line, by
    // contrast, offers the folder it was loaded from.
    EXPECT_EQ(Skript.Dialogy.back().PocatecniSlozka, QStringLiteral("normatives/"));
    EXPECT_EQ(Skript.Dialogy.back().Nadpis, QStringLiteral("Uložit jako..."));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Normativ byl uložen do souboru ") + novy});
    Skript.Zpravy.clear();
    F->miNormativUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Normativ byl uložen.")});
    TNormativ zpet;
    ASSERT_TRUE(zpet.Nacist(novy.toStdString()));
    // Comparing whole tables shows that no value was lost or moved on the way through the file.
    EXPECT_EQ(zpet.Tabulka, Main.Normativ->Tabulka);
}

TEST_F(OknoMain, ZobrazitNormativ) {
    NacistNormativ(TestovaciData("normativ.csv"));
    // An ASSERT in this callback leaves just the callback, so the checks after trigger() still
    // run.
    Skript.PriOkne([](TFormular& f) {
        auto* n = dynamic_cast<TNormativForm*>(&f);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->windowTitle(), QStringLiteral("normativ.csv"));
        const TMrizka* g = n->stgTabulka;
        EXPECT_EQ(g->PocetSloupcu(), 13);
        EXPECT_EQ(g->PocetRadku(), 17);
        // Bunka takes the column first and then the row: (0, 16) is the last row's heading and
        // (12, 0) the last column's.
        EXPECT_EQ(g->Bunka(0, 0), QString());
        EXPECT_EQ(g->Bunka(0, 1), QStringLiteral("I"));
        EXPECT_EQ(g->Bunka(0, 4), QStringLiteral("IV"));
        EXPECT_EQ(g->Bunka(0, 16), QStringLiteral("XVI"));
        EXPECT_EQ(g->Bunka(1, 0), QStringLiteral("200"));
        EXPECT_EQ(g->Bunka(12, 0), QStringLiteral("2400"));
        EXPECT_EQ(g->Bunka(1, 1), QStringLiteral("120"));
        EXPECT_EQ(g->Bunka(12, 2), QStringLiteral("60"));
        EXPECT_EQ(g->columnWidth(5), 32);
        EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        n->btnOk->click();
        // Read inside the callback, straight after the click that sets it.
        EXPECT_EQ(n->ModalniVysledek(), TVysledek::Ok);
    });
    F->miNormativZobrazit->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(OknoMain, EditovatNormativ) {
    // No normative: the question; "Ne" opens nothing.
    Skript.Odpovedet(false);
    // The item is hidden in the menu, but its command works when triggered.
    F->miNormativEditovat->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Normativ neexistuje"));
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Není vytvořen žádný normativ. Chcete vytvořit nový?"));
    EXPECT_FALSE(Main.Normativ);

    // "Ano": an empty normative, a grid of the heading column only, the caption unchanged.
    Skript.Odpovedet(true);
    Skript.PriOkne([](TFormular& f) {
        auto* n = dynamic_cast<TNormativForm*>(&f);
        ASSERT_NE(n, nullptr);
        // The normative has no file, so there is no file name to put in the caption.
        EXPECT_EQ(n->windowTitle(), QStringLiteral("NormativForm"));
        // The empty table gives no value columns, yet the row headings up to XVI are still filled
        // in.
        EXPECT_EQ(n->stgTabulka->PocetSloupcu(), 1);
        EXPECT_EQ(n->stgTabulka->Bunka(0, 16), QStringLiteral("XVI"));
        // Closed as by the title bar, not by the button.
        n->close();
    });
    F->miNormativEditovat->trigger();
    // The new normative stays in Main although the window was closed without pressing the button.
    EXPECT_TRUE(Main.Normativ);
}
