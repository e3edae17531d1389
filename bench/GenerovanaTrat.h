/*
 * Builds a whole line in a caller's TTrat in three passes: the points go in first, then neighbours
 * are joined and each new section gets its markers and halt, and last the stations' speed and
 * switch tables are filled. The order matters, because joining needs pointers to points the line
 * already holds. Type, name and position follow from the index alone, so the same count gives the
 * same line, and callers work out station names by arithmetic instead of searching for them.
 */
#pragma once
// The generated line of the loading benchmark and of the whole-process one: a chain of traffic
// points built through the model.
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <memory>
#include <string>
#include <vector>

namespace generovana_trat {

inline std::unique_ptr<TNastupiste> Nastupiste(double paZacatek, double paKonec) {
    auto n = std::make_unique<TNastupiste>();
    n->Zacatek = paZacatek;
    n->Konec = paKonec;
    return n;
}

// The index picks the type by its remainder after division by four, and the name counts from one:
// index 4 is a station called "Dopravna 5". Other benchmarks compute the last station as (count -
// 1) / 4 * 4, so changing the cycle or the naming breaks them.
inline std::unique_ptr<TDopravna> NovaDopravna(int paIndex, double paPoloha) {
    std::unique_ptr<TDopravna> d;
    switch (paIndex % 4) {
    case 0: {
        auto s = std::make_unique<TStanice>();
        for (int k = 1; k <= 3; ++k) {
            auto l = std::make_unique<TUkoncujiciKolej>();
            l->Poloha = paPoloha + 0.3;
            l->Oznaceni = "L" + std::to_string(k);
            auto z = std::make_unique<TUkoncujiciKolej>();
            z->Poloha = paPoloha - 0.3;
            z->Oznaceni = "S" + std::to_string(k);
            auto kolej = std::make_unique<TStanicniKolej>(std::move(l), std::move(z));
            s->PridatKolej(kolej, k);
        }
        // Hands the platform to the station and returns a plain pointer to it, so that several
        // tracks can be attached to one platform.
        auto pridat = [&](double zacatek, double konec) {
            const int i = s->PridatNastupiste(Nastupiste(zacatek, konec));
            return s->Nastupiste[static_cast<size_t>(i)].get();
        };
        s->Koleje[1]->PripojitNastupiste(pridat(paPoloha - 0.1, paPoloha + 0.15));
        // Tracks 2 and 3 share this platform, while track 1 has its own.
        TNastupiste* ostrovni = pridat(paPoloha - 0.1, paPoloha + 0.1);
        s->Koleje[2]->PripojitNastupiste(ostrovni);
        s->Koleje[3]->PripojitNastupiste(ostrovni);
        d = std::move(s);
        break;
    }
    case 1:
        d = std::make_unique<THradlo>();
        break;
    case 2:
        d = std::make_unique<TOdbocka>();
        break;
    default: {
        auto h = std::make_unique<THlaska>();
        auto n = Nastupiste(paPoloha - 0.05, paPoloha + 0.05);
        // The pointer is let go only when the platform was accepted; a refused one is still freed
        // here.
        if (h->PridatNastupiste(n.get(), 1))
            n.release();
        d = std::move(h);
        break;
    }
    }
    d->Nazev = "Dopravna " + std::to_string(paIndex + 1);
    d->Poloha = paPoloha;
    return d;
}

inline void PridatZnacky(TTratovyUsek* paUsek, int paKolej, double paOd, double paDo) {
    const double krok = (paDo - paOd) / 5;
    for (int i = 1; i <= 4; ++i) {
        const double p = paOd + krok * i;
        for (bool smerL : {true, false}) {
            if (i % 2) {
                auto r = std::make_unique<TRychlostnik>();
                r->Poloha = p;
                r->Rychlost = 60 + 20 * i;
                paUsek->VlozitNavesti(paKolej, smerL, r.get());
                r.release();
            } else {
                auto s = std::make_unique<TSklonovnik>();
                s->Poloha = p;
                // A climb one way is a descent the other way, hence the opposite sign.
                s->Sklon = smerL ? i : -i;
                paUsek->VlozitNavesti(paKolej, smerL, s.get());
                s.release();
            }
        }
    }
}

// paPocet traffic points in a chain, cycling station, hradlo, junction, hláska; every other
// group of four sections is two-track (groups meet at stations, which may branch). Every section
// has a halt with a platform per track and eight markers per track.
inline void VytvoritTrat(TTrat& paTrat, int paPocet) {
    std::vector<TDopravna*> dopravny;
    for (int i = 0; i < paPocet; ++i)
        dopravny.push_back(paTrat.VlozitDopravnu(NovaDopravna(i, 3.0 * i)));
    for (int i = 0; i + 1 < paPocet; ++i) {
        // Sections 0 to 3 get one track, 4 to 7 two, 8 to 11 one again; the change falls on
        // indices divisible by four, which are stations.
        const int pocetKoleji = (i / 4) % 2 ? 2 : 1;
        const double a = 3.0 * i, b = 3.0 * (i + 1);
        RNavestidlaUseku n;
        for (auto* cil : {&n.Navestidlo1L, &n.Navestidlo1S, &n.Navestidlo2L, &n.Navestidlo2S})
            *cil = std::make_unique<TKryjiciDopravnu>();
        // In the first section, from 0 to 3, these stand at 2.6 and 0.4, outside the station's
        // track ends at 0.3 and clear of the markers.
        n.Navestidlo1L->Poloha = n.Navestidlo2L->Poloha = b - 0.4;
        n.Navestidlo1S->Poloha = n.Navestidlo2S->Poloha = a + 0.4;
        TTratovyUsek* u = paTrat.Propojit(dopravny[static_cast<size_t>(i)],
                                          dopravny[static_cast<size_t>(i + 1)], pocetKoleji, n);
        for (int k = 1; k <= pocetKoleji; ++k)
            PridatZnacky(u, k, a + 0.5, b - 0.5);
        auto z = std::make_unique<TZastavka>();
        z->Nazev = "Zastávka " + std::to_string(i + 1);
        z->Poloha = a + 1.5;
        for (int k = 1; k <= pocetKoleji; ++k) {
            auto p = Nastupiste(a + 1.45, a + 1.55);
            if (z->PridatNastupiste(p.get(), k))
                p.release();
        }
        u->VlozitZastavku(z.release());
    }
    // Only cells that exist after the joins are written, and none are added. The switch position
    // of 0.35 past the station lies between its track end at 0.3 and the signal at 0.4.
    for (TDopravna* d : dopravny)
        if (auto* s = dynamic_cast<TStanice*>(d)) {
            for (auto& radek : s->RychlostiL)
                for (auto& v : radek)
                    v = 60;
            for (auto& radek : s->VyhybkyS)
                for (auto& v : radek)
                    v = s->Poloha + 0.35;
        }
}

} // namespace generovana_trat
