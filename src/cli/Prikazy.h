#pragma once
// The commands of jizdomer-cli; each returns the exit status and writes only to the two streams.
#include "cli/Volby.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

int PrikazVypocet(const RVolbyVypoctu& paVolby, std::ostream& paVystup, std::ostream& paChyby);
// Exit status 3 (StatusKonflikty) when every train was computed and some conflict.
int PrikazVlaky(const RVolbyVlaku& paVolby, std::ostream& paVystup, std::ostream& paChyby);
int PrikazKontrola(const RVolbyKontroly& paVolby, std::ostream& paVystup, std::ostream& paChyby);

// The whole program on paArgumenty (without the program name).
int Spustit(const std::vector<std::string>& paArgumenty, std::ostream& paVystup, std::ostream& paChyby);

} // namespace cli
