#pragma once
// The diagram as a widget: drawn to fill it, zoomed with Ctrl+wheel and the +/− keys around the
// pointer, moved by dragging (or the wheel: up and down, with Shift left and right), a tooltip
// on every timed point of a run. A click on a train's line (without dragging) announces the train.
#include "grafikon/clKresleniGrafikonu.h"

#include <functional>
#include <optional>
#include <utility>

#include <QWidget>

class TPlochaGrafikonu : public QWidget {
public:
    explicit TPlochaGrafikonu(QWidget* paRodic = nullptr);

    void NastavitPopis(const RPopisGrafikonu& paPopis); // shows it whole
    const RPopisGrafikonu& Popis() const { return Popis_; }
    const RPohledGrafikonu& Pohled() const { return Pohled_; }
    void NastavitPohled(const RPohledGrafikonu& paPohled);
    void Prizpusobit(); // every run whole
    // paKrat > 1 brings closer; the world point under paStred stays where it is.
    void Priblizit(double paKrat, QPointF paStred);
    void Posunout(QPointF paOPixely);
    TRozvrzeniGrafikonu Rozvrzeni() const;
    // A stretch of the line (km from, km to) marked over the whole time axis: the segment picked
    // in the speed profile. A new description takes the mark away; nullopt too.
    void ZvyraznitUsek(std::optional<std::pair<double, double>> paKm);
    const std::optional<std::pair<double, double>>& Zvyrazneni() const { return Zvyrazneni_; }
    // A train list's picture: the highlighted train and the conflict picked in the list, kept
    // in the description and redrawn, the view unchanged.
    void ZvyraznitJizdu(std::optional<size_t> paJizda);
    void VybratKonflikt(std::optional<size_t> paKonflikt);
    // A click on a train's line, with the run's index; the window decides what it means.
    std::function<void(size_t)> PriKliknutiNaJizdu;

    static constexpr double VelikostPisma = 12;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
    void wheelEvent(QWheelEvent* paUdalost) override;
    void keyPressEvent(QKeyEvent* paUdalost) override;
    void mousePressEvent(QMouseEvent* paUdalost) override;
    void mouseMoveEvent(QMouseEvent* paUdalost) override;
    void mouseReleaseEvent(QMouseEvent* paUdalost) override;
    bool event(QEvent* paUdalost) override;

private:
    QPointF StredPriblizeni() const;

    RPopisGrafikonu Popis_;
    RPohledGrafikonu Pohled_;
    std::optional<QPointF> Tazeni_;
    std::optional<QPointF> Stisk_; // where the left button went down, for telling a click from a drag
    std::optional<std::pair<double, double>> Zvyrazneni_;
};
