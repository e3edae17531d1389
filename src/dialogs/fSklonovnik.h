#pragma once
// The dialog of a gradient post: its position and gradient (per mille).
#include "dialogs/DvePole.h"

class TSklonovnik;

class TSklonovnikForm : public TDvePoleForm {
public:
    explicit TSklonovnikForm(QWidget* paVlastnik = nullptr);

    // Edits paSklonovnik; the result tells whether it was saved. A negative position is taken as
    // it is (the section dialog removes such a marker).
    TVysledek UpravitSklonovnik(TSklonovnik* paSklonovnik);
    // The position, then the gradient.
    void btnOkClick() override;

    TPopsanePole* ledPoloha;
    TPopsanePole* ledSklon;

    TSklonovnik* Sklonovnik = nullptr; // not owned; the element of the last opening
};

extern TSklonovnikForm* SklonovnikForm;
