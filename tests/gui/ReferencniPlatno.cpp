/*
 * Paints lines, rectangles, ellipses and text straight into a 32-bit image that the caller owns,
 * using the pen, brush and font fields as they stand at each call. LineTo hands the stretch from
 * the remembered pen position to Usecka, which stamps a square of pixels at each step through
 * Razitko and Bod, the place where pixels are clipped. Rectangle fills through FillRect and then
 * stamps its outline the same way, while ellipses and text go through a short-lived QPainter.
 * Rectangles are half-open: the right and bottom coordinates lie just outside.
 */
#include "ReferencniPlatno.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int DelkaCarky = 18;
constexpr int DelkaMezery = 6;
} // namespace

// The image is converted in place, so the caller's own picture changes format. Bod and FillRect
// write QRgb values directly into its rows and need 32 bits per pixel. The pointer is kept, so the
// image must outlive the canvas.
TReferencniPlatno::TReferencniPlatno(QImage* paObraz) : Pismo(VychoziPismo()), Obraz_(paObraz) {
    if (Obraz_->format() != QImage::Format_RGB32 && Obraz_->format() != QImage::Format_ARGB32)
        *Obraz_ = Obraz_->convertToFormat(QImage::Format_RGB32);
}

void TReferencniPlatno::Bod(int paX, int paY, QRgb paBarva) {
    if (paX < 0 || paY < 0 || paX >= Obraz_->width() || paY >= Obraz_->height())
        return;
    reinterpret_cast<QRgb*>(Obraz_->scanLine(paY))[paX] = paBarva;
}

void TReferencniPlatno::Razitko(int paX, int paY, QRgb paBarva) {
    const int w = std::max(1, SirkaPera);
    // An even width reaches one pixel further left and up: width 2 covers offsets -1 and 0, width
    // 3 covers -1 to 1.
    for (int dy = -(w / 2); dy <= (w - 1) / 2; ++dy)
        for (int dx = -(w / 2); dx <= (w - 1) / 2; ++dx)
            Bod(paX + dx, paY + dy, paBarva);
}

// An integer Bresenham walk. From (0,0) to (4,2) it paints (0,0), (1,0), (2,1) and (3,1), leaving
// (4,2) to whatever line follows. A line of zero length paints nothing.
void TReferencniPlatno::Usecka(int paX1, int paY1, int paX2, int paY2) {
    const QRgb barva = BarvaPera.rgb();
    const long long w = std::max(1, SirkaPera);
    // 64-bit steps: a line may run between far-off points of the whole int range.
    const long long dx = std::llabs(static_cast<long long>(paX2) - paX1);
    const long long dy = std::llabs(static_cast<long long>(paY2) - paY1);
    // Equal coordinates give -1, which does no harm: an axis with no difference is never stepped.
    const int sx = paX1 < paX2 ? 1 : -1, sy = paY1 < paY2 ? 1 : -1;
    const long long kroku = std::max(dx, dy); // pixels painted: every one but the end point
    const long long sirka = Obraz_->width(), vyska = Obraz_->height();
    // A horizontal or vertical line beside the picture paints nothing.
    if ((dy == 0 && (paY1 <= -w || paY1 >= vyska + w)) || (dx == 0 && (paX1 <= -w || paX1 >= sirka + w)))
        return;
    long long x = paX1, y = paY1, chyba = dx - dy;
    for (long long i = 0; i < kroku; ++i) {
        // x and y only move one way: once the line has left the picture on that side, the rest of
        // it cannot show.
        if ((sx > 0 && x >= sirka + w) || (sx < 0 && x <= -w) || (sy > 0 && y >= vyska + w) ||
            (sy < 0 && y <= -w))
            break;
        // The dash phase counts steps from the line's first point, including those outside the
        // picture, so clipping does not shift the pattern: steps 0 to 17 paint, 18 to 23 do not,
        // and 24 paints again.
        const bool kreslit = StylPera == TStylPera::Plne || i % (DelkaCarky + DelkaMezery) < DelkaCarky;
        // Skips points that have not reached the picture yet. The margin of w keeps stamps whose
        // centre is outside but whose edge still shows.
        if (kreslit && x > -w && x < sirka + w && y > -w && y < vyska + w)
            Razitko(static_cast<int>(x), static_cast<int>(y), barva);
        const long long e2 = 2 * chyba;
        if (e2 > -dy) {
            chyba -= dy;
            x += sx;
        }
        if (e2 < dx) {
            chyba += dx;
            y += sy;
        }
    }
}

