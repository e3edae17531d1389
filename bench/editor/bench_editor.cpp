// The line editor's picture on Qt's offscreen platform: a frame of a line of N points (all of them
// inside the picture, or in the editor's own column that runs far below it), the column layout
// itself, a frame with a route marked, the picking of a route's start (the reachable points), and
// the undo history's taking and putting back of a line's state (every command takes two).
#include "app/Okna.h"
#include "computation/clHledaniCesty.h"
#include "editor/StavTrati.h"
#include "editor/fTrat.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "platform/Aplikace.h"
#include "platform/Rozhrani.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

namespace {

class TTicheRozhrani final : public TRozhrani {
public:
    TVysledek UkazatModalne(TFormular&) override { return TVysledek::Zrusit; }
    void Zprava(const QString& paText) override { std::fprintf(stderr, "%s\n", paText.toUtf8().constData()); }
    bool VybratSoubor(TDialogSouboru&) override { return false; }
};

// A chain of paBodu points with Czech names: a station at every tenth, junctions, hradla and
// hlásky between; the sections between every other pair of stations have two tracks.
struct RTrat {
    TTrat Trat;
    std::vector<TDopravna*> Body;

    explicit RTrat(int paBodu) {
        static const char* const jmena[] = {"Žďár", "Třebíč", "Česká Lípa", "Ústí", "Kouřim", "Říčany"};
        for (int i = 0; i < paBodu; ++i) {
            std::unique_ptr<TDopravna> d;
            if (i % 10 == 0 || i == paBodu - 1) {
                auto s = std::make_unique<TStanice>();
                auto l = std::make_unique<TUkoncujiciKolej>();
                l->Poloha = 2.0 * i + 0.3;
                auto z = std::make_unique<TUkoncujiciKolej>();
                z->Poloha = 2.0 * i - 0.3;
                auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(z));
                s->PridatKolej(k, 1);
                d = std::move(s);
            } else if (i % 3 == 0) {
                d = std::make_unique<TOdbocka>();
            } else if (i % 3 == 1) {
                d = std::make_unique<THradlo>();
            } else {
                d = std::make_unique<THlaska>();
            }
            d->Nazev = std::string(jmena[i % 6]) + " " + std::to_string(i);
            d->Poloha = 2.0 * i;
            Body.push_back(Trat.VlozitDopravnu(std::move(d)));
        }
        for (int i = 0; i + 1 < paBodu; ++i) {
            RNavestidlaUseku n;
            Trat.Propojit(Body[static_cast<size_t>(i)], Body[static_cast<size_t>(i) + 1],
                          (i / 10) % 2 == 1 ? 2 : 1, n);
        }
    }
};

// Lines are costly to build at 16,000 points; each size is built once.
RTrat& Trat(int paBodu) {
    static std::map<int, std::unique_ptr<RTrat>> trate;
    auto& t = trate[paBodu];
    if (!t)
        t = std::make_unique<RTrat>(paBodu);
    return *t;
}

// Every point at a pseudo-random place inside the 465 × 465 picture, the sections of the chain
// between them.
void RozmistitDoObrazu(RTrat& paTrat) {
    TratForm->NastavitTrat(&paTrat.Trat, false);
    unsigned stav = 12345;
    auto nahodne = [&stav](int paRozsah) {
        stav = stav * 1103515245u + 12345u;
        return static_cast<int>((stav >> 8) % static_cast<unsigned>(paRozsah));
    };
    for (TDopravna* d : paTrat.Body)
        TratForm->PridatObrazDopravny(d, QPoint(nahodne(465), nahodne(465)));
    const std::vector<TTratovyUsek*> useky = paTrat.Trat.Useky.Prvky();
    for (int i = 0; i < static_cast<int>(useky.size()); ++i)
        TratForm->PridatObrazUseku(useky[static_cast<size_t>(i)], i, i + 1);
}

void Snimky(benchmark::State& state) {
    for (auto _ : state) {
        TratForm->Prekreslit();
        benchmark::DoNotOptimize(TratForm->imgTrat->Obraz().constBits());
    }
    state.SetComplexityN(state.range(0));
}

