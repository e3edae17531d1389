#pragma once
// Halt record: "TZastavka;Nazev;Poloha;N", then the platforms of tracks 1..N.
#include "model/clZastavka.h"
#include "storage/dmTextovySoubor.h"

class TZastavkaDM {
public:
    bool Nacist(TZastavka& paZastavka, TVstupniSoubor& paVstup);
    // Refuses a halt whose name would break the record, or that has a platform at track 2 but
    // none at track 1 (the record cannot say so).
    bool Ulozit(const TZastavka& paZastavka, TVystupniSoubor& paVystup);
};

extern TZastavkaDM ZastavkaDM;
