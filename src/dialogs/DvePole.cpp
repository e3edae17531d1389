#include "dialogs/DvePole.h"

#include "dialogs/Pomocne.h"

using namespace dialogy;

TDvePoleForm::TDvePoleForm(QWidget* paVlastnik, const char* paJmeno, const char* paPrvni,
                           const QString& paPopisekPrvni, const char* paDruhe, const QString& paPopisekDruhe,
                           const QString& paZrusit)
    : TFormular(paVlastnik) {
    setObjectName(QString::fromLatin1(paJmeno));
    NastavitVelikost(153, 153);
    Prvni = PoleNahore(this, paPrvni, paPopisekPrvni, 16, 32, 121, 21);
    Druhe = PoleNahore(this, paDruhe, paPopisekDruhe, 16, 72, 121, 21);
    const RTlacitkaZavreni t = TlacitkaZavreni(this, QStringLiteral("&Uložit"), paZrusit, 16, 80, 112, 57);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;
    // The result comes first, so that a failed conversion still closes the window with OK.
    btnOk->Vysledek = TVysledek::Zadny;
    btnOk->PriKliknuti = [this] {
        NastavitModalniVysledek(TVysledek::Ok);
        btnOkClick();
    };
}

void TDvePoleForm::FormShow() {
    Prvni->setFocus(Qt::OtherFocusReason);
}

void TDvePoleForm::showEvent(QShowEvent* paUdalost) {
    TFormular::showEvent(paUdalost);
    FormShow();
}
