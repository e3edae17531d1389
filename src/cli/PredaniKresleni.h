#pragma once
// jizdomer-cli starts without Qt: a command that asks for a picture is handed whole to the drawing
// program jizdomer-cli-kresleni, the same commands built with the drawing, which replaces this
// process (exec, an argv array, no shell). It is looked for only at fixed places relative to this
// executable (/proc/self/exe): beside it (the build tree) and in ../libexec/jizdomer (installed),
// never in the working folder or on PATH. When it cannot be started, this process carries on
// alone and its pictures fail with ProcChybiKresleni() as their reason.
#include "cli/Volby.h"

#include <string>
#include <vector>

namespace cli {

inline constexpr const char* NazevKresliciCasti = "jizdomer-cli-kresleni";

// Whether the command of paVolby writes a picture.
bool ChceObrazek(const RVolby& paVolby);

// The places the drawing program is looked for, in order; empty when this executable's own path
// is unknown.
std::vector<std::string> MistaKresliciCasti();

// Executes the drawing program with paArgumenty (without the program name) when the options ask
// for a picture; options that do not parse stay here, to be reported as usual. Returns only when
// no picture is asked for or the drawing program could not be started.
void PredatKresleniJeLiTreba(const std::vector<std::string>& paArgumenty);

// Why the pictures cannot be drawn in this process: a Czech sentence with its full stop.
std::string ProcChybiKresleni();

} // namespace cli
