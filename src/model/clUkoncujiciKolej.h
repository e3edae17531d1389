#pragma once
// Signal at one end of a station track.
#include "model/clNavestidlo.h"

#include <string>

class TUkoncujiciKolej : public TNavestidlo {
public:
    const char* NazevTridy() const override { return "TUkoncujiciKolej"; }
    const char* NazevRodice() const override { return "TNavestidlo"; }

    std::string Oznaceni;
};
