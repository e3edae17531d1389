// The normative reader on arbitrary bytes, through its file API (it has no other). A table it
// accepts has 17 rows of one length from 1 to 255 and reads back unchanged from what it writes.
#include "FuzzPomoc.h"
#include "normative/clNormativ.h"
#include "normative/dmNormativ.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Set once in LLVMFuzzerInitialize; every input then reuses the same two file names inside it.
fs::path Slozka;

void Uklidit() {
    // The error_code overload reports failure without throwing, since an exception leaving an exit
    // handler would terminate the process.
    std::error_code ec;
    fs::remove_all(Slozka, ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // mkdtemp replaces the six X in place, so the string must be writable, and afterwards it holds
    // the real folder name.
    std::string vzor = (fs::temp_directory_path() / "jizdomer-fuzz-normativ-XXXXXX").string();
    if (!mkdtemp(vzor.data()))
        fuzz::Selhani("Nelze vytvořit dočasnou složku", vzor);
    Slozka = vzor;
    // Runs at normal exit only: Selhani aborts, which skips exit handlers and leaves the folder
    // behind.
    std::atexit(Uklidit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paVelikost) {
    const fs::path vstup = Slozka / "vstup.csv";
    {
        // The inner block closes the stream, flushing the bytes before Nacist opens the file;
        // trunc drops the tail of a longer previous input.
        std::ofstream f(vstup, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(paData), static_cast<std::streamsize>(paVelikost));
        if (!f)
            fuzz::Selhani("Nelze zapsat vstup", vstup.string());
    }
    TNormativ normativ;
    // Refusing the input is a valid outcome; only accepted tables owe the promises below.
    if (!normativ.Nacist(vstup.string()))
        return 0;

    const std::size_t sloupcu = normativ.Tabulka[0].size();
    if (sloupcu < 1 || sloupcu > TNormativDM::NejvicSloupcu)
        fuzz::Selhani("Načtený normativ má špatný počet sloupců");
    for (const auto& radek : normativ.Tabulka)
        if (radek.size() != sloupcu)
            fuzz::Selhani("Řádky načteného normativu nejsou stejně dlouhé");

    const fs::path vystup = Slozka / "vystup.csv";
    if (!normativ.Ulozit(vystup.string()))
        fuzz::Selhani("Načtený normativ nelze uložit");
    // A fresh object, so nothing from the first reading can hide a loss.
    TNormativ znovu;
    if (!znovu.Nacist(vystup.string()))
        fuzz::Selhani("Uložený normativ se nenačetl");
    if (znovu.Tabulka != normativ.Tabulka)
        fuzz::Selhani("Uložený normativ se načetl jinak");
    return 0;
}
