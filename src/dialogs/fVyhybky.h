#pragma once
// The grid of last-switch positions ("Poslední výhybky"): for every pair of tracks the position of
// the last switch on the path between them (0 = none), for one side of a station or for a
// junction. It edits the element's own matrix: every keystroke is stored at once.
#include "model/clSRozvetvenim.h"
#include "model/clStanicniKolej.h"
#include "platform/Formular.h"
#include "platform/Mrizka.h"
#include "platform/Ovladace.h"

class TVyhybkyForm : public TFormular {
public:
    explicit TVyhybkyForm(QWidget* paVlastnik = nullptr);

    // One side of a station: a row per station-track slot, a column per line track of the side.
    TVysledek UpravitVyhybkyStanice(Double2DArray& paPolohy, const TTratovaKolejArray& paKoleje,
                                    bool paStranaL, const TStanicniKolejArray& paStanicniKoleje);
    // A junction: entry tracks (L side, then S side) by exit tracks (S side, then L side); every
    // cell takes a value.
    TVysledek UpravitVyhybkyOdbocky(Double2DArray& paPolohy, const TTratovaKolejArray& paKolejeL,
                                    const TTratovaKolejArray& paKolejeS);
    void ZobrazitHodnoty();
    // A number is stored, anything else as 0; a cell without a matrix element is refused.
    void stgPolohySetEditText(int ACol, int ARow, const QString& Value);

    TUpravitelnaMrizka* stgPolohy = nullptr;
    TTlacitko* btnOk = nullptr;

    Double2DArray* Polohy = nullptr; // the matrix of the last opening, not owned

protected:
    void resizeEvent(QResizeEvent* paUdalost) override;

private:
    TVysledek Zobrazit();
};

extern TVyhybkyForm* VyhybkyForm;