void TReferencniPlatno::MoveTo(int paX, int paY) {
    Pero_ = QPoint(paX, paY);
}

void TReferencniPlatno::LineTo(int paX, int paY) {
    Usecka(Pero_.x(), Pero_.y(), paX, paY);
    Pero_ = QPoint(paX, paY);
}

void TReferencniPlatno::FillRect(int paX1, int paY1, int paX2, int paY2) {
    const int x1 = std::max(0, std::min(paX1, paX2)), x2 = std::min(Obraz_->width(), std::max(paX1, paX2));
    const int y1 = std::max(0, std::min(paY1, paY2)), y2 = std::min(Obraz_->height(), std::max(paY1, paY2));
    const QRgb barva = BarvaStetce.rgb();
    for (int y = y1; y < y2; ++y) {
        QRgb* radek = reinterpret_cast<QRgb*>(Obraz_->scanLine(y));
        // A rectangle wholly beside the picture leaves x2 below x1; the max makes the range empty.
        // In a picture 100 wide, 120 to 150 gives x1 = 120 and x2 = 100, so nothing is filled.
        std::fill(radek + x1, radek + std::max(x1, x2), barva);
    }
}

void TReferencniPlatno::Rectangle(int paX1, int paY1, int paX2, int paY2) {
    const int x1 = std::min(paX1, paX2), x2 = std::max(paX1, paX2);
    const int y1 = std::min(paY1, paY2), y2 = std::max(paY1, paY2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    // The fill goes first because the outline covers its border pixels. For 10 to 20 both span 10
    // to 19 with a one-pixel pen; a wider pen also sticks out.
    FillRect(x1, y1, x2, y2);
    const QRgb barva = BarvaPera.rgb();
    const int xp = x2 - 1, yp = y2 - 1;
    // The outline is solid whatever the pen style; it is made of four stamped runs.
    for (int x = std::max(x1, -SirkaPera); x <= std::min(xp, Obraz_->width() + SirkaPera); ++x) {
        Razitko(x, y1, barva);
        Razitko(x, yp, barva);
    }
    for (int y = std::max(y1, -SirkaPera); y <= std::min(yp, Obraz_->height() + SirkaPera); ++y) {
        Razitko(x1, y, barva);
        Razitko(xp, y, barva);
    }
}

void TReferencniPlatno::Ellipse(int paX1, int paY1, int paX2, int paY2) {
    const int x1 = std::min(paX1, paX2), x2 = std::max(paX1, paX2);
    const int y1 = std::min(paY1, paY2), y2 = std::max(paY1, paY2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter p(Obraz_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pero(BarvaPera);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
    pero.setWidth(SirkaPera <= 1 ? 0 : SirkaPera);
    pero.setStyle(StylPera == TStylPera::Plne ? Qt::SolidLine : Qt::DashLine);
    p.setPen(pero);
    p.setBrush(BarvaStetce);
    // Qt's outline adds the pen width to the rectangle's size, so one less keeps a one-pixel
    // outline within x2 - 1 and y2 - 1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

int TReferencniPlatno::VyskaTextu() const {
    return QFontMetrics(Pismo).height();
}

void TReferencniPlatno::TextOut(int paX, int paY, const QString& paText) {
    if (paText.isEmpty())
        return;
    const QFontMetrics fm(Pismo);
    QPainter p(Obraz_);
    p.setFont(Pismo);
    // The text's background is painted over with the brush colour, so whatever was under it is
    // lost.
    p.fillRect(QRect(paX, paY, fm.horizontalAdvance(paText), fm.height()), BarvaStetce);
    p.setPen(BarvaPisma);
    // paY is the top of the text, while drawText wants the baseline, hence the ascent.
    p.drawText(paX, paY + fm.ascent(), paText);
}
