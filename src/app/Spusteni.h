#pragma once
// The desktop program's command line:
//   jizdomer [--help] [--version] [TRAŤ.csv [NORMATIV.csv]] [--vlaky VLAKY.csv]
#include <string>
#include <vector>

struct RSpusteni {
    enum class TAkce { Spustit, Napoveda, Verze, Chyba };
    TAkce Akce = TAkce::Spustit;
    std::string Trat;     // empty: no line at start
    std::string Normativ; // empty: no normative at start
    std::string Vlaky;    // empty: no train list at start
    std::string Chyba;    // for TAkce::Chyba, the Czech message
};

// paArgumenty without the program name (and, once the application object exists, without Qt's own
// options, which it takes out). --help and --version win wherever they stand. The train list is
// "--vlaky SOUBOR" or "--vlaky=SOUBOR", anywhere among the files.
RSpusteni RozebratArgumenty(const std::vector<std::string>& paArgumenty);

std::string NapovedaProgramu();
std::string VerzeProgramu(); // "jizdomer 1.0.0" and a line end
