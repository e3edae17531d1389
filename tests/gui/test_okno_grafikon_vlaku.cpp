// The diagram window showing a train list: every train, the chooser and a click highlight one and
// put its timetable in the table, the conflict list moves the view onto the conflict picked, the
// print holds the highlighted train's timetable only, and one run shown after it is one run again.
#include "Ukazka.h"
#include "UkazkaVlaku.h"
#include "grafikon/clTabulkaJizdy.h"
#include "model/clMain.h"
#include "result/PlochaGrafikonu.h"
#include "result/TabulkaKonfliktu.h"
#include "result/TiskGrafikonu.h"
#include "result/fGrafikon.h"
#include "storage/Cisla.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>

namespace {

class OknoGrafikonuVlaku : public ::testing::Test {
protected:
    void SetUp() override {
        Vlaky = ukazka::SpocitatVlaky();
        // A second conflict far from the first: Os 5202 and Pn 6201 near Kamenec.
        RZnackaKonfliktu druhy;
        druhy.Druh = "Obsazená staniční kolej";
        druhy.Vlaky = "Os 5202, Pn 6201";
        druhy.Misto = "Kamenec, kolej 1";
        druhy.Zprava = "Vlaky Os 5202 a Pn 6201 stojí současně na koleji 1 stanice Kamenec.";
        druhy.OdCasu = 7 * 3600 + 35 * 60;
        druhy.DoCasu = 7 * 3600 + 36 * 60;
        druhy.OdPolohy = druhy.DoPolohy = 24;
        druhy.Jizdy = {1, 2};
        RVysledekVlaku v;
        v.Popis = Vlaky->Popis({ukazka::KrizovaniUkazky(), druhy});
        v.SouborTrate = ukazka::Zdroje + "/routes/lesna_kamenec.csv";
        v.SouborVlaku = "/tmp/pracovni_den.csv";
        G = std::make_unique<TGrafikonForm>();
        G->resize(1200, 800);
        G->show();
        G->ZobrazitVlaky(v);
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        G.reset();
        Main.ZrusitTrat();
        Main.ZrusitNormativ();
    }

    std::unique_ptr<ukazka::RVlakyUkazky> Vlaky;
    std::unique_ptr<TGrafikonForm> G;
};

TEST_F(OknoGrafikonuVlaku, ShowsEveryTrainAndHighlightsTheOneChosenOrClicked) {
    EXPECT_EQ(G->windowTitle(), QStringLiteral("Grafikon vlaků – pracovni_den.csv"));
    EXPECT_TRUE(G->ZobrazujeVlaky());
    EXPECT_FALSE(G->tedOdjezd->isVisibleTo(G.get())); // each train has its own departure
    ASSERT_EQ(G->cbVlak->count(), 5);
    EXPECT_EQ(G->cbVlak->itemText(0), QStringLiteral("(žádný)"));
    EXPECT_EQ(G->cbVlak->itemText(3), QStringLiteral("Pn 6201"));
    EXPECT_EQ(G->Plocha->Popis().Jizdy.size(), 4u);
    EXPECT_EQ(G->Plocha->Pohled().OdCasu, 7 * 3600); // the trains' times of day
    EXPECT_EQ(G->tblJizdniRad->rowCount(), 0);       // no train highlighted yet

    G->cbVlak->setCurrentIndex(2); // Os 5202
    EXPECT_EQ(G->Plocha->Popis().Zvyraznena, 1u);
    const RJizdaGrafikonu& os5202 = G->Plocha->Popis().Jizdy[1];
    ASSERT_EQ(G->tblJizdniRad->rowCount(), static_cast<int>(os5202.Body.size()));
    EXPECT_EQ(G->tblJizdniRad->item(0, 0)->text(), QStringLiteral("Kamenice"));
    EXPECT_EQ(G->tblJizdniRad->item(0, 7)->text(), QStringLiteral("7:05:00")); // its departure of the day

    // A click on Os 5201's first line highlights it; a drag does not pick anything.
    const TRozvrzeniGrafikonu r = G->Plocha->Rozvrzeni();
    const RJizdaGrafikonu& os5201 = G->Plocha->Popis().Jizdy[0];
    const QPointF od(r.X(os5201.Pocatek + os5201.Body[0].Odjezd), r.Y(os5201.Body[0].Poloha));
    const QPointF po(r.X(os5201.Pocatek + os5201.Body[1].Prijezd), r.Y(os5201.Body[1].Poloha));
    const QPoint naCare = ((od + po) / 2).toPoint();
    QTest::mouseClick(G->Plocha, Qt::LeftButton, {}, naCare);
    EXPECT_EQ(G->Plocha->Popis().Zvyraznena, 0u);
    EXPECT_EQ(G->cbVlak->currentIndex(), 1);
    EXPECT_EQ(G->tblJizdniRad->item(0, 0)->text(), QStringLiteral("Horní Lesná"));
    QTest::mouseClick(G->Plocha, Qt::LeftButton, {}, naCare + QPoint(0, 60)); // nowhere near a line
    EXPECT_EQ(G->Plocha->Popis().Zvyraznena, 0u);

    // The tooltip names the train.
    const QPoint bukovec(static_cast<int>(std::lround(r.X(os5201.Pocatek + os5201.Body[2].Prijezd))),
                         static_cast<int>(std::lround(r.Y(os5201.Body[2].Poloha))));
    QHelpEvent napoveda(QEvent::ToolTip, bukovec, G->Plocha->mapToGlobal(bukovec));
    QCoreApplication::sendEvent(G->Plocha, &napoveda);
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Os 5201\nBukovec (stanice)")))
        << QToolTip::text().toStdString();

    G->cbVlak->setCurrentIndex(0);
    EXPECT_FALSE(G->Plocha->Popis().Zvyraznena);
    EXPECT_EQ(G->tblJizdniRad->rowCount(), 0);
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        G->grab().save(QString::fromLocal8Bit(snimky) + "/okno_grafikonu_vlaku.png");
}

TEST_F(OknoGrafikonuVlaku, PickingAConflictMovesTheViewOntoIt) {
    TTabulkaKonfliktu* t = G->tblKonflikty;
    ASSERT_TRUE(t->isVisibleTo(G.get()));
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("Křižování na jednokolejném úseku"));
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("Os 5201, Os 5202"));
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("Bukovec – Stará Ves"));
    EXPECT_EQ(t->item(0, 3)->text(), QStringLiteral("7:08:00 – 7:11:00"));
    EXPECT_EQ(t->item(1, 3)->text(), QStringLiteral("7:35:00 – 7:36:00"));
    EXPECT_TRUE(t->item(1, 2)->toolTip().startsWith(QStringLiteral("Vlaky Os 5202 a Pn 6201")));
    EXPECT_EQ(G->findChild<QLabel*>(QStringLiteral("lblKonflikty"))->text(), QStringLiteral("Konflikty: 2"));

    const struct {
        int Radek;
        double Cas, Km;
    } pripady[] = {{0, 7 * 3600 + 9.5 * 60, 8.6}, {1, 7 * 3600 + 35.5 * 60, 24}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Radek);
        G->Prizpusobit();
        t->selectRow(p.Radek);
        const RPohledGrafikonu v = G->Plocha->Pohled();
        EXPECT_EQ(G->Plocha->Popis().VybranyKonflikt, static_cast<size_t>(p.Radek));
        // Half an hour round it, a few km each side: the place and time in the middle of the view.
        EXPECT_DOUBLE_EQ(v.DoCasu - v.OdCasu, 1800);
        EXPECT_DOUBLE_EQ((v.OdCasu + v.DoCasu) / 2, p.Cas);
        EXPECT_LT(v.OdPolohy, p.Km);
        EXPECT_GT(v.DoPolohy, p.Km);
        EXPECT_LT(v.DoPolohy - v.OdPolohy, 12);
        // The time fields follow the view.
        EXPECT_EQ(G->tedOd->time(), QTime::fromMSecsSinceStartOfDay(static_cast<int>(v.OdCasu) * 1000));
    }
}

