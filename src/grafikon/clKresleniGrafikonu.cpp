#include "grafikon/clKresleniGrafikonu.h"

#include "grafikon/clRozmisteniPopisku.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr double Den = 24 * 3600;

QColor Barva(RBarva paBarva, int paAlfa = 255) {
    return QColor(paBarva.R, paBarva.G, paBarva.B, paAlfa);
}

QFont Pismo(double paVelikost, bool paTucne = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(paVelikost))));
    f.setBold(paTucne);
    // The same advance widths on screen, in an image and on paper, so that a layout holds for all.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters that a PDF reader finds and copies (spacing turns them off).
    f.setLetterSpacing(QFont::PercentageSpacing, 100.0001);
    return f;
}

int Priorita(EDruhBodu paDruh) {
    switch (paDruh) {
    case EDruhBodu::Stanice:
        return 3;
    case EDruhBodu::Zastavka:
        return 1;
    default:
        return 2;
    }
}

// The first multiple of paKrok at or after paOd.
double PrvniNasobek(double paOd, double paKrok) {
    return std::ceil(paOd / paKrok - 1e-9) * paKrok;
}

// The time of day as H:MM, after midnight again from 0.
QString CasDne(double paCas) {
    const auto s = static_cast<long long>(std::llround(paCas));
    const long long vDni =
        ((s % static_cast<long long>(Den)) + static_cast<long long>(Den)) % static_cast<long long>(Den);
    return QStringLiteral("%1:%2").arg(vDni / 3600).arg(vDni / 60 % 60, 2, 10, QLatin1Char('0'));
}

QPen Pero(QColor paBarva, double paSirka, bool paCarkovane = false) {
    QPen p(paBarva, paSirka, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (paCarkovane)
        p.setDashPattern({18, 6}); // as the picture's dashes: 18 on, 6 off
    return p;
}

} // namespace

RPohledGrafikonu CelyPohled(const RPopisGrafikonu& paPopis) {
    RPohledGrafikonu p;
    double od = 0, doCasu = 0;
    bool prvni = true;
    for (const RJizdaGrafikonu& j : paPopis.Jizdy) {
        const double zacatek = j.Pocatek, konec = j.Pocatek + static_cast<double>(j.Konec());
        od = prvni ? zacatek : std::min(od, zacatek);
        doCasu = prvni ? konec : std::max(doCasu, konec);
        prvni = false;
    }
    p.OdCasu = std::floor(od / 600) * 600;
    p.DoCasu = std::max(p.OdCasu + 600, std::ceil(doCasu / 600) * 600);
    p.OdPolohy = paPopis.PrvniPoloha;
    p.DoPolohy = paPopis.PosledniPoloha;
    if (!(p.DoPolohy > p.OdPolohy)) {
        p.OdPolohy -= 0.5;
        p.DoPolohy = p.OdPolohy + 1;
    }
    return p;
}

