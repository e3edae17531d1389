// The line file reader on arbitrary bytes. Besides not crashing, leaking or running away, it keeps
// the writer's promise: a line that could be written reads back from what was written, into a
// line that writes the same text again (boards, posts and halts of one position in their order).
#include "FuzzPomoc.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

namespace {

void ObehTrate(const std::string& paObsah) {
    TTrat trat;
    const bool cela = TratDM.NacistText(trat, paObsah);
    std::string text;
    if (!TratDM.ZapsatText(trat, text)) {
        // What the reader takes whole, the writer must be able to write.
        if (cela)
            fuzz::Selhani("Celá načtená trať nejde zapsat", TratDM.ChybaUlozeni());
        return;
    }
    TTrat znovu;
    if (!TratDM.NacistText(znovu, text))
        fuzz::Selhani("Zapsaná trať se nenačetla", TratDM.ChybaNacteni());
    std::string znovuText;
    if (!TratDM.ZapsatText(znovu, znovuText))
        fuzz::Selhani("Načtenou zapsanou trať nelze znovu zapsat", TratDM.ChybaUlozeni());
    if (znovu.Dopravny.Pocet() != trat.Dopravny.Pocet() || znovu.Useky.Pocet() != trat.Useky.Pocet())
        fuzz::Selhani("Zapsaná trať se načetla s jiným počtem dopraven nebo úseků");
    if (znovuText != text)
        fuzz::Selhani("Zapsaná a znovu zapsaná trať se liší", znovuText);
}

} // namespace

// Under both decimal separators: the comma the sample files are written with and the point of
// an English locale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paVelikost) {
    const std::string obsah = fuzz::Text(paData, paVelikost);
    for (char oddelovac : {',', '.'}) {
        NastavitOddelovac(oddelovac);
        ObehTrate(obsah);
    }
    return 0;
}
