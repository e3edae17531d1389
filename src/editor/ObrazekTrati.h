#pragma once
// The picture of the line editor: a bitmap that always has the size of the control (so that the
// whole picture can be reached by enlarging the window), and mouse moves and presses reported in
// picture coordinates. Each handler runs inside the guard.
#include "platno/Platno.h"

#include <functional>
#include <memory>

#include <QImage>
#include <QWidget>

class TObrazekTrati : public QWidget {
public:
    explicit TObrazekTrati(QWidget* paRodic = nullptr);

    // The drawing surface over the bitmap; a bitmap of another size than the control is made anew
    // (white) first.
    TPlatno& Platno();
    const QImage& Obraz() const { return Obraz_; }

    // The mouse moved to (x, y) with these buttons held.
    std::function<void(Qt::MouseButtons, int, int)> PriPohybu;
    // A button went down at (x, y).
    std::function<void(Qt::MouseButton, int, int)> PriStisku;
    // A button came up.
    std::function<void(Qt::MouseButton)> PriUvolneni;
    // The bitmap was made anew for a new size of the control and waits to be drawn.
    std::function<void()> PriZmeneVelikosti;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
    void resizeEvent(QResizeEvent* paUdalost) override;
    void mouseMoveEvent(QMouseEvent* paUdalost) override;
    void mousePressEvent(QMouseEvent* paUdalost) override;
    void mouseReleaseEvent(QMouseEvent* paUdalost) override;

private:
    bool PrizpusobitVelikost();

    QImage Obraz_;
    std::unique_ptr<TPlatno> Platno_;
};
