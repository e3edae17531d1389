#pragma once
// The timetable rows as text: every row as CSV, and a readable table of the rows that hold a time
// (jizdomer-cli prints them; the fuzz targets and the diagram window's tests use them too).
#include "computation/clSituace.h"
#include "computation/clVysvetleniUseku.h"

#include <cstdint>
#include <ostream>
#include <string>

// Header "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd", then every row in the order given; reals
// with paOddelovac as the decimal separator, times in seconds, -1 for none.
void VypsatCsv(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac);

// A readable timetable of the rows that hold a time (as the diagram draws them): name, position,
// arrival and departure as H:MM:SS.
void VypsatText(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac);

// Header "Zacatek;Konec;Vstup;Vystup;Mez;Sklon;Doba;KodDuvodu;Duvod;KodPrubehu;Prubeh", then one
// line a final segment of the run: km and km/h with paOddelovac, the time in whole seconds, the
// texts in double quotes.
void VypsatUseky(std::ostream& paVystup, const std::vector<RVysvetleniUseku>& paUseky, char paOddelovac);

// Seconds as H:MM:SS (hours not limited to a day); a negative time gets a leading "-".
std::string CasNaText(std::int32_t paSekundy);