TRozvrzeniGrafikonu::TRozvrzeniGrafikonu(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paPohled,
                                         const QRectF& paPlocha, double paVelikostPisma)
    : Pohled(paPohled), Plocha(paPlocha) {
    const double u = paVelikostPisma / 12;
    Jednotka = u;
    PismoPopisku = Pismo(paVelikostPisma);
    PismoMinut = Pismo(paVelikostPisma * 0.9);
    PismoOsy = Pismo(paVelikostPisma * 0.85);
    PismoHodin = Pismo(paVelikostPisma * 0.85, true);
    const QFontMetricsF mp(PismoPopisku), mo(PismoHodin);

    // The names' column: as wide as the longest name, at most a third of the room.
    double sirkaJmen = 0;
    for (const RRadekGrafikonu& r : paPopis.Radky)
        sirkaJmen = std::max(sirkaJmen, mp.horizontalAdvance(QString::fromStdString(r.Popisek)));
    sirkaJmen = std::min(sirkaJmen, paPlocha.width() / 3);
    const double odkaz = 16 * u; // room for leader lines
    const double vlevo = 6 * u + sirkaJmen + odkaz;
    const double vpravo = mo.horizontalAdvance(QStringLiteral("000,0")) + 10 * u;
    const double nahore = mo.height() + 8 * u, dole = mo.height() + 8 * u;
    Pole = QRectF(paPlocha.left() + vlevo, paPlocha.top() + nahore,
                  std::max(1.0, paPlocha.width() - vlevo - vpravo),
                  std::max(1.0, paPlocha.height() - nahore - dole));
    Odsazeni_ = std::min(8 * u, Pole.height() / 4);
    if (!(Pohled.DoCasu > Pohled.OdCasu))
        Pohled.DoCasu = Pohled.OdCasu + 60;
    if (!(Pohled.DoPolohy > Pohled.OdPolohy))
        Pohled.DoPolohy = Pohled.OdPolohy + 0.01;

    // Labels of the rows inside the km window, moved apart where they meet.
    std::vector<RPopisekKRozmisteni> chtene;
    std::vector<size_t> radky;
    const double vyskaPopisku = mp.height();
    for (size_t i = 0; i < paPopis.Radky.size(); ++i) {
        const RRadekGrafikonu& r = paPopis.Radky[i];
        const double y = Y(r.Poloha);
        if (y < Pole.top() - 0.5 || y > Pole.bottom() + 0.5)
            continue;
        // A little air between neighbours, so that moved names do not touch.
        chtene.push_back({y, vyskaPopisku + u, Priorita(r.Druh)});
        radky.push_back(i);
    }
    const std::vector<RUmisteniPopisku> umisteni =
        RozmistitPopisky(chtene, paPlocha.top(), paPlocha.bottom());
    const double pravyOkraj = Pole.left() - odkaz;
    for (size_t k = 0; k < umisteni.size(); ++k) {
        if (!umisteni[k].Viditelny)
            continue;
        const QString text = QString::fromStdString(paPopis.Radky[radky[k]].Popisek);
        const double sirka = std::min(sirkaJmen, mp.horizontalAdvance(text));
        RPopisek p;
        p.Radek = radky[k];
        p.YRadku = chtene[k].Y;
        p.Obdelnik = QRectF(pravyOkraj - sirka, umisteni[k].Y - vyskaPopisku / 2, sirka, vyskaPopisku);
        p.Posunut = std::abs(umisteni[k].Y - chtene[k].Y) > 0.5;
        Popisky.push_back(p);
    }
}

double TRozvrzeniGrafikonu::X(double paCas) const {
    return Pole.left() + (paCas - Pohled.OdCasu) / (Pohled.DoCasu - Pohled.OdCasu) * Pole.width();
}

double TRozvrzeniGrafikonu::Y(double paPoloha) const {
    const double vyska = Pole.height() - 2 * Odsazeni_;
    return Pole.top() + Odsazeni_ +
           (paPoloha - Pohled.OdPolohy) / (Pohled.DoPolohy - Pohled.OdPolohy) * vyska;
}

double TRozvrzeniGrafikonu::Cas(double paX) const {
    return Pohled.OdCasu + (paX - Pole.left()) / Pole.width() * (Pohled.DoCasu - Pohled.OdCasu);
}

double TRozvrzeniGrafikonu::Poloha(double paY) const {
    const double vyska = Pole.height() - 2 * Odsazeni_;
    return Pohled.OdPolohy + (paY - Pole.top() - Odsazeni_) / vyska * (Pohled.DoPolohy - Pohled.OdPolohy);
}

namespace {

void KresliCasovouOsu(QPainter& paMalir, const TRozvrzeniGrafikonu& paR) {
    const RPohledGrafikonu& v = paR.Pohled;
    const QRectF& pole = paR.Pole;
    const double u = paR.Jednotka;
    const double naSekundu = pole.width() / (v.DoCasu - v.OdCasu);
    const QColor sit = Barva(BarvaSite);

    // Vertical lines: minutes when there is room for them, ten minutes, hours (or every few hours
    // when even hours crowd).
    paMalir.save();
    paMalir.setClipRect(pole);
    if (60 * naSekundu >= 8) {
        paMalir.setPen(Pero(Barva(BarvaSite, 60), 0.5 * u));
        for (double t = PrvniNasobek(v.OdCasu, 60); t <= v.DoCasu; t += 60)
            paMalir.drawLine(QPointF(paR.X(t), pole.top()), QPointF(paR.X(t), pole.bottom()));
    }
    if (600 * naSekundu >= 5)
        for (double t = PrvniNasobek(v.OdCasu, 600); t <= v.DoCasu; t += 600) {
            const auto minuta = static_cast<long long>(std::llround(t / 60)) % 60;
            if (minuta == 0)
                continue;
            paMalir.setPen(Pero(sit, u, minuta == 30));
            paMalir.drawLine(QPointF(paR.X(t), pole.top()), QPointF(paR.X(t), pole.bottom()));
        }
    double krokHodin = 3600;
    for (double k : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0}) {
        krokHodin = k * 3600;
        if (krokHodin * naSekundu >= 48)
            break;
    }
    paMalir.setPen(Pero(sit, 2 * u));
    // Hour lines closer than a few pixels would fill the plot: then only the labelled ones.
    const double krokCar = 3600 * naSekundu >= 6 ? 3600 : krokHodin;
    for (double t = PrvniNasobek(v.OdCasu, krokCar); t <= v.DoCasu; t += krokCar)
        paMalir.drawLine(QPointF(paR.X(t), pole.top()), QPointF(paR.X(t), pole.bottom()));
    paMalir.restore();

