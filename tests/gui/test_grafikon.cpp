// The result diagram to the pixel on a 505 × 305 picture: frames, ten-minute lines, point and halt
// lines with their labels, the run, the minute figures and their underline, the colours.
#include "../core/StavbaTrati.h"
#include "grafikon/clGrafikon.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr QRgb Bila = 0xFFFFFFFF;
const QRgb Kastan = qRgb(128, 0, 0);
const QRgb Cerna = qRgb(0, 0, 0);
const QRgb Modra = qRgb(0, 0, 255);

RZaznamCasu Radek(const std::string& nazev, double poloha, int prijezd, int odjezd) {
    RZaznamCasu z;
    z.Nazev = nazev;
    z.Poloha = poloha;
    z.Prijezd = prijezd;
    z.Odjezd = odjezd;
    return z;
}

// A — Z1 (halt) — H1 (hradlo) — B, 0 to 10 km: y = 10 for A, 81 for Z1, 152 for H1, 295 for B.
struct Trat {
    Trat() {
        a = Pridat<TStanice>(t, "A", 0);
        h = Pridat<THradlo>(t, "H1", 5);
        b = Pridat<TStanice>(t, "B", 10);
        Zastavka(Propojit(t, a, h), "Z1", 2.5);
        Propojit(t, h, b);
    }
    RCesta Cesta(bool tam) const {
        RCesta c;
        TDopravna* body[] = {tam ? a : b, h, tam ? b : a};
        for (TDopravna* d : body)
            c.Dopravny.push_back({d, 1});
        return c;
    }
    // Passing H1 at 5 min, arriving at the other end at 10 min 30 s.
    RJizdniRad Jizda(bool tam) const {
        return {Radek("A", 0, tam ? -1 : 630, tam ? 0 : -1), Radek("Z1", 2.5, -1, -1),
                Radek("H1", 5, 300, 300), Radek("B", 10, tam ? 630 : -1, tam ? -1 : 0)};
    }
    TTrat t;
    TDopravna *a, *h, *b;
};

TSituace Situace(RCesta cesta, bool osobni) {
    return TSituace(0, 0, 80, osobni, 0.35, 0.5, 0, 0, 60, 30, nullptr, std::move(cesta), {});
}

// What TextOut alone draws at (x, y), to compare a label or a figure with.
QImage JenText(const QString& text, int x, int y, const QColor& barva = Qt::black) {
    QImage img(505, 305, QImage::Format_RGB32);
    img.fill(Qt::white);
    TPlatno p(&img);
    p.BarvaPisma = barva;
    p.TextOut(x, y, text);
    return img;
}

bool StejnaOblast(const QImage& a, const QImage& b, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

int PocetVRadku(const QImage& img, int y, int x1, int x2, QRgb barva) {
    int n = 0;
    for (int x = x1; x <= x2; ++x)
        n += img.pixel(x, y) == barva;
    return n;
}

} // namespace

TEST(Grafikon, MeritkaCasuAPoloh) {
    EXPECT_EQ(GrafikonX(0), 100);
    EXPECT_EQ(GrafikonX(3600), 280);
    EXPECT_EQ(GrafikonX(630), 132); // 31,5 px: the half goes to the even neighbour
    EXPECT_EQ(GrafikonX(610), 130); // 30,5 px
    const RJizdniRad rad = {Radek("A", 0, -1, -1), Radek("B", 10, -1, -1)};
    const RMeritkoPoloh m(rad, 305);
    EXPECT_EQ(m.Y(0), 10);
    EXPECT_EQ(m.Y(10), 295);
    EXPECT_EQ(m.Y(5), 152); // 142,5 px
    EXPECT_EQ(m.Y(2.5), 81);
    EXPECT_DOUBLE_EQ(MinutaGrafikonu(630), 0.5);
    EXPECT_DOUBLE_EQ(MinutaGrafikonu(300), 5);
    EXPECT_DOUBLE_EQ(MinutaGrafikonu(3690), 1.5); // 61 min 30 s: the last digit of the minutes
}

