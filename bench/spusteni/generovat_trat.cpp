// Writes the generated line of the benchmarks (GenerovanaTrat.h) for timing whole processes by
// hand: jizdomer_generovana_trat POINTS FILE, decimal comma.
#include "GenerovanaTrat.h"
#include "storage/Cisla.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::int32_t pocet = 0;
    if (argc != 3 || !TextNaCele(argv[1], pocet) || pocet < 2 || pocet > 1000000) {
        std::fprintf(stderr,
                     "Použití: jizdomer_generovana_trat POČET_DOPRAVEN SOUBOR (2 až 1000000 dopraven)\n");
        return 2;
    }
    NastavitOddelovac(',');
    TTrat trat;
    generovana_trat::VytvoritTrat(trat, pocet);
    if (!trat.Ulozit(argv[2])) {
        std::fprintf(stderr, "Trať se nepodařilo uložit do souboru %s.\n", argv[2]);
        return 1;
    }
    std::printf("Poslední stanice: Dopravna %d\n", (pocet - 1) / 4 * 4 + 1);
    return 0;
}
