#pragma once
// The window of the small dialogs that edit one element through two labelled edits: a signal, a
// station-track end, a platform, a speed board, a gradient post.
#include "platform/Formular.h"
#include "platform/Ovladace.h"

class TDvePoleForm : public TFormular {
public:
    // The element gets the values of the edits, in the order of the dialog. The save button has
    // already set the result OK when this runs: a value that is not a number stops the save with
    // the values before it stored, and the window still closes with OK.
    virtual void btnOkClick() = 0;
    // Puts the keyboard focus into the first edit.
    void FormShow();

    TTlacitko* btnOk;
    TTlacitko* btnCancel;

protected:
    TDvePoleForm(QWidget* paVlastnik, const char* paJmeno, const char* paPrvni, const QString& paPopisekPrvni,
                 const char* paDruhe, const QString& paPopisekDruhe, const QString& paZrusit);
    void showEvent(QShowEvent* paUdalost) override;

    TPopsanePole* Prvni;
    TPopsanePole* Druhe;
};
