#pragma once
// The side pictures of a station or junction: for each line track of a side a short line stub,
// a signal button and the signal's designation, made anew at every opening of the dialog. The
// L side stands at the left edge of the window, the S side at the right edge.
#include "model/clTratovaKolej.h"
#include "platform/Bitmapy.h"

#include <functional>
#include <memory>
#include <vector>

#include <QLabel>

class TObrazekStran {
public:
    // Buttons of the S side carry 100 + the track's index, those of the L side the index.
    static constexpr int ZnackaStranyS = 100;

    // Rebuilds one side on paOkno from its line tracks; a click on a button calls paKlik with it.
    void Zobrazit(QWidget* paOkno, bool paStranaL, const TTratovaKolejArray& paKoleje,
                  const std::function<void(TBitmapoveTlacitko*)>& paKlik);

    // The controls of a side, in track order.
    std::vector<std::unique_ptr<TCara>> Cary[2];
    std::vector<std::unique_ptr<TBitmapoveTlacitko>> Tlacitka[2];
    std::vector<std::unique_ptr<QLabel>> Popisky[2];

    static int Strana(bool paStranaL) { return paStranaL ? 0 : 1; }

    // The signal of a button: the L signal of L-side track Tag, or the S signal of S-side track
    // Tag - 100.
    static TKryjiciDopravnu* NavestidloTlacitka(int paTag, const TTratovaKolejArray& paKolejeL,
                                                const TTratovaKolejArray& paKolejeS);
};
