// The diagram window after Situace > Počítat on the sample line: opened from the menu, zoomed and
// moved by real events, the tooltip, the time window and the departure time, the table with its
// clipboard text, export through the file dialog and the print preview.
#include "PripravaOken.h"
#include "app/fCisloKoleje.h"
#include "grafikon/clExportGrafikonu.h"
#include "grafikon/clTabulkaJizdy.h"
#include "model/clStanice.h"
#include "result/PlochaGrafikonu.h"
#include "result/fGrafikon.h"

#include <QClipboard>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolTip>

namespace {

// Fixture for the tests of one run: SetUp loads the line and the normative, Spocitat computes a
// run over them, and Otevrit opens its diagram. That order matters, as the menu item stays
// disabled until a run is computed. Dialogs are answered from Skript, whose answers are queued
// before the action that opens them.
class OknoGrafikonu : public PripravaOken {
protected:
    void SetUp() override {
        PripravaOken::SetUp();
        NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
        NacistNormativ(QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
    }

    // Počítat from paZ to paDo, stopping where paZastavuje says, every track question answered as offered.
    void Spocitat(const char* paZ, const char* paDo, const std::vector<QString>& paZastavuje) {
        // The route has to be chosen first, because the stops ticked and the questions counted
        // below are read from clbStanice and F->Cesta. Every item is set to true or false, so no
        // earlier tick survives.
        VybratCestu(paZ, paDo);
        for (int i = 0; i < F->clbStanice->Pocet(); ++i)
            F->clbStanice->NastavitZaskrtnuti(i, std::find(paZastavuje.begin(), paZastavuje.end(),
                                                           F->clbStanice->Text(i)) != paZastavuje.end());
        // One track question is expected for each section and one for each station on the route;
        // other kinds of points add none. Two sections between station, junction and station give
        // 2 + 2 = 4.
        size_t otazek = F->Cesta.Useky.size();
        for (const RDopravnaCesty& d : F->Cesta.Dopravny)
            otazek += dynamic_cast<TStanice*>(d.Dopravna) != nullptr;
        // The forms open while the trigger runs, so all the answers must be waiting by then. The
        // cast to a reference throws if a form of another type appears.
        for (size_t i = 0; i < otazek; ++i)
            Skript.PriOkne([](TFormular& f) { dynamic_cast<TCisloKolejeForm&>(f).btnOk->click(); });
        F->miPocitat->trigger();
        // The streamed front() is evaluated only when the check fails, so an empty list is never
        // read.
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    }

    // Returns the form held by F, or null if none was made. ASSERT macros need a void function, so
    // this one uses EXPECT and leaves it to the caller to stop on null.
    TGrafikonForm* Otevrit() {
        EXPECT_TRUE(F->miGrafikon->isEnabled());
        F->miGrafikon->trigger();
        TGrafikonForm* g = F->GrafikonForm;
        EXPECT_NE(g, nullptr);
        if (!g)
            return nullptr;
        EXPECT_TRUE(g->isVisible());
        // A fixed size and a round of events settle the layout before the tests turn times and km
        // into pixels.
        g->resize(1000, 700);
        QCoreApplication::processEvents();
        return g;
    }

    // Length of the view in seconds; zooming in divides it and panning must leave it unchanged.
    static double Delka(const RPohledGrafikonu& p) { return p.DoCasu - p.OdCasu; }

    // Compared with the texts of clbStanice exactly; a name that matches no item is passed over
    // silently and the train does not stop there.
    const std::vector<QString> Zastaveni{QStringLiteral("Bukovec"), QStringLiteral("Stará Ves"),
                                         QStringLiteral("Kamenec")};
};

TEST_F(OknoGrafikonu, MenuItemFollowsTheComputationAndTheWindowShowsTheRun) {
    EXPECT_EQ(F->miGrafikon->text(), QStringLiteral("&Grafikon…"));
    EXPECT_FALSE(F->miGrafikon->isEnabled());
    Spocitat("Horní Lesná", "Kamenice", Zastaveni);
    TGrafikonForm* g = Otevrit();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Grafikon – lesna_kamenec.csv"));
    ASSERT_EQ(g->Vysledek().Popis.Jizdy.size(), 1u);
    EXPECT_EQ(
        g->Vysledek().Vlak,
        "Osobní vlak, 0 t, 0 m, 80 km/h, zrychlení 0,35 m/s², zpomalení 0,5 m/s², Horní Lesná – Kamenice");
    EXPECT_EQ(g->tblJizdniRad->rowCount(), 13);
    EXPECT_EQ(g->tblJizdniRad->item(2, 0)->text(), QStringLiteral("Bukovec"));
    // The one minute between the arrival at 0:07:00 and the departure at 0:08:00.
    EXPECT_EQ(g->tblJizdniRad->item(2, 5)->text(), QStringLiteral("0:01:00"));

    // A new line takes the item away; the open window keeps its copy of the run.
    Skript.Odpovedet(true); // "Trať existuje": yes, a new one
    F->miTratNova->trigger();
    EXPECT_FALSE(F->miGrafikon->isEnabled());
    EXPECT_EQ(g->tblJizdniRad->rowCount(), 13);
}

TEST_F(OknoGrafikonu, ZoomAroundThePointerPanByDraggingAndFit) {
    Spocitat("Horní Lesná", "Kamenice", Zastaveni);
    TGrafikonForm* g = Otevrit();
    ASSERT_TRUE(g);
    TPlochaGrafikonu* p = g->Plocha;
    const RPohledGrafikonu cely = p->Pohled();
    EXPECT_EQ(cely.OdCasu, 0);
    EXPECT_EQ(cely.DoCasu, 40 * 60);

    // Ctrl+wheel one notch up: 1,25 times closer, the time and km under the pointer stay put.
    // A whole pixel, as a real pointer stands on.
    const QPointF bod(QPoint(static_cast<int>(p->Rozvrzeni().Pole.left()) + 200,
                             static_cast<int>(p->Rozvrzeni().Pole.top()) + 150));
    // Read before the event, since zooming changes the layout; after it Rozvrzeni() is asked again
    // for the same pixel.
    const double cas = p->Rozvrzeni().Cas(bod.x()), km = p->Rozvrzeni().Poloha(bod.y());
    QWheelEvent kolecko(bod, p->mapToGlobal(bod), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p, &kolecko);
    // The 2400 s of the whole run shrink to 1920 s here and to 1536 s after the plus key; the
    // minus key returns to 1920 s.
    EXPECT_NEAR(Delka(p->Pohled()), Delka(cely) / 1.25, 1e-6);
    EXPECT_NEAR(p->Rozvrzeni().Cas(bod.x()), cas, 1e-6);
    EXPECT_NEAR(p->Rozvrzeni().Poloha(bod.y()), km, 1e-9);

    // The + and − keys, around the pointer too.
    QTest::mouseMove(p, bod.toPoint());
    // Key events carry no position, so the pointer is moved onto the point beforehand, and the
    // widget needs the focus to get the keys.
    p->setFocus();
    QTest::keyClick(p, Qt::Key_Plus);
    EXPECT_NEAR(Delka(p->Pohled()), Delka(cely) / 1.25 / 1.25, 1e-6);
    EXPECT_NEAR(p->Rozvrzeni().Cas(bod.x()), cas, 1e-6);
    QTest::keyClick(p, Qt::Key_Minus);
    EXPECT_NEAR(Delka(p->Pohled()), Delka(cely) / 1.25, 1e-6);

    // Dragging 100 pixels to the right shows what was 100 pixels further left.
    const RPohledGrafikonu pred = p->Pohled();
    // Seconds per pixel at the current zoom: with 1920 s over 800 pixels it would be 2.4 s, and a
    // drag of 100 pixels would move the view by 240 s.
    const double naPixel = Delka(pred) / p->Rozvrzeni().Pole.width();
    QTest::mousePress(p, Qt::LeftButton, {}, bod.toPoint());
    // A move has no button that caused it, only the left one held, hence NoButton followed by
    // LeftButton.
    QMouseEvent tah(QEvent::MouseMove, bod + QPointF(100, 40), p->mapToGlobal(bod + QPointF(100, 40)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p, &tah);
    QTest::mouseRelease(p, Qt::LeftButton, {}, (bod + QPointF(100, 40)).toPoint());
    EXPECT_NEAR(p->Pohled().OdCasu, pred.OdCasu - 100 * naPixel, 1e-6);
    EXPECT_NEAR(Delka(p->Pohled()), Delka(pred), 1e-6);
    EXPECT_LT(p->Pohled().OdPolohy, pred.OdPolohy);

    // Zooming stops at a minute, however often asked.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(p, Qt::Key_Plus);
    // From 1920 s, sixteen steps of 1.25 would already come to about 54 s, so sixty presses run
    // well into the limit.
    EXPECT_NEAR(Delka(p->Pohled()), 60, 1e-6);

    g->acPrizpusobit->trigger();
    // Exact equality holds because fitting sets the range anew instead of undoing the steps, which
    // would leave rounding errors.
    EXPECT_EQ(p->Pohled().OdCasu, cely.OdCasu);
    EXPECT_EQ(p->Pohled().DoCasu, cely.DoCasu);
    EXPECT_EQ(p->Pohled().OdPolohy, cely.OdPolohy);
}

TEST_F(OknoGrafikonu, TooltipDepartureTimeAndTimeWindow) {
    Spocitat("Horní Lesná", "Kamenice", Zastaveni);
    TGrafikonForm* g = Otevrit();
    ASSERT_TRUE(g);
    TPlochaGrafikonu* p = g->Plocha;
    g->tedOdjezd->setTime(QTime(7, 30));
    EXPECT_EQ(g->tblJizdniRad->item(2, 6)->text(), QStringLiteral("7:37:00"));
    EXPECT_EQ(p->Pohled().OdCasu, 7.5 * 3600);

    // Over Bukovec's arrival (7:37, 7,8 km).
    const TRozvrzeniGrafikonu r = p->Rozvrzeni();
    // Slightly off the exact point, as the tooltip has to allow some tolerance. The layout was
    // taken after the departure time changed, so X() already counts in times of day.
    const QPoint nad(static_cast<int>(std::lround(r.X(7 * 3600 + 37 * 60))) + 2,
                     static_cast<int>(std::lround(r.Y(7.8))) - 1);
    QHelpEvent napoveda(QEvent::ToolTip, nad, p->mapToGlobal(nad));
    QCoreApplication::sendEvent(p, &napoveda);
    EXPECT_EQ(
        QToolTip::text(),
        QStringLiteral("Bukovec (stanice)\nkm 7,8\nPříjezd 0:07:00 (7:37:00)\nOdjezd 0:08:00 (7:38:00)\n"
                       "Pobyt 0:01:00"));
    // This is 11 pixels below the point, more than the 7 passed as the reach.
    EXPECT_FALSE(NajitBod(p->Popis(), r, QPointF(nad) + QPointF(0, 12), 7)) << "nothing a row away";
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        g->grab().save(QString::fromLocal8Bit(snimky) + "/okno_grafikonu.png");

    g->tedOd->setTime(QTime(7, 40));
    g->tedDo->setTime(QTime(7, 50));
    g->acCasoveOkno->trigger();
    EXPECT_EQ(p->Pohled().OdCasu, 7 * 3600 + 40 * 60);
    EXPECT_EQ(p->Pohled().DoCasu, 7 * 3600 + 50 * 60);
    // Over midnight: a run leaving at 23:50 is shown from 23:55 to 0:05.
    g->tedOdjezd->setTime(QTime(23, 50));
    g->tedOd->setTime(QTime(23, 55));
    g->tedDo->setTime(QTime(0, 5));
    g->acCasoveOkno->trigger();
    EXPECT_EQ(p->Pohled().OdCasu, 23 * 3600 + 55 * 60);
    // An end earlier than the start belongs to the next day, so the view ends at 86700 s, past the
    // 86400 s of midnight.
    EXPECT_EQ(p->Pohled().DoCasu, 24 * 3600 + 5 * 60);
}

TEST_F(OknoGrafikonu, TableToTheClipboardAndExportsThroughTheFileDialog) {
    Spocitat("Horní Lesná", "Kamenice", Zastaveni);
    TGrafikonForm* g = Otevrit();
    ASSERT_TRUE(g);
    const RJizdaGrafikonu& jizda = g->Vysledek().Popis.Jizdy[0];
    g->acKopirovat->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), TabulkaJakoText(RadkyTabulky(jizda, ',')));
    // The copy above, made with nothing selected, took the whole table; a selected row limits it
    // to that row.
    g->tblJizdniRad->selectRow(2);
    g->acKopirovat->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              TabulkaJakoText({RadkyTabulky(jizda, ',')[2]}));

