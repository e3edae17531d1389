// Seeded random exercise of the windows on the sample line: every step is a random action of the
// main window, and every window it opens gets random actions in turn (TNahodnaOkna). After each
// action the line keeps its invariants, the line editor's schematic shows the line, and the main
// window's stop list holds the places of its route; a crash or a sanitizer report ends the run.
//
// ctest runs a few fixed seeds. A longer run on demand:
//   JIZDOMER_ZATEZ_SEKUND=600 [JIZDOMER_ZATEZ_SEMENO=1] build/tests/zatez_oken/jizdomer_zatez_oken
// goes through the seeds from JIZDOMER_ZATEZ_SEMENO on until the time is up; a finding names its
// seed and step and lists the actions before it.
#include "InvariantyTrati.h"
#include "NahodnaOkna.h"
#include "ShodaSchematu.h"
#include "app/Okna.h"
#include "app/fMain.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "editor/fTrat.h"
#include "model/clMain.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int KrokuSemene = 25;

// After an action inside a window only what holds at every moment; after a step of the main
// window also the route: the editor is closed, so the stop list has followed every edit.
void Kontrola(bool paHlavniOkno) {
    TMainForm* f = MainForm;
    if (Main.Trat) {
        ASSERT_NO_FATAL_FAILURE(invarianty::KontrolaTrati(*Main.Trat));
        if (TratForm->Trat == Main.Trat.get()) {
            ASSERT_NO_FATAL_FAILURE(KontrolaShodySchematu(*TratForm, *Main.Trat));
        }
    }
    ASSERT_EQ(static_cast<size_t>(f->clbStanice->Pocet()), f->MistaZastaveni.size())
        << "every item of the stop list has its element";
    if (!paHlavniOkno || f->Cesta.Useky.empty())
        return;
    ASSERT_TRUE(Main.Trat) << "a route without a line";
    try {
        OveritCestu(*Main.Trat, f->Cesta);
    } catch (const std::exception& e) {
        FAIL() << "the main window keeps a route the line no longer holds: " << e.what();
    }
    if (f->clbStanice->Pocet() == 0)
        return; // Zrušit in the route editor keeps the route with an empty list
    ASSERT_TRUE(f->MistaZastaveni == MistaZastaveni(f->Cesta)) << "the stop list lost a place of the route";
    for (int i = 0; i < f->clbStanice->Pocet(); ++i)
        ASSERT_EQ(f->clbStanice->Text(i).toStdString(), f->MistaZastaveni[static_cast<size_t>(i)].Nazev())
            << "item " << i << " shows an old name";
    ASSERT_EQ(f->lblZ->text().toStdString(), f->Cesta.Dopravny.front().Dopravna->Nazev);
    ASSERT_EQ(f->lblDo->text().toStdString(), f->Cesta.Dopravny.back().Dopravna->Nazev);
}

// The sample files copied into a scratch folder (saves write there), and a damaged file.
void PripravitSlozku(const QTemporaryDir& paSlozka, unsigned paSemeno) {
    for (const char* s : {"routes/lesna_kamenec.csv", "routes/priklad.csv", "normatives/zakladni.csv"}) {
        const QString zdroj = QStringLiteral(JIZDOMER_SOURCE_DIR "/") + QString::fromLatin1(s);
        const QString cil = paSlozka.filePath(QFileInfo(zdroj).fileName());
        ASSERT_TRUE(QFile::copy(zdroj, cil));
        QFile::setPermissions(cil, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QFile f(paSlozka.filePath(QStringLiteral("poskozeny.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QFile vzor(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
    ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
    QByteArray obsah = vzor.readAll();
    std::mt19937 nahoda(paSemeno);
    obsah.truncate(static_cast<qsizetype>(nahoda() % static_cast<unsigned>(obsah.size())));
    for (int i = 0; i < 20 && !obsah.isEmpty(); ++i)
        obsah[static_cast<qsizetype>(nahoda() % static_cast<unsigned>(obsah.size()))] =
            static_cast<char>(nahoda());
    f.write(obsah);
}

// One seed: the sample line and normative loaded, a route with two stops, then random steps.
void ProjitSemeno(unsigned paSemeno, int paKroku) {
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    ASSERT_NO_FATAL_FAILURE(PripravitSlozku(slozka, paSemeno));
    Main.ZrusitTrat();
    Main.ZrusitNormativ();
    {
        TNahodnaOkna nahoda(paSemeno, slozka.path());
        TOkna okna;
        TMainForm* f = MainForm;
        f->show();
        f->activateWindow();
        (void)QTest::qWaitForWindowActive(f, 1000);
        const QString trat = slozka.filePath(QStringLiteral("lesna_kamenec.csv"));
        const QString normativ = slozka.filePath(QStringLiteral("zakladni.csv"));
        f->OtevritTrat(&trat);
        f->OtevritNormativ(&normativ);
        ASSERT_TRUE(Main.Trat && Main.Normativ);
        f->NastavitCestu(VybratCestu(*Main.Trat, Main.Trat->Dopravny.Najit("Horní Lesná"),
                                     Main.Trat->Dopravny.Najit("Kamenice")));
        for (int i = 0; i < f->clbStanice->Pocet(); ++i)
            f->clbStanice->NastavitZaskrtnuti(i, i % 3 == 1);
        nahoda.PoAkci = [] { Kontrola(false); };
        for (int krok = 1; krok <= paKroku; ++krok) {
            nahoda.KrokHlavnihoOkna();
            Kontrola(true);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "seed " << paSemeno << ", step " << krok << "; the last actions:\n"
                              << nahoda.Zaznam();
                break;
            }
        }
        if (std::getenv("JIZDOMER_ZATEZ_ZAZNAM")) {
            std::fprintf(stderr, "semeno %u, %d zpráv, okna:", paSemeno, nahoda.PocetZprav());
            for (const auto& [okno, pocet] : nahoda.OtevrenaOkna)
                std::fprintf(stderr, " %s %d", okno.c_str(), pocet);
            std::fprintf(stderr, "\n");
        }
        f->hide();
    }
    Main.ZrusitTrat();
    Main.ZrusitNormativ();
}

} // namespace

TEST(ZatezOken, NahodneKrokyVeVsechOknech) {
    const char* sekundy = std::getenv("JIZDOMER_ZATEZ_SEKUND");
    const char* semeno = std::getenv("JIZDOMER_ZATEZ_SEMENO");
    const unsigned prvni = semeno ? static_cast<unsigned>(std::strtoul(semeno, nullptr, 10)) : 1;
    if (!sekundy) {
        for (unsigned s = prvni; s < prvni + 3 && !::testing::Test::HasFailure(); ++s)
            ProjitSemeno(s, KrokuSemene);
        return;
    }
    const auto konec = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(sekundy));
    unsigned s = prvni;
    for (; std::chrono::steady_clock::now() < konec && !::testing::Test::HasFailure(); ++s) {
        // A crash ends the process: the seed it happened in is the last one printed.
        std::fprintf(stderr, "semeno %u\n", s);
        ProjitSemeno(s, KrokuSemene);
    }
    std::fprintf(stderr, "%u semen bez nálezu\n", s - prvni - (::testing::Test::HasFailure() ? 1 : 0));
}
