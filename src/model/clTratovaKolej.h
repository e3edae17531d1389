#pragma once
// One line track of a section: a covering signal at each end and the markers of each direction.
#include "model/BlokyPameti.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clSeznamNavesti.h"

#include <memory>
#include <vector>

class TTratovaKolej : public TPametZBloku {
public:
    // Missing signals are created empty, so that a track always has both.
    TTratovaKolej(std::unique_ptr<TKryjiciDopravnu> paNavestidloL,
                  std::unique_ptr<TKryjiciDopravnu> paNavestidloS);
    TTratovaKolej(const TTratovaKolej&) = delete;
    TTratovaKolej& operator=(const TTratovaKolej&) = delete;

    void VlozitNavesti(bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti);  // takes ownership
    void OdebratNavesti(bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti); // frees it

    std::unique_ptr<TKryjiciDopravnu> NavestidloL; // at the end point, for trains running towards the end
    std::unique_ptr<TKryjiciDopravnu> NavestidloS; // at the start point, for trains running towards the start
    TSeznamNavesti NavestiL;
    TSeznamNavesti NavestiS;
};

using TTratovaKolejArray = std::vector<TTratovaKolej*>;
