#pragma once
// The window "Vlaky": the train list of the line, one row per train (number, kind, from, to,
// departure, the computed arrival at the end, conflicts). Trains are added from the main window's
// train and route, copied, edited in the main window and taken back from it, removed, sorted; the
// list is loaded and saved as its own file and asks before its changes are lost.
#include "platform/DialogSouboru.h"
#include "vlaky/clVlak.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QTableWidget;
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
    // The line or the normative changed: what was computed no longer holds.
    void ZahoditVysledky();

    // Commands of the window.
    void miNovyClick();
    void miNacistClick();
    void miUlozitClick();
    void miUlozitJakoClick();
    void miPridatClick();
    void miKopirovatClick();
    void miPrevzitClick();
    void miOdebratClick();
    void miRaditOdjezdClick();
    void miRaditCisloClick();
    // The fields of the selected train, checked when the focus leaves them.
    void ledCisloExit();
    void ledOdjezdExit();

    // The selected row (-1 for none) and selecting one as a click would.
    int Vybrany() const;
    void Vybrat(int paRadek);

    // What the main window does for the list, connected at start-up. ZHlavnihoOkna writes the main
    // window's train data and route into the train (False when it could not; it said why),
    // SouborTrate names the line loaded there (empty if none).
    std::function<bool(RVlak& paVlak)> ZHlavnihoOkna;
    std::function<QString()> SouborTrate;

    QLabel* lblSoubor;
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
    QAction* miPrevzit;
    QAction* miOdebrat;
    QAction* miRaditOdjezd;
    QAction* miRaditCislo;

    static const QString FiltrSouboru;

private:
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
    // The order of the list given as the old indices, results moved along.
    void Preskupit(const std::vector<size_t>& paPoradi);
    // Whether the selected train is there; otherwise says so.
    bool JeVybrany();

    RSeznamVlaku Seznam_;
    QString Soubor_;
    bool Zmeneny_ = false;
    // The file did not give the whole list (records refused): Uložit asks before writing over it.
    bool NeuplnySoubor_ = false;
    // Per train, what the last computation gave: the arrival at the end (s after midnight).
    struct RStavVlaku {
        std::optional<std::int32_t> Prijezd;
        QString Chyba;
        std::optional<int> Konfliktu;
    };
    std::vector<RStavVlaku> Stav_;
};

extern TVlakyForm* VlakyForm;

// A time of day as the list shows it: "07:05:00", a time past midnight with "+1" and so on.
QString TextCasuDne(std::int32_t paSekundy);
// "7:05", "07:05:30" → seconds after midnight; nullopt for anything else (hours 0–23).
std::optional<std::int32_t> CasDneZTextu(const QString& paText);
