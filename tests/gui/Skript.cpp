/*
 * Stands in for the user: while a script object lives, it is the registered interface that
 * receives modal windows, messages and file dialogs. Tests queue their answers beforehand, and
 * each window or file dialog takes the oldest one from its own queue. A request with no answer
 * queued fails the test but is treated as cancelled, so the program under test can carry on. The
 * methods that answer particular windows only queue an action, which checks the window's type when
 * it finally runs.
 */
#include "Skript.h"

#include "app/fCisloKoleje.h"
#include "platform/fDotaz.h"
#include "platform/fUlozitZmeny.h"

#include <gtest/gtest.h>

#include <QLabel>

TSkript::TSkript() {
    NastavitRozhrani(this);
}

TSkript::~TSkript() {
    // Messages still waiting belong to this test, not to the next one.
    ZobrazitOdlozeneZpravy();
    // Comes last, so that the waiting messages are still delivered with this object registered.
    NastavitRozhrani(nullptr);
}

TVysledek TSkript::UkazatModalne(TFormular& paFormular) {
    NadpisyOken.push_back(paFormular.windowTitle());
    if (Okna.empty()) {
        ADD_FAILURE() << "unexpected window " << paFormular.objectName().toStdString() << " \""
                      << paFormular.windowTitle().toStdString() << "\"";
        return TVysledek::Zrusit;
    }
    // Taken off the queue before it runs, because the action may open another modal window, which
    // re-enters this method and must find the next answer at the front.
    auto akce = std::move(Okna.front());
    Okna.pop_front();
    paFormular.show();
    akce(paFormular);
    if (paFormular.isVisible())
        paFormular.hide();
    // An action that neither clicks nor closes leaves the result as the window had it.
    return paFormular.ModalniVysledek();
}

void TSkript::Zprava(const QString& paText) {
    // Recorded before the callback, which can therefore already find the message at the end of
    // Zpravy.
    Zpravy.push_back(paText);
    if (PriZprave)
        PriZprave(paText);
}

bool TSkript::VybratSoubor(TDialogSouboru& paDialog) {
    Dialogy.push_back(paDialog);
    if (Soubory.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << paDialog.Nadpis.toStdString() << "\"";
        return false;
    }
    const std::optional<QString> odpoved = Soubory.front();
    Soubory.pop_front();
    // nullopt is a scripted Cancel and, unlike an empty queue, no failure.
    if (!odpoved)
        return false;
    paDialog.Soubor = *odpoved;
    return true;
}

void TSkript::Odpovedet(bool paAno) {
    PriOkne([this, paAno](TFormular& f) {
        auto* dotaz = dynamic_cast<TDotazForm*>(&f);
        // A failed ASSERT leaves only this lambda; UkazatModalne then hides the window and returns
        // its result.
        ASSERT_NE(dotaz, nullptr) << "expected a question, got " << f.objectName().toStdString();
        // The texts are read before the click, while the question is still open.
        Dotazy.push_back({dotaz->windowTitle(), dotaz->lblText->text()});
        (paAno ? dotaz->btnOk : dotaz->btnCancel)->click();
    });
}

void TSkript::ZavritDotaz() {
    PriOkne([this](TFormular& f) {
        auto* dotaz = dynamic_cast<TDotazForm*>(&f);
        ASSERT_NE(dotaz, nullptr) << "expected a question, got " << f.objectName().toStdString();
        Dotazy.push_back({dotaz->windowTitle(), dotaz->lblText->text()});
        dotaz->close();
    });
}

void TSkript::UlozitZmeny(TVysledek paOdpoved) {
    PriOkne([this, paOdpoved](TFormular& f) {
        auto* dotaz = dynamic_cast<TUlozitZmenyForm*>(&f);
        ASSERT_NE(dotaz, nullptr) << "expected the save question, got " << f.objectName().toStdString();
        Dotazy.push_back({dotaz->windowTitle(), dotaz->lblText->text()});
        switch (paOdpoved) {
        case TVysledek::Ok:
            dotaz->btnOk->click();
            break;
        case TVysledek::Ne:
            dotaz->btnNe->click();
            break;
        case TVysledek::Zrusit:
            dotaz->btnCancel->click();
            break;
        case TVysledek::Zadny:
            dotaz->close();
            break;
        }
    });
}

void TSkript::ZadatKolej(std::vector<QString> paTexty) {
    PriOkne([texty = std::move(paTexty)](TFormular& f) {
        auto* okno = dynamic_cast<TCisloKolejeForm*>(&f);
        ASSERT_NE(okno, nullptr) << "expected the track number window, got " << f.objectName().toStdString();
        for (const QString& t : texty) {
            // A text that OK does not accept leaves the window without a result, and the next one
            // is tried. Once there is a result, the remaining texts are dropped.
            if (okno->ModalniVysledek() != TVysledek::Zadny)
                break;
            okno->ledCisloKoleje->setText(t);
            okno->btnOk->click();
        }
    });
}
