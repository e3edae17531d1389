#include "computation/clJizdniRad.h"

#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cmath>
#include <utility>

RJizdniRad VytvoritJizdniRad(const TTrat& paTrat) {
    RJizdniRad rady;
    for (const TDopravna* d : paTrat.Dopravny.Prvky())
        rady.push_back({d->Nazev, d->Poloha, 0, -1, -1});
    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            rady.push_back({z->Nazev, z->Poloha, 0, -1, -1});
    SeraditJizdniRad(rady);
    return rady;
}

void SeraditJizdniRad(RJizdniRad& paJizdniRad) {
    // Without NaN the positions are totally ordered, and a stable merge sort gives the very order
    // of the insertion sort in n log n instead of n² moves. NaN breaks the ordering that the
    // merge sort relies on; then the insertion sort decides as it always has.
    if (std::none_of(paJizdniRad.begin(), paJizdniRad.end(),
                     [](const RZaznamCasu& z) { return std::isnan(z.Poloha); })) {
        std::stable_sort(paJizdniRad.begin(), paJizdniRad.end(),
                         [](const RZaznamCasu& a, const RZaznamCasu& b) { return a.Poloha < b.Poloha; });
        return;
    }
    for (size_t i = 1; i < paJizdniRad.size(); ++i) {
        if (!(paJizdniRad[i - 1].Poloha > paJizdniRad[i].Poloha))
            continue;
        RZaznamCasu radek = std::move(paJizdniRad[i]);
        size_t j = i;
        while (j > 0 && paJizdniRad[j - 1].Poloha > radek.Poloha) {
            paJizdniRad[j] = std::move(paJizdniRad[j - 1]);
            --j;
        }
        paJizdniRad[j] = std::move(radek);
    }
}
