/*
 * Turns messages and questions into calls on the current interface or into a short-lived form,
 * whose closing result becomes the answer.
 */
#include "platform/clHlaseni.h"

#include "platform/Rozhrani.h"
#include "platform/fDotaz.h"
#include "platform/fUlozitZmeny.h"

#include <memory>

THlaseni Hlaseni;

void THlaseni::Zprava(const QString& paText) {
    Rozhrani().Zprava(paText);
}

void THlaseni::Zprava(const std::string& paText) {
    Zprava(QString::fromStdString(paText));
}

bool THlaseni::Dotaz(const QString& paNadpis, const QString& paText, QWidget* paVlastnik) {
    auto okno = std::make_unique<TDotazForm>(paVlastnik);
    okno->setWindowTitle(paNadpis);
    okno->lblText->setText(paText);
    // Any result other than Ok counts as a no.
    return okno->ShowModal() == TVysledek::Ok;
}

TVysledek THlaseni::UlozitZmeny(const QString& paText, QWidget* paVlastnik) {
    auto okno = std::make_unique<TUlozitZmenyForm>(paVlastnik);
    okno->lblText->setText(paText);
    const TVysledek vysledek = okno->ShowModal();
    // Zadny also becomes Zrusit, so the caller meets three answers only, and an unclear one never
    // discards changes.
    return vysledek == TVysledek::Ok || vysledek == TVysledek::Ne ? vysledek : TVysledek::Zrusit;
}
