/*
 * Builds the diagram's description from a line, its timetable and its situation, in two stages.
 * The grid comes first: the span and hour count are worked out from the timetable or from the line
 * itself, then Sit turns points and halts into rows. A run is laid over a finished grid, because
 * the kinds of its timed points are looked up in the grid's rows. Results are returned by value
 * and no state is kept between calls.
 */
#include "grafikon/clPopisGrafikonu.h"

#include "model/clDopravna.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cstring>

namespace {

EDruhBodu DruhDopravny(const TDopravna& paDopravna) {
    // The class decides, by its exact name: a class derived from a station is not drawn as one.
    const char* trida = paDopravna.NazevTridy();
    if (std::strcmp(trida, "TStanice") == 0)
        return EDruhBodu::Stanice;
    if (std::strcmp(trida, "TOdbocka") == 0)
        return EDruhBodu::Odbocka;
    if (std::strcmp(trida, "THradlo") == 0)
        return EDruhBodu::Hradlo;
    if (std::strcmp(trida, "THlaska") == 0)
        return EDruhBodu::Hlaska;
    // A class not named above still gets a row, with the general kind and no suffix.
    return EDruhBodu::Dopravna;
}

const char* Pripona(EDruhBodu paDruh) {
    switch (paDruh) {
    case EDruhBodu::Odbocka:
        return " odb";
    case EDruhBodu::Hradlo:
        return " Hr";
    case EDruhBodu::Hlaska:
        return " Hl";
    case EDruhBodu::Zastavka:
        return " z";
    default:
        return "";
    }
}

// Whether the route's points are still points of the line: a route that outlived its elements is
// never read.
bool CestaVTrati(const TTrat& paTrat, const RCesta& paCesta) {
    // Only addresses are compared; the route's pointers are not dereferenced, since their objects
    // may be gone. An empty route passes, so callers test for that separately.
    const auto body = paTrat.Dopravny.Prvky();
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        if (std::find(body.begin(), body.end(), d.Dopravna) == body.end())
            return false;
    return true;
}

// The kinds of the grid's rows by position and name, looked up for every timed point of a run: a
// line of many points and a list of many trains must not compare every row with every row. Of rows
// with equal position and name the first in drawing order counts.
class TDruhyRadku {
public:
    explicit TDruhyRadku(const RPopisGrafikonu& paPopis) : Popis_(paPopis) {
        Poradi_.resize(paPopis.Radky.size());
        for (size_t i = 0; i < Poradi_.size(); ++i)
            Poradi_[i] = i;
        // Stable, so rows with equal position and name keep their drawing order and the binary
        // search in Druh lands on the first of them.
        std::stable_sort(Poradi_.begin(), Poradi_.end(), [&](size_t a, size_t b) { return Mensi(a, b); });
    }

    EDruhBodu Druh(const RZaznamCasu& paZaznam) const {
        const auto i =
            std::lower_bound(Poradi_.begin(), Poradi_.end(), paZaznam, [&](size_t r, const RZaznamCasu& z) {
                const RRadekGrafikonu& a = Popis_.Radky[r];
                // Must order exactly as Mensi does, or the search runs on a range that is not
                // sorted for it.
                return a.Poloha < z.Poloha || (a.Poloha == z.Poloha && a.Nazev < z.Nazev);
            });
        // lower_bound gives only the first row not smaller than the key, so equality is still
        // checked. A record without a matching row gets the general kind.
        if (i != Poradi_.end()) {
            const RRadekGrafikonu& r = Popis_.Radky[*i];
            if (r.Poloha == paZaznam.Poloha && r.Nazev == paZaznam.Nazev)
                return r.Druh;
        }
        return EDruhBodu::Dopravna;
    }

private:
    bool Mensi(size_t paA, size_t paB) const {
        const RRadekGrafikonu &a = Popis_.Radky[paA], &b = Popis_.Radky[paB];
        return a.Poloha < b.Poloha || (a.Poloha == b.Poloha && a.Nazev < b.Nazev);
    }

    const RPopisGrafikonu& Popis_;
    std::vector<size_t> Poradi_;
};

RPopisGrafikonu Sit(const TTrat& paTrat, double paPrvni, double paPosledni, std::int32_t paPocetHodin) {
    RPopisGrafikonu p;
    p.PrvniPoloha = paPrvni;
    p.PosledniPoloha = paPosledni;
    p.PocetHodin = paPocetHodin;
    for (const TDopravna* d : paTrat.Dopravny.Prvky()) {
        RRadekGrafikonu r;
        r.Nazev = d->Nazev;
        r.Druh = DruhDopravny(*d);
        r.Popisek = r.Nazev + Pripona(r.Druh);
        r.Poloha = d->Poloha;
        // Exact comparison: a point even slightly off the end position gets its own line.
        if (d->Poloha == p.PrvniPoloha || d->Poloha == p.PosledniPoloha)
            r.Cara = ECaraRadku::Zadna;
        else
            r.Cara = r.Druh == EDruhBodu::Stanice ? ECaraRadku::Silna : ECaraRadku::Plna;
        p.Radky.push_back(std::move(r));
    }
    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            p.Radky.push_back({z->Nazev, z->Nazev + Pripona(EDruhBodu::Zastavka), EDruhBodu::Zastavka,
                               z->Poloha, ECaraRadku::Carkovana});
    return p;
}

} // namespace

