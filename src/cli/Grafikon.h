#pragma once
// The pictures of jizdomer-cli as files: the time–distance diagram as PNG (the main window's
// picture), SVG or PDF (the scalable diagram), picked by the file name's extension, and the speed
// profile. They need Qt Gui, which jizdomer-cli itself does not load: the drawing program
// (jizdomer-cli-kresleni, see PredaniKresleni.h) implements them; in jizdomer-cli they report why
// that program could not be started.
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "grafikon/clPopisGrafikonu.h"
#include "storage/BezpecnyZapis.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVypocetVlaku.h"

#include <string>
#include <vector>

class TTrat;

namespace cli {

// Any diagram description (one run or many) in the format the name asks for: PNG drawn as the main
// window draws its picture, paSirka × paVyska pixels; SVG and PDF the scalable diagram, the size in
// pixels or points. Drawn on the offscreen platform (no display needed) and written through
// ZapsatSouborBezpecne with paVolby; the result says why a write failed.
RVysledekZapisu UlozitPopisGrafikonu(const std::string& paSoubor, const RPopisGrafikonu& paPopis, int paSirka,
                                     int paVyska, const RVolbyZapisu& paVolby = {});

// The diagram of one computed run (PopsatGrafikon), written as above.
RVysledekZapisu UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat,
                               const RJizdniRad& paJizdniRad, const TSituace& paSituace, int paSirka,
                               int paVyska, const RVolbyZapisu& paVolby = {});

// Every train of a list in one diagram on the axis of times of day, with its conflicts marked
// (PopsatVlaky), the whole day in view: PNG of paSirka × paVyska pixels, SVG or PDF. paVypocty
// and paKonflikty are the list's, train i of paSeznam being paVypocty[i].
RVysledekZapisu UlozitGrafikonVlaku(const std::string& paSoubor, const TTrat& paTrat,
                                    const RSeznamVlaku& paSeznam, const std::vector<RVypocetVlaku>& paVypocty,
                                    const RVysledekKonfliktu& paKonflikty, int paSirka, int paVyska,
                                    const RVolbyZapisu& paVolby = {});

// The speed profile of a computed run from its final segments, written as above; 1000 × 500
// pixels (points for PDF).
RVysledekZapisu UlozitProfil(const std::string& paSoubor, const TSituace& paSituace,
                             const RUsekArray& paUseky, const RJizdniRad& paJizdniRad,
                             const RVolbyZapisu& paVolby = {});

} // namespace cli
