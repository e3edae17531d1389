/*
 * Fills a line in three stages: the traffic points, then the sections that join them with their
 * markers and halts, and last the speed and last-switch tables. The order matters, because
 * sections are joined through pointers to points already inserted, and the tables have a column
 * for each line track that the sections bring. The helpers turn short lists of numbers into model
 * objects and hand them over to the line, which owns them from then on. Positions are kilometres
 * on one axis, which the branch shares with the main line.
 */
#include "UkazkovaTrat.h"

#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clZastavka.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RKolejStanice {
    int Cislo;
    double KonecS; // lower end
    double KonecL; // higher end
};

// 'R' a speed board (km/h), 'G' a gradient post (per mille, as seen in the list's direction).
struct RZnacka {
    char Druh;
    double Poloha;
    int Hodnota;
};

// Inserts a station and returns a pointer to it that does not own it. Each entry gives one station
// track with two ends: {1, -0.35, 0.35} makes track 1 with the end L1 at 0.35 and the end S1 at
// -0.35.
TStanice* PridatStanici(TTrat& paTrat, const std::string& paNazev, double paPoloha,
                        std::initializer_list<RKolejStanice> paKoleje) {
    auto stanice = std::make_unique<TStanice>();
    stanice->Nazev = paNazev;
    stanice->Poloha = paPoloha;
    for (const RKolejStanice& k : paKoleje) {
        auto l = std::make_unique<TUkoncujiciKolej>();
        l->Poloha = k.KonecL;
        l->Oznaceni = "L" + std::to_string(k.Cislo);
        auto s = std::make_unique<TUkoncujiciKolej>();
        s->Poloha = k.KonecS;
        s->Oznaceni = "S" + std::to_string(k.Cislo);
        // The L end goes first. Both arguments have the same type, so swapping them would compile
        // and silently turn the track round.
        auto kolej = std::make_unique<TStanicniKolej>(std::move(l), std::move(s));
        stanice->PridatKolej(kolej, k.Cislo);
    }
    // The cast relies on VlozitDopravnu returning the very object it was given.
    return static_cast<TStanice*>(paTrat.VlozitDopravnu(std::move(stanice)));
}

// One platform can serve several tracks: {2, 3} attaches the same object to both, as for an island
// platform between them.
void PridatNastupisteStanice(TStanice* paStanice, double paZacatek, double paKonec,
                             std::initializer_list<int> paKoleje) {
    auto nastupiste = std::make_unique<TNastupiste>();
    nastupiste->Zacatek = paZacatek;
    nastupiste->Konec = paKonec;
    // Taken before the move, which leaves the unique_ptr empty; the tracks below need the address.
    TNastupiste* n = nastupiste.get();
    paStanice->PridatNastupiste(std::move(nastupiste));
    // The track number is used directly as the index into Koleje, so the tracks must have been
    // added before. A number beyond the end makes at() throw.
    for (int k : paKoleje)
        paStanice->Koleje.at(static_cast<size_t>(k))->PripojitNastupiste(n);
}

// The same as for a station, but without station tracks: the caller names the type, and the
// pointer returned has that type, so that the junction's own tables can be reached later.
template <class T> T* PridatBlokoveStanoviste(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    auto d = std::make_unique<T>();
    d->Nazev = paNazev;
    d->Poloha = paPoloha;
    return static_cast<T*>(paTrat.VlozitDopravnu(std::move(d)));
}

// Returned as a unique_ptr, so that the callers own the platform until a point or a halt has
// accepted it.
std::unique_ptr<TNastupiste> NoveNastupiste(double paZacatek, double paKonec) {
    auto n = std::make_unique<TNastupiste>();
    n->Zacatek = paZacatek;
    n->Konec = paKonec;
    return n;
}

