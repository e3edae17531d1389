#pragma once
// The line editor: the current line as a schematic (traffic points as squares and circles with
// their names, sections as lines between them), the editing commands that act on it through a
// left click, and the picking of a route by its start and end.
#include "computation/clSituace.h"
#include "editor/ObrazekTrati.h"
#include "editor/StavTrati.h"
#include "editor/clObrazTrati.h"
#include "model/clSeznamTratovychUseku.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <QAction>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPoint>
#include <QSpinBox>
#include <QUndoStack>

class TDopravna;
class TTrat;
class TTratovyUsek;

// Half the side of a station's square; half the side of a junction's square and the radius of a
// block post's circle.
inline constexpr int VelikostStanice = 20;
inline constexpr int VelikostDopravny = 10;

inline const QColor BarvaNormalni{0, 0, 0};
inline const QColor BarvaVyber{0, 128, 0}; // the element under the mouse
inline const QColor BarvaPozadi{255, 255, 255};
inline const QColor BarvaDosah{255, 0, 0};   // the route's start and the points it can reach
inline const QColor BarvaCesta{128, 128, 0}; // the points and sections of the picked route

// The command state: 0 none, 1..4 insert a station, junction, hradlo, hláska, 5 connect, 6..9 and
// 12 the commands without behaviour, 10 and 11 remove a point or a section, 13 and 14 edit a point
// or a section, 15 and 16 pick the route's start and end.
extern std::uint8_t Stav;
extern int VybranaDopravna; // index of the traffic point under the mouse, -1 = none
extern int VybranyUsek;     // index of the section under the mouse, -1 = none
extern std::uint8_t KrokPropojeni;
extern int PropojitZacatek, PropojitKonec; // -1 = not yet picked
extern int CestaZacatek, CestaKonec;       // -1 = none

class TTratForm : public TFormular {
public:
    explicit TTratForm(QWidget* paVlastnik = nullptr);
    ~TTratForm() override;

    // Takes a new line (not owned): forgets the schematic, the reachable points, the route
    // being picked and the undo history, then lays the line out anew or only redraws.
    void NastavitTrat(TTrat* paTrat, bool paRozlozit);
    void Rozlozit();
    void Prekreslit();
    void KresliDopravnu(int paIndex, const QColor& paBarva);
    void KresliUsek(int paIndex, const QColor& paBarva);
    int NajitDopravnu(int paX, int paY) const;
    int NajitUsek(int paX, int paY) const;

    void PridatObrazDopravny(TDopravna* paDopravna, QPoint paBod);
    void PridatObrazUseku(TTratovyUsek* paUsek, int paOd, int paDo);
    void OdebratObrazUseku(int paIndex);
    void OdebratObrazDopravny(int paIndex);
    void PrepocitatUseky(int paIndex);

    bool JeSRozvetvenim(int paIndex) const;
    bool JeDosazitelna(int paIndex) const;
    bool DopravnaNaCeste(int paIndex) const;
    bool UsekNaCeste(int paIndex) const;

    // Removes a traffic point (with its sections) or a section from the schematic and from the
    // line together, so that no place is left pointing at a freed element. A route of the main
    // window or of the editor that uses a removed element is emptied first.
    void OdstranitDopravnu(int paIndex);
    void OdstranitUsek(int paIndex);

    // Opens the window modally for editing the line.
    void Editovat();
    // Opens the window modally for picking a route; Ok when a route was built or "Zrušit" pressed.
    TVysledek VybratCestu();

    // Runs paUprava (one user action on the line or the picture) as one command of the undo
    // history named paNazev; also when it raises, for what it changed up to there. Nothing is
    // pushed when neither the line nor the picture changed. A change the line file cannot hold
    // faithfully cannot be undone: it empties the history.
    void Zaznamenat(const QString& paNazev, const std::function<void()>& paUprava);
    // Úpravy > Zpět and Znovu (of this window or of the main window, once the editor is closed);
    // they do nothing while a route is being picked.
    void miZpetClick();
    void miZnovuClick();

    // Event handlers.
    void imgTratMouseMove(Qt::MouseButtons paTlacitka, int paX, int paY);
    void imgTratMouseDown(Qt::MouseButton paTlacitko, int paX, int paY);
    void btnVlozitStaniciClick() { Stav = 1; }
    void btnVlozitOdbockuClick() { Stav = 2; }
    void btnVlozitHradloClick() { Stav = 3; }
    void btnVlozitHlaskuClick() { Stav = 4; }
    void btnPropojitClick();
    void btnRozdelitStaniciClick() { Stav = 6; }
    void btnRozdelitOdbockouClick() { Stav = 7; }
    void btnRozdelitHradlemClick() { Stav = 8; }
    void btnRozdelitHlaskouClick() { Stav = 9; }
    void btnOdstranitDopravnuClick() { Stav = 10; }
    void btnOdstranitUsekClick() { Stav = 11; }
    void btnZmenitPocetKolejiClick() { Stav = 12; }
    void btnUpravitDopravnuClick() { Stav = 13; }
    void btnUpravitUsekClick() { Stav = 14; }
    void btnZacatekClick() { Stav = 15; }
    void btnKonecClick() { Stav = 16; }
    void btnZrusitCestuClick();