    // Times of day above and below the plot: hours in bold, ten minutes where they fit.
    const QFontMetricsF mh(paR.PismoHodin), mo(paR.PismoOsy);
    auto napis = [&](double paT, const QString& paText, const QFont& paPismo,
                     const QFontMetricsF& paMetriky) {
        const double x = paR.X(paT);
        const double sirka = paMetriky.horizontalAdvance(paText);
        paMalir.setFont(paPismo);
        paMalir.drawText(QPointF(x - sirka / 2, pole.top() - 4 * u - paMetriky.descent()), paText);
        paMalir.drawText(QPointF(x - sirka / 2, pole.bottom() + 4 * u + paMetriky.ascent()), paText);
    };
    paMalir.setPen(Barva(BarvaPopisku));
    if (600 * naSekundu >= 24)
        for (double t = PrvniNasobek(v.OdCasu, 600); t <= v.DoCasu + 0.5; t += 600) {
            const auto minuta = static_cast<long long>(std::llround(t / 60)) % 60;
            if (minuta == 0)
                continue;
            const QString text = 600 * naSekundu >= 40 ? CasDne(t) : QString::number(minuta);
            napis(t, text, paR.PismoOsy, mo);
        }
    for (double t = PrvniNasobek(v.OdCasu, krokHodin); t <= v.DoCasu + 0.5; t += krokHodin)
        napis(t, CasDne(t), paR.PismoHodin, mh);
}

void KresliOsuKm(QPainter& paMalir, const TRozvrzeniGrafikonu& paR) {
    const RPohledGrafikonu& v = paR.Pohled;
    const QRectF& pole = paR.Pole;
    const double u = paR.Jednotka;
    const double naKm = std::abs(paR.Y(v.OdPolohy + 1) - paR.Y(v.OdPolohy));
    double krok = 1;
    for (double k : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        krok = k;
        if (k * naKm >= 28 * u)
            break;
    }
    const QFontMetricsF mo(paR.PismoOsy);
    paMalir.setFont(paR.PismoOsy);
    const double prvni = paR.Poloha(pole.top()), posledni = paR.Poloha(pole.bottom());
    for (double km = PrvniNasobek(prvni, krok); km <= posledni + 1e-9; km += krok) {
        const double y = paR.Y(km);
        paMalir.setPen(Pero(Barva(BarvaSite), u));
        paMalir.drawLine(QPointF(pole.right(), y), QPointF(pole.right() + 4 * u, y));
        paMalir.setPen(Barva(BarvaPopisku));
        const double zaokrouhleno = std::round(km / krok) * krok;
        const QString text = QString::fromStdString(RealNaText(std::round(zaokrouhleno * 10) / 10));
        paMalir.drawText(QPointF(pole.right() + 6 * u, y + (mo.ascent() - mo.descent()) / 2), text);
    }
    // At the far right, clear of the last time of day centred on the plot's edge.
    const QString km = QStringLiteral("km");
    paMalir.drawText(
        QPointF(paR.Plocha.right() - 2 * u - mo.horizontalAdvance(km), pole.top() - 4 * u - mo.descent()),
        km);
}

void KresliRadky(QPainter& paMalir, const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paR) {
    const QRectF& pole = paR.Pole;
    const double u = paR.Jednotka;
    paMalir.save();
    paMalir.setClipRect(pole);
    for (const RRadekGrafikonu& r : paPopis.Radky) {
        const double y = paR.Y(r.Poloha);
        if (y < pole.top() - u || y > pole.bottom() + u)
            continue;
        // Here every row has its line: the plot's edge lies beyond the first and last km.
        const bool stanice = r.Druh == EDruhBodu::Stanice, zastavka = r.Druh == EDruhBodu::Zastavka;
        paMalir.setPen(Pero(Barva(BarvaSite), stanice ? 2 * u : u, zastavka));
        paMalir.drawLine(QPointF(pole.left(), y), QPointF(pole.right(), y));
    }
    paMalir.restore();

    paMalir.setFont(paR.PismoPopisku);
    const QFontMetricsF mp(paR.PismoPopisku);
    for (const TRozvrzeniGrafikonu::RPopisek& p : paR.Popisky) {
        const QString text = mp.elidedText(QString::fromStdString(paPopis.Radky[p.Radek].Popisek),
                                           Qt::ElideRight, p.Obdelnik.width() + 1);
        paMalir.setPen(Barva(BarvaPopisku));
        paMalir.drawText(QPointF(p.Obdelnik.left(), p.Obdelnik.top() + mp.ascent()), text);
        const double yTextu = p.Obdelnik.center().y();
        paMalir.setPen(Pero(Barva(BarvaSite), 0.75 * u));
        if (p.Posunut)
            paMalir.drawPolyline(QPolygonF{
                QPointF(p.Obdelnik.right() + 2 * u, yTextu), QPointF(p.Obdelnik.right() + 6 * u, yTextu),
                QPointF(pole.left() - 2 * u, p.YRadku), QPointF(pole.left(), p.YRadku)});
    }
}

