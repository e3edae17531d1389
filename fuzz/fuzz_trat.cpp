// The line file reader on arbitrary bytes. Besides not crashing, leaking or running away, it keeps
// the writer's promise: a line that could be written reads back from what was written, into a
// line that writes the same text again (boards, posts and halts of one position in their order).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPomoc.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NastavitOddelovac(',');  // the separator the sample files are written with
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paVelikost) {
    TTrat trat;
    TratDM.NacistText(trat, fuzz::Text(paData, paVelikost));

    std::string text;
    if (!TratDM.ZapsatText(trat, text)) return 0;
    // A few kilobytes of sections can make junction matrices of megabytes; reading and writing
    // them again measures their size, not the reader.
    if (text.size() > (std::size_t{512} << 10)) return 0;
    TTrat znovu;
    if (!TratDM.NacistText(znovu, text)) fuzz::Selhani("Zapsaná trať se nenačetla", TratDM.ChybaNacteni());
    std::string znovuText;
    if (!TratDM.ZapsatText(znovu, znovuText))
        fuzz::Selhani("Načtenou zapsanou trať nelze znovu zapsat", TratDM.ChybaUlozeni());
    if (znovu.Dopravny.Pocet() != trat.Dopravny.Pocet() || znovu.Useky.Pocet() != trat.Useky.Pocet())
        fuzz::Selhani("Zapsaná trať se načetla s jiným počtem dopraven nebo úseků");
    if (znovuText != text) fuzz::Selhani("Zapsaná a znovu zapsaná trať se liší", znovuText);
    return 0;
}
