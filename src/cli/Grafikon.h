#pragma once
// The time–distance diagram of a run as a file: PNG (the main window's picture), SVG or PDF (the
// scalable diagram), picked by the file name's extension.
#include <string>

#include "computation/clSituace.h"

class TTrat;

namespace cli {

// Draws on the offscreen platform (no display needed) and replaces paSoubor only once the whole
// picture is written. False when the file cannot be written.
bool UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace, int paSirka, int paVyska);

}  // namespace cli
