#pragma once
// Line track record: "TTratovaKolej;a;b", then the a markers of NavestiL and the b of NavestiS.
#include "model/clSeznamNavesti.h"
#include "model/clTratovaKolej.h"
#include "storage/dmTextovySoubor.h"

#include <cstdint>

class TTratovaKolejDM {
public:
    // Both lists are read even when the first fails.
    bool Nacist(TTratovaKolej& paKolej, TVstupniSoubor& paVstup);
    bool Ulozit(const TTratovaKolej& paKolej, TVystupniSoubor& paVystup);

    // paPocet marker lines into paSeznam. A line that is neither a speed board nor a gradient post
    // is skipped and counts; a marker that does not convert ends the list with False, leaving the
    // lines it would have read to whatever reads next. The markers read stay in the list.
    bool NacistNavesti(TSeznamNavesti& paSeznam, std::int32_t paPocet, TVstupniSoubor& paVstup);
    bool UlozitNavesti(const TSeznamNavesti& paSeznam, TVystupniSoubor& paVystup);
};

extern TTratovaKolejDM TratovaKolejDM;
