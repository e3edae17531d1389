/*
 * Splits, merges and limits the segments of a run in place, keeping for each its bounds, speed
 * limit, entry and exit speed, slope and reason. The two insertions cut a segment at a board or
 * slope post and carry the new value to the end of the run. The backward pass lowers speeds that
 * cannot be braked from in time, the forward pass those that cannot be reached in time, and
 * OmezitRychlost limits a stretch between two positions. All of them erase or insert in the shared
 * array, so indices and references taken earlier go stale.
 */
#pragma once
// The segment operations of the computation one at a time, as they were before the run was made
// linear: every board and post moves every later segment, every merge erases from the middle. The
// computation must give the same segments bit for bit; the differential tests compare against these.
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace referencni {

// Needs at least one segment, since index 0 is the fallback when none starts before the board. The
// board's limit overwrites that of every later segment, so a board inserted behind one that lies
// further along the run would wipe out the further one's limit.
inline void VlozitRychlostnik(RUsekArray& paUseky, const TRychlostnik& paRychlostnik, bool paSmerL,
                              const TSituace& paSituace) {
    const double p = paRychlostnik.Poloha;
    const double r = paRychlostnik.Rychlost;
    const double r2 = std::min<double>(paSituace.StanovenaRychlost, paRychlostnik.Rychlost);
    const int n = static_cast<int>(paUseky.size());
    int b = 0;
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? paUseky[static_cast<size_t>(i)].Zacatek < p
                    : paUseky[static_cast<size_t>(i)].Zacatek > p) {
            b = i;
            break;
        }
    RDuvodOmezeni duvod;
    duvod.Rychlost = static_cast<std::int32_t>(r2);
    if (paRychlostnik.Rychlost < paSituace.StanovenaRychlost)
        duvod.Druh = EDuvodOmezeni::Rychlostnik;
    duvod.Poloha = p;
    duvod.Platnost = p;
    // A limit that does not fall takes effect only once the whole train has passed the board. With
    // a length of 200 and a board at 5.0, Platnost becomes 5.2 when positions grow along the run
    // and 4.8 when they decrease.
    if (!(paUseky[static_cast<size_t>(b)].NejvyssiRychlost > r2) && paSituace.DelkaVlaku != 0) {
        duvod.DelkaVlaku = paSituace.DelkaVlaku / 1000.0;
        duvod.Platnost = paSmerL ? p + duvod.DelkaVlaku : p - duvod.DelkaVlaku;
    }
    paUseky.emplace_back();
    // Runs from the end so that no segment is overwritten before it is copied. It also means the
    // segment at c + 1 already has its final entry speed when the exit speed of c is taken from
    // it.
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        paUseky[c] = paUseky[c - 1];
        RUsek& kopie = paUseky[c];
        const double stara = kopie.NejvyssiRychlost;
        kopie.NejvyssiRychlost = r2;
        kopie.Duvod = duvod;
        kopie.VstupniRychlost = kopie.VstupniRychlost == stara ? r2 : std::min(kopie.VstupniRychlost, r);
        if (c + 1 < paUseky.size())
            kopie.VystupniRychlost = paUseky[c + 1].VstupniRychlost;
    }
    RUsek& pred = paUseky[static_cast<size_t>(b)];
    RUsek& za = paUseky[static_cast<size_t>(b) + 1];
    za.Zacatek = p;
    za.Sklon = pred.Sklon;
    pred.Konec = p;
    // Going from 100 to 60, the boundary stays at the board and is crossed at 60. Going from 60 to
    // 100, it is also crossed at 60, but it moves a train length further, so the old limit holds
    // until the end of the train is past the board.
    if (pred.NejvyssiRychlost > za.NejvyssiRychlost) {
        pred.VystupniRychlost = za.NejvyssiRychlost;
        za.VstupniRychlost = za.NejvyssiRychlost;
    } else {
        pred.VystupniRychlost = pred.NejvyssiRychlost;
        za.VstupniRychlost = pred.NejvyssiRychlost;
        const double delka = paSituace.DelkaVlaku / 1000.0;
        const double x = paSmerL ? p + delka : p - delka;
        pred.Konec = x;
        za.Zacatek = x;
    }
}

