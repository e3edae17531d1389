#pragma once
// Gradient post record: "TSklonovnik;Poloha;Sklon".
#include "model/clSklonovnik.h"
#include "storage/dmTextovySoubor.h"

#include <string>

class TSklonovnikDM {
public:
    // Takes the line that the marker list reader has already read and recognised by its tag.
    bool Nacist(TSklonovnik& paSklonovnik, std::string_view paRadek, TVstupniSoubor& paVstup);
    bool Ulozit(const TSklonovnik& paSklonovnik, TVystupniSoubor& paVystup);
};

extern TSklonovnikDM SklonovnikDM;
