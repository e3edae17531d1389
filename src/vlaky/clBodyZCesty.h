#pragma once
// The chain of a train as a picked route and its ticked stops give it, so that a train set up by
// hand (the main window's route and stop list) can join a train list and be computed as it was.
#include "computation/clPripravaVypoctu.h"
#include "vlaky/clVlak.h"

#include <vector>

// Every traffic point of paCesta in running order, so that the chain fixes the route whatever the
// route search would pick, and a passenger train's halts between them. Each place says whether
// the train stops there as paZastavuje (names, as the stop list gives them) does: a station or a
// halt it stops at takes the dwell of its kind (no dwell given), one it passes gets 0; a junction
// or block post it stops at gets paData's PobytZastavka, as the computation gives it. The first
// and the last point are always stops. Stations carry the track the route holds, and every place
// before or on a section the section's line track. A dwell of its own that paPuvodni (the train's
// chain before) gives a place stays with it while the place is still a stop.
std::vector<RBodVlaku> BodyZCesty(const RCesta& paCesta, const StringArray& paZastavuje,
                                  const RDataVlaku& paData, const std::vector<RBodVlaku>& paPuvodni = {});
