#include "grafikon/clExportGrafikonu.h"

#include <algorithm>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Names keep their size up to a small picture; below it they shrink with it.
double VelikostPisma(QSizeF paVelikost) {
    return std::clamp(std::min(paVelikost.width() / 50, paVelikost.height() / 25), 6.0, 12.0);
}

void Kreslit(QPainter& paMalir, const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled,
             QSizeF paVelikost) {
    const TRozvrzeniGrafikonu r(paPopis, paPohled, QRectF(QPointF(0, 0), paVelikost),
                                VelikostPisma(paVelikost));
    KresliGrafikon(paMalir, paPopis, r);
}

} // namespace

QImage ObrazGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                      double paMeritko) {
    const QSize velikost = paVelikost.expandedTo(QSize(1, 1));
    QImage obraz(velikost * paMeritko, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(paMeritko);
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    malir.setRenderHint(QPainter::TextAntialiasing, true);
    Kreslit(malir, paPopis, paPohled, velikost);
    return obraz;
}

QByteArray GrafikonPng(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       double paMeritko) {
    QImage obraz = ObrazGrafikonu(paPopis, paPohled, paVelikost, paMeritko);
    obraz.setDevicePixelRatio(1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, "PNG");
    return data;
}

QByteArray GrafikonSvg(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       const QString& paNadpis) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(paVelikost);
    svg.setViewBox(QRect(QPoint(0, 0), paVelikost));
    svg.setResolution(96);
    svg.setTitle(paNadpis);
    svg.setDescription(QStringLiteral("Grafikon jízdy"));
    {
        QPainter malir(&svg);
        Kreslit(malir, paPopis, paPohled, paVelikost);
    }
    return data;
}

QByteArray GrafikonPdf(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSizeF paStrana,
                       const QString& paNadpis) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(paNadpis);
        pdf.setCreator(QStringLiteral("Jízdoměr"));
        // One unit a point: the page is paStrana units as the picture of the same size is pixels.
        pdf.setResolution(72);
        pdf.setPageLayout(
            QPageLayout(QPageSize(paStrana, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        QPainter malir(&pdf);
        Kreslit(malir, paPopis, paPohled, paStrana);
    }
    return data;
}

EFormatGrafikonu FormatPodleJmena(const QString& paSoubor) {
    if (paSoubor.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return EFormatGrafikonu::Svg;
    if (paSoubor.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return EFormatGrafikonu::Pdf;
    return EFormatGrafikonu::Png;
}
