/*
 * Prints the diagram cut into stretches of time, then a timetable for each chosen run, then the
 * conflicts, all with one painter scaled to points. The page total is worked out before anything
 * is drawn, because every header shows it, so a change to the row layout concerns both the
 * counting and the drawing functions. One running page number passes by reference through the text
 * pages; it tells when a new sheet is due and ends one above the number of pages drawn.
 */
#include "result/TiskGrafikonu.h"

#include "grafikon/clTabulkaJizdy.h"
#include "result/TabulkaKonfliktu.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double VelikostPisma = 8; // points
constexpr double NaMinutu = 3;      // points a minute at least

QFont Pismo(double paVelikost, bool paTucne = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // TisknoutGrafikon scales the painter to points, so a font pixel is one point on paper. A size
    // set in points would be scaled by the device's resolution a second time. Fractions are cut
    // off.
    f.setPixelSize(static_cast<int>(paVelikost));
    f.setBold(paTucne);
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters that a PDF reader finds and copies (spacing turns them off).
    f.setLetterSpacing(QFont::PercentageSpacing, 100.0001);
    return f;
}

// The header's height and drawing: file and page on the first line, the train, the date.
double KresliHlavicku(QPainter& paMalir, const QRectF& paStrana, const RHlavickaTisku& paH, int paStrana1,
                      int paStran) {
    const QFont tucne = Pismo(VelikostPisma + 2, true), obycejne = Pismo(VelikostPisma);
    const QFontMetricsF mt(tucne), mo(obycejne);
    // drawText places the baseline, so each line goes down by the descent of the line above and
    // the ascent of its own.
    double y = paStrana.top() + mt.ascent();
    paMalir.setPen(Qt::black);
    paMalir.setFont(tucne);
    const QString nadpis = QStringLiteral("Grafikon jízdy – ") +
                           (paH.SouborTrate.isEmpty() ? QStringLiteral("trať bez souboru") : paH.SouborTrate);
    paMalir.drawText(QPointF(paStrana.left(), y),
                     mt.elidedText(nadpis, Qt::ElideMiddle, paStrana.width() * 0.8));
    paMalir.setFont(obycejne);
    const QString strana = QStringLiteral("strana %1 / %2").arg(paStrana1).arg(paStran);
    paMalir.drawText(QPointF(paStrana.right() - mo.horizontalAdvance(strana), y), strana);
    y += mt.descent() + mo.ascent() + 2;
    paMalir.drawText(QPointF(paStrana.left(), y), mo.elidedText(paH.Vlak, Qt::ElideRight, paStrana.width()));
    y += mo.height();
    paMalir.drawText(QPointF(paStrana.left(), y), QStringLiteral("Vytištěno ") + paH.Datum);
    y += mo.descent() + 6;
    paMalir.setPen(QPen(Qt::black, 0.5));
    paMalir.drawLine(QPointF(paStrana.left(), y), QPointF(paStrana.right(), y));
    // A height rather than a position, with 6 points of air below the rule; callers add it to the
    // top of the page.
    return y + 6 - paStrana.top();
}

// A page of the timetable or the conflicts begun: a new sheet after the first, the header and the
// bold title, the bold font left set for the column headings; returns where they go.
double ZacitStranuTextu(QPainter& paMalir, QPagedPaintDevice& paZarizeni, const QRectF& paStrana,
                        const RHlavickaTisku& paH, int& paStrana1, int paStran, const QString& paNadpis) {
    const QFont obycejne = Pismo(VelikostPisma), tucne = Pismo(VelikostPisma, true);
    const QFontMetricsF mo(obycejne);
    // The painter opens on the first sheet by itself, so a new one is asked for only from page 2
    // on.
    if (paStrana1 > 1)
        paZarizeni.newPage();
    // The number is raised here, once a page, so the drawing loops must not count pages
    // themselves.
    double y = paStrana.top() + KresliHlavicku(paMalir, paStrana, paH, paStrana1++, paStran) + mo.ascent();
    paMalir.setPen(Qt::black);
    paMalir.setFont(tucne);
    paMalir.drawText(QPointF(paStrana.left(), y), paNadpis);
    return y + (mo.height() + 3) * 1.5;
}

