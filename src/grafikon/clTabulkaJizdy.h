#pragma once
// The timetable of a run as a table: every point the run holds a time for, with its kind, km,
// arrival, departure and dwell as H:MM:SS from the run's start and as times of day from its
// departure; as tab-separated text for the clipboard and as a CSV file. Standard library only.
#include "grafikon/clPopisGrafikonu.h"

#include <cstdint>
#include <string>
#include <vector>

class TTrat;

// Seconds as H:MM:SS (hours not limited to a day); a negative time gets a leading "-".
std::string CasJizdy(std::int32_t paSekundy);
// paPocatek + paSekundy as a time of day H:MM:SS, after midnight from 0:00:00 again.
std::string DenniCas(std::int32_t paPocatek, std::int32_t paSekundy);

struct RRadekTabulky {
    std::string Nazev, Druh, Km, Prijezd, Odjezd, Pobyt, PrijezdDne, OdjezdDne;
};

// The column headings, in the order of RRadekTabulky.
std::vector<std::string> ZahlaviTabulky();

// One row per timed point, in running order; km with paOddelovac as the decimal separator; a time
// the point does not have stays empty, and so does the dwell of a point passed without a stop.
std::vector<RRadekTabulky> RadkyTabulky(const RJizdaGrafikonu& paJizda, char paOddelovac);

// The headings and the rows, fields separated by tabs, lines by "\n": what a spreadsheet takes from
// the clipboard.
std::string TabulkaJakoText(const std::vector<RRadekTabulky>& paRadky);

// The columns of jizdomer-cli's text output (name, km, arrival, departure), ";"-separated, UTF-8 with
// CR LF line ends as the line file; a field holding ";", a quote or a line end is quoted.
std::string TabulkaCsv(const RJizdaGrafikonu& paJizda, char paOddelovac);

// What a pointer over a timed point tells: name and kind, km, arrival, departure and dwell, each
// time also as a time of day. Lines separated by "\n".
std::string TextBodu(const RJizdaGrafikonu& paJizda, size_t paBod, char paOddelovac);

// One line about the train for headers: kind, weight, length, set speed, acceleration,
// deceleration and the route's ends.
std::string PopisVlaku(const TSituace& paSituace, const TTrat& paTrat, char paOddelovac);
