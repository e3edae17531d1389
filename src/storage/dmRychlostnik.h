#pragma once
// Speed board record: "TRychlostnik;Poloha;Rychlost".
#include "model/clRychlostnik.h"
#include "storage/dmTextovySoubor.h"

#include <string>

class TRychlostnikDM {
public:
    // Takes the line that the marker list reader has already read and recognised by its tag.
    bool Nacist(TRychlostnik& paRychlostnik, std::string_view paRadek, TVstupniSoubor& paVstup);
    bool Ulozit(const TRychlostnik& paRychlostnik, TVystupniSoubor& paVystup);
};

extern TRychlostnikDM RychlostnikDM;
