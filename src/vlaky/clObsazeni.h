#pragma once
// What one computed run holds of the line and when: every line track between two consecutive
// traffic points of its route (a block post splits a section into block sections) and every
// station track, from the train's front entering to its end leaving, and where a passenger train
// stands at a platform. The conflict check compares these between trains.
#include "computation/clPripravaVypoctu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TNastupiste;
class TStanice;
class TTratovyUsek;

// One track held by one train for a while. Times in s after midnight of the train's day of
// departure (past midnight above 86400). The line elements are not owned and belong to the
// line of the run.
struct RObsazeni {
    const TTratovyUsek* Usek = nullptr; // a line track of this section, or
    const TStanice* Stanice = nullptr;  // a station track of this station (exactly one is set)
    std::int32_t Kolej = 1;
    bool SmerL = true; // the train runs towards rising km
    std::int64_t Od = 0;
    std::int64_t Do = 0;
};

// A stop of a passenger train at a platform: of a station track, a halt or a block post.
struct RStaniNaNastupisti {
    const TNastupiste* Nastupiste = nullptr; // not owned
    std::string Nazev;                       // of the station, halt or block post
    bool JeStanice = false;
    bool JeZastavka = false;
    std::int32_t Kolej = 1; // station track or line track
    double Poloha = 0;      // km of the point or halt
    std::int64_t Od = 0;    // arrival
    std::int64_t Do = 0;    // departure
};

struct RObsazeniJizdy {
    std::vector<RObsazeni> Koleje; // in running order
    std::vector<RStaniNaNastupisti> Nastupiste;
    std::int32_t DelkaVlaku = 0; // m
};

// The occupation of a computed run that left its first point paOdjezd s after midnight. How long
// the train's end takes to clear a point is its length at the speed of the run's segment there
// (from a stop: accelerating with the train's acceleration less the gradient, up to that
// segment's limit), rounded up to whole seconds. A train holds a section's track from leaving
// the point before it until its end has passed the point after it; at a station it stops at, it
// stands on its station track and the section is clear when it arrives. It holds a station track
// from its arrival until its end has passed after the departure; a train that starts or ends at
// a station holds the track for its dwell there (the one given for that stop, else its kind's
// station dwell) before leaving or after arriving.
// Nothing (std::nullopt) for a run that was not computed whole or whose rows do not fit its route.
std::optional<RObsazeniJizdy> ObsazeniJizdy(const RVysledekVypoctu& paVysledek, std::int64_t paOdjezd);

// Seconds the front needs to cover paDelka m from the speed paRychlost (km/h) with paZrychleni
// (m/s²) up to paMez (km/h), rounded up; 0 when it cannot move.
std::int64_t DobaProjetiDelky(double paDelka, double paRychlost, double paMez, double paZrychleni);