inline void VlozitSklonovnik(RUsekArray& paUseky, const TSklonovnik& paSklonovnik, bool paSmerL,
                             const TSituace& paSituace) {
    // The new slope counts from the moment half the train is past the post: with a length of 200,
    // a post at 5.0 acts from 5.1 when positions grow.
    const double polovina = paSituace.DelkaVlaku / 2000.0;
    const double x = paSmerL ? paSklonovnik.Poloha + polovina : paSklonovnik.Poloha - polovina;
    const int n = static_cast<int>(paUseky.size());
    int b = 0;
    // The comparison is strict, so an x lying exactly on a segment's start selects the segment
    // before it. Where the two adjoin, the split then leaves an empty segment from x to x.
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? x > paUseky[static_cast<size_t>(i)].Zacatek
                    : x < paUseky[static_cast<size_t>(i)].Zacatek) {
            b = i;
            break;
        }
    paUseky.emplace_back();
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        paUseky[c] = paUseky[c - 1];
        paUseky[c].Sklon = paSklonovnik.Sklon;
    }
    RUsek& pred = paUseky[static_cast<size_t>(b)];
    RUsek& za = paUseky[static_cast<size_t>(b) + 1];
    za.Zacatek = x;
    pred.Konec = x;
    // The split changes only the slope. The limit is the same on both sides, so the new boundary
    // is crossed at that limit.
    za.VstupniRychlost = za.NejvyssiRychlost;
    pred.VystupniRychlost = za.NejvyssiRychlost;
}

// Tells whether merging segments k and k + 1 would lose a timed position. The two bounds that
// vanish in the merge are left out of the search; if another segment starts or ends at x, such as
// an empty one, the position survives and the merge is allowed. Positions are compared exactly, so
// a timed position has to be the same double as the boundary.
inline bool DrziCasovanyBod(const RUsekArray& paUseky, size_t k, const RPolohyCasovani& paCasovane) {
    const double x = paUseky[k].Konec;
    if (std::find(paCasovane.begin(), paCasovane.end(), x) == paCasovane.end())
        return false;
    for (size_t j = 0; j < paUseky.size(); ++j)
        if ((j != k && paUseky[j].Konec == x) || (j != k + 1 && paUseky[j].Zacatek == x))
            return false;
    return true;
}

// Must run before the merge changes the bounds, limit or reason of paPred, because a segment with
// empty Casti is recorded as a single part from its present values. Merging 0-1 with 1-2 and then
// with 2-3 leaves three parts.
inline void PripojitCasti(RUsek& paPred, const RUsek& paZa) {
    if (paPred.Casti.empty())
        paPred.Casti.push_back({paPred.Zacatek, paPred.Konec, paPred.NejvyssiRychlost, paPred.Duvod});
    if (paZa.Casti.empty())
        paPred.Casti.push_back({paZa.Zacatek, paZa.Konec, paZa.NejvyssiRychlost, paZa.Duvod});
    else
        paPred.Casti.insert(paPred.Casti.end(), paZa.Casti.begin(), paZa.Casti.end());
}

inline double Delka(const RUsek& paUsek) {
    return std::fabs(paUsek.Konec - paUsek.Zacatek) * 1000;
}

