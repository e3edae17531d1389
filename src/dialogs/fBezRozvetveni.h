#pragma once
// The window both block post dialogs share (THradloForm, THlaskaForm): name and position, the
// line tracks drawn lying with the covering signal of each side, and a platform at each track.
// Platform and signal changes act at once; the name, the position and the detach boxes wait for
// the save button.
#include "dialogs/NastupisteKoleji.h"

#include <QGroupBox>

class TBezRozvetveni;
class TKryjiciDopravnu;

class TBezRozvetveniForm : public TFormularSNastupisti {
public:
    // The signal row and the platform pictures from the block post.
    void ZobrazitObrazek();
    void ZobrazitNastupisteKoleje(TNastupiste* paNastupiste, QLabel* paPopisZacatek, QCheckBox* paOdpojit,
                                  TBitmapa* paObrazek, QLabel* paPopisKonec) override;

    void btnOkClick();
    void bbnNav1LClick();
    void bbnNav1SClick();
    void bbnNav2LClick();
    void bbnNav2SClick();

    QGroupBox* GroupBox1;
    TCara* shpKolej1;
    QLabel* lblNav1L;
    TBitmapoveTlacitko* bbnNav1L;
    QLabel* lblNav1S;
    TBitmapoveTlacitko* bbnNav1S;
    TCara* shpKolej2;
    QLabel* lblNav2L;
    TBitmapoveTlacitko* bbnNav2L;
    QLabel* lblNav2S;
    TBitmapoveTlacitko* bbnNav2S;

    // Places of the signal row: as drawn, and with the two sides changed over (an L signal that
    // lies beyond the S signal).
    static constexpr int PopisekL = 96, TlacitkoL = 60, PopisekS = 304, TlacitkoS = 321;
    static constexpr int Prehozeni = 239;

protected:
    TBezRozvetveniForm(QWidget* paVlastnik, const char* paJmeno, const QString& paNadpisSkupiny);
    // Fills every control from paDopravna and shows the window modally.
    TVysledek Upravit(TBezRozvetveni* paDopravna);
    TNastupisteKoleji& Nastupiste() override;
    bool ZobrazenaKolej2() const override { return Kolej2_; }

    TBezRozvetveni* Dopravna_ = nullptr;

private:
    void ZobrazitRadekKoleje2(bool paZobrazit);
    void UpravitNavestidlo(bool paStranaL, int paKolej);
    bool Kolej2_ = false;
};
