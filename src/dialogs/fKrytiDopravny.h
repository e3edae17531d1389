#pragma once
// The dialog of a covering signal at the end of a line track: its position and designation.
#include "dialogs/DvePole.h"

#include <QString>

class TKryjiciDopravnu;

class TKryjiciDopravnuForm : public TDvePoleForm {
public:
    explicit TKryjiciDopravnuForm(QWidget* paVlastnik = nullptr);

    // Edits paNavestidlo under the caption paNadpis; the result tells whether it was saved.
    TVysledek UpravitNavestidlo(TKryjiciDopravnu* paNavestidlo, const QString& paNadpis);
    // The designation, then the position.
    void btnOkClick() override;

    TPopsanePole* ledPoloha;
    TPopsanePole* ledOznaceni;

    TKryjiciDopravnu* Navestidlo = nullptr; // not owned; the element of the last opening
};

extern TKryjiciDopravnuForm* KryjiciDopravnuForm;
