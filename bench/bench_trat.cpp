// Reading a line file (TTrat::Nacist) of generated lines of growing size (GenerovanaTrat.h). Each
// line is built once through the model, saved with TTrat::Ulozit into a temporary folder, and read
// in every iteration.
#include "GenerovanaTrat.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The generated files, made once per size and removed at exit.
class TSoubory {
public:
    ~TSoubory() {
        std::error_code e;
        if (!Slozka.empty())
            std::filesystem::remove_all(Slozka, e);
    }
    const std::string& Soubor(int paPocet) {
        auto it = Soubory.find(paPocet);
        if (it != Soubory.end())
            return it->second;
        if (Slozka.empty()) {
            Slozka =
                std::filesystem::temp_directory_path() / ("jizdomer_bench_" + std::to_string(::getpid()));
            std::filesystem::create_directories(Slozka);
        }
        const std::string soubor = (Slozka / ("trat_" + std::to_string(paPocet) + ".csv")).string();
        TTrat trat;
        generovana_trat::VytvoritTrat(trat, paPocet);
        std::string& zapsany = Soubory[paPocet]; // stays empty when saving fails: reported by the caller
        if (trat.Ulozit(soubor))
            zapsany = soubor;
        return zapsany;
    }

private:
    std::filesystem::path Slozka;
    std::map<int, std::string> Soubory;
};

TSoubory& Soubory() {
    static TSoubory s;
    return s;
}

// Frees a loaded line outside the measured time. glibc keeps small freed blocks aside unmerged
// and merges them at the next request of a kilobyte or more, which is the next round's file
// buffer: that merging stays inside the clock, as a user loading a second line pays for it.
void Uvolnit(std::unique_ptr<TTrat>& paTrat) {
    paTrat.reset();
}

void BM_NacistTrat(benchmark::State& state) {
    NastavitOddelovac(',');
    const int pocet = static_cast<int>(state.range(0));
    const std::string& soubor = Soubory().Soubor(pocet);
    if (soubor.empty()) {
        state.SkipWithError("Generovanou trať se nepodařilo uložit.");
        return;
    }
    for (auto _ : state) {
        auto trat = std::make_unique<TTrat>();
        const bool nacteno = trat->Nacist(soubor);
        benchmark::DoNotOptimize(nacteno);
        state.PauseTiming();
        if (!nacteno || trat->Dopravny.Pocet() != pocet)
            state.SkipWithError("Trať se nenačetla celá.");
        Uvolnit(trat);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pocet);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(soubor)));
    state.counters["dopraven"] = pocet;
}

BENCHMARK(BM_NacistTrat)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor for BM_NacistTrat: the same file read whole and split into lines and fields, nothing
// converted and nothing built. Loading is judged as a multiple of this, measured in the same run.
void BM_CistARozdelit(benchmark::State& state) {
    const std::string& soubor = Soubory().Soubor(static_cast<int>(state.range(0)));
    if (soubor.empty()) {
        state.SkipWithError("Generovanou trať se nepodařilo uložit.");
        return;
    }
    for (auto _ : state) {
        std::ifstream f(soubor, std::ios::binary);
        const std::string obsah((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<std::string_view> pole;
        size_t radku = 0;
        for (size_t i = 0; i < obsah.size();) {
            size_t konec = obsah.find('\n', i);
            if (konec == std::string::npos)
                konec = obsah.size();
            std::string_view radek(obsah.data() + i, konec - i);
            pole.clear();
            for (size_t j = 0;;) {
                const size_t k = radek.find(',', j);
                pole.push_back(radek.substr(j, k == std::string_view::npos ? std::string_view::npos : k - j));
                if (k == std::string_view::npos)
                    break;
                j = k + 1;
            }
            radku += pole.size();
            i = konec + 1;
        }
        benchmark::DoNotOptimize(radku);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(soubor)));
}

BENCHMARK(BM_CistARozdelit)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

// The bench target links benchmark::benchmark without its main; this file is its only entry.
BENCHMARK_MAIN();
