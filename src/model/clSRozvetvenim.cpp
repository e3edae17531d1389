/*
 * Looks up a track's index on one side of a branching point and appends a section's tracks there
 * in track order.
 */
#include "model/clSRozvetvenim.h"

#include "model/clChyba.h"
#include "model/clTratovyUsek.h"

#include <algorithm>
#include <string>

void TSRozvetvenim::ZmenaZausteni(TTratovyUsek*, bool, int) {
    throw EChyba(std::string("Not implemented yet (") + NazevTridy() + "->ZmenaZausteni)");
}

int TSRozvetvenim::NajitKolej(const TTratovaKolejArray& paKoleje, const TTratovaKolej* paKolej) const {
    for (size_t i = 0; i < paKoleje.size(); ++i)
        if (paKoleje[i] == paKolej)
            return static_cast<int>(i);
    throw EChyba("Kolej nebyla nalezena!");
}

int TSRozvetvenim::PripojitKoleje(TTratovaKolejArray& paStrana, const TTratovyUsek* paUsek) {
    // Taken before the append: with 3 tracks present, a two-track section fills entries 3 and 4,
    // and 3 is returned.
    const int n = static_cast<int>(paStrana.size());
    // A two-track section grows the array once, still doubling its room as push_back would.
    const size_t potreba = paStrana.size() + static_cast<size_t>(paUsek->PocetKoleji());
    // Reserving only the exact need could reallocate on every attach; with room for 4 and 5
    // needed, this asks for 8.
    if (paStrana.capacity() < potreba)
        paStrana.reserve(std::max(potreba, 2 * paStrana.capacity()));
    for (int k = 1; k <= paUsek->PocetKoleji(); ++k)
        paStrana.push_back(paUsek->Koleje[static_cast<size_t>(k)].get());
    return n;
}
