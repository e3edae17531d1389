// A message from a keystroke in a grid cell, shown in a real message box and closed with Enter or
// with its OK button: the cell editor is closed and deleted while the box is open, so the box must
// not open inside the editor's own signal.
#include "Dialogy.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fVyhybky.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "platform/Rozhrani.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

const QString Nepovolena = QStringLiteral("Nepovolená kombinace vstupní a výstupní koleje!");
const QString BezHodnoty =
    QStringLiteral("Buňka ve sloupci 1 a řádku 1 nemá v matici žádnou hodnotu; nic nebylo zapsáno.");

class ZpravyZBunek : public PripravaDialogu {
protected:
    void SetUp() override {
        PripravaDialogu::SetUp();
        O = Odbocka("O", 10);
        A = Stanice("A", 0);
        Propojit(A, O, 1, "a");
        Propojit(O, Stanice("B", 20), 1, "b");
        PridatKolej(A, 1, -0.3, 0.3);
        // Every message goes to a real box, closed as the user would once it has the focus.
        Skript.PriZprave = [this](const QString& paText) {
            QTimer::singleShot(0, [this] {
                auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(okno, nullptr);
                // The user answers a box that is up and has the focus.
                for (int i = 0; i < 500 && !okno->isAncestorOf(QApplication::focusWidget()); ++i)
                    QTest::qWait(10);
                EXPECT_TRUE(okno->isAncestorOf(QApplication::focusWidget()));
                if (ZavritEnterem)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                else
                    okno->button(QMessageBox::Ok)->click();
                if (okno->isVisible()) {
                    ADD_FAILURE() << "the box stayed open";
                    okno->done(0);
                }
            });
            SkutecnaOkna().Zprava(paText);
        };
    }

    // Types a digit into the cell of the shown grid as a user would (the window active, the
    // editor focused), then lets the event loop run.
    void Psat(TFormular& paOkno, TUpravitelnaMrizka& paMrizka, int paSloupec, int paRadek) {
        paOkno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&paOkno));
        QPointer<QLineEdit> editor = paMrizka.UpravovatBunku(paSloupec, paRadek);
        ASSERT_TRUE(editor);
        editor->setFocus();
        ASSERT_TRUE(editor->hasFocus());
        const size_t pred = Skript.Zpravy.size();
        QTest::keyClicks(editor, QStringLiteral("5"));
        EXPECT_EQ(Skript.Zpravy.size(), pred) << "no box while the keystroke is handled";
        EXPECT_TRUE(CekajiZpravy());
        QCoreApplication::processEvents();
        EXPECT_FALSE(CekajiZpravy());
        // The box took the focus: the editor was closed and is gone with the event loop's turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor);
        EXPECT_EQ(paMrizka.Editor(), nullptr);
    }

    TOdbocka* O = nullptr;
    TStanice* A = nullptr;
    bool ZavritEnterem = true;
};

} // namespace

TEST_F(ZpravyZBunek, BoxZavrenyEnteremNeboOkNechaProgramBezet) {
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        ZavritEnterem = enter;
        Skript.Zpravy.clear();

        // The junction's forbidden cell: entering from L and leaving to L.
        ZavritPoAkci(
            OdbockaForm, [&] { Psat(*OdbockaForm, *OdbockaForm->stgRychlosti, 2, 1); }, false);
        OdbockaForm->UpravitOdbocku(O);
        EXPECT_EQ(O->Rychlosti, (Integer2DArray{{0, 0}, {0, 0}}));

        // A cell without a matrix element: the guard's report of the grid's own refusal.
        A->RychlostiS[0].clear();
        Skript.PriOkne([&](TFormular& f) {
            Psat(f, *RychlostiForm->stgRychlosti, 1, 1);
            f.close();
        });
        RychlostiForm->UpravitRychlosti(A->RychlostiS, A->KolejeS, false, A->Koleje);
        A->VyhybkyS[0].clear();
        Skript.PriOkne([&](TFormular& f) {
            Psat(f, *VyhybkyForm->stgPolohy, 1, 1);
            f.close();
        });
        VyhybkyForm->UpravitVyhybkyStanice(A->VyhybkyS, A->KolejeS, false, A->Koleje);

        EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{Nepovolena, BezHodnoty, BezHodnoty}));
    }
}