// Offers the platform to the given track of a point without station tracks. When it is refused,
// the unique_ptr still owns the platform and frees it as the exception leaves.
void PridatNastupisteBS(TBezRozvetveni* paDopravna, int paKolej, double paZacatek, double paKonec) {
    auto n = NoveNastupiste(paZacatek, paKonec);
    if (!paDopravna->PridatNastupiste(n.get(), paKolej))
        throw EChyba("obsazené nástupiště");
    // Only after the platform was accepted. Without this it would be deleted here while the point
    // still refers to it.
    n.release();
}

// The label carries the line track and the direction, for example 1L for track 1 towards higher
// positions.
std::unique_ptr<TKryjiciDopravnu> Navestidlo(double paPoloha, const std::string& paOznaceni) {
    auto n = std::make_unique<TKryjiciDopravnu>();
    n->Poloha = paPoloha;
    n->Oznaceni = paOznaceni;
    return n;
}

// Both tracks of a two-track section have their covering signals side by side.
TTratovyUsek* Propojit(TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                       double paNavestidloL, double paNavestidloS) {
    // Four signals are made for a single-track section too. What the line does not take out of
    // this record is freed with it at the end of the call.
    RNavestidlaUseku n;
    // The L signals stand near the higher end and the S signals near the lower one. The section
    // from 0 to 4.1 has L at 4.05 and S at 0.7, each covering the point that a train in its
    // direction is coming to.
    n.Navestidlo1L = Navestidlo(paNavestidloL, "1L");
    n.Navestidlo1S = Navestidlo(paNavestidloS, "1S");
    n.Navestidlo2L = Navestidlo(paNavestidloL, "2L");
    n.Navestidlo2S = Navestidlo(paNavestidloS, "2S");
    return paTrat.Propojit(paZacatek, paKonec, paPocetKoleji, n);
}

// Markers belong to one line track and one direction; paSmerL true means towards higher positions.
// The lists below are written in the order a train meets them, so positions rise for true and fall
// for false.
void PridatZnacky(TTratovyUsek* paUsek, int paKolej, bool paSmerL, std::initializer_list<RZnacka> paZnacky) {
    for (const RZnacka& z : paZnacky) {
        // Only 'R' is tested: a marker with another letter becomes a gradient post.
        if (z.Druh == 'R') {
            auto r = std::make_unique<TRychlostnik>();
            r->Poloha = z.Poloha;
            r->Rychlost = z.Hodnota;
            paUsek->VlozitNavesti(paKolej, paSmerL, r.get());
            // The section holds the board from here on. Until the insert has returned, the
            // unique_ptr would free it if an exception came.
            r.release();
        } else {
            auto s = std::make_unique<TSklonovnik>();
            s->Poloha = z.Poloha;
            s->Sklon = z.Hodnota;
            paUsek->VlozitNavesti(paKolej, paSmerL, s.get());
            s.release();
        }
    }
}

// One platform per line track, given as (start, end); a single-track halt gets one.
void PridatZastavku(TTratovyUsek* paUsek, const std::string& paNazev, double paPoloha,
                    std::initializer_list<std::pair<double, double>> paNastupiste) {
    auto z = std::make_unique<TZastavka>();
    z->Nazev = paNazev;
    z->Poloha = paPoloha;
    // Pairs go to line tracks in their order, starting with track 1, so two pairs need a two-track
    // section.
    int kolej = 1;
    for (const auto& [zacatek, konec] : paNastupiste) {
        auto n = NoveNastupiste(zacatek, konec);
        if (!z->PridatNastupiste(n.get(), kolej++))
            throw EChyba("obsazené nástupiště");
        n.release();
    }
    // The halt is given to the section complete with its platforms, and released only after that,
    // as with the markers.
    paUsek->VlozitZastavku(z.get());
    z.release();
}

} // namespace

