#pragma once
// The dialog of a platform: its start and end.
#include "dialogs/DvePole.h"

class TNastupiste;

class TNastupisteForm : public TDvePoleForm {
public:
    explicit TNastupisteForm(QWidget* paVlastnik = nullptr);

    // Edits paNastupiste; the result tells whether it was saved.
    TVysledek UpravitNastupiste(TNastupiste* paNastupiste);
    // The start, then the end; an end before the start is taken as it is.
    void btnOkClick() override;

    TPopsanePole* ledZacatek;
    TPopsanePole* ledKonec;

    TNastupiste* Nastupiste = nullptr; // not owned; the element of the last opening
};

extern TNastupisteForm* NastupisteForm;
