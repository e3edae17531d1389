#pragma once
// The dialog of a station track: its number, its two ends (through their own dialog) and the
// platform that serves it, which can be detached.
#include "platform/Bitmapy.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <cstdint>

#include <QCheckBox>
#include <QLabel>

class TStanicniKolej;

class TStanicniKolejForm : public TFormular {
public:
    explicit TStanicniKolejForm(QWidget* paVlastnik = nullptr);

    // Edits paKolej, offering the number paCislo. After OK the number typed is read into paCislo;
    // a text that is not a whole number from 0 to 65535 throws EChyba and leaves paCislo as it was.
    // With any other result paCislo is unchanged.
    TVysledek UpravitKolej(TStanicniKolej* paKolej, std::int32_t& paCislo);

    void FormShow();
    // Detaches the platform when the box is checked.
    void btnOkClick();
    // The ends are edited at once; the cancel button of this dialog does not undo that.
    void bbnNavSClick();
    void bbnNavLClick();

    static constexpr std::int32_t NejvyssiCislo = 65535;

    TPopsanePole* ledCislo;
    TBitmapoveTlacitko* bbnNavS;
    QLabel* lblNavS;
    TCara* shpKolej;
    TBitmapa* imgNastupiste;
    QLabel* lblNastZacatek;
    QCheckBox* chbOdpojit;
    QLabel* lblNastKonec;
    QLabel* lblNavL;
    TBitmapoveTlacitko* bbnNavL;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;

    TStanicniKolej* Kolej = nullptr; // not owned; the track of the last opening

protected:
    void showEvent(QShowEvent* paUdalost) override;

private:
    void ZobrazitKonce();
};

extern TStanicniKolejForm* StanicniKolejForm;
