/*
 * Vypocitat sets the order: the route is checked, RozdelitCestu cuts it into segments,
 * PolozitOmezeni lays speeds and gradients over them, and the passes then work out speeds and
 * times. The segment array and the timetable rows are shared and changed in place from step to
 * step. Cutting also flags the timed rows in casovane, and the positions derived from those flags
 * feed both the limits and the passes. Bad input ends the run with EChyba.
 */
#pragma once
// A whole run as it was before the route's data were gathered once: the cutting and the limits
// read the line model themselves, point by point and marker by marker, with every segment
// operation one at a time (ReferencniVypocet.h). The computation must give the same rows, the
// same segments and the same message; the differential test of the route data compares them.
#include "ReferencniVypocet.h"
#include "computation/clCesta.h"
#include "computation/clVypocet.h"
#include "model/clBezRozvetveni.h"
#include "model/clChyba.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace referencni {

// Returns its argument so that the check can be wrapped around an expression in place. NaN has to
// stop here: it compares false with everything and would slip unnoticed through the position tests
// that follow.
inline double Konecna(double paPoloha) {
    if (!std::isfinite(paPoloha))
        throw EChyba("Poloha není konečné číslo!");
    return paPoloha;
}

// Valid numbers are 1 and 2 and index Koleje directly. The range is tested before the cast, which
// would turn a negative number into a huge index; a slot within range can still be empty, hence
// the second error.
inline const TTratovaKolej& KolejUseku(const RUsekCesty& paUsek) {
    if (paUsek.Kolej < 1 || paUsek.Kolej > 2)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paKolej", paUsek.Kolej));
    const TTratovaKolej* k = paUsek.Usek->Koleje[static_cast<size_t>(paUsek.Kolej)].get();
    if (!k)
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paUsek.Kolej));
    return *k;
}

// The index is signed, so a negative one is reported instead of wrapping round in size_t. The
// result is a reference, which lets calls nest: the inner one picks the matrix row, the outer one
// the column.
template <class V> auto& PrvekPole(V& paPole, long long i) {
    if (i < 0 || static_cast<unsigned long long>(i) >= paPole.size())
        throw EChyba(FormatZpravy("Index %lld je mimo rozsah pole!", i));
    return paPole[static_cast<size_t>(i)];
}

// The objects of a model list in running order, read through its links.
template <class T> std::vector<const T*> VeSmeru(const TObousmernySeznam& paSeznam, bool paOdZacatku) {
    std::vector<const T*> v;
    // Data is cast without a check, so T has to be the type the list really holds, or a base
    // reached by that same cast.
    for (const TPrvekSeznamu* p = paSeznam.PrvniPrvek; p; p = p->Dalsi)
        v.push_back(static_cast<const T*>(p->Data));
    if (!paOdZacatku)
        std::reverse(v.begin(), v.end());
    return v;
}

// The direction picks both the list and its order: L reads NavestiL forwards, S reads NavestiS
// backwards. RozdelitCestu relies on this when it takes front() as the first sign the train meets.
inline std::vector<const TUrcujiciVlastnostiTrati*> Navesti(const TTratovaKolej& paKolej, bool paSmerL) {
    return VeSmeru<TUrcujiciVlastnostiTrati>((paSmerL ? paKolej.NavestiL : paKolej.NavestiS).Seznam, paSmerL);
}

inline double PolohaZastavky(const TSituace& s, const TZastavka* z, std::int32_t paKolej, bool paSmerL) {
    const TNastupiste* n = z->Nastupiste[paKolej];
    if (!n)
        throw EChyba(FormatZpravy("Zastávka %s nemá nástupiště u koleje %i!", z->Nazev.c_str(), paKolej));
    (void)s;
    return paSmerL ? n->Konec - 0.01 : n->Zacatek + 0.01;
}

