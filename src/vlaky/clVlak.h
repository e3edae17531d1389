#pragma once
// A train of a line's timetable and the list of them. Plain data: the file reads and writes it,
// the computation takes one train at a time.
#include "computation/clPripravaVypoctu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class EStylCary { Plna, Carkovana, Teckovana };

// One point of the train's chain: a traffic point or a halt, in running order. What is not given
// takes its default: the dwell of the train's kind (0 passes through), the track the route implies.
struct RBodVlaku {
    std::string Nazev;
    std::optional<std::int32_t> Pobyt;      // s
    std::optional<std::int32_t> Kolej;      // station track at this point
    std::optional<std::int32_t> KolejUseku; // line track (1 or 2) towards the next point
};

struct RVlak {
    std::string Cislo;             // number and name, "Os 5203"
    std::int32_t Odjezd = 0;       // s after midnight, at the first point
    RDataVlaku Data;               // kind, weight, length, speeds, acceleration, default dwells
    std::vector<RBodVlaku> Body;   // first and last point at least; between them what the user fixed
    std::string Barva = "#000000"; // #RRGGBB
    EStylCary Styl = EStylCary::Plna;
};

struct RSeznamVlaku {
    std::string Trat; // file name of the line the trains run on
    std::vector<RVlak> Vlaky;
};

// Limits the file, the windows and the computation share: a day of a busy line stays far below.
namespace limity_vlaku {
inline constexpr std::size_t Vlaku = 100000;
inline constexpr std::size_t BoduVlaku = 1000;
inline constexpr std::int32_t Rychlost = 1000; // km/h
inline constexpr std::int32_t Pobyt = 86400;   // s
} // namespace limity_vlaku

// Raises EChyba with a Czech description (without the train's name) when the train cannot run or
// cannot be written: what the file reader refuses, the writer refuses too.
void KontrolaVlaku(const RVlak& paVlak);

// Names of the train's points that the line does not hold (neither a traffic point nor a halt),
// in the order of the chain.
class TTrat;
std::vector<std::string> BodyMimoTrat(const RVlak& paVlak, const TTrat& paTrat);

const char* TextDruhu(bool paOsobni);
const char* TextStylu(EStylCary paStyl);
