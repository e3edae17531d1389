// The desktop program: the single objects of the core exist before main; here the application
// object, then every window once, then the event loop until the main window is closed.
#include "app/Okna.h"
#include "app/fMain.h"
#include "platform/Aplikace.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (!TAplikace::JeDisplej()) {
        std::fputs("jizdomer: chybí displej (není nastaveno DISPLAY); bez displeje spusťte: xvfb-run ./run\n",
                   stderr);
        return 1;
    }
    TAplikace aplikace(argc, argv);
    int vysledek = 0;
    {
        TOkna okna;
        MainForm->show();
        vysledek = aplikace.exec();
    }
    return vysledek;
}
