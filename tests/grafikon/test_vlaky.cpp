// The diagram of a train list: every train's run where and when it runs, in its colour and style,
// with its number along its line, the highlighted train and the conflicts' marks; the golden SVG of
// a small picture of four trains; the exports by format.
#include "Ukazka.h"
#include "UkazkaVlaku.h"
#include "grafikon/clExportGrafikonu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

namespace fs = std::filesystem;

TEST(GrafikonVlaku, EveryTrainIsItsOwnRunAtItsDeparture) {
    const auto vlaky = ukazka::SpocitatVlaky();
    const RPopisGrafikonu p = vlaky->Popis();
    // The grid is the whole line's, whatever the trains run over.
    EXPECT_EQ(p.PrvniPoloha, 0);
    EXPECT_EQ(p.PosledniPoloha, 36.8);
    ASSERT_EQ(p.Radky.size(), 21u);
    ASSERT_EQ(p.Jizdy.size(), 4u);

    const struct {
        const char* Cislo;
        std::int32_t Pocatek;
        bool Dolu;
        RBarva Barva;
        ECaraJizdy Cara;
        const char *Prvni, *Posledni;
    } ocekavane[] = {
        {"Os 5201", 7 * 3600, true, BarvaOsobnihoVlaku, ECaraJizdy::Plna, "Horní Lesná", "Kamenice"},
        {"Os 5202", 7 * 3600 + 300, false, BarvaOsobnihoVlaku, ECaraJizdy::Plna, "Kamenice", "Horní Lesná"},
        {"Pn 6201", 7 * 3600 + 600, true, BarvaNakladnihoVlaku, ECaraJizdy::Carkovana, "Horní Lesná",
         "Kamenice"},
        {"Os 5301", 7 * 3600 + 1800, true, RBarva{0, 160, 0}, ECaraJizdy::Teckovana, "Horní Lesná",
         "Lomnička"},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(ocekavane[i].Cislo);
        const RJizdaGrafikonu& j = p.Jizdy[i];
        EXPECT_EQ(j.Cislo, ocekavane[i].Cislo);
        EXPECT_EQ(j.Pocatek, ocekavane[i].Pocatek);
        EXPECT_EQ(j.Dolu, ocekavane[i].Dolu);
        EXPECT_EQ(j.Barva, ocekavane[i].Barva);
        EXPECT_EQ(j.Cara, ocekavane[i].Cara);
        ASSERT_FALSE(j.Body.empty());
        EXPECT_EQ(j.Body.front().Nazev, ocekavane[i].Prvni);
        EXPECT_EQ(j.Body.back().Nazev, ocekavane[i].Posledni);
    }

    // Each train's lines and times are those of the same run drawn alone, only placed at its
    // departure instead of at 0.
    const ukazka::RVypocet sam = ukazka::Spocitat([](ukazka::RZadani& v) {
        std::swap(v.Z, v.Do);
        v.Zastavuje = {"Kamenec"};
    });
    const RPopisGrafikonu samotny = PopsatGrafikon(*sam.Trat, sam.JizdniRad, *sam.Situace);
    const auto znovu = ukazka::SpocitatVlaky(); // the sample line again in Main
    const RPopisGrafikonu q = znovu->Popis();
    EXPECT_EQ(q.Jizdy[1].Kroky, samotny.Jizdy[0].Kroky);
    ASSERT_EQ(q.Jizdy[1].Body.size(), samotny.Jizdy[0].Body.size());
    for (size_t b = 0; b < q.Jizdy[1].Body.size(); ++b) {
        EXPECT_EQ(q.Jizdy[1].Body[b].Prijezd, samotny.Jizdy[0].Body[b].Prijezd);
        EXPECT_EQ(q.Jizdy[1].Body[b].Druh, samotny.Jizdy[0].Body[b].Druh);
    }
    // The view spans the trains' times of day, from the first departure to the last arrival.
    const RPohledGrafikonu cely = CelyPohled(q);
    EXPECT_EQ(cely.OdCasu, 7 * 3600);
    EXPECT_GE(cely.DoCasu, 7 * 3600 + 1800 + q.Jizdy[3].Konec());
    EXPECT_LT(cely.DoCasu, 7 * 3600 + 1800 + q.Jizdy[3].Konec() + 600);
}

