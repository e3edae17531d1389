#pragma once
// What every line model keeps, whatever was done to it: every section joins two points of the
// line, the sides of every point hold the tracks of its sections, a block post takes one section
// per side (of equal tracks), the matrices of stations and junctions follow their sides and track
// slots, and a station's tracks keep only platforms of the station. Shared by the random edits
// of the model and the random exercise of the windows.
#include "model/clBezRozvetveni.h"
#include "model/clNastupiste.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace invarianty {

// The tracks that sides must hold: those of the sections ending (L) or starting (S) at the
// point, in the order of the line's sections, each section's track 1 first.
inline TTratovaKolejArray OcekavanaStrana(const TTrat& t, const TDopravna* d, bool paL) {
    TTratovaKolejArray out;
    if (t.Useky.JePrazdny())
        return out;
    for (const TTratovyUsek* u : t.Useky.Prvky())
        if ((paL ? u->KoncovaDopravna : u->PocatecniDopravna) == d)
            for (int k = 1; k <= u->PocetKoleji(); ++k)
                out.push_back(u->Koleje[static_cast<size_t>(k)].get());
    return out;
}

inline int PocetUseku(const TTrat& t, const TDopravna* d, bool paL) {
    int n = 0;
    if (t.Useky.JePrazdny())
        return n;
    for (const TTratovyUsek* u : t.Useky.Prvky())
        n += (paL ? u->KoncovaDopravna : u->PocatecniDopravna) == d;
    return n;
}

template <class T>
void KontrolaTvaru(const std::string& co, const std::vector<std::vector<T>>& m, size_t radku,
                   size_t sloupcu) {
    ASSERT_EQ(m.size(), radku) << co << ": rows";
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_EQ(m[i].size(), sloupcu) << co << ": row " << i;
}

// The invariants of one point; the caller adds a SCOPED_TRACE with its name.
inline void KontrolaDopravny(const TTrat& t, const TDopravna* d) {
    const TTratovaKolejArray ocekavaneL = OcekavanaStrana(t, d, true);
    const TTratovaKolejArray ocekavaneS = OcekavanaStrana(t, d, false);
    if (const auto* b = dynamic_cast<const TBezRozvetveni*>(d)) {
        ASSERT_EQ(b->KolejeL, ocekavaneL) << "L side of a block post";
        ASSERT_EQ(b->KolejeS, ocekavaneS) << "S side of a block post";
        ASSERT_LE(PocetUseku(t, d, true), 1) << "block post with two sections ending at it";
        ASSERT_LE(PocetUseku(t, d, false), 1) << "block post with two sections starting at it";
        if (!b->KolejeL.empty() && !b->KolejeS.empty()) {
            ASSERT_EQ(b->KolejeL.size(), b->KolejeS.size())
                << "block post between sections of unequal tracks";
        }
    }
    if (const auto* s = dynamic_cast<const TStanice*>(d)) {
        ASSERT_EQ(s->KolejeL, ocekavaneL) << "L side of a station";
        ASSERT_EQ(s->KolejeS, ocekavaneS) << "S side of a station";
        const size_t radku = s->Koleje.size();
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("RychlostiL", s->RychlostiL, radku, s->KolejeL.size()));
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("VyhybkyL", s->VyhybkyL, radku, s->KolejeL.size()));
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("RychlostiS", s->RychlostiS, radku, s->KolejeS.size()));
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("VyhybkyS", s->VyhybkyS, radku, s->KolejeS.size()));
        std::unordered_set<const TNastupiste*> nastupiste;
        for (const auto& n : s->Nastupiste)
            if (n)
                nastupiste.insert(n.get());
        for (const auto& k : s->Koleje) {
            if (k && k->Nastupiste) {
                ASSERT_TRUE(nastupiste.contains(k->Nastupiste)) << "a track keeps a removed platform";
            }
        }
    }
    if (const auto* o = dynamic_cast<const TOdbocka*>(d)) {
        ASSERT_EQ(o->KolejeL, ocekavaneL) << "L side of a junction";
        ASSERT_EQ(o->KolejeS, ocekavaneS) << "S side of a junction";
        const size_t n = o->KolejeL.size() + o->KolejeS.size();
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("Rychlosti", o->Rychlosti, n, n));
        ASSERT_NO_FATAL_FAILURE(KontrolaTvaru("Vyhybky", o->Vyhybky, n, n));
    }
}

// Every section between points of the line, and every point's invariants.
inline void KontrolaTrati(const TTrat& t) {
    if (t.Dopravny.JePrazdny()) {
        ASSERT_TRUE(t.Useky.JePrazdny()) << "sections without points";
        return;
    }
    std::unordered_set<const TDopravna*> dopravny;
    for (const TDopravna* d : t.Dopravny.Prvky())
        dopravny.insert(d);
    if (!t.Useky.JePrazdny())
        for (const TTratovyUsek* u : t.Useky.Prvky()) {
            ASSERT_TRUE(dopravny.contains(u->PocatecniDopravna))
                << "a section starts at a point not in the line";
            ASSERT_TRUE(dopravny.contains(u->KoncovaDopravna)) << "a section ends at a point not in the line";
        }
    for (const TDopravna* d : t.Dopravny.Prvky()) {
        SCOPED_TRACE(d->Nazev);
        ASSERT_NO_FATAL_FAILURE(KontrolaDopravny(t, d));
    }
}

} // namespace invarianty