// Starts with one segment from the first to the last stopping position and keeps splitting the
// last segment at the next place in running order. Departures and stopping positions go into rady
// on the way.
inline RUsekArray RozdelitCestu(const TVypocet& v, const TSituace& s, RJizdniRad& rady,
                                std::vector<bool>& casovane) {
    const std::vector<RDopravnaCesty>& P = s.Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = s.Cesta.Useky;
    const bool smerL = SmerCestyL(s.Cesta);
    casovane.assign(rady.size(), false);
    const auto zastavuje = [&](const std::string& n) {
        return std::find(s.Zastaveni.begin(), s.Zastaveni.end(), n) != s.Zastaveni.end();
    };
    // The row is found by the place's own position, not by where the train stops. Rows sharing
    // that position are told apart by name, scanning forward from the hit; if no name matches, the
    // hit itself is used.
    const auto casovat = [&](double paPoloha, const std::string& paNazev, double paZastaveni) {
        int r = TVypocet::NajitZaznam(rady, paPoloha);
        if (r == -1)
            throw EChyba("Index nenalezen.");
        for (size_t i = static_cast<size_t>(r); i < rady.size() && rady[i].Poloha == paPoloha; ++i)
            if (rady[i].Nazev == paNazev) {
                r = static_cast<int>(i);
                break;
            }
        casovane[static_cast<size_t>(r)] = true;
        rady[static_cast<size_t>(r)].PolohaZastaveni = paZastaveni;
        return static_cast<size_t>(r);
    };
    const auto pobyt = [&](const std::string& n, std::int32_t paDruhu) {
        for (const RPobytMista& p : s.Pobyty)
            if (p.Nazev == n)
                return p.Pobyt;
        return paDruhu;
    };
    // The new segment is a copy, so it inherits the limit, its reason and the old exit speed.
    // Cutting 10–20 with limit 100 at 14 gives 10–14 and 14–20 that meet at 100 when passing and
    // at 0 when stopping. The insert comes last because it may invalidate the reference a.
    const auto rozdelit = [](RUsekArray& u, int i, bool paZastavuje, double x) {
        RUsek& a = Prvek(u, i);
        RUsek novy = a;
        novy.Zacatek = x;
        novy.VstupniRychlost = paZastavuje ? 0 : a.NejvyssiRychlost;
        a.Konec = x;
        a.VystupniRychlost = paZastavuje ? 0 : a.NejvyssiRychlost;
        u.insert(u.begin() + i + 1, novy);
    };

    RUsekArray u(1);
    // The cast also yields null for a null pointer, so a missing dopravna ends in the same error
    // as one of another type.
    if (!dynamic_cast<const TStanice*>(P.front().Dopravna))
        throw EChyba("Chybně zadaná počáteční dopravna!");
    u[0].Zacatek = Konecna(v.PolohaZastaveniDopravny(P.front().Dopravna, P.front().Kolej, smerL));
    rady[casovat(P.front().Dopravna->Poloha, P.front().Dopravna->Nazev, u[0].Zacatek)].Odjezd = 0;
    if (!dynamic_cast<const TStanice*>(P.back().Dopravna))
        throw EChyba("Chybně zadaná koncová dopravna!");
    u[0].Konec = Konecna(v.PolohaZastaveniDopravny(P.back().Dopravna, P.back().Kolej, smerL));
    casovat(P.back().Dopravna->Poloha, P.back().Dopravna->Nazev, u[0].Konec);

    // Just the first sign in running order is consulted. If there is none, or it is not a
    // TRychlostnik, e stays 160 and the set speed decides below that.
    std::int32_t e = 160;
    const std::vector<const TUrcujiciVlastnostiTrati*> prvni = Navesti(KolejUseku(U.front()), smerL);
    const TRychlostnik* prvniRychlostnik =
        prvni.empty() ? nullptr : dynamic_cast<const TRychlostnik*>(prvni.front());
    if (prvniRychlostnik)
        e = prvniRychlostnik->Rychlost;
    const std::int32_t st = s.StanovenaRychlost;
    u[0].NejvyssiRychlost = std::min(st, e);
    u[0].Duvod.Rychlost = std::min(st, e);
    // The board becomes the reason only when it is strictly lower. With a set speed of 120, a
    // board of 100 is recorded, while a board of 120 leaves the default reason.
    if (prvniRychlostnik && e < st) {
        u[0].Duvod.Druh = EDuvodOmezeni::Rychlostnik;
        u[0].Duvod.Poloha = prvniRychlostnik->Poloha;
        u[0].Duvod.Platnost = prvniRychlostnik->Poloha;
    }
    // Both end speeds are set before cutting: rozdelit leaves the entry speed with the first piece
    // and hands the exit speed on to the last.
    u[0].VstupniRychlost = std::min({e, st, s.PocatecniRychlost});
    u[0].VystupniRychlost = std::min({e, st, s.KoncovaRychlost});

    // f is the index of the last segment, so it must grow by one after each split.
    int f = 0;
    for (size_t g = 0; g < U.size(); ++g) {
        if (g > 0) {
            const TDopravna* d = P[g].Dopravna;
            const bool z = zastavuje(d->Nazev);
            // P[g] lies between U[g - 1] and U[g]. The cut is made even where the train passes
            // through; stopping decides the zero speed and whether Odjezd gets the length of the
            // stay.
            const double x = Konecna(v.PolohaZastaveniDopravny(d, P[g].Kolej, smerL));
            rozdelit(u, f, z, x);
            RZaznamCasu& radek = rady[casovat(d->Poloha, d->Nazev, x)];
            if (z)
                radek.Odjezd =
                    pobyt(d->Nazev, dynamic_cast<const TStanice*>(d) ? s.PobytStanice : s.PobytZastavka);
            ++f;
        }
        if (!s.Osobni || U[g].Usek->Zastavky.JePrazdny())
            continue;
        for (const TZastavka* z : VeSmeru<TZastavka>(U[g].Usek->Zastavky.Seznam, smerL)) {
            if (!zastavuje(z->Nazev))
                continue;
            const double x = Konecna(PolohaZastavky(s, z, U[g].Kolej, smerL));
            rozdelit(u, f, true, x);
            const size_t r = casovat(z->Poloha, z->Nazev, x);
            // The first and last rows are left alone, so the departure 0 set above is not
            // overwritten.
            if (r > 0 && r + 1 < rady.size())
                rady[r].Odjezd = pobyt(z->Nazev, s.PobytZastavka);
            ++f;
        }
    }
    return u;
}

