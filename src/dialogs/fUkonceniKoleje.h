#pragma once
// The dialog of one end of a station track (the signal there): its position and designation.
#include "dialogs/DvePole.h"

#include <QString>

class TUkoncujiciKolej;

class TUkoncujiciKolejForm : public TDvePoleForm {
public:
    explicit TUkoncujiciKolejForm(QWidget* paVlastnik = nullptr);

    // Edits paUkonceni under the caption paNadpis; the result tells whether it was saved.
    TVysledek UpravitUkonceni(TUkoncujiciKolej* paUkonceni, const QString& paNadpis);
    // The designation, then the position.
    void btnOkClick() override;

    TPopsanePole* ledPoloha;
    TPopsanePole* ledOznaceni;

    TUkoncujiciKolej* Ukonceni = nullptr; // not owned; the element of the last opening
};

extern TUkoncujiciKolejForm* UkoncujiciKolejForm;
