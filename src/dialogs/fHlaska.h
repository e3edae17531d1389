#pragma once
// The dialog of a block post of the kind hláska; the window is the one both block posts share.
#include "dialogs/fBezRozvetveni.h"

class THlaska;

class THlaskaForm : public TBezRozvetveniForm {
public:
    explicit THlaskaForm(QWidget* paVlastnik = nullptr);

    // Edits paHlaska (the caption is the caller's); the result is OK only for the save button.
    TVysledek UpravitHlasku(THlaska* paHlaska);

    THlaska* Hlaska = nullptr; // not owned; the block post of the last opening
};

extern THlaskaForm* HlaskaForm;
