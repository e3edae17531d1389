/*
 * Renders a diagram description into a picture or into PNG, SVG or PDF bytes. The format functions
 * share one drawing callback, which lays the diagram out for the size it is given and paints it,
 * so formats differ in the surface and not in the content. The export by format shows the whole
 * diagram and forwards to one of them.
 */
#include "grafikon/clExportGrafikonu.h"

#include "grafikon/clVystupKresby.h"

#include <algorithm>

#include <QPainter>

namespace {

// Names keep their size up to a small picture; below it they shrink with it.
double VelikostPisma(QSizeF paVelikost) {
    // The tighter side decides: 400 × 250 gives min(8, 10) = 8, while 800 × 400 gives 16, held at
    // 12.
    return std::clamp(std::min(paVelikost.width() / 50, paVelikost.height() / 25), 6.0, 12.0);
}

void Kreslit(QPainter& paMalir, const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled,
             QSizeF paVelikost) {
    const TRozvrzeniGrafikonu r(paPopis, paPohled, QRectF(QPointF(0, 0), paVelikost),
                                VelikostPisma(paVelikost));
    KresliGrafikon(paMalir, paPopis, r);
}

// The callback keeps references to the description and the view, so both must outlive it; the
// callers below pass it straight on as an argument.
TKresleni KresbaGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled) {
    return [&](QPainter& paMalir, QSizeF paVelikost) { Kreslit(paMalir, paPopis, paPohled, paVelikost); };
}

} // namespace

QImage ObrazGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                      double paMeritko) {
    return ObrazKresby(paVelikost, paMeritko, KresbaGrafikonu(paPopis, paPohled));
}

QByteArray GrafikonPng(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       double paMeritko) {
    return PngObrazu(ObrazGrafikonu(paPopis, paPohled, paVelikost, paMeritko));
}

QByteArray GrafikonSvg(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSize paVelikost,
                       const QString& paNadpis) {
    return SvgKresby(paVelikost, paNadpis, QStringLiteral("Grafikon jízdy"),
                     KresbaGrafikonu(paPopis, paPohled));
}

QByteArray GrafikonPdf(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled, QSizeF paStrana,
                       const QString& paNadpis) {
    return PdfKresby(paStrana, paNadpis, KresbaGrafikonu(paPopis, paPohled));
}

// Just the end of the name counts: "plan.SVG" gives Svg, "plan.svg.bak" gives Png.
EFormatGrafikonu FormatPodleJmena(const QString& paSoubor) {
    if (paSoubor.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return EFormatGrafikonu::Svg;
    if (paSoubor.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return EFormatGrafikonu::Pdf;
    return EFormatGrafikonu::Png;
}

QByteArray ExportGrafikonu(const RPopisGrafikonu& paPopis, EFormatGrafikonu paFormat, QSize paVelikost,
                           const QString& paNadpis) {
    const RPohledGrafikonu pohled = CelyPohled(paPopis);
    switch (paFormat) {
    case EFormatGrafikonu::Svg:
        return GrafikonSvg(paPopis, pohled, paVelikost, paNadpis);
    case EFormatGrafikonu::Pdf:
        return GrafikonPdf(paPopis, pohled, QSizeF(paVelikost), paNadpis);
    case EFormatGrafikonu::Png:
        // PNG leaves the switch for the final return, which takes the default scale of 1, so the
        // picture has exactly paVelikost pixels.
        break;
    }
    return GrafikonPng(paPopis, pohled, paVelikost);
}
