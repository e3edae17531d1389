#pragma once
// Station: numbered station tracks, platforms, and per side a speed and a last-switch matrix
// indexed [station track number][line track index on that side].
#include "model/clSRozvetvenim.h"
#include "model/clStanicniKolej.h"

#include <memory>

class TStanice : public TSRozvetvenim {
public:
    const char* NazevTridy() const override { return "TStanice"; }
    const char* NazevRodice() const override { return "TSRozvetvenim"; }

    void PridatUsek(TTratovyUsek* paUsek, bool paStranaL) override;
    void OdebratUsek(TTratovyUsek* paUsek, bool paStranaL) override;

    int PocetKoleji() const;
    bool ExistujeKolej(int paCislo) const;
    // Takes ownership on success; on an error the caller keeps the track.
    void PridatKolej(std::unique_ptr<TStanicniKolej>& paKolej, int paCislo);
    void OdebratKolej(int paCislo);
    // Fills the first free platform entry (or appends); returns the entry index.
    int PridatNastupiste(std::unique_ptr<TNastupiste> paNastupiste);
    void OdebratNastupiste(int paCislo);

    TStanicniKolejArray Koleje;
    TNastupisteArray Nastupiste;
    Integer2DArray RychlostiL;
    Integer2DArray RychlostiS;
    Double2DArray VyhybkyL;
    Double2DArray VyhybkyS;
};
