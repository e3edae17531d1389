/*
 * Lowers the speed limit over stretches of a run's segments, merging and cutting segments so that
 * a restriction gets its own boundaries. The constructor takes the list out of paUseky and the
 * destructor puts it back; in between, the segments are reached through U. They lie in a gap
 * buffer whose unused slots run from M0 up to M1, and each insertion or removal first moves that
 * gap to its place, so edits close together move few segments. Smer tells whether the positions
 * are ordered, which decides how Prvni searches.
 */
#include "computation/clOmezovani.h"

#include "model/clChyba.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether a, b, c, ... run one way (paSmer 1 rising, -1 falling); never through a NaN.
bool VeSmeru(double a, double b, int paSmer) {
    return paSmer > 0 ? a <= b : a >= b;
}

// Rising is tried first, so an empty list or equal positions give 1. Starts and ends are checked
// separately because Prvni searches either; mixed order or a NaN gives 0.
int SmerUseku(const std::vector<RUsekBehu>& paUseky) {
    for (int smer : {1, -1}) {
        bool ano = true;
        for (size_t i = 0; i < paUseky.size() && ano; ++i) {
            const RUsekBehu& u = paUseky[i];
            ano = !std::isnan(u.Zacatek) && !std::isnan(u.Konec);
            if (ano && i > 0)
                ano = VeSmeru(paUseky[i - 1].Zacatek, u.Zacatek, smer) &&
                      VeSmeru(paUseky[i - 1].Konec, u.Konec, smer);
        }
        if (ano)
            return smer;
    }
    return 0;
}

// The speed at a timed point kept inside a restricted stretch, between the pieces before and
// after it: no faster than either piece allows, and still 0 at a stop.
void SpojitKusy(RUsekBehu& paPred, RUsekBehu& paZa) {
    // Both limits must already be lowered here: exit and entry 80 with limits 60 and 100 give 60
    // on both sides.
    const double v = std::min(
        {paPred.VystupniRychlost, paZa.VstupniRychlost, paPred.NejvyssiRychlost, paZa.NejvyssiRychlost});
    paPred.VystupniRychlost = v;
    paZa.VstupniRychlost = v;
}

