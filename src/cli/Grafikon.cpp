#include "cli/Grafikon.h"

#include <cstdio>
#include <optional>

#include <QGuiApplication>
#include <QSaveFile>
#include <QtGlobal>

#include "grafikon/clGrafikon.h"

namespace cli {

namespace {

// Qt's notes about the environment (no runtime folder, say) are not the user's business on a
// command line; fatal messages still go through.
void TichaHlaseniQt(QtMsgType paTyp, const QMessageLogContext&, const QString& paText) {
    if (paTyp == QtCriticalMsg || paTyp == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(paText));
}

}  // namespace

bool UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace, int paSirka, int paVyska) {
    // Fonts need a Gui application; a command-line run has none of its own.
    const QtMessageHandler puvodni = qInstallMessageHandler(TichaHlaseniQt);
    struct RObnova {
        QtMessageHandler h;
        ~RObnova() { qInstallMessageHandler(h); }
    } obnova{puvodni};
    std::optional<QGuiApplication> aplikace;
    int argc = 1;
    char nazev[] = "jizdomer-cli";
    char* argv[] = {nazev, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        aplikace.emplace(argc, argv);
    }
    const QImage obrazek = NakreslitGrafikon(paTrat, paJizdniRad, paSituace, paSirka, paVyska);
    QSaveFile soubor(QString::fromStdString(paSoubor));
    if (!soubor.open(QIODevice::WriteOnly)) return false;
    if (!obrazek.save(&soubor, "PNG")) {
        soubor.cancelWriting();
        return false;
    }
    return soubor.commit();
}

}  // namespace cli