// Goes from the last segment to the first, so that a lowered entry speed becomes the exit speed of
// the segment before, which is examined next. The index is signed because it runs down to -1.
inline void ZpetnyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy, const TSituace& paSituace) {
    long long g = static_cast<long long>(paUseky.size()) - 1;
    while (g >= 0) {
        RUsek& u = paUseky[static_cast<size_t>(g)];
        if (u.VystupniRychlost >= u.NejvyssiRychlost) {
            --g;
            continue;
        }
        // A positive slope helps braking here and takes away from acceleration below.
        const double d = paSituace.Zpomaleni + u.Sklon / 100.0;
        if (Delka(u) >= TVypocet::DrahaBrzdeni(u.VstupniRychlost, u.VystupniRychlost, d)) {
            --g;
            continue;
        }
        // The segment is too short to brake from its entry speed to its exit speed, so its limit
        // drops to the speed from which the exit speed can still be reached over its length.
        u.NejvyssiRychlost = TVypocet::DosazenaRychlost(u.VystupniRychlost, d, Delka(u));
        u.VstupniRychlost = std::min(u.VstupniRychlost, u.NejvyssiRychlost);
        if (g == 0)
            break;
        RUsek& p = paUseky[static_cast<size_t>(g) - 1];
        const double a = paSituace.Zrychleni - p.Sklon / 100.0;
        // The preceding segment is absorbed only if it is too short to reach its own limit, its
        // limit is above the speed needed at the boundary, the slopes agree and no timed position
        // is lost. The merged segment keeps the limit and entry speed of p.
        if (Delka(p) < TVypocet::DrahaZrychleni(p.VstupniRychlost, p.NejvyssiRychlost, a) &&
            u.VstupniRychlost < p.NejvyssiRychlost && p.Sklon == u.Sklon &&
            !DrziCasovanyBod(paUseky, static_cast<size_t>(g) - 1, paPolohy)) {
            PripojitCasti(p, u);
            p.VystupniRychlost = u.VystupniRychlost;
            p.Konec = u.Konec;
            paUseky.erase(paUseky.begin() + g);
            // The merged segment now sits at g - 1 and is not examined again; the pass goes on
            // with the one before it. With g = 1 this gives -1 and ends the loop.
            g -= 2;
        } else {
            p.VystupniRychlost = u.VstupniRychlost;
            --g;
        }
    }
}

// Goes from the first segment to the last, handing a lowered exit speed on as the next segment's
// entry speed. After a merge g stays put, so the longer segment is tested again; the array shrinks
// with each merge, so the loop still ends.
inline void DoprednyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy, const TSituace& paSituace) {
    size_t g = 0;
    while (g < paUseky.size()) {
        RUsek& u = paUseky[g];
        if (u.VstupniRychlost >= u.NejvyssiRychlost) {
            ++g;
            continue;
        }
        const double a = paSituace.Zrychleni - u.Sklon / 100.0;
        if (Delka(u) >= TVypocet::DrahaZrychleni(u.VstupniRychlost, u.NejvyssiRychlost, a)) {
            ++g;
            continue;
        }
        u.NejvyssiRychlost = TVypocet::DosazenaRychlost(u.VstupniRychlost, a, Delka(u));
        u.VystupniRychlost = std::min(u.VystupniRychlost, u.NejvyssiRychlost);
        if (g + 1 == paUseky.size())
            break;
        RUsek& n = paUseky[g + 1];
        const double d = paSituace.Zpomaleni + n.Sklon / 100.0;
        if (Delka(n) < TVypocet::DrahaBrzdeni(n.VstupniRychlost, n.NejvyssiRychlost, d) &&
            u.VystupniRychlost < n.NejvyssiRychlost && u.Sklon == n.Sklon &&
            !DrziCasovanyBod(paUseky, g, paPolohy)) {
            PripojitCasti(u, n);
            u.VystupniRychlost = n.VystupniRychlost;
            u.Konec = n.Konec;
            paUseky.erase(paUseky.begin() + static_cast<std::ptrdiff_t>(g) + 1);
        } else {
            n.VstupniRychlost = u.VystupniRychlost;
            ++g;
        }
    }
}

// Element i of the array, or the message of reading outside it.
inline RUsek& Prvek(RUsekArray& paPole, long long i) {
    // The sign is tested first, since a negative index cast to unsigned would turn into a huge
    // one.
    if (i < 0 || static_cast<unsigned long long>(i) >= paPole.size())
        throw EChyba(FormatZpravy("Index %lld je mimo rozsah pole!", i));
    return paPole[static_cast<size_t>(i)];
}

// Both sides of a boundary must have one speed that neither limit forbids: exit 80, entry 90 and
// limits 70 and 100 give 70 on both sides.
inline void SpojitKusy(RUsek& paPred, RUsek& paZa) {
    const double v = std::min(
        {paPred.VystupniRychlost, paZa.VstupniRychlost, paPred.NejvyssiRychlost, paZa.NejvyssiRychlost});
    paPred.VystupniRychlost = v;
    paZa.VstupniRychlost = v;
}

