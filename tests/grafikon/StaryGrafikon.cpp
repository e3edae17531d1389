// The diagram's drawing code as it stood before the diagram was described first, kept word for
// word as the reference of the differential test: the main window's picture must not move a pixel.
#include "StaryGrafikon.h"

#include "model/clDopravna.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"
#include "platno/Platno.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stary {

// Linear scale from a position to a pixel row: the first timetable row's position falls on y 10
// and the last row's on Vyska - 10, whichever of the two is greater. Positions beyond them fall
// outside that band.
struct RMeritkoPoloh {
    explicit RMeritkoPoloh(const RJizdniRad& paJizdniRad, int paVyska);
    int Y(double paPoloha) const;
    double Prvni = 0, Posledni = 0;
    int Vyska = 0;
};

namespace {

const QColor Kastanova(128, 0, 0);
const QColor Modra(0, 0, 255);

// Nearest whole pixel, halves to the even neighbour; far-off values are held within int range.
int Zaokrouhlit(double paHodnota) {
    // Must come before the clamp, which lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(paHodnota))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(paHodnota, -1e9, 1e9)));
}

// Counts whole hours up to the latest arrival; departures are not looked at. An arrival at 7300 s
// gives 2, an empty timetable 0, and KresliSit draws one frame more than this number.
int PocetHodin(const RJizdniRad& paJizdniRad) {
    std::int32_t nejvetsi = 0;
    for (const RZaznamCasu& z : paJizdniRad)
        nejvetsi = std::max(nejvetsi, z.Prijezd);
    return nejvetsi / 3600;
}

// Whether the route's points are still points of the line: a route that outlived its elements is
// never read.
bool CestaVTrati(const TTrat& paTrat, const RCesta& paCesta) {
    // Only addresses are compared, so a pointer to a freed point is not followed. An empty route
    // passes too, which is why KresliGrafikon tests for that separately.
    const auto body = paTrat.Dopravny.Prvky();
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        if (std::find(body.begin(), body.end(), d.Dopravna) == body.end())
            return false;
    return true;
}

} // namespace

int GrafikonX(int paCas) {
    // An hour is 180 pixels wide, so one pixel is 20 s: 3600 s gives 280, and 30 s gives 1.5,
    // rounded to 2, so 102.
    return 100 + Zaokrouhlit(static_cast<double>(paCas) * 180.0 / 3600.0);
}

RMeritkoPoloh::RMeritkoPoloh(const RJizdniRad& paJizdniRad, int paVyska) : Vyska(paVyska) {
    if (!paJizdniRad.empty()) {
        Prvni = paJizdniRad.front().Poloha;
        Posledni = paJizdniRad.back().Poloha;
    }
}

int RMeritkoPoloh::Y(double paPoloha) const {
    const double rozpeti = Posledni - Prvni;
    // With an empty timetable, or one whose ends share a position, there is nothing to divide by
    // and everything lands on the top edge.
    if (rozpeti == 0 || !std::isfinite(rozpeti))
        return 10;
    // With Vyska 420 and ends 10 and 20, position 12.5 gives 0.25 * 400 + 10 = 110; with the ends
    // swapped it gives 310.
    return 10 + Zaokrouhlit((paPoloha - Prvni) / rozpeti * (Vyska - 20));
}

double MinutaGrafikonu(int paCas) {
    // Last digit of the minute plus the seconds as a fraction: 750 s is 12 min 30 s and gives 2.5.
    return (paCas / 60) % 10 + (paCas % 60) / 60.0;
}

void KresliMinutu(TPlatno& paPlatno, int paX, int paY, double paHodnota) {
    // Only the whole digit is written; leftover seconds show as a short line under it, so 2.5 is
    // an underlined 2. That line moves the pen's position.
    const double cela = std::trunc(paHodnota);
    paPlatno.TextOut(paX, paY, QString::fromStdString(CeleNaText(static_cast<std::int32_t>(cela))));
    if (paHodnota != cela) {
        paPlatno.MoveTo(paX + 1, paY + 12);
        paPlatno.LineTo(paX + 6, paY + 12);
    }
}