TEST(Grafikon, RamHodinyADesetiminutoveCary) {
    Trat t;
    const QImage img = NakreslitGrafikon(t.t, t.Jizda(true), Situace(t.Cesta(true), true));
    ASSERT_EQ(img.size(), QSize(505, 305));
    // The frame 100..280 × 10..295 in a 2-pixel maroon pen, its right and bottom edges left out.
    EXPECT_EQ(img.pixel(99, 9), Kastan);
    EXPECT_EQ(img.pixel(101, 11), Bila);
    EXPECT_EQ(img.pixel(98, 200), Bila);
    EXPECT_EQ(img.pixel(279, 294), Kastan);
    EXPECT_EQ(img.pixel(278, 293), Kastan);
    EXPECT_EQ(img.pixel(280, 200), Bila);
    EXPECT_EQ(img.pixel(200, 295), Bila);
    EXPECT_EQ(img.pixel(277, 200), Bila);
    // One hour only: nothing to the right of the frame.
    EXPECT_EQ(PocetVRadku(img, 200, 281, 504, Kastan), 0);
    // Minutes 10, 20, 40, 50 solid; minute 30 dashed: 18 on, 6 off from the top.
    for (int x : {130, 160, 220, 250}) {
        EXPECT_EQ(img.pixel(x, 30), Kastan) << x;
        EXPECT_EQ(img.pixel(x + 1, 30), Bila) << x;
    }
    EXPECT_EQ(img.pixel(190, 27), Kastan);
    EXPECT_EQ(img.pixel(190, 28), Bila);
    EXPECT_EQ(img.pixel(190, 33), Bila);
    EXPECT_EQ(img.pixel(190, 34), Kastan);
    EXPECT_EQ(img.pixel(190, 292), Bila); // 282 pixels down: in a gap, just above the frame's bottom
}

TEST(Grafikon, CaryAPopiskyDopravenAZastavek) {
    Trat t;
    const QImage img = NakreslitGrafikon(t.t, t.Jizda(true), Situace(t.Cesta(true), true));
    // H1 is neither first nor last: a solid 1-pixel line from 100 to 280 (end left out).
    EXPECT_EQ(PocetVRadku(img, 152, 100, 279, Kastan) + PocetVRadku(img, 152, 100, 279, Cerna), 180);
    EXPECT_EQ(img.pixel(200, 151), Bila);
    EXPECT_EQ(img.pixel(200, 153), Bila);
    // The halt's line is dashed and 1 pixel wide.
    EXPECT_EQ(img.pixel(117, 81), Kastan);
    EXPECT_EQ(img.pixel(118, 81), Bila);
    EXPECT_EQ(img.pixel(124, 81), Kastan);
    EXPECT_EQ(img.pixel(200, 80), Bila);
    // First and last station: no line of their own, only the frame's side.
    EXPECT_EQ(img.pixel(200, 11), Bila);
    EXPECT_EQ(img.pixel(200, 292), Bila);
    // Labels at (10, y - 5), with the kind's suffix.
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("H1 Hr"), 10, 147), QRect(0, 140, 95, 20)));
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("Z1 z"), 10, 76), QRect(0, 70, 95, 20)));
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("B"), 10, 290), QRect(0, 285, 95, 20)));
}

TEST(Grafikon, PriponyOdbockyAHlasky) {
    TTrat t;
    Pridat<TStanice>(t, "A", 0);
    Pridat<TOdbocka>(t, "Od", 3);
    Pridat<THlaska>(t, "Hl", 6);
    Pridat<TStanice>(t, "B", 9);
    const RJizdniRad rad = {Radek("A", 0, -1, -1), Radek("Od", 3, -1, -1), Radek("Hl", 6, -1, -1),
                            Radek("B", 9, -1, -1)};
    QImage img(505, 305, QImage::Format_RGB32);
    TPlatno p(&img);
    KresliSit(p, t, rad);
    // y(3) = 105, y(6) = 200; junctions and block posts get 1-pixel lines.
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("Od odb"), 10, 100), QRect(0, 95, 95, 20)));
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("Hl Hl"), 10, 195), QRect(0, 190, 95, 20)));
    EXPECT_EQ(img.pixel(200, 105), Kastan);
    EXPECT_EQ(img.pixel(200, 104), Bila);
    EXPECT_EQ(img.pixel(200, 106), Bila);
}

