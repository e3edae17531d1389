#pragma once
// Computing the trains of a timetable: every train is one run, set up and computed as any other
// (RZadaniVypoctu through ProvestVypocet), and its times are then taken to the time of day.
//
// The route of a train runs through its chain of points in order: the route search between each
// two consecutive traffic points, all in the one direction from the first point to the last,
// joined into one route. A halt of the chain pins the section it lies on. The first and the last
// point must be traffic points (the computation needs stations there).
//
// Where a train stops:
//  - at its first and its last point;
//  - at every station of its route, for the train's PobytStanice, and (a passenger train only) at
//    every halt of its route, for its PobytZastavka: what the chain does not give takes the
//    dwell of the train's kind, and a dwell of 0 there means it passes through;
//  - at a point of the chain that gives a dwell: that long, 0 passes through. Junctions and block
//    posts are passed unless the chain gives them a dwell. A freight train stops only at traffic
//    points: a dwell at a halt is refused for it.
// Tracks: a point's Kolej is its station track (at a junction or block post the arrival-side line
// track), its KolejUseku the line track of every section from it to the next point of the chain;
// what is not given stays as the route implies (track 1), as the compute command's questions
// would answer it.
#include "computation/clPripravaVypoctu.h"
#include "vlaky/clVlak.h"

#include <cstdint>
#include <string>
#include <vector>

class TNormativ;
class TTrat;

inline constexpr std::int32_t SekundDne = 86400;

// The time of day of a time counted from the midnight before the train's departure: a train
// running past midnight has times of 86400 and more, which are the next day's.
inline std::int32_t CasDne(std::int32_t paCas) {
    return paCas < 0 ? paCas : paCas % SekundDne;
}

struct RVypocetVlaku {
    // The run as any front end gets it: Situace holds the joined route with its tracks and the
    // stops, JizdniRad the rows of the whole line with times from the departure.
    RVysledekVypoctu Vysledek;
    // Empty when the train was computed, else a Czech sentence naming the train and why not.
    std::string Chyba;
    // Computed trains only: the timed rows of its route in running order (the points of the route
    // and the halts it stops at), Prijezd and Odjezd in seconds after the midnight before the
    // departure (may pass 86400, see CasDne); -1 where there is none (first arrival, last departure).
    RJizdniRad Casy;

    bool Spocitano() const { return Vysledek.Vysledek == EVysledekVypoctu::Spocitano; }
};

// The route of the train through its chain, tracks still as the search gives them (all 1).
// Raises EChybaZadani with a Czech reason (without the train's name).
RCesta CestaVlaku(const RVlak& paVlak, const TTrat& paTrat);

// Everything the train's run needs, as set out above. Raises EChybaZadani (or EChyba for data that
// KontrolaVlaku refuses) with a Czech reason without the train's name.
RZadaniVypoctu ZadaniVlaku(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ);

// One train; never raises for anything the train holds. paTrat and paNormativ must outlive the
// result. Uses the one computation of the program (Vypocet): not from two threads at once.
RVypocetVlaku VypocitatVlak(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ);

// Every train of the list, in its order (the result's i-th entry is the list's i-th train).
std::vector<RVypocetVlaku> VypocitatVlaky(const RSeznamVlaku& paSeznam, const TTrat& paTrat,
                                          const TNormativ& paNormativ);
