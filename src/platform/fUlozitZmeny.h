#pragma once
// The question whether to save changes before they would be lost: Uložit / Neukládat / Zrušit.
// A new one is made for every question, as the yes/no question is.
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <QLabel>

class TUlozitZmenyForm : public TFormular {
public:
    explicit TUlozitZmenyForm(QWidget* paVlastnik = nullptr);

    QLabel* lblText;
    TTlacitko* btnOk;     // Uložit
    TTlacitko* btnNe;     // Neukládat
    TTlacitko* btnCancel; // Zrušit
};
