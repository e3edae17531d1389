#pragma once
// The halt dialog: name, position and the platform at each line track of the halt's section,
// drawn upright (track 1 the right-hand line, track 2 the left-hand one). Platform changes act at
// once; the name, the position and the detach boxes wait for the save button.
#include "dialogs/NastupisteKoleji.h"

class TZastavka;

class TZastavkaForm : public TFormularSNastupisti {
public:
    explicit TZastavkaForm(QWidget* paVlastnik = nullptr);

    // Edits paZastavka of a section with paPocetKoleji line tracks (1 or 2); the result is OK only
    // for the save button.
    TVysledek UpravitZastavku(TZastavka* paZastavka, int paPocetKoleji);
    // Shows the platform state without touching whether the detach box is visible.
    void ZobrazitNastupisteKoleje(TNastupiste* paNastupiste, QLabel* paPopisZacatek, QCheckBox* paOdpojit,
                                  TBitmapa* paObrazek, QLabel* paPopisKonec) override;

    void FormShow();
    void btnOkClick();

    TCara* shpKolej1;
    TCara* shpKolej2;

    TZastavka* Zastavka = nullptr; // not owned; the halt of the last opening

protected:
    TNastupisteKoleji& Nastupiste() override;
    bool ZobrazenaKolej2() const override { return Kolej2_; }
    void showEvent(QShowEvent* paUdalost) override;

private:
    bool Kolej2_ = false;
};

extern TZastavkaForm* ZastavkaForm;
