// Whole processes, started with posix_spawn and waited for, their output thrown away:
// jizdomer-cli --version against a program on the standard library alone (start-up, the goal is
// at most twice the floor), and a computation over a generated line (GenerovanaTrat.h) from its
// first to its last station with a 150 m train, as a user runs it.
#include "GenerovanaTrat.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs paArgumenty[0] with stdout and stderr on /dev/null; its exit status, -1 when it could not
// run or was killed.
int Spustit(const std::vector<std::string>& paArgumenty) {
    std::vector<char*> argv;
    for (const std::string& a : paArgumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_addopen(&akce, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akce, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int chyba = posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akce);
    if (chyba != 0)
        return -1;
    int stav = 0;
    if (waitpid(pid, &stav, 0) != pid || !WIFEXITED(stav))
        return -1;
    return WEXITSTATUS(stav);
}

void Opakovat(benchmark::State& state, const std::vector<std::string>& paArgumenty) {
    for (auto _ : state)
        if (Spustit(paArgumenty) != 0) {
            state.SkipWithError(("Proces skončil chybou: " + paArgumenty[0]).c_str());
            return;
        }
}

void BM_SpustitHolyProgram(benchmark::State& state) {
    Opakovat(state, {JIZDOMER_HOLY_PROGRAM});
}
BENCHMARK(BM_SpustitHolyProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpustitCliVerze(benchmark::State& state) {
    Opakovat(state, {JIZDOMER_CLI, "--version"});
}
BENCHMARK(BM_SpustitCliVerze)->Unit(benchmark::kMillisecond)->UseRealTime();

// The generated line of paPocet points, saved once into a temporary folder removed at exit.
class TGenerovanySoubor {
public:
    explicit TGenerovanySoubor(int paPocet) {
        Slozka = std::filesystem::temp_directory_path() /
                 ("jizdomer_bench_spusteni_" + std::to_string(::getpid()) + "_" + std::to_string(paPocet));
        std::filesystem::create_directories(Slozka);
        NastavitOddelovac(',');
        TTrat trat;
        generovana_trat::VytvoritTrat(trat, paPocet);
        const std::string soubor = (Slozka / "trat.csv").string();
        if (trat.Ulozit(soubor))
            Soubor = soubor;
        // The last station: stations stand at every fourth point from the first.
        PosledniStanice = "Dopravna " + std::to_string((paPocet - 1) / 4 * 4 + 1);
    }
    ~TGenerovanySoubor() {
        std::error_code e;
        std::filesystem::remove_all(Slozka, e);
    }
    TGenerovanySoubor(const TGenerovanySoubor&) = delete;
    TGenerovanySoubor& operator=(const TGenerovanySoubor&) = delete;

    std::filesystem::path Slozka;
    std::string Soubor; // empty when saving failed
    std::string PosledniStanice;
};

void BM_SpustitCliVypocet(benchmark::State& state) {
    const TGenerovanySoubor trat(static_cast<int>(state.range(0)));
    if (trat.Soubor.empty()) {
        state.SkipWithError("Generovanou trať se nepodařilo uložit.");
        return;
    }
    const std::string normativ = std::string(JIZDOMER_SOURCE_DIR) + "/normatives/zakladni.csv";
    Opakovat(state, {JIZDOMER_CLI, "vypocet", "--trat", trat.Soubor, "--normativ", normativ, "--z",
                     "Dopravna 1", "--do", trat.PosledniStanice, "--delka", "150", "--oddelovac", ","});
}
BENCHMARK(BM_SpustitCliVypocet)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
