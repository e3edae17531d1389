#pragma once
// The dialog of a block post of the kind hradlo; the window is the one both block posts share.
#include "dialogs/fBezRozvetveni.h"

class THradlo;

class THradloForm : public TBezRozvetveniForm {
public:
    explicit THradloForm(QWidget* paVlastnik = nullptr);

    // Edits paHradlo (the caption is the caller's); the result is OK only for the save button.
    TVysledek UpravitHradlo(THradlo* paHradlo);

    THradlo* Hradlo = nullptr; // not owned; the block post of the last opening
};

extern THradloForm* HradloForm;
