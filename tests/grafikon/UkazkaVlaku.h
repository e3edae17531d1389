#pragma once
// A few trains on the sample line (routes/lesna_kamenec.csv), each computed through the core's one
// road and placed at its departure, as a train list's diagram takes them.
#include "grafikon/clGrafikonVlaku.h"

#include <memory>
#include <string>
#include <vector>

namespace ukazka {

struct RVlakUkazky {
    std::string Cislo, Z, Do;
    StringArray Zastavuje;
    std::int32_t Odjezd = 0;
    bool Osobni = true;
    std::string Barva = "#000000";
    EStylCary Styl = EStylCary::Plna;
};

struct RVlakyUkazky {
    const TTrat* Trat = nullptr; // Main's current line
    std::vector<RVysledekVypoctu> Vysledky;
    std::vector<RVlakGrafikonu> Vlaky; // their rows point into Vysledky
    RPopisGrafikonu Popis(std::vector<RZnackaKonfliktu> paKonflikty = {},
                          std::optional<size_t> paZvyrazneny = std::nullopt) const;
};

// Os 5201 down at 7:00 (stops at Bukovec, Stará Ves, Kamenec), Os 5202 up at 7:05 (stops at
// Kamenec), Pn 6201 freight down at 7:10, dashed, Os 5301 to the branch at 7:30 in green, dotted.
std::vector<RVlakUkazky> CtyriVlaky();

// Loads the sample line and normative into Main and computes every train.
std::unique_ptr<RVlakyUkazky> SpocitatVlaky(const std::vector<RVlakUkazky>& paVlaky = CtyriVlaky());

// A conflict mark made by hand between Os 5201 and Os 5202, between Bukovec and Stará Ves.
RZnackaKonfliktu KrizovaniUkazky();

} // namespace ukazka
