#pragma once
// The diagram window: the computed run large, zoomable and movable, with its timetable table;
// print with a preview, export as PNG, SVG, PDF and the table as CSV or to the clipboard. It shows a
// train list's picture too: every train on times of day, one highlighted with its timetable, and
// the conflicts listed beside it; picking one moves the view onto it.
#include "grafikon/clPopisGrafikonu.h"
#include "result/TiskGrafikonu.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPageLayout>

class QAction;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrintPreviewDialog;
class QPrinter;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class TPlochaGrafikonu;
class TTabulkaKonfliktu;

// What the main window hands over after a computation: copied, so that the window never reads a
// line or a train that has changed since.
struct RVysledekJizdy {
    RPopisGrafikonu Popis;
    std::string SouborTrate; // path of the line file, empty for a line never saved
    std::string Vlak;        // the train's data in one line
};

// What the train list's window hands over: the diagram of all its trains, copied as well.
struct RVysledekVlaku {
    RPopisGrafikonu Popis;   // PopsatVlaky: run i is train i
    std::string SouborTrate; // path of the line file, empty for a line never saved
    std::string SouborVlaku; // path of the train list, empty for a list never saved
};

class TGrafikonForm : public QMainWindow {
public:
    explicit TGrafikonForm(QWidget* paRodic = nullptr);

    void NastavitVysledek(const RVysledekJizdy& paVysledek);
    const RVysledekJizdy& Vysledek() const { return Vysledek_; }

    // A train list's picture instead of one run. Highlight and conflict come from paVysledek;
    // the whole day the trains use is shown, or the view stays where it is (the list changed).
    void ZobrazitVlaky(const RVysledekVlaku& paVysledek, bool paPonechatPohled = false);
    bool ZobrazujeVlaky() const { return Vlaky_; }
    // Train paVlak highlighted (nullopt: none) and its timetable in the table; the view stays.
    void ZvyraznitVlak(std::optional<size_t> paVlak);
    // Conflict paKonflikt's mark drawn stronger, the view moved and zoomed onto its place and time.
    void UkazatKonflikt(size_t paKonflikt);
    // The user highlighted a train of the list (chooser or click), or none.
    std::function<void(std::optional<size_t>)> PriZvyrazneni;

    // Commands of the window.
    void Prizpusobit();
    void ZobrazitCasoveOkno(); // the time window of tedOd … tedDo
    void KopirovatTabulku();   // the selected rows, or all, as tab-separated text
    void ExportovatPng();
    void ExportovatSvg();
    void ExportovatPdf();
    void ExportovatCsv();
    void Tisknout(); // the preview dialog, from which the user prints

    // The printed pages of the current time window on paZarizeni (a printer, a PDF writer).
    int VykreslitTisk(QPagedPaintDevice& paZarizeni) const;
    // The preview dialog, shown non-modally for the caller (tests) or modally by Tisknout.
    QPrintPreviewDialog* VytvoritNahled(QPrinter* paTiskarna);
    // Today's date unless set (tests fix it).
    QString Datum;

    TPlochaGrafikonu* Plocha;
    QTableWidget* tblJizdniRad;
    TTabulkaKonfliktu* tblKonflikty; // shown for a train list
    QComboBox* cbVlak;               // the highlighted train of a list, "(žádný)" first
    QTimeEdit* tedOdjezd;
    QTimeEdit* tedOd;
    QTimeEdit* tedDo;
    QSpinBox* sbSirka;
    QSpinBox* sbVyska;
    QComboBox* cbMeritko;
    QComboBox* cbPapir;
    QComboBox* cbOrientace;
    QAction* acPrizpusobit;
    QAction* acPriblizit;
    QAction* acOddalit;
    QAction* acCasoveOkno;
    QAction* acTisk;
    QAction* acPng;
    QAction* acSvg;
    QAction* acPdf;
    QAction* acCsv;
    QAction* acKopirovat;

private:
    void ZmenitOdjezd();
    void PrepnoutRezim(bool paVlaky);
    // The run whose timetable the table shows: the single run, or the highlighted train of a list.
    const RJizdaGrafikonu* ZobrazenaJizda() const;
    void ObnovitTabulku();
    void ObnovitCasy();
    RHlavickaTisku Hlavicka() const;
    QPageLayout RozvrzeniStrany() const;
    QString VybratSoubor(const QString& paFiltr, const QString& paPripona);
    void Zapsat(const QString& paSoubor, const QByteArray& paObsah);

    RVysledekJizdy Vysledek_;
    bool Vlaky_ = false;
    std::string SouborVlaku_;
    QAction* acOdjezd_ = nullptr; // the departure field's place in the toolbar
    QAction* acVlak_ = nullptr;   // the train chooser's place in the toolbar
    QLabel* lblKonflikty_ = nullptr;
    QWidget* panelKonfliktu_ = nullptr;
};
