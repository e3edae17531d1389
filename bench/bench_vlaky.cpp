// A train list on the sample line as a planner's day grows it: the sample list's trains over and
// over, each copy a few minutes later, computed through clVypocetVlaku (chains, tracks, dwells)
// and then checked for conflicts. Goal: 1,000 trains computed and checked in under 1 s.
#include "GenerovanaTrat.h"
#include "model/clTrat.h"
#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVypocetVlaku.h"
#include "vlaky/dmVlaky.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

struct RDen {
    TTrat Trat;
    TNormativ Normativ;
    RSeznamVlaku Seznam;
    bool Nacteno = false;

    explicit RDen(std::size_t paVlaku) {
        NastavitOddelovac(',');
        if (!Trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv") ||
            !Normativ.Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"))
            return;
        const RCteniVlaku cteni = NacistVlaky(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec_vlaky.csv", &Trat);
        if (!cteni.Uspech || cteni.Seznam.Vlaky.empty() || !cteni.Hlaseni.empty())
            return;
        const std::vector<RVlak>& vzor = cteni.Seznam.Vlaky;
        Seznam.Trat = cteni.Seznam.Trat;
        for (std::size_t i = 0; i < paVlaku; ++i) {
            RVlak v = vzor[i % vzor.size()];
            const std::size_t kolo = i / vzor.size();
            v.Odjezd = static_cast<std::int32_t>((v.Odjezd + 7 * 60 * kolo) % SekundDne);
            v.Cislo += " /" + std::to_string(kolo);
            Seznam.Vlaky.push_back(std::move(v));
        }
        Nacteno = true;
    }
};

std::size_t Nespocitane(const std::vector<RVypocetVlaku>& paVypocty) {
    std::size_t n = 0;
    for (const RVypocetVlaku& v : paVypocty)
        n += !v.Spocitano();
    return n;
}

void BM_VypocetVlaku(benchmark::State& state) {
    const RDen den(static_cast<std::size_t>(state.range(0)));
    if (!den.Nacteno) {
        state.SkipWithError("Ukázkovou trať, normativ nebo seznam vlaků se nepodařilo načíst.");
        return;
    }
    std::size_t nespocitano = 0;
    for (auto _ : state) {
        const std::vector<RVypocetVlaku> v = VypocitatVlaky(den.Seznam, den.Trat, den.Normativ);
        nespocitano = Nespocitane(v);
        benchmark::DoNotOptimize(v.data());
    }
    state.counters["nespocitano"] = static_cast<double>(nespocitano);
}

void BM_VypocetAKontrolaVlaku(benchmark::State& state) {
    const RDen den(static_cast<std::size_t>(state.range(0)));
    if (!den.Nacteno) {
        state.SkipWithError("Ukázkovou trať, normativ nebo seznam vlaků se nepodařilo načíst.");
        return;
    }
    std::size_t nespocitano = 0, konfliktu = 0;
    for (auto _ : state) {
        const std::vector<RVypocetVlaku> v = VypocitatVlaky(den.Seznam, den.Trat, den.Normativ);
        const RVysledekKonfliktu k = NajitKonflikty(den.Seznam, v);
        nespocitano = Nespocitane(v);
        konfliktu = k.Konflikty.size() + k.Vynechano;
        benchmark::DoNotOptimize(k.Konflikty.data());
    }
    state.counters["nespocitano"] = static_cast<double>(nespocitano);
    state.counters["konfliktu"] = static_cast<double>(konfliktu);
}

// One train through every traffic point of a generated line of N points, each named in its chain
// (as a train taken over from a picked route is): N - 1 route searches joined into one route.
void BM_VlakPresKazdouDopravnu(benchmark::State& state) {
    const int pocet = static_cast<int>(state.range(0));
    TTrat trat;
    generovana_trat::VytvoritTrat(trat, pocet);
    TNormativ normativ;
    normativ.Tabulka[0] = {500, 1000, 2000};
    for (size_t r = 1; r < normativ.Tabulka.size(); ++r)
        normativ.Tabulka[r] = {120, 120, 120};
    RVlak vlak;
    vlak.Cislo = "Os 1";
    const int posledni = (pocet - 1) / 4 * 4; // the last station: every fourth point is one
    for (int i = 0; i <= posledni; ++i)
        vlak.Body.push_back({"Dopravna " + std::to_string(i + 1), std::nullopt, std::nullopt, std::nullopt});
    bool spocitano = false;
    for (auto _ : state) {
        const RVypocetVlaku v = VypocitatVlak(vlak, trat, normativ);
        spocitano = v.Spocitano();
        benchmark::DoNotOptimize(v.Casy.data());
    }
    if (!spocitano)
        state.SkipWithError(VypocitatVlak(vlak, trat, normativ).Chyba.c_str());
}

BENCHMARK(BM_VlakPresKazdouDopravnu)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VypocetVlaku)->Arg(42)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VypocetAKontrolaVlaku)->Arg(42)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
