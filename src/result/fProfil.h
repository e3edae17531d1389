#pragma once
// The speed profile window: the run's speed over km with the allowed limit, the stops and the
// gradient; pointing at a segment tells why the train runs there as it does, clicking selects it
// (and tells the diagram window). Print with a preview, export as PNG, SVG and PDF.
#include "grafikon/clProfilRychlosti.h"

#include <functional>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QWidget>

class QAction;
class QLabel;
class QPagedPaintDevice;
class QPrintPreviewDialog;
class QPrinter;

class TPlochaProfilu : public QWidget {
public:
    explicit TPlochaProfilu(QWidget* paRodic = nullptr);
    void NastavitPopis(const RPopisProfilu& paPopis);
    const RPopisProfilu& Popis() const { return Popis_; }
    std::optional<size_t> Vybrany;
    std::optional<size_t> PodUkazatelem;
    std::function<void(std::optional<size_t>)> PriNajeti; // the pointer came over another segment
    std::function<void(size_t)> PriVyberu;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
    void mouseMoveEvent(QMouseEvent* paUdalost) override;
    void mousePressEvent(QMouseEvent* paUdalost) override;
    bool event(QEvent* paUdalost) override;

private:
    RPopisProfilu Popis_;
};

class TProfilForm : public QMainWindow {
public:
    explicit TProfilForm(QWidget* paRodic = nullptr);

    // paSouborTrate names the exported files.
    void NastavitProfil(const RPopisProfilu& paPopis, const std::string& paSouborTrate);
    void Vybrat(std::optional<size_t> paUsek); // as a click on it
    // Told the segment's km stretch when the user selects one.
    std::function<void(double paOd, double paDo)> PriVyberuUseku;

    void ExportovatPng();
    void ExportovatSvg();
    void ExportovatPdf();
    void Tisknout();
    int VykreslitTisk(QPagedPaintDevice& paZarizeni) const;
    QPrintPreviewDialog* VytvoritNahled(QPrinter* paTiskarna);

    TPlochaProfilu* Plocha;
    QLabel* lblVysvetleni;
    QAction* acTisk;
    QAction* acPng;
    QAction* acSvg;
    QAction* acPdf;

private:
    QString VybratSoubor(const QString& paFiltr, const QString& paPripona);
    void Zapsat(const QString& paSoubor, const QByteArray& paObsah);
    void Ukazat(std::optional<size_t> paUsek);
    std::string SouborTrate_;
};
