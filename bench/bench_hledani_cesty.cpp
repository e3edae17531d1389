// The route search on junctions joined both ways in every pair, which the route can enter but
// leave towards the end only through the point it came from: a depth-first walk that does not
// see this tries every order of the junctions. The figure to watch is how the time grows with
// the number of junctions.
#include "GenerovanaTrat.h"
#include "computation/clHledaniCesty.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> T* Bod(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    auto d = std::make_unique<T>();
    d->Nazev = paNazev;
    d->Poloha = paPoloha;
    return static_cast<T*>(paTrat.VlozitDopravnu(std::move(d)));
}

// S → A → J1, the junctions J1..Jn joined every way, each Ji → A, and last A → E.
struct RKlika {
    explicit RKlika(int paN) {
        S = Bod<TStanice>(Trat, "S", 0);
        TOdbocka* a = Bod<TOdbocka>(Trat, "A", 1);
        std::vector<TOdbocka*> j;
        for (int i = 1; i <= paN; ++i)
            j.push_back(Bod<TOdbocka>(Trat, "J" + std::to_string(i), 1 + i));
        E = Bod<TStanice>(Trat, "E", 100);
        RNavestidlaUseku n;
        Trat.Propojit(S, a, 1, n);
        Trat.Propojit(a, j[0], 1, n);
        for (TOdbocka* x : j)
            for (TOdbocka* y : j)
                if (x != y)
                    Trat.Propojit(x, y, 1, n);
        for (TOdbocka* x : j)
            Trat.Propojit(x, a, 1, n);
        Trat.Propojit(a, E, 1, n);
    }
    TTrat Trat;
    TDopravna* S;
    TDopravna* E;
};

void BM_HledaniCestyKlika(benchmark::State& paStav) {
    const RKlika klika(static_cast<int>(paStav.range(0)));
    const TTratovyUsekArray useky = klika.Trat.Useky.Prvky();
    for (auto _ : paStav) {
        RCesta cesta;
        const bool nalezeno = HledatCestu(klika.S, klika.E, useky, true, cesta);
        benchmark::DoNotOptimize(nalezeno);
        if (!nalezeno || cesta.Useky.size() != 2)
            paStav.SkipWithError("wrong route");
    }
    paStav.counters["useku"] = static_cast<double>(useky.size());
}
BENCHMARK(BM_HledaniCestyKlika)
    ->DenseRange(4, 10, 1)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond);

// The points reachable from the first point of the generated line of N points, as the editor
// finds them when a route's start is picked and the command line before its search.
void BM_HledaniDosazitelnych(benchmark::State& paStav) {
    TTrat trat;
    generovana_trat::VytvoritTrat(trat, static_cast<int>(paStav.range(0)));
    const TTratovyUsekArray useky = trat.Useky.Prvky();
    TDopravna* zacatek = trat.Dopravny.Prvky().front();
    for (auto _ : paStav) {
        const TDopravnaArray dosazitelne = DosazitelneDopravny(zacatek, useky);
        benchmark::DoNotOptimize(dosazitelne.data());
        if (dosazitelne.size() != static_cast<size_t>(trat.Dopravny.Pocet()))
            paStav.SkipWithError("not every point reached");
    }
}
BENCHMARK(BM_HledaniDosazitelnych)->Arg(1000)->Arg(2000)->Arg(16000)->Unit(benchmark::kMicrosecond);

} // namespace
