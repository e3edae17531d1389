/*
 * Builds the window with three answers, each button carrying its own result; the caller sets only
 * the text.
 */
#include "platform/fUlozitZmeny.h"

TUlozitZmenyForm::TUlozitZmenyForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("UlozitZmenyForm"));
    setWindowTitle(QStringLiteral("Neuložené změny"));
    NastavitVelikost(329, 145);

    lblText = VytvoritOvladac<QLabel>(this, "lblText", 16, 16, 297, 73);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Three buttons 89 wide with gaps of 7 fill 24 to 305, leaving 24 on both sides of the 329
    // width.
    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 24, 104, 89, 25);
    btnOk->setText(QStringLiteral("&Uložit"));
    btnOk->Vysledek = TVysledek::Ok;
    btnOk->setDefault(true);

    btnNe = VytvoritOvladac<TTlacitko>(this, "btnNe", 120, 104, 89, 25);
    btnNe->setText(QStringLiteral("&Neukládat"));
    // Must differ from Zrusit, since THlaseni::UlozitZmeny passes Ne on as an answer of its own.
    btnNe->Vysledek = TVysledek::Ne;
    btnNe->setAutoDefault(false);

    btnCancel = VytvoritOvladac<TTlacitko>(this, "btnCancel", 216, 104, 89, 25);
    btnCancel->setText(QStringLiteral("Zrušit"));
    btnCancel->Vysledek = TVysledek::Zrusit;
    btnCancel->setAutoDefault(false);
    btnOk->setFocus();
}
