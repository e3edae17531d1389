/*
 * Gives the shared block post window its Hradlo title and keeps the post being edited.
 */
#include "dialogs/fHradlo.h"

#include "model/clHradlo.h"

THradloForm* HradloForm = nullptr;

THradloForm::THradloForm(QWidget* paVlastnik)
    : TBezRozvetveniForm(paVlastnik, "HradloForm", QStringLiteral("Hradlo")) {}

TVysledek THradloForm::UpravitHradlo(THradlo* paHradlo) {
    Hradlo = paHradlo;
    return Upravit(paHradlo);
}
