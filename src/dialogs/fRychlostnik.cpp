/*
 * Edits the position and whole-number speed of one speed board in the two text fields of the base
 * dialog, filling them before the modal run and reading them back in btnOkClick.
 */
#include "dialogs/fRychlostnik.h"

#include "dialogs/Pomocne.h"
#include "model/clRychlostnik.h"

using namespace dialogy;

TRychlostnikForm* RychlostnikForm = nullptr;

TRychlostnikForm::TRychlostnikForm(QWidget* paVlastnik)
    : TDvePoleForm(paVlastnik, "RychlostnikForm", "ledPoloha", QStringLiteral("&Poloha"), "ledRychlost",
                   QStringLiteral("&Rychlost"), QStringLiteral("&Zrušit")) {
    ledPoloha = Prvni;
    ledRychlost = Druhe;
    setWindowTitle(QStringLiteral("Rychlostník"));
}

TVysledek TRychlostnikForm::UpravitRychlostnik(TRychlostnik* paRychlostnik) {
    // Kept in the form because btnOkClick takes no argument and has no other way to the element.
    Rychlostnik = paRychlostnik;
    ledPoloha->setText(TextReal(paRychlostnik->Poloha));
    ledRychlost->setText(TextCele(paRychlostnik->Rychlost));
    return ShowModal();
}

void TRychlostnikForm::btnOkClick() {
    Rychlostnik->Poloha = CistReal(ledPoloha->text(), "Poloha");
    Rychlostnik->Rychlost = CistCele(ledRychlost->text(), "Rychlost");
}
