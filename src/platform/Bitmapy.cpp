/*
 * Turns image files into masked pixmaps and paints them in small widgets that pass mouse input on
 * to callbacks. A file name goes through CestaUProgramu, NacistBitmapu and BitmapaSPozadim, and
 * the widgets keep the resulting pixmap for their paintEvent. Callbacks may be left unset; those
 * that are set run inside Chranit.
 */
#include "platform/Bitmapy.h"

#include "platform/SlozkyDat.h"
#include "platform/Strazce.h"

#include <stdexcept>

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

QString CestaUProgramu(const QString& paSoubor) {
    return CestaKDatum(paSoubor);
}

QPixmap BitmapaSPozadim(const QImage& paObraz) {
    // A null image has no corner pixel to sample.
    if (paObraz.isNull())
        return QPixmap();
    QPixmap p = QPixmap::fromImage(paObraz);
    const QRgb pozadi = paObraz.pixel(0, paObraz.height() - 1);
    // MaskInColor makes every pixel of that colour transparent, inside the picture as well as at
    // its edge. For a 16×16 image the sample is pixel (0, 15).
    p.setMask(p.createMaskFromColor(QColor::fromRgb(pozadi), Qt::MaskInColor));
    return p;
}

QPixmap NacistBitmapu(const QString& paSoubor) {
    const QString cesta = CestaUProgramu(paSoubor);
    QImage obraz;
    if (!obraz.load(cesta))
        throw std::runtime_error(("Obrázek " + cesta + " se nepodařilo načíst.").toStdString());
    return BitmapaSPozadim(obraz);
}

// --- TBitmapa ---

TBitmapa::TBitmapa(QWidget* paRodic) : QWidget(paRodic) {}

void TBitmapa::NacistSoubor(const QString& paSoubor) {
    // Loaded into a local first: a throw here leaves Obraz_ and Soubor_ matching each other.
    QPixmap p = NacistBitmapu(paSoubor);
    Obraz_ = std::move(p);
    Soubor_ = paSoubor;
    update();
}

void TBitmapa::paintEvent(QPaintEvent*) {
    if (Obraz_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, Obraz_);
}

void TBitmapa::mousePressEvent(QMouseEvent* paUdalost) {
    // Pressing another button while the left one is held clears the flag, so that click is
    // cancelled.
    Stisknuto_ = paUdalost->button() == Qt::LeftButton;
    QWidget::mousePressEvent(paUdalost);
}

void TBitmapa::mouseReleaseEvent(QMouseEvent* paUdalost) {
    const bool klik = Stisknuto_ && paUdalost->button() == Qt::LeftButton &&
                      rect().contains(paUdalost->position().toPoint());
    // Cleared before the callback, so that whatever it starts finds no press pending.
    Stisknuto_ = false;
    if (klik && PriKliknuti)
        Chranit(PriKliknuti);
}

// --- TBitmapoveTlacitko ---

TBitmapoveTlacitko::TBitmapoveTlacitko(QWidget* paRodic) : TTlacitko(paRodic) {
    // Otherwise Enter in a dialog could press this button merely because it has the focus.
    setAutoDefault(false);
}

void TBitmapoveTlacitko::NastavitZnak(const QPixmap& paZnak, const QString& paPopis) {
    Znak_ = paZnak;
    Popis_ = paPopis;
    update();
}

void TBitmapoveTlacitko::NacistZnak(const QString& paSoubor) {
    NastavitZnak(NacistBitmapu(paSoubor), paSoubor);
}

void TBitmapoveTlacitko::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton volba;
    initStyleOption(&volba);
    // The style draws only the empty button; the glyph is painted over it below.
    volba.text.clear();
    volba.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, volba);
    if (Znak_.isNull())
        return;
    const QPixmap znak = isEnabled() ? Znak_ : QIcon(Znak_).pixmap(Znak_.size(), QIcon::Disabled);
    const int posun = isDown() ? 1 : 0;
    // Centred, one pixel lower and further right while pressed: a 16-pixel glyph on a 40-pixel
    // button starts at 12, or at 13 when down.
    p.drawPixmap((width() - znak.width()) / 2 + posun, (height() - znak.height()) / 2 + posun, znak);
}

// --- TZalamovaciTlacitko ---

void TZalamovaciTlacitko::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton volba;
    initStyleOption(&volba);
    const QString text = volba.text;
    volba.text.clear();
    p.drawControl(QStyle::CE_PushButton, volba);
    // The style does not draw this text, so the greyed colour has to be chosen here.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
               text);
}

// --- TCara ---

TCara::TCara(QWidget* paRodic) : QWidget(paRodic) {}

void TCara::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Barva);
}

// --- TObrazekSMysi ---

TObrazekSMysi::TObrazekSMysi(QWidget* paRodic) : TObrazek(paRodic) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void TObrazekSMysi::mouseMoveEvent(QMouseEvent* paUdalost) {
    // TObrazek paints its image at (0, 0), so widget coordinates are picture coordinates too.
    const QPoint b = paUdalost->position().toPoint();
    if (PriPohybuMysi)
        Chranit([&] { PriPohybuMysi(b.x(), b.y()); });
}

void TObrazekSMysi::mousePressEvent(QMouseEvent* paUdalost) {
    const QPoint b = paUdalost->position().toPoint();
    if (PriStiskuMysi)
        Chranit([&] { PriStiskuMysi(paUdalost->button(), b.x(), b.y()); });
}
