/*
 * Turns a computed run into a description that can be drawn, and paints it as a speed–distance
 * picture. PopsatProfil builds the description once; drawing and pointer lookup then only read it.
 * TRozvrzeniProfilu converts between km or km/h and picture units. KresliProfil and
 * NajitUsekProfilu build that layout from the same two inputs, so a point resolves to the segment
 * painted there only if both get the same description and rectangle. The exports wrap KresliProfil
 * in a callback and leave the file format to the shared output functions.
 */
#include "grafikon/clProfilRychlosti.h"

#include "grafikon/clVystupKresby.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont Pismo(double paVelikost) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size must be above zero, hence the lower bound; 0.85 × 7 = 5.95 becomes 6.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(paVelikost))));
    // The same advance widths on screen, in an image and on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString Cesky(double paHodnota, int paMist) {
    return QString::fromStdString(CisloCesky(paHodnota, paMist));
}

const QColor BarvaMeze(200, 30, 30);
const QColor BarvaRychlosti(20, 70, 190);
const QColor BarvaSite(200, 200, 200);
const QColor BarvaTextu(60, 60, 60);
const QColor BarvaVyberu(255, 236, 150);
const QColor BarvaStoupani(190, 140, 90);
const QColor BarvaKlesani(110, 170, 110);
const QColor BarvaRoviny(225, 225, 225);

// Straight pieces per phase whose speed changes; 48 pieces take 49 points.
constexpr int BodyNaFazi = 48;

// A step of the axis that gives about paKolik marks over paRozsah: 1, 2 or 5 times a power of ten.
double Krok(double paRozsah, double paKolik) {
    // The lower bound keeps the logarithm finite for a range of zero. A range of 120 with 5 marks
    // gives 24, so rad is 10; 10 and 20 are too small and the step is 50.
    const double hruby = std::max(paRozsah / paKolik, 1e-6);
    const double rad = std::pow(10, std::floor(std::log10(hruby)));
    for (double k : {1.0, 2.0, 5.0})
        if (k * rad >= hruby)
            return k * rad;
    // Reached when even 5 × rad is too small: 400 over 5 marks gives 80, rad 10, step 100.
    return 10 * rad;
}

// The font size is the measure for margins, lines and labels. The tighter side decides: 700 × 240
// gives min(10, 8) = 8.
double PismoPro(const QRectF& paPlocha) {
    return std::clamp(std::min(paPlocha.width() / 70, paPlocha.height() / 30), 7.0, 12.0);
}

} // namespace

RPopisProfilu PopsatProfil(const TSituace& paSituace, const RUsekArray& paUseky,
                           const RJizdniRad& paJizdniRad) {
    RPopisProfilu p;
    // An empty run keeps the default axes of 0 to 1 km and 20 km/h, so the layout still has
    // nonzero ranges to divide by.
    if (paUseky.empty())
        return p;
    TVypocet v;
    v.Situace = &paSituace;
    // Explanations are matched to segments by index, so e must follow the order of paUseky.
    const std::vector<RVysvetleniUseku> e = VysvetlitUseky(v, paUseky);
    // Entry and exit speeds count beside the limit, so the curve's segment ends fit on the axis
    // too. The axis top is the next multiple of 20 above vmax + 1 at least: 100 gives 120, not
    // 100.
    double vmax = 0;
    for (size_t i = 0; i < paUseky.size(); ++i) {
        RUsekProfilu u{e[i], FazeUseku(v, paUseky[i])};
        vmax =
            std::max({vmax, u.Vysvetleni.Mez, u.Vysvetleni.VstupniRychlost, u.Vysvetleni.VystupniRychlost});
        p.Useky.push_back(std::move(u));
    }
    p.Zacatek = paUseky.front().Zacatek;
    p.Konec = paUseky.back().Konec;
    // Headroom above the highest limit for the names.
    p.NejvyssiRychlost = std::max(20.0, std::ceil((vmax + 1) / 20) * 20);
    // A run may go against the km, so the bounds are ordered before rows are tested against them.
    const double od = std::min(p.Zacatek, p.Konec), po = std::max(p.Zacatek, p.Konec);
    const StringArray& zastaveni = paSituace.Zastaveni;
    for (const RZaznamCasu& z : paJizdniRad) {
        // A row with neither arrival nor departure has no time in this run and gets no mark.
        if (z.Prijezd == -1 && z.Odjezd == -1)
            continue;
        // The tolerance keeps points lying exactly on the run's ends despite rounding.
        if (z.PolohaZastaveni < od - 1e-9 || z.PolohaZastaveni > po + 1e-9)
            continue;
        // Stops are matched by name, so every row bearing a listed name is marked as stopping.
        const bool zastavuje = std::find(zastaveni.begin(), zastaveni.end(), z.Nazev) != zastaveni.end();
        p.Body.push_back({z.PolohaZastaveni, QString::fromStdString(z.Nazev), zastavuje});
    }
    const bool rostouci = p.Konec >= p.Zacatek;
    // Stable, so that points at the same km keep their timetable order; the comparison turns round
    // for a run with falling km.
    std::stable_sort(p.Body.begin(), p.Body.end(), [rostouci](const RBodProfilu& a, const RBodProfilu& b) {
        return rostouci ? a.Poloha < b.Poloha : a.Poloha > b.Poloha;
    });
    return p;
}

