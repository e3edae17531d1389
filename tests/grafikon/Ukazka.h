#pragma once
// Runs on the sample line (routes/lesna_kamenec.csv), set up through the core's one road.
#include "computation/clPripravaVypoctu.h"
#include "grafikon/clPopisGrafikonu.h"

#include <functional>
#include <memory>
#include <string>

class TTrat;

namespace ukazka {

inline const std::string Zdroje = JIZDOMER_SOURCE_DIR;

struct RZadani {
    std::string Z = "Horní Lesná", Do = "Kamenice";
    StringArray Zastavuje = {"Bukovec", "Stará Ves", "Kamenec"};
    RDataVlaku Vlak;
};

struct RVypocet {
    const TTrat* Trat = nullptr; // Main's current line
    std::unique_ptr<TSituace> Situace;
    RJizdniRad JizdniRad;
    RUsekArray Useky; // the final segments of a run that succeeded
    bool Uspech = true;
    RPopisGrafikonu Popis() const;
};

// From Horní Lesná to Kamenice, stopping at Bukovec, Stará Ves and Kamenec, unless paZmena says
// otherwise; a run that fails keeps the rows it filled.
RVypocet Spocitat(const std::function<void(RZadani&)>& paZmena = {});

} // namespace ukazka
