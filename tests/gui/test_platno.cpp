// The canvas's raster rules: end points and right/bottom edges left out, pen widths, dashes.
#include "platno/Platno.h"

#include <gtest/gtest.h>

namespace {

// QImage::pixel returns an RGB32 pixel with alpha 0xFF, so these constants carry it too; without
// it no comparison of whole values would match.
constexpr QRgb Bila = 0xFFFFFFFF;
constexpr QRgb Cerna = 0xFF000000;

struct Obraz {
    Obraz(int w = 40, int h = 30) : Img(w, h, QImage::Format_RGB32), Platno(&Img) { Img.fill(Qt::white); }
    QRgb Px(int x, int y) const { return Img.pixel(x, y); }
    // Counts the pixels that differ from white, so an exact total also proves that nothing stray
    // was painted. White drawn on white is not seen.
    int PocetBarevnych() const {
        int n = 0;
        for (int y = 0; y < Img.height(); ++y)
            for (int x = 0; x < Img.width(); ++x)
                n += Img.pixel(x, y) != Bila;
        return n;
    }
    // Must stay declared before Platno, which is built from the address of Img: members are
    // initialised in this order.
    QImage Img;
    TPlatno Platno;
};

} // namespace

TEST(Platno, UseckaNekresliKoncovyBodAPeroStojiNaNem) {
    Obraz o;
    o.Platno.MoveTo(2, 5);
    o.Platno.LineTo(10, 5);
    EXPECT_EQ(o.Px(2, 5), Cerna);
    EXPECT_EQ(o.Px(9, 5), Cerna);
    EXPECT_EQ(o.Px(10, 5), Bila);
    // Columns 2 to 9 make 8 pixels. The pen still moves on to the unpainted column 10.
    EXPECT_EQ(o.PocetBarevnych(), 8);
    EXPECT_EQ(o.Platno.PozicePera(), QPoint(10, 5));

    // Backwards and vertical the same: the start is painted, the end is not.
    o.Platno.MoveTo(20, 10);
    o.Platno.LineTo(20, 4);
    EXPECT_EQ(o.Px(20, 10), Cerna);
    EXPECT_EQ(o.Px(20, 5), Cerna);
    EXPECT_EQ(o.Px(20, 4), Bila);
}

TEST(Platno, SikmaUseckaMaJedenBodNaKrok) {
    Obraz o;
    o.Platno.MoveTo(0, 0);
    o.Platno.LineTo(10, 5);
    // The longer axis sets the count: 10 steps in x while y rises by 5, with the end point left
    // out.
    EXPECT_EQ(o.PocetBarevnych(), 10);
    EXPECT_EQ(o.Px(0, 0), Cerna);
    EXPECT_EQ(o.Px(10, 5), Bila);
}

TEST(Platno, SirokePeroPridavaSousedaVlevoNahore) {
    Obraz o;
    o.Platno.SirkaPera = 2;
    o.Platno.MoveTo(5, 10);
    o.Platno.LineTo(15, 10);
    EXPECT_EQ(o.Px(5, 10), Cerna);
    EXPECT_EQ(o.Px(5, 9), Cerna);
    EXPECT_EQ(o.Px(5, 11), Bila);
    EXPECT_EQ(o.Px(4, 10), Cerna); // the stamp of the first point reaches one to the left
    EXPECT_EQ(o.Px(15, 10), Bila);
    // Each point is stamped over x - 1 to x and y - 1 to y. Centres 5 to 14 thus fill columns 4 to
    // 14 in rows 9 and 10: 11 × 2 = 22.
    EXPECT_EQ(o.PocetBarevnych(), 22);
}