// The timetable's pages; returns how many there were. Headings repeat on every page.
void KresliTabulku(QPainter& paMalir, QPagedPaintDevice& paZarizeni, const QRectF& paStrana,
                   const RPopisGrafikonu& paPopis, const std::vector<size_t>& paJizdy,
                   const RHlavickaTisku& paH, int& paStrana1, int paStran) {
    const QFont obycejne = Pismo(VelikostPisma), tucne = Pismo(VelikostPisma, true);
    const QFontMetricsF mo(obycejne);
    const double radek = mo.height() + 3;
    const std::vector<std::string> zahlavi = ZahlaviTabulky();
    // The name gets the room that the seven short columns leave.
    const double kratky = (paStrana.width() * 0.62) / 7;
    // Eight left edges: on a page 500 points wide the name takes 190 and each of the other seven
    // about 44.3. Both the headings and the cells index this list, so there may be no more than
    // eight of either.
    std::vector<double> x{paStrana.left(), paStrana.left() + paStrana.width() * 0.38};
    for (int i = 1; i < 7; ++i)
        x.push_back(x.back() + kratky);
    for (size_t c : paJizdy) {
        const RJizdaGrafikonu& j = paPopis.Jizdy[c];
        const std::vector<RRadekTabulky> radky = RadkyTabulky(j, Oddelovac());
        size_t i = 0;
        // The body runs at least once, so a run without rows still gets a page with its title and
        // headings. The row index i lives outside the loop and carries on from page to page.
        do {
            double y = ZacitStranuTextu(paMalir, paZarizeni, paStrana, paH, paStrana1, paStran,
                                        j.Cislo.empty() ? QStringLiteral("Jízdní řád")
                                                        : QStringLiteral("Jízdní řád – ") +
                                                              QString::fromStdString(j.Cislo));
            for (size_t s = 0; s < zahlavi.size(); ++s)
                paMalir.drawText(QPointF(x[s], y), QFontMetricsF(tucne).elidedText(
                                                       QString::fromStdString(zahlavi[s]), Qt::ElideRight,
                                                       (s == 0 ? x[1] - x[0] : kratky) - 4));
            y += radek;
            paMalir.setFont(obycejne);
            // A row is drawn only if a whole row height still fits above the bottom edge.
            for (; i < radky.size() && y + radek <= paStrana.bottom(); ++i, y += radek) {
                const RRadekTabulky& r = radky[i];
                const std::string pole[] = {r.Nazev,  r.Druh,  r.Km,         r.Prijezd,
                                            r.Odjezd, r.Pobyt, r.PrijezdDne, r.OdjezdDne};
                for (size_t s = 0; s < 8; ++s)
                    paMalir.drawText(QPointF(x[s], y),
                                     mo.elidedText(QString::fromStdString(pole[s]), Qt::ElideRight,
                                                   (s == 0 ? x[1] - x[0] : kratky) - 4));
            }
        } while (i < radky.size());
    }
}

// The conflicts' pages: kind, trains, place, time, as the window lists them; headings repeat.
constexpr double PodilSloupcuKonfliktu[] = {0.22, 0.2, 0.36, 0.22};

int RadkuKonfliktuNaStranu(double paVyska) {
    const double radek = QFontMetricsF(Pismo(VelikostPisma)).height() + 3;
    // With a height of 800 points and rows of 12, 740 / 12 gives 61 whole rows, less three makes
    // 58. At least 1 is returned even for a tiny page: StranKonfliktu divides by it and
    // KresliKonflikty needs it to move on.
    return std::max(1, static_cast<int>((paVyska - 60) / radek) - 3);
}

int StranKonfliktu(const RPopisGrafikonu& paPopis, double paVyska) {
    if (paPopis.Konflikty.empty())
        return 0;
    const size_t naStranu = static_cast<size_t>(RadkuKonfliktuNaStranu(paVyska));
    // Division rounded up: at 58 rows a page, 58 conflicts take one page and 59 take two.
    return static_cast<int>((paPopis.Konflikty.size() + naStranu - 1) / naStranu);
}

void KresliKonflikty(QPainter& paMalir, QPagedPaintDevice& paZarizeni, const QRectF& paStrana,
                     const RPopisGrafikonu& paPopis, const RHlavickaTisku& paH, int& paStrana1, int paStran) {
    const QFont obycejne = Pismo(VelikostPisma), tucne = Pismo(VelikostPisma, true);
    const QFontMetricsF mo(obycejne), mt(tucne);
    const double radek = mo.height() + 3;
    const QString zahlavi[] = {QStringLiteral("Konflikt"), QStringLiteral("Vlaky"), QStringLiteral("Místo"),
                               QStringLiteral("Čas")};
    // Five edges for four columns, so each width is the gap to the next edge. The shares add up to
    // 1: a width of 500 gives 0, 110, 210, 390 and 500.
    std::vector<double> x{paStrana.left()};
    for (double podil : PodilSloupcuKonfliktu)
        x.push_back(x.back() + podil * paStrana.width());
    // The same row count and height as in StranKonfliktu, so the pages drawn match those counted.
    const size_t naStranu = static_cast<size_t>(RadkuKonfliktuNaStranu(paStrana.height()));
    // No step in the loop's head: the inner loop moves i on, and an empty list starts no page.
    for (size_t i = 0; i < paPopis.Konflikty.size();) {
        double y = ZacitStranuTextu(paMalir, paZarizeni, paStrana, paH, paStrana1, paStran,
                                    QStringLiteral("Konflikty"));
        for (size_t s = 0; s < 4; ++s)
            paMalir.drawText(QPointF(x[s], y),
                             mt.elidedText(zahlavi[s], Qt::ElideRight, x[s + 1] - x[s] - 4));
        y += radek;
        paMalir.setFont(obycejne);
        for (size_t n = 0; n < naStranu && i < paPopis.Konflikty.size(); ++n, ++i, y += radek) {
            const RZnackaKonfliktu& k = paPopis.Konflikty[i];
            const QString pole[] = {QString::fromStdString(k.Druh), QString::fromStdString(k.Vlaky),
                                    QString::fromStdString(k.Misto), TTabulkaKonfliktu::TextCasu(k)};
            for (size_t s = 0; s < 4; ++s)
                paMalir.drawText(QPointF(x[s], y),
                                 mo.elidedText(pole[s], Qt::ElideRight, x[s + 1] - x[s] - 4));
        }
    }
}