TEST_F(OknoGrafikonuVlaku, PrintHoldsTheHighlightedTrainsTimetableOnlyAndOneRunIsOneRunAgain) {
    const QTemporaryDir slozka;
    const QString soubor = slozka.path() + "/tisk.pdf";
    QPrinter tiskarna;
    auto stran = [&] {
        QPdfWriter pdf(soubor);
        pdf.setPageLayout(tiskarna.pageLayout());
        return G->VykreslitTisk(pdf);
    };
    const int bezTabulky = stran();
    const RRozdeleniTisku d = RozdelitTisk(G->Plocha->Popis(), G->Plocha->Pohled(),
                                           tiskarna.pageLayout().paintRect(QPageLayout::Point).width());
    EXPECT_EQ(bezTabulky, d.Stran + 1); // the diagram, then one page of the two conflicts
    G->ZvyraznitVlak(2);
    EXPECT_EQ(stran(), bezTabulky + 1);
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        QFile::copy(soubor, QString::fromLocal8Bit(snimky) + "/tisk_vlaku.pdf");
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        // The last page lists the conflicts as the window does.
        const QString text = slozka.path() + "/posledni.txt";
        ASSERT_EQ(std::system(QStringLiteral("pdftotext -f %1 -l %1 %2 %3")
                                  .arg(bezTabulky + 1)
                                  .arg(soubor, text)
                                  .toLocal8Bit()),
                  0);
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(obsah.contains(QStringLiteral("Konflikty"))) << obsah.toStdString();
        EXPECT_TRUE(obsah.contains(QStringLiteral("Bukovec – Stará Ves")));
        EXPECT_TRUE(obsah.contains(QStringLiteral("7:35:00 – 7:36:00")));
    }

    // A single run after the list: its own window again.
    RVysledekJizdy jedna;
    jedna.Popis = PopsatGrafikon(*Vlaky->Trat, Vlaky->Vysledky[0].JizdniRad, *Vlaky->Vysledky[0].Situace);
    G->NastavitVysledek(jedna);
    QCoreApplication::processEvents(); // the toolbar lays its widgets out
    EXPECT_FALSE(G->ZobrazujeVlaky());
    EXPECT_TRUE(G->tedOdjezd->isVisibleTo(G.get()));
    EXPECT_FALSE(G->tblKonflikty->isVisibleTo(G.get()));
    EXPECT_EQ(G->tblJizdniRad->rowCount(), 13);
    EXPECT_EQ(G->windowTitle(), QStringLiteral("Grafikon"));
}

} // namespace