    // Controls. The menu bar lies above the client area, which holds the rest as designed.
    QMenuBar* mnuTrat;
    QAction* miUpravy;
    QAction* miZpet;
    QAction* miZnovu;
    QWidget* Klient;
    TObrazekTrati* imgTrat;
    QGroupBox* gbCesta;
    TTlacitko* btnZacatek;
    TTlacitko* btnKonec;
    TTlacitko* btnZrusitCestu;
    QGroupBox* gbVlozit;
    TTlacitko* btnVlozitStanici;
    TTlacitko* btnVlozitOdbocku;
    TTlacitko* btnVlozitHradlo;
    TTlacitko* btnVlozitHlasku;
    QGroupBox* gbPropojit;
    TTlacitko* btnPropojit;
    QLabel* Label1;
    QSpinBox* sedPocetKoleji;
    QLabel* Label2;
    TTlacitko* btnRozdelitHradlem;
    TTlacitko* btnRozdelitHlaskou;
    TTlacitko* btnRozdelitStanici;
    TTlacitko* btnRozdelitOdbockou;
    TTlacitko* btnZmenitPocetKoleji;
    QGroupBox* gbUpravit;
    TTlacitko* btnUpravitDopravnu;
    TTlacitko* btnUpravitUsek;
    QGroupBox* gbOdstranit;
    TTlacitko* btnOdstranitDopravnu;
    TTlacitko* btnOdstranitUsek;

    // State.
    TTrat* Trat = nullptr; // not owned
    TObrazyDopraven ObrazyDopraven;
    TObrazyUseku ObrazyUseku;
    RCesta Cesta; // the route being picked
    // Told before a point (paDopravna, with its sections paUseky) or sections alone (paDopravna
    // null) leave the line, so that whoever holds a route over them lets it go.
    std::function<void(const TDopravna* paDopravna, const TTratovyUsekArray& paUseky)> PriOdebraniPrvku;
    // Told after the line was put back into an earlier or later state (Zpět, Znovu): every old
    // element that the state has is now the one paPreklad gives, the others are gone.
    std::function<void(const RPrekladPrvku& paPreklad)> PriObnoveni;
    std::vector<int> Dosazitelne; // indexes of the points a route from the start can reach
    QUndoStack* Historie;         // one command per change of the line or the picture

    // Resizes the window so that its client area (below the menu bar) is paSirka × paVyska.
    void NastavitVelikostKlienta(int paSirka, int paVyska);

    // The client area the places of the controls are given for.
    static constexpr int SirkaNavrhu = 689;
    static constexpr int VyskaNavrhu = 465;

protected:
    void resizeEvent(QResizeEvent* paUdalost) override;

private:
    // A symbol with its name, or a section, in a colour already decided, on the frame's canvas.
    void KreslitDopravnu(TPlatno& paPlatno, int paIndex, const QColor& paBarva);
    void KreslitUsek(TPlatno& paPlatno, int paIndex, const QColor& paBarva);
    void VytvoritOvladace();
    void Zvyraznit();
    void ObnovitVyber(int paX, int paY);
    void VlozitDopravnu(int paX, int paY);
    void Propojit(int paX, int paY);
    void UpravitDopravnu();
    void UpravitUsek();
    void VybratZacatek();
    void VybratKonec();
    TTratovyUsekArray UsekyObrazu() const;
    TDopravna* DopravnaObrazu(int paIndex) const;
    void ZapomenoutCesty(const TDopravna* paDopravna, const TTratovyUsekArray& paUseky);
    void VytvoritMenu();
    void ObnovitMenu();
    void ObnovitStav(const TSdilenyStav& paStav);
    // The state before a command, and the command made of it and the state after.
    TSdilenyStav ZacitPrikaz();
    void DokoncitPrikaz(const QString& paNazev, TSdilenyStav paPred);
    TSdilenyStav Zachytit();
    // A right-button drag is one command, from its first move to the button coming up.
    void DokoncitPresun();
    void ProvestVHistorii(bool paZpet);

    TStavyTrati Stavy_;
    TSdilenyStav Soucasny_; // the state the history stands at; null when the file cannot hold it
    bool Presun_ = false;
    TSdilenyStav PredPresunem_;
    bool VyberCesty_ = false;      // open for picking a route
    bool ZahoditHistorii_ = false; // a state could not be put back
};

extern TTratForm* TratForm;
