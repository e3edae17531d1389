#pragma once
// A drawing surface over a QImage with a pen, a brush and a font colour.
//
// Pixel rules (all coordinates in whole pixels of the picture):
// - LineTo paints from the pen position up to, but not including, the target point, then stands
//   the pen on the target. A pen of width w paints, for every point of the line, the square from
//   -(w / 2) to (w - 1) / 2 around it: width 2 covers the point and its left/upper neighbour.
// - Dashed pens paint 18 pixels, skip 6, counted along the line from its first pixel.
// - Rectangle(x1, y1, x2, y2) fills x1..x2-1 × y1..y2-1 with the brush and draws its outline
//   along the columns x1 and x2-1 and the rows y1 and y2-1 with the pen, widened as above.
// - FillRect fills x1..x2-1 × y1..y2-1 with the brush colour.
// - TextOut writes with its top-left corner at the point, over an opaque box of the brush colour.
// Everything outside the picture is clipped.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

enum class TStylPera { Plne, Carkovane };

class TPlatno {
public:
    explicit TPlatno(QImage* paObraz);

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

    // The font every picture starts with: figures about 13 pixels high.
    static QFont VychoziPismo();

private:
    void Bod(int paX, int paY, QRgb paBarva);
    void Razitko(int paX, int paY, QRgb paBarva);        // one point of a pen of SirkaPera
    void Usecka(int paX1, int paY1, int paX2, int paY2); // without its end point

    QImage* Obraz_;
    QPoint Pero_{0, 0};
};
