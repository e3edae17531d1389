/*
 * Routes windows, messages and file dialogs to whoever answers them at the moment. Rozhrani()
 * picks the target on each call: the queueing interface while PocetOdkladu is above zero,
 * otherwise Podklad(), which is Aktualni or, when that is null, the real windows. A queued message
 * goes into CekajiciZpravy, and a call posted to the event loop later empties the queue through
 * Podklad(). All of this state is plain globals without locking.
 */
#include "platform/Rozhrani.h"

#include "platform/DialogSouboru.h"
#include "platform/Formular.h"
#include "platform/Strazce.h"

#include <deque>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class TSkutecneRozhrani final : public TRozhrani {
public:
    TVysledek UkazatModalne(TFormular& paFormular) override { return paFormular.SpustitModalne(); }

    void Zprava(const QString& paText) override {
        QMessageBox okno(QMessageBox::NoIcon, QStringLiteral("Jízdoměr"), paText, QMessageBox::Ok,
                         QApplication::activeWindow());
        okno.exec();
    }

    bool VybratSoubor(TDialogSouboru& paDialog) override {
        QFileDialog okno(QApplication::activeWindow(), paDialog.Nadpis, paDialog.PocatecniSlozka);
        okno.setNameFilters(paDialog.FiltryQt());
        okno.setOption(QFileDialog::DontUseNativeDialog);
        if (paDialog.Druh == TDialogSouboru::TDruh::Ulozit) {
            okno.setAcceptMode(QFileDialog::AcceptSave);
            okno.setFileMode(QFileDialog::AnyFile);
            // Choosing an existing file to save over raises no question in this dialog.
            okno.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            okno.setAcceptMode(QFileDialog::AcceptOpen);
            okno.setFileMode(QFileDialog::ExistingFile);
        }
        if (!paDialog.Soubor.isEmpty())
            okno.selectFile(paDialog.Soubor);
        // On this path paDialog.Soubor keeps the value it came with.
        if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
            return false;
        paDialog.Soubor = okno.selectedFiles().constFirst();
        return true;
    }
};

TSkutecneRozhrani SkutecneRozhrani;
TRozhrani* Aktualni = nullptr;

// The queueing interface forwards here and not to Rozhrani(), which would hand back the same
// object while a delay lives and recurse without end.
TRozhrani& Podklad() {
    return Aktualni ? *Aktualni : SkutecneRozhrani;
}

// A count, not a flag, because delays can nest: with two alive it is 2, and the end of the inner
// one leaves 1, so messages still wait.
int PocetOdkladu = 0;
std::deque<QString> CekajiciZpravy;
bool ZobrazeniNaplanovano = false;

// What Rozhrani() gives while messages wait: messages are queued, everything else goes through.
class TOdkladajiciRozhrani final : public TRozhrani {
public:
    TVysledek UkazatModalne(TFormular& paFormular) override { return Podklad().UkazatModalne(paFormular); }

    void Zprava(const QString& paText) override {
        QCoreApplication* aplikace = QCoreApplication::instance();
        if (!aplikace) {
            // No event loop to come back to.
            Podklad().Zprava(paText);
            return;
        }
        CekajiciZpravy.push_back(paText);
        // One posted call empties the whole queue, so three messages in a row post a single call.
        if (ZobrazeniNaplanovano)
            return;
        ZobrazeniNaplanovano = true;
        QMetaObject::invokeMethod(
            aplikace, [] { Chranit([] { ZobrazitOdlozeneZpravy(); }); }, Qt::QueuedConnection);
    }

    bool VybratSoubor(TDialogSouboru& paDialog) override { return Podklad().VybratSoubor(paDialog); }
};

TOdkladajiciRozhrani OdkladajiciRozhrani;

} // namespace

TRozhrani& Rozhrani() {
    return PocetOdkladu > 0 ? OdkladajiciRozhrani : Podklad();
}

TOdkladZprav::TOdkladZprav() {
    ++PocetOdkladu;
}

TOdkladZprav::~TOdkladZprav() {
    --PocetOdkladu;
}

void ZobrazitOdlozeneZpravy() {
    // Cleared before the loop, so that a message queued while a box is open posts a call of its
    // own.
    ZobrazeniNaplanovano = false;
    // One at a time from the front: a box shown here runs an event loop that may show the next
    // ones itself, and the order stays that of the messages.
    while (!CekajiciZpravy.empty()) {
        // Taken out of the queue before its box opens; otherwise a nested run of this function
        // would show it again.
        const QString text = std::move(CekajiciZpravy.front());
        CekajiciZpravy.pop_front();
        // Straight to the windows: a waiting message never waits twice.
        Podklad().Zprava(text);
    }
}

bool CekajiZpravy() {
    return !CekajiciZpravy.empty();
}

TRozhrani& SkutecnaOkna() {
    return SkutecneRozhrani;
}

void NastavitRozhrani(TRozhrani* paRozhrani) {
    Aktualni = paRozhrani;
}
