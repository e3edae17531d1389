/*
 * Attaches one section's tracks to a side of the point as plain pointers, and detaches them by
 * emptying that side.
 */
#include "model/clBezRozvetveni.h"

#include "model/clChyba.h"
#include "model/clTratovyUsek.h"

void TBezRozvetveni::PridatUsek(TTratovyUsek* paUsek, bool paStranaL) {
    TTratovaKolejArray& strana = paStranaL ? KolejeL : KolejeS;
    if (!strana.empty())
        throw EChyba("Na této straně dopravny již není možné přidat další úsek!");
    TTratovaKolejArray nova;
    nova.reserve(static_cast<size_t>(paUsek->PocetKoleji()));
    // Koleje numbers tracks from 1, so track 1 lands in entry 0 here; get() leaves ownership with
    // the section.
    for (int k = 1; k <= paUsek->PocetKoleji(); ++k)
        nova.push_back(paUsek->Koleje[static_cast<size_t>(k)].get());
    strana = std::move(nova);
}

void TBezRozvetveni::OdebratUsek(bool paStranaL) {
    TTratovaKolejArray& strana = paStranaL ? KolejeL : KolejeS;
    if (strana.empty())
        throw EChyba("Na této straně dopravny není žádný úsek k odebrání!");
    strana.clear();
}
