#pragma once
// Reader and writer of normative files: 17 lines, one per table row, of ";"-separated integers.
#include "model/clChyba.h"

#include <cstddef>
#include <string>

class TNormativ;

class TNormativDM {
public:
    // Fails on a file that cannot be read, an empty or non-integer field, more than 255 columns
    // or a line longer than NejdelsiRadek. The rows keep what was stored before the failure.
    bool Nacist(TNormativ& paNormativ, const std::string& paSoubor);
    // Writes through ZapsatSouborBezpecne; on failure paSoubor is left as it was.
    bool Ulozit(TNormativ& paNormativ, const std::string& paSoubor);
    // The same with the Czech reason of a failure in the result ("řádek 5, sloupec 3: …",
    // "soubor je jen pro čtení").
    RVysledekSouboru NacistSDuvodem(TNormativ& paNormativ, const std::string& paSoubor);
    RVysledekSouboru UlozitSDuvodem(TNormativ& paNormativ, const std::string& paSoubor);

    static constexpr std::size_t NejvicSloupcu = 255;       // what a byte field number reaches
    static constexpr std::size_t NejdelsiRadek = 64 * 1024; // far beyond 255 numbers; bounds memory

    // The normative being written; set only while Ulozit runs.
    TNormativ* Normativ = nullptr;

private:
    std::string ChybaUlozeni_;
};

extern TNormativDM NormativDM;
