#pragma once
// The traction normative: the highest speed a train can hold, by gradient class and train weight.
#include "model/clChyba.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Row 0: train weights in tonnes, the column headings (expected ascending, not checked).
// Rows 1..16: gradient classes I..XVI; the cell in row r, column c is the highest speed in km/h of a
// train heavier than the weight of column c-1 and at most as heavy as the weight of column c.
using TabulkaArray = std::array<std::vector<std::int32_t>, 17>;

class TNormativ {
public:
    // Read from / write to a normative file through NormativDM; True on success.
    bool Nacist(const std::string& paSoubor);
    bool Ulozit(const std::string& paSoubor);
    // The same with the reason of a failure (TNormativDM::NacistSDuvodem, UlozitSDuvodem).
    RVysledekSouboru NacistSDuvodem(const std::string& paSoubor);
    RVysledekSouboru UlozitSDuvodem(const std::string& paSoubor);
    // All 17 rows get paPocet cells; leading values stay, new cells are 0.
    void NastavitPocetSloupcu(std::int32_t paPocet);

    TabulkaArray Tabulka;
};