// The order of laying is speed boards, then stations and junctions, then gradients. Signs are
// therefore collected from the whole route first and inserted afterwards.
inline void PolozitOmezeni(const TSituace& s, RUsekArray& u, const RPolohyCasovani& polohy,
                           const TVypocet& v) {
    const std::vector<RDopravnaCesty>& P = s.Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = s.Cesta.Useky;
    const bool smerL = SmerCestyL(s.Cesta);
    // Brings the train length to the unit of the positions: 250 becomes 0.25.
    const double delka = s.DelkaVlaku / 1000.0;
    const size_t n = U.size();

    std::vector<const TSklonovnik*> sklonovniky;
    std::vector<const TRychlostnik*> rychlostniky;
    for (const RUsekCesty& ru : U)
        for (const TUrcujiciVlastnostiTrati* m : Navesti(KolejUseku(ru), smerL)) {
            if (const auto* r = dynamic_cast<const TRychlostnik*>(m)) {
                Konecna(r->Poloha);
                // A board counts only beyond the dopravna where the train enters the section. On a
                // section from 10 to 20, direction L skips a board at 10 and keeps one at 10.2;
                // direction S skips 20 and keeps 19.8.
                if (smerL ? r->Poloha > ru.Usek->PocatecniDopravna->Poloha
                          : r->Poloha < ru.Usek->KoncovaDopravna->Poloha)
                    rychlostniky.push_back(r);
            } else if (const auto* k = dynamic_cast<const TSklonovnik*>(m)) {
                sklonovniky.push_back(k);
            }
        }
    for (const TRychlostnik* r : rychlostniky)
        VlozitRychlostnik(u, *r, smerL, s);

    const auto omezit = [&](const ROmezeniDopravny& o) {
        TVypocet::OmezitRychlostDopravny(u, o, smerL, polohy);
    };
    // Values of 0 or less and of 160 or more mean no restriction.
    const auto omezuje = [](std::int32_t r) { return 0 < r && r < 160; };
    for (size_t g = 0; g <= n; ++g) {
        const TDopravna* d = P[g].Dopravna;
        if (const auto* o = dynamic_cast<const TOdbocka*>(d)) {
            if (g == 0 || g == n)
                continue;
            const TTratovaKolej* prichozi = &KolejUseku(U[g - 1]);
            const TTratovaKolej* odchozi = &KolejUseku(U[g]);
            const long long nL = static_cast<long long>(o->KolejeL.size());
            const long long nS = static_cast<long long>(o->KolejeS.size());
            const int m = o->NajitKolej(smerL ? o->KolejeL : o->KolejeS, prichozi);
            const int w = o->NajitKolej(smerL ? o->KolejeS : o->KolejeL, odchozi);
            // Rows hold the L tracks first and then the S tracks, columns the other way round.
            // With nL = 1 and nS = 2, going from L track 0 to S track 1 reads [0][1], and the way
            // back reads [2][2].
            const long long radek = smerL ? m : nL + m;
            const long long sloupec = smerL ? w : nS + w;
            const std::int32_t r = PrvekPole(PrvekPole(o->Rychlosti, radek), sloupec);
            if (omezuje(r)) {
                const TKryjiciDopravnu* navestidlo = smerL ? PrvekPole(o->KolejeL, m)->NavestidloL.get()
                                                           : PrvekPole(o->KolejeS, m)->NavestidloS.get();
                const double vyhybka = PrvekPole(PrvekPole(o->Vyhybky, radek), sloupec);
                const double od = Konecna(navestidlo->Poloha);
                // The limit holds until the tail has cleared the switch. With the switch at 5.0
                // and a length of 0.2, it ends at 5.2 in direction L and at 4.8 in direction S.
                const double po = Konecna(smerL ? vyhybka + delka : vyhybka - delka);
                omezit({o, r, od, po, navestidlo, vyhybka, ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej,
                        U[g].Kolej, delka});
            }
        } else if (const auto* st = dynamic_cast<const TStanice*>(d)) {
            const std::int32_t K = P[g].Kolej;
            // The stopping position divides the station: the arrival limit runs from the signal to
            // z, the departure limit from z past the switch. The first station has no arrival and
            // the last no departure.
            const double z = v.PolohaZastaveniDopravny(st, K, smerL);
            if (g > 0) {
                const TTratovaKolej* prichozi = &KolejUseku(U[g - 1]);
                const TTratovaKolejArray& strana = smerL ? st->KolejeL : st->KolejeS;
                const int m = st->NajitKolej(strana, prichozi);
                const std::int32_t r = PrvekPole(PrvekPole(smerL ? st->RychlostiL : st->RychlostiS, K), m);
                const TKryjiciDopravnu& navestidlo =
                    smerL ? *PrvekPole(strana, m)->NavestidloL : *PrvekPole(strana, m)->NavestidloS;
                if (omezuje(r))
                    omezit({st, r, Konecna(navestidlo.Poloha), z, &navestidlo, std::nullopt,
                            ESmerOmezeni::Vjezd, K, U[g - 1].Kolej, 0, 0});
            }
            if (g < n) {
                const TTratovaKolej* odchozi = &KolejUseku(U[g]);
                const TTratovaKolejArray& strana = smerL ? st->KolejeS : st->KolejeL;
                const int m = st->NajitKolej(strana, odchozi);
                const std::int32_t r = PrvekPole(PrvekPole(smerL ? st->RychlostiS : st->RychlostiL, K), m);
                if (omezuje(r)) {
                    const double vyhybka = PrvekPole(PrvekPole(smerL ? st->VyhybkyS : st->VyhybkyL, K), m);
                    omezit({st, r, z, Konecna(smerL ? vyhybka + delka : vyhybka - delka), nullptr, vyhybka,
                            ESmerOmezeni::Odjezd, K, U[g].Kolej, 0, delka});
                }
            }
        }
    }

    // Copied before the loop because inserting changes u. Signs behind the place where the train
    // starts are left out, but their positions are still checked.
    const double zacatek = u.front().Zacatek;
    for (const TSklonovnik* k : sklonovniky)
        Konecna(k->Poloha);
    for (const TSklonovnik* k : sklonovniky)
        if (smerL ? k->Poloha >= zacatek : k->Poloha <= zacatek)
            VlozitSklonovnik(u, *k, smerL, s);
}

// The whole run: the route checked, the segments cut and limited as above, the passes and the
// timing one at a time. paUseky holds the segments as far as the run got.
inline void Vypocitat(TVypocet& v, const TSituace& s, RJizdniRad& rady, RUsekArray& useky) {
    v.Situace = &s;
    // Clears the pointer to s on leaving, also when an exception is thrown, so v does not keep the
    // address of a situation that may be gone.
    struct RKonec {
        TVypocet& V;
        ~RKonec() { V.Situace = nullptr; }
    } konec{v};
    OveritCestu(*s.Trat, s.Cesta);
    std::vector<bool> casovane;
    useky = RozdelitCestu(v, s, rady, casovane);
    // Has to follow the cutting, which fills both the flags and the stopping positions in rady.
    const RPolohyCasovani polohy = TVypocet::PolohyCasovani(rady, casovane);
    PolozitOmezeni(s, useky, polohy, v);
    for (const RUsek& u : useky) {
        Konecna(u.Zacatek);
        Konecna(u.Konec);
    }
    v.NormativniPruchod(useky);
    ZpetnyPruchod(useky, polohy, s);
    DoprednyPruchod(useky, polohy, s);
    v.CasovyPruchod(useky, rady, casovane);
}

} // namespace referencni
