/*
 * Works out from one computed run which tracks the train holds and when, and at which platforms it
 * stands. ObsazeniJizdy first gathers the times of the route points into RBod entries, then
 * derives station and section occupations from neighbouring entries, and last the platform stops
 * of a passenger train. The time the train's end needs to follow its front comes from
 * DobaProjetiDelky. A run that lacks a needed time at a route point gives no result at all rather
 * than a partial one.
 */
#include "vlaky/clObsazeni.h"

#include "computation/clCesta.h"
#include "model/clBezRozvetveni.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cmath>

namespace {

// An occupation longer than a day holds its track the whole day anyway; capping it keeps the
// day's wrap to one copy.
constexpr std::int64_t Den = 86400;
constexpr double Presnost = 1e-9;

// The km is compared exactly, so the row must carry the same value as the point; null when there
// is no such row.
const RZaznamCasu* Radek(const RJizdniRad& paRady, const std::string& paNazev, double paPoloha) {
    for (const RZaznamCasu& r : paRady)
        if (r.Poloha == paPoloha && r.Nazev == paNazev)
            return &r;
    return nullptr;
}

bool Zastavuje(const StringArray& paZastaveni, const std::string& paNazev) {
    return std::find(paZastaveni.begin(), paZastaveni.end(), paNazev) != paZastaveni.end();
}

// The times of a route point: the front at its timing position.
struct RBod {
    const TDopravna* Dopravna = nullptr;
    const TStanice* Stanice = nullptr; // set when the point is a station
    std::int32_t Kolej = 1;
    // Taken from the timetable row, not from the point's own Poloha; the segment the train leaves
    // on is looked up by it.
    double PolohaCasovani = 0;
    std::int64_t Prijezd = 0;
    std::int64_t Odjezd = 0;
    bool Stoji = false;        // stops here (an end of the run counts as a stop)
    std::int64_t Uvolneni = 0; // s the train's end needs to pass the timing position on leaving
};

// The first segment of some length that begins at paPoloha, searched on from paOd (the run's
// segments are in running order and every timing position is a boundary).
const RUsek* UsekOd(const RUsekArray& paUseky, std::size_t& paOd, double paPoloha) {
    // paOd moves to the segment found and stays put on a miss, so the points must be asked for in
    // running order.
    for (std::size_t g = paOd; g < paUseky.size(); ++g) {
        const RUsek& u = paUseky[g];
        if (std::fabs(u.Zacatek - paPoloha) < Presnost && std::fabs(u.Konec - u.Zacatek) > Presnost) {
            paOd = g;
            return &u;
        }
    }
    return nullptr;
}

// The slope lowers the acceleration: a Sklon of 10 takes off 0.1. Without a segment the end counts
// as clearing at once.
std::int64_t Uvolneni(const RUsek* paUsek, const TSituace& paSituace) {
    if (!paUsek)
        return 0;
    return DobaProjetiDelky(paSituace.DelkaVlaku, paUsek->VstupniRychlost, paUsek->NejvyssiRychlost,
                            paSituace.Zrychleni - paUsek->Sklon / 100.0);
}

} // namespace

// Speeds come in km/h. From 0 to a limit of 36 at 0.5 m/s² the train needs 100 m to reach 10 m/s:
// 100 m take 20 s, and 200 m take 20 + 10 = 30 s.
std::int64_t DobaProjetiDelky(double paDelka, double paRychlost, double paMez, double paZrychleni) {
    if (!(paDelka > 0))
        return 0;
    const double v0 = std::max(0.0, paRychlost / 3.6);
    const double vm = std::max(v0, paMez / 3.6);
    double t = 0;
    // Constant speed; a standing train that cannot speed up gives 0, which avoids dividing by
    // zero.
    if (v0 >= vm || !(paZrychleni > 0)) {
        if (!(v0 > 0))
            return 0;
        t = paDelka / v0;
    } else {
        const double drahaZrychleni = (vm * vm - v0 * v0) / (2 * paZrychleni);
        if (paDelka <= drahaZrychleni)
            t = (std::sqrt(v0 * v0 + 2 * paZrychleni * paDelka) - v0) / paZrychleni;
        else
            t = (vm - v0) / paZrychleni + (paDelka - drahaZrychleni) / vm;
    }
    // Written so that infinity and NaN also end here, before a cast that could not hold them.
    if (!(t < static_cast<double>(Den)))
        return Den;
    // A hair above a whole second from rounding is still that second.
    return static_cast<std::int64_t>(std::ceil(t - 1e-6));
}

