#pragma once
// The speed grid of one side of a station: for every station track and every line track of the
// side the speed (km/h, 0 = none) on the path between them. It edits the station's own matrix:
// every keystroke in a cell is stored at once, and the only button just closes the window.
#include "model/clSRozvetvenim.h"
#include "model/clStanicniKolej.h"
#include "platform/Formular.h"
#include "platform/Mrizka.h"
#include "platform/Ovladace.h"

class TRychlostiForm : public TFormular {
public:
    explicit TRychlostiForm(QWidget* paVlastnik = nullptr);

    // paStranaL: the L side (the line tracks' L signals head the columns) or the S side.
    TVysledek UpravitRychlosti(Integer2DArray& paRychlosti, const TTratovaKolejArray& paKoleje,
                               bool paStranaL, const TStanicniKolejArray& paStanicniKoleje);
    void ZobrazitHodnoty();
    // A whole number is stored, anything else as 0; a cell without a matrix element is refused.
    void stgRychlostiSetEditText(int ACol, int ARow, const QString& Value);

    TUpravitelnaMrizka* stgRychlosti = nullptr;
    TTlacitko* btnOk = nullptr;

    Integer2DArray* Rychlosti = nullptr; // the matrix of the last opening, not owned

protected:
    void resizeEvent(QResizeEvent* paUdalost) override;
};

extern TRychlostiForm* RychlostiForm;