const char* NazevDruhu(EDruhBodu paDruh) {
    switch (paDruh) {
    case EDruhBodu::Stanice:
        return "stanice";
    case EDruhBodu::Odbocka:
        return "odbočka";
    case EDruhBodu::Hradlo:
        return "hradlo";
    case EDruhBodu::Hlaska:
        return "hláska";
    case EDruhBodu::Zastavka:
        return "zastávka";
    case EDruhBodu::Dopravna:
        break;
    }
    return "dopravna";
}

std::int32_t RJizdaGrafikonu::Konec() const {
    std::int32_t konec = 0;
    // Missing times are -1 and cannot win against the starting 0.
    for (const RBodJizdy& b : Body)
        konec = std::max({konec, b.Prijezd, b.Odjezd});
    return konec;
}

double MinutaGrafikonu(int paCas) {
    // For 750 s: 750 / 60 = 12, its last digit is 2, and the remaining 30 s give 0.5, so the
    // result is 2.5.
    return (paCas / 60) % 10 + (paCas % 60) / 60.0;
}

RPopisGrafikonu PopsatSit(const TTrat& paTrat, const RJizdniRad& paJizdniRad) {
    // Departures do not add a frame: only arrivals count.
    std::int32_t nejvetsi = 0;
    for (const RZaznamCasu& z : paJizdniRad)
        nejvetsi = std::max(nejvetsi, z.Prijezd);
    if (paJizdniRad.empty())
        return Sit(paTrat, 0, 0, nejvetsi / 3600);
    // Whole hours, rounded down: a latest arrival of 7500 s gives 2, hence frames 0 to 2. The ends
    // are taken from the first and last record, which relies on the timetable being sorted by
    // position.
    return Sit(paTrat, paJizdniRad.front().Poloha, paJizdniRad.back().Poloha, nejvetsi / 3600);
}

RPopisGrafikonu PopsatSitTrate(const TTrat& paTrat) {
    // The first position sets both ends; otherwise the initial 0 would stretch the scale of a line
    // starting at km 12 down to 0. A line with no points keeps 0 to 0.
    bool prvni = true;
    double od = 0, po = 0;
    auto pridat = [&](double paPoloha) {
        od = prvni ? paPoloha : std::min(od, paPoloha);
        po = prvni ? paPoloha : std::max(po, paPoloha);
        prvni = false;
    };
    for (const TDopravna* d : paTrat.Dopravny.Prvky())
        pridat(d->Poloha);
    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            pridat(z->Poloha);
    return Sit(paTrat, od, po, 0);
}

bool JizdaDolu(const TTrat& paTrat, const TSituace& paSituace) {
    const RCesta& cesta = paSituace.Cesta;
    // Has to come before the positions are read below, which dereferences the route's pointers.
    if (cesta.Dopravny.empty() || !CestaVTrati(paTrat, cesta))
        return true;
    // Strict, so a route whose ends share a position, such as one with a single point, counts as
    // upward.
    return cesta.Dopravny.back().Dopravna->Poloha > cesta.Dopravny.front().Dopravna->Poloha;
}

RJizdaGrafikonu PopsatJizdu(const RPopisGrafikonu& paSit, const RJizdniRad& paJizdniRad, bool paDolu,
                            RBarva paBarva) {
    const TDruhyRadku druhy(paSit);
    RJizdaGrafikonu j;
    j.Dolu = paDolu;
    j.Barva = paBarva;
    const auto n = static_cast<std::ptrdiff_t>(paJizdniRad.size());
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        // The timetable is in position order, so an upward run reads it backwards: with n = 3 the
        // indices are 2, 1, 0. The steps then follow the running order.
        const RZaznamCasu& z = paJizdniRad[static_cast<size_t>(j.Dolu ? k : n - 1 - k)];
        if (z.Prijezd >= 0) {
            j.Kroky.push_back({EKrokJizdy::CaraDo, z.Prijezd, z.Poloha});
            // Equal times mean the point is passed, and the departure branch writes the single
            // figure. A final arrival with departure -1 differs, so it keeps its own.
            if (z.Prijezd != z.Odjezd)
                j.Kroky.push_back(
                    {EKrokJizdy::Minuta, z.Prijezd, z.Poloha, MinutaGrafikonu(z.Prijezd), true, j.Dolu});
        }
        if (z.Odjezd >= 0) {
            if (z.Prijezd <= z.Odjezd)
                j.Kroky.push_back(
                    {EKrokJizdy::Minuta, z.Odjezd, z.Poloha, MinutaGrafikonu(z.Odjezd), false, !j.Dolu});
            // Moves the pen to the departure so that the next line starts there. Arrival 600 and
            // departure 660 give: line to 600, figure 0, figure 1, move to 660; the stop itself
            // gets no line.
            j.Kroky.push_back({EKrokJizdy::PresunNa, z.Odjezd, z.Poloha});
        }
        // Records without any time leave no trace in the run, neither steps nor a point.
        if (z.Prijezd >= 0 || z.Odjezd >= 0)
            j.Body.push_back({z.Nazev, druhy.Druh(z), z.Poloha, z.Prijezd, z.Odjezd});
    }
    return j;
}

RPopisGrafikonu PopsatGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                               const TSituace& paSituace) {
    RPopisGrafikonu p = PopsatSit(paTrat, paJizdniRad);
    // The grid must be complete here, as PopsatJizdu reads its rows; the run is built in full
    // before it is appended.
    p.Jizdy.push_back(PopsatJizdu(p, paJizdniRad, JizdaDolu(paTrat, paSituace),
                                  paSituace.Osobni ? BarvaOsobnihoVlaku : BarvaNakladnihoVlaku));
    return p;
}
