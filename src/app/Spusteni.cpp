#include "app/Spusteni.h"

#include <algorithm>

RSpusteni RozebratArgumenty(const std::vector<std::string>& paArgumenty) {
    RSpusteni s;
    auto je = [&](std::initializer_list<const char*> paVolby) {
        return std::any_of(paArgumenty.begin(), paArgumenty.end(), [&](const std::string& a) {
            return std::any_of(paVolby.begin(), paVolby.end(), [&](const char* v) { return a == v; });
        });
    };
    if (je({"--help", "-h"})) {
        s.Akce = RSpusteni::TAkce::Napoveda;
        return s;
    }
    if (je({"--version"})) {
        s.Akce = RSpusteni::TAkce::Verze;
        return s;
    }
    std::vector<std::string> soubory;
    for (const std::string& a : paArgumenty) {
        if (a.size() > 1 && a.front() == '-') {
            s.Akce = RSpusteni::TAkce::Chyba;
            s.Chyba = "Neznámá volba " + a + ". Nápovědu vypíše jizdomer --help.";
            return s;
        }
        soubory.push_back(a);
    }
    if (soubory.size() > 2) {
        s.Akce = RSpusteni::TAkce::Chyba;
        s.Chyba = "Příliš mnoho souborů: očekává se nejvýše soubor trati a soubor normativu. Nápovědu "
                  "vypíše jizdomer --help.";
        return s;
    }
    if (!soubory.empty())
        s.Trat = soubory[0];
    if (soubory.size() > 1)
        s.Normativ = soubory[1];
    return s;
}

std::string NapovedaProgramu() {
    return R"(Použití:
  jizdomer [TRAŤ.csv [NORMATIV.csv]]
  jizdomer --help
  jizdomer --version

Jízdoměr spočítá jízdní doby vlaku po trati a nakreslí grafikon jízdy.
Zadaný soubor trati a soubor normativu se načtou hned po spuštění, jako
by byly vybrány v nabídkách Trať > Načíst a Normativ > Načíst; soubor,
který nelze načíst, ohlásí obvyklá zpráva a program se spustí i tak.

  --help     vypíše tuto nápovědu
  --version  vypíše verzi programu

Výpočty bez oken dělá jizdomer-cli (jizdomer-cli --help).
)";
}

std::string VerzeProgramu() {
    return std::string("jizdomer ") + JIZDOMER_VERZE + "\n";
}
