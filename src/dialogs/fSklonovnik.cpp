/*
 * Edits the position and whole-number gradient of one gradient post in the two text fields of the
 * base dialog, filling them before the modal run and reading them back in btnOkClick.
 */
#include "dialogs/fSklonovnik.h"

#include "dialogs/Pomocne.h"
#include "model/clSklonovnik.h"

using namespace dialogy;

TSklonovnikForm* SklonovnikForm = nullptr;

TSklonovnikForm::TSklonovnikForm(QWidget* paVlastnik)
    : TDvePoleForm(paVlastnik, "SklonovnikForm", "ledPoloha", QStringLiteral("&Poloha"), "ledSklon",
                   QStringLiteral("&Sklon"), QStringLiteral("&Zrušit")) {
    // The base constructor has already created both fields; these are second names for them, not
    // new controls.
    ledPoloha = Prvni;
    ledSklon = Druhe;
    setWindowTitle(QStringLiteral("Sklonovník"));
}

TVysledek TSklonovnikForm::UpravitSklonovnik(TSklonovnik* paSklonovnik) {
    Sklonovnik = paSklonovnik;
    ledPoloha->setText(TextReal(paSklonovnik->Poloha));
    ledSklon->setText(TextCele(paSklonovnik->Sklon));
    return ShowModal();
}

void TSklonovnikForm::btnOkClick() {
    Sklonovnik->Poloha = CistReal(ledPoloha->text(), "Poloha");
    Sklonovnik->Sklon = CistCele(ledSklon->text(), "Sklon");
}
