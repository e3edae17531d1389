// The diagram of the sample run drawn into a window-sized picture: whole, zoomed to ten minutes,
// and zoomed out to two weeks (where only the hour lines within view may be walked). A train list
// of 1,000 trains over a day on the sample line: describing it, and a frame of the whole day, of
// an hour and of ten minutes (where only the trains within view may be walked).
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "grafikon/clGrafikonVlaku.h"
#include "grafikon/clKresleniGrafikonu.h"
#include "model/clMain.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

const RPopisGrafikonu& Ukazka() {
    static const RPopisGrafikonu popis = [] {
        const std::string zdroje = JIZDOMER_SOURCE_DIR;
        Main.NovaTrat();
        Main.Trat->Nacist(zdroje + "/routes/lesna_kamenec.csv");
        Main.NovyNormativ();
        Main.Normativ->Nacist(zdroje + "/normatives/zakladni.csv");
        RZadaniVypoctu z;
        z.Trat = Main.Trat.get();
        z.Normativ = Main.Normativ.get();
        z.Cesta = VybratCestu(*Main.Trat, Main.Trat->Dopravny.Najit("Horní Lesná"),
                              Main.Trat->Dopravny.Najit("Kamenice"));
        z.Zastavuje = {"Bukovec", "Stará Ves", "Kamenec"};
        const RVysledekVypoctu v = ProvestVypocet(z);
        return PopsatGrafikon(*Main.Trat, v.JizdniRad, *v.Situace);
    }();
    return popis;
}

void Kreslit(benchmark::State& paStav, double paDelka) {
    const RPopisGrafikonu& popis = Ukazka();
    RPohledGrafikonu pohled = CelyPohled(popis);
    pohled.DoCasu = pohled.OdCasu + paDelka;
    QImage obraz(1600, 900, QImage::Format_RGB32);
    for (auto _ : paStav) {
        QPainter malir(&obraz);
        const TRozvrzeniGrafikonu r(popis, pohled, QRectF(obraz.rect()));
        KresliGrafikon(malir, popis, r);
    }
}

void BM_GrafikonCely(benchmark::State& paStav) {
    Kreslit(paStav, 40 * 60);
}
void BM_GrafikonDesetMinut(benchmark::State& paStav) {
    Kreslit(paStav, 10 * 60);
}
void BM_GrafikonDvaTydny(benchmark::State& paStav) {
    Kreslit(paStav, 14 * 24 * 3600);
}

// Four kinds of run (down and up, passenger stopping and freight passing), each computed once:
// 1,000 trains of the day take them in turn, leaving every 86 s, with a conflict mark every 20th.
struct RTisicVlaku {
    std::vector<RVysledekVypoctu> Vysledky;
    std::vector<RVlakGrafikonu> Vlaky;
    std::vector<RZnackaKonfliktu> Konflikty;
};

const RTisicVlaku& TisicVlaku() {
    static const RTisicVlaku t = [] {
        Ukazka(); // the sample line and normative in Main
        RTisicVlaku r;
        const std::pair<const char*, const char*> smery[] = {{"Horní Lesná", "Kamenice"},
                                                             {"Kamenice", "Horní Lesná"}};
        for (bool osobni : {true, false})
            for (const auto& [z, k] : smery) {
                RZadaniVypoctu zadani;
                zadani.Trat = Main.Trat.get();
                zadani.Normativ = Main.Normativ.get();
                zadani.Cesta =
                    VybratCestu(*Main.Trat, Main.Trat->Dopravny.Najit(z), Main.Trat->Dopravny.Najit(k));
                if (osobni)
                    zadani.Zastavuje = {"Bukovec", "Stará Ves", "Kamenec"};
                zadani.Vlak.Osobni = osobni;
                r.Vysledky.push_back(ProvestVypocet(zadani));
            }
        for (int i = 0; i < 1000; ++i) {
            RVlak v;
            v.Cislo = (i % 4 < 2 ? "Os " : "Pn ") + std::to_string(5000 + i);
            v.Odjezd = i * 86;
            v.Data.Osobni = i % 4 < 2;
            r.Vlaky.push_back(VlakGrafikonu(*Main.Trat, v, r.Vysledky[static_cast<size_t>(i % 4)]));
            if (i % 20 == 0) {
                RZnackaKonfliktu k;
                k.OdCasu = i * 86 + 400;
                k.DoCasu = k.OdCasu + 120;
                k.OdPolohy = 7.8;
                k.DoPolohy = 11.2;
                k.Jizdy = {static_cast<size_t>(i), static_cast<size_t>(i + 1)};
                r.Konflikty.push_back(k);
            }
        }
        return r;
    }();
    return t;
}

void BM_PopisTisiceVlaku(benchmark::State& paStav) {
    const RTisicVlaku& t = TisicVlaku();
    for (auto _ : paStav)
        benchmark::DoNotOptimize(PopsatVlaky(*Main.Trat, t.Vlaky, t.Konflikty, 500));
}

void KreslitVlaky(benchmark::State& paStav, double paDelka) {
    const RTisicVlaku& t = TisicVlaku();
    const RPopisGrafikonu popis = PopsatVlaky(*Main.Trat, t.Vlaky, t.Konflikty, 500);
    RPohledGrafikonu pohled = CelyPohled(popis);
    if (paDelka > 0) {
        pohled.OdCasu = 12 * 3600; // the middle of the day, every train's time 0 at one of 86 s
        pohled.DoCasu = pohled.OdCasu + paDelka;
    }
    QImage obraz(1600, 900, QImage::Format_RGB32);
    for (auto _ : paStav) {
        QPainter malir(&obraz);
        const TRozvrzeniGrafikonu r(popis, pohled, QRectF(obraz.rect()));
        KresliGrafikon(malir, popis, r);
    }
}

void BM_GrafikonTisiceVlakuDen(benchmark::State& paStav) {
    KreslitVlaky(paStav, 0);
}
void BM_GrafikonTisiceVlakuHodina(benchmark::State& paStav) {
    KreslitVlaky(paStav, 3600);
}
void BM_GrafikonTisiceVlakuDesetMinut(benchmark::State& paStav) {
    KreslitVlaky(paStav, 600);
}

BENCHMARK(BM_GrafikonCely)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonDesetMinut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonDvaTydny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopisTisiceVlaku)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonTisiceVlakuDen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonTisiceVlakuHodina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonTisiceVlakuDesetMinut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
