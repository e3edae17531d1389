#pragma once
// The station dialog: name and position, station tracks with their ends, platforms and which
// platform serves which track, the covering signals of the line tracks on both sides, and the
// speed and last-switch grids of both sides. Everything but the name and the position changes the
// station at once; those two wait for the save button.
#include "dialogs/ObrazekStran.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"
#include "platform/Seznam.h"

#include <cstdint>

#include <QGroupBox>

class TNastupiste;
class TStanice;

class TStaniceForm : public TFormular {
public:
    explicit TStaniceForm(QWidget* paVlastnik = nullptr);

    // Edits paStanice (the caption is the caller's); the result is OK only for the save button.
    TVysledek UpravitStanici(TStanice* paStanice);

    // The number an item shows in parentheses ("(2) 12,5 - 12,9" gives 2), or -1.
    static std::int32_t CisloZPolozky(const QString& paPolozka);
    void ZobrazitKoleje();
    void ZobrazitNastupiste();
    void ZobrazitNavestidla(bool paStranaL);
    void NavestidloClick(TBitmapoveTlacitko* Sender);

    void FormShow();
    void btnOkClick();
    void btnPridatKolejClick();
    void btnOdebratKolejClick();
    void btnUpravitKolejClick();
    void btnPridatNastupisteClick();
    void btnOdebratNastupisteClick();
    void btnUpravitNastupisteClick();
    void btnPriraditClick();
    void btnRychlostiLClick();
    void btnRychlostiSClick();
    void btnVyhybkyLClick();
    void btnVyhybkySClick();

    QGroupBox* GroupBox1;
    TPopsanePole* ledNazev;
    TPopsanePole* ledPoloha;
    QGroupBox* GroupBox2;
    TSeznam* clbKoleje;
    TTlacitko* btnPridatKolej;
    TTlacitko* btnOdebratKolej;
    TTlacitko* btnUpravitKolej;
    TTlacitko* btnRychlostiL;
    TTlacitko* btnVyhybkyL;
    TTlacitko* btnVyhybkyS;
    TTlacitko* btnRychlostiS;
    QGroupBox* GroupBox3;
    TSeznam* clbNastupiste;
    TTlacitko* btnPridatNastupiste;
    TTlacitko* btnOdebratNastupiste;
    TTlacitko* btnUpravitNastupiste;
    TTlacitko* btnPriradit;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;

    TStanice* Stanice = nullptr; // not owned; the station of the last opening
    TObrazekStran Strany;        // the run-time controls of the side pictures

protected:
    void showEvent(QShowEvent* paUdalost) override;

private:
    // The platform of slot paSlot; a slot that holds none throws.
    TNastupiste* NastupisteSlotu(std::int32_t paSlot) const;
};

extern TStaniceForm* StaniceForm;
