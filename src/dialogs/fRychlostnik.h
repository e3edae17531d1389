#pragma once
// The dialog of a speed board: its position and speed (km/h).
#include "dialogs/DvePole.h"

class TRychlostnik;

class TRychlostnikForm : public TDvePoleForm {
public:
    explicit TRychlostnikForm(QWidget* paVlastnik = nullptr);

    // Edits paRychlostnik; the result tells whether it was saved. A negative position is taken as
    // it is (the section dialog removes such a marker).
    TVysledek UpravitRychlostnik(TRychlostnik* paRychlostnik);
    // The position, then the speed.
    void btnOkClick() override;

    TPopsanePole* ledPoloha;
    TPopsanePole* ledRychlost;

    TRychlostnik* Rychlostnik = nullptr; // not owned; the element of the last opening
};

extern TRychlostnikForm* RychlostnikForm;