TEST(Grafikon, StaniceUprostredMaDvojitouCaru) {
    TTrat t;
    Pridat<TStanice>(t, "A", 0);
    Pridat<TStanice>(t, "C", 5);
    Pridat<TStanice>(t, "B", 10);
    const RJizdniRad rad = {Radek("A", 0, -1, -1), Radek("C", 5, -1, -1), Radek("B", 10, -1, -1)};
    QImage img(505, 305, QImage::Format_RGB32);
    TPlatno p(&img);
    KresliSit(p, t, rad);
    EXPECT_EQ(img.pixel(200, 152), Kastan);
    EXPECT_EQ(img.pixel(200, 151), Kastan);
    EXPECT_EQ(img.pixel(200, 153), Bila);
    EXPECT_EQ(p.SirkaPera, 2); // the run would go on with this width
}

TEST(Grafikon, JizdaDolu_MinutyAPodtrzeni) {
    Trat t;
    const QImage img = NakreslitGrafikon(t.t, t.Jizda(true), Situace(t.Cesta(true), true));
    // Departure figure "0" at A: (100 + 5, 10 + 2); passing H1: one figure "5" at (115 + 5, 152 + 2).
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("0"), 105, 12), QRect(104, 12, 8, 12)));
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("5"), 120, 154), QRect(120, 154, 7, 12)));
    // Arrival at B after 10 min 30 s: "0" at (132 - 10, 295 - 15), underlined on row 292 from
    // x = 123 to 127 (the end point 128 is left out).
    for (int x = 123; x <= 127; ++x)
        EXPECT_EQ(img.pixel(x, 292), Cerna) << x;
    EXPECT_NE(img.pixel(122, 292), Cerna);
    EXPECT_NE(img.pixel(128, 292), Cerna);
    EXPECT_NE(img.pixel(125, 291), Cerna); // the pen is 1 pixel wide after the halts
    // The run: a black line from (100, 10) down to (115, 152), then on to (132, 295).
    EXPECT_EQ(PocetVRadku(img, 100, 100, 120, Cerna), 1);
    EXPECT_EQ(PocetVRadku(img, 250, 120, 135, Cerna), 1);
}

TEST(Grafikon, NakladniVlakJeModry) {
    Trat t;
    const QImage osobni = NakreslitGrafikon(t.t, t.Jizda(true), Situace(t.Cesta(true), true));
    const QImage nakladni = NakreslitGrafikon(t.t, t.Jizda(true), Situace(t.Cesta(true), false));
    EXPECT_EQ(PocetVRadku(nakladni, 100, 100, 120, Modra), 1);
    EXPECT_EQ(PocetVRadku(nakladni, 100, 100, 120, Cerna), 0);
    EXPECT_EQ(PocetVRadku(osobni, 100, 100, 120, Modra), 0);
    for (int x = 123; x <= 127; ++x)
        EXPECT_EQ(nakladni.pixel(x, 292), Modra) << x;
    // The figures are blue too.
    EXPECT_TRUE(
        StejnaOblast(nakladni, JenText(QStringLiteral("5"), 120, 154, Modra), QRect(120, 154, 7, 12)));
}

TEST(Grafikon, JizdaNahoru_PrijezdPodCarouOdjezdNad) {
    Trat t;
    const QImage img = NakreslitGrafikon(t.t, t.Jizda(false), Situace(t.Cesta(false), true));
    // From B (bottom) up to A: the departure figure above B's line, at (105, 295 - 15).
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("0"), 105, 280), QRect(104, 280, 8, 12)));
    // Passing H1: the departure figure above the line.
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("5"), 120, 137), QRect(120, 137, 7, 12)));
    // Arrival at A below its line: "0" at (122, 12), underlined on row 24.
    for (int x = 123; x <= 127; ++x)
        EXPECT_EQ(img.pixel(x, 24), Cerna) << x;
    EXPECT_NE(img.pixel(128, 24), Cerna);
    EXPECT_EQ(PocetVRadku(img, 250, 100, 120, Cerna), 1);
}

