/*
 * Cuts one field out of a separated line by scanning from its start, without splitting the rest.
 */
#include "storage/dmMain.h"

TMainDM MainDM;

std::string TMainDM::Pole(const std::string& paRadek, std::uint8_t paIndex) const {
    return PoleOddelene(paRadek, paIndex, ";");
}

std::string TMainDM::PoleOddelene(const std::string& paRadek, std::uint8_t paIndex,
                                  const std::string& paOddelovac) const {
    // Fields count from 1, so 0 gives an empty text, as does an index past the last field; callers
    // cannot tell either from an empty field.
    if (paIndex == 0)
        return {};
    if (paOddelovac.size() != 1)
        return paIndex == 1 ? paRadek : std::string();
    const char oddelovac = paOddelovac[0];
    // Walk to the start of the wanted field, then stop at the next separator.
    std::size_t zacatek = 0;
    // For "a;b;c" and index 2, one step sets zacatek to 2; the next separator is at 3, which gives
    // "b".
    for (unsigned k = 1; k < paIndex; ++k) {
        const std::size_t p = paRadek.find(oddelovac, zacatek);
        if (p == std::string::npos)
            return {};
        zacatek = p + 1;
    }
    const std::size_t konec = paRadek.find(oddelovac, zacatek);
    return paRadek.substr(zacatek, konec == std::string::npos ? std::string::npos : konec - zacatek);
}
