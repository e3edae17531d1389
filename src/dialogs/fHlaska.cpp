/*
 * Gives the shared block post window its Hláska title and keeps the post being edited.
 */
#include "dialogs/fHlaska.h"

#include "model/clHlaska.h"

THlaskaForm* HlaskaForm = nullptr;

THlaskaForm::THlaskaForm(QWidget* paVlastnik)
    : TBezRozvetveniForm(paVlastnik, "HlaskaForm", QStringLiteral("Hláska")) {}

TVysledek THlaskaForm::UpravitHlasku(THlaska* paHlaska) {
    Hlaska = paHlaska;
    return Upravit(paHlaska);
}