// Margins are multiples of the font size. For 700 × 300 the font is 10: 45 left, 15 right, 12
// above, which leaves a plot of 640 × 241 with the band 18 below it. Only the address of paPopis
// is kept, so the description must outlive the layout.
TRozvrzeniProfilu::TRozvrzeniProfilu(const RPopisProfilu& paPopis, const QRectF& paPlocha)
    : Popis(&paPopis), Plocha(paPlocha) {
    const double f = PismoPro(paPlocha);
    const double vlevo = 4.5 * f, vpravo = 1.5 * f, nahore = 1.2 * f, pas = 2.4 * f, osa = 1.8 * f;
    // At least 1 × 1, because Poloha divides by the width.
    Pole = QRectF(paPlocha.left() + vlevo, paPlocha.top() + nahore,
                  std::max(1.0, paPlocha.width() - vlevo - vpravo),
                  std::max(1.0, paPlocha.height() - nahore - osa - pas - 0.5 * f));
    Sklony = QRectF(Pole.left(), Pole.bottom() + osa, Pole.width(), pas);
}

// The signed length makes each run go left to right: from km 12 to 10, km 11 gives −1 / −2 = 0.5,
// the middle. A run of zero length falls on the left edge.
double TRozvrzeniProfilu::X(double paPoloha) const {
    const double delka = Popis->Konec - Popis->Zacatek;
    return Pole.left() + (delka == 0 ? 0 : (paPoloha - Popis->Zacatek) / delka * Pole.width());
}

// Painter coordinates grow downwards, so speed is subtracted from the bottom edge.
// NejvyssiRychlost must not be zero; PopsatProfil sets at least 20.
double TRozvrzeniProfilu::Y(double paRychlost) const {
    return Pole.bottom() - paRychlost / Popis->NejvyssiRychlost * Pole.height();
}

// The inverse of X for a run with length; with zero length it gives Zacatek everywhere.
double TRozvrzeniProfilu::Poloha(double paX) const {
    return Popis->Zacatek + (paX - Pole.left()) / Pole.width() * (Popis->Konec - Popis->Zacatek);
}

