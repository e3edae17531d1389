#pragma once
// Traffic point with branching (station or junction): any number of sections on each side.
#include "model/clDopravna.h"
#include "model/clTratovaKolej.h"

#include <cstdint>
#include <vector>

class TTratovyUsek;

using Integer2DArray = std::vector<std::vector<int32_t>>;
using Double2DArray = std::vector<std::vector<double>>;

class TSRozvetvenim : public TDopravna {
public:
    const char* NazevTridy() const override { return "TSRozvetvenim"; }
    const char* NazevRodice() const override { return "TDopravna"; }
    TSRozvetvenim* SRozvetvenim() override { return this; }

    virtual void PridatUsek(TTratovyUsek* paUsek, bool paStranaL) = 0;
    virtual void OdebratUsek(TTratovyUsek* paUsek, bool paStranaL) = 0;
    // Changing how a connected section meets the point is not supported; always raises.
    virtual void ZmenaZausteni(TTratovyUsek* paUsek, bool paStranaL, int paPocetKoleji);
    // Index of paKolej in paKoleje; "Kolej nebyla nalezena!" when it is not there.
    virtual int NajitKolej(const TTratovaKolejArray& paKoleje, const TTratovaKolej* paKolej) const;

    TTratovaKolejArray KolejeL; // tracks of the sections ending here, in attach order
    TTratovaKolejArray KolejeS; // tracks of the sections starting here

protected:
    // Appends the section's tracks to a side; returns the index of its first track.
    static int PripojitKoleje(TTratovaKolejArray& paStrana, const TTratovyUsek* paUsek);
};
