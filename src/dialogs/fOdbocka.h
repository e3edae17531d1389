#pragma once
// The junction dialog: name and position, the covering signals of the line tracks on both sides,
// the speed for every pair of entry and exit track, and the last-switch grid. The signals and
// both matrices change at once; the name and the position wait for the save button.
#include "dialogs/ObrazekStran.h"
#include "platform/Formular.h"
#include "platform/Mrizka.h"
#include "platform/Ovladace.h"

#include <QGroupBox>

class TOdbocka;

class TOdbockaForm : public TFormular {
public:
    explicit TOdbockaForm(QWidget* paVlastnik = nullptr);

    // Edits paOdbocka (the caption is the caller's); the result is OK only for the save button.
    TVysledek UpravitOdbocku(TOdbocka* paOdbocka);

    void ZobrazitNavestidla(bool paStranaL);
    void NavestidloClick(TBitmapoveTlacitko* Sender);
    void PripravitMrizku();
    void ZobrazitRychlosti();
    // Whether the grid cell joins an L-side entry with an S-side exit or an S-side entry with an
    // L-side exit, the only runs a junction has.
    bool JePovolena(int ACol, int ARow) const;

    void btnOkClick();
    void btnVyhybkyLClick();
    void stgRychlostiSetEditText(int ACol, int ARow, const QString& Value);

    QGroupBox* GroupBox1;
    TPopsanePole* ledNazev;
    TPopsanePole* ledPoloha;
    QGroupBox* GroupBox2;
    TUpravitelnaMrizka* stgRychlosti;
    TTlacitko* btnVyhybkyL;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;

    TOdbocka* Odbocka = nullptr; // not owned; the junction of the last opening
    TObrazekStran Strany;        // the run-time controls of the side pictures
};

extern TOdbockaForm* OdbockaForm;
