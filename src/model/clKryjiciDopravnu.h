#pragma once
// Signal at the end of a line track that covers the traffic point beyond it.
#include "model/clNavestidlo.h"

#include <string>

class TKryjiciDopravnu : public TNavestidlo {
public:
    const char* NazevTridy() const override { return "TKryjiciDopravnu"; }
    const char* NazevRodice() const override { return "TNavestidlo"; }

    std::string Oznaceni;
};
