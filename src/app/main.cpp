// The desktop program: the single objects of the core exist before main; here the application
// object, then every window once, then the event loop until the main window is closed.
#include "app/Okna.h"
#include "app/Spusteni.h"
#include "app/fMain.h"
#include "platform/Aplikace.h"

#include <cstdio>
#include <string>
#include <vector>

#include <QFileInfo>

namespace {

QString AbsolutniCesta(const std::string& paSoubor) {
    return paSoubor.empty() ? QString()
                            : QFileInfo(QString::fromLocal8Bit(paSoubor.c_str())).absoluteFilePath();
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version need no display.
    const RSpusteni predem = RozebratArgumenty(std::vector<std::string>(argv + 1, argv + argc));
    if (predem.Akce == RSpusteni::TAkce::Napoveda) {
        std::fputs(NapovedaProgramu().c_str(), stdout);
        return 0;
    }
    if (predem.Akce == RSpusteni::TAkce::Verze) {
        std::fputs(VerzeProgramu().c_str(), stdout);
        return 0;
    }
    if (!TAplikace::JeDisplej()) {
        std::fputs("jizdomer: chybí displej (není nastaveno DISPLAY); bez displeje spusťte: xvfb-run ./run\n",
                   stderr);
        return 1;
    }
    TAplikace aplikace(argc, argv);
    // The application object has taken out Qt's own options (-platform, -style, …).
    std::vector<std::string> argumenty;
    for (const QString& a : QCoreApplication::arguments().mid(1))
        argumenty.push_back(a.toLocal8Bit().toStdString());
    const RSpusteni spusteni = RozebratArgumenty(argumenty);
    if (spusteni.Akce == RSpusteni::TAkce::Chyba) {
        std::fprintf(stderr, "jizdomer: %s\n", spusteni.Chyba.c_str());
        return 2;
    }
    int vysledek = 0;
    {
        TOkna okna;
        MainForm->show();
        MainForm->OtevritSoubory(AbsolutniCesta(spusteni.Trat), AbsolutniCesta(spusteni.Normativ),
                                 AbsolutniCesta(spusteni.Vlaky));
        vysledek = aplikace.exec();
    }
    return vysledek;
}
