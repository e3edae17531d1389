// Messages, questions, the small windows' layout and the report of errors no handler caught.
#include "PripravaOken.h"
#include "app/fCisloKoleje.h"
#include "app/fNormativ.h"
#include "model/clChyba.h"
#include "model/clStanice.h"
#include "platform/Strazce.h"
#include "platform/clHlaseni.h"
#include "platform/fDotaz.h"

#include <QPointer>
#include <QTest>

using Hlaseni_ = PripravaOken;

// Checks what a user sees of messages, questions and small modal windows, without anyone at the
// keyboard. Answers and window actions are queued in Skript before the call that opens a window,
// and Skript keeps the messages and questions shown for the test to read back. The layout tests
// compare geometry and captions with fixed tables and sizes. The last two tests let exceptions out
// of a click handler, a guarded call and an event handler, and expect one message for each
// exception while the program runs on.
TEST_F(Hlaseni_, ZpravaJdeDoRozhrani) {
    Hlaseni.Zprava(std::string("Příliš žluťoučký kůň"));
    Hlaseni.Zprava(QStringLiteral("druhá"));
    EXPECT_EQ(Skript.Zpravy,
              (std::vector<QString>{QStringLiteral("Příliš žluťoučký kůň"), QStringLiteral("druhá")}));
}

TEST_F(Hlaseni_, DotazAnoNeAZaviraciTlacitko) {
    Skript.Odpovedet(true);
    EXPECT_TRUE(Hlaseni.Dotaz(QStringLiteral("Nadpis"), QStringLiteral("Otázka?"), F));
    Skript.Odpovedet(false);
    EXPECT_FALSE(Hlaseni.Dotaz(QStringLiteral("Nadpis"), QStringLiteral("Otázka?"), F));
    // Closing the window without choosing a button counts as Ne, so a caller that gets false
    // cannot tell the two apart.
    Skript.ZavritDotaz();
    EXPECT_FALSE(Hlaseni.Dotaz(QStringLiteral("Nadpis"), QStringLiteral("Otázka?"), F));
    // Asserted rather than expected, because the next lines index the third record.
    ASSERT_EQ(Skript.Dotazy.size(), 3u);
    EXPECT_EQ(Skript.Dotazy[2].Nadpis, QStringLiteral("Nadpis"));
    EXPECT_EQ(Skript.Dotazy[2].Text, QStringLiteral("Otázka?"));
}

TEST_F(Hlaseni_, EnterJeAnoAEscapeNe) {
    // The callback runs while the modal window is open, so a real key press is what ends the Dotaz
    // call below.
    Skript.PriOkne([](TFormular& f) { QTest::keyClick(&f, Qt::Key_Return); });
    EXPECT_TRUE(Hlaseni.Dotaz(QStringLiteral("N"), QStringLiteral("T"), F));
    Skript.PriOkne([](TFormular& f) { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_FALSE(Hlaseni.Dotaz(QStringLiteral("N"), QStringLiteral("T"), F));
}

TEST_F(Hlaseni_, KazdyDotazMaSveNoveOkno) {
    // QPointer turns null when its widget is destroyed, so the window's end can be checked without
    // touching a dead object.
    QPointer<TFormular> prvni;
    Skript.PriOkne([&](TFormular& f) {
        prvni = &f;
        EXPECT_EQ(f.parentWidget(), F);
        // The cast is unchecked and relies on Dotaz opening a TDotazForm.
        static_cast<TDotazForm&>(f).btnOk->click();
    });
    EXPECT_TRUE(Hlaseni.Dotaz(QStringLiteral("První"), QStringLiteral("Text 1"), F));
    EXPECT_TRUE(prvni.isNull()) << "the window is destroyed before Dotaz returns";
    // A different title, text and answer show that nothing carries over from the first question.
    Skript.PriOkne([](TFormular& f) {
        auto& d = static_cast<TDotazForm&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Druhý"));
        EXPECT_EQ(d.lblText->text(), QStringLiteral("Text 2"));
        d.btnCancel->click();
    });
    EXPECT_FALSE(Hlaseni.Dotaz(QStringLiteral("Druhý"), QStringLiteral("Text 2"), F));
}

TEST_F(Hlaseni_, RozmisteniMalychOken) {
    struct RPrvek {
        QWidget* Okno;
        const char* Jmeno;
        QRect Misto;
        // Must be set for a button, because the loop compares it with the caption; for other
        // controls it is not read, so nullptr will do.
        const char* Text;
    };
    // Dotaz makes a new window for each question, so the test builds one of its own, while the
    // other two forms already exist.
    TDotazForm dotaz(F);
    const RPrvek prvky[] = {
        {&dotaz, "lblText", {16, 16, 241, 73}, nullptr},
        {&dotaz, "btnOk", {56, 104, 75, 25}, "&Ano"},
        {&dotaz, "btnCancel", {144, 104, 75, 25}, "&Ne"},
        {CisloKolejeForm, "ledCisloKoleje", {16, 32, 121, 21}, nullptr},
        {CisloKolejeForm, "btnOk", {16, 64, 57, 25}, "&OK"},
        {CisloKolejeForm, "btnCancel", {80, 64, 57, 25}, "&Cancel"},
        {NormativForm, "stgTabulka", {16, 16, 597, 428}, nullptr},
        {NormativForm, "btnOk", {536, 448, 75, 25}, "&Zavřít"},
    };
    for (const RPrvek& p : prvky) {
        SCOPED_TRACE(p.Okno->objectName().toStdString() + "." + p.Jmeno);
        auto* w = p.Okno->findChild<QWidget*>(QString::fromLatin1(p.Jmeno));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.Misto);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text().toStdString(), p.Text);
        }
    }
    EXPECT_EQ(dotaz.size(), QSize(273, 145));
    EXPECT_TRUE(dotaz.lblText->wordWrap());
    EXPECT_TRUE(dotaz.btnOk->isDefault());
    EXPECT_TRUE(CisloKolejeForm->btnOk->isDefault());
    EXPECT_EQ(CisloKolejeForm->ledCisloKoleje->Popisek()->text(), QStringLiteral("Číslo koleje"));
    // The field starts at y 32, so its label has to begin above that.
    EXPECT_LT(CisloKolejeForm->ledCisloKoleje->Popisek()->y(), 32);
    EXPECT_EQ(CisloKolejeForm->size(), QSize(153, 105));
    EXPECT_EQ(NormativForm->windowTitle(), QStringLiteral("NormativForm"));
    EXPECT_EQ(NormativForm->stgTabulka->PocetRadku(), 17);
    EXPECT_EQ(NormativForm->stgTabulka->columnWidth(1), 32);
}

