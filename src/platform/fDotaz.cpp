/*
 * Builds the question window in code; its buttons carry the result it closes with, and the caller
 * sets title and text.
 */
#include "platform/fDotaz.h"

TDotazForm::TDotazForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("DotazForm"));
    NastavitVelikost(273, 145);

    lblText = VytvoritOvladac<QLabel>(this, "lblText", 16, 16, 241, 73);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 56, 104, 75, 25);
    btnOk->setText(QStringLiteral("&Ano"));
    btnOk->Vysledek = TVysledek::Ok;
    btnOk->setDefault(true);

    btnCancel = VytvoritOvladac<TTlacitko>(this, "btnCancel", 144, 104, 75, 25);
    btnCancel->setText(QStringLiteral("&Ne"));
    // The answer no closes with Zrusit; TVysledek::Ne is kept for the window with three answers.
    btnCancel->Vysledek = TVysledek::Zrusit;
    btnCancel->setAutoDefault(false);
    btnOk->setFocus();
}
