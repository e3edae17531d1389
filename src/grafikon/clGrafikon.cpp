/*
 * Paints the train diagram on a canvas, time running to the right and position along the line
 * downwards. The grid comes first and the runs over it; both build their position scale from the
 * same end positions and canvas height, so runs meet the lines of their points. Overloads taking a
 * line and a timetable first turn them into a description and forward it.
 */
#include "grafikon/clGrafikon.h"

#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearest whole pixel, halves to the even neighbour; far-off values are held within int range.
int Zaokrouhlit(double paHodnota) {
    // std::clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(paHodnota))
        return 0;
    // Clamping must precede the cast, as a double outside int range has no defined conversion.
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::clamp(paHodnota, -1e9, 1e9)));
}

QColor Barva(RBarva paBarva) {
    return QColor(paBarva.R, paBarva.G, paBarva.B);
}

} // namespace

int GrafikonX(int paCas) {
    // An hour of 3600 takes 180 pixels after a left margin of 100, so 3600 gives 280, the edge of
    // the second frame in KresliSit.
    return 100 + Zaokrouhlit(static_cast<double>(paCas) * 180.0 / 3600.0);
}

RMeritkoPoloh::RMeritkoPoloh(const RJizdniRad& paJizdniRad, int paVyska) : Vyska(paVyska) {
    if (!paJizdniRad.empty()) {
        // The ends are the first and last entries, not the minimum and maximum, so positions may
        // also fall along the timetable.
        Prvni = paJizdniRad.front().Poloha;
        Posledni = paJizdniRad.back().Poloha;
    }
}

RMeritkoPoloh::RMeritkoPoloh(double paPrvni, double paPosledni, int paVyska)
    : Prvni(paPrvni), Posledni(paPosledni), Vyska(paVyska) {}

int RMeritkoPoloh::Y(double paPoloha) const {
    const double rozpeti = Posledni - Prvni;
    // A zero span would divide by zero; every position then lies on the top margin.
    if (rozpeti == 0 || !std::isfinite(rozpeti))
        return 10;
    // Margins of 10 stay free above and below. With height 420, Prvni 50 and Posledni 20, position
    // 35 gives -15 / -30 = 0.5, hence 10 + 200 = 210.
    return 10 + Zaokrouhlit((paPoloha - Prvni) / rozpeti * (Vyska - 20));
}

void KresliMinutu(TPlatno& paPlatno, int paX, int paY, double paHodnota) {
    const double cela = std::trunc(paHodnota);
    paPlatno.TextOut(paX, paY, QString::fromStdString(CeleNaText(static_cast<std::int32_t>(cela))));
    // Any fraction is shown by a short underline: 7.5 is written as 7 underlined. Drawing it moves
    // the pen.
    if (paHodnota != cela) {
        paPlatno.MoveTo(paX + 1, paY + 12);
        paPlatno.LineTo(paX + 6, paY + 12);
    }
}

void KresliSit(TPlatno& paPlatno, const RPopisGrafikonu& paPopis) {
    const int w = paPlatno.Sirka(), h = paPlatno.Vyska();
    const RMeritkoPoloh meritko(paPopis.PrvniPoloha, paPopis.PosledniPoloha, h);
    const int n = paPopis.PocetHodin;
    // The right edge of the last frame: the loop runs to i = n, so n = 2 draws three frames ending
    // at 640.
    const int konecCar = 280 + 180 * n;

    paPlatno.BarvaStetce = Qt::white;
    paPlatno.FillRect(0, 0, w, h);

    paPlatno.StylPera = TStylPera::Plne;
    paPlatno.SirkaPera = 2;
    paPlatno.BarvaPera = Barva(BarvaSite);
    // Frames that start past the right edge cannot show; the loops stop there.
    for (int i = 0; i <= n && 100 + 180 * i - 1 < w; ++i)
        paPlatno.Rectangle(100 + 180 * i, 10, 280 + 180 * i, h - 10);

    paPlatno.SirkaPera = 1;
    for (int i = 0; i <= n && 100 + 180 * i - 1 < w; ++i)
        for (int k = 0; k <= 4; ++k) {
            // Lines stand 30 pixels, or ten minutes, apart; k = 2 is the half hour, dashed.
            paPlatno.StylPera = k == 2 ? TStylPera::Carkovane : TStylPera::Plne;
            const int x = 130 + 30 * k + 180 * i;
            paPlatno.MoveTo(x, 10);
            paPlatno.LineTo(x, h - 10);
        }

    paPlatno.BarvaPisma = Barva(BarvaPopisku);
    // A traffic point's label goes before its line, a halt's after it: where they meet, the
    // picture has always shown it so.
    for (const RRadekGrafikonu& r : paPopis.Radky) {
        const int y = meritko.Y(r.Poloha);
        const QString popis = QString::fromStdString(r.Popisek);
        if (r.Druh != EDruhBodu::Zastavka)
            paPlatno.TextOut(10, y - 5, popis);
        if (r.Cara != ECaraRadku::Zadna) {
            paPlatno.StylPera = r.Cara == ECaraRadku::Carkovana ? TStylPera::Carkovane : TStylPera::Plne;
            paPlatno.SirkaPera = r.Cara == ECaraRadku::Silna ? 2 : 1;
            paPlatno.MoveTo(100, y);
            paPlatno.LineTo(konecCar, y);
        }
        if (r.Druh == EDruhBodu::Zastavka)
            paPlatno.TextOut(10, y - 5, popis);
    }
}

void KresliSit(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad) {
    KresliSit(paPlatno, PopsatSit(paTrat, paJizdniRad));
}

void KresliGrafikon(TPlatno& paPlatno, const RPopisGrafikonu& paPopis) {
    // The grid fills the whole canvas white, so it would wipe out runs drawn before it.
    KresliSit(paPlatno, paPopis);
    const RMeritkoPoloh meritko(paPopis.PrvniPoloha, paPopis.PosledniPoloha, paPlatno.Vyska());
    for (const RJizdaGrafikonu& j : paPopis.Jizdy) {
        paPlatno.StylPera = TStylPera::Plne;
        paPlatno.BarvaPera = Barva(j.Barva);
        paPlatno.BarvaPisma = Barva(j.Barva);
        // The pen goes on from wherever the grid or a figure's underline left it.
        for (const RKrokJizdy& k : j.Kroky) {
            const int x = GrafikonX(k.Cas), y = meritko.Y(k.Poloha);
            switch (k.Druh) {
            case EKrokJizdy::CaraDo:
                // Draws from the pen's current place, so a line that should start elsewhere needs
                // a PresunNa step before it, also after an underlined figure.
                paPlatno.LineTo(x, y);
                break;
            case EKrokJizdy::PresunNa:
                paPlatno.MoveTo(x, y);
                break;
            case EKrokJizdy::Minuta:
                // Arrival figures go left of the point and others right: at x = 190 they start at
                // 180 or 195.
                KresliMinutu(paPlatno, k.Prijezd ? x - 10 : x + 5, k.Nad ? y - 15 : y + 2, k.Hodnota);
                break;
            }
        }
    }
}

void KresliGrafikon(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace) {
    KresliGrafikon(paPlatno, PopsatGrafikon(paTrat, paJizdniRad, paSituace));
}

QImage NakreslitGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace,
                         int paSirka, int paVyska) {
    // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each
    // way.
    QImage obraz(std::max(1, paSirka), std::max(1, paVyska), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    TPlatno platno(&obraz);
    KresliGrafikon(platno, paTrat, paJizdniRad, paSituace);
    return obraz;
}
