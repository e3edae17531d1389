// The conflict check alone over a day of many trains on the sample line, computed beforehand: trains
// evenly over the day, so that the tracks are busy all day long (bench_vlaky times the list's trains
// computed and checked).
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "model/clTrat.h"
#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "vlaky/clKonflikty.h"

#include <benchmark/benchmark.h>
#include <deque>
#include <string>
#include <vector>

namespace {

// Entry i of Zadani and entry i of Odjezdy describe the same train. Each entry of Zadani points at
// this object's own Trat and Normativ, so the object must outlive them and must not be copied or
// moved once filled.
struct RDenVlaku {
    TTrat Trat;
    TNormativ Normativ;
    std::vector<RZadaniVypoctu> Zadani;
    std::vector<std::int64_t> Odjezdy;
    bool Nacteno = false;

    // Every early return leaves Nacteno false, which is how the benchmark learns that a file or
    // one of the three named points was not found.
    explicit RDenVlaku(int paVlaku) {
        NastavitOddelovac(',');
        if (!Trat.Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv") ||
            !Normativ.Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"))
            return;
        TDopravna* lesna = nullptr;
        TDopravna* kamenice = nullptr;
        TDopravna* lomnicka = nullptr;
        for (TDopravna* d : Trat.Dopravny.Prvky()) {
            if (d->Nazev == "Horní Lesná")
                lesna = d;
            else if (d->Nazev == "Kamenice")
                kamenice = d;
            else if (d->Nazev == "Lomnička")
                lomnicka = d;
        }
        if (!lesna || !kamenice || !lomnicka)
            return;
        // Passenger trains each way and to the branch, stopping everywhere; freight between, stopping
        // nowhere; spread evenly over the day.
        const std::pair<TDopravna*, TDopravna*> cesty[] = {
            {lesna, kamenice}, {kamenice, lesna}, {lesna, lomnicka}, {lomnicka, lesna}};
        for (int i = 0; i < paVlaku; ++i) {
            RZadaniVypoctu z;
            z.Trat = &Trat;
            z.Normativ = &Normativ;
            // Routes repeat after four trains and the freight choice after three, so twelve trains
            // cover every pairing: trains 2, 5, 8 and 11 are freight, each on a different route.
            const auto& [od, kam] = cesty[i % 4];
            z.Cesta = VybratCestu(Trat, od, kam);
            NastavitKolejeCesty(Trat, z.Cesta);
            const bool osobni = i % 3 != 2;
            z.Vlak.Osobni = osobni;
            z.Vlak.Vaha = osobni ? 120 : 1200;
            z.Vlak.DelkaVlaku = osobni ? 60 : 450;
            z.Vlak.StanovenaRychlost = osobni ? 80 : 60;
            // For freight the list stays empty, which means no stops.
            if (osobni)
                z.Zastavuje = KandidatiZastaveni(z.Cesta);
            Zadani.push_back(std::move(z));
            // Widened before multiplying, since a 32-bit product would overflow beyond i = 24855.
            // Dividing last keeps rounding from adding up: 1000 trains leave at 0, 86, 172 and 259
            // seconds.
            Odjezdy.push_back(static_cast<std::int64_t>(i) * 86400 / paVlaku);
        }
        Nacteno = true;
    }
};

// The rides only point into paVysledky, which must therefore stay alive and unchanged in size
// while they are used.
std::vector<RJizdaVlaku> Jizdy(const RDenVlaku& paDen, const std::deque<RVysledekVypoctu>& paVysledky) {
    std::vector<RJizdaVlaku> j;
    j.reserve(paVysledky.size());
    for (std::size_t i = 0; i < paVysledky.size(); ++i)
        j.push_back({"Vlak " + std::to_string(i), paDen.Odjezdy[i], &paVysledky[i]});
    return j;
}

// Routes and running times are computed once before the loop, so only NajitKonflikty is timed.
void BM_KonfliktyVlaku(benchmark::State& state) {
    const RDenVlaku den(static_cast<int>(state.range(0)));
    if (!den.Nacteno) {
        state.SkipWithError("Ukázkovou trať nebo normativ se nepodařilo načíst.");
        return;
    }
    std::deque<RVysledekVypoctu> vysledky;
    for (const RZadaniVypoctu& z : den.Zadani)
        vysledky.push_back(ProvestVypocet(z));
    const std::vector<RJizdaVlaku> jizdy = Jizdy(den, vysledky);
    std::size_t konfliktu = 0, preskoceno = 0;
    bool zkraceno = false;
    for (auto _ : state) {
        const RVysledekKonfliktu k = NajitKonflikty(jizdy);
        // Conflicts left out of the list are added back, so the counter shows the full number even
        // when the list was cut short.
        konfliktu = k.Konflikty.size() + k.Vynechano;
        preskoceno = k.Preskocene.size();
        zkraceno = k.Zkraceno;
        benchmark::DoNotOptimize(k.Konflikty.data());
    }
    state.counters["konfliktu"] = static_cast<double>(konfliktu);
    state.counters["preskoceno"] = static_cast<double>(preskoceno);
    state.counters["zkraceno"] = zkraceno;
}

// The argument is the number of trains in the day: departures are 2160 seconds apart with 40
// trains and under 9 seconds apart with 10000.
BENCHMARK(BM_KonfliktyVlaku)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
