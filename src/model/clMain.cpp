#include "model/clMain.h"

TMain Main;

TMain::~TMain() { ZrusitTrat(); }

void TMain::NovaTrat() {
    Trat.reset();
    Trat = std::make_unique<TTrat>();
}

void TMain::ZrusitTrat() { Trat.reset(); }
