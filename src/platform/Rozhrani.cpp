#include "platform/Rozhrani.h"

#include "platform/DialogSouboru.h"
#include "platform/Formular.h"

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
            okno.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            okno.setAcceptMode(QFileDialog::AcceptOpen);
            okno.setFileMode(QFileDialog::ExistingFile);
        }
        if (!paDialog.Soubor.isEmpty())
            okno.selectFile(paDialog.Soubor);
        if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
            return false;
        paDialog.Soubor = okno.selectedFiles().constFirst();
        return true;
    }
};

TSkutecneRozhrani SkutecneRozhrani;
TRozhrani* Aktualni = nullptr;

} // namespace

TRozhrani& Rozhrani() {
    return Aktualni ? *Aktualni : SkutecneRozhrani;
}

void NastavitRozhrani(TRozhrani* paRozhrani) {
    Aktualni = paRozhrani;
}
