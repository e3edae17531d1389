#pragma once
// Reads of the line model by the run, each refusing what it cannot read with the message the
// model's own checks give, so that every phase and the gathering of the route's data refuse alike.
#include "computation/clSituace.h"
#include "model/clChyba.h"
#include "model/clTratovyUsek.h"

#include <cmath>
#include <cstdint>

namespace cteni {

// Element i of an array, or a message instead of reading past its ends.
template <class V> auto& Prvek(V& paPole, long long i) {
    if (i < 0 || static_cast<unsigned long long>(i) >= paPole.size())
        throw EChyba(FormatZpravy("Index %lld je mimo rozsah pole!", i));
    return paPole[static_cast<size_t>(i)];
}

inline double Konecna(double paPoloha) {
    if (!std::isfinite(paPoloha))
        throw EChyba("Poloha není konečné číslo!");
    return paPoloha;
}

// The line track a route section runs on; the same messages as the model's own track checks.
inline const TTratovaKolej& KolejUseku(const RUsekCesty& paUsek) {
    if (paUsek.Kolej < 1 || paUsek.Kolej > 2)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paKolej", paUsek.Kolej));
    const TTratovaKolej* k = paUsek.Usek->Koleje[static_cast<size_t>(paUsek.Kolej)].get();
    if (!k)
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paUsek.Kolej));
    return *k;
}

// Index (0-based) of line track paKolej (1-based) on one side of a junction or block post.
inline size_t KolejNaStrane(const TTratovaKolejArray& paStrana, std::int32_t paKolej) {
    if (paKolej < 1 || static_cast<size_t>(paKolej) > paStrana.size())
        throw EChyba("Špatně zadaná kolej.");
    return static_cast<size_t>(paKolej - 1);
}

} // namespace cteni
