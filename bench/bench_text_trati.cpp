// The line's file text in memory (TTratDM::ZapsatText): the main window compares it with the text
// of the last load or save to know whether the line has unsaved changes, after every editor
// session and before every command that would drop the line.
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_TextTrati(benchmark::State& state, const char* paSoubor) {
    NastavitOddelovac(',');
    TTrat trat;
    if (!trat.Nacist(std::string(JIZDOMER_SOURCE_DIR "/routes/") + paSoubor)) {
        state.SkipWithError("Ukázkovou trať se nepodařilo načíst.");
        return;
    }
    std::size_t delka = 0;
    for (auto _ : state) {
        TTratDM zapis;
        std::string text;
        if (!zapis.ZapsatText(trat, text))
            state.SkipWithError("Trať se nepodařilo zapsat.");
        delka = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(delka));
    state.counters["dopraven"] = trat.Dopravny.Pocet();
}

BENCHMARK_CAPTURE(BM_TextTrati, priklad, "priklad.csv")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TextTrati, lesna_kamenec, "lesna_kamenec.csv")->Unit(benchmark::kMicrosecond);

} // namespace
