#pragma once
// Application data: the current line (and the current normative table).
#include <memory>

#include "model/clTrat.h"

class TMain {
public:
    TMain() = default;
    ~TMain();
    TMain(const TMain&) = delete;
    TMain& operator=(const TMain&) = delete;

    void NovaTrat();
    void ZrusitTrat();

    std::unique_ptr<TTrat> Trat;
};

extern TMain Main;
