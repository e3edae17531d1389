#pragma once
// Junction record "Nazev;Poloha" and its branching record: one matrix block.
#include "model/clOdbocka.h"
#include "storage/dmTextovySoubor.h"

class TOdbockaDM {
public:
    bool Nacist(TOdbocka& paOdbocka, TVstupniSoubor& paVstup);
    bool Ulozit(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup);
    bool NacistRozvetveni(TOdbocka& paOdbocka, TVstupniSoubor& paVstup);
    bool UlozitRozvetveni(const TOdbocka& paOdbocka, TVystupniSoubor& paVystup);
};

extern TOdbockaDM OdbockaDM;
