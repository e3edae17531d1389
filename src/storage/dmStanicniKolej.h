#pragma once
// The two track end records of a station track: its L end, then its S end.
#include "model/clStanicniKolej.h"
#include "storage/dmTextovySoubor.h"

class TStanicniKolejDM {
public:
    // Both ends are read even when the first fails, so that the record keeps its length.
    bool Nacist(TStanicniKolej& paKolej, TVstupniSoubor& paVstup);
    bool Ulozit(const TStanicniKolej& paKolej, TVystupniSoubor& paVystup);
};

extern TStanicniKolejDM StanicniKolejDM;