TEST(GrafikonVlaku, HighlightConflictsAndTrainsThatDidNotRun) {
    std::vector<ukazka::RVlakUkazky> seznam = ukazka::CtyriVlaky();
    seznam[2].Zastavuje = {"Lomnička"}; // not on its route: the set-up refuses it
    const auto vlaky = ukazka::SpocitatVlaky(seznam);
    ASSERT_EQ(vlaky->Vysledky[2].Vysledek, EVysledekVypoctu::ChybneZadani);
    RZnackaKonfliktu cizi = ukazka::KrizovaniUkazky();
    cizi.Jizdy = {1, 7}; // 7 is no train of the list
    const RPopisGrafikonu p = vlaky->Popis({ukazka::KrizovaniUkazky(), cizi}, 3);
    // The refused train keeps its place (the indices of the list hold) and draws nothing.
    ASSERT_EQ(p.Jizdy.size(), 4u);
    EXPECT_EQ(p.Jizdy[2].Cislo, "Pn 6201");
    EXPECT_TRUE(p.Jizdy[2].Kroky.empty());
    EXPECT_EQ(p.Zvyraznena, 3u);
    ASSERT_EQ(p.Konflikty.size(), 2u);
    EXPECT_EQ(p.Konflikty[0].Jizdy, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(p.Konflikty[1].Jizdy, (std::vector<size_t>{1}));
    EXPECT_FALSE(vlaky->Popis({}, 4).Zvyraznena); // no such train
}

TEST(GrafikonVlaku, ConflictsOfTheCheckBecomeMarksOnTheirTrains) {
    const auto vlaky = ukazka::SpocitatVlaky();
    std::vector<RJizdaVlaku> jizdy;
    for (size_t i = 0; i < vlaky->Vlaky.size(); ++i)
        jizdy.push_back({vlaky->Vlaky[i].Cislo, vlaky->Vlaky[i].Odjezd, &vlaky->Vysledky[i]});
    const RVysledekKonfliktu konflikty = NajitKonflikty(jizdy);
    ASSERT_FALSE(konflikty.Konflikty.empty()); // Os 5201 and Os 5202 meet on the single track
    const std::vector<RZnackaKonfliktu> znacky = ZnackyKonfliktu(konflikty);
    ASSERT_EQ(znacky.size(), konflikty.Konflikty.size());
    const RPopisGrafikonu p = vlaky->Popis(znacky);
    for (size_t i = 0; i < znacky.size(); ++i) {
        const RKonflikt& k = konflikty.Konflikty[i];
        const RZnackaKonfliktu& z = p.Konflikty[i];
        SCOPED_TRACE(k.Zprava);
        EXPECT_EQ(z.Druh, TextDruhuKonfliktu(k.Druh));
        EXPECT_EQ(z.Vlaky, k.Cislo2.empty() ? k.Cislo1 : k.Cislo1 + ", " + k.Cislo2);
        EXPECT_EQ(z.Misto, k.Misto + ", kolej " + std::to_string(k.Kolej));
        EXPECT_EQ(z.Zprava, k.Zprava);
        EXPECT_EQ(z.OdPolohy, k.PolohaOd);
        EXPECT_EQ(z.DoPolohy, k.PolohaDo);
        ASSERT_FALSE(z.Jizdy.empty());
        EXPECT_EQ(z.Jizdy[0], static_cast<size_t>(k.Vlak1));
        // The mark stands where its trains are: within a run of one of them (a following train
        // comes after the one ahead has gone).
        bool naJizde = false;
        for (size_t j : z.Jizdy)
            naJizde |= z.OdCasu >= p.Jizdy[j].Pocatek && z.OdCasu <= p.Jizdy[j].Pocatek + p.Jizdy[j].Konec();
        EXPECT_TRUE(naJizde);
    }
}

TEST(GrafikonVlaku, AMarkAfterMidnightStandsOnTheEveningTrain) {
    std::vector<ukazka::RVlakUkazky> seznam = ukazka::CtyriVlaky();
    seznam[0].Odjezd = 23 * 3600 + 50 * 60; // Os 5201 runs until 0:27 the next day
    const auto vlaky = ukazka::SpocitatVlaky(seznam);
    const struct {
        std::int32_t Od;
        std::vector<size_t> Jizdy;
        std::int32_t Ocekavano;
    } pripady[] = {
        {600, {0}, 600 + 86400},                       // 0:10: only the evening's run holds it
        {7 * 3600 + 20 * 60, {1}, 7 * 3600 + 20 * 60}, // Os 5202 at 7:20: as it is
        {600, {1}, 600},                               // nobody runs then on either day: as it is
        {23 * 3600 + 55 * 60, {0}, 23 * 3600 + 55 * 60},
    };
    std::vector<RZnackaKonfliktu> znacky;
    for (const auto& c : pripady) {
        RZnackaKonfliktu z;
        z.OdCasu = c.Od;
        z.DoCasu = c.Od + 60;
        z.Jizdy = c.Jizdy;
        znacky.push_back(z);
    }
    const RPopisGrafikonu p = vlaky->Popis(znacky);
    for (size_t i = 0; i < std::size(pripady); ++i) {
        EXPECT_EQ(p.Konflikty[i].OdCasu, pripady[i].Ocekavano) << i;
        EXPECT_EQ(p.Konflikty[i].DoCasu, pripady[i].Ocekavano + 60) << i;
    }
}

TEST(GrafikonVlaku, ColourOfTheRecordOrOfTheKind) {
    const struct {
        const char* Barva;
        RBarva Vysledek;
    } pripady[] = {
        {"#00A0ff", {0, 160, 255}},        {"#010000", {1, 0, 0}},
        {"", BarvaNakladnihoVlaku},        {"#000000", BarvaNakladnihoVlaku}, // nobody chose one
        {"#12345", BarvaNakladnihoVlaku},  {"#GG0000", BarvaNakladnihoVlaku},
        {"00A0FF0", BarvaNakladnihoVlaku},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(BarvaVlaku(p.Barva, BarvaNakladnihoVlaku), p.Vysledek) << p.Barva;
}

// The colour's distance from paBarva, the largest over the channels.
int Vzdalenost(QRgb paPixel, QColor paBarva) {
    return std::max({std::abs(qRed(paPixel) - paBarva.red()), std::abs(qGreen(paPixel) - paBarva.green()),
                     std::abs(qBlue(paPixel) - paBarva.blue())});
}

TEST(GrafikonVlaku, MarksHighlightAndNumbersAreDrawnWhereTheyBelong) {
    const auto vlaky = ukazka::SpocitatVlaky();
    const RPopisGrafikonu bez = vlaky->Popis();
    const RPopisGrafikonu s = vlaky->Popis({ukazka::KrizovaniUkazky()}, 0);
    RPohledGrafikonu pohled = CelyPohled(s);
    pohled.OdCasu = 7 * 3600;
    pohled.DoCasu = 8 * 3600;
    const QSize velikost(1200, 700);
    const QImage a = ObrazGrafikonu(bez, pohled, velikost), b = ObrazGrafikonu(s, pohled, velikost);
    const TRozvrzeniGrafikonu r(s, pohled, QRectF(QPointF(0, 0), QSizeF(velikost)), 12);

    // The conflict's middle is tinted red; without the mark it is not.
    const RZnackaKonfliktu& k = s.Konflikty[0];
    const QPoint stred(static_cast<int>(r.X((k.OdCasu + k.DoCasu) / 2.0)),
                       static_cast<int>(r.Y((k.OdPolohy + k.DoPolohy) / 2)));
    auto cervenych = [&](const QImage& paObraz) {
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QRgb c = paObraz.pixel(stred + QPoint(dx, dy));
                n += qRed(c) > 200 && qGreen(c) < 230 && qBlue(c) < 230 && qRed(c) - qGreen(c) > 20;
            }
        return n;
    };
    EXPECT_EQ(cervenych(a), 0);
    EXPECT_GT(cervenych(b), 20);

    // The highlighted train (Os 5201) has its light band beside its first line: three pixels off
    // the line, where the plain picture is white, the band's yellow stands.
    const RJizdaGrafikonu& j = s.Jizdy[0];
    const QPointF od(r.X(j.Pocatek + j.Body[0].Odjezd), r.Y(j.Body[0].Poloha));
    const QPointF po(r.X(j.Pocatek + j.Body[1].Prijezd), r.Y(j.Body[1].Poloha));
    const QPointF smer = (po - od) / std::hypot(po.x() - od.x(), po.y() - od.y());
    const QPointF kolmo(-smer.y() * 3, smer.x() * 3);
    int pasu = 0, bilych = 0;
    for (double t = 0.2; t <= 0.8; t += 0.05) {
        const QPoint vedle = (od + (po - od) * t + kolmo).toPoint();
        if (a.pixel(vedle) != qRgb(255, 255, 255))
            continue; // a row's line or a figure stands there
        ++bilych;
        pasu += Vzdalenost(b.pixel(vedle), QColor(255, 215, 100)) < 60;
    }
    EXPECT_GT(bilych, 5);
    EXPECT_EQ(pasu, bilych);

    // Numbers stand along the lines: drawn only when they are given.
    RPopisGrafikonu bezCisel = bez;
    for (RJizdaGrafikonu& jizda : bezCisel.Jizdy)
        jizda.Cislo.clear();
    EXPECT_FALSE(ObrazGrafikonu(bezCisel, pohled, velikost) == a);
}

TEST(GrafikonVlaku, SvgOfFourTrainsIsItsGoldenFile) {
    const auto vlaky = ukazka::SpocitatVlaky();
    const RPopisGrafikonu popis = vlaky->Popis({ukazka::KrizovaniUkazky()}, 1);
    RPohledGrafikonu pohled = CelyPohled(popis);
    pohled.OdCasu = 7 * 3600;
    pohled.DoCasu = 8 * 3600 + 30 * 60;
    const QByteArray svg = GrafikonSvg(popis, pohled, QSize(900, 500), QStringLiteral("Vlaky"));
    EXPECT_EQ(svg, GrafikonSvg(popis, pohled, QSize(900, 500), QStringLiteral("Vlaky")));
    const fs::path vzor = fs::path(JIZDOMER_TEST_DATA) / "grafikon" / "vlaky.svg";
    if (std::getenv("JIZDOMER_PREPSAT_VZORY")) {
        std::ofstream(vzor, std::ios::binary) << svg.toStdString();
        GTEST_SKIP() << "golden file written: " << vzor;
    }
    std::ifstream f(vzor, std::ios::binary);
    std::ostringstream obsah;
    obsah << f.rdbuf();
    EXPECT_TRUE(svg.toStdString() == obsah.str())
        << "the SVG differs from " << vzor
        << "; JIZDOMER_PREPSAT_VZORY=1 writes it anew after a wanted change";
    for (const char* cislo : {"Os 5201", "Os 5202", "Pn 6201", "Os 5301"})
        EXPECT_TRUE(svg.contains(cislo)) << cislo;
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY")) {
        QSvgRenderer vykreslovac(svg);
        QImage obraz(900, 500, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter malir(&obraz);
        vykreslovac.render(&malir);
        malir.end();
        obraz.save(QString::fromLocal8Bit(snimky) + "/vlaky_svg.png");
    }
}

TEST(GrafikonVlaku, ExportByFormatHoldsTheWholeDiagram) {
    const auto vlaky = ukazka::SpocitatVlaky();
    const RPopisGrafikonu popis = vlaky->Popis({ukazka::KrizovaniUkazky()});
    const QByteArray png = ExportGrafikonu(popis, EFormatGrafikonu::Png, QSize(640, 360), "Vlaky");
    const QImage obraz = QImage::fromData(png, "PNG");
    EXPECT_EQ(obraz.size(), QSize(640, 360));
    EXPECT_TRUE(obraz == ObrazGrafikonu(popis, CelyPohled(popis), QSize(640, 360)));
    EXPECT_EQ(ExportGrafikonu(popis, EFormatGrafikonu::Svg, QSize(640, 360), "Vlaky"),
              GrafikonSvg(popis, CelyPohled(popis), QSize(640, 360), "Vlaky"));
    const QByteArray pdf = ExportGrafikonu(popis, EFormatGrafikonu::Pdf, QSize(640, 360), "Vlaky");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const fs::path soubor =
            fs::temp_directory_path() / ("jizdomer_vlaky_" + std::to_string(getpid()) + ".pdf");
        std::ofstream(soubor, std::ios::binary) << pdf.toStdString();
        std::string info;
        if (FILE* p = popen(("pdfinfo " + soubor.string()).c_str(), "r")) {
            char buf[4096];
            for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
                info.append(buf, n);
            pclose(p);
        }
        fs::remove(soubor);
        EXPECT_NE(info.find("640 x 360 pts"), std::string::npos) << info;
    }
}

} // namespace
