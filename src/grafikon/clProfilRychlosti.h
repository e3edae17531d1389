#pragma once
// The speed–distance profile of a run: the allowed limit as a step line, the train's speed as the
// curves of the computation's own formulas, the stops and route points with their names and the
// gradient as a band below. Drawn with a QPainter on any paint device (window, image, SVG, PDF,
// paper). Qt Gui and the core only.
#include "computation/clFazeJizdy.h"
#include "computation/clJizdniRad.h"
#include "computation/clVysvetleniUseku.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

struct RBodProfilu {
    double Poloha = 0; // km where the run times it
    QString Nazev;
    bool Zastavuje = false;
};

struct RUsekProfilu {
    RVysvetleniUseku Vysvetleni;
    std::vector<RFazeJizdy> Faze;
};

struct RPopisProfilu {
    std::vector<RUsekProfilu> Useky; // in running order
    std::vector<RBodProfilu> Body;   // in running order
    double Zacatek = 0, Konec = 1;   // km where the run starts and ends
    double NejvyssiRychlost = 20;    // top of the speed axis, km/h
};

// From the final segments of a computed run and its rows. paSituace is the run's.
RPopisProfilu PopsatProfil(const TSituace& paSituace, const RUsekArray& paUseky,
                           const RJizdniRad& paJizdniRad);

// Where the parts go inside paPlocha.
struct TRozvrzeniProfilu {
    TRozvrzeniProfilu(const RPopisProfilu& paPopis, const QRectF& paPlocha);
    double X(double paPoloha) const;
    double Y(double paRychlost) const;
    double Poloha(double paX) const;
    const RPopisProfilu* Popis;
    QRectF Plocha, Pole, Sklony; // all, the speed plot, the gradient band
};

// paVybrany: the segment drawn highlighted.
void KresliProfil(QPainter& paMalir, const RPopisProfilu& paPopis, const QRectF& paPlocha,
                  std::optional<size_t> paVybrany = std::nullopt);

// The segment under paBod (in the plot or the gradient band), if any.
std::optional<size_t> NajitUsekProfilu(const RPopisProfilu& paPopis, const QRectF& paPlocha, QPointF paBod);

// A segment's explanation as the user reads it: its stretch, speeds, time, reason and motion.
QString TextUsekuProfilu(const RUsekProfilu& paUsek);

QByteArray ProfilPng(const RPopisProfilu& paPopis, QSize paVelikost, double paMeritko = 1);
QByteArray ProfilSvg(const RPopisProfilu& paPopis, QSize paVelikost, const QString& paNadpis);
QByteArray ProfilPdf(const RPopisProfilu& paPopis, QSizeF paStrana, const QString& paNadpis);
