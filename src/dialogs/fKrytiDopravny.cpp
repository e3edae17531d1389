/*
 * Ties the two fields of the base dialog to a covering signal: opening copies position and
 * designation in, saving writes them back through the kept pointer.
 */
#include "dialogs/fKrytiDopravny.h"

#include "dialogs/Pomocne.h"
#include "model/clKryjiciDopravnu.h"

using namespace dialogy;

TKryjiciDopravnuForm* KryjiciDopravnuForm = nullptr;

TKryjiciDopravnuForm::TKryjiciDopravnuForm(QWidget* paVlastnik)
    : TDvePoleForm(paVlastnik, "KryjiciDopravnuForm", "ledPoloha", QStringLiteral("&Poloha"), "ledOznaceni",
                   QStringLiteral("&Označení"), QStringLiteral("&Zrušit")) {
    ledPoloha = Prvni;
    ledOznaceni = Druhe;
}

TVysledek TKryjiciDopravnuForm::UpravitNavestidlo(TKryjiciDopravnu* paNavestidlo, const QString& paNadpis) {
    Navestidlo = paNavestidlo;
    ledPoloha->setText(TextReal(paNavestidlo->Poloha));
    ledOznaceni->setText(Text(paNavestidlo->Oznaceni));
    setWindowTitle(paNadpis);
    return ShowModal();
}

void TKryjiciDopravnuForm::btnOkClick() {
    Navestidlo->Oznaceni = Std(ledOznaceni->text());
    // Text that is not a number throws here, leaving Poloha unchanged with the designation already
    // stored.
    Navestidlo->Poloha = CistReal(ledPoloha->text(), "Poloha");
}
