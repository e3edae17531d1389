#pragma once
// The diagram drawn with a QPainter on any paint device (a window, an image of any size, SVG, PDF,
// paper): a time axis of times of day (hours, ten minutes), the km axis to scale, the rows of the
// line with names laid out so that none overlaps another (moved ones get a leader line), the runs
// with their minute figures, all in the colours of the main window's picture. Qt Gui only.
#include "grafikon/clPopisGrafikonu.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

// The part of the diagram that is shown: a time window (s after midnight) and a km window, the
// smaller position at the top.
struct RPohledGrafikonu {
    double OdCasu = 0, DoCasu = 3600;
    double OdPolohy = 0, DoPolohy = 1;
};

// Every run whole, in ten-minute steps, and the whole line.
RPohledGrafikonu CelyPohled(const RPopisGrafikonu& paPopis);

// Where everything goes inside paPlocha for paPohled: margins, scales and the row labels.
// paVelikostPisma is the names' pixel size; lines and figures follow it.
class TRozvrzeniGrafikonu {
public:
    TRozvrzeniGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled,
                        const QRectF& paPlocha, double paVelikostPisma = 12);

    double X(double paCas) const;
    double Y(double paPoloha) const;
    double Cas(double paX) const;
    double Poloha(double paY) const;

    struct RPopisek {
        size_t Radek = 0;     // into RPopisGrafikonu::Radky
        QRectF Obdelnik;      // where its text stands
        double YRadku = 0;    // the row's own height on the axis
        bool Posunut = false; // drawn with a leader line
    };

    RPohledGrafikonu Pohled;
    QRectF Plocha; // all of it
    QRectF Pole;   // inside the axes
    std::vector<RPopisek> Popisky;
    QFont PismoPopisku, PismoMinut, PismoOsy, PismoHodin;
    double Jednotka = 1; // pen width of thin lines

private:
    double Odsazeni_ = 0; // from the plot's edge to the first and last km
};

// Draws paPopis laid out by paRozvrzeni (made for the same description).
void KresliGrafikon(QPainter& paMalir, const RPopisGrafikonu& paPopis,
                    const TRozvrzeniGrafikonu& paRozvrzeni);

// The timed point of a run nearest to paBod within paPolomer (device units): its arrival or its
// departure.
struct RZasahBodu {
    size_t Jizda = 0, Bod = 0;
};
std::optional<RZasahBodu> NajitBod(const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paRozvrzeni,
                                   QPointF paBod, double paPolomer = 6);

// The run whose line passes nearest to paBod within paPolomer (device units), among the runs in
// view: the train a click picks.
std::optional<size_t> NajitJizdu(const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paRozvrzeni,
                                 QPointF paBod, double paPolomer = 5);

// The view that shows conflict paKonflikt of paPopis in its surroundings: at least half an hour and
// a few km round it, never more of the line than there is.
RPohledGrafikonu PohledNaKonflikt(const RPopisGrafikonu& paPopis, size_t paKonflikt);
