#pragma once
// Picking a route between two traffic points over an ordered list of line sections, shared by
// the line editor and the command-line tool. Sections are walked from PocatecniDopravna to
// KoncovaDopravna (forwards) or the other way (backwards), always in the order of the list.
#include "computation/clSituace.h"
#include "model/clSeznamTratovychUseku.h"

#include <vector>

using TDopravnaArray = std::vector<TDopravna*>;

// A station or a junction: a route may only start and end at one.
bool JeSRozvetvenim(const TDopravna* paDopravna);

// Points a route from paZacatek can reach: paZacatek itself, then those met walking forwards,
// then those met walking backwards, each once, in the order the walks enter them.
TDopravnaArray DosazitelneDopravny(TDopravna* paZacatek, const TTratovyUsekArray& paUseky);

// "Musíte vybrat stanici nebo odbočku." unless paZacatek is a station or a junction.
void KontrolaZacatkuCesty(const TDopravna* paZacatek);

// Checks of the picked end, in this order: a start exists ("Není vybrána počáteční dopravna."),
// the end is reachable from it, is a station or junction, and differs from the start.
void KontrolaKonceCesty(const TDopravna* paZacatek, const TDopravna* paKonec,
                        const TDopravnaArray& paDosazitelne);

// Depth-first search from paZacatek to paKonec in one direction; the first route found in the
// order of paUseky, every Kolej 1. False, with paCesta emptied, when none leads there. It enters a
// point only when the end can still be reached from it without the points already on the route,
// so it never steps back and takes polynomial time where trying every way took factorial time.
bool HledatCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky, bool paVpred,
                 RCesta& paCesta);

// The route from paZacatek to paKonec, forwards when the start lies before the end, else
// backwards; "Cestu se nepodařilo najít." when the search finds none.
RCesta NajitCestu(TDopravna* paZacatek, TDopravna* paKonec, const TTratovyUsekArray& paUseky);

// Everything the editor does between the two clicks, over the line's own list of sections:
// KontrolaZacatkuCesty, DosazitelneDopravny, KontrolaKonceCesty, NajitCestu.
RCesta VybratCestu(const TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec);
