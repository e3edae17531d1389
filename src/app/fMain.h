#pragma once
// The main window: the train's data, the start and end conditions, the route's stop candidates,
// the result diagram, and the menu with every command on lines, normatives and the computation.
#include "computation/clCesta.h"
#include "computation/clPripravaVypoctu.h"
#include "computation/clSituace.h"
#include "model/clChyba.h"
#include "model/clSeznamTratovychUseku.h"
#include "platform/DialogSouboru.h"
#include "platform/Ovladace.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct RPrekladPrvku;
class TGrafikonForm;
class TProfilForm;
struct RVlak;
struct RPopisProfilu;
struct RVysledekJizdy;

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>

class TMainForm : public QMainWindow {
public:
    explicit TMainForm(QWidget* paRodic = nullptr);
    ~TMainForm() override;

    // After a line change: empties the stop list, the route and the diagram (Z: and Do: keep their
    // texts), and hands the current line to the line editor, which lays it out anew when
    // TratNactena says so.
    void ObnovitTrat();
    // The line editor is about to remove these elements: a route over them is dropped
    // (ZahoditCestu).
    void ZapomenoutCestu(const TDopravna* paDopravna, const TTratovyUsekArray& paUseky);
    // The line editor put the line into an earlier or later state (Zpět, Znovu): the route and
    // the stop list go over to the elements that stand for theirs (SledovatCestu), and the title
    // follows.
    void PrelozitCestu(const RPrekladPrvku& paPreklad);

    // Načíst of paSoubor (from the command line or the last files), or through the open dialog
    // when it is nullptr; the question about an existing line or normative is asked as usual.
    void OtevritTrat(const QString* paSoubor);
    void OtevritNormativ(const QString* paSoubor);
    // The files given at start; one that cannot be read is reported and the program goes on. A
    // train list opens in its window (Situace > Vlaky…) as its Soubor > Načíst would.
    void OtevritSoubory(const QString& paTrat, const QString& paNormativ, const QString& paVlaky = {});

    // Makes paCesta the current route: its end points in Z: and Do:, its stop places in the stop
    // list, none ticked.
    void NastavitCestu(const RCesta& paCesta);
    // The route is gone (an element of it removed, the line replaced): the route, Z: and Do:, the
    // stop list and the diagram of its last run are cleared.
    void ZahoditCestu();
    // After the line was edited: Z:, Do: and the stop list show the current names of the route's
    // elements and every stop place the route now has, each tick staying with its element; a route
    // the line no longer holds whole is dropped.
    void SledovatCestu();

    // The result diagram of paJizdniRad (for the line of Main and the run of Situace).
    void KresliGrafikon(TObrazek* paObrazek, const RJizdniRad& paJizdniRad);
    void KresliSit(TObrazek* paObrazek, const RJizdniRad& paJizdniRad);
    void KresliMinutu(TObrazek* paObrazek, int paX, int paY, double paHodnota);

    // The train list's side: the train's data and route of this window written into paVlak (its
    // number, departure and look stay; False when there is none, after saying so), and a train
    // of the list set into the fields, the route and its ticked stops, as if the user had entered
    // them, so that Počítat computes that train (False when its route is not on the line).
    bool VlakZOkna(RVlak& paVlak);
    bool NastavitVlak(const RVlak& paVlak);

    // Menu commands.
    void miPocitatClick();
    void miGrafikonClick();
    void miProfilClick();
    void miVlakyClick();
    void miTratNovaClick();
    void miTratNacistClick();
    void miTratUlozitClick();
    void miTratUlozitJakoClick();
    void miTratEditovatClick();
    void miNormativNacistClick();
    void miNormativUlozitClick();
    void miNormativUlozitJakoClick();
    void miNormativEditovatClick();
    void miNormativZobrazitClick();
    void miCestaEditovatClick();
    // Úpravy > Zpět and Znovu: the line editor's history, also once the editor is closed.
    void miZpetClick();
    void miZnovuClick();
    // The Úpravy items take the text and the state of the editor's own.
    void ObnovitUpravy();

    // Field checks when the focus leaves a field.
    void ledVahaExit();
    void ledDelkaVlakuExit();
    void ledStanovenaRychlostExit();
    void ledZrychleniExit();
    void ledZpomaleniExit();
    void edtInRychlostExit();
    void edtOutRychlostExit();
    void ledPobytStaniceExit();
    void ledPobytZastavkaExit();

    void rbRozjezdClick();
    void rbInProjizdiClick();
    void rbZastaveniClick();
    void rbOutProjizdiClick();
    void rbOsobniClick();
    void rbNakladniClick();

    // Controls.
    QWidget* Klient; // the client area, 698 × 434
    QGroupBox* gbPocatek;
    QRadioButton* rbRozjezd;
    QRadioButton* rbInProjizdi;
    TPole* edtInRychlost;
    QGroupBox* gbKonec;
    QRadioButton* rbZastaveni;
    QRadioButton* rbOutProjizdi;
    TPole* edtOutRychlost;
    QGroupBox* gbStani;
    TPopsanePole* ledPobytStanice;
    TPopsanePole* ledPobytZastavka;
    TObrazek* imgGrafikon;
    QGroupBox* gbVlak;
    QLabel* Label3;
    QLabel* lblNormativ;
    TPopsanePole* ledDelkaVlaku;
    TPopsanePole* ledVaha;
    QRadioButton* rbOsobni;
    QRadioButton* rbNakladni;
    TPopsanePole* ledStanovenaRychlost;
    TPopsanePole* ledZrychleni;
    TPopsanePole* ledZpomaleni;
    QGroupBox* gbCesta;
    QLabel* Label1;
    QLabel* lblZ;
    QLabel* Label2;
    QLabel* lblDo;
    TSeznamVoleb* clbStanice;
    TDialogSouboru OpenDialog1{TDialogSouboru::TDruh::Otevrit};
    TDialogSouboru SaveDialog1{TDialogSouboru::TDruh::Ulozit};