// The painting order is the layering: highlight under the grid, then route points, the speed, and
// the limit over it. The painter's state is saved and restored for the caller.
void KresliProfil(QPainter& paMalir, const RPopisProfilu& paPopis, const QRectF& paPlocha,
                  std::optional<size_t> paVybrany) {
    const TRozvrzeniProfilu r(paPopis, paPlocha);
    const double f = PismoPro(paPlocha);
    const double u = std::max(1.0, f / 10);
    const QFont pismo = Pismo(f), male = Pismo(0.85 * f);
    const QFontMetricsF m(pismo);
    paMalir.save();
    paMalir.setRenderHint(QPainter::Antialiasing, true);
    paMalir.fillRect(paPlocha, Qt::white);

    // An index past the last segment draws no highlight.
    if (paVybrany && *paVybrany < paPopis.Useky.size()) {
        const RVysvetleniUseku& e = paPopis.Useky[*paVybrany].Vysvetleni;
        const double a = r.X(e.Zacatek), b = r.X(e.Konec);
        paMalir.fillRect(
            QRectF(QPointF(std::min(a, b), r.Pole.top()), QPointF(std::max(a, b), r.Sklony.bottom())),
            BarvaVyberu);
    }

    // Speed axis and its grid.
    paMalir.setFont(pismo);
    const double krokV = Krok(paPopis.NejvyssiRychlost, 5);
    // The tolerance keeps the mark at the very top when the repeated additions overshoot slightly.
    for (double v = 0; v <= paPopis.NejvyssiRychlost + 1e-9; v += krokV) {
        paMalir.setPen(QPen(BarvaSite, 0.5 * u));
        paMalir.drawLine(QPointF(r.Pole.left(), r.Y(v)), QPointF(r.Pole.right(), r.Y(v)));
        paMalir.setPen(BarvaTextu);
        paMalir.drawText(
            QRectF(paPlocha.left(), r.Y(v) - f, r.Pole.left() - paPlocha.left() - 0.4 * f, 2 * f),
            Qt::AlignRight | Qt::AlignVCenter, Cesky(v, 0));
    }
    paMalir.setFont(male);
    paMalir.drawText(QRectF(paPlocha.left(), paPlocha.top(), r.Pole.left() - paPlocha.left(),
                            r.Pole.top() - paPlocha.top()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("km/h"));

    // Km axis: marks at round km in the run's direction.
    const double od = std::min(paPopis.Zacatek, paPopis.Konec), po = std::max(paPopis.Zacatek, paPopis.Konec);
    // Roughly one mark per label box of 6 × f. A plot 640 wide with font 10 asks for 10.7 marks;
    // over 20 km that is 1.875, so a step of 2 km.
    const double krokKm = Krok(po - od, std::max(2.0, r.Pole.width() / (6 * f)));
    paMalir.setFont(pismo);
    // Starts at the first multiple of the step inside the run: from km 3.2 with step 2, ceil(1.6)
    // × 2 = 4.
    for (double km = std::ceil(od / krokKm - 1e-9) * krokKm; km <= po + 1e-9; km += krokKm) {
        const double x = r.X(km);
        paMalir.setPen(QPen(BarvaSite, 0.5 * u));
        paMalir.drawLine(QPointF(x, r.Pole.top()), QPointF(x, r.Pole.bottom() + 0.3 * f));
        paMalir.setPen(BarvaTextu);
        paMalir.drawText(QRectF(x - 3 * f, r.Pole.bottom() + 0.3 * f, 6 * f, 1.3 * f),
                         Qt::AlignHCenter | Qt::AlignTop, Cesky(km, 3));
    }

    // Route points: a line, the name upright along it, a mark on the axis (filled where it stops).
    paMalir.setFont(male);
    for (const RBodProfilu& b : paPopis.Body) {
        const double x = r.X(b.Poloha);
        paMalir.setPen(QPen(QColor(120, 120, 120), u, Qt::DashLine));
        paMalir.drawLine(QPointF(x, r.Pole.top()), QPointF(x, r.Pole.bottom()));
        // The origin moves to the point's line and turns clockwise, so the name reads downwards.
        // The state must be restored before the triangle, which uses picture coordinates.
        paMalir.save();
        paMalir.translate(x + 0.3 * f, r.Pole.top() + 0.3 * f);
        paMalir.rotate(90);
        paMalir.setPen(BarvaTextu);
        paMalir.drawText(QPointF(0, 0), b.Nazev);
        paMalir.restore();
        paMalir.setPen(QPen(BarvaTextu, u));
        paMalir.setBrush(b.Zastavuje ? QBrush(BarvaTextu) : QBrush(Qt::white));
        const double s = 0.35 * f;
        paMalir.drawPolygon(QPolygonF({QPointF(x, r.Pole.bottom() - s), QPointF(x - s, r.Pole.bottom() + s),
                                       QPointF(x + s, r.Pole.bottom() + s)}));
    }
    // Without this the last triangle's brush would fill the area of the curves and the plot frame.
    paMalir.setBrush(Qt::NoBrush);

    // The speed, phase by phase from its closed form.
    QPainterPath jizda;
    // Only the very first point moves the pen, which keeps all phases one connected line across
    // segment borders.
    bool prvni = true;
    for (const RUsekProfilu& s : paPopis.Useky)
        for (const RFazeJizdy& fz : s.Faze) {
            // Constant speed is a straight line, so its two ends are enough.
            const int n = fz.Zrychleni == 0 ? 1 : BodyNaFazi;
            for (int k = 0; k <= n; ++k) {
                const double x = fz.Od + (fz.Do - fz.Od) * k / n;
                const QPointF bod(r.X(x), r.Y(fz.Rychlost(x)));
                if (prvni)
                    jizda.moveTo(bod);
                else
                    jizda.lineTo(bod);
                prvni = false;
            }
        }
    paMalir.setPen(QPen(BarvaRychlosti, 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paMalir.drawPath(jizda);

    // The limit as a step line, over the speed where the train runs at it.
    QPainterPath mez;
    for (size_t i = 0; i < paPopis.Useky.size(); ++i) {
        const RVysvetleniUseku& e = paPopis.Useky[i].Vysvetleni;
        // Where the next segment starts at the km the last one ended, the line to its start is the
        // vertical step between the limits.
        const QPointF a(r.X(e.Zacatek), r.Y(e.Mez)), b(r.X(e.Konec), r.Y(e.Mez));
        if (i == 0)
            mez.moveTo(a);
        else
            mez.lineTo(a);
        mez.lineTo(b);
    }
    paMalir.setPen(QPen(BarvaMeze, 1.5 * u, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    paMalir.drawPath(mez);

    paMalir.setPen(QPen(BarvaTextu, u));
    paMalir.drawRect(r.Pole);

    // Gradient band: rising brown, falling green, the value where it fits.
    paMalir.setFont(male);
    const QFontMetricsF mm(male);
    // Neighbouring segments of one gradient are one stretch of the band.
    for (size_t i = 0; i < paPopis.Useky.size();) {
        const RVysvetleniUseku& e = paPopis.Useky[i].Vysvetleni;
        size_t j = i + 1;
        // j stops one past the stretch, so gradients 5, 5, −3 give segments 0–1 and then 2. It
        // also becomes the next i, so no segment is painted twice.
        while (j < paPopis.Useky.size() && paPopis.Useky[j].Vysvetleni.Sklon == e.Sklon)
            ++j;
        const double x1 = r.X(e.Zacatek), x2 = r.X(paPopis.Useky[j - 1].Vysvetleni.Konec);
        const QRectF pas(QPointF(std::min(x1, x2), r.Sklony.top()),
                         QPointF(std::max(x1, x2), r.Sklony.bottom()));
        paMalir.fillRect(pas, e.Sklon > 0 ? BarvaStoupani : e.Sklon < 0 ? BarvaKlesani : BarvaRoviny);
        const QString t = QString::number(e.Sklon);
        if (mm.horizontalAdvance(t) + 0.4 * f < pas.width()) {
            paMalir.setPen(BarvaTextu);
            paMalir.drawText(pas, Qt::AlignCenter, t);
        }
        // The white edge separates neighbouring stretches that share a colour, such as gradients 5
        // and 8.
        paMalir.setPen(QPen(Qt::white, 0.5 * u));
        paMalir.drawLine(pas.topLeft(), pas.bottomLeft());
        i = j;
    }
    paMalir.setPen(QPen(BarvaTextu, u));
    paMalir.drawRect(r.Sklony);
    paMalir.setPen(BarvaTextu);
    paMalir.drawText(
        QRectF(paPlocha.left(), r.Sklony.top(), r.Pole.left() - paPlocha.left() - 0.4 * f, r.Sklony.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("‰"));
    (void)m;
    paMalir.restore();
}

std::optional<size_t> NajitUsekProfilu(const RPopisProfilu& paPopis, const QRectF& paPlocha, QPointF paBod) {
    const TRozvrzeniProfilu r(paPopis, paPlocha);
    // The axis strip between plot and band counts as inside too.
    if (paBod.y() < r.Pole.top() || paBod.y() > r.Sklony.bottom() || paBod.x() < r.Pole.left() ||
        paBod.x() > r.Pole.right())
        return std::nullopt;
    const double x = r.Poloha(paBod.x());
    for (size_t i = 0; i < paPopis.Useky.size(); ++i) {
        const RVysvetleniUseku& e = paPopis.Useky[i].Vysvetleni;
        // Both ends are included, so a shared border belongs to the earlier segment. Segments
        // without length are passed over, since they have no width to point at.
        if (x >= std::min(e.Zacatek, e.Konec) && x <= std::max(e.Zacatek, e.Konec) && e.Zacatek != e.Konec)
            return i;
    }
    return std::nullopt;
}

QString TextUsekuProfilu(const RUsekProfilu& paUsek) {
    const RVysvetleniUseku& e = paUsek.Vysvetleni;
    // All values go into one arg call, so a "%1" inside an inserted text is not taken for a
    // placeholder.
    return QStringLiteral("km %1–%2: %3 → %4 km/h, %5 s\nRychlost omezuje: %6\nVlak %7")
        .arg(Cesky(e.Zacatek, 3), Cesky(e.Konec, 3), Cesky(e.VstupniRychlost, 1),
             Cesky(e.VystupniRychlost, 1), QString::number(e.Doba), QString::fromStdString(e.TextDuvodu),
             QString::fromStdString(e.TextPrubehu));
}

namespace {
// The callback refers to paPopis without copying it, so it may run only while the description
// lives; the exports below use it up within their own call.
TKresleni KresbaProfilu(const RPopisProfilu& paPopis) {
    return [&](QPainter& paMalir, QSizeF paVelikost) {
        KresliProfil(paMalir, paPopis, QRectF(QPointF(0, 0), paVelikost));
    };
}
} // namespace

// The layout comes from the unscaled size, so paMeritko adds pixels without moving anything: 800 ×
// 400 at 2 gives 1600 × 800 pixels.
QByteArray ProfilPng(const RPopisProfilu& paPopis, QSize paVelikost, double paMeritko) {
    return PngObrazu(ObrazKresby(paVelikost, paMeritko, KresbaProfilu(paPopis)));
}

QByteArray ProfilSvg(const RPopisProfilu& paPopis, QSize paVelikost, const QString& paNadpis) {
    return SvgKresby(paVelikost, paNadpis, QStringLiteral("Rychlostní profil jízdy"), KresbaProfilu(paPopis));
}

QByteArray ProfilPdf(const RPopisProfilu& paPopis, QSizeF paStrana, const QString& paNadpis) {
    return PdfKresby(paStrana, paNadpis, KresbaProfilu(paPopis));
}