void BM_EditorSnimek(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    RozmistitDoObrazu(t);
    Snimky(state);
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorSnimek)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_EditorSnimekSloupce(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    Snimky(state);
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorSnimekSloupce)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The route from the first point to the last, as the route search of the main window finds it.
void BM_EditorSnimekSCestou(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    TratForm->Cesta = VybratCestu(t.Trat, t.Body.front(), t.Body.back());
    if (TratForm->Cesta.Useky.size() + 1 != t.Body.size())
        state.SkipWithError("the route does not run over the whole line");
    Snimky(state);
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorSnimekSCestou)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The column layout with its first frame.
void BM_EditorRozlozeni(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TratForm->NastavitTrat(&t.Trat, true);
        benchmark::DoNotOptimize(TratForm->ObrazyUseku.data());
    }
    state.SetComplexityN(state.range(0));
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorRozlozeni)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// A click on the first point while picking a route's start: the reachable points are found and
// drawn in their colour.
void BM_EditorZacatekCesty(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    const RObrazDopravny prvni = TratForm->ObrazyDopraven.front();
    for (auto _ : state) {
        Stav = 15;
        TratForm->imgTratMouseDown(Qt::LeftButton, prvni.X, prvni.Y);
        benchmark::DoNotOptimize(TratForm->Dosazitelne.size());
    }
    state.SetComplexityN(state.range(0));
    if (TratForm->Dosazitelne.size() != t.Body.size())
        state.SkipWithError("not every point is reachable");
    Stav = 0;
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorZacatekCesty)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A point dragged with the right button inside the picture: the pick, the sections of the point,
// a frame.
void BM_EditorTazeni(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    RozmistitDoObrazu(t);
    int krok = 0;
    for (auto _ : state) {
        const int x = 100 + krok % 200, y = 100 + (krok * 7) % 200;
        ++krok;
        TratForm->imgTratMouseMove(Qt::RightButton, x, y);
    }
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorTazeni)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The state before or after a command: the line file's text, read back to check it, and the
// picture's places.
void BM_EditorZachyceniStavu(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    TStavyTrati stavy;
    for (auto _ : state) {
        const std::optional<RStavTrati> s =
            stavy.Zachytit(t.Trat, TratForm->ObrazyDopraven, TratForm->ObrazyUseku);
        if (!s)
            state.SkipWithError("the state cannot be taken");
        benchmark::DoNotOptimize(s);
    }
    state.SetComplexityN(state.range(0));
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorZachyceniStavu)
    ->Arg(13)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// What a command of the editor costs beside its own work: the state before it (the one the
// history stands at), the state after it taken and checked, the step pushed onto a full history.
// The command renames the first point, and gives the name back at the end.
void BM_EditorPrikaz(benchmark::State& state) {
    RTrat& t = Trat(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    TDopravna* prvni = t.Body.front();
    const std::string nazev = prvni->Nazev;
    int krok = 0;
    for (auto _ : state)
        TratForm->Zaznamenat(QStringLiteral("Přejmenovat"),
                             [&] { prvni->Nazev = nazev + std::to_string(++krok); });
    prvni->Nazev = nazev;
    state.SetComplexityN(state.range(0));
    TratForm->NastavitTrat(nullptr, false);
}
BENCHMARK(BM_EditorPrikaz)->Arg(13)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// Zpět or Znovu: the line read from the state's text and put in place of the old elements, the
// picture rebuilt. A line of its own, since its elements are replaced.
void BM_EditorObnoveniStavu(benchmark::State& state) {
    RTrat t(static_cast<int>(state.range(0)));
    TratForm->NastavitTrat(&t.Trat, true);
    TObrazyDopraven dopravny = TratForm->ObrazyDopraven;
    TObrazyUseku useky = TratForm->ObrazyUseku;
    TratForm->NastavitTrat(nullptr, false);
    TStavyTrati stavy;
    const std::optional<RStavTrati> s = stavy.Zachytit(t.Trat, dopravny, useky);
    if (!s) {
        state.SkipWithError("the state cannot be taken");
        return;
    }
    for (auto _ : state) {
        const RPrekladPrvku p = stavy.Obnovit(*s, t.Trat, dopravny, useky);
        benchmark::DoNotOptimize(p.Dopravny.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EditorObnoveniStavu)->Arg(13)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TAplikace aplikace(argc, argv);
    TTicheRozhrani rozhrani;
    NastavitRozhrani(&rozhrani);
    int vysledek = 0;
    {
        TOkna okna;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            vysledek = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        NastavitRozhrani(nullptr);
    }
    return vysledek;
}