// Before a merge takes the lower of the two limits: the reason goes with it.
void DuvodNizsiho(RUsekBehu& paUsek, const RUsekBehu& paDalsi) {
    if (paDalsi.NejvyssiRychlost < paUsek.NejvyssiRychlost)
        paUsek.Duvod = paDalsi.Duvod;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here; Data
// has to come before those computed from it.
TOmezovani::TOmezovani(TUsekyBehu& paUseky, const RPolohyCasovani& paCasovane)
    : Useky(paUseky), Data(std::move(paUseky.U)), M0(Data.size()), M1(Data.size()), Hranice(Data, paCasovane),
      Smer(SmerUseku(Data)) {}

TOmezovani::~TOmezovani() {
    // With the gap behind the last segment, the resize drops unused slots alone.
    PresunoutMezeru(static_cast<size_t>(Pocet()));
    Data.resize(M0);
    Useky.U = std::move(Data);
}

// i counts segments, not slots: with M0 = 4 and M1 = 25, segment 3 is slot 3 and segment 4 is slot
// 25. The reference must be fetched again after Vlozit or Vypustit, which shift segments and may
// reallocate Data.
RUsekBehu& TOmezovani::U(long long i) {
    if (i < 0 || i >= Pocet())
        throw EChyba(FormatZpravy("Index %lld je mimo rozsah pole!", i));
    const size_t k = static_cast<size_t>(i);
    return Data[k < M0 ? k : k + (M1 - M0)];
}

// Brings M0 to i and keeps the gap's width; only the segments between the old and the new place
// move.
void TOmezovani::PresunoutMezeru(size_t i) {
    if (i < M0) {
        std::move_backward(Data.begin() + static_cast<std::ptrdiff_t>(i),
                           Data.begin() + static_cast<std::ptrdiff_t>(M0),
                           Data.begin() + static_cast<std::ptrdiff_t>(M1));
        M1 -= M0 - i;
        M0 = i;
    } else if (i > M0) {
        const size_t k = i - M0;
        std::move(Data.begin() + static_cast<std::ptrdiff_t>(M1),
                  Data.begin() + static_cast<std::ptrdiff_t>(M1 + k),
                  Data.begin() + static_cast<std::ptrdiff_t>(M0));
        M0 += k;
        M1 += k;
    }
}

// paUsek must not refer into Data, because the shifting or the resize could spoil it before it is
// stored.
void TOmezovani::Vlozit(long long i, const RUsekBehu& paUsek) {
    PresunoutMezeru(static_cast<size_t>(i));
    if (M0 == M1) {
        // A wider gap, the segments after it moved to the new end.
        const size_t za = Data.size() - M1;
        // Ten segments with the gap at 4 get 21 new slots: the six behind the gap move to slots 25
        // to 30 and M1 becomes 25.
        const size_t mezera = Data.size() / 2 + 16;
        Data.resize(Data.size() + mezera);
        std::move_backward(Data.begin() + static_cast<std::ptrdiff_t>(M1),
                           Data.begin() + static_cast<std::ptrdiff_t>(M1 + za), Data.end());
        M1 += mezera;
    }
    Data[M0++] = paUsek;
}

// Segment i then sits at slot M1, so widening the gap by one drops it.
void TOmezovani::Vypustit(long long i) {
    PresunoutMezeru(static_cast<size_t>(i));
    ++M1;
}

// Both searches give the lowest matching index: the halving one stops at the first segment not
// before paPoloha, then tests it for equality.
long long TOmezovani::Prvni(double RUsekBehu::*paKraj, double paPoloha) {
    const long long n = Pocet();
    if (Smer == 0) {
        for (long long k = 0; k < n; ++k)
            if (U(k).*paKraj == paPoloha)
                return k;
        return -1;
    }
    long long od = 0, po = n;
    while (od < po) {
        const long long s = od + (po - od) / 2;
        if (PredVeSmeru(U(s).*paKraj, paPoloha))
            od = s + 1;
        else
            po = s;
    }
    return od < n && U(od).*paKraj == paPoloha ? od : -1;
}

bool TOmezovani::Drzi(long long k) {
    return Hranice.Drzi(U(k), U(k + 1));
}

// Call it once both pieces carry the new boundary. Smer, once 0, is not raised again here, and
// later searches go one by one.
void TOmezovani::Rozdeleno(long long i, double paPoloha) {
    Hranice.Rozdelit(paPoloha);
    if (Smer == 0)
        return;
    // The cut keeps the order only if paPoloha lies between its neighbours, in starts and in ends.
    const long long n = Pocet();
    bool ano = !std::isnan(paPoloha);
    if (ano && i > 0)
        ano = VeSmeru(U(i - 1).Konec, paPoloha, Smer);
    // Rising, a segment 100 to 200 cut at 250 leaves a second piece from 250 to 200, so the order
    // is lost.
    if (ano)
        ano = VeSmeru(paPoloha, U(i + 1).Konec, Smer) && VeSmeru(U(i).Zacatek, paPoloha, Smer);
    if (ano && i + 2 < n)
        ano = VeSmeru(paPoloha, U(i + 2).Zacatek, Smer);
    if (!ano)
        Smer = 0;
}

void TOmezovani::Omezit(std::int32_t paRychlost, double paOd, double paDo, const RDuvodOmezeni* paDuvod) {
    const double r = paRychlost;
    const bool rostouci = paOd < paDo;
    const bool klesajici = paOd > paDo;
    // a lies before b in the direction of the restriction.
    const auto pred = [&](double a, double b) { return (rostouci && a < b) || (klesajici && a > b); };
    const auto u = [this](long long i) -> RUsekBehu& { return U(i); };
    // The restriction's reason, entered once for all the segments it lowers.
    std::uint32_t duvod = 0;
    bool maDuvod = false;
    const auto duvodOmezeni = [&](RUsekBehu& paUsek) {
        // Compares with the limit still in force, so it must run before that limit is lowered; an
        // equal limit keeps its old reason.
        if (paDuvod && r < paUsek.NejvyssiRychlost) {
            if (!maDuvod) {
                duvod = Useky.PridatDuvod(*paDuvod);
                maDuvod = true;
            }
            paUsek.Duvod = duvod;
        }
    };

    // One edge of the restriction must already be a segment boundary. A segment ending at paDo is
    // worked backwards to paOd; otherwise one starting at paOd is worked forwards to paDo. With
    // neither, it throws before changing any segment.
    long long i = PrvniSKoncem(paDo);
    const bool odKonce = i >= 0;
    if (i < 0)
        i = PrvniSeZacatkem(paOd);
    if (i < 0)
        throw EChyba("Nepodařilo se najít odpovídající úsek!");

    // Pieces kept apart by timed points inside the stretch; their boundaries are joined at the end.
    long long kusu = 0;
    if (!odKonce) {
        const long long prvni = i;
        for (;;) {
            while (pred(u(i).Konec, paDo) && i + 1 < Pocet() && !Drzi(i)) {
                RUsekBehu& dalsi = u(i + 1);
                RUsekBehu& s = u(i);
                // The next segment is folded into s while both references are valid; Vypustit
                // comes last because it shifts the slots.
                Useky.PripojitCasti(s, dalsi);
                DuvodNizsiho(s, dalsi);
                Hranice.Sloucit(s, dalsi);
                s.VystupniRychlost = dalsi.VystupniRychlost;
                s.Konec = dalsi.Konec;
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, dalsi.NejvyssiRychlost);
                Vypustit(i + 1);
            }
            if (!pred(u(i).Konec, paDo)) {
                RUsekBehu kopieI = u(i);
                Useky.Osamostatnit(kopieI);
                Vlozit(i + 1, kopieI);
                // Fetched only after Vlozit, which may have reallocated Data.
                RUsekBehu& s = u(i);
                RUsekBehu& kopie = u(i + 1);
                kopie.Zacatek = paDo;
                kopie.Sklon = s.Sklon;
                s.Konec = paDo;
                Rozdeleno(i, paDo);
                duvodOmezeni(s);
                // With an old limit of 100 and r = 60, s gets limit and exit 60, while the rest
                // keeps limit 100 and is entered at 60.
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
                s.VystupniRychlost = std::min(kopie.NejvyssiRychlost, r);
                kopie.VstupniRychlost = s.NejvyssiRychlost;
                break;
            }
            RUsekBehu& s = u(i);
            duvodOmezeni(s);
            s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
            if (i + 1 == Pocet()) {
                // Past the end of the run: the restriction ends with the run.
                s.VystupniRychlost = std::min(s.VystupniRychlost, s.NejvyssiRychlost);
                break;
            }
            ++i;
            // Counts the boundaries held by timed points, so the pieces are prvni to prvni + kusu.
            ++kusu;
        }
        if (prvni > 0) {
            RUsekBehu& p = u(prvni - 1);
            RUsekBehu& s = u(prvni);
            // Either way the shared speed is the lower limit of the two, or the earlier exit speed
            // if that is smaller still.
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
        for (long long k = prvni; k < prvni + kusu; ++k)
            SpojitKusy(u(k), u(k + 1));
        return;
    }

    for (;;) {
        while (i > 0 && pred(paOd, u(i).Zacatek) && !Drzi(i - 1)) {
            RUsekBehu& p = u(i - 1);
            const RUsekBehu& s = u(i);
            Useky.PripojitCasti(p, s);
            DuvodNizsiho(p, s);
            Hranice.Sloucit(p, s);
            p.VystupniRychlost = s.VystupniRychlost;
            p.Konec = s.Konec;
            p.NejvyssiRychlost = std::min(p.NejvyssiRychlost, s.NejvyssiRychlost);
            Vypustit(i);
            --i;
        }
        // Left when the stretch's start is reached or no segment precedes; otherwise a timed point
        // holds the boundary and this piece is capped on its own.
        if (!(i > 0 && pred(paOd, u(i).Zacatek)))
            break;
        RUsekBehu& s = u(i);
        duvodOmezeni(s);
        s.NejvyssiRychlost = std::min(r, s.NejvyssiRychlost);
        s.VystupniRychlost = std::min(r, s.VystupniRychlost);
        --i;
        ++kusu;
    }
    RUsekBehu kopieI = u(i);
    Useky.Osamostatnit(kopieI);
    Vlozit(i + 1, kopieI);
    ++i;
    RUsekBehu& p = u(i - 1);
    RUsekBehu& kopie = u(i);
    kopie.Zacatek = paOd;
    kopie.Sklon = p.Sklon;
    p.Konec = paOd;
    Rozdeleno(i - 1, paOd);
    duvodOmezeni(kopie);
    // p still has the uncut segment's limit: 100 with r = 60 gives the copy limit and entry 60,
    // and p leaves at 60.
    kopie.NejvyssiRychlost = std::min(r, p.NejvyssiRychlost);
    kopie.VstupniRychlost = kopie.NejvyssiRychlost;
    kopie.VystupniRychlost = std::min(r, kopie.VystupniRychlost);
    p.VystupniRychlost = kopie.VstupniRychlost;
    // The insertion moved the later pieces up by one, as ++i did with i, so this is the piece
    // ending at paDo.
    const long long posledni = i + kusu;
    if (posledni + 1 < Pocet()) {
        RUsekBehu& s = u(posledni);
        RUsekBehu& dalsi = u(posledni + 1);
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
