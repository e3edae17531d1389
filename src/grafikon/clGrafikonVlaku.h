#pragma once
// The diagram of a train list: every computed train on one axis of times of day over the grid of
// the whole line, each with its number along its line, in its own colour and line style (the
// kind's colour unless its record asks for another), one train highlighted, and the conflicts
// between them as marks. The single run's description stays as it is; this only fills more runs.
// Standard library only.
#include "grafikon/clPopisGrafikonu.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVlak.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TTrat;

// One train as the diagram takes it: what its record says, and its computed rows.
struct RVlakGrafikonu {
    std::string Cislo;
    bool Osobni = true;
    std::int32_t Odjezd = 0; // s after midnight: the time of day of the run's time 0
    std::string Barva;       // "#RRGGBB"; empty or the record's default "#000000": the kind's colour
    EStylCary Styl = EStylCary::Plna;
    // The run's rows (the whole line, sorted by position, as the computation leaves them); none when
    // the train could not be set up: it keeps its place in the list but draws nothing.
    const RJizdniRad* JizdniRad = nullptr;
    bool Dolu = true; // towards larger positions (JizdaDolu of its situation)
};

// A train of the list with its computation's outcome; paVysledek's rows and situation are read
// now, not kept.
RVlakGrafikonu VlakGrafikonu(const TTrat& paTrat, const RVlak& paVlak, const RVysledekVypoctu& paVysledek);

// The conflicts the check found, as marks: the kind's word, both trains' numbers, the place with
// its track, the times and the whole message; the train indices as the check gave them.
std::vector<RZnackaKonfliktu> ZnackyKonfliktu(const RVysledekKonfliktu& paKonflikty);

// The colour a record asks for, or paVychozi for an empty, default or malformed one.
RBarva BarvaVlaku(const std::string& paBarva, RBarva paVychozi);

// The grid of paTrat and one run per train, in the list's order (run i is train i, so that the
// conflicts' and the window's indices hold), each placed at its departure; paKonflikty as given,
// their indices into paVlaky; paZvyrazneny the highlighted train, if any. A mark whose time of day
// none of its trains runs at on the day of its departure stands a day later, when one runs then
// (the trains run every day: a conflict just after midnight belongs to a train of the evening).
RPopisGrafikonu PopsatVlaky(const TTrat& paTrat, const std::vector<RVlakGrafikonu>& paVlaky,
                            std::vector<RZnackaKonfliktu> paKonflikty = {},
                            std::optional<size_t> paZvyrazneny = std::nullopt);
