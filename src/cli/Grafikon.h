#pragma once
// The time–distance diagram of a run as a PNG file, drawn by the main window's own drawing code.
#include <string>

#include "computation/clSituace.h"

class TTrat;

namespace cli {

// Draws on the offscreen platform (no display needed) and replaces paSoubor only once the whole
// picture is written. False when the file cannot be written.
bool UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace, int paSirka, int paVyska);

}  // namespace cli
