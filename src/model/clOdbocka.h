#pragma once
// Junction on the open line. One square speed matrix and one last-switch matrix cover both sides:
// rows are the L-side tracks then the S-side tracks, columns the S-side tracks then the L-side
// tracks. A run in direction L from KolejeL[i] to KolejeS[j] uses [i][j]; in direction S from
// KolejeS[j] to KolejeL[i] it uses [nL + j][nS + i].
#include "model/clSRozvetvenim.h"

class TOdbocka : public TSRozvetvenim {
public:
    const char* NazevTridy() const override { return "TOdbocka"; }
    const char* NazevRodice() const override { return "TSRozvetvenim"; }

    void PridatUsek(TTratovyUsek* paUsek, bool paStranaL) override;
    void OdebratUsek(TTratovyUsek* paUsek, bool paStranaL) override;

    Integer2DArray Rychlosti;
    Double2DArray Vyhybky;
};
