/*
 * Runs one drawing callback against an image, an SVG generator or a PDF writer and returns the
 * result. The painter lives in an inner block in each case, because the output is complete only
 * once painting has ended. PNG takes two steps, ObrazKresby and then PngObrazu.
 */
#include "grafikon/clVystupKresby.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

QImage ObrazKresby(QSize paVelikost, double paMeritko, const TKresleni& paKresleni) {
    // An image without width or height could not be painted on.
    const QSize velikost = paVelikost.expandedTo(QSize(1, 1));
    QImage obraz(velikost * paMeritko, QImage::Format_RGB32);
    // Set before painting, so the callback draws in units: 300 × 200 at 2 has 600 × 400 pixels but
    // is drawn as 300 × 200.
    obraz.setDevicePixelRatio(paMeritko);
    obraz.fill(Qt::white);
    {
        QPainter malir(&obraz);
        malir.setRenderHint(QPainter::TextAntialiasing, true);
        paKresleni(malir, QSizeF(velikost));
    }
    return obraz;
}

QByteArray PngObrazu(QImage paObraz) {
    // Works on the function's own copy, so the caller's image keeps its ratio; the pixels stay as
    // they are.
    paObraz.setDevicePixelRatio(1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    paObraz.save(&buffer, "PNG");
    return data;
}

QByteArray SvgKresby(QSize paVelikost, const QString& paNadpis, const QString& paPopis,
                     const TKresleni& paKresleni) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(paVelikost);
    // The same size as above, so one drawing unit is one unit of the view box.
    svg.setViewBox(QRect(QPoint(0, 0), paVelikost));
    svg.setResolution(96);
    svg.setTitle(paNadpis);
    svg.setDescription(paPopis);
    {
        QPainter malir(&svg);
        paKresleni(malir, QSizeF(paVelikost));
    }
    return data;
}

QByteArray PdfKresby(QSizeF paStrana, const QString& paNadpis, const TKresleni& paKresleni) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(paNadpis);
        pdf.setCreator(QStringLiteral("Jízdoměr"));
        // One unit a point: the page is paStrana units as the picture of the same size is pixels.
        pdf.setResolution(72);
        // Set before the painter starts, so the first page has this size; without margins the
        // origin is the page corner.
        pdf.setPageLayout(
            QPageLayout(QPageSize(paStrana, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        QPainter malir(&pdf);
        paKresleni(malir, paStrana);
    }
    return data;
}
