#pragma once
// The window "Vlaky": the train list of the line, one row per train (number, kind, from, to,
// departure, the computed arrival at the end, conflicts). Trains are added from the main window's
// train and route, copied, edited in the main window and taken back from it, removed, sorted, and
// computed all at once through the core; the list is loaded and saved as its own file and asks
// before its changes are lost.
#include "platform/DialogSouboru.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVlak.h"
#include "vlaky/clVypocetVlaku.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QTableWidget;
class TGrafikonForm;
class TPole;

class TVlakyForm : public QMainWindow {
public:
    explicit TVlakyForm(QWidget* paRodic = nullptr);
    ~TVlakyForm() override;

    // The list and the file it was last loaded from or saved to (empty for a list never saved).
    const RSeznamVlaku& Seznam() const { return Seznam_; }
    const QString& SouborVlaku() const { return Soubor_; }
    // Something was added, removed, edited or reordered since the last load, save or Nový.
    bool Zmeneny() const { return Zmeneny_; }

    // Before the list is replaced (another list loaded, the line replaced, the program closed):
    // with changes, asks whether to save them; Uložit goes through Uložit (its own questions
    // included) and goes on only when the list was saved.
    enum class ERozhodnuti { Nezmeneny, Pokracovat, Zrusit };
    ERozhodnuti RozhodnoutOZmenach();
    // The line the list belongs to was replaced: an empty list, no file (asked before, if need be).
    void ZavritSeznam();
    // Whether the line file paSoubor (absolute) is the list's own: the line its file names, or for
    // a list that names none, the line loaded now (SouborTrate). Loading it again keeps the list.
    bool PatriKTrati(const QString& paSoubor) const;
    // Soubor > Načíst of paSoubor without the dialog (the last files, the command line): asks about
    // the changes first; a file that is gone says so and offers to leave the last files.
    void OtevritSoubor(const QString& paSoubor);
    // The line or the normative changed: what was computed no longer holds.
    void ZahoditVysledky();

    // Commands of the window.
    void miNovyClick();
    void miNacistClick();
    void miUlozitClick();
    void miUlozitJakoClick();
    void miPridatClick();
    void miKopirovatClick();
    void miUpravitClick();
    void miPrevzitClick();
    void miOdebratClick();
    void miRaditOdjezdClick();
    void miRaditCisloClick();
    // Every train through the core (VypocitatVlaky), then their conflicts (NajitKonflikty).
    void miPocitatVseClick();
    // The diagram of every train with its conflicts, in a window of its own that follows the list;
    // the selected train highlighted there, a train picked there selected here.
    void miGrafikonClick();
    // The fields of the selected train, checked when the focus leaves them or Enter is pressed;
    // False when the text was refused (it said why and the field shows the train's value again).
    bool ledCisloExit();
    bool ledOdjezdExit();

    // The selected row (-1 for none) and selecting one as a click would.
    int Vybrany() const;
    void Vybrat(int paRadek);

    // What was computed, for the diagram of all trains: the run of train paVlak of Seznam() as
    // Počítat vše left it (nullptr when it was not computed since the train last changed; a run
    // that failed has its Chyba), and the conflicts of the computed runs, their train indices
    // into Seznam(). Both follow every change of the list: a departure moved or the order
    // changed keeps the runs and checks the conflicts again; an edited, added or copied train has
    // no run until the next Počítat vše; a changed line or normative drops them all.
    const RVypocetVlaku* Vypocet(size_t paVlak) const;
    const RVysledekKonfliktu& Konflikty() const { return Konflikty_; }
    // Called after each such change (and after Počítat vše), so that a diagram can follow.
    std::function<void()> PriZmeneVysledku;

    // What the main window does for the list, connected at start-up. ZHlavnihoOkna writes the main
    // window's train data and route into the train (False when it could not; it said why),
    // PriUprave fills the main window from a train, SouborTrate names the line loaded there
    // (empty if none).
    std::function<bool(RVlak& paVlak)> ZHlavnihoOkna;
    std::function<bool(const RVlak& paVlak)> PriUprave;
    std::function<QString()> SouborTrate;

    QLabel* lblSoubor;
    QLabel* lblVysledek;
    QTableWidget* stgVlaky;
    TPole* ledCislo;
    TPole* ledOdjezd;
    TDialogSouboru OpenDialog{TDialogSouboru::TDruh::Otevrit};
    TDialogSouboru SaveDialog{TDialogSouboru::TDruh::Ulozit};

    QAction* miNovy;
    QAction* miNacist;
    QAction* miUlozit;
    QAction* miUlozitJako;
    QAction* miPridat;
    QAction* miKopirovat;
    QAction* miUpravit;
    QAction* miPrevzit;
    QAction* miOdebrat;
    QAction* miRaditOdjezd;
    QAction* miRaditCislo;
    QAction* miPocitatVse;
    QAction* miGrafikon;
    // The separator and the places of the last files in Soubor, hidden while unused.
    QList<QAction*> miNedavne;
    TGrafikonForm* GrafikonForm = nullptr; // a child of this window, made on first use

    static const QString FiltrSouboru;

protected:
    void showEvent(QShowEvent* paUdalost) override;

private:
    template <class F> void Pripojit(QAction* paAkce, F paObsluha);
    bool PouzitPole();
    void VytvoritOvladace();
    void VytvoritMenu();
    // The table, the fields, the title and the enabled commands from the list.
    void Obnovit();
    void ObnovitRadek(int paRadek);
    void ObnovitPole();
    void ObnovitNadpis();
    void Zmenit();
    // Writes to Soubor_ and says how it went; True on success.
    bool UlozitDo(const QString& paSoubor);
    // Reads paSoubor (absolute) into the window and says how it went, as Načíst does after its
    // dialog; a file refused as a whole replaces nothing. True when it was read.
    bool NacistSoubor(const QString& paSoubor);
    void ObnovitNedavne();
    // The order of the list given as the old indices, results moved along.
    void Preskupit(const std::vector<size_t>& paPoradi);
    // Whether the selected train is there; otherwise says so.
    bool JeVybrany();

    RSeznamVlaku Seznam_;
    QString Soubor_;
    bool Zmeneny_ = false;
    // The file did not give the whole list (records refused): Uložit asks before writing over it.
    bool NeuplnySoubor_ = false;
    bool PrvniZobrazeni_ = true;
    // The conflicts of the runs there are, their counts per train and the summary below the table.
    void ZkontrolovatKonflikty();
    // The open diagram drawn again from the list (its view kept), or its highlight alone.
    void ObnovitGrafikon();
    void ZvyraznitVGrafikonu();

    // Per train (in the list's order), its last run, if it still holds, and its conflicts.
    struct RStavVlaku {
        std::unique_ptr<RVypocetVlaku> Vypocet;
        std::int32_t OdjezdVypoctu = 0; // the departure the run was computed for
        int Konfliktu = 0;
        QString TextKonfliktu; // their messages, one a line
    };
    std::vector<RStavVlaku> Stav_;
    RVysledekKonfliktu Konflikty_;
};

extern TVlakyForm* VlakyForm;

// A time of day as the list shows it: "07:05:00", a time past midnight with "+1" and so on.
QString TextCasuVlaku(std::int32_t paSekundy);
// "7:05", "07:05:30" → seconds after midnight; nullopt for anything else (hours 0–23).
std::optional<std::int32_t> CasVlakuZTextu(const QString& paText);
