/*
 * Declares the reader and writer of covering signals, a class without data used through one global
 * object.
 */
#pragma once
// Covering signal record: "TKryjiciDopravnu;Poloha;Oznaceni".
#include "model/clKryjiciDopravnu.h"
#include "storage/dmTextovySoubor.h"

class TKryjiciDopravnuDM {
public:
    bool Nacist(TKryjiciDopravnu& paNavestidlo, TVstupniSoubor& paVstup);
    bool Ulozit(const TKryjiciDopravnu& paNavestidlo, TVystupniSoubor& paVystup);
};

extern TKryjiciDopravnuDM KryjiciDopravnuDM;
