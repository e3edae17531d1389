/*
 * Keeps a station's tracks, platforms and per-side matrices in step. Attaching or detaching a
 * section changes the columns of its side, while adding a track number beyond the current range
 * adds rows on both sides. Removed tracks and platforms leave an empty slot behind, so the numbers
 * of the others stay valid.
 */
#include "model/clStanice.h"

#include "model/clChyba.h"
#include "model/clTratovyUsek.h"

#include <algorithm>

namespace {

template <class T> void RozsiritRadky(std::vector<std::vector<T>>& paMatice, size_t paDelka) {
    for (auto& radek : paMatice)
        radek.resize(paDelka, T{});
}

// Cuts paPocet columns from paOd on out of each row. The end is clamped to the row's length, so a
// row that stops before paOd is left alone.
template <class T> void VyjmoutSloupce(std::vector<std::vector<T>>& paMatice, size_t paOd, size_t paPocet) {
    for (auto& radek : paMatice) {
        const size_t konec = std::min(radek.size(), paOd + paPocet);
        if (paOd < konec)
            radek.erase(radek.begin() + static_cast<std::ptrdiff_t>(paOd),
                        radek.begin() + static_cast<std::ptrdiff_t>(konec));
    }
}

} // namespace

void TStanice::PridatUsek(TTratovyUsek* paUsek, bool paStranaL) {
    TTratovaKolejArray& strana = paStranaL ? KolejeL : KolejeS;
    // The tracks must be attached first, because both matrices are then widened to the new
    // strana.size().
    PripojitKoleje(strana, paUsek);
    // Every row, present track number or not, gets zeros for the new line tracks.
    RozsiritRadky(paStranaL ? RychlostiL : RychlostiS, strana.size());
    RozsiritRadky(paStranaL ? VyhybkyL : VyhybkyS, strana.size());
}

void TStanice::OdebratUsek(TTratovyUsek* paUsek, bool paStranaL) {
    TTratovaKolejArray& strana = paStranaL ? KolejeL : KolejeS;
    // The section's tracks are taken as one run beginning at its track 1. With five tracks on the
    // side and a two-track section at index 2, a is 2 and b is 2: entries 2 and 3 go and the old
    // entry 4 becomes 2. The same columns must leave both matrices, or later tracks would read
    // another track's values.
    const size_t a = static_cast<size_t>(NajitKolej(strana, paUsek->Koleje[1].get()));
    const size_t b = std::min(static_cast<size_t>(paUsek->PocetKoleji()), strana.size() - a);
    strana.erase(strana.begin() + static_cast<std::ptrdiff_t>(a),
                 strana.begin() + static_cast<std::ptrdiff_t>(a + b));
    VyjmoutSloupce(paStranaL ? RychlostiL : RychlostiS, a, b);
    VyjmoutSloupce(paStranaL ? VyhybkyL : VyhybkyS, a, b);
}

// Counts occupied slots only; Koleje.size() also includes the unused numbers.
int TStanice::PocetKoleji() const {
    int n = 0;
    for (const auto& k : Koleje)
        if (k)
            ++n;
    return n;
}

bool TStanice::ExistujeKolej(int paCislo) const {
    return paCislo >= 0 && static_cast<size_t>(paCislo) < Koleje.size() &&
           Koleje[static_cast<size_t>(paCislo)];
}

void TStanice::PridatKolej(std::unique_ptr<TStanicniKolej>& paKolej, int paCislo) {
    // Both refusals come before the move, so the caller's pointer is still filled when they raise.
    if (paCislo < 0)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paCislo", paCislo));
    const size_t cislo = static_cast<size_t>(paCislo);
    if (cislo >= Koleje.size()) {
        // Rows for every number up to the new one; the skipped numbers get rows too.
        const size_t radku = cislo + 1;
        // With two slots and paCislo 4, radku is 5: numbers 2 and 3 stay null but have zeroed
        // matrix rows.
        Koleje.resize(radku);
        RychlostiL.resize(radku, std::vector<int32_t>(KolejeL.size(), 0));
        VyhybkyL.resize(radku, std::vector<double>(KolejeL.size(), 0.0));
        RychlostiS.resize(radku, std::vector<int32_t>(KolejeS.size(), 0));
        VyhybkyS.resize(radku, std::vector<double>(KolejeS.size(), 0.0));
    } else if (Koleje[cislo]) {
        throw EChyba(FormatZpravy("Kolej %i již existuje!", paCislo));
    }
    // A freed number gets its old matrix rows back untouched.
    Koleje[cislo] = std::move(paKolej);
}

void TStanice::OdebratKolej(int paCislo) {
    if (paCislo < 0 || static_cast<size_t>(paCislo) >= Koleje.size())
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paCislo", paCislo));
    auto& kolej = Koleje[static_cast<size_t>(paCislo)];
    if (!kolej)
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paCislo));
    // Only the slot is emptied. Erasing it would renumber the later tracks and shift them against
    // their matrix rows.
    kolej.reset();
}

int TStanice::PridatNastupiste(std::unique_ptr<TNastupiste> paNastupiste) {
    // With entries {A, null, C} the new platform gets index 1; with {A, B} it is appended as index
    // 2.
    for (size_t i = 0; i < Nastupiste.size(); ++i) {
        if (!Nastupiste[i]) {
            Nastupiste[i] = std::move(paNastupiste);
            return static_cast<int>(i);
        }
    }
    Nastupiste.push_back(std::move(paNastupiste));
    return static_cast<int>(Nastupiste.size() - 1);
}

void TStanice::OdebratNastupiste(int paCislo) {
    if (paCislo < 0 || static_cast<size_t>(paCislo) >= Nastupiste.size())
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paCislo", paCislo));
    auto& nastupiste = Nastupiste[static_cast<size_t>(paCislo)];
    if (!nastupiste)
        throw EChyba(FormatZpravy("Nástupiště %i neexistuje!", paCislo));
    // Tracks hold plain pointers to platforms, so each one using this platform must let go before
    // it is freed.
    for (auto& kolej : Koleje)
        if (kolej && kolej->Nastupiste == nastupiste.get())
            kolej->OdpojitNastupiste();
    nastupiste.reset();
}
