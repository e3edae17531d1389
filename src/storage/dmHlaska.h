#pragma once
// Block post record of a hláska: the same record as a hradlo's.
#include "model/clHlaska.h"
#include "storage/dmTextovySoubor.h"

class THlaskaDM {
public:
    bool Nacist(THlaska& paHlaska, TVstupniSoubor& paVstup);
    bool Ulozit(const THlaska& paHlaska, TVystupniSoubor& paVystup);
};

extern THlaskaDM HlaskaDM;