// Call it before the lower limit is written into paUsek, otherwise the comparison finds no
// difference and the old reason stays. The same order holds for DuvodOmezeni, where a null paDuvod
// also leaves the reason alone.
inline void DuvodNizsiho(RUsek& paUsek, const RUsek& paDalsi) {
    if (paDalsi.NejvyssiRychlost < paUsek.NejvyssiRychlost)
        paUsek.Duvod = paDalsi.Duvod;
}

inline void DuvodOmezeni(RUsek& paUsek, double paRychlost, const RDuvodOmezeni* paDuvod) {
    if (paDuvod && paRychlost < paUsek.NejvyssiRychlost)
        paUsek.Duvod = *paDuvod;
}

// A restriction searching its anchor from the first segment, erasing and inserting in the middle.
inline void OmezitRychlost(RUsekArray& paUseky, std::int32_t paRychlost, double paOd, double paDo,
                           const RPolohyCasovani& paCasovane, const RDuvodOmezeni* paDuvod) {
    const double r = paRychlost;
    const bool rostouci = paOd < paDo;
    const bool klesajici = paOd > paDo;
    // a lies before b in the direction of the restriction.
    const auto pred = [&](double a, double b) { return (rostouci && a < b) || (klesajici && a > b); };
    const auto u = [&paUseky](long long i) -> RUsek& { return Prvek(paUseky, i); };
    const auto pocet = [&paUseky] { return static_cast<long long>(paUseky.size()); };
    const auto drzi = [&](long long k) {
        return DrziCasovanyBod(paUseky, static_cast<size_t>(k), paCasovane);
    };
    const long long n = pocet();

    long long i = -1;
    bool odKonce = false;
    // One end of the stretch must match an existing boundary exactly. A segment ending at paDo is
    // preferred, then one starting at paOd; with neither, the error is thrown before anything has
    // changed.
    for (long long k = 0; k < n && i < 0; ++k)
        if (u(k).Konec == paDo) {
            i = k;
            odKonce = true;
        }
    for (long long k = 0; k < n && i < 0; ++k)
        if (u(k).Zacatek == paOd)
            i = k;
    if (i < 0)
        throw EChyba("Nepodařilo se najít odpovídající úsek!");

    // Pieces kept apart by timed points inside the stretch; their boundaries are joined at the end.
    long long kusu = 0;
    if (!odKonce) {
        const long long prvni = i;
        for (;;) {
            // Absorbs following segments until the piece reaches paDo, the run ends or a timed
            // position stands in the way. The merged piece takes the lowest limit met and its
            // reason.
            while (pred(u(i).Konec, paDo) && i + 1 < pocet() && !drzi(i)) {
                RUsek& dalsi = u(i + 1);
                RUsek& s = u(i);
                PripojitCasti(s, dalsi);
                DuvodNizsiho(s, dalsi);
                s.VystupniRychlost = dalsi.VystupniRychlost;
                s.Konec = dalsi.Konec;
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, dalsi.NejvyssiRychlost);
                paUseky.erase(paUseky.begin() + i + 1);
            }
            if (!pred(u(i).Konec, paDo)) {
                // Cuts the piece at paDo. Limiting 0-2 to 50 over segments 0-1 at 100 and 1-3 at
                // 80 first gives 0-3 at 80, then 0-2 at 50 and 2-3 at 80, entered at 50.
                // References are taken again after the insert because it may move the array.
                const RUsek kopieI = u(i);
                paUseky.insert(paUseky.begin() + i + 1, kopieI);
                RUsek& s = u(i);
                RUsek& kopie = u(i + 1);
                kopie.Zacatek = paDo;
                kopie.Sklon = s.Sklon;
                s.Konec = paDo;
                DuvodOmezeni(s, r, paDuvod);
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
                s.VystupniRychlost = std::min(kopie.NejvyssiRychlost, r);
                kopie.VstupniRychlost = s.NejvyssiRychlost;
                break;
            }
            // A timed position or the end of the run stopped the merging, so this piece is limited
            // on its own and the next one is started behind the kept boundary.
            RUsek& s = u(i);
            DuvodOmezeni(s, r, paDuvod);
            s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
            if (i + 1 == pocet()) {
                // Past the end of the run: the restriction ends with the run.
                s.VystupniRychlost = std::min(s.VystupniRychlost, s.NejvyssiRychlost);
                break;
            }
            ++i;
            ++kusu;
        }
        if (prvni > 0) {
            RUsek& p = u(prvni - 1);
            RUsek& s = u(prvni);
            // Either way the boundary before the stretch gets the smallest of the two limits and
            // the exit speed of p.
            if (p.NejvyssiRychlost > s.NejvyssiRychlost) {
                const double v = std::min(s.NejvyssiRychlost, p.VystupniRychlost);
                p.VystupniRychlost = v;
                s.VstupniRychlost = v;
            } else {
                const double v = std::min(p.NejvyssiRychlost, p.VystupniRychlost);
                s.VstupniRychlost = v;
                p.VystupniRychlost = v;
            }
        }
        // The boundaries between pieces wait until now because the limit of the following piece is
        // not final while the loop is running.
        for (long long k = prvni; k < prvni + kusu; ++k)
            SpojitKusy(u(k), u(k + 1));
        return;
    }

    // The same work from the other end: the segment ending at paDo grows backward, each merge
    // going into the preceding segment, until it covers paOd.
    for (;;) {
        while (i > 0 && pred(paOd, u(i).Zacatek) && !drzi(i - 1)) {
            RUsek& p = u(i - 1);
            const RUsek& s = u(i);
            PripojitCasti(p, s);
            DuvodNizsiho(p, s);
            p.VystupniRychlost = s.VystupniRychlost;
            p.Konec = s.Konec;
            p.NejvyssiRychlost = std::min(p.NejvyssiRychlost, s.NejvyssiRychlost);
            paUseky.erase(paUseky.begin() + i);
            --i;
        }
        if (!(i > 0 && pred(paOd, u(i).Zacatek)))
            break;
        RUsek& s = u(i);
        DuvodOmezeni(s, r, paDuvod);
        s.NejvyssiRychlost = std::min(r, s.NejvyssiRychlost);
        s.VystupniRychlost = std::min(r, s.VystupniRychlost);
        --i;
        ++kusu;
    }
    // Cuts at paOd, the front part keeping its limit. Limiting 1-4 to 50 over 0-2 at 100 and 2-4
    // at 80 gives 0-4 at 80, then 0-1 at 80, left at 50, and 1-4 at 50. A segment already starting
    // at paOd is cut too, leaving an empty one in front.
    const RUsek kopieI = u(i);
    paUseky.insert(paUseky.begin() + i + 1, kopieI);
    ++i;
    RUsek& p = u(i - 1);
    RUsek& kopie = u(i);
    kopie.Zacatek = paOd;
    kopie.Sklon = p.Sklon;
    p.Konec = paOd;
    DuvodOmezeni(kopie, r, paDuvod);
    kopie.NejvyssiRychlost = std::min(r, p.NejvyssiRychlost);
    kopie.VstupniRychlost = kopie.NejvyssiRychlost;
    kopie.VystupniRychlost = std::min(r, kopie.VystupniRychlost);
    p.VystupniRychlost = kopie.VstupniRychlost;
    // The limited pieces now occupy i to i + kusu: the copy just inserted and those set aside
    // behind it at timed positions.
    const long long posledni = i + kusu;
    if (posledni + 1 < pocet()) {
        RUsek& s = u(posledni);
        RUsek& dalsi = u(posledni + 1);
        if (s.NejvyssiRychlost > dalsi.NejvyssiRychlost) {
            const double v = std::min(dalsi.NejvyssiRychlost, s.VystupniRychlost);
            s.VystupniRychlost = v;
            dalsi.VstupniRychlost = v;
        } else {
            const double v = std::min(s.NejvyssiRychlost, s.VystupniRychlost);
            dalsi.VstupniRychlost = v;
            s.VystupniRychlost = v;
        }
    }
    for (long long k = i; k < posledni; ++k)
        SpojitKusy(u(k), u(k + 1));
}

} // namespace referencni
