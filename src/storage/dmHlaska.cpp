/*
 * Reads and writes a hláska through the functions shared with hradlo, adding only the name shown
 * in a refusal.
 */
#include "storage/dmHlaska.h"

#include "storage/dmHradlo.h"

THlaskaDM HlaskaDM;

bool THlaskaDM::Nacist(THlaska& paHlaska, TVstupniSoubor& paVstup) {
    return NacistBezRozvetveni(paHlaska, paVstup);
}

bool THlaskaDM::Ulozit(const THlaska& paHlaska, TVystupniSoubor& paVystup) {
    return UlozitBezRozvetveni(paHlaska, "Hláska „" + paHlaska.Nazev + "“", paVystup);
}