int StranTabulky(const RPopisGrafikonu& paPopis, const std::vector<size_t>& paJizdy, double paVyska) {
    const double radek = QFontMetricsF(Pismo(VelikostPisma)).height() + 3;
    const int naStranu = std::max(1, static_cast<int>((paVyska - 60) / radek) - 3);
    int stran = 0;
    for (size_t c : paJizdy)
        stran +=
            std::max(1, static_cast<int>((paPopis.Jizdy[c].Body.size() + static_cast<size_t>(naStranu) - 1) /
                                         static_cast<size_t>(naStranu)));
    return stran;
}

} // namespace

RRozdeleniTisku RozdelitTisk(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paCasy,
                             double paSirkaBodu) {
    const TRozvrzeniGrafikonu r(paPopis, paCasy, QRectF(0, 0, paSirkaBodu, 500), VelikostPisma);
    // Whole tens of minutes, rounded down so that a minute keeps its least width: 700 points / 3
    // is 233 minutes, so a page takes 230. A very narrow page still gets 10.
    const double minut = std::max(10.0, std::floor(r.Pole.width() / NaMinutu / 10) * 10);
    const double delka = std::max(60.0, paCasy.DoCasu - paCasy.OdCasu);
    RRozdeleniTisku d;
    // A span shorter than a page's worth is stretched over the full width instead of leaving paper
    // empty.
    d.NaStranu = std::min(delka, minut * 60);
    // Eight hours at 230 minutes a page are 2.09 pages, so 3. The tiny subtraction keeps a
    // rounding error just above a whole number from adding a page.
    d.Stran = std::max(1, static_cast<int>(std::ceil(delka / d.NaStranu - 1e-9)));
    return d;
}

int TisknoutGrafikon(QPagedPaintDevice& paZarizeni, const RPopisGrafikonu& paPopis,
                     const RPohledGrafikonu& paCasy, const RHlavickaTisku& paHlavicka,
                     const std::optional<std::vector<size_t>>& paTabulky) {
    std::vector<size_t> jizdy;
    // No list means every run, an empty list means no timetable. Indexes past the end are dropped
    // here because StranTabulky and KresliTabulku use them unchecked; order and repeats are kept.
    if (paTabulky) {
        for (size_t c : *paTabulky)
            if (c < paPopis.Jizdy.size())
                jizdy.push_back(c);
    } else {
        for (size_t c = 0; c < paPopis.Jizdy.size(); ++c)
            jizdy.push_back(c);
    }
    QPainter malir(&paZarizeni);
    // The painter could not start on the device; 0 tells the caller that nothing was printed.
    if (!malir.isActive())
        return 0;
    // Points as units, whatever the device's resolution.
    const double naBod = paZarizeni.logicalDpiX() / 72.0;
    // At 1200 dpi one point becomes 16.67 device dots. Each axis is scaled by its own resolution.
    malir.scale(naBod, paZarizeni.logicalDpiY() / 72.0);
    const QRectF bodu = paZarizeni.pageLayout().paintRect(QPageLayout::Point);
    // The printable area's size without its margin offset, as everything is laid out from 0, 0.
    const QRectF strana(0, 0, bodu.width(), bodu.height());

    const RRozdeleniTisku d = RozdelitTisk(paPopis, paCasy, strana.width());
    const int stran =
        d.Stran + StranTabulky(paPopis, jizdy, strana.height()) + StranKonfliktu(paPopis, strana.height());
    int cislo = 1;
    for (int i = 0; i < d.Stran; ++i) {
        if (i > 0)
            paZarizeni.newPage();
        const double hlavicka = KresliHlavicku(malir, strana, paHlavicka, cislo++, stran);
        RPohledGrafikonu pohled = paCasy;
        // Each page covers the same length of time, so the scale never changes between sheets; the
        // last one may run past DoCasu. With 13800 s a page, the third starts 27600 s after
        // OdCasu.
        pohled.OdCasu = paCasy.OdCasu + i * d.NaStranu;
        pohled.DoCasu = pohled.OdCasu + d.NaStranu;
        const TRozvrzeniGrafikonu r(paPopis, pohled, strana.adjusted(0, hlavicka, 0, 0), VelikostPisma);
        KresliGrafikon(malir, paPopis, r);
    }
    KresliTabulku(malir, paZarizeni, strana, paPopis, jizdy, paHlavicka, cislo, stran);
    KresliKonflikty(malir, paZarizeni, strana, paPopis, paHlavicka, cislo, stran);
    // cislo already stands on the page that would come next.
    return cislo - 1;
}
