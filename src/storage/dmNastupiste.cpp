/*
 * Reads and writes platform records, singly and for tracks 1 and 2 of a halt or block post. When
 * saving, PocetNastupistKoleji gives the count for the owner's line, and UlozitNastupisteKoleji
 * then writes that many records. When loading, the count from that line drives
 * NacistNastupisteKoleji.
 */
#include "storage/dmNastupiste.h"

#include "model/clChyba.h"

#include <memory>

TNastupisteDM NastupisteDM;

bool TNastupisteDM::Nacist(TNastupiste& paNastupiste, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<3>(paVstup.DalsiRadek());
        paNastupiste.Zacatek = RealZPole(pole[1], 2);
        paNastupiste.Konec = RealZPole(pole[2], 3);
        return true;
    });
}

bool TNastupisteDM::Ulozit(const TNastupiste& paNastupiste, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        paVystup.PsatRadek("TNastupiste;" + TextReal(paNastupiste.Zacatek) + ";" +
                           TextReal(paNastupiste.Konec));
        return true;
    });
}

int PocetNastupistKoleji(const TNastupisteKoleji& paNastupiste, const std::string& paKdo) {
    // Track 2 is tested first because the count alone tells the reader which tracks have
    // platforms: 2 must mean both.
    if (paNastupiste[2]) {
        if (!paNastupiste[1])
            throw EChyba(
                paKdo +
                " má nástupiště u koleje 2, ale ne u koleje 1; takové nástupiště nelze do souboru zapsat.");
        return 2;
    }
    return paNastupiste[1] ? 1 : 0;
}

void UlozitNastupisteKoleji(const TNastupisteKoleji& paNastupiste, int paPocet, TVystupniSoubor& paVystup) {
    // Each entry up to paPocet is dereferenced, so the count must come from PocetNastupistKoleji.
    for (int k = 1; k <= paPocet; ++k)
        paVystup.Vnoreny(NastupisteDM.Ulozit(*paNastupiste[k], paVystup),
                         FormatZpravy("nástupiště u koleje %i", k));
}

bool NacistNastupisteKoleji(TNastupisteKoleji& paNastupiste, std::int32_t paPocet, TVstupniSoubor& paVstup) {
    // Only the upper bound is tested; a count of zero or less skips the loop and gives True.
    if (paPocet > 2)
        throw EChyba(FormatZpravy("Počet nástupišť %i je větší než 2.", paPocet));
    bool uspech = true;
    for (int k = 1; k <= paPocet; ++k) {
        auto nastupiste = std::make_unique<TNastupiste>();
        // A failed platform is freed by its unique_ptr and its track gets nothing, while the loop
        // goes on to the next record.
        if (!NastupisteDM.Nacist(*nastupiste, paVstup)) {
            uspech = false;
            continue;
        }
        // A fresh element has both entries free, so this always takes ownership.
        if (paNastupiste.Pridat(nastupiste.get(), k))
            nastupiste.release();
    }
    return uspech;
}
