// A train list from the fuzzer on the sample line: read, every train computed as the list's
// trains are (VypocitatVlaky), then the conflicts between them. Reading and computing may refuse
// what they get; nothing may crash, leak or run away, and the conflicts must keep what their
// readers rely on: valid trains, a place on the line, times within the day, the list in order.
#include "FuzzPomoc.h"
#include "model/clTrat.h"
#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVypocetVlaku.h"
#include "vlaky/dmVlaky.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TTrat* Trat = nullptr;
TNormativ* Normativ = nullptr;

// Enough trains to meet each other; more would only slow the search for new inputs.
constexpr std::size_t NejvicVlaku = 64;

void Kontrola(const RSeznamVlaku& paSeznam, const RVysledekKonfliktu& paVysledek, double paKonecTrati) {
    const auto vlaku = static_cast<std::int32_t>(paSeznam.Vlaky.size());
    const RKonflikt* pred = nullptr;
    for (const RKonflikt& k : paVysledek.Konflikty) {
        if (k.Vlak1 < 0 || k.Vlak1 >= vlaku || k.Vlak2 >= vlaku ||
            (k.Vlak2 < 0) != (k.Druh == EDruhKonfliktu::Nastupiste) || k.Vlak1 == k.Vlak2)
            fuzz::Selhani("Konflikt jmenuje vlak, který v seznamu není", k.Zprava);
        if (k.Cislo1 != paSeznam.Vlaky[static_cast<std::size_t>(k.Vlak1)].Cislo)
            fuzz::Selhani("Konflikt nese jiné číslo vlaku", k.Zprava);
        if (k.Od < 0 || k.Od >= 86400 || k.Do < k.Od || k.Do - k.Od > 2 * 86400)
            fuzz::Selhani("Konflikt mimo den", k.Zprava);
        if (!(k.PolohaOd <= k.PolohaDo) || k.PolohaOd < -1 || k.PolohaDo > paKonecTrati + 1)
            fuzz::Selhani("Konflikt mimo trať", k.Zprava);
        if (k.Zprava.empty() || k.Misto.empty())
            fuzz::Selhani("Konflikt bez zprávy nebo místa");
        if (pred && pred->Od > k.Od)
            fuzz::Selhani("Konflikty nejsou seřazeny podle času", pred->Zprava + " / " + k.Zprava);
        pred = &k;
    }
    for (std::size_t i = 1; i < paVysledek.Preskocene.size(); ++i)
        if (paVysledek.Preskocene[i - 1] >= paVysledek.Preskocene[i])
            fuzz::Selhani("Přeskočené vlaky nejsou vzestupně");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NastavitOddelovac(',');
    Trat = new TTrat;
    Normativ = new TNormativ;
    if (!Trat->Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"))
        fuzz::Selhani("Trať se nenačetla", "routes/lesna_kamenec.csv");
    if (!Normativ->Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"))
        fuzz::Selhani("Normativ se nenačetl", "normatives/zakladni.csv");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paVelikost) {
    RCteniVlaku cteni = NacistVlakyText(fuzz::Text(paData, paVelikost), Trat);
    if (!cteni.Uspech)
        return 0;
    RSeznamVlaku& seznam = cteni.Seznam;
    if (seznam.Vlaky.size() > NejvicVlaku)
        seznam.Vlaky.resize(NejvicVlaku);
    const std::vector<RVypocetVlaku> vypocty = VypocitatVlaky(seznam, *Trat, *Normativ);
    double konec = 0;
    for (const TDopravna* d : Trat->Dopravny.Prvky())
        konec = std::max(konec, d->Poloha);
    for (const std::int32_t mezidobi : {0, 120}) {
        const RVysledekKonfliktu k = NajitKonflikty(seznam, vypocty, {mezidobi});
        Kontrola(seznam, k, konec);
    }
    return 0;
}
