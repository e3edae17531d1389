// How far this machine's caches reach: one step of a walk through a block of memory in a random
// order, each step waiting for the one before. Beside BM_Vypocet it tells which of its lines stay
// in the cache between runs and which come from memory every time.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct alignas(64) RRadek {
    std::size_t Dalsi = 0;
};

void BM_KrokPameti(benchmark::State& state) {
    const std::size_t radku = static_cast<std::size_t>(state.range(0)) * 1024 * 1024 / sizeof(RRadek);
    std::vector<std::size_t> poradi(radku);
    std::iota(poradi.begin(), poradi.end(), std::size_t{0});
    std::shuffle(poradi.begin() + 1, poradi.end(), std::mt19937_64(1));
    std::vector<RRadek> pamet(radku);
    for (std::size_t i = 0; i < radku; ++i)
        pamet[poradi[i]].Dalsi = poradi[(i + 1) % radku];
    std::size_t p = 0;
    for (std::size_t i = 0; i < radku; ++i)
        p = pamet[p].Dalsi;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            p = pamet[p].Dalsi;
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
// Megabytes of memory walked through.
BENCHMARK(BM_KrokPameti)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
