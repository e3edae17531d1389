/*
 * Keeps a bitmap as large as the widget, hands out a drawing surface over it and passes mouse
 * input on to callbacks. Drawing goes into Obraz_ through Platno_, and paintEvent merely copies
 * the bitmap to the screen. A callback that is not set is skipped.
 */
#include "editor/ObrazekTrati.h"

#include "platform/Strazce.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

TObrazekTrati::TObrazekTrati(QWidget* paRodic) : QWidget(paRodic) {
    setMouseTracking(true); // moves without a button held highlight what is under the mouse
    // paintEvent covers the whole widget itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TObrazekTrati::PrizpusobitVelikost() {
    // At least 1 × 1, because a QImage with no width or height is null and cannot be drawn on.
    const QSize velikost(std::max(1, width()), std::max(1, height()));
    if (Platno_ && Obraz_.size() == velikost)
        return false;
    Obraz_ = QImage(velikost, QImage::Format_RGB32);
    Obraz_.fill(Qt::white);
    Platno_ = std::make_unique<TPlatno>(&Obraz_);
    Platno_->Pismo = font();
    // True tells resizeEvent that the old drawing is gone and has to be made again.
    return true;
}

TPlatno& TObrazekTrati::Platno() {
    PrizpusobitVelikost();
    update(); // whoever asks for the surface is about to draw on it
    return *Platno_;
}

void TObrazekTrati::paintEvent(QPaintEvent*) {
    Chranit([&] {
        QPainter p(this);
        if (Obraz_.isNull())
            p.fillRect(rect(), Qt::white);
        else
            p.drawImage(0, 0, Obraz_);
    });
}

void TObrazekTrati::resizeEvent(QResizeEvent* paUdalost) {
    QWidget::resizeEvent(paUdalost);
    Chranit([&] {
        // If Platno() has already adapted the bitmap to this size, nothing was made anew here and
        // the callback stays silent.
        if (PrizpusobitVelikost() && PriZmeneVelikosti)
            PriZmeneVelikosti();
    });
}

void TObrazekTrati::mouseMoveEvent(QMouseEvent* paUdalost) {
    const QPoint bod = paUdalost->position().toPoint();
    const Qt::MouseButtons tlacitka = paUdalost->buttons();
    Chranit([&] {
        if (PriPohybu)
            PriPohybu(tlacitka, bod.x(), bod.y());
    });
}

void TObrazekTrati::mousePressEvent(QMouseEvent* paUdalost) {
    const QPoint bod = paUdalost->position().toPoint();
    const Qt::MouseButton tlacitko = paUdalost->button();
    Chranit([&] {
        if (PriStisku)
            PriStisku(tlacitko, bod.x(), bod.y());
    });
}

void TObrazekTrati::mouseReleaseEvent(QMouseEvent* paUdalost) {
    const Qt::MouseButton tlacitko = paUdalost->button();
    Chranit([&] {
        if (PriUvolneni)
            PriUvolneni(tlacitko);
    });
}