std::optional<RObsazeniJizdy> ObsazeniJizdy(const RVysledekVypoctu& paVysledek, std::int64_t paOdjezd) {
    if (paVysledek.Vysledek != EVysledekVypoctu::Spocitano || !paVysledek.Situace || paVysledek.Useky.empty())
        return std::nullopt;
    const TSituace& s = *paVysledek.Situace;
    const RCesta& c = s.Cesta;
    if (c.Useky.empty() || c.Dopravny.size() != c.Useky.size() + 1)
        return std::nullopt;
    const bool smerL = SmerCestyL(c);
    const std::size_t n = c.Dopravny.size() - 1;
    const RUsekArray& useky = paVysledek.Useky;
    const double delka = s.DelkaVlaku;
    // The dwell a train stands at its first or last station: the one given for that stop, else
    // its kind's.
    const auto pobytNaKonci = [&s](const TDopravna* paDopravna) {
        std::int64_t pobyt = s.PobytStanice;
        // The search does not stop at a match, so the last entry of a name wins.
        for (const RPobytMista& p : s.Pobyty)
            if (p.Nazev == paDopravna->Nazev)
                pobyt = p.Pobyt;
        return std::clamp<std::int64_t>(pobyt, 0, Den);
    };

    std::vector<RBod> body(c.Dopravny.size());
    std::size_t g = 0;
    for (std::size_t k = 0; k <= n; ++k) {
        const TDopravna* d = c.Dopravny[k].Dopravna;
        if (!d)
            return std::nullopt;
        const RZaznamCasu* r = Radek(paVysledek.JizdniRad, d->Nazev, d->Poloha);
        if (!r)
            return std::nullopt;
        RBod& b = body[k];
        b.Dopravna = d;
        b.Stanice = dynamic_cast<const TStanice*>(d);
        b.Kolej = c.Dopravny[k].Kolej;
        b.PolohaCasovani = r->PolohaZastaveni;
        if (k == 0) {
            if (r->Odjezd < 0)
                return std::nullopt;
            b.Prijezd = b.Odjezd = paOdjezd + r->Odjezd;
        } else {
            if (r->Prijezd < 0)
                return std::nullopt;
            b.Prijezd = paOdjezd + r->Prijezd;
            // A negative departure counts as none: the train then leaves as it arrives. A
            // departure before the arrival is raised to it.
            b.Odjezd = k == n || r->Odjezd < 0 ? b.Prijezd : paOdjezd + std::max(r->Odjezd, r->Prijezd);
        }
        b.Stoji = k == 0 || k == n || Zastavuje(s.Zastaveni, d->Nazev);
        // g carries the search on from point to point. The last point has no segment ahead;
        // uvolneniKonce serves there instead.
        if (k < n)
            b.Uvolneni = Uvolneni(UsekOd(useky, g, b.PolohaCasovani), s);
    }
    const std::int64_t pobytZacatku = pobytNaKonci(body.front().Dopravna);
    const std::int64_t pobytKonce = pobytNaKonci(body.back().Dopravna);
    // A run that starts moving or runs on past its last point does not stand there.
    const bool stojiNaZacatku = s.PocatecniRychlost == 0;
    const bool stojiNaKonci = s.KoncovaRychlost == 0;
    // Past the end the speed is taken as constant: 100 m at 36 km/h take 10 s.
    const std::int64_t uvolneniKonce = stojiNaKonci ? 0
                                                    : DobaProjetiDelky(delka, useky.back().VystupniRychlost,
                                                                       useky.back().VystupniRychlost, 0);

    RObsazeniJizdy o;
    o.DelkaVlaku = s.DelkaVlaku;
    const auto pridat = [&](const TTratovyUsek* paUsek, const TStanice* paStanice, std::int32_t paKolej,
                            std::int64_t paOd, std::int64_t paDo) {
        paDo = std::clamp(paDo, paOd, paOd + Den);
        o.Koleje.push_back({paUsek, paStanice, paKolej, smerL, paOd, paDo});
    };
    for (std::size_t k = 0; k <= n; ++k) {
        const RBod& b = body[k];
        if (b.Stanice) {
            std::int64_t od = b.Prijezd;
            std::int64_t konec = b.Odjezd + b.Uvolneni;
            // The train stands here before it leaves: a departure at 36000 with a dwell of 120
            // holds the track from 35880. Just after midnight the start can fall below 0.
            if (k == 0 && stojiNaZacatku)
                od = b.Odjezd - pobytZacatku;
            if (k == n)
                konec = stojiNaKonci ? b.Prijezd + pobytKonce : b.Prijezd + uvolneniKonce;
            pridat(nullptr, b.Stanice, b.Kolej, od, konec);
        }
        if (k == n)
            break;
        const RBod& dalsi = body[k + 1];
        // The section is held until the train's end has passed the next point. With arrival 1000,
        // departure 1060 and 20 s for the end, a block post on the way frees it at 1080, while a
        // station where the train stops frees it at 1000, because the train then counts as
        // standing on the station track.
        std::int64_t volno = dalsi.Odjezd + dalsi.Uvolneni;
        if (k + 1 == n)
            volno = dalsi.Stanice && stojiNaKonci ? dalsi.Prijezd : dalsi.Prijezd + uvolneniKonce;
        else if (dalsi.Stanice && dalsi.Stoji)
            volno = dalsi.Prijezd;
        pridat(c.Useky[k].Usek, nullptr, c.Useky[k].Kolej, b.Odjezd, volno);
    }

    if (!s.Osobni)
        return o;
    // Where a passenger train stands at a platform: its stations and block posts, and the halts
    // it stops at.
    for (std::size_t k = 0; k <= n; ++k) {
        const RBod& b = body[k];
        if (!b.Stoji)
            continue;
        std::int64_t od = b.Prijezd, konec = b.Odjezd;
        if (k == 0)
            od = b.Odjezd - (stojiNaZacatku ? pobytZacatku : 0);
        if (k == n)
            konec = b.Prijezd + (stojiNaKonci ? pobytKonce : 0);
        const TNastupiste* nastupiste = nullptr;
        if (b.Stanice) {
            // The check must come before the indexing, as the route's track number may not exist
            // in the station.
            if (b.Stanice->ExistujeKolej(b.Kolej))
                nastupiste = b.Stanice->Koleje[static_cast<std::size_t>(b.Kolej)]->Nastupiste;
        } else if (const auto* bez = dynamic_cast<const TBezRozvetveni*>(b.Dopravna)) {
            if (b.Kolej == 1 || b.Kolej == 2)
                nastupiste = bez->Nastupiste[b.Kolej];
        }
        if (nastupiste)
            o.Nastupiste.push_back({nastupiste, b.Dopravna->Nazev, b.Stanice != nullptr, false, b.Kolej,
                                    b.Dopravna->Poloha, od, konec});
    }
    for (std::size_t k = 0; k < n; ++k) {
        const RUsekCesty& u = c.Useky[k];
        if (!u.Usek || u.Usek->Zastavky.JePrazdny() || (u.Kolej != 1 && u.Kolej != 2))
            continue;
        for (const TZastavka* z : u.Usek->Zastavky.Prvky()) {
            if (!Zastavuje(s.Zastaveni, z->Nazev))
                continue;
            const RZaznamCasu* r = Radek(paVysledek.JizdniRad, z->Nazev, z->Poloha);
            const TNastupiste* nastupiste = z->Nastupiste[u.Kolej];
            // A halt without a time or a platform is just left out, while a missing time at a
            // route point drops the whole run.
            if (!r || r->Prijezd < 0 || !nastupiste)
                continue;
            const std::int64_t prijezd = paOdjezd + r->Prijezd;
            const std::int64_t odjezd = r->Odjezd < 0 ? prijezd : paOdjezd + std::max(r->Odjezd, r->Prijezd);
            o.Nastupiste.push_back({nastupiste, z->Nazev, false, true, u.Kolej, z->Poloha, prijezd, odjezd});
        }
    }
    // Points and halts were gathered in separate passes, so the order of time has to be restored;
    // at equal times points stay ahead of halts.
    std::stable_sort(o.Nastupiste.begin(), o.Nastupiste.end(),
                     [](const RStaniNaNastupisti& a, const RStaniNaNastupisti& b) { return a.Od < b.Od; });
    return o;
}