// A run's pen: solid, dashed or dotted in units of its width.
QPen PeroJizdy(QColor paBarva, double paSirka, ECaraJizdy paCara) {
    QPen p = Pero(paBarva, paSirka);
    if (paCara == ECaraJizdy::Carkovana)
        p.setDashPattern({6, 3});
    else if (paCara == ECaraJizdy::Teckovana)
        p.setDashPattern({1, 2});
    return p;
}

// Whether any of the run's time lies within the view: runs outside it are not walked at all, so
// that a day of many trains zoomed to an hour costs the trains of that hour.
bool JizdaVPohledu(const RJizdaGrafikonu& paJizda, const RPohledGrafikonu& paPohled) {
    const double od = paJizda.Pocatek, po = paJizda.Pocatek + static_cast<double>(paJizda.Konec());
    return po >= paPohled.OdCasu && od <= paPohled.DoCasu;
}

// Which parts of the plot the trains' lines cross and their numbers cover, in cells of a few
// pixels. A number is written only where no other train's line and no other number stands: a
// number over other lines cannot be read, so a crowded view shows few of them and costs little.
class TObsazeniPlochy {
public:
    // Cells of paBunka, larger on a very large picture: at most about a million of them.
    TObsazeniPlochy(const QRectF& paPole, double paBunka)
        : Pole_(paPole), Bunka_(std::max({paBunka, std::sqrt(paPole.width() * paPole.height() / 1e6), 1e-3})),
          Sloupcu_(std::max(1, static_cast<int>(std::ceil(paPole.width() / Bunka_)))),
          Radku_(std::max(1, static_cast<int>(std::ceil(paPole.height() / Bunka_)))),
          Bunky_(static_cast<size_t>(Sloupcu_) * static_cast<size_t>(Radku_), Volna) {}

