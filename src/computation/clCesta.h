#pragma once
// Checks and preparation of a route before it is computed.
#include "computation/clSituace.h"
#include "model/clSeznamTratovychUseku.h"

class TZastavka;

// Raises when the route cannot be computed on paTrat: it has no section, one of its points or
// sections is not (or no longer) part of the line, or it is not a chain in which every section
// joins the two points beside it. Pointers are only compared until membership is established, so
// a route left over from a changed line is refused without being read. The last route found whole
// is remembered with the stamps of the line's lists: checked again on the unchanged line, only its
// chain is checked, not the line walked.
void OveritCestu(const TTrat& paTrat, const RCesta& paCesta);

// Direction of the run: True (towards the end of the line) when the last point lies strictly
// further on than the first. The route must have at least one point.
bool SmerCestyL(const RCesta& paCesta);

// Sets the Kolej of every junction and block post of the route from the route itself: at a
// junction the 1-based index of the incoming section's line track among the tracks of the arrival
// side (KolejeL in direction L, KolejeS in direction S), at a block post the incoming section's
// Kolej. Stations and the first point keep what the route has, and so does a junction whose
// arrival side does not hold the incoming track. A route that OveritCestu refuses is left as it
// is and False is returned (the computation then reports why).
bool NastavitKolejeCesty(const TTrat& paTrat, RCesta& paCesta);

// A place a train of the route may stop at: one of its traffic points, or a halt of one of its
// sections. It stands for the element itself, so that a list of stops can follow a rename.
struct RMistoZastaveni {
    const TDopravna* Dopravna = nullptr; // exactly one of the two is set
    const TZastavka* Zastavka = nullptr;
    const std::string& Nazev() const;
    bool operator==(const RMistoZastaveni&) const = default;
};

// The places a train of this route may stop at, in running order: for every section the point
// before it and then its halts in the section's own order; after the last section the last point.
std::vector<RMistoZastaveni> MistaZastaveni(const RCesta& paCesta);

// The names of MistaZastaveni, in the same order.
StringArray KandidatiZastaveni(const RCesta& paCesta);

// Whether the route runs through paDopravna (may be null) or over one of paUseky; only the
// pointers are compared, so elements about to be removed may be passed.
bool CestaPouziva(const RCesta& paCesta, const TDopravna* paDopravna, const TTratovyUsekArray& paUseky);