// The local pointers only serve to join the points and fill their tables. They stay valid because
// the line keeps the objects.
void PostavitUkazkovouTrat(TTrat& paTrat) {
    // Traffic points, main line first in position order, the branch's end station last.
    TStanice* horniLesna =
        PridatStanici(paTrat, "Horní Lesná", 0, {{1, -0.35, 0.35}, {2, -0.3, 0.3}, {3, -0.28, 0.28}});
    PridatNastupisteStanice(horniLesna, -0.12, 0.12, {1});
    PridatNastupisteStanice(horniLesna, -0.1, 0.1, {2, 3});

    auto* ovcin = PridatBlokoveStanoviste<THradlo>(paTrat, "Ovčín", 4.1);

    TStanice* bukovec = PridatStanici(paTrat, "Bukovec", 7.8,
                                      {{1, 7.55, 8.05}, {2, 7.57, 8.03}, {3, 7.6, 8}, {4, 7.62, 7.98}});
    PridatNastupisteStanice(bukovec, 7.68, 7.92, {1});
    PridatNastupisteStanice(bukovec, 7.7, 7.9, {2, 3});

    auto* naVrsich = PridatBlokoveStanoviste<THlaska>(paTrat, "Na Vrších", 11.2);
    // The line is single-track on both sides here, so there is one platform; Pasník, within the
    // two-track part, gets one for each track.
    PridatNastupisteBS(naVrsich, 1, 11.16, 11.24);

    TStanice* dolniZleby =
        PridatStanici(paTrat, "Dolní Žleby", 14.6, {{1, 14.35, 14.85}, {2, 14.37, 14.83}, {3, 14.4, 14.8}});
    PridatNastupisteStanice(dolniZleby, 14.45, 14.72, {1});
    PridatNastupisteStanice(dolniZleby, 14.47, 14.7, {2, 3});

    auto* skalka = PridatBlokoveStanoviste<TOdbocka>(paTrat, "Skalka", 17.9);

    auto* pasnik = PridatBlokoveStanoviste<THradlo>(paTrat, "Pasník", 20.4);
    PridatNastupisteBS(pasnik, 1, 20.37, 20.43);
    PridatNastupisteBS(pasnik, 2, 20.37, 20.43);

    TStanice* kamenec = PridatStanici(
        paTrat, "Kamenec", 24, {{1, 23.75, 24.25}, {2, 23.77, 24.23}, {3, 23.8, 24.2}, {4, 23.82, 24.18}});
    PridatNastupisteStanice(kamenec, 23.86, 24.1, {1});
    PridatNastupisteStanice(kamenec, 23.88, 24.08, {2, 3});

    auto* podHajem = PridatBlokoveStanoviste<THlaska>(paTrat, "Pod Hájem", 27.3);

    TStanice* rybniky = PridatStanici(paTrat, "Rybníky", 30.5, {{1, 30.25, 30.75}, {2, 30.27, 30.73}});
    PridatNastupisteStanice(rybniky, 30.4, 30.6, {1});
    PridatNastupisteStanice(rybniky, 30.42, 30.58, {2});

    auto* mlynek = PridatBlokoveStanoviste<THradlo>(paTrat, "Mlýnek", 33.2);

    TStanice* kamenice =
        PridatStanici(paTrat, "Kamenice", 36.8, {{1, 36.55, 37.05}, {2, 36.57, 37.03}, {3, 36.6, 37}});
    PridatNastupisteStanice(kamenice, 36.65, 36.9, {1});
    PridatNastupisteStanice(kamenice, 36.67, 36.88, {2, 3});

    // Its 22.7 lies between Pasník at 20.4 and Kamenec at 24 on the axis. That it is not on the
    // main line follows only from its single section, which starts at Skalka.
    TStanice* lomnicka = PridatStanici(paTrat, "Lomnička", 22.7, {{1, 22.45, 22.95}, {2, 22.48, 22.92}});
    PridatNastupisteStanice(lomnicka, 22.55, 22.75, {1, 2});

    // Sections. Markers per direction: a speed board holds from its position on in that
    // direction, a gradient post likewise (rising positive in that direction).
    TTratovyUsek* u = Propojit(paTrat, horniLesna, ovcin, 1, 4.05, 0.7);
    // A train towards Ovčín may run 70 from 0.4 and 100 from 1.1. It climbs 3 per mille from 0.6,
    // 6 from 2 and 2 from 3.2.
    PridatZnacky(u, 1, true, {{'R', 0.4, 70}, {'G', 0.6, 3}, {'R', 1.1, 100}, {'G', 2, 6}, {'G', 3.2, 2}});
    // The same profile seen from the other end: the stretch between 2 and 3.2, which climbs 6 the
    // other way, starts here at 3.2 with -6. A changed gradient must be changed in both lists,
    // with the sign turned and the post at the opposite end of its stretch.
    PridatZnacky(
        u, 1, false,
        {{'G', 3.9, -2}, {'R', 3.8, 100}, {'G', 3.2, -6}, {'G', 2, -3}, {'R', 0.9, 70}, {'G', 0.6, 0}});
    PridatZastavku(u, "Lesná-Paseky", 2.3, {{2.24, 2.36}});

    u = Propojit(paTrat, ovcin, bukovec, 1, 7.45, 4.15);
    PridatZnacky(u, 1, true, {{'R', 4.3, 100}, {'G', 4.8, 5}, {'G', 6.1, -3}, {'R', 7.2, 80}});
    PridatZnacky(u, 1, false,
                 {{'G', 7.35, 3}, {'R', 7.3, 100}, {'G', 6.1, -5}, {'G', 4.8, 0}, {'R', 4.5, 90}});
    PridatZastavku(u, "Hájenka", 5.9, {{5.84, 5.96}});

    u = Propojit(paTrat, bukovec, naVrsich, 1, 11.15, 8.2);
    PridatZnacky(u, 1, true, {{'R', 8.4, 100}, {'G', 8.7, -2}, {'G', 10, 4}});
    PridatZnacky(u, 1, false, {{'G', 11.1, -4}, {'R', 10.9, 100}, {'G', 10, 2}, {'G', 8.7, 0}});
    PridatZastavku(u, "Stará Ves", 9.4, {{9.34, 9.46}});

    u = Propojit(paTrat, naVrsich, dolniZleby, 1, 14.25, 11.3);
    PridatZnacky(u, 1, true, {{'R', 11.5, 120}, {'G', 12, -5}, {'R', 13.9, 80}, {'G', 14, 0}});
    PridatZnacky(u, 1, false, {{'R', 14.1, 90}, {'G', 14, 5}, {'R', 12.1, 120}, {'G', 12, 0}});

    u = Propojit(paTrat, dolniZleby, skalka, 2, 17.6, 15);
    PridatZnacky(u, 1, true, {{'R', 15.2, 120}, {'G', 15.5, 3}, {'G', 16.6, -2}, {'R', 17.3, 100}});
    PridatZnacky(u, 1, false,
                 {{'G', 17.5, 2}, {'R', 16.8, 120}, {'G', 16.6, -3}, {'G', 15.5, 0}, {'R', 15.1, 80}});
    // The gradients repeat those of track 1, as the tracks lie side by side, but the speed is 100
    // where track 1 allows 120.
    PridatZnacky(u, 2, true, {{'R', 15.2, 100}, {'G', 15.5, 3}, {'G', 16.6, -2}});
    PridatZnacky(u, 2, false,
                 {{'G', 17.5, 2}, {'R', 17, 100}, {'G', 16.6, -3}, {'G', 15.5, 0}, {'R', 15.1, 80}});
    // Two equal pairs, because each line track needs a platform object of its own.
    PridatZastavku(u, "Žleby-Výhledy", 16, {{15.94, 16.06}, {15.94, 16.06}});

    u = Propojit(paTrat, skalka, pasnik, 2, 20.35, 18.25);
    // Both tracks are marked alike; each pass still creates separate markers, since a marker is
    // handed over to one track.
    for (int k : {1, 2}) {
        PridatZnacky(u, k, true, {{'R', 18.3, 120}, {'G', 19, 1}});
        PridatZnacky(u, k, false, {{'G', 20.3, -1}, {'R', 20.2, 120}, {'G', 19, 0}});
    }

    u = Propojit(paTrat, pasnik, kamenec, 2, 23.6, 20.45);
    for (int k : {1, 2}) {
        PridatZnacky(u, k, true, {{'G', 21, -6}, {'R', 22.8, 100}, {'G', 23.3, 0}});
        PridatZnacky(u, k, false, {{'R', 23.5, 100}, {'G', 23.3, 6}, {'R', 21.2, 120}, {'G', 21, 0}});
    }
    PridatZastavku(u, "Kamenec-Předměstí", 23.1, {{23.04, 23.16}, {23.04, 23.16}});

    // Joined after the section to Pasník. The junction tables below count that section's tracks as
    // S0 and S1 and the branch as S2.
    u = Propojit(paTrat, skalka, lomnicka, 1, 22.35, 18.3);
    PridatZnacky(u, 1, true,
                 {{'R', 18.4, 60}, {'G', 18.8, 12}, {'R', 19.3, 70}, {'G', 21.5, 8}, {'R', 22.1, 50}});
    PridatZnacky(u, 1, false,
                 {{'R', 22.25, 50},
                  {'G', 22.2, -8},
                  {'R', 21.8, 70},
                  {'G', 21.5, -12},
                  {'G', 18.8, 0},
                  {'R', 18.6, 60}});
    PridatZastavku(u, "Vranovice", 20.2, {{20.15, 20.25}});

    u = Propojit(paTrat, kamenec, podHajem, 1, 27.25, 24.4);
    PridatZnacky(u, 1, true, {{'R', 24.5, 100}, {'G', 25, 4}, {'G', 26.4, -3}});
    PridatZnacky(u, 1, false, {{'G', 27.2, 3}, {'R', 27.1, 100}, {'G', 26.4, -4}, {'G', 25, 0}});
    PridatZastavku(u, "Lipovec", 25.6, {{25.54, 25.66}});

    u = Propojit(paTrat, podHajem, rybniky, 1, 30.15, 27.35);
    PridatZnacky(u, 1, true, {{'R', 27.6, 110}, {'G', 28, 2}, {'R', 29.8, 80}});
    PridatZnacky(u, 1, false, {{'G', 30.1, -2}, {'R', 29.9, 90}, {'R', 28.1, 110}, {'G', 28, 0}});

    u = Propojit(paTrat, rybniky, mlynek, 1, 33.15, 30.85);
    PridatZnacky(u, 1, true, {{'R', 31, 100}, {'G', 31.2, -4}, {'G', 32.5, 0}});
    PridatZnacky(u, 1, false, {{'R', 33, 90}, {'G', 32.5, 4}, {'R', 31.3, 100}, {'G', 31.2, 0}});
    PridatZastavku(u, "Horka", 31.9, {{31.84, 31.96}});

    u = Propojit(paTrat, mlynek, kamenice, 1, 36.45, 33.25);
    PridatZnacky(u, 1, true, {{'R', 33.5, 100}, {'G', 34, 5}, {'R', 36, 70}, {'G', 36.2, 0}});
    PridatZnacky(u, 1, false, {{'R', 36.35, 80}, {'G', 36.2, -5}, {'R', 34.2, 100}, {'G', 34, 0}});

    // Speed and last-switch tables, now that the sections have sized them.
    // Stations: [station track][line track index on that side]; 0 = no restriction.
    horniLesna->RychlostiS = {{0}, {0}, {50}, {40}};
    // Row 0 is a filler, so that station track numbers can be used as row numbers. Track 3 has its
    // last switch at 0.52, between the track's end at 0.28 and the signal at 0.7.
    horniLesna->VyhybkyS = {{0}, {0.45}, {0.5}, {0.52}};

    // In these tables L is the side of lower positions and S that of higher ones: Bukovec has 7.5
    // under L and 8.1 under S. This is the other way round than the track ends, where L1 is the
    // higher end.
    bukovec->RychlostiL = {{0}, {0}, {60}, {40}, {40}};
    bukovec->VyhybkyL = {{0}, {7.5}, {7.52}, {7.54}, {7.54}};
    bukovec->RychlostiS = {{0}, {0}, {60}, {40}, {40}};
    bukovec->VyhybkyS = {{0}, {8.1}, {8.08}, {8.06}, {8.06}};

    dolniZleby->RychlostiL = {{0}, {0}, {50}, {40}};
    dolniZleby->VyhybkyL = {{0}, {14.3}, {14.32}, {14.32}};
    // Two columns, because two line tracks leave on this side. Station track 1 runs unrestricted
    // to the first and at 40 to the second; track 2 has 40 and 60.
    dolniZleby->RychlostiS = {{0, 0}, {0, 40}, {40, 60}, {40, 40}};
    // Crossing to the other line track passes a switch further out: track 1 has 14.9 for the first
    // line track and 14.95 for the second.
    dolniZleby->VyhybkyS = {{0, 0}, {14.9, 14.95}, {14.95, 14.9}, {14.95, 14.95}};

    kamenec->RychlostiL = {{0, 0}, {0, 40}, {40, 0}, {40, 40}, {30, 30}};
    // On this side further out means a lower position, so the crossing has 23.68 against 23.7
    // straight on.
    kamenec->VyhybkyL = {{0, 0}, {23.7, 23.68}, {23.68, 23.7}, {23.68, 23.68}, {23.66, 23.66}};
    kamenec->RychlostiS = {{0}, {0}, {60}, {40}, {30}};
    kamenec->VyhybkyS = {{0}, {24.3}, {24.32}, {24.34}, {24.36}};

    rybniky->RychlostiL = {{0}, {0}, {50}};
    rybniky->VyhybkyL = {{0}, {30.2}, {30.22}};
    rybniky->RychlostiS = {{0}, {0}, {50}};
    rybniky->VyhybkyS = {{0}, {30.8}, {30.78}};

    // No section leaves Kamenice towards higher positions, so only the L tables are filled; the
    // same holds for Lomnička.
    kamenice->RychlostiL = {{0}, {0}, {50}, {40}};
    kamenice->VyhybkyL = {{0}, {36.5}, {36.52}, {36.52}};

    lomnicka->RychlostiL = {{0}, {0}, {40}};
    lomnicka->VyhybkyL = {{0}, {22.4}, {22.42}};

    // Junction: rows L0, L1 (from Dolní Žleby), S0, S1 (to Pasník), S2 (the branch);
    // columns S0, S1, S2, L0, L1. Straight on is unrestricted, the crossovers 40, the branch 60.
    skalka->Rychlosti = {
        {0, 40, 60, 0, 0}, {40, 0, 40, 0, 0}, {0, 0, 0, 0, 40}, {0, 0, 0, 40, 0}, {0, 0, 0, 60, 40}};
    // A row is the track a train comes from, a column the one it leaves by, and the switch lies on
    // the side of leaving. From L0 to S2 it is 18.15 at speed 60, from S2 to L0 17.7. A speed of 0
    // alone does not tell a free run from a pair with no way through: L0 to S0 has 0 and a switch
    // at 18.05, L0 to L1 has 0 in both tables.
    skalka->Vyhybky = {{18.05, 18.1, 18.15, 0, 0},
                       {18.1, 18.05, 18.15, 0, 0},
                       {0, 0, 0, 17.75, 17.7},
                       {0, 0, 0, 17.7, 17.75},
                       {0, 0, 0, 17.7, 17.68}};
}
