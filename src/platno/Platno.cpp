#include "platno/Platno.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

constexpr int DelkaCarky = 18;
constexpr int DelkaMezery = 6;
// More shaped texts than a picture ever shows at once: beyond this the cache starts again, so
// that texts no longer drawn do not pile up.
constexpr size_t NejviceTextu = 65536;
// The boxes kept of all texts together: 16 MB; texts beyond that are drawn by the painter.
constexpr qsizetype NejvicePixeluSnimku = 4 * 1024 * 1024;

__extension__ typedef __int128 TVelke; // products of two lengths of a line over the whole int range

// Steps a line of Usecka makes along its minor axis during its first paKrok steps, for the extents
// paHlavni >= paVedlejsi along the major and the minor axis: the major axis moves on every step,
// the minor one while 2 * error < major extent, which counts to ceil((2 k v - h) / 2h), at least 0.
long long KrokyVedlejsi(long long paKrok, long long paHlavni, long long paVedlejsi) {
    const TVelke citatel = TVelke(2) * paKrok * paVedlejsi - paHlavni;
    if (citatel <= 0)
        return 0;
    const TVelke jmenovatel = TVelke(2) * paHlavni;
    return static_cast<long long>((citatel + jmenovatel - 1) / jmenovatel);
}

// The offsets t >= 0 for which paZacatek + paSmer * t lies in (-paOkraj, paMez + paOkraj), as
// [paOd, paDo] (empty when paOd > paDo).
void Rozsah(long long paZacatek, int paSmer, long long paMez, long long paOkraj, long long& paOd,
            long long& paDo) {
    if (paSmer > 0) {
        paOd = -paOkraj - paZacatek + 1;
        paDo = paMez + paOkraj - paZacatek - 1;
    } else {
        paOd = paZacatek - paMez - paOkraj + 1;
        paDo = paZacatek + paOkraj - 1;
    }
    paOd = std::max(0LL, paOd);
}

