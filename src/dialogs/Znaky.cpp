#include "dialogs/Znaky.h"

#include <QPainter>
#include <QTransform>

namespace {

const QColor Pozadi(240, 240, 240);
const QColor Cerna(0, 0, 0);
const QColor Seda(150, 150, 150);
const QColor Cervena(210, 30, 30);
const QColor Svetle(250, 250, 250);
const QColor Dlazba(222, 205, 160); // platform surface
const QColor Hrana(90, 70, 40);     // platform outline
const QColor Spara(196, 176, 128);  // joints of the paving

QImage Platno(int paSirka, int paVyska) {
    QImage i(paSirka, paVyska, QImage::Format_RGB32);
    i.fill(Pozadi);
    return i;
}

void Bod(QImage& paObraz, int paX, int paY, const QColor& paBarva) {
    if (paX >= 0 && paY >= 0 && paX < paObraz.width() && paY < paObraz.height())
        paObraz.setPixelColor(paX, paY, paBarva);
}

void Vodorovne(QImage& paObraz, int paX1, int paX2, int paY, const QColor& paBarva, int paKrok = 1) {
    for (int x = paX1; x <= paX2; ++x)
        if ((x - paX1) % paKrok == 0)
            Bod(paObraz, x, paY, paBarva);
}

void Svisle(QImage& paObraz, int paX, int paY1, int paY2, const QColor& paBarva, int paKrok = 1) {
    for (int y = paY1; y <= paY2; ++y)
        if ((y - paY1) % paKrok == 0)
            Bod(paObraz, paX, y, paBarva);
}

// A round head 10 pixels across with its left edge at paX, rows 1 … 10: a disc whose pixels that
// touch the outside (left, right, up or down) form the outline.
void Hlava(QImage& paObraz, int paX, const QColor& paObrys, const QColor& paVypln) {
    auto uvnitr = [](int dx, int dy) {
        if (dx < 0 || dy < 0 || dx > 9 || dy > 9)
            return false;
        const double x = dx - 4.5, y = dy - 4.5;
        return x * x + y * y <= 26.0;
    };
    for (int dy = 0; dy < 10; ++dy)
        for (int dx = 0; dx < 10; ++dx) {
            if (!uvnitr(dx, dy))
                continue;
            const bool okraj =
                !uvnitr(dx - 1, dy) || !uvnitr(dx + 1, dy) || !uvnitr(dx, dy - 1) || !uvnitr(dx, dy + 1);
            Bod(paObraz, paX + dx, 1 + dy, okraj ? paObrys : paVypln);
        }
}

} // namespace

QImage ZnakNavestidla(bool paStranaL, bool paAktivni) {
    // Drawn as the L signal (foot at the left, head at the right), mirrored for the S side.
    QImage i = Platno(35, 12);
    const QColor obrys = paAktivni ? Cerna : Seda;
    Svisle(i, 3, 2, 9, obrys);                        // foot
    Vodorovne(i, 4, 23, 5, obrys, paAktivni ? 1 : 2); // mast
    Vodorovne(i, 4, 23, 6, obrys, paAktivni ? 1 : 2);
    Hlava(i, 23, obrys, paAktivni ? Cervena : Svetle);
    return paStranaL ? i : i.mirrored(true, false);
}

QImage ZnakNavestidlaSvisle(bool paStranaL) {
    // Turning clockwise brings the right-hand head of the L signal to the bottom.
    return ZnakNavestidla(paStranaL).transformed(QTransform().rotate(90));
}

QImage ObrazekNastupiste(bool paSvisle, bool paExistuje) {
    QImage i = Platno(161, 17);
    const int x1 = 1, x2 = 159, y1 = 2, y2 = 14;
    if (paExistuje) {
        for (int y = y1; y <= y2; ++y)
            Vodorovne(i, x1, x2, y, Dlazba);
        // Paving joints, then the outline with a light edge line along both long sides.
        for (int x = x1 + 10; x < x2; x += 10)
            Svisle(i, x, y1 + 2, y2 - 2, Spara);
        Vodorovne(i, x1, x2, y1, Hrana);
        Vodorovne(i, x1, x2, y2, Hrana);
        Svisle(i, x1, y1, y2, Hrana);
        Svisle(i, x2, y1, y2, Hrana);
        Vodorovne(i, x1 + 1, x2 - 1, y1 + 1, Svetle);
        Vodorovne(i, x1 + 1, x2 - 1, y2 - 1, Svetle);
    } else {
        // The empty place: a dotted outline with a plus in the middle (a click adds a platform).
        Vodorovne(i, x1, x2, y1, Seda, 3);
        Vodorovne(i, x1, x2, y2, Seda, 3);
        Svisle(i, x1, y1, y2, Seda, 3);
        Svisle(i, x2, y1, y2, Seda, 3);
        Vodorovne(i, 77, 83, 8, Seda);
        Svisle(i, 80, 5, 11, Seda);
    }
    return paSvisle ? i.transformed(QTransform().rotate(90)) : i;
}

std::vector<RSouborObrazku> ObrazkySlozky() {
    return {
        {QStringLiteral("L.bmp"), ZnakNavestidla(true)},
        {QStringLiteral("S.bmp"), ZnakNavestidla(false)},
        {QStringLiteral("Lin.bmp"), ZnakNavestidla(true, false)},
        {QStringLiteral("Sin.bmp"), ZnakNavestidla(false, false)},
        {QStringLiteral("nast.bmp"), ObrazekNastupiste(true, true)},
        {QStringLiteral("nastIn.bmp"), ObrazekNastupiste(true, false)},
        {QStringLiteral("nastH.bmp"), ObrazekNastupiste(false, true)},
        {QStringLiteral("nastHIn.bmp"), ObrazekNastupiste(false, false)},
    };
}
