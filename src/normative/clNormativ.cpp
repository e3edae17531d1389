/*
 * Passes this table to the shared NormativDM for loading and saving, and keeps all its rows
 * equally long when the column count changes.
 */
#include "normative/clNormativ.h"

#include "model/clChyba.h"
#include "normative/dmNormativ.h"

bool TNormativ::Nacist(const std::string& paSoubor) {
    return NormativDM.Nacist(*this, paSoubor);
}

bool TNormativ::Ulozit(const std::string& paSoubor) {
    return NormativDM.Ulozit(*this, paSoubor);
}

void TNormativ::NastavitPocetSloupcu(std::int32_t paPocet) {
    // Tested before the cast, which would turn a negative count into a huge size; 0 empties the
    // rows.
    if (paPocet < 0)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paPocet", paPocet));
    for (auto& radek : Tabulka)
        radek.resize(static_cast<std::size_t>(paPocet), 0);
}

RVysledekSouboru TNormativ::NacistSDuvodem(const std::string& paSoubor) {
    return NormativDM.NacistSDuvodem(*this, paSoubor);
}

RVysledekSouboru TNormativ::UlozitSDuvodem(const std::string& paSoubor) {
    return NormativDM.UlozitSDuvodem(*this, paSoubor);
}
