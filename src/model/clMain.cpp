/*
 * Creates, replaces and frees the line and normative table held by the global Main.
 */
#include "model/clMain.h"

TMain Main;

TMain::~TMain() {
    ZrusitTrat();
    ZrusitNormativ();
}

void TMain::NovaTrat() {
    // Frees the old line first, so the two never coexist.
    Trat.reset();
    Trat = std::make_unique<TTrat>();
}

void TMain::ZrusitTrat() {
    Trat.reset();
}

void TMain::NovyNormativ() {
    Normativ.reset();
    Normativ = std::make_unique<TNormativ>();
}

void TMain::ZrusitNormativ() {
    Normativ.reset();
}