TEST(Platno, CarkovanePeroMa18BoduA6Mezer) {
    Obraz o(60, 5);
    o.Platno.StylPera = TStylPera::Carkovane;
    o.Platno.MoveTo(0, 2);
    o.Platno.LineTo(60, 2);
    for (int x = 0; x < 60; ++x) {
        // One period is 24 pixels: 0 to 17 painted, 18 to 23 left out. The line of 60 holds two
        // periods and then half of a third, 48 to 59, which is all dash.
        const bool carka = x % 24 < 18;
        EXPECT_EQ(o.Px(x, 2) == Cerna, carka) << "x = " << x;
    }
}

TEST(Platno, ObdelnikBezPravehoADolnihoOkraje) {
    Obraz o;
    o.Platno.BarvaPera = QColor(128, 0, 0);
    o.Platno.FillRect(0, 0, 40, 30); // white
    o.Platno.BarvaStetce = QColor(0, 255, 0);
    o.Platno.Rectangle(5, 5, 15, 12);
    const QRgb kastan = qRgb(128, 0, 0), zelena = qRgb(0, 255, 0);
    EXPECT_EQ(o.Px(5, 5), kastan);
    EXPECT_EQ(o.Px(14, 5), kastan);
    EXPECT_EQ(o.Px(14, 11), kastan);
    EXPECT_EQ(o.Px(5, 11), kastan);
    EXPECT_EQ(o.Px(15, 8), Bila);
    EXPECT_EQ(o.Px(8, 12), Bila);
    EXPECT_EQ(o.Px(8, 8), zelena);
    // Outline 10 + 10 + 5 + 5 pixels, inside 8 × 5.
    EXPECT_EQ(o.PocetBarevnych(), 30 + 40);
}

TEST(Platno, VyplnBezPravehoADolnihoOkrajeAOrezana) {
    Obraz o;
    o.Platno.BarvaStetce = Qt::black;
    o.Platno.FillRect(-5, -5, 3, 2);
    // Only columns 0 to 2 and rows 0 to 1 of the box lie in the picture: 3 × 2 = 6.
    EXPECT_EQ(o.PocetBarevnych(), 6);
    EXPECT_EQ(o.Px(2, 1), Cerna);
    EXPECT_EQ(o.Px(3, 1), Bila);
}

TEST(Platno, CaraDalekoMimoObrazNicNekresliANetrvaDlouho) {
    Obraz o;
    o.Platno.MoveTo(-2000000000, 3);
    o.Platno.LineTo(-1999999000, 3);
    o.Platno.MoveTo(10, 3);
    o.Platno.LineTo(2000000000, 3); // stops at the right edge
    // The first line ends far to the left and adds nothing; the second fills columns 10 to 39 of
    // the 40.
    EXPECT_EQ(o.PocetBarevnych(), 30);
    // The pen takes the requested end, not the place where painting stopped.
    EXPECT_EQ(o.Platno.PozicePera(), QPoint(2000000000, 3));
}

TEST(Platno, TextMaNepruhlednyPodklad) {
    Obraz o(60, 30);
    // A black ground makes the white box behind the text visible.
    o.Platno.BarvaStetce = QColor(0, 0, 0);
    o.Platno.FillRect(0, 0, 60, 30);
    o.Platno.BarvaStetce = Qt::white;
    o.Platno.BarvaPisma = QColor(0, 0, 255);
    o.Platno.TextOut(2, 3, QStringLiteral("7"));
    // The box starts at the given corner and is as high as a line of text (about 13 pixels).
    const int vyska = o.Platno.VyskaTextu();
    EXPECT_GE(vyska, 12);
    EXPECT_LE(vyska, 14);
    EXPECT_EQ(o.Px(1, 3), Cerna);
    EXPECT_EQ(o.Px(2, 2), Cerna);
    EXPECT_EQ(o.Px(2, 3), Bila);
    EXPECT_EQ(o.Px(2, 3 + vyska), Cerna);
    // Counts the exact text colour only, so a blended edge pixel would not help; the area is the
    // first ten columns of the box.
    int modrych = 0;
    for (int y = 3; y < 3 + vyska; ++y)
        for (int x = 2; x < 12; ++x)
            modrych += o.Px(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(modrych, 5);
}
