/*
 * Owns the platforms of tracks 1 and 2, and checks a track number before using it as an index.
 */
#include "model/clNastupiste.h"

#include "model/clChyba.h"

static void KontrolaKoleje(int paKolej) {
    if (paKolej < 1 || paKolej > 2)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paKolej", paKolej));
}

TNastupisteKoleji::~TNastupisteKoleji() {
    // A platform shared by both tracks is skipped here and freed once below.
    if (p_[2] != p_[1])
        delete p_[2];
    delete p_[1];
}

TNastupiste* TNastupisteKoleji::Entry(int paKolej) const {
    KontrolaKoleje(paKolej);
    return p_[static_cast<size_t>(paKolej)];
}

bool TNastupisteKoleji::Pridat(TNastupiste* paNastupiste, int paKolej) {
    KontrolaKoleje(paKolej);
    auto& e = p_[static_cast<size_t>(paKolej)];
    if (e)
        return false;
    e = paNastupiste;
    return true;
}

void TNastupisteKoleji::Odebrat(int paKolej) {
    KontrolaKoleje(paKolej);
    auto& e = p_[static_cast<size_t>(paKolej)];
    // With a shared platform, removing track 1 only empties its entry; removing track 2 then finds
    // the entries different and frees it.
    if (p_[1] != p_[2])
        delete e;
    e = nullptr;
}
