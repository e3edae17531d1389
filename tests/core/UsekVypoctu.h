#pragma once
// A segment of a run as the computation lists it, written in one call.
#include "computation/clVypocet.h"

inline RUsek Usek(double zacatek, double konec, double vstup, double vystup, double limit, int sklon = 0) {
    RUsek u;
    u.Zacatek = zacatek;
    u.Konec = konec;
    u.VstupniRychlost = vstup;
    u.VystupniRychlost = vystup;
    u.NejvyssiRychlost = limit;
    u.Sklon = sklon;
    return u;
}
