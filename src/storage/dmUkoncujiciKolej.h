/*
 * Declares the reader and writer of this record and the one shared object that offers both; the
 * class holds no data.
 */
#pragma once
// Station track end record: "TUkoncujiciKolej;Poloha;Oznaceni".
#include "model/clUkoncujiciKolej.h"
#include "storage/dmTextovySoubor.h"

class TUkoncujiciKolejDM {
public:
    bool Nacist(TUkoncujiciKolej& paUkonceni, TVstupniSoubor& paVstup);
    bool Ulozit(const TUkoncujiciKolej& paUkonceni, TVystupniSoubor& paVystup);
};

extern TUkoncujiciKolejDM UkoncujiciKolejDM;
