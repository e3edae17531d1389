// Test main: the application object first (fonts and widgets need it), then every test.
#include "storage/Cisla.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#ifdef JIZDOMER_BEZ_OKEN
#include <QGuiApplication>
using TTestovaciAplikace = QGuiApplication;
#else
#include "platform/Aplikace.h"
using TTestovaciAplikace = TAplikace;
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display is needed; CTest sets this too.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TTestovaciAplikace aplikace(argc, argv);
    // What the windows remember goes to a scratch folder, never into the user's settings.
    const QTemporaryDir nastaveni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nastaveni.path());
    // The tests are written with the comma the program is made for.
    NastavitOddelovac(',');
    return RUN_ALL_TESTS();
}
