#pragma once
// The time–distance diagram of one run drawn on a canvas, as the main window shows it: hour frames
// of 180 pixels from x = 100, the whole line from y = 10 (smallest position) to y = H - 10
// (largest), the train as a broken line with the last digit of each minute beside its arrivals and
// departures. The diagram is described first (clPopisGrafikonu) and drawn here pixel by pixel.
#include "computation/clSituace.h"
#include "grafikon/clPopisGrafikonu.h"
#include "platno/Platno.h"

#include <QImage>

class TTrat;

// Background, hour frames, ten-minute lines, and the lines and names of every row of paPopis.
void KresliSit(TPlatno& paPlatno, const RPopisGrafikonu& paPopis);
// The same for the traffic points and halts of paTrat; the scale of positions spans the first to
// the last row of paJizdniRad.
void KresliSit(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad);

// The whole part of paHodnota as text with its top-left corner at (paX, paY); a value with a
// fractional part is underlined with the current pen from (paX + 1, paY + 12) to (paX + 6, paY + 12).
void KresliMinutu(TPlatno& paPlatno, int paX, int paY, double paHodnota);

// KresliSit, then every run of paPopis, each from its own time 0. The run's line keeps the pen
// width the grid used last, as the picture always had it.
void KresliGrafikon(TPlatno& paPlatno, const RPopisGrafikonu& paPopis);
void KresliGrafikon(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace);

// The diagram on a new picture of paSirka × paVyska pixels (505 × 305 in the main window).
// Needs a QGuiApplication (fonts); without a display run it on the offscreen platform.
QImage NakreslitGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace,
                         int paSirka = 505, int paVyska = 305);

// The scales of the picture, exposed for the tests and the command-line tool.
int GrafikonX(int paCas); // seconds -> x
struct RMeritkoPoloh {
    // First and last row of paJizdniRad; all at the top when they share one position.
    explicit RMeritkoPoloh(const RJizdniRad& paJizdniRad, int paVyska);
    RMeritkoPoloh(double paPrvni, double paPosledni, int paVyska);
    int Y(double paPoloha) const;
    double Prvni = 0, Posledni = 0;
    int Vyska = 0;
};
