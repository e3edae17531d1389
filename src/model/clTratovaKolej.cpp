/*
 * Builds a line track with a signal at both ends, filling in blanks for null pointers, and passes
 * markers to the list of their direction.
 */
#include "model/clTratovaKolej.h"

TTratovaKolej::TTratovaKolej(std::unique_ptr<TKryjiciDopravnu> paNavestidloL,
                             std::unique_ptr<TKryjiciDopravnu> paNavestidloS)
    : NavestidloL(paNavestidloL ? std::move(paNavestidloL) : std::make_unique<TKryjiciDopravnu>()),
      NavestidloS(paNavestidloS ? std::move(paNavestidloS) : std::make_unique<TKryjiciDopravnu>()) {}

void TTratovaKolej::VlozitNavesti(bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti) {
    (paSmerL ? NavestiL : NavestiS).Vlozit(paNavesti);
}

// paSmerL must match the insertion, as only that direction's list is searched.
void TTratovaKolej::OdebratNavesti(bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti) {
    (paSmerL ? NavestiL : NavestiS).Odebrat(paNavesti);
}