void KresliSit(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad) {
    const int w = paPlatno.Sirka(), h = paPlatno.Vyska();
    const RMeritkoPoloh meritko(paJizdniRad, h);
    const int n = PocetHodin(paJizdniRad);
    const int konecCar = 280 + 180 * n;

    paPlatno.BarvaStetce = Qt::white;
    paPlatno.FillRect(0, 0, w, h);

    paPlatno.StylPera = TStylPera::Plne;
    paPlatno.SirkaPera = 2;
    paPlatno.BarvaPera = Kastanova;
    // Frames that start past the right edge cannot show; the loops stop there.
    for (int i = 0; i <= n && 100 + 180 * i - 1 < w; ++i)
        paPlatno.Rectangle(100 + 180 * i, 10, 280 + 180 * i, h - 10);

    paPlatno.SirkaPera = 1;
    for (int i = 0; i <= n && 100 + 180 * i - 1 < w; ++i)
        for (int k = 0; k <= 4; ++k) {
            // Lines stand 30 pixels, or ten minutes, apart between the frame's edges; the dashed
            // one marks the half hour.
            paPlatno.StylPera = k == 2 ? TStylPera::Carkovane : TStylPera::Plne;
            const int x = 130 + 30 * k + 180 * i;
            paPlatno.MoveTo(x, 10);
            paPlatno.LineTo(x, h - 10);
        }

    paPlatno.BarvaPisma = Qt::black;
    for (const TDopravna* d : paTrat.Dopravny.Prvky()) {
        const int y = meritko.Y(d->Poloha);
        const char* trida = d->NazevTridy();
        QString popis = QString::fromStdString(d->Nazev);
        if (std::strcmp(trida, "TOdbocka") == 0)
            popis += QStringLiteral(" odb");
        else if (std::strcmp(trida, "THradlo") == 0)
            popis += QStringLiteral(" Hr");
        else if (std::strcmp(trida, "THlaska") == 0)
            popis += QStringLiteral(" Hl");
        paPlatno.TextOut(10, y - 5, popis);
        // The end points already lie on the frame's horizontal edges.
        if (d->Poloha != meritko.Prvni && d->Poloha != meritko.Posledni) {
            paPlatno.StylPera = TStylPera::Plne;
            paPlatno.SirkaPera = std::strcmp(trida, "TStanice") == 0 ? 2 : 1;
            paPlatno.MoveTo(100, y);
            paPlatno.LineTo(konecCar, y);
        }
    }

    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky()) {
            const int y = meritko.Y(z->Poloha);
            paPlatno.StylPera = TStylPera::Carkovane;
            paPlatno.SirkaPera = 1;
            paPlatno.MoveTo(100, y);
            paPlatno.LineTo(konecCar, y);
            paPlatno.TextOut(10, y - 5, QString::fromStdString(z->Nazev) + QStringLiteral(" z"));
        }
}

void KresliGrafikon(TPlatno& paPlatno, const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                    const TSituace& paSituace) {
    // Has to come first, because it fills the whole canvas with white.
    KresliSit(paPlatno, paTrat, paJizdniRad);
    const RMeritkoPoloh meritko(paJizdniRad, paPlatno.Vyska());

    const RCesta& cesta = paSituace.Cesta;
    // Decides both the order in which rows are read and the side on which minutes are written; it
    // stays true for an empty or outdated route.
    bool dolu = true;
    if (!cesta.Dopravny.empty() && CestaVTrati(paTrat, cesta))
        dolu = cesta.Dopravny.back().Dopravna->Poloha > cesta.Dopravny.front().Dopravna->Poloha;

    paPlatno.StylPera = TStylPera::Plne;
    const QColor barva = paSituace.Osobni ? QColor(Qt::black) : Modra;
    paPlatno.BarvaPera = barva;
    paPlatno.BarvaPisma = barva;

    const auto n = static_cast<std::ptrdiff_t>(paJizdniRad.size());
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const RZaznamCasu& z = paJizdniRad[static_cast<size_t>(dolu ? k : n - 1 - k)];
        const int y = meritko.Y(z.Poloha);
        if (z.Prijezd >= 0) {
            const int x = GrafikonX(z.Prijezd);
            paPlatno.LineTo(x, y);
            // When arrival equals departure, only the departure's minute is written, so a passage
            // gets one label.
            if (z.Prijezd != z.Odjezd)
                KresliMinutu(paPlatno, x - 10, dolu ? y - 15 : y + 2, MinutaGrafikonu(z.Prijezd));
        }
        if (z.Odjezd >= 0) {
            const int x = GrafikonX(z.Odjezd);
            if (z.Prijezd <= z.Odjezd)
                KresliMinutu(paPlatno, x + 5, dolu ? y + 2 : y - 15, MinutaGrafikonu(z.Odjezd));
            // Comes after KresliMinutu, which may have moved the pen; the next row's arrival line
            // starts from here.
            paPlatno.MoveTo(x, y);
        }
    }
}

QImage NakreslitGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace,
                         int paSirka, int paVyska) {
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage obraz(std::max(1, paSirka), std::max(1, paVyska), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    TPlatno platno(&obraz);
    KresliGrafikon(platno, paTrat, paJizdniRad, paSituace);
    return obraz;
}

} // namespace stary
