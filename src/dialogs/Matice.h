#pragma once
// The grids of the speed and last-switch matrices: their headings and cells, and the write of one
// edited cell into the matrix.
#include "model/clChyba.h"
#include "model/clStanicniKolej.h"
#include "model/clTratovaKolej.h"
#include "platform/Mrizka.h"

#include <cstddef>
#include <vector>

#include <QString>

namespace dialogy {

// One side of a station: a row per slot of the station's track array (heading: the slot number,
// empty for an empty slot) and a column per line track of the side (heading: the designation of
// its L signal on the L side, of its S signal on the S side).
void PripravitMrizkuStanice(TUpravitelnaMrizka& paMrizka, const TTratovaKolejArray& paKoleje, bool paStranaL,
                            const TStanicniKolejArray& paStanicniKoleje);

// A junction: rows are the L-side tracks then the S-side tracks (entry), columns the S-side
// tracks then the L-side tracks (exit); headings are the L signals of L-side tracks and the S
// signals of S-side tracks.
void PripravitMrizkuOdbocky(TUpravitelnaMrizka& paMrizka, const TTratovaKolejArray& paKolejeL,
                            const TTratovaKolejArray& paKolejeS);

// Matrix row r, element c in grid row r + 1, column c + 1; cells without an element stay empty.
template <class T, class F>
void ZobrazitMatici(TUpravitelnaMrizka& paMrizka, const std::vector<std::vector<T>>& paMatice, F paText) {
    for (size_t r = 0; r < paMatice.size(); ++r)
        for (size_t c = 0; c < paMatice[r].size(); ++c)
            paMrizka.NastavitBunku(static_cast<int>(c) + 1, static_cast<int>(r) + 1, paText(paMatice[r][c]));
}

// The element behind grid cell (paSloupec, paRadek); a cell the matrix has no element for throws
// EChyba and nothing is written.
template <class T> T& PrvekMatice(std::vector<std::vector<T>>& paMatice, int paSloupec, int paRadek) {
    const long long r = static_cast<long long>(paRadek) - 1, c = static_cast<long long>(paSloupec) - 1;
    if (r < 0 || c < 0 || static_cast<size_t>(r) >= paMatice.size() ||
        static_cast<size_t>(c) >= paMatice[static_cast<size_t>(r)].size())
        throw EChyba(
            FormatZpravy("Buňka ve sloupci %i a řádku %i nemá v matici žádnou hodnotu; nic nebylo zapsáno.",
                         paSloupec, paRadek));
    return paMatice[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

} // namespace dialogy
