#pragma once
// One picture drawn by a painter, turned into PNG, SVG or PDF bytes: the diagram and the speed
// profile share these, so both formats come out alike (and SVG byte-stable for the same input).
#include <functional>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// Draws the picture on a surface of the given size in its own units.
using TKresleni = std::function<void(QPainter&, QSizeF)>;

// White, at least 1 × 1, paMeritko device pixels per unit, text antialiased.
QImage ObrazKresby(QSize paVelikost, double paMeritko, const TKresleni& paKresleni);
QByteArray PngObrazu(QImage paObraz);
QByteArray SvgKresby(QSize paVelikost, const QString& paNadpis, const QString& paPopis,
                     const TKresleni& paKresleni);
// One page of paStrana points, one unit a point.
QByteArray PdfKresby(QSizeF paStrana, const QString& paNadpis, const TKresleni& paKresleni);
