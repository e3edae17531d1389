#pragma once
// Section record: "T;start;end;H", the covering signals of its T tracks (1L, 1S, then 2L, 2S),
// its line track records, then its H halts.
#include "model/clTratovyUsek.h"
#include "storage/dmTextovySoubor.h"

#include <memory>
#include <string>

class TTratovyUsekDM {
public:
    // Creates the section itself. On success paUsek holds it, with its start and end points not
    // yet set, and paZacatek and paKonec the names the record gives them; on failure paUsek is
    // empty.
    bool Nacist(TVstupniSoubor& paVstup, std::unique_ptr<TTratovyUsek>& paUsek, std::string& paZacatek,
                std::string& paKonec);
    bool Ulozit(const TTratovyUsek& paUsek, TVystupniSoubor& paVystup);
};

extern TTratovyUsekDM TratovyUsekDM;
