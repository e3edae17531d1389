/*
 * Ties the two fields of the base dialog to a platform's start and end, filled on opening and
 * written back on saving.
 */
#include "dialogs/fNastupiste.h"

#include "dialogs/Pomocne.h"
#include "model/clNastupiste.h"

using namespace dialogy;

TNastupisteForm* NastupisteForm = nullptr;

TNastupisteForm::TNastupisteForm(QWidget* paVlastnik)
    : TDvePoleForm(paVlastnik, "NastupisteForm", "ledZacatek", QStringLiteral("&Začátek"), "ledKonec",
                   QStringLiteral("&Konec"), QStringLiteral("Z&rušit")) {
    ledZacatek = Prvni;
    ledKonec = Druhe;
    setWindowTitle(QStringLiteral("Nástupiště"));
}

TVysledek TNastupisteForm::UpravitNastupiste(TNastupiste* paNastupiste) {
    Nastupiste = paNastupiste;
    ledZacatek->setText(TextReal(paNastupiste->Zacatek));
    ledKonec->setText(TextReal(paNastupiste->Konec));
    return ShowModal();
}

void TNastupisteForm::btnOkClick() {
    // CistReal throws before its assignment: with start 2 and end "abc", the start becomes 2 and
    // the end keeps its value.
    Nastupiste->Zacatek = CistReal(ledZacatek->text(), "Začátek");
    Nastupiste->Konec = CistReal(ledKonec->text(), "Konec");
}
