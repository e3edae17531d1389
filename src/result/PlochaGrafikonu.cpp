/*
 * Shows a diagram through a movable window of time and distance. Wheel, keys and drags are turned
 * from pixels into a new view, which Priblizit and Posunout hand to NastavitPohled; that one
 * limits the spans and asks for a repaint. Painting, tooltips and clicks each build the layout
 * afresh from Popis_, Pohled_ and the widget's size, so what is hit is what was drawn.
 */
#include "result/PlochaGrafikonu.h"

#include "grafikon/clTabulkaJizdy.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace {

// Bounds of a view: from a minute to two weeks, from 50 m to a few times the line.
constexpr double NejkratsiCas = 60, NejdelsiCas = 14 * 24 * 3600;
constexpr double NejkratsiUsek = 0.05;

} // namespace

TPlochaGrafikonu::TPlochaGrafikonu(QWidget* paRodic) : QWidget(paRodic) {
    setObjectName(QStringLiteral("imgVelkyGrafikon"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(200, 150);
    // Qt then leaves the background uncleared before paintEvent, so the drawing has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlochaGrafikonu::NastavitPopis(const RPopisGrafikonu& paPopis) {
    Popis_ = paPopis;
    Zvyrazneni_.reset();
    // Comes after Popis_ is replaced, because both the fitted view and its limits are read from
    // there.
    Prizpusobit();
}

void TPlochaGrafikonu::ZvyraznitUsek(std::optional<std::pair<double, double>> paKm) {
    Zvyrazneni_ = paKm;
    update();
}

void TPlochaGrafikonu::ZvyraznitJizdu(std::optional<size_t> paJizda) {
    // An index past the last run counts as no highlight, so Popis_ never keeps one that points
    // outside Jizdy.
    Popis_.Zvyraznena = paJizda && *paJizda < Popis_.Jizdy.size() ? paJizda : std::nullopt;
    update();
}

void TPlochaGrafikonu::VybratKonflikt(std::optional<size_t> paKonflikt) {
    Popis_.VybranyKonflikt = paKonflikt && *paKonflikt < Popis_.Konflikty.size() ? paKonflikt : std::nullopt;
    update();
}

void TPlochaGrafikonu::NastavitPohled(const RPohledGrafikonu& paPohled) {
    RPohledGrafikonu p = paPohled;
    const RPohledGrafikonu cely = CelyPohled(Popis_);
    const double delka = std::clamp(p.DoCasu - p.OdCasu, NejkratsiCas, NejdelsiCas);
    p.DoCasu = p.OdCasu + delka;
    // A line of 20 km may be zoomed out to 80 km. The floor of 1 km serves very short lines and
    // keeps the upper limit above NejkratsiUsek, as std::clamp requires.
    const double nejdelsiUsek = std::max(1.0, 4 * (cely.DoPolohy - cely.OdPolohy));
    const double usek = std::clamp(p.DoPolohy - p.OdPolohy, NejkratsiUsek, nejdelsiUsek);
    p.DoPolohy = p.OdPolohy + usek;
    // A view with an infinite or NaN start is dropped and the former one stays.
    if (std::isfinite(p.OdCasu) && std::isfinite(p.OdPolohy))
        Pohled_ = p;
    update();
}

void TPlochaGrafikonu::Prizpusobit() {
    NastavitPohled(CelyPohled(Popis_));
}

TRozvrzeniGrafikonu TPlochaGrafikonu::Rozvrzeni() const {
    return TRozvrzeniGrafikonu(Popis_, Pohled_, QRectF(rect()), VelikostPisma);
}

void TPlochaGrafikonu::Priblizit(double paKrat, QPointF paStred) {
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(paKrat > 0))
        return;
    const TRozvrzeniGrafikonu r = Rozvrzeni();
    const double t = r.Cas(paStred.x()), km = r.Poloha(paStred.y());
    RPohledGrafikonu p = Pohled_;
    // Each edge keeps its distance from the fixed point divided by paKrat: 0 to 3600 s around 900
    // s at factor 2 becomes 450 to 2250 s.
    p.OdCasu = t - (t - p.OdCasu) / paKrat;
    p.DoCasu = t + (p.DoCasu - t) / paKrat;
    p.OdPolohy = km - (km - p.OdPolohy) / paKrat;
    p.DoPolohy = km + (p.DoPolohy - km) / paKrat;
    // At a bound the span stops; keep the point under the pointer where it was.
    const double delka = std::clamp(p.DoCasu - p.OdCasu, NejkratsiCas, NejdelsiCas);
    if (delka != p.DoCasu - p.OdCasu) {
        // The share is taken from the old view. Zooming 0 to 100 s around 25 s by 2 would leave 50
        // s; the bound makes it 60 s, and the share 0.25 puts it at 10 to 70 s. NastavitPohled
        // alone would only move the end and let the point slip.
        const double podil = (t - Pohled_.OdCasu) / (Pohled_.DoCasu - Pohled_.OdCasu);
        p.OdCasu = t - podil * delka;
        p.DoCasu = p.OdCasu + delka;
    }
    const double usek = std::max(p.DoPolohy - p.OdPolohy, NejkratsiUsek);
    if (usek != p.DoPolohy - p.OdPolohy) {
        const double podil = (km - Pohled_.OdPolohy) / (Pohled_.DoPolohy - Pohled_.OdPolohy);
        p.OdPolohy = km - podil * usek;
        p.DoPolohy = p.OdPolohy + usek;
    }
    NastavitPohled(p);
}

void TPlochaGrafikonu::Posunout(QPointF paOPixely) {
    const TRozvrzeniGrafikonu r = Rozvrzeni();
    // Zero minus the offset: the view moves against the drag, so the picture follows the hand.
    const double dt = r.Cas(0) - r.Cas(paOPixely.x());
    const double dkm = r.Poloha(0) - r.Poloha(paOPixely.y());
    RPohledGrafikonu p = Pohled_;
    p.OdCasu += dt;
    p.DoCasu += dt;
    p.OdPolohy += dkm;
    p.DoPolohy += dkm;
    NastavitPohled(p);
}

void TPlochaGrafikonu::paintEvent(QPaintEvent*) {
    QPainter malir(this);
    malir.setRenderHint(QPainter::TextAntialiasing, true);
    const TRozvrzeniGrafikonu r = Rozvrzeni();
    KresliGrafikon(malir, Popis_, r);
    if (Zvyrazneni_) {
        // Translucent over the run, at least two pixels high so that a short stretch still shows.
        double y1 = r.Y(Zvyrazneni_->first), y2 = r.Y(Zvyrazneni_->second);
        if (y1 > y2)
            std::swap(y1, y2);
        if (y2 - y1 < 2)
            y2 = y1 + 2;
        // Cut to the plotting area, so a stretch scrolled out of view gives an empty rectangle and
        // paints nothing.
        const QRectF pas = QRectF(r.Pole.left(), y1, r.Pole.width(), y2 - y1).intersected(r.Pole);
        if (!pas.isEmpty())
            malir.fillRect(pas, QColor(255, 170, 0, 90));
    }
}

void TPlochaGrafikonu::wheelEvent(QWheelEvent* paUdalost) {
    const QPoint krok = paUdalost->angleDelta();
    if (paUdalost->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch is 120 units: one notch forward zooms by 1.25, one back by 0.8, two
        // forward by 1.5625. Finer devices get the matching fraction.
        Priblizit(std::pow(1.25, krok.y() / 120.0), paUdalost->position());
    } else if (paUdalost->modifiers() & Qt::ShiftModifier) {
        Posunout(QPointF(krok.y() / 2.0, 0));
    } else {
        Posunout(QPointF(krok.x() / 2.0, krok.y() / 2.0));
    }
    paUdalost->accept();
}

QPointF TPlochaGrafikonu::StredPriblizeni() const {
    const QPoint kurzor = mapFromGlobal(QCursor::pos());
    return rect().contains(kurzor) ? QPointF(kurzor) : QRectF(rect()).center();
}

void TPlochaGrafikonu::keyPressEvent(QKeyEvent* paUdalost) {
    switch (paUdalost->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        Priblizit(1.25, StredPriblizeni());
        break;
    case Qt::Key_Minus:
        Priblizit(1 / 1.25, StredPriblizeni());
        break;
    default:
        // The return below skips accept(), so a key not used here stays as the base class left it
        // and can still reach the parent.
        QWidget::keyPressEvent(paUdalost);
        return;
    }
    paUdalost->accept();
}

void TPlochaGrafikonu::mousePressEvent(QMouseEvent* paUdalost) {
    if (paUdalost->button() == Qt::LeftButton) {
        Tazeni_ = paUdalost->position();
        Stisk_ = paUdalost->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void TPlochaGrafikonu::mouseMoveEvent(QMouseEvent* paUdalost) {
    // Mouse tracking also delivers moves with no button held, hence the test of the buttons as
    // well as of Tazeni_.
    if (Tazeni_ && (paUdalost->buttons() & Qt::LeftButton)) {
        Posunout(paUdalost->position() - *Tazeni_);
        // Each move shifts by the step since the last one, for the view has already taken the
        // earlier steps.
        Tazeni_ = paUdalost->position();
    }
}

void TPlochaGrafikonu::mouseReleaseEvent(QMouseEvent* paUdalost) {
    if (paUdalost->button() == Qt::LeftButton) {
        Tazeni_.reset();
        unsetCursor();
        const std::optional<QPointF> stisk = std::exchange(Stisk_, std::nullopt);
        // Counted from the press, across plus down: 2 and 1 pixels still make a click, 2 and 2 a
        // drag. Such a small move has already shifted the view, so the run is sought in the
        // present layout.
        if (stisk && (paUdalost->position() - *stisk).manhattanLength() < 4 && PriKliknutiNaJizdu)
            if (const std::optional<size_t> jizda = NajitJizdu(Popis_, Rozvrzeni(), paUdalost->position()))
                PriKliknutiNaJizdu(*jizda);
    }
}

bool TPlochaGrafikonu::event(QEvent* paUdalost) {
    if (paUdalost->type() == QEvent::ToolTip) {
        auto* napoveda = static_cast<QHelpEvent*>(paUdalost);
        const std::optional<RZasahBodu> zasah = NajitBod(Popis_, Rozvrzeni(), napoveda->pos(), 7);
        if (zasah) {
            // A train of a list is named first; the single run has no number.
            const RJizdaGrafikonu& jizda = Popis_.Jizdy[zasah->Jizda];
            const std::string text =
                (jizda.Cislo.empty() ? "" : jizda.Cislo + "\n") + TextBodu(jizda, zasah->Bod, Oddelovac());
            QToolTip::showText(napoveda->globalPos(), QString::fromStdString(text), this);
        } else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(paUdalost);
}
