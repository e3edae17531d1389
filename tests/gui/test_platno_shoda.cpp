// The canvas draws the very pixels of its reference (the canvas before it was made fast): random
// lines of every direction, pen width and style, near and far from the picture, rectangles,
// ellipses and texts half outside the picture, in antialiased and plain fonts, with one shared
// painter and without.
#include "ReferencniPlatno.h"
#include "platno/Platno.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The same picture drawn by both canvases.
struct RDvojice {
    RDvojice(int paSirka, int paVyska)
        : Novy(paSirka, paVyska, QImage::Format_RGB32), Stary(paSirka, paVyska, QImage::Format_RGB32),
          Platno(&Novy), Reference(&Stary) {
        Novy.fill(QColor(200, 210, 220));
        Stary.fill(QColor(200, 210, 220));
    }

    // Runs paKresba on both canvases (it sets up the pen, brush and font of each the same way).
    void Kreslit(const std::function<void(TPlatno&)>& paNove,
                 const std::function<void(TReferencniPlatno&)>& paStare) {
        paNove(Platno);
        paStare(Reference);
    }

    // "" when the pictures are equal, else the first differing pixel and the count.
    std::string Rozdil() const {
        int pocet = 0;
        std::string prvni;
        for (int y = 0; y < Novy.height(); ++y)
            for (int x = 0; x < Novy.width(); ++x)
                if (Novy.pixel(x, y) != Stary.pixel(x, y) && pocet++ == 0)
                    prvni = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return pocet ? std::to_string(pocet) + " pixels differ, first at " + prvni : std::string();
    }

    QImage Novy, Stary;
    TPlatno Platno;
    TReferencniPlatno Reference;
};

template <class P> void NastavitPero(P& paPlatno, QRgb paBarva, int paSirka, TStylPera paStyl) {
    paPlatno.BarvaPera = QColor::fromRgb(paBarva);
    paPlatno.SirkaPera = paSirka;
    paPlatno.StylPera = paStyl;
}

class Nahoda {
public:
    int Cislo(int paOd, int paDo) { return std::uniform_int_distribution<int>(paOd, paDo)(Gen_); }
    QRgb Barva() { return qRgb(Cislo(0, 255), Cislo(0, 255), Cislo(0, 255)); }

    // A coordinate near the picture, around it, far from it, or at the ends of the int range.
    int Souradnice(int paMez) {
        switch (Cislo(0, 9)) {
        case 0:
            return Cislo(-1'000'000, 1'000'000);
        case 1:
            return Cislo(0, 1) ? -2'000'000'000 + Cislo(0, 5) : 2'000'000'000 - Cislo(0, 5);
        case 2:
        case 3:
            return Cislo(-3 * paMez, 4 * paMez);
        default:
            return Cislo(-8, paMez + 8);
        }
    }

private:
    std::mt19937 Gen_{20261221};
};

} // namespace

TEST(PlatnoShoda, UseckyVsemiSmeryAZdalekaStejneJakoReference) {
    Nahoda n;
    for (int davka = 0; davka < 30; ++davka) {
        RDvojice d(61, 47);
        for (int i = 0; i < 60; ++i) {
            const QRgb barva = n.Barva();
            const int sirka = n.Cislo(-1, 4);
            const TStylPera styl = n.Cislo(0, 2) == 0 ? TStylPera::Carkovane : TStylPera::Plne;
            int x1 = n.Souradnice(61), y1 = n.Souradnice(47);
            const int x2 = n.Souradnice(61), y2 = n.Souradnice(47);
            // The reference walks every step on the way to the picture: the start stays within a
            // few hundred thousand pixels of it, the end may lie anywhere.
            x1 = std::max(-200'000, std::min(200'000, x1));
            y1 = std::max(-200'000, std::min(200'000, y1));
            d.Kreslit(
                [&](TPlatno& p) {
                    NastavitPero(p, barva, sirka, styl);
                    p.MoveTo(x1, y1);
                    p.LineTo(x2, y2);
                },
                [&](TReferencniPlatno& p) {
                    NastavitPero(p, barva, sirka, styl);
                    p.MoveTo(x1, y1);
                    p.LineTo(x2, y2);
                });
            ASSERT_EQ(d.Rozdil(), "")
                << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << "), width " << sirka;
            EXPECT_EQ(d.Platno.PozicePera(), d.Reference.PozicePera());
        }
    }
}

