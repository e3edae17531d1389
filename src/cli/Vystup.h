#pragma once
// How jizdomer-cli prints timetable rows.
#include <cstdint>
#include <ostream>
#include <string>

#include "computation/clSituace.h"

namespace cli {

// Header "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd", then every row in the order given; reals
// with paOddelovac as the decimal separator, times in seconds, -1 for none.
void VypsatCsv(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac);

// A readable timetable of the rows that hold a time (as the diagram draws them): name, position,
// arrival and departure as H:MM:SS.
void VypsatText(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac);

// Seconds as H:MM:SS (hours not limited to a day); a negative time gets a leading "-".
std::string CasNaText(std::int32_t paSekundy);

}  // namespace cli
