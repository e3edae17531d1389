#pragma once
// Speed boards and gradient posts laid onto the run segments all at once, with the same segments
// as inserting them one at a time (TVypocet::VlozitRychlostnik, TVypocet::VlozitSklonovnik).
//
// One at a time, every marker copies and rewrites every segment after it: quadratic in the route.
// But a board gives all later segments one and the same limit, and how it changes a segment depends
// only on its entry speed and limit, which the untouched later segments share in a handful of
// classes; a post gives them all one gradient. So the segments no marker has cut yet are kept as
// they came, with what the markers since have done to their class, and written out only when a
// marker reaches them. A marker's place is found by binary search over them, which needs their
// starts in the direction of travel; for segments out of that order (not made by RozdelitCestu)
// the callers insert one at a time.
#include "computation/clVypocet.h"

class TUsekyBehu;
struct RUsekBehu;

#include <cstdint>
#include <vector>

// Whether the starts of paUseky run in the direction of travel (no NaN), as the batch needs.
bool ZacatkyVeSmeru(const RUsekArray& paUseky, bool paSmerL);
bool ZacatkyVeSmeru(const std::vector<RUsekBehu>& paUseky, bool paSmerL);

// A speed board at paPoloha of paRychlost km/h; the train runs at most paStanovenaRychlost and is
// paDelkaVlaku m long.
struct RVkladanyRychlostnik {
    double Poloha = 0;
    std::int32_t Rychlost = 0;
};
void VlozitRychlostnikyNaraz(RUsekArray& paUseky, const std::vector<RVkladanyRychlostnik>& paRychlostniky,
                             bool paSmerL, std::int32_t paStanovenaRychlost, std::int32_t paDelkaVlaku);
void VlozitRychlostnikyNaraz(TUsekyBehu& paUseky, const std::vector<RVkladanyRychlostnik>& paRychlostniky,
                             bool paSmerL, std::int32_t paStanovenaRychlost, std::int32_t paDelkaVlaku);

// A gradient post at paPoloha of paSklon per mille.
struct RVkladanySklonovnik {
    double Poloha = 0;
    std::int32_t Sklon = 0;
};
void VlozitSklonovnikyNaraz(RUsekArray& paUseky, const std::vector<RVkladanySklonovnik>& paSklonovniky,
                            bool paSmerL, std::int32_t paDelkaVlaku);
void VlozitSklonovnikyNaraz(TUsekyBehu& paUseky, const std::vector<RVkladanySklonovnik>& paSklonovniky,
                            bool paSmerL, std::int32_t paDelkaVlaku);
