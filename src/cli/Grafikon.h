#pragma once
// The time–distance diagram of a run as a file: PNG (the main window's picture), SVG or PDF (the
// scalable diagram), picked by the file name's extension.
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "storage/BezpecnyZapis.h"

#include <string>

class TTrat;

namespace cli {

// Draws on the offscreen platform (no display needed) in the format the name asks for (PNG, SVG,
// PDF) and writes it through ZapsatSouborBezpecne with paVolby; its result says why a write failed.
RVysledekZapisu UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat,
                               const RJizdniRad& paJizdniRad, const TSituace& paSituace, int paSirka,
                               int paVyska, const RVolbyZapisu& paVolby = {});

// The speed profile of a computed run from its final segments, written as above; 1000 × 500
// pixels (points for PDF).
RVysledekZapisu UlozitProfil(const std::string& paSoubor, const TSituace& paSituace,
                             const RUsekArray& paUseky, const RJizdniRad& paJizdniRad,
                             const RVolbyZapisu& paVolby = {});

} // namespace cli