    const QString slozka = Docasna.path();
    struct RExport {
        QAction* Akce;
        const char* Soubor;
        const char* Zacatek;
    };
    for (const RExport& e : {RExport{g->acPng, "g.png", "\x89PNG"}, RExport{g->acSvg, "g", "<?xml"},
                             RExport{g->acPdf, "g.pdf", "%PDF-"}, RExport{g->acCsv, "g.csv", "Dopravna"}}) {
        SCOPED_TRACE(e.Soubor);
        Skript.Soubor(slozka + "/" + e.Soubor);
        e.Akce->trigger();
        EXPECT_TRUE(Skript.Zpravy.empty());
    }
    // A name without an extension gets the format's one.
    EXPECT_TRUE(QFile::exists(slozka + "/g.svg"));
    QFile png(slozka + "/g.png");
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(png.readAll()).size(), QSize(1600, 900));
    QFile csv(slozka + "/g.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().toStdString(), TabulkaCsv(jizda, ','));
    // The last dialog is the CSV one because acCsv ends the list above; another order would change
    // the name expected here.
    EXPECT_EQ(Skript.Dialogy.back().Soubor, QStringLiteral("lesna_kamenec.csv")); // offered after the line

    Skript.Soubor(slozka + "/neni/g.png");
    g->acPng->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    // Only the start is compared, leaving the reason after the colon open.
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(QStringLiteral("Soubor ") + slozka +
                                            "/neni/g.png nelze vytvořit pro zápis: "))
        << Skript.Zpravy[0].toStdString();
    Skript.Soubor(std::nullopt); // Cancel writes nothing
    g->acCsv->trigger();
}

