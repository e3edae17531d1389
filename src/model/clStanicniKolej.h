#pragma once
// A numbered track of a station, with a signal at each end and possibly a platform.
#include "model/BlokyPameti.h"
#include "model/clNastupiste.h"
#include "model/clUkoncujiciKolej.h"

#include <memory>
#include <vector>

class TStanicniKolej : public TPametZBloku {
public:
    // Missing end signals are created empty, so that a track always has both.
    TStanicniKolej(std::unique_ptr<TUkoncujiciKolej> paUkonceniL,
                   std::unique_ptr<TUkoncujiciKolej> paUkonceniS);
    TStanicniKolej(const TStanicniKolej&) = delete;
    TStanicniKolej& operator=(const TStanicniKolej&) = delete;

    void PripojitNastupiste(TNastupiste* paNastupiste) { Nastupiste = paNastupiste; }
    void OdpojitNastupiste() { Nastupiste = nullptr; }

    std::unique_ptr<TUkoncujiciKolej> UkonceniL; // higher-position end, towards the station's S side
    std::unique_ptr<TUkoncujiciKolej> UkonceniS; // lower-position end, towards the station's L side
    TNastupiste* Nastupiste = nullptr;           // one of the station's platforms, not owned
};

using TStanicniKolejArray = std::vector<std::unique_ptr<TStanicniKolej>>; // by track number; null = none
using TNastupisteArray = std::vector<std::unique_ptr<TNastupiste>>;       // null = a removed platform