TEST(Grafikon, ZastaveniNechaMezeruADveMinuty) {
    Trat t;
    RJizdniRad rad = t.Jizda(true);
    rad[2].Prijezd = 300;
    rad[2].Odjezd = 390; // a stop of 1 min 30 s at H1
    rad[3].Prijezd = 720;
    const QImage img = NakreslitGrafikon(t.t, rad, Situace(t.Cesta(true), true));
    // Arrival "5" above the line at (115 - 10, 137); departure at x = 120 (19,5 px to the even 20),
    // its "6" below at (125, 154), underlined from 126 to 130 on row 166.
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("5"), 105, 137), QRect(105, 137, 7, 12)));
    for (int x = 126; x <= 130; ++x)
        EXPECT_EQ(img.pixel(x, 166), Cerna) << x;
    EXPECT_NE(img.pixel(131, 166), Cerna);
    // Between arrival (115) and departure (120) the pen jumps: only the point's line is there.
    EXPECT_EQ(img.pixel(117, 152), Kastan);
}

TEST(Grafikon, DalsiHodinaMaDalsiRamSeSpolecnouStranou) {
    Trat t;
    RJizdniRad rad = t.Jizda(true);
    rad[3].Prijezd = 3700;
    const QImage img = NakreslitGrafikon(t.t, rad, Situace(t.Cesta(true), true));
    // Frame 1 from 280 to 460: the shared side is 278..280.
    for (int x = 278; x <= 280; ++x)
        EXPECT_EQ(img.pixel(x, 200), Kastan) << x;
    EXPECT_EQ(img.pixel(281, 200), Bila);
    EXPECT_EQ(img.pixel(459, 200), Kastan);
    EXPECT_EQ(img.pixel(460, 200), Bila);
    EXPECT_EQ(img.pixel(310, 30), Kastan); // minute 10 of hour 1
    // The line of H1 runs on to 460.
    EXPECT_EQ(img.pixel(459, 152), Kastan);
    EXPECT_EQ(img.pixel(460, 152), Bila);
}

TEST(Grafikon, DlouhaJizdaPresOkrajObrazu) {
    Trat t;
    RJizdniRad rad = t.Jizda(true);
    rad[3].Prijezd = 2000000000; // far beyond the picture: nothing beyond x = 504 exists
    const QImage img = NakreslitGrafikon(t.t, rad, Situace(t.Cesta(true), true));
    EXPECT_EQ(img.pixel(459, 200), Kastan); // the frames go on to the edge
    EXPECT_EQ(img.pixel(460, 200), Kastan);
}

TEST(Grafikon, VseNaJednePolozeSeKresliNahore) {
    TTrat t;
    TDopravna* a = Pridat<TStanice>(t, "A", 3);
    TDopravna* b = Pridat<TStanice>(t, "B", 3);
    RCesta c;
    c.Dopravny = {{a, 1}, {b, 1}};
    const RJizdniRad rad = {Radek("A", 3, -1, 0), Radek("B", 3, 120, -1)};
    const QImage img = NakreslitGrafikon(t, rad, Situace(c, true));
    // No scale to divide by: every row stands at y = 10. The route does not end further on than it
    // starts, so it counts as upward: B's arrival figure "2" goes below the line, at (96, 12).
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("2"), 96, 12), QRect(96, 12, 7, 12)));
    // The labels share y = 10 too: B's is written over A's.
    EXPECT_TRUE(StejnaOblast(img, JenText(QStringLiteral("B"), 10, 5), QRect(10, 5, 6, 13)));
    EXPECT_EQ(img.pixel(99, 9), Kastan);
    EXPECT_EQ(img.pixel(279, 294), Kastan);
}

TEST(Grafikon, JedinyRadekAPrazdnyJizdniRad) {
    TTrat t;
    TDopravna* a = Pridat<TStanice>(t, "A", 7);
    RCesta c;
    c.Dopravny = {{a, 1}};
    const QImage jeden = NakreslitGrafikon(t, {Radek("A", 7, -1, 0)}, Situace(c, true));
    EXPECT_EQ(jeden.pixel(99, 9), Kastan);
    TTrat prazdna;
    const QImage nic = NakreslitGrafikon(prazdna, {}, Situace(RCesta{}, false), 200, 100);
    EXPECT_EQ(nic.size(), QSize(200, 100));
    EXPECT_EQ(nic.pixel(99, 9), Kastan);
    EXPECT_EQ(nic.pixel(179, 50), Bila); // the frame runs on to x = 280, clipped
    EXPECT_EQ(nic.pixel(199, 89), Kastan);
}
