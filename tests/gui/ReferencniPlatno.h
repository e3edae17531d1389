#pragma once
// The canvas as it was before its pixel work was made fast: every pixel through scanLine(), lines
// walked from their first point, a painter per text and ellipse, the text shaped every time. Kept
// as the reference the tests compare the canvas (and the pictures drawn on it) with, pixel for
// pixel.
#include "platno/Platno.h"

class TReferencniPlatno {
public:
    explicit TReferencniPlatno(QImage* paObraz);

    void MoveTo(int paX, int paY);
    void LineTo(int paX, int paY);
    QPoint PozicePera() const { return Pero_; }
    void Rectangle(int paX1, int paY1, int paX2, int paY2);
    void FillRect(int paX1, int paY1, int paX2, int paY2);
    void Ellipse(int paX1, int paY1, int paX2, int paY2);
    void TextOut(int paX, int paY, const QString& paText);
    int VyskaTextu() const;

    int Sirka() const { return Obraz_->width(); }
    int Vyska() const { return Obraz_->height(); }
    QImage& Obraz() { return *Obraz_; }

    QColor BarvaPera = Qt::black;
    int SirkaPera = 1;
    TStylPera StylPera = TStylPera::Plne;
    QColor BarvaStetce = Qt::white;
    QColor BarvaPisma = Qt::black;
    QFont Pismo;

    static QFont VychoziPismo() { return TPlatno::VychoziPismo(); }

private:
    void Bod(int paX, int paY, QRgb paBarva);
    void Razitko(int paX, int paY, QRgb paBarva);        // one point of a pen of SirkaPera
    void Usecka(int paX1, int paY1, int paX2, int paY2); // without its end point

    QImage* Obraz_;
    QPoint Pero_{0, 0};
};
