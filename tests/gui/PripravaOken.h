#pragma once
// A fresh set of windows per test, with the scripted seam in place and no line or normative.
#include "Skript.h"
#include "app/Okna.h"
#include "app/fMain.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "model/clMain.h"

#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

inline QString TestovaciData(const char* paSoubor) {
    return QStringLiteral(JIZDOMER_TEST_DATA "/") + QString::fromLatin1(paSoubor);
}

class PripravaOken : public ::testing::Test {
protected:
    void SetUp() override {
        Main.ZrusitTrat();
        Main.ZrusitNormativ();
        // Every test starts with no remembered files, folders or fields.
        ASSERT_TRUE(Nastaveni.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Nastaveni.path());
        Okna = std::make_unique<TOkna>();
        F = MainForm;
        ASSERT_TRUE(Docasna.isValid());
    }

    void TearDown() override {
        EXPECT_TRUE(Skript.VseZodpovezeno()) << "windows or dialogs scripted but never shown";
        Okna.reset();
        Main.ZrusitTrat();
        Main.ZrusitNormativ();
    }

    // Trať > Načíst of paSoubor (no line yet), its success message taken off the record.
    void NacistTrat(const QString& paSoubor) {
        Skript.Soubor(paSoubor);
        F->miTratNacist->trigger();
        ASSERT_EQ(Skript.Zpravy.size(), 1u);
        ASSERT_EQ(Skript.Zpravy.back(), QStringLiteral("Trať byla načtena ze souboru ") + paSoubor);
        Skript.Zpravy.clear();
    }

    void NacistNormativ(const QString& paSoubor) {
        Skript.Soubor(paSoubor);
        F->miNormativNacist->trigger();
        ASSERT_EQ(Skript.Zpravy.size(), 1u);
        ASSERT_EQ(Skript.Zpravy.back(), QStringLiteral("Normativ byl načten ze souboru ") + paSoubor);
        Skript.Zpravy.clear();
    }

    // What Cesta > Editovat leaves in the main window for a route between two named points.
    void VybratCestu(const char* paZ, const char* paDo) {
        TDopravna* z = Main.Trat->Dopravny.Najit(paZ);
        TDopravna* k = Main.Trat->Dopravny.Najit(paDo);
        F->NastavitCestu(::VybratCestu(*Main.Trat, z, k));
    }

    // A copy of a fixture in the temporary folder, for commands that write.
    QString Kopie(const char* paSoubor) {
        const QString cil = Docasna.filePath(QString::fromLatin1(paSoubor));
        QFile::remove(cil);
        EXPECT_TRUE(QFile::copy(TestovaciData(paSoubor), cil));
        QFile(cil).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return cil;
    }

    QTemporaryDir Nastaveni; // the settings of this test's windows
    TSkript Skript;          // outlives the windows
    std::unique_ptr<TOkna> Okna;
    TMainForm* F = nullptr;
    QTemporaryDir Docasna;
};