TEST(PlatnoShoda, ObdelnikyVyplneAElipsyStejneJakoReference) {
    Nahoda n;
    for (int davka = 0; davka < 20; ++davka) {
        RDvojice d(57, 43);
        const bool spolecny = davka % 2 == 1;
        std::optional<TPlatno::TKresba> kresba;
        if (spolecny)
            kresba.emplace(d.Platno);
        for (int i = 0; i < 50; ++i) {
            const int druh = n.Cislo(0, 2);
            const QRgb pero = n.Barva(), stetec = n.Barva();
            const int sirka = n.Cislo(-2, 4);
            const TStylPera styl = n.Cislo(0, 2) == 0 ? TStylPera::Carkovane : TStylPera::Plne;
            const bool daleko = n.Cislo(0, 5) == 0;
            // Far boxes stay within a billion pixels: the reference's x2 - x1 overflows beyond.
            const auto mez = [](int a) { return std::max(-1'000'000'000, std::min(1'000'000'000, a)); };
            const int x1 = daleko ? mez(n.Souradnice(57)) : n.Cislo(-40, 90),
                      y1 = daleko ? mez(n.Souradnice(43)) : n.Cislo(-40, 80);
            const int x2 = daleko ? mez(n.Souradnice(57)) : x1 + n.Cislo(-30, 30),
                      y2 = daleko ? mez(n.Souradnice(43)) : y1 + n.Cislo(-30, 30);
            const auto kreslit = [&](auto& p) {
                NastavitPero(p, pero, sirka, styl);
                p.BarvaStetce = QColor::fromRgb(stetec);
                if (druh == 0)
                    p.Rectangle(x1, y1, x2, y2);
                else if (druh == 1)
                    p.FillRect(x1, y1, x2, y2);
                else if (!daleko) // the painter's own ellipse of huge boxes is not ours to check
                    p.Ellipse(x1, y1, x2, y2);
            };
            d.Kreslit(kreslit, kreslit);
            ASSERT_EQ(d.Rozdil(), "") << "kind " << druh << " (" << x1 << ", " << y1 << ") - (" << x2 << ", "
                                      << y2 << "), width " << sirka << (spolecny ? ", shared painter" : "");
        }
    }
}

TEST(PlatnoShoda, TextyVPismechAPolohachStejneJakoReference) {
    QFont vyhlazene(QStringLiteral("DejaVu Sans"));
    vyhlazene.setPixelSize(11);
    vyhlazene.setStretch(82);
    QFont kurziva(QStringLiteral("DejaVu Serif"));
    kurziva.setPixelSize(14);
    kurziva.setItalic(true);
    const std::vector<QFont> pisma{TPlatno::VychoziPismo(), vyhlazene, kurziva};
    const std::vector<QString> texty{QStringLiteral("Horní Lesná"),
                                     QStringLiteral("Žďár nad Sázavou 12"),
                                     QStringLiteral("ŘÍČANY Ťť Ďď Ňň"),
                                     QStringLiteral("fj ffi Wy AV"),
                                     QStringLiteral("7"),
                                     QStringLiteral("  mezery  "),
                                     QStringLiteral("tab\tulace"),
                                     QStringLiteral("měkké\u00ADdělení"),
                                     QStringLiteral("שלום Praha"),
                                     QStringLiteral("مرحبا 12"),
                                     QStringLiteral("e\u0301\u030C"),
                                     QString::fromUtf8("vlak \xF0\x9F\x9A\x82"),
                                     QStringLiteral("ſ ß Ω ж")};
    Nahoda n;
    for (int davka = 0; davka < 12; ++davka) {
        RDvojice d(83, 61);
        std::optional<TPlatno::TKresba> kresba;
        if (davka % 2 == 1)
            kresba.emplace(d.Platno);
        for (int i = 0; i < 40; ++i) {
            const QFont& pismo = pisma[static_cast<size_t>(n.Cislo(0, static_cast<int>(pisma.size()) - 1))];
            const QString& text = texty[static_cast<size_t>(n.Cislo(0, static_cast<int>(texty.size()) - 1))];
            const QRgb stetec = n.Barva(), barva = n.Barva(), pero = n.Barva();
            const int x = n.Cislo(-150, 100), y = n.Cislo(-30, 75);
            const int cara = n.Cislo(0, 60);
            const auto kreslit = [&](auto& p) {
                p.Pismo = pismo;
                p.BarvaStetce = QColor::fromRgb(stetec);
                p.BarvaPisma = QColor::fromRgb(barva);
                p.TextOut(x, y, text);
                // Pixels between texts: the shared painter and the direct writes take turns.
                NastavitPero(p, pero, 1, TStylPera::Plne);
                p.MoveTo(0, cara);
                p.LineTo(83, 60 - cara);
            };
            d.Kreslit(kreslit, kreslit);
            ASSERT_EQ(d.Rozdil(), "") << text.toStdString() << " at (" << x << ", " << y << "), font "
                                      << pismo.family().toStdString() << " " << pismo.pixelSize();
        }
        EXPECT_EQ(d.Platno.VyskaTextu(), d.Reference.VyskaTextu());
    }
}
