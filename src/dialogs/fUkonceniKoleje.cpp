/*
 * Fills the two fields of a dialog from one track-end element, remembers that element, and writes
 * the fields back into it when the OK handler runs.
 */
#include "dialogs/fUkonceniKoleje.h"

#include "dialogs/Pomocne.h"
#include "model/clUkoncujiciKolej.h"

using namespace dialogy;

TUkoncujiciKolejForm* UkoncujiciKolejForm = nullptr;

TUkoncujiciKolejForm::TUkoncujiciKolejForm(QWidget* paVlastnik)
    : TDvePoleForm(paVlastnik, "UkoncujiciKolejForm", "ledPoloha", QStringLiteral("&Poloha"), "ledOznaceni",
                   QStringLiteral("&Označení"), QStringLiteral("&Zrušit")) {
    // The base class builds both fields; these members are only further names for Prvni and Druhe,
    // so nothing here creates or frees them.
    ledPoloha = Prvni;
    ledOznaceni = Druhe;
}

TVysledek TUkoncujiciKolejForm::UpravitUkonceni(TUkoncujiciKolej* paUkonceni, const QString& paNadpis) {
    Ukonceni = paUkonceni;
    ledPoloha->setText(TextReal(paUkonceni->Poloha));
    ledOznaceni->setText(Text(paUkonceni->Oznaceni));
    setWindowTitle(paNadpis);
    return ShowModal();
}

void TUkoncujiciKolejForm::btnOkClick() {
    Ukonceni->Oznaceni = Std(ledOznaceni->text());
    Ukonceni->Poloha = CistReal(ledPoloha->text(), "Poloha");
}
