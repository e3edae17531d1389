#pragma once
// Bit-for-bit comparison shared by the differential tests of the computation: a result kept
// identical must match to the last bit, not within a tolerance.
#include "computation/clDuvodUseku.h"

#include <bit>
#include <cstdint>

inline std::uint64_t Bity(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// What set the limit, every field; a reason is a plain record, so it is compared as one.
inline bool StejnyDuvod(const RDuvodOmezeni& a, const RDuvodOmezeni& b) {
    return a.Druh == b.Druh && a.Rychlost == b.Rychlost && Bity(a.Poloha) == Bity(b.Poloha) &&
           Bity(a.Platnost) == Bity(b.Platnost) && Bity(a.DelkaVlaku) == Bity(b.DelkaVlaku) &&
           a.Dopravna == b.Dopravna && a.Smer == b.Smer && a.Kolej == b.Kolej &&
           a.TratovaKolej == b.TratovaKolej && a.TratovaKolej2 == b.TratovaKolej2 &&
           Bity(a.Vyhybka) == Bity(b.Vyhybka) && a.Sklon == b.Sklon && a.Vaha == b.Vaha &&
           a.TridaSklonu == b.TridaSklonu && a.SloupecVahy == b.SloupecVahy && a.VahaSloupce == b.VahaSloupce;
}