    QAction* miSituace;
    QAction* miSituaceUlozit;
    QAction* miPocitat;
    QAction* miGrafikon;
    QAction* miProfil;
    QAction* miVlaky;
    QAction* miTrat;
    QAction* miTratNova;
    QAction* miTratNacist;
    QAction* miTratUlozit;
    QAction* miTratUlozitJako;
    QAction* miTratEditovat;
    QAction* miNormativ;
    QAction* miNormativNovy;
    QAction* miNormativNacist;
    QAction* miNormativUlozit;
    QAction* miNormativUlozitJako;
    QAction* miNormativEditovat;
    QAction* miNormativZobrazit;
    QAction* miCesta;
    QAction* miCestaEditovat;
    QAction* miUpravy;
    QAction* miZpet;
    QAction* miZnovu;
    // The separator, then one item per last file (hidden while there is none).
    QList<QAction*> miTratNedavne;
    QList<QAction*> miNormativNedavne;

    // State of the window.
    QString SouborTrate;
    QString SouborNormativu;
    bool TratNactena = false;
    // The current line is what SouborTrate holds: it was read from it whole or saved to it. When it
    // is not (a new line, a cancelled or partial read), Trať > Uložit asks before writing over it.
    bool TratJeVSouboru = false;
    bool OsobniVlak = true;
    RCesta Cesta;
    // The element behind each item of clbStanice, in its order. Compared only, never read: a halt
    // removed in a dialog leaves its address here until SledovatCestu.
    std::vector<RMistoZastaveni> MistaZastaveni;
    std::unique_ptr<TSituace> Situace; // only while Počítat runs
    RJizdniRad JizdniRad;              // the rows of the last Počítat, as far as it filled them
    // The last computed run as the diagram window shows it, taken while its situation lived; none
    // before a computation and after a line change.
    std::unique_ptr<RVysledekJizdy> PosledniJizda;
    TGrafikonForm* GrafikonForm = nullptr; // a child of this window, made on first use
    // The speed profile of the last run that succeeded (a failed one has no final segments).
    std::unique_ptr<RPopisProfilu> PosledniProfil;
    TProfilForm* ProfilForm = nullptr; // a child of this window, made on first use

    // What is handed to the line editor (its line, whether to lay it out, its caption). The main
    // window keeps it here until the editor window takes it.
    TTrat* TratEditoru = nullptr;
    bool RozlozitEditor = false;
    QString NadpisEditoru;

    // The line has changes that are not in its file: its file text differs from the text it had when
    // it was last loaded, saved or made new. A line the writer refuses counts as changed.
    bool TratZmenena() const;
    // "MainForm", and with a line " – " its file name (or "Nová trať"), " *" when it is changed.
    void ObnovitNadpis();

    static const QString FiltrSouboru;
    static const QString SlozkaTrati;
    static const QString SlozkaNormativu;

protected:
    void showEvent(QShowEvent* paUdalost) override;
    void closeEvent(QCloseEvent* paUdalost) override;

private:
    void VytvoritOvladace();
    void VytvoritMenu();
    QList<QAction*> NedavnePolozky(QMenu* paMenu, const char* paJmeno);
    void ObnovitNedavne();
    // The train's data and the run's conditions as the last run left them (valid ones only).
    void UlozitPole();
    void ObnovitPole();
    void NastavitNadpisEditoru(const QString& paNadpis);
    // The route, the stop list with its places and the diagram emptied.
    void VyprazdnitCestu();
    void PredatTratEditoru();
    void KontrolaCelehoPole(TPole* paPole, std::int32_t paNahradni, bool paMaMez, std::int32_t paMez);
    void KontrolaRealnehoPole(TPole* paPole, double paNahradni);
    void ZeptatSeNaKoleje();
    // The train's data as Počítat reads them from the fields; a text that is no number raises.
    RDataVlaku DataVlakuZPoli() const;
    // The one way of both kinds of file commands (line and normative, load and save): runs
    // paPrikaz and says how it went, paUspech on success, paNeuspech(reason) on a failure. An
    // exception goes on to the caller. True on success.
    bool SouborovyPrikaz(const std::function<RVysledekSouboru()>& paPrikaz, const QString& paUspech,
                         const std::function<QString(const QString& paDuvod)>& paNeuspech);
    // Writes the line to SouborTrate (the normative to SouborNormativu) and says how it went;
    // paZprava is the success message.
    void UlozitTrat(const QString& paZprava);
    void UlozitNormativ(const QString& paZprava);
    // The current line is what the changes are measured from (after a load, a save, Nová).
    void OznacitNezmenenou();
    // Before the line is replaced or the program ends: with changes, asks whether to save them.
    // Uložit goes through Trať > Uložit (its own questions included) and goes on only when the line
    // was saved. Nezmenena when there was nothing to ask.
    enum class TRozhodnuti { Nezmenena, Pokracovat, Zrusit };
    TRozhodnuti RozhodnoutOZmenach();
    // The train list belongs to the line being replaced (Trať > Nová, or Načíst of a line that is
    // not the list's own): asks about its changes, then empties it. False when the user cancelled.
    bool ZavritVlaky();
    bool PrvniZobrazeni_ = true;
    // The line's file text at the last OznacitNezmenenou (nullopt when the writer refused it);
    // ZnamyText_ is false while no line was ever marked so (nothing to compare with).
    std::optional<std::string> UlozenyText_;
    bool ZnamyText_ = false;
};

extern TMainForm* MainForm;