// Texts that a painter's drawText treats otherwise than a text layout (control characters, line
// breaks, soft hyphens, inline objects, anything right-to-left or a direction mark) are left to
// drawText itself.
bool JenObycejneZnaky(const QString& paText) {
    for (const char32_t u : paText.toUcs4()) {
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xAD || u == 0x2028 || u == 0x2029 || u == 0xFFFC)
            return false;
        switch (QChar::direction(u)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

TPlatno::TPlatno(QImage* paObraz) : Pismo(VychoziPismo()), Obraz_(paObraz) {
    if (Obraz_->format() != QImage::Format_RGB32 && Obraz_->format() != QImage::Format_ARGB32)
        *Obraz_ = Obraz_->convertToFormat(QImage::Format_RGB32);
}

QFont TPlatno::VychoziPismo() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

TPlatno::TKresba::TKresba(TPlatno& paPlatno) : Platno_(paPlatno) {
    if (!Platno_.Malir_) {
        Vlastni_ = std::make_unique<QPainter>(Platno_.Obraz_);
        Platno_.Malir_ = Vlastni_.get();
    }
}

TPlatno::TKresba::~TKresba() {
    if (Vlastni_)
        Platno_.Malir_ = nullptr;
}

void TPlatno::Pripravit() {
    SirkaObrazu_ = Obraz_->width();
    VyskaObrazu_ = Obraz_->height();
    // bits() makes the picture its own once per operation, not once per pixel.
    Pixely_ = reinterpret_cast<QRgb*>(Obraz_->bits());
    Radek_ = Obraz_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void TPlatno::Vyplnit(long long paX1, long long paY1, long long paX2, long long paY2, QRgb paBarva) {
    const long long x1 = std::max(0LL, paX1), x2 = std::min<long long>(SirkaObrazu_, paX2);
    const long long y1 = std::max(0LL, paY1), y2 = std::min<long long>(VyskaObrazu_, paY2);
    if (x1 >= x2)
        return;
    for (long long y = y1; y < y2; ++y) {
        QRgb* radek = Pixely_ + y * Radek_;
        std::fill(radek + x1, radek + x2, paBarva);
    }
}

void TPlatno::Razitko(long long paX, long long paY, QRgb paBarva) {
    const long long w = std::max(1, SirkaPera);
    if (w == 1) {
        if (paX >= 0 && paY >= 0 && paX < SirkaObrazu_ && paY < VyskaObrazu_)
            Pixely_[paY * Radek_ + paX] = paBarva;
        return;
    }
    Vyplnit(paX - w / 2, paY - w / 2, paX + (w - 1) / 2 + 1, paY + (w - 1) / 2 + 1, paBarva);
}

void TPlatno::Usecka(int paX1, int paY1, int paX2, int paY2) {
    const QRgb barva = BarvaPera.rgb();
    const long long w = std::max(1, SirkaPera);
    // 64-bit steps: a line may run between far-off points of the whole int range.
    const long long dx = std::llabs(static_cast<long long>(paX2) - paX1);
    const long long dy = std::llabs(static_cast<long long>(paY2) - paY1);
    const int sx = paX1 < paX2 ? 1 : -1, sy = paY1 < paY2 ? 1 : -1;
    const long long kroku = std::max(dx, dy); // pixels painted: every one but the end point
    if (kroku == 0)
        return;
    Pripravit();
    const long long sirka = SirkaObrazu_, vyska = VyskaObrazu_;

    // A point of the line leaves a mark when it lies in (-w, sirka + w) × (-w, vyska + w). Both
    // coordinates move one way only, so the steps that can show are one run: it is found from the
    // closed form of the walk, and the walk starts there with the state it would have reached.
    const bool xHlavni = dx >= dy;
    const long long hlavni = xHlavni ? dx : dy, vedlejsi = xHlavni ? dy : dx;
    long long od = 0, po = 0, vedOd = 0, vedDo = 0;
    if (xHlavni) {
        Rozsah(paX1, sx, sirka, w, od, po);
        Rozsah(paY1, sy, vyska, w, vedOd, vedDo);
    } else {
        Rozsah(paY1, sy, vyska, w, od, po);
        Rozsah(paX1, sx, sirka, w, vedOd, vedDo);
    }
    po = std::min(po, kroku - 1);
    const auto vedlejsiPo = [&](long long paKrok) { return KrokyVedlejsi(paKrok, hlavni, vedlejsi); };
    if (od > po || vedOd > vedDo || vedlejsiPo(po) < vedOd || vedlejsiPo(od) > vedDo)
        return;
    long long a = od, b = po;
    while (a < b) { // the first step whose minor offset reaches vedOd
        const long long s = a + (b - a) / 2;
        if (vedlejsiPo(s) >= vedOd)
            b = s;
        else
            a = s + 1;
    }
    od = a;
    if (vedlejsiPo(od) > vedDo)
        return;
    b = po;
    while (a < b) { // the last step whose minor offset stays within vedDo
        const long long s = a + (b - a + 1) / 2;
        if (vedlejsiPo(s) <= vedDo)
            a = s;
        else
            b = s - 1;
    }
    po = a;

    const long long k = vedlejsiPo(od);
    long long x = 0, y = 0;
    TVelke chyba0 = 0;
    if (xHlavni) {
        x = paX1 + sx * od;
        y = paY1 + sy * k;
        chyba0 = TVelke(dx) - dy - TVelke(od) * dy + TVelke(k) * dx;
    } else {
        y = paY1 + sy * od;
        x = paX1 + sx * k;
        chyba0 = TVelke(dx) - dy + TVelke(od) * dx - TVelke(k) * dy;
    }
    long long chyba = static_cast<long long>(chyba0);
    if (w == 1 && StylPera == TStylPera::Plne) { // the usual line, without stamps and dashes
        for (long long i = od; i <= po; ++i) {
            if (x >= 0 && y >= 0 && x < sirka && y < vyska)
                Pixely_[y * Radek_ + x] = barva;
            const long long e2 = 2 * chyba;
            if (e2 > -dy) {
                chyba -= dy;
                x += sx;
            }
            if (e2 < dx) {
                chyba += dx;
                y += sy;
            }
        }
        return;
    }
    for (long long i = od; i <= po; ++i) {
        const bool kreslit = StylPera == TStylPera::Plne || i % (DelkaCarky + DelkaMezery) < DelkaCarky;
        if (kreslit && x > -w && x < sirka + w && y > -w && y < vyska + w)
            Razitko(x, y, barva);
        const long long e2 = 2 * chyba;
        if (e2 > -dy) {
            chyba -= dy;
            x += sx;
        }
        if (e2 < dx) {
            chyba += dx;
            y += sy;
        }
    }
}

void TPlatno::MoveTo(int paX, int paY) {
    Pero_ = QPoint(paX, paY);
}

void TPlatno::LineTo(int paX, int paY) {
    Usecka(Pero_.x(), Pero_.y(), paX, paY);
    Pero_ = QPoint(paX, paY);
}

void TPlatno::FillRect(int paX1, int paY1, int paX2, int paY2) {
    Pripravit();
    Vyplnit(std::min(paX1, paX2), std::min(paY1, paY2), std::max(paX1, paX2), std::max(paY1, paY2),
            BarvaStetce.rgb());
}

void TPlatno::Rectangle(int paX1, int paY1, int paX2, int paY2) {
    const long long x1 = std::min(paX1, paX2), x2 = std::max(paX1, paX2);
    const long long y1 = std::min(paY1, paY2), y2 = std::max(paY1, paY2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    Pripravit();
    Vyplnit(x1, y1, x2, y2, BarvaStetce.rgb());
    // The outline is solid whatever the pen style: pen points along the columns x1 and x2-1 and
    // the rows y1 and y2-1, each run limited to the picture widened by the pen width; a run of
    // square points is the rectangle they cover together.
    const QRgb barva = BarvaPera.rgb();
    const long long w = std::max(1, SirkaPera), pred = w / 2, za = (w - 1) / 2 + 1;
    const long long xp = x2 - 1, yp = y2 - 1;
    const long long xOd = std::max<long long>(x1, -SirkaPera),
                    xDo = std::min<long long>(xp, SirkaObrazu_ + SirkaPera);
    if (xOd <= xDo)
        for (const long long y : {y1, yp})
            Vyplnit(xOd - pred, y - pred, xDo + za, y + za, barva);
    const long long yOd = std::max<long long>(y1, -SirkaPera),
                    yDo = std::min<long long>(yp, VyskaObrazu_ + SirkaPera);
    if (yOd <= yDo)
        for (const long long x : {x1, xp})
            Vyplnit(x - pred, yOd - pred, x + za, yDo + za, barva);
}

void TPlatno::Ellipse(int paX1, int paY1, int paX2, int paY2) {
    const int x1 = std::min(paX1, paX2), x2 = std::max(paX1, paX2);
    const int y1 = std::min(paY1, paY2), y2 = std::max(paY1, paY2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    // The pen reaches at most its width beyond the box: an ellipse wholly beside the picture is
    // left out.
    const long long okraj = std::max(1, SirkaPera) + 2;
    if (x2 + okraj <= 0 || y2 + okraj <= 0 || x1 - okraj >= Obraz_->width() || y1 - okraj >= Obraz_->height())
        return;
    std::optional<QPainter> vlastni;
    QPainter* p = Malir_;
    if (p)
        p->save(); // a shared painter leaves this ellipse as a fresh one would have found it
    else
        p = &vlastni.emplace(Obraz_);
    p->setRenderHint(QPainter::Antialiasing, false);
    QPen pero(BarvaPera);
    pero.setWidth(SirkaPera <= 1 ? 0 : SirkaPera);
    pero.setStyle(StylPera == TStylPera::Plne ? Qt::SolidLine : Qt::DashLine);
    p->setPen(pero);
    p->setBrush(BarvaStetce);
    p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    if (Malir_)
        p->restore();
}

int TPlatno::VyskaTextu() const {
    return QFontMetrics(Pismo).height();
}

void TPlatno::PripravitPismo() {
    if (PismoPripraveno_ && Pismo == PismoTextu_)
        return;
    PismoPripraveno_ = true;
    PismoTextu_ = Pismo;
    Texty_.clear();
    PixeluSnimku_ = 0;
    const QFontMetrics fm(Pismo);
    VyskaPisma_ = fm.height();
    NadZakladnou_ = fm.ascent();
    // Glyphs may reach beyond their box by their bearings: any ink lies well within an em of it.
    OkrajPisma_ = 2 * std::max({fm.height(), fm.maxWidth(), 1});
}

TPlatno::RText& TPlatno::Text(const QString& paText) {
    if (const auto it = Texty_.find(paText); it != Texty_.end())
        return it->second;
    if (Texty_.size() >= NejviceTextu) {
        Texty_.clear();
        PixeluSnimku_ = 0;
    }
    RText t;
    t.Sirka = QFontMetrics(Pismo).horizontalAdvance(paText);
    if (JenObycejneZnaky(paText)) {
        // Laid out for the picture as the painter's drawText lays it out: one line, left to right.
        QTextLayout rozvrh(paText, Pismo, Obraz_);
        QTextOption volby;
        volby.setWrapMode(QTextOption::NoWrap);
        volby.setTextDirection(Qt::LeftToRight);
        volby.setAlignment(Qt::AlignLeft);
        rozvrh.setTextOption(volby);
        rozvrh.beginLayout();
        const QTextLine radek = rozvrh.createLine();
        rozvrh.endLayout();
        if (radek.isValid()) {
            const qreal nad = radek.ascent();
            t.Behy = rozvrh.glyphRuns();
            for (QGlyphRun& beh : t.Behy) {
                QList<QPointF> pozice = beh.positions();
                for (QPointF& bod : pozice)
                    bod.ry() -= nad; // the baseline at 0
                beh.setPositions(pozice);
            }
            t.Glyfy = true;
        }
    }
    return Texty_.emplace(paText, std::move(t)).first->second;
}

void TPlatno::NapsatText(QPainter& paMalir, int paX, int paY, const QString& paText, const RText& paTvar) {
    paMalir.setFont(Pismo);
    paMalir.fillRect(QRect(paX, paY, paTvar.Sirka, VyskaPisma_), BarvaStetce);
    paMalir.setPen(BarvaPisma);
    if (paTvar.Glyfy)
        for (const QGlyphRun& beh : paTvar.Behy)
            paMalir.drawGlyphRun(QPointF(paX, paY + NadZakladnou_), beh);
    else
        paMalir.drawText(paX, paY + NadZakladnou_, paText);
}

void TPlatno::PripravitSnimek(RText& paText) {
    const QRgb stetec = BarvaStetce.rgba(), barva = BarvaPisma.rgba();
    const QImage::Format format = Obraz_->format();
    if (paText.Vyzkouseno && paText.Stetec == stetec && paText.Barva == barva && paText.Format == format)
        return;
    if (!paText.Snimek.isNull()) {
        PixeluSnimku_ -= static_cast<qsizetype>(paText.Snimek.width()) * paText.Snimek.height();
        paText.Snimek = QImage();
    }
    paText.Vyzkouseno = true;
    paText.Stetec = stetec;
    paText.Barva = barva;
    paText.Format = format;
    const qsizetype pixelu = static_cast<qsizetype>(paText.Sirka) * VyskaPisma_;
    // Only an opaque brush makes the box the same whatever lay under it.
    if (!paText.Glyfy || qAlpha(stetec) != 255 || pixelu <= 0 || PixeluSnimku_ + pixelu > NejvicePixeluSnimku)
        return;
    // The text drawn on black and on white with room around: ink outside the box changes one of
    // them at least, and then the box is not the whole mark.
    const int okraj = OkrajPisma_, sirka = paText.Sirka + 2 * okraj, vyska = VyskaPisma_ + 2 * okraj;
    const QRgb pozadi[2] = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    QImage zkouska[2];
    for (int k = 0; k < 2; ++k) {
        zkouska[k] = QImage(sirka, vyska, format);
        zkouska[k].setDotsPerMeterX(Obraz_->dotsPerMeterX());
        zkouska[k].setDotsPerMeterY(Obraz_->dotsPerMeterY());
        zkouska[k].fill(pozadi[k]);
        QPainter p(&zkouska[k]);
        NapsatText(p, okraj, okraj, QString(), paText);
    }
    for (int y = 0; y < vyska; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(zkouska[0].constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(zkouska[1].constScanLine(y));
        const bool radekBoxu = y >= okraj && y < okraj + VyskaPisma_;
        for (int x = 0; x < sirka; ++x) {
            const bool vBoxu = radekBoxu && x >= okraj && x < okraj + paText.Sirka;
            if (vBoxu ? a[x] != b[x] : a[x] != pozadi[0] || b[x] != pozadi[1])
                return;
        }
    }
    paText.Snimek = zkouska[0].copy(okraj, okraj, paText.Sirka, VyskaPisma_);
    PixeluSnimku_ += pixelu;
}

void TPlatno::TextOut(int paX, int paY, const QString& paText) {
    if (paText.isEmpty())
        return;
    PripravitPismo();
    const long long x = paX, y = paY, okraj = OkrajPisma_;
    if (y + VyskaPisma_ + okraj <= 0 || y - okraj >= Obraz_->height() || x - okraj >= Obraz_->width())
        return;
    RText& t = Text(paText);
    if (x + t.Sirka + okraj <= 0)
        return;
    PripravitSnimek(t);
    if (!t.Snimek.isNull()) {
        Pripravit();
        const long long x1 = std::max(0LL, x), x2 = std::min<long long>(SirkaObrazu_, x + t.Sirka);
        const long long y1 = std::max(0LL, y), y2 = std::min<long long>(VyskaObrazu_, y + VyskaPisma_);
        for (long long r = y1; x1 < x2 && r < y2; ++r) {
            const QRgb* zdroj =
                reinterpret_cast<const QRgb*>(t.Snimek.constScanLine(static_cast<int>(r - y)));
            std::copy(zdroj + (x1 - x), zdroj + (x2 - x), Pixely_ + r * Radek_ + x1);
        }
        return;
    }
    std::optional<QPainter> vlastni;
    QPainter* p = Malir_ ? Malir_ : &vlastni.emplace(Obraz_);
    NapsatText(*p, paX, paY, paText, t);
}
