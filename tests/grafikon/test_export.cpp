// The scalable diagram as files: the SVG of the sample run against its golden file, the PDF
// rasterised by poppler against the PNG of the same size, fonts embedded with Czech letters right.
#include "Ukazka.h"
#include "grafikon/clExportGrafikonu.h"
#include "grafikon/clZapisExportu.h"

#include <cstdio>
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
const fs::path Vzory = fs::path(JIZDOMER_TEST_DATA) / "grafikon";

std::string Precist(const fs::path& paSoubor) {
    std::ifstream f(paSoubor, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A folder of its own, removed with the object.
struct TSlozka {
    TSlozka() {
        static int citac = 0;
        Cesta = fs::temp_directory_path() /
                ("jizdomer_grafikon_" + std::to_string(getpid()) + "_" + std::to_string(citac++));
        fs::create_directories(Cesta);
    }
    ~TSlozka() {
        std::error_code e;
        fs::remove_all(Cesta, e);
    }
    fs::path Cesta;
};

std::string Vystup(const std::string& paPrikaz) {
    std::string out;
    if (FILE* p = popen(paPrikaz.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool MaProgram(const char* paProgram) {
    return std::system((std::string("command -v ") + paProgram + " >/dev/null 2>&1").c_str()) == 0;
}

// Share of the dark pixels of paA with no dark pixel of paB within one pixel: the same drawing
// with other edges and glyph shapes scores near 0.
double PodilBezProtejsku(const QImage& paA, const QImage& paB) {
    auto tmavy = [](const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 200; };
    long tmavych = 0, bez = 0;
    for (int y = 1; y + 1 < paA.height(); ++y)
        for (int x = 1; x + 1 < paA.width(); ++x) {
            if (!tmavy(paA, x, y))
                continue;
            ++tmavych;
            bool najit = false;
            for (int dy = -1; dy <= 1 && !najit; ++dy)
                for (int dx = -1; dx <= 1 && !najit; ++dx)
                    najit = tmavy(paB, x + dx, y + dy);
            bez += !najit;
        }
    return tmavych ? static_cast<double>(bez) / tmavych : 1;
}

// Share of pixels whose colour differs by more than paPrah in some channel.
double PodilRozdilnych(const QImage& paA, const QImage& paB, int paPrah) {
    const QImage a = paA.convertToFormat(QImage::Format_RGB32), b = paB.convertToFormat(QImage::Format_RGB32);
    long rozdilne = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            rozdilne += std::abs(qRed(p) - qRed(q)) > paPrah || std::abs(qGreen(p) - qGreen(q)) > paPrah ||
                        std::abs(qBlue(p) - qBlue(q)) > paPrah;
        }
    return static_cast<double>(rozdilne) / (a.width() * a.height());
}

TEST(ExportGrafikonu, SvgOfTheSampleRunIsItsGoldenFile) {
    const RPopisGrafikonu popis = ukazka::Spocitat().Popis();
    const QByteArray svg =
        GrafikonSvg(popis, CelyPohled(popis), QSize(900, 500), QStringLiteral("Ukázková jízda"));
    EXPECT_EQ(svg, GrafikonSvg(popis, CelyPohled(popis), QSize(900, 500), QStringLiteral("Ukázková jízda")));
    const fs::path vzor = Vzory / "ukazka.svg";
    if (std::getenv("JIZDOMER_PREPSAT_VZORY")) {
        std::ofstream(vzor, std::ios::binary) << svg.toStdString();
        GTEST_SKIP() << "golden file written: " << vzor;
    }
    EXPECT_TRUE(svg.toStdString() == Precist(vzor))
        << "the SVG differs from " << vzor
        << "; JIZDOMER_PREPSAT_VZORY=1 writes it anew after a wanted change";
    // It is a picture of the run: names with their Czech letters, drawn where the rows are.
    EXPECT_TRUE(svg.contains("Kamenec-Předměstí z"));
    QSvgRenderer vykreslovac(svg);
    ASSERT_TRUE(vykreslovac.isValid());
    QImage obraz(900, 500, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter malir(&obraz);
    vykreslovac.render(&malir);
    malir.end();
    // For a look at the pictures: JIZDOMER_SNIMKY=folder keeps them.
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        obraz.save(QString::fromLocal8Bit(snimky) + "/ukazka_svg.png");
    EXPECT_LT(PodilRozdilnych(obraz, ObrazGrafikonu(popis, CelyPohled(popis), QSize(900, 500)), 100), 0.02);
    if (MaProgram("xmllint")) {
        TSlozka slozka;
        const fs::path soubor = slozka.Cesta / "g.svg";
        ASSERT_TRUE(ZapsatExport(QString::fromStdString(soubor.string()), svg).Uspech);
        EXPECT_EQ(std::system(("xmllint --noout " + soubor.string()).c_str()), 0);
    }
}

TEST(ExportGrafikonu, PdfRasterisedIsThePngOfTheSameSize) {
    if (!MaProgram("pdftoppm"))
        GTEST_SKIP() << "poppler-utils are not installed";
    const RPopisGrafikonu popis = ukazka::Spocitat().Popis();
    TSlozka slozka;
    const fs::path pdf = slozka.Cesta / "g.pdf";
    const QSize velikost(800, 450);
    ASSERT_TRUE(
        ZapsatExport(QString::fromStdString(pdf.string()),
                     GrafikonPdf(popis, CelyPohled(popis), QSizeF(velikost), QStringLiteral("Ukázka")))
            .Uspech);
    ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile " + pdf.string() + " " +
                           (slozka.Cesta / "strana").string())
                              .c_str()),
              0);
    const QImage strana(QString::fromStdString((slozka.Cesta / "strana.png").string()));
    ASSERT_EQ(strana.size(), velikost);
    const QImage png = QImage::fromData(GrafikonPng(popis, CelyPohled(popis), velikost));
    ASSERT_EQ(png.size(), velikost);
    // Antialiasing and text rasterisation differ a little; lines, names and the run do not.
    EXPECT_LT(PodilRozdilnych(strana, png, 100), 0.02);
    EXPECT_LT(PodilBezProtejsku(strana, png), 0.005);
    EXPECT_LT(PodilBezProtejsku(png, strana), 0.005);
    // The measure sees a run that is not the same: the one to the branch leaves the main line.
    const RPopisGrafikonu odbocka = ukazka::Spocitat([](ukazka::RZadani& v) {
                                        v.Do = "Lomnička";
                                        v.Zastavuje.clear();
                                    }).Popis();
    const QImage jina = QImage::fromData(GrafikonPng(odbocka, CelyPohled(popis), velikost));
    EXPECT_GT(PodilBezProtejsku(strana, jina), 0.005);

    if (MaProgram("pdffonts")) {
        const std::string pisma = Vystup("pdffonts " + pdf.string());
        EXPECT_NE(pisma.find("DejaVuSans"), std::string::npos) << pisma;
        // Every font embedded: the "emb" column says yes on every line below the rule.
        const std::vector<std::string> radky = [&] {
            std::vector<std::string> r;
            std::istringstream s(pisma);
            for (std::string l; std::getline(s, l);)
                r.push_back(l);
            return r;
        }();
        ASSERT_GE(radky.size(), 3u);
        const size_t sloupec = radky[0].find("emb");
        ASSERT_NE(sloupec, std::string::npos);
        for (size_t i = 2; i < radky.size(); ++i)
            EXPECT_EQ(radky[i].substr(sloupec, 3), "yes") << radky[i];
    }
    if (MaProgram("pdftotext")) {
        const std::string text = Vystup("pdftotext " + pdf.string() + " -");
        for (const char* nazev : {"Horní Lesná", "Kamenec-Předměstí z", "Dolní Žleby", "Ovčín Hr"})
            EXPECT_NE(text.find(nazev), std::string::npos) << nazev << " in:\n" << text;
    }
}

TEST(ExportGrafikonu, PngAtTwiceTheDensityAndTheFormatByTheName) {
    const RPopisGrafikonu popis = ukazka::Spocitat().Popis();
    const QImage jednou = QImage::fromData(GrafikonPng(popis, CelyPohled(popis), QSize(600, 300)));
    const QImage dvakrat = QImage::fromData(GrafikonPng(popis, CelyPohled(popis), QSize(600, 300), 2));
    EXPECT_EQ(jednou.size(), QSize(600, 300));
    EXPECT_EQ(dvakrat.size(), QSize(1200, 600));
    // The same drawing, only sharper: scaled down it is the single-density picture.
    const QImage zmenseny = dvakrat.scaled(600, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(PodilBezProtejsku(zmenseny, jednou), 0.03);
    EXPECT_LT(PodilBezProtejsku(jednou, zmenseny), 0.03);

    EXPECT_EQ(FormatPodleJmena(QStringLiteral("a/grafikon.SVG")), EFormatGrafikonu::Svg);
    EXPECT_EQ(FormatPodleJmena(QStringLiteral("grafikon.pdf")), EFormatGrafikonu::Pdf);
    EXPECT_EQ(FormatPodleJmena(QStringLiteral("grafikon.png")), EFormatGrafikonu::Png);
    EXPECT_EQ(FormatPodleJmena(QStringLiteral("svg")), EFormatGrafikonu::Png);
}

} // namespace
