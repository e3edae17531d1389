/*
 * Finds the entry of the picture nearest to a click and keeps the sections in step with the places
 * of their points. A section refers to its ends by index into the vector of places, so a moved
 * place calls for PrepocitatStred and a removed one for PosunoutIndexy. The lookups answer -1 when
 * nothing matches.
 */
#include "editor/clObrazTrati.h"

#include <cmath>
#include <cstdint>

namespace {

// Picking starts from this distance: an entry farther than that is never picked.
constexpr std::int64_t NejvetsiVzdalenost = 10'000'000'000LL;

template <class T> int Nejblizsi(const std::vector<T>& paObrazy, int paX, int paY) {
    int vysledek = -1;
    // The limit is a squared distance like d, so it stands for 100 000 pixels.
    std::int64_t nejmensi = NejvetsiVzdalenost;
    for (size_t i = 0; i < paObrazy.size(); ++i) {
        // Widened before subtracting, because two int coordinates can lie farther apart than an
        // int holds.
        const std::int64_t dx = static_cast<std::int64_t>(paX) - paObrazy[i].X;
        const std::int64_t dy = static_cast<std::int64_t>(paY) - paObrazy[i].Y;
        const std::int64_t d = dx * dx + dy * dy;
        if (d < nejmensi) { // strictly nearer: a tie keeps the first
            nejmensi = d;
            vysledek = static_cast<int>(i);
        }
    }
    return vysledek;
}

} // namespace

int Stred(int paA, int paB) {
    // As doubles the two ints add without overflow. Ends 1 and 2 give 1.5 and so 2, ends 2 and 3
    // give 2.5 and so 2 as well.
    const double soucet = static_cast<double>(paA) + static_cast<double>(paB);
    return static_cast<int>(std::nearbyint(soucet / 2));
}

int NajitNejblizsi(const TObrazyDopraven& paObrazy, int paX, int paY) {
    return Nejblizsi(paObrazy, paX, paY);
}

int NajitNejblizsi(const TObrazyUseku& paObrazy, int paX, int paY) {
    return Nejblizsi(paObrazy, paX, paY);
}

int IndexDopravny(const TObrazyDopraven& paObrazy, const TDopravna* paDopravna) {
    for (size_t i = 0; i < paObrazy.size(); ++i)
        if (paObrazy[i].Dopravna == paDopravna)
            return static_cast<int>(i);
    return -1;
}

TIndexyDopraven IndexyDopraven(const TObrazyDopraven& paObrazy) {
    TIndexyDopraven indexy;
    indexy.reserve(paObrazy.size());
    for (size_t i = 0; i < paObrazy.size(); ++i)
        indexy.emplace(paObrazy[i].Dopravna, static_cast<int>(i)); // a later place never replaces
    return indexy;
}

int IndexDopravny(const TIndexyDopraven& paIndexy, const TDopravna* paDopravna) {
    const auto it = paIndexy.find(paDopravna);
    return it == paIndexy.end() ? -1 : it->second;
}

void PrepocitatStred(RObrazUseku& paObraz, const TObrazyDopraven& paDopravny) {
    // An end of -1 becomes a huge size_t here, and at() raises instead of reading outside the
    // vector.
    const RObrazDopravny& a = paDopravny.at(static_cast<size_t>(paObraz.Zacatek));
    const RObrazDopravny& b = paDopravny.at(static_cast<size_t>(paObraz.Konec));
    paObraz.X = Stred(a.X, b.X);
    paObraz.Y = Stred(a.Y, b.Y);
}

void PosunoutIndexy(TObrazyUseku& paUseky, int paIndex) {
    for (RObrazUseku& u : paUseky) {
        if (u.Zacatek > paIndex)
            --u.Zacatek;
        if (u.Konec > paIndex)
            --u.Konec;
    }
}
