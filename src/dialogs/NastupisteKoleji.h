#pragma once
// What the block post dialogs and the halt dialog share: the platform at each of two line tracks,
// made by clicking its picture, removed by cancelling its dialog, shared by both tracks on request,
// detached on save.
//
// The line file can hold a platform at track 2 only together with one at track 1, so these
// dialogs never leave a platform at track 2 alone: they say why and keep track 1's platform.
#include "platform/Bitmapy.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <string>

#include <QCheckBox>
#include <QLabel>

class TNastupiste;
class TNastupisteKoleji;

class TFormularSNastupisti : public TFormular {
public:
    // Track 1: a new platform when it has none; its dialog; cancelling it removes the platform.
    // With the shared box checked (and track 2 shown), track 2 gets the same platform, after a
    // question when it has another one.
    void imgNastupiste1Click();
    // Track 2 likewise, without the sharing step.
    void imgNastupiste2Click();
    // One track's platform in that track's controls.
    virtual void ZobrazitNastupisteKoleje(TNastupiste* paNastupiste, QLabel* paPopisZacatek,
                                          QCheckBox* paOdpojit, TBitmapa* paObrazek,
                                          QLabel* paPopisKonec) = 0;

    static const QString JenDruheNastupiste;

    TPopsanePole* ledNazev = nullptr;
    TPopsanePole* ledPoloha = nullptr;
    TBitmapa* imgNastupiste1 = nullptr;
    QLabel* lblNast1Zacatek = nullptr;
    QLabel* lblNast1Konec = nullptr;
    QCheckBox* chbOdpojit1 = nullptr;
    TBitmapa* imgNastupiste2 = nullptr;
    QLabel* lblNast2Zacatek = nullptr;
    QLabel* lblNast2Konec = nullptr;
    QCheckBox* chbOdpojit2 = nullptr;
    QCheckBox* chbSpolecne = nullptr;
    TTlacitko* btnOk = nullptr;
    TTlacitko* btnCancel = nullptr;

protected:
    explicit TFormularSNastupisti(QWidget* paVlastnik) : TFormular(paVlastnik) {}
    // The platforms of the element being edited.
    virtual TNastupisteKoleji& Nastupiste() = 0;
    // Whether the dialog shows track 2 (a single-track element shares nothing).
    virtual bool ZobrazenaKolej2() const = 0;

    void ZobrazitKolej(int paKolej);
    // The name is taken as typed; a position that is not a number is reported and kept.
    void UlozitNazevAPolohu(std::string& paNazev, double& paPoloha);
    // The detach boxes: track 1, then track 2.
    void Odpojit();
};