// A long name fits inside the window, which grows for it; the controls keep their order below it.
TEST_F(Hlaseni_, OtazkaNaKolejUkazeJmenoVOkne) {
    TStanice stanice;
    stanice.Nazev = "Horní Lhota u Velkého Meziříčí, odbočka Zálesí";
    Skript.PriOkne([](TFormular& f) {
        // A cast to a reference throws std::bad_cast if some other window opens, instead of going
        // on with a wrong type.
        auto& okno = dynamic_cast<TCisloKolejeForm&>(f);
        const QRect misto = okno.lblMisto->geometry();
        EXPECT_TRUE(okno.lblMisto->isVisible());
        EXPECT_EQ(okno.lblMisto->text(),
                  QStringLiteral("Stanice: Horní Lhota u Velkého Meziříčí, odbočka Zálesí"));
        EXPECT_TRUE(okno.rect().contains(misto));
        // heightForWidth gives the height the wrapped text needs at this width, so a smaller label
        // would cut the name off.
        EXPECT_GE(misto.height(), okno.lblMisto->heightForWidth(misto.width()));
        EXPECT_LT(misto.bottom(), okno.ledCisloKoleje->Popisek()->y());
        EXPECT_LT(okno.ledCisloKoleje->geometry().bottom(), okno.btnOk->y());
        EXPECT_TRUE(okno.rect().contains(okno.btnCancel->geometry()));
        okno.btnCancel->click();
    });
    EXPECT_EQ(CisloKolejeForm->ZadatKolejStanice(&stanice, 1), TVysledek::Zrusit);
}

TEST_F(Hlaseni_, VyjimkaVObsluzeSeOhlasiAProgramBeziDal) {
    TFormular okno(F);
    auto* tlacitko = VytvoritOvladac<TTlacitko>(&okno, "btnChyba", 0, 0, 50, 20);
    // With this result a click would close the window with Ok; the handler throws first, so the
    // result must not take effect.
    tlacitko->Vysledek = TVysledek::Ok;
    tlacitko->PriKliknuti = [] { throw EChyba("Kolej 7 neexistuje!"); };
    Skript.PriOkne([&](TFormular&) { tlacitko->click(); });
    EXPECT_EQ(okno.ShowModal(), TVysledek::Zadny) << "the command is abandoned: the button does not close";
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Kolej 7 neexistuje!")});

    // Any exception, also one of the standard library's, and a foreign one.
    Chranit([] { throw std::out_of_range("vector::at"); });
    // An int carries no text, so a fixed sentence is shown, while the standard exception above is
    // reported by its what().
    Chranit([] { throw 42; });
    // Three, because the message from the click is still in the list.
    ASSERT_EQ(Skript.Zpravy.size(), 3u);
    EXPECT_EQ(Skript.Zpravy[1], QStringLiteral("vector::at"));
    EXPECT_EQ(Skript.Zpravy[2], QStringLiteral("Došlo k neznámé chybě."));

    // The program goes on: a command still works.
    F->miTratUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy.back(), QStringLiteral("Neexistuje žádná trať!"));
}

namespace {
// An object of ours whose event handler lets an exception out, past every guard.
class THazeci : public QObject {
public:
    // Only the User event throws; the others go to QObject, so the object otherwise behaves
    // normally.
    bool event(QEvent* paUdalost) override {
        if (paUdalost->type() == QEvent::User)
            throw EChyba("Nezachycená chyba");
        return QObject::event(paUdalost);
    }
};
} // namespace

TEST_F(Hlaseni_, PosledniSitVSmyckceUdalosti) {
    THazeci hazeci;
    QEvent udalost(QEvent::User);
    // sendEvent calls the handler at once, so the exception has to be caught between the two or it
    // would reach the test. False means the event counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&hazeci, &udalost));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Nezachycená chyba")});
}
