/*
 * Turns the argument words into an RSpusteni and supplies the help and version texts. Parsing
 * opens no file and prints nothing: it decides on an action, and for a wrong command line it
 * returns a message in place of the files. Help and version are looked for first, then a single
 * pass separates the train list from the plain file names, which are given their meaning by
 * position at the end.
 */
#include "app/Spusteni.h"

#include <algorithm>

RSpusteni RozebratArgumenty(const std::vector<std::string>& paArgumenty) {
    RSpusteni s;
    auto je = [&](std::initializer_list<const char*> paVolby) {
        return std::any_of(paArgumenty.begin(), paArgumenty.end(), [&](const std::string& a) {
            return std::any_of(paVolby.begin(), paVolby.end(), [&](const char* v) { return a == v; });
        });
    };
    // Checked ahead of the main pass, so an unknown option or a surplus file beside --help does
    // not turn it into an error. With both present, help beats version.
    if (je({"--help", "-h"})) {
        s.Akce = RSpusteni::TAkce::Napoveda;
        return s;
    }
    if (je({"--version"})) {
        s.Akce = RSpusteni::TAkce::Verze;
        return s;
    }
    auto chyba = [&](const std::string& paZprava) {
        // Starts from a blank result, so a train list already read does not travel along with the
        // error.
        s = RSpusteni{};
        s.Akce = RSpusteni::TAkce::Chyba;
        s.Chyba = paZprava + " Nápovědu vypíše jizdomer --help.";
        return s;
    };
    const std::string volbaVlaku = "--vlaky";
    bool vlaky = false;
    std::vector<std::string> soubory;
    for (size_t i = 0; i < paArgumenty.size(); ++i) {
        const std::string& a = paArgumenty[i];
        // rfind from position 0 can match only at the start, which makes it a prefix test;
        // "--vlakyX" fails both conditions and ends as an unknown option.
        if (a == volbaVlaku || a.rfind(volbaVlaku + "=", 0) == 0) {
            if (vlaky)
                return chyba("Volba --vlaky je zadána víckrát; otevřít lze jen jeden seznam vlaků.");
            // The value is the next word whatever it looks like: a file may be named "-x.csv".
            if (a == volbaVlaku && i + 1 == paArgumenty.size())
                return chyba("Volbě --vlaky chybí soubor seznamu vlaků.");
            // The ++i consumes the value, otherwise the next turn would take it for a line file.
            // In "--vlaky=v.csv" the name begins at 7 + 1 = 8.
            s.Vlaky = a == volbaVlaku ? paArgumenty[++i] : a.substr(volbaVlaku.size() + 1);
            if (s.Vlaky.empty())
                return chyba("Volbě --vlaky chybí soubor seznamu vlaků.");
            vlaky = true;
            continue;
        }
        // A lone "-" passes as a file name.
        if (a.size() > 1 && a.front() == '-')
            return chyba("Neznámá volba " + a + ".");
        soubory.push_back(a);
    }
    if (soubory.size() > 2)
        return chyba("Příliš mnoho souborů: očekává se nejvýše soubor trati a soubor normativu.");
    // Position alone decides: a single file is always the line, so a normative can be given only
    // after one.
    if (!soubory.empty())
        s.Trat = soubory[0];
    if (soubory.size() > 1)
        s.Normativ = soubory[1];
    return s;
}

std::string NapovedaProgramu() {
    return R"(Použití:
  jizdomer [TRAŤ.csv [NORMATIV.csv]] [--vlaky VLAKY.csv]
  jizdomer --help
  jizdomer --version

Jízdoměr spočítá jízdní doby vlaku po trati a nakreslí grafikon jízdy.
Zadaný soubor trati a soubor normativu se načtou hned po spuštění, jako
by byly vybrány v nabídkách Trať > Načíst a Normativ > Načíst; soubor,
který nelze načíst, ohlásí obvyklá zpráva a program se spustí i tak.

  --vlaky SOUBOR  načte seznam vlaků (po trati a normativu) jako
                  Soubor > Načíst v okně Vlaky a okno otevře
  --help          vypíše tuto nápovědu
  --version       vypíše verzi programu

Výpočty bez oken dělá jizdomer-cli (jizdomer-cli --help).
)";
}

std::string VerzeProgramu() {
    return std::string("jizdomer ") + JIZDOMER_VERZE + "\n";
}
