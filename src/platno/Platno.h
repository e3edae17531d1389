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
//
// Speed: pixels are written straight into the picture's memory; a line is walked only over the
// part that can show; a text is shaped once per font and kept (its width and glyphs), and a text
// or an ellipse wholly beside the picture is not drawn. While a TKresba lives, the texts and
// ellipses share one painter instead of opening one each.
#include <memory>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

class QPainter;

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

    // One painter for all texts and ellipses drawn on paPlatno while it lives (a frame); the
    // picture must stay the same object meanwhile. Nested ones use the outer one's painter.
    class TKresba {
    public:
        explicit TKresba(TPlatno& paPlatno);
        ~TKresba();
        TKresba(const TKresba&) = delete;
        TKresba& operator=(const TKresba&) = delete;

    private:
        TPlatno& Platno_;
        std::unique_ptr<QPainter> Vlastni_; // opened by this one, else empty
    };

private:
    // A shaped text of the font in PismoTextu_: its box width, and its glyphs with their
    // baseline at 0 (none when the text is left to the painter's drawText). Snimek is the box as
    // TextOut leaves it for the brush and font colours Stetec and Barva, kept only when no ink
    // falls outside the box: then the box alone is the text's whole mark, wherever it stands.
    struct RText {
        int Sirka = 0;
        bool Glyfy = false;
        QList<QGlyphRun> Behy;
        bool Vyzkouseno = false; // Snimek was tried for these colours and this picture format
        QRgb Stetec = 0, Barva = 0;
        QImage::Format Format = QImage::Format_Invalid;
        QImage Snimek;
    };

    void Pripravit(); // the pixel pointers, at the start of every pixel operation
    // Fills x1..x2-1 × y1..y2-1, clipped.
    void Vyplnit(long long paX1, long long paY1, long long paX2, long long paY2, QRgb paBarva);
    void Razitko(long long paX, long long paY, QRgb paBarva); // one point of a pen of SirkaPera
    void Usecka(int paX1, int paY1, int paX2, int paY2);      // without its end point
    void PripravitPismo(); // the metrics of Pismo; a new font empties the cache of texts
    RText& Text(const QString& paText);
    void PripravitSnimek(RText& paText); // Snimek of paText for the current colours, if it can be
    void NapsatText(QPainter& paMalir, int paX, int paY, const QString& paText, const RText& paTvar);

    QImage* Obraz_;
    QPoint Pero_{0, 0};
    QRgb* Pixely_ = nullptr; // the first row, valid from Pripravit() to the end of the operation
    qsizetype Radek_ = 0;    // pixels from one row to the next
    int SirkaObrazu_ = 0, VyskaObrazu_ = 0;
    QPainter* Malir_ = nullptr; // of the living TKresba, if any
    // Texts shaped in one font: the cache is emptied when Pismo changes and when it grows large.
    bool PismoPripraveno_ = false;
    QFont PismoTextu_;
    int VyskaPisma_ = 0, NadZakladnou_ = 0, OkrajPisma_ = 0; // line height, ascent, ink off the box
    std::unordered_map<QString, RText> Texty_;
    qsizetype PixeluSnimku_ = 0; // in all Snimek of Texty_, limited
};
