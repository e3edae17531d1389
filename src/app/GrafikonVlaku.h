#pragma once
// The diagram of the Vlaky window's trains: what its last Počítat vše left, described for the
// diagram window (every train in the list's order, the conflicts as marks).
#include "result/fGrafikon.h"

#include <cstddef>
#include <optional>

#include <QString>

class TTrat;
class TVlakyForm;

// A train with no run since it changed keeps its place and draws nothing; paZvyrazneny is the
// train highlighted, paSouborTrate the line's file (empty when it has none).
RVysledekVlaku PopisVlakuOkna(const TVlakyForm& paOkno, const TTrat& paTrat, const QString& paSouborTrate,
                              std::optional<size_t> paZvyrazneny);
