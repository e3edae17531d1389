#pragma once
// The read-only view of a normative table: weights as column headings, gradient classes I to XVI
// as row headings, the highest speeds in the cells.
#include "platform/Formular.h"
#include "platform/Ovladace.h"

class TNormativ;

class TNormativForm : public TFormular {
public:
    explicit TNormativForm(QWidget* paVlastnik = nullptr);

    // Fills the grid from paNormativ and shows the window modally.
    void ZobrazitNormativ(const TNormativ* paNormativ);
    void btnOkClick() {}

    TMrizka* stgTabulka;
    TTlacitko* btnOk;

    const TNormativ* Normativ = nullptr; // not owned
};

extern TNormativForm* NormativForm;
