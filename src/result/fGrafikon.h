#pragma once
// The diagram window: the computed run large, zoomable and movable, with its timetable table;
// print with a preview, export as PNG, SVG, PDF and the table as CSV or to the clipboard.
#include "grafikon/clPopisGrafikonu.h"
#include "result/TiskGrafikonu.h"

#include <string>

#include <QMainWindow>
#include <QPageLayout>

class QAction;
class QComboBox;
class QPagedPaintDevice;
class QPrintPreviewDialog;
class QPrinter;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class TPlochaGrafikonu;

// What the main window hands over after a computation: copied, so that the window never reads a
// line or a train that has changed since.
struct RVysledekJizdy {
    RPopisGrafikonu Popis;
    std::string SouborTrate; // path of the line file, empty for a line never saved
    std::string Vlak;        // the train's data in one line
};

class TGrafikonForm : public QMainWindow {
public:
    explicit TGrafikonForm(QWidget* paRodic = nullptr);

    void NastavitVysledek(const RVysledekJizdy& paVysledek);
    const RVysledekJizdy& Vysledek() const { return Vysledek_; }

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
    void ObnovitTabulku();
    void ObnovitCasy();
    RHlavickaTisku Hlavicka() const;
    QPageLayout RozvrzeniStrany() const;
    QString VybratSoubor(const QString& paFiltr, const QString& paPripona);
    void Zapsat(const QString& paSoubor, const QByteArray& paObsah);

    RVysledekJizdy Vysledek_;
};
