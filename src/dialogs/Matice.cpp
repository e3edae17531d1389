#include "dialogs/Matice.h"

#include "dialogs/Pomocne.h"
#include "model/clKryjiciDopravnu.h"

namespace dialogy {

namespace {
QString Oznaceni(const TTratovaKolej* paKolej, bool paNavestidloL) {
    return Text((paNavestidloL ? paKolej->NavestidloL : paKolej->NavestidloS)->Oznaceni);
}
} // namespace

void PripravitMrizkuStanice(TUpravitelnaMrizka& paMrizka, const TTratovaKolejArray& paKoleje, bool paStranaL,
                            const TStanicniKolejArray& paStanicniKoleje) {
    paMrizka.NastavitRozmer(static_cast<int>(paKoleje.size()) + 1,
                            static_cast<int>(paStanicniKoleje.size()) + 1);
    for (size_t c = 0; c < paKoleje.size(); ++c)
        paMrizka.NastavitBunku(static_cast<int>(c) + 1, 0, Oznaceni(paKoleje[c], paStranaL));
    for (size_t n = 0; n < paStanicniKoleje.size(); ++n)
        paMrizka.NastavitBunku(0, static_cast<int>(n) + 1,
                               paStanicniKoleje[n] ? TextCele(static_cast<std::int32_t>(n)) : QString());
}

void PripravitMrizkuOdbocky(TUpravitelnaMrizka& paMrizka, const TTratovaKolejArray& paKolejeL,
                            const TTratovaKolejArray& paKolejeS) {
    const int nL = static_cast<int>(paKolejeL.size()), nS = static_cast<int>(paKolejeS.size());
    paMrizka.NastavitRozmer(nS + nL + 1, nL + nS + 1);
    for (int i = 0; i < nL; ++i) {
        paMrizka.NastavitBunku(0, 1 + i, Oznaceni(paKolejeL[static_cast<size_t>(i)], true));
        paMrizka.NastavitBunku(1 + nS + i, 0, Oznaceni(paKolejeL[static_cast<size_t>(i)], true));
    }
    for (int j = 0; j < nS; ++j) {
        paMrizka.NastavitBunku(0, 1 + nL + j, Oznaceni(paKolejeS[static_cast<size_t>(j)], false));
        paMrizka.NastavitBunku(1 + j, 0, Oznaceni(paKolejeS[static_cast<size_t>(j)], false));
    }
}

} // namespace dialogy
