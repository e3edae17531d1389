#pragma once
// The phases of the train's motion on a segment, from the same formulas that give its running
// time: accelerating, running at the top speed, braking, each with a constant acceleration. The
// speed at any point of a phase is then exact: v² = v1² + 2·a·s.
#include "computation/clVypocet.h"

#include <vector>

struct RFazeJizdy {
    double Od = 0, Do = 0; // km, in the direction of travel
    double V1 = 0, V2 = 0; // km/h at Od and at Do
    double Zrychleni = 0;  // m/s², negative when braking, 0 at a steady speed
    // The speed paPoloha km along the phase (between Od and Do), km/h.
    double Rychlost(double paPoloha) const;
};

// paVypocet with its situation set. A segment of no length has no phase.
std::vector<RFazeJizdy> FazeUseku(const TVypocet& paVypocet, const RUsek& paUsek);
