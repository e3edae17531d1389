#pragma once
// Block post record (hradlo and hláska alike): "Nazev;Poloha;N", then the platforms of tracks 1..N.
#include "model/clBezRozvetveni.h"
#include "model/clHradlo.h"
#include "storage/dmTextovySoubor.h"

class THradloDM {
public:
    bool Nacist(THradlo& paHradlo, TVstupniSoubor& paVstup);
    // Refuses a name that would break the record, and a platform at track 2 without one at
    // track 1 (the record cannot say so).
    bool Ulozit(const THradlo& paHradlo, TVystupniSoubor& paVystup);
};

extern THradloDM HradloDM;

// The record of either kind of block post; paKdo names it in a refusal ("Hradlo „H1“").
bool NacistBezRozvetveni(TBezRozvetveni& paDopravna, TVstupniSoubor& paVstup);
bool UlozitBezRozvetveni(const TBezRozvetveni& paDopravna, const std::string& paKdo,
                         TVystupniSoubor& paVystup);