    // The cells the line from paA to paB of run paJizda crosses, the part of it within the plot.
    void OznacitCaru(QPointF paA, QPointF paB, size_t paJizda) {
        if (!std::isfinite(paA.x()) || !std::isfinite(paA.y()) || !std::isfinite(paB.x()) ||
            !std::isfinite(paB.y()))
            return;
        // Clipped to the plot (Liang–Barsky), then one mark per cell's length along it (a corner
        // cut diagonally may stay free: the numbers only need to be roughly clear).
        const QPointF d = paB - paA;
        double t0 = 0, t1 = 1;
        const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
        const double q[] = {paA.x() - Pole_.left(), Pole_.right() - paA.x(), paA.y() - Pole_.top(),
                            Pole_.bottom() - paA.y()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (t0 > t1)
            return;
        const QPointF a = paA + d * t0, b = paA + d * t1;
        const double delka = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        const int kroku = static_cast<int>(std::min(1e5, std::ceil(delka / Bunka_))) + 1;
        const auto j = static_cast<std::int32_t>(paJizda);
        for (int k = 0; k <= kroku; ++k) {
            const QPointF m = a + (b - a) * (static_cast<double>(k) / kroku);
            std::int32_t& c = Bunky_[Index(Sloupec(m.x()), Radek(m.y()))];
            c = c == Volna || c == j ? j : Vice;
        }
    }

    // Whether the cell of paBod holds no line but run paJizda's (or none).
    bool Volno(QPointF paBod, size_t paJizda) const {
        if (!Pole_.contains(paBod))
            return false;
        const std::int32_t b = Bunky_[Index(Sloupec(paBod.x()), Radek(paBod.y()))];
        return b == Volna || b == static_cast<std::int32_t>(paJizda);
    }

    // Takes paObdelnik for run paJizda's number when it lies in the plot and crosses nothing but
    // the run's own line.
    bool Zabrat(const QRectF& paObdelnik, size_t paJizda) {
        if (!Pole_.contains(paObdelnik))
            return false;
        const int x1 = Sloupec(paObdelnik.left()), x2 = Sloupec(paObdelnik.right());
        const int y1 = Radek(paObdelnik.top()), y2 = Radek(paObdelnik.bottom());
        const auto j = static_cast<std::int32_t>(paJizda);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (const std::int32_t b = Bunky_[Index(x, y)]; b != Volna && b != j)
                    return false;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                Bunky_[Index(x, y)] = Vice;
        return true;
    }

private:
    static constexpr std::int32_t Volna = -1, Vice = -2;

    int Sloupec(double paX) const {
        return std::clamp(static_cast<int>((paX - Pole_.left()) / Bunka_), 0, Sloupcu_ - 1);
    }
    int Radek(double paY) const {
        return std::clamp(static_cast<int>((paY - Pole_.top()) / Bunka_), 0, Radku_ - 1);
    }
    size_t Index(int paX, int paY) const {
        return static_cast<size_t>(paY) * static_cast<size_t>(Sloupcu_) + static_cast<size_t>(paX);
    }

    QRectF Pole_;
    double Bunka_;
    int Sloupcu_, Radku_;
    std::vector<std::int32_t> Bunky_;
};

// The train's number along its line, above it and turned with it: on the first stretch within the
// plot that is long enough to carry it, straight (a point passed without a stop bends the line a
// little; a stop breaks it) and clear of other lines and numbers.
void KresliCislo(QPainter& paMalir, const RJizdaGrafikonu& paJizda, size_t paIndex,
                 const TRozvrzeniGrafikonu& paR, const QFontMetricsF& paMetriky,
                 TObsazeniPlochy& paObsazeni) {
    const double u = paR.Jednotka;
    const QString text = QString::fromStdString(paJizda.Cislo);
    // The text is measured only once a stretch looks free: in a crowd none does.
    std::optional<double> sirka;
    // The unbroken pieces of the line, each as its points.
    std::vector<std::vector<QPointF>> kusy;
    std::optional<QPointF> pero;
    for (const RKrokJizdy& k : paJizda.Kroky) {
        if (k.Druh == EKrokJizdy::Minuta)
            continue;
        const QPointF bod(paR.X(paJizda.Pocatek + static_cast<double>(k.Cas)), paR.Y(k.Poloha));
        if (k.Druh == EKrokJizdy::CaraDo && pero) {
            if (kusy.empty() || kusy.back().back() != *pero)
                kusy.push_back({*pero});
            kusy.back().push_back(bod);
        }
        pero = bod;
    }
    auto odchylka = [](QPointF paA, QPointF paB, QPointF paBod) {
        const QPointF d = paB - paA;
        const double delka = std::hypot(d.x(), d.y());
        return delka > 0 ? std::abs(d.x() * (paBod.y() - paA.y()) - d.y() * (paBod.x() - paA.x())) / delka
                         : 0.0;
    };
    for (const std::vector<QPointF>& kus : kusy)
        for (size_t i = 0; i + 1 < kus.size(); ++i) {
            // The longest straight chord from point i on.
            size_t konec = i + 1;
            for (size_t j = i + 2; j < kus.size(); ++j) {
                bool rovna = true;
                for (size_t m = i + 1; m < j && rovna; ++m)
                    rovna = odchylka(kus[i], kus[j], kus[m]) <= 2 * u;
                if (!rovna)
                    break;
                konec = j;
            }
            const QPointF a = kus[i], b = kus[konec];
            const QPointF stred = (a + b) / 2;
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double delka = std::hypot(dx, dy);
            if (delka < 20 * u || !paObsazeni.Volno(stred, paIndex))
                continue;
            if (!sirka)
                sirka = paMetriky.horizontalAdvance(text);
            if (delka < *sirka + 12 * u)
                continue;
            const QRectF obrys(-*sirka / 2, -2 * u - paMetriky.height(), *sirka, paMetriky.height());
            QTransform otoceni;
            otoceni.translate(stred.x(), stred.y());
            otoceni.rotate(std::atan2(dy, dx) * 180 / std::numbers::pi);
            if (!paObsazeni.Zabrat(otoceni.mapRect(obrys), paIndex))
                continue;
            paMalir.save();
            paMalir.setTransform(otoceni, true);
            paMalir.setPen(Barva(paJizda.Barva));
            paMalir.drawText(QPointF(obrys.left(), -2 * u - paMetriky.descent()), text);
            paMalir.restore();
            return;
        }
}

// Lines of one pen gathered into one path, stroked once: a thousand trains in view cost a few
// strokes, not a thousand (each stroke of a large path has a fixed price in the rasterizer).
class TCaryJizd {
public:
    QPainterPath& Cesta(QColor paBarva, ECaraJizdy paCara, double paSirka) {
        for (RSkupina& s : Skupiny_)
            if (s.Barva == paBarva && s.Cara == paCara && s.Sirka == paSirka)
                return s.Cesta;
        Skupiny_.push_back({paBarva, paCara, paSirka, {}});
        return Skupiny_.back().Cesta;
    }

