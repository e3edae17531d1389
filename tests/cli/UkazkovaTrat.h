#pragma once
// The sample line of routes/lesna_kamenec.csv, built through the model's own operations, so the
// committed file can be regenerated (jizdomer_generovat_trat) and checked against the model.
#include "model/clTrat.h"

// Fills an empty line: 13 traffic points (7 stations, a junction with a branch, 3 hradla,
// 2 hlásky), 12 sections of which 3 are two-track, 8 halts.
void PostavitUkazkovouTrat(TTrat& paTrat);