TEST_F(OknoGrafikonu, PrintPreviewAndPagesSplitByTime) {
    // Slow enough for several pages: 10 km/h over 36,8 km.
    F->ledStanovenaRychlost->setText(QStringLiteral("10"));
    // The speed must be in its field before the computation. At 10 km/h the 36,8 km take at least
    // 3.68 h, about 3 h 41 min.
    Spocitat("Horní Lesná", "Kamenice", Zastaveni);
    TGrafikonForm* g = Otevrit();
    ASSERT_TRUE(g);
    // A fixed text, so that the print does not depend on the day of the test.
    g->Datum = QStringLiteral("21. 12. 2026");

    QPrinter tiskarna;
    // Declared after the printer and so destroyed before it, since the preview is given a pointer
    // to it.
    std::unique_ptr<QPrintPreviewDialog> nahled(g->VytvoritNahled(&tiskarna));
    nahled->show();
    QCoreApplication::processEvents();
    auto* strany = nahled->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(strany, nullptr);
    // The expected count comes from the same view and printable width, in points, as the print
    // itself.
    const RRozdeleniTisku d = RozdelitTisk(g->Vysledek().Popis, g->Plocha->Pohled(),
                                           tiskarna.pageLayout().paintRect(QPageLayout::Point).width());
    EXPECT_GE(d.Stran, 2);
    EXPECT_EQ(strany->pageCount(), d.Stran + 1); // the table fits one page
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        nahled->grab().save(QString::fromLocal8Bit(snimky) + "/nahled.png");
    nahled->close();

    // The same pages as PDF: the header on each, the names (the axes) on every diagram page.
    const QString soubor = Docasna.path() + "/tisk.pdf";
    {
        // The writer lives in its own block so that the file is finished before pdftotext reads
        // it. It takes the printer's layout because another width could split the time
        // differently.
        QPdfWriter pdf(soubor);
        pdf.setPageLayout(tiskarna.pageLayout());
        EXPECT_EQ(g->VykreslitTisk(pdf), d.Stran + 1);
    }
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    for (int s = 1; s <= d.Stran + 1; ++s) {
        SCOPED_TRACE(s);
        const QString text = QStringLiteral("%1/strana.txt").arg(Docasna.path());
        // arg() replaces both %1 marks at once, so first and last page are equal and the text
        // holds a single page.
        ASSERT_EQ(
            std::system(QStringLiteral("pdftotext -f %1 -l %1 %2 %3").arg(s).arg(soubor, text).toLocal8Bit()),
            0);
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(obsah.contains(QStringLiteral("Grafikon jízdy – lesna_kamenec.csv")));
        EXPECT_TRUE(obsah.contains(QStringLiteral("Osobní vlak, 0 t, 0 m, 10 km/h")));
        EXPECT_TRUE(obsah.contains(QStringLiteral("Vytištěno 21. 12. 2026")));
        EXPECT_TRUE(obsah.contains(QStringLiteral("strana %1 / %2").arg(s).arg(d.Stran + 1)));
        // Pages 1 to d.Stran carry the diagram; the one after them holds the timetable.
        if (s <= d.Stran) {
            EXPECT_TRUE(obsah.contains(QStringLiteral("Horní Lesná")));
            EXPECT_TRUE(obsah.contains(QStringLiteral("Kamenec-Předměstí z")));
        } else {
            EXPECT_TRUE(obsah.contains(QStringLiteral("Jízdní řád")));
            EXPECT_TRUE(obsah.contains(QStringLiteral("Pobyt")));
        }
    }
}

} // namespace