    void Kreslit(QPainter& paMalir) const {
        paMalir.setBrush(Qt::NoBrush);
        for (const RSkupina& s : Skupiny_) {
            paMalir.setPen(PeroJizdy(s.Barva, s.Sirka, s.Cara));
            paMalir.drawPath(s.Cesta);
        }
    }

private:
    struct RSkupina {
        QColor Barva;
        ECaraJizdy Cara;
        double Sirka;
        QPainterPath Cesta;
    };
    std::vector<RSkupina> Skupiny_;
};

// The run's minute figures drawn, its line added to paCary.
void KresliJizdu(QPainter& paMalir, const RJizdaGrafikonu& paJizda, size_t paIndex,
                 const TRozvrzeniGrafikonu& paR, const QFontMetricsF& paMetriky, TCaryJizd& paCary,
                 double paSirka, TObsazeniPlochy& paObsazeni) {
    const double u = paR.Jednotka;
    const double naMinutu = 60 * paR.Pole.width() / (paR.Pohled.DoCasu - paR.Pohled.OdCasu);
    const QColor barva = Barva(paJizda.Barva);
    QPainterPath& cesta = paCary.Cesta(barva, paJizda.Cara, paSirka);
    // What lies wholly beyond the plot is left out: zoomed in, most of a run is.
    const QRectF pole = paR.Pole.adjusted(-4 * u, -4 * u, 4 * u, 4 * u);
    const QRectF okoliCisel = paR.Pole.adjusted(-30 * u, -30 * u, 30 * u, 30 * u);
    std::optional<QPointF> pero;
    for (const RKrokJizdy& k : paJizda.Kroky) {
        const QPointF bod(paR.X(paJizda.Pocatek + static_cast<double>(k.Cas)), paR.Y(k.Poloha));
        switch (k.Druh) {
        case EKrokJizdy::CaraDo:
            // A line with no departure before it has nowhere to start from: it is not drawn.
            if (pero && QRectF(*pero, bod).normalized().intersects(pole)) {
                cesta.moveTo(*pero);
                cesta.lineTo(bod);
                paObsazeni.OznacitCaru(*pero, bod, paIndex);
            }
            pero = bod;
            break;
        case EKrokJizdy::PresunNa:
            pero = bod;
            break;
        case EKrokJizdy::Minuta: {
            // Figures would run into each other below two pixels a minute.
            if (naMinutu < 2 || !okoliCisel.contains(bod))
                break;
            const double cela = std::trunc(k.Hodnota);
            const QString text = QString::number(static_cast<int>(cela));
            const double sirka = paMetriky.horizontalAdvance(text);
            const double x = k.Prijezd ? bod.x() - 3 * u - sirka : bod.x() + 4 * u;
            const double zaklad =
                k.Nad ? bod.y() - 3 * u - paMetriky.descent() : bod.y() + 2 * u + paMetriky.ascent();
            paMalir.setPen(barva);
            paMalir.drawText(QPointF(x, zaklad), text);
            if (k.Hodnota != cela) {
                paMalir.setPen(Pero(barva, u));
                const double y = zaklad + std::max(1.5 * u, paMetriky.descent() * 0.6);
                paMalir.drawLine(QPointF(x, y), QPointF(x + sirka, y));
            }
            break;
        }
        }
    }
}

void KresliJizdy(QPainter& paMalir, const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paR) {
    const double u = paR.Jednotka;
    paMalir.save();
    paMalir.setClipRect(paR.Pole.adjusted(-u, -u, u, u));
    paMalir.setFont(paR.PismoMinut);
    paMalir.setRenderHint(QPainter::Antialiasing, true);
    // Where figures are hidden the trains crowd: thinner lines part them (and draw far faster).
    const double naMinutu = 60 * paR.Pole.width() / (paR.Pohled.DoCasu - paR.Pohled.OdCasu);
    const double sirka = (naMinutu < 2 ? 1 : 1.5) * u;
    const size_t zadna = paPopis.Jizdy.size();
    const size_t zvyraznena = paPopis.Zvyraznena ? std::min(*paPopis.Zvyraznena, zadna) : zadna;
    std::vector<size_t> viditelne;
    TCaryJizd cary;
    TObsazeniPlochy obsazeni(paR.Pole, 4 * u);
    const QFontMetricsF mm(paR.PismoMinut); // once: making metrics looks the font up
    for (size_t i = 0; i < paPopis.Jizdy.size(); ++i)
        if (i != zvyraznena && JizdaVPohledu(paPopis.Jizdy[i], paR.Pohled)) {
            KresliJizdu(paMalir, paPopis.Jizdy[i], i, paR, mm, cary, sirka, obsazeni);
            viditelne.push_back(i);
        }
    cary.Kreslit(paMalir);
    // The highlighted train above the others, on a wide light band that finds it among many; its
    // number goes first.
    if (zvyraznena != zadna) {
        const RJizdaGrafikonu& j = paPopis.Jizdy[zvyraznena];
        TCaryJizd jeji;
        KresliJizdu(paMalir, j, zvyraznena, paR, mm, jeji, 2.5 * u, obsazeni);
        const QPainterPath& cesta = jeji.Cesta(Barva(j.Barva), j.Cara, 2.5 * u);
        paMalir.setPen(QPen(QColor(255, 190, 0, 150), 8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        paMalir.setBrush(Qt::NoBrush);
        paMalir.drawPath(cesta);
        jeji.Kreslit(paMalir);
        viditelne.insert(viditelne.begin(), zvyraznena);
    }
    // Numbers above every line.
    for (size_t i : viditelne)
        if (!paPopis.Jizdy[i].Cislo.empty())
            KresliCislo(paMalir, paPopis.Jizdy[i], i, paR, mm, obsazeni);
    paMalir.restore();
}

// Where a conflict's mark stands: its time and km span, at least a small square round its middle.
QRectF ObdelnikKonfliktu(const RZnackaKonfliktu& paKonflikt, const TRozvrzeniGrafikonu& paR) {
    const double u = paR.Jednotka;
    QRectF r = QRectF(QPointF(paR.X(paKonflikt.OdCasu), paR.Y(paKonflikt.OdPolohy)),
                      QPointF(paR.X(paKonflikt.DoCasu), paR.Y(paKonflikt.DoPolohy)))
                   .normalized();
    const double nejmene = 12 * u;
    if (r.width() < nejmene)
        r.adjust(-(nejmene - r.width()) / 2, 0, (nejmene - r.width()) / 2, 0);
    if (r.height() < nejmene)
        r.adjust(0, -(nejmene - r.height()) / 2, 0, (nejmene - r.height()) / 2);
    return r;
}

void KresliKonflikty(QPainter& paMalir, const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paR) {
    if (paPopis.Konflikty.empty())
        return;
    const double u = paR.Jednotka;
    paMalir.save();
    paMalir.setClipRect(paR.Pole);
    // Square marks need no smoothing, and without it a hundred of them cost next to nothing
    // (every smoothed fill has a fixed price in the rasterizer). The picked one last, stronger.
    paMalir.setRenderHint(QPainter::Antialiasing, false);
    auto znacka = [&](size_t paKonflikt, bool paVybrana) {
        const QRectF r = ObdelnikKonfliktu(paPopis.Konflikty[paKonflikt], paR);
        if (!r.intersects(paR.Pole))
            return;
        paMalir.setPen(Pero(Barva(BarvaKonfliktu), (paVybrana ? 3 : 2) * u));
        paMalir.setBrush(Barva(BarvaKonfliktu, paVybrana ? 80 : 45));
        paMalir.drawRect(r);
    };
    for (size_t i = 0; i < paPopis.Konflikty.size(); ++i)
        if (paPopis.VybranyKonflikt != i)
            znacka(i, false);
    if (paPopis.VybranyKonflikt && *paPopis.VybranyKonflikt < paPopis.Konflikty.size())
        znacka(*paPopis.VybranyKonflikt, true);
    paMalir.restore();
}

} // namespace

void KresliGrafikon(QPainter& paMalir, const RPopisGrafikonu& paPopis,
                    const TRozvrzeniGrafikonu& paRozvrzeni) {
    paMalir.save();
    paMalir.fillRect(paRozvrzeni.Plocha, Qt::white);
    KresliCasovouOsu(paMalir, paRozvrzeni);
    KresliRadky(paMalir, paPopis, paRozvrzeni);
    KresliJizdy(paMalir, paPopis, paRozvrzeni);
    KresliKonflikty(paMalir, paPopis, paRozvrzeni);
    paMalir.setPen(Pero(Barva(BarvaSite), 2 * paRozvrzeni.Jednotka));
    paMalir.setBrush(Qt::NoBrush);
    paMalir.drawRect(paRozvrzeni.Pole);
    KresliOsuKm(paMalir, paRozvrzeni);
    paMalir.restore();
}

std::optional<RZasahBodu> NajitBod(const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paRozvrzeni,
                                   QPointF paBod, double paPolomer) {
    std::optional<RZasahBodu> nejblizsi;
    double nejmensi = paPolomer * paPolomer;
    for (size_t j = 0; j < paPopis.Jizdy.size(); ++j) {
        const RJizdaGrafikonu& jizda = paPopis.Jizdy[j];
        for (size_t b = 0; b < jizda.Body.size(); ++b) {
            const RBodJizdy& bod = jizda.Body[b];
            const double y = paRozvrzeni.Y(bod.Poloha);
            for (std::int32_t cas : {bod.Prijezd, bod.Odjezd}) {
                if (cas < 0)
                    continue;
                const double dx = paRozvrzeni.X(jizda.Pocatek + static_cast<double>(cas)) - paBod.x();
                const double dy = y - paBod.y();
                if (dx * dx + dy * dy <= nejmensi) {
                    nejmensi = dx * dx + dy * dy;
                    nejblizsi = RZasahBodu{j, b};
                }
            }
        }
    }
    return nejblizsi;
}

std::optional<size_t> NajitJizdu(const RPopisGrafikonu& paPopis, const TRozvrzeniGrafikonu& paRozvrzeni,
                                 QPointF paBod, double paPolomer) {
    const RPohledGrafikonu blizko{paRozvrzeni.Cas(paBod.x() - paPolomer),
                                  paRozvrzeni.Cas(paBod.x() + paPolomer), 0, 0};
    std::optional<size_t> nejblizsi;
    double nejmensi = paPolomer;
    auto vzdalenost = [&](QPointF paA, QPointF paB) {
        const QPointF d = paB - paA;
        const double delka2 = d.x() * d.x() + d.y() * d.y();
        const double t =
            delka2 > 0 ? std::clamp(QPointF::dotProduct(paBod - paA, d) / delka2, 0.0, 1.0) : 0.0;
        const QPointF p = paA + d * t - paBod;
        return std::hypot(p.x(), p.y());
    };
    for (size_t j = 0; j < paPopis.Jizdy.size(); ++j) {
        const RJizdaGrafikonu& jizda = paPopis.Jizdy[j];
        if (!JizdaVPohledu(jizda, blizko))
            continue;
        std::optional<QPointF> pero;
        for (const RKrokJizdy& k : jizda.Kroky) {
            if (k.Druh == EKrokJizdy::Minuta)
                continue;
            const QPointF bod(paRozvrzeni.X(jizda.Pocatek + static_cast<double>(k.Cas)),
                              paRozvrzeni.Y(k.Poloha));
            if (k.Druh == EKrokJizdy::CaraDo && pero) {
                const double v = vzdalenost(*pero, bod);
                if (v <= nejmensi) {
                    nejmensi = v;
                    nejblizsi = j;
                }
            }
            pero = bod;
        }
    }
    return nejblizsi;
}

RPohledGrafikonu PohledNaKonflikt(const RPopisGrafikonu& paPopis, size_t paKonflikt) {
    RPohledGrafikonu p = CelyPohled(paPopis);
    if (paKonflikt >= paPopis.Konflikty.size())
        return p;
    const RZnackaKonfliktu& k = paPopis.Konflikty[paKonflikt];
    const double stredCasu = (k.OdCasu + k.DoCasu) / 2.0;
    const double delka = std::max(1800.0, 3.0 * std::abs(k.DoCasu - k.OdCasu));
    p.OdCasu = stredCasu - delka / 2;
    p.DoCasu = stredCasu + delka / 2;
    const double odKm = std::min(k.OdPolohy, k.DoPolohy), doKm = std::max(k.OdPolohy, k.DoPolohy);
    const double okoli = std::max(3.0, doKm - odKm);
    const double cela = paPopis.PosledniPoloha - paPopis.PrvniPoloha;
    if (doKm - odKm + 2 * okoli < cela) {
        p.OdPolohy = std::max(paPopis.PrvniPoloha, odKm - okoli);
        p.DoPolohy = std::min(paPopis.PosledniPoloha, doKm + okoli);
        // Near an end of the line the window keeps its size on the other side.
        const double chybi = doKm - odKm + 2 * okoli - (p.DoPolohy - p.OdPolohy);
        if (p.OdPolohy == paPopis.PrvniPoloha)
            p.DoPolohy = std::min(paPopis.PosledniPoloha, p.DoPolohy + chybi);
        else if (p.DoPolohy == paPopis.PosledniPoloha)
            p.OdPolohy = std::max(paPopis.PrvniPoloha, p.OdPolohy - chybi);
    }
    return p;
}
