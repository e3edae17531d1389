// The speed profile of the sample run: its description follows the computation (limit, speeds,
// points), its SVG is the golden file, and the curve is the closed form of the formulas.
#include "Ukazka.h"
#include "grafikon/clProfilRychlosti.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

namespace fs = std::filesystem;

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. The run v ends here, so the description must not point into it.
RPopisProfilu Profil() {
    ukazka::RVypocet v = ukazka::Spocitat([](ukazka::RZadani& z) { z.Vlak.DelkaVlaku = 120; });
    EXPECT_TRUE(v.Uspech);
    return PopsatProfil(*v.Situace, v.Useky, v.JizdniRad);
}

TEST(ProfilRychlosti, DescriptionFollowsTheRun) {
    const RPopisProfilu p = Profil();
    // Keeps the loop below from passing on an empty or nearly empty description.
    ASSERT_GT(p.Useky.size(), 3u);
    EXPECT_EQ(p.Body.front().Nazev, QStringLiteral("Horní Lesná"));
    EXPECT_EQ(p.Body.back().Nazev, QStringLiteral("Kamenice"));
    EXPECT_TRUE(std::any_of(p.Body.begin(), p.Body.end(), [](const RBodProfilu& b) {
        return b.Nazev == QStringLiteral("Bukovec") && b.Zastavuje;
    }));
    for (size_t i = 0; i < p.Useky.size(); ++i) {
        const RUsekProfilu& u = p.Useky[i];
        SCOPED_TRACE(i);
        // A segment of zero length has nothing to cover and may have no phases, so it is skipped
        // before the checks that read the first and last phase.
        if (u.Vysvetleni.Zacatek == u.Vysvetleni.Konec)
            continue;
        ASSERT_FALSE(u.Faze.empty());
        // The phases cover the segment and join the entry and exit speeds without a jump.
        EXPECT_NEAR(u.Faze.front().Od, u.Vysvetleni.Zacatek, 1e-9);
        EXPECT_NEAR(u.Faze.back().Do, u.Vysvetleni.Konec, 1e-9);
        EXPECT_NEAR(u.Faze.front().V1, u.Vysvetleni.VstupniRychlost, 1e-6);
        // The end speed is evaluated from the phase's own curve instead of being read from V2, so
        // this tests the formula as well as the join; the tolerance is therefore wider than for
        // the stored V1.
        EXPECT_NEAR(u.Faze.back().Rychlost(u.Faze.back().Do), u.Vysvetleni.VystupniRychlost, 1e-4);
        // Each phase must start where the one before it ends, in position and in speed. With a
        // single phase the loop does not run.
        for (size_t k = 0; k + 1 < u.Faze.size(); ++k) {
            EXPECT_NEAR(u.Faze[k].Do, u.Faze[k + 1].Od, 1e-9);
            EXPECT_NEAR(u.Faze[k].Rychlost(u.Faze[k].Do), u.Faze[k + 1].V1, 1e-4);
        }
        for (const RFazeJizdy& f : u.Faze) {
            EXPECT_LE(f.V1, u.Vysvetleni.Mez + 1e-6) << "no faster than the limit";
            EXPECT_LE(f.V2, u.Vysvetleni.Mez + 1e-6);
        }
    }
}

TEST(ProfilRychlosti, SvgIsItsGoldenFileAndAPictureOfTheRun) {
    const RPopisProfilu p = Profil();
    const QByteArray svg = ProfilSvg(p, QSize(1000, 500), QStringLiteral("Rychlostní profil"));
    const fs::path vzor = fs::path(JIZDOMER_TEST_DATA) / "grafikon" / "profil.svg";
    // With the variable set, the test rewrites the golden file and skips, so nothing below is
    // checked in that run. A second run without it makes the comparison.
    if (std::getenv("JIZDOMER_PREPSAT_VZORY")) {
        std::ofstream(vzor, std::ios::binary) << svg.toStdString();
        GTEST_SKIP() << "golden file written: " << vzor;
    }
    std::ifstream f(vzor, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not both whole
    // SVG texts. Both sides are binary, so line ends count too.
    EXPECT_TRUE(svg.toStdString() == s.str())
        << "the SVG differs from " << vzor
        << "; JIZDOMER_PREPSAT_VZORY=1 writes it anew after a wanted change";
    EXPECT_TRUE(svg.contains("Kamenec"));
    QSvgRenderer vykreslovac(svg);
    ASSERT_TRUE(vykreslovac.isValid());
    QImage obraz(1000, 500, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and whatever the SVG leaves unpainted would show them,
    // which could upset the colour count below.
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    vykreslovac.render(&malir);
    // The painter must finish before the image is saved or read.
    malir.end();
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        obraz.save(QString::fromLocal8Bit(snimky) + "/profil.png");
    // The speed curve is drawn in its blue.
    int modrych = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            // White has full red and black has no blue, so neither background nor black lines
            // count. The bound of 1000 is 0.2 % of the 500000 pixels: enough to show a curve, not
            // to check its shape.
            const QColor c = obraz.pixelColor(x, y);
            modrych += c.blue() > 150 && c.red() < 80;
        }
    EXPECT_GT(modrych, 1000);
}

TEST(ProfilRychlosti, PointingFindsTheSegmentAndItsExplanation) {
    const RPopisProfilu p = Profil();
    const QRectF plocha(0, 0, 1000, 500);
    // The layout and the search get the same description and area, so the x computed here means
    // the same position to both. The middle of segment 1 is used to stay clear of its borders with
    // the neighbours.
    const TRozvrzeniProfilu r(p, plocha);
    const RVysvetleniUseku& e = p.Useky[1].Vysvetleni;
    const double x = r.X((e.Zacatek + e.Konec) / 2);
    const std::optional<size_t> u = NajitUsekProfilu(p, plocha, QPointF(x, r.Pole.center().y()));
    ASSERT_TRUE(u);
    EXPECT_EQ(*u, 1u);
    const QString t = TextUsekuProfilu(p.Useky[*u]);
    EXPECT_TRUE(t.contains(QStringLiteral("Rychlost omezuje: "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromStdString(e.TextDuvodu)));
    // A point in the corner of the area, away from the plotted field, must find no segment.
    EXPECT_FALSE(NajitUsekProfilu(p, plocha, QPointF(2, 2)));
}

} // namespace
