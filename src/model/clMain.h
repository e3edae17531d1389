#pragma once
// Application data: the current line (and the current normative table).
#include "model/clTrat.h"
#include "normative/clNormativ.h"

#include <memory>

class TMain {
public:
    TMain() = default;
    ~TMain();
    TMain(const TMain&) = delete;
    TMain& operator=(const TMain&) = delete;

    void NovaTrat();
    void ZrusitTrat();
    void NovyNormativ();
    void ZrusitNormativ();

    std::unique_ptr<TTrat> Trat;
    std::unique_ptr<TNormativ> Normativ;
};

extern TMain Main;
