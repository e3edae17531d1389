#pragma once
// The yes/no question window; a new one is made for every question.
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <QLabel>

class TDotazForm : public TFormular {
public:
    explicit TDotazForm(QWidget* paVlastnik = nullptr);

    QLabel* lblText;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;
};
