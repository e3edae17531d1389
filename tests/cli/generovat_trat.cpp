// Writes the sample line built by PostavitUkazkovouTrat with the comma, as the committed file has it.
#include "UkazkovaTrat.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Použití: jizdomer_generovat_trat SOUBOR\n";
        return 2;
    }
    NastavitOddelovac(',');
    TTrat trat;
    PostavitUkazkovouTrat(trat);
    if (!trat.Ulozit(argv[1])) {
        std::cerr << "Trať se nepodařilo uložit.\n";
        return 1;
    }
    return 0;
}
