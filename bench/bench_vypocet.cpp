// The running-time computation over a generated line of many sections, end to end: the route
// check, the rows, and Vypocitat.
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clPripravaVypoctu.h"
#include "computation/clVypocet.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// A line of paUseku sections of 2 km: a station at every tenth point (and at both ends), block
// posts and junctions between; on every section a halt, two speed boards and a gradient post per
// direction. The passenger train stops at every station and halt.
struct RGenerovanaTrat {
    TTrat Trat;
    TNormativ Normativ;
    RCesta Cesta;
    StringArray Zastaveni;

    explicit RGenerovanaTrat(int paUseku) {
        std::vector<TDopravna*> body;
        for (int i = 0; i <= paUseku; ++i) {
            const double poloha = 2.0 * i;
            const std::string nazev = "D" + std::to_string(i);
            std::unique_ptr<TDopravna> d;
            if (i % 10 == 0 || i == paUseku) {
                auto s = std::make_unique<TStanice>();
                auto l = std::make_unique<TUkoncujiciKolej>();
                l->Poloha = poloha + 0.3;
                auto sS = std::make_unique<TUkoncujiciKolej>();
                sS->Poloha = poloha - 0.3;
                auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(sS));
                s->PridatKolej(k, 1);
                Zastaveni.push_back(nazev);
                d = std::move(s);
            } else if (i % 2 == 0) {
                d = std::make_unique<TOdbocka>();
            } else {
                d = std::make_unique<THradlo>();
            }
            d->Nazev = nazev;
            d->Poloha = poloha;
            body.push_back(Trat.VlozitDopravnu(std::move(d)));
        }
        for (int i = 0; i < paUseku; ++i) {
            const double z = 2.0 * i;
            RNavestidlaUseku n;
            n.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
            n.Navestidlo1L->Poloha = z + 1.6;
            n.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
            n.Navestidlo1S->Poloha = z + 0.4;
            TTratovyUsek* u =
                Trat.Propojit(body[static_cast<size_t>(i)], body[static_cast<size_t>(i) + 1], 1, n);
            for (bool smerL : {true, false}) {
                auto* r1 = new TRychlostnik;
                r1->Poloha = z + (smerL ? 0.5 : 1.5);
                r1->Rychlost = 80 + 10 * (i % 3);
                u->VlozitNavesti(1, smerL, r1);
                auto* r2 = new TRychlostnik;
                r2->Poloha = z + (smerL ? 1.2 : 0.8);
                r2->Rychlost = 60 + 20 * (i % 2);
                u->VlozitNavesti(1, smerL, r2);
                auto* s = new TSklonovnik;
                s->Poloha = z + 0.9;
                s->Sklon = (i % 7) - 3;
                u->VlozitNavesti(1, smerL, s);
            }
            auto* h = new TZastavka;
            h->Nazev = "Z" + std::to_string(i);
            h->Poloha = z + 1.0;
            auto* p = new TNastupiste;
            p->Zacatek = z + 0.95;
            p->Konec = z + 1.05;
            h->PridatNastupiste(p, 1);
            u->VlozitZastavku(h);
            Zastaveni.push_back(h->Nazev);
        }
        Normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < Normativ.Tabulka.size(); ++r)
            Normativ.Tabulka[r] = {160, 120, 90};
        Cesta = VybratCestu(Trat, body.front(), body.back());
        NastavitKolejeCesty(Trat, Cesta);
    }
};

// The run set up as every front end sets it up: a 400 t passenger train of 150 m at 120 km/h.
RZadaniVypoctu Zadani(const RGenerovanaTrat& paTrat) {
    RZadaniVypoctu z;
    z.Trat = &paTrat.Trat;
    z.Normativ = &paTrat.Normativ;
    z.Cesta = paTrat.Cesta;
    z.Zastavuje = paTrat.Zastaveni;
    z.Vlak.Vaha = 400;
    z.Vlak.DelkaVlaku = 150;
    z.Vlak.StanovenaRychlost = 120;
    return z;
}

void BM_Vypocet(benchmark::State& state) {
    RGenerovanaTrat g(static_cast<int>(state.range(0)));
    const TSituace situace = PripravitSituaci(Zadani(g));
    const RJizdniRad prazdne = VytvoritJizdniRad(g.Trat);
    for (auto _ : state) {
        RJizdniRad rady = prazdne;
        Vypocet.Vypocitat(situace, rady);
        benchmark::DoNotOptimize(rady.back().Prijezd);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Vypocet)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The whole of Počítat after the questions: set-up, rows and run.
void BM_ProvestVypocet(benchmark::State& state) {
    RGenerovanaTrat g(static_cast<int>(state.range(0)));
    const RZadaniVypoctu zadani = Zadani(g);
    for (auto _ : state) {
        RVysledekVypoctu v = ProvestVypocet(zadani);
        benchmark::DoNotOptimize(v.JizdniRad.back().Prijezd);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProvestVypocet)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The rows of the same lines, built and sorted as the compute command does.
void BM_JizdniRad(benchmark::State& state) {
    RGenerovanaTrat g(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VytvoritJizdniRad(g.Trat).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JizdniRad)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The check of the route before a run, asked again on the unchanged line as every run asks it.
void BM_OveritCestu(benchmark::State& state) {
    RGenerovanaTrat g(static_cast<int>(state.range(0)));
    for (auto _ : state)
        OveritCestu(g.Trat, g.Cesta);
}
BENCHMARK(BM_OveritCestu)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The route search from the first station to the last.
void BM_VybratCestu(benchmark::State& state) {
    RGenerovanaTrat g(static_cast<int>(state.range(0)));
    TDopravna* zacatek = g.Cesta.Dopravny.front().Dopravna;
    TDopravna* konec = g.Cesta.Dopravny.back().Dopravna;
    for (auto _ : state)
        benchmark::DoNotOptimize(VybratCestu(g.Trat, zacatek, konec).Useky.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VybratCestu)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
