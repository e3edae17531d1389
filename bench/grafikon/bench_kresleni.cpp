// The diagram of the sample run drawn into a window-sized picture: whole, zoomed to ten minutes,
// and zoomed out to two weeks (where only the hour lines within view may be walked).
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "grafikon/clKresleniGrafikonu.h"
#include "model/clMain.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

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

BENCHMARK(BM_GrafikonCely)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonDesetMinut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafikonDvaTydny)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
