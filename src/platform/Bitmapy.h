#pragma once
// Pictures read from bitmap files beside the program, and the controls that show them: an image
// that takes clicks and a button with a glyph. As in the bitmaps of the usual Windows controls, the
// colour of a bitmap's bottom-left pixel is its background and is not painted.
#include "platform/Ovladace.h"

#include <functional>

#include <QPixmap>
#include <QString>
#include <QWidget>

// paSoubor relative to the folder of the program ("images/L.bmp"), with "/" as separator; an
// installed program finds it in its share folder (see CestaKDatum).
QString CestaUProgramu(const QString& paSoubor);

// Reads the bitmap paSoubor (relative to the folder of the program) afresh from the disk, with its
// background left out. Throws std::runtime_error with a Czech text when it cannot be read.
QPixmap NacistBitmapu(const QString& paSoubor);

// The same for a picture drawn in memory.
QPixmap BitmapaSPozadim(const QImage& paObraz);

// An image that shows a bitmap at its top-left corner and reports left-button clicks.
class TBitmapa : public QWidget {
public:
    explicit TBitmapa(QWidget* paRodic = nullptr);

    // Shows the bitmap file (see NacistBitmapu); on failure the old picture stays and it throws.
    void NacistSoubor(const QString& paSoubor);
    // The file shown last, as it was given; empty before the first one.
    const QString& Soubor() const { return Soubor_; }
    const QPixmap& Obraz() const { return Obraz_; }

    std::function<void()> PriKliknuti;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
    void mousePressEvent(QMouseEvent* paUdalost) override;
    void mouseReleaseEvent(QMouseEvent* paUdalost) override;

private:
    QString Soubor_;
    QPixmap Obraz_;
    bool Stisknuto_ = false;
};

// A push button that shows a glyph instead of a caption, centred and greyed while disabled; it
// carries a number (Tag) for handlers shared by several buttons.
class TBitmapoveTlacitko : public TTlacitko {
public:
    explicit TBitmapoveTlacitko(QWidget* paRodic = nullptr);

    void NastavitZnak(const QPixmap& paZnak, const QString& paPopis = QString());
    // The glyph from a bitmap file (see NacistBitmapu); on failure it throws.
    void NacistZnak(const QString& paSoubor);
    // The bitmap file shown, or the description given with a glyph drawn in memory.
    const QString& Znak() const { return Popis_; }
    const QPixmap& Obraz() const { return Znak_; }

    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;

private:
    QPixmap Znak_;
    QString Popis_;
};

// A push button whose caption is wrapped onto as many lines as its width needs.
class TZalamovaciTlacitko : public TTlacitko {
public:
    explicit TZalamovaciTlacitko(QWidget* paRodic = nullptr) : TTlacitko(paRodic) {}

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
};

// A line shape: a horizontal or vertical line as thick as the control, in the pen colour.
class TCara : public QWidget {
public:
    explicit TCara(QWidget* paRodic = nullptr);
    QColor Barva = Qt::black;

protected:
    void paintEvent(QPaintEvent* paUdalost) override;
};

// A picture with a drawing surface that reports mouse moves and presses in picture coordinates.
class TObrazekSMysi : public TObrazek {
public:
    explicit TObrazekSMysi(QWidget* paRodic = nullptr);

    std::function<void(int paX, int paY)> PriPohybuMysi;
    std::function<void(Qt::MouseButton paTlacitko, int paX, int paY)> PriStiskuMysi;

protected:
    void mouseMoveEvent(QMouseEvent* paUdalost) override;
    void mousePressEvent(QMouseEvent* paUdalost) override;
};
