#include "model/clSRozvetvenim.h"

#include "model/clChyba.h"
#include "model/clTratovyUsek.h"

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
    const int n = static_cast<int>(paStrana.size());
    for (int k = 1; k <= paUsek->PocetKoleji(); ++k)
        paStrana.push_back(paUsek->Koleje[static_cast<size_t>(k)].get());
    return n;
}
