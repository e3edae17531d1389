// The run reads its route's data once, into flat arrays in running order, before it cuts and
// limits its segments. Against the run that read the line model itself (ReferencniBeh.h), on random
// lines: both directions, passenger and freight, random stops, train lengths up to 1 km, markers at
// section ends and at equal positions, two halts at one km, stations, junctions and block posts with
// and without restrictions, missing tracks, platforms and positions. The rows, every segment of
// each phase and every message must agree bit for bit.
#include "ReferencniBeh.h"
#include "ShodaBitu.h"
#include "ZpravaChyby.h"
#include "computation/clCesta.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clBezRozvetveni.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSeznamNavesti.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "normative/clNormativ.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Positions and speeds go through Bity instead of a tolerance, because a reordered floating-point
// calculation may differ only in the last bit and has to show up here. Sklon is compared with
// plain ==.
bool StejnyUsek(const RUsek& a, const RUsek& b) {
    if (!(Bity(a.Zacatek) == Bity(b.Zacatek) && Bity(a.Konec) == Bity(b.Konec) &&
          Bity(a.VstupniRychlost) == Bity(b.VstupniRychlost) &&
          Bity(a.VystupniRychlost) == Bity(b.VystupniRychlost) &&
          Bity(a.NejvyssiRychlost) == Bity(b.NejvyssiRychlost) && a.Sklon == b.Sklon &&
          StejnyDuvod(a.Duvod, b.Duvod) && a.Casti.size() == b.Casti.size()))
        return false;
    // The sizes were found equal above, so the index of a.Casti is in range for b.Casti too.
    for (size_t k = 0; k < a.Casti.size(); ++k) {
        const RCastUseku& x = a.Casti[k];
        const RCastUseku& y = b.Casti[k];
        if (!(Bity(x.Zacatek) == Bity(y.Zacatek) && Bity(x.Konec) == Bity(y.Konec) &&
              Bity(x.NejvyssiRychlost) == Bity(y.NejvyssiRychlost) && StejnyDuvod(x.Duvod, y.Duvod)))
            return false;
    }
    return true;
}

// The ASSERT macros need a void function and leave only this helper when they fail; the calling
// test goes on with its next line. The size check comes first because the loop indexes both arrays
// by the size of one.
void StejneUseky(const RUsekArray& skutecne, const RUsekArray& ocekavane) {
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (size_t i = 0; i < skutecne.size(); ++i)
        ASSERT_TRUE(StejnyUsek(skutecne[i], ocekavane[i]))
            << "segment " << i << ": " << skutecne[i].Zacatek << "–" << skutecne[i].Konec << " vs "
            << ocekavane[i].Zacatek << "–" << ocekavane[i].Konec;
}

// Rows are compared by index, so a different order counts as a difference even when the same rows
// are present.
void StejneRady(const RJizdniRad& skutecne, const RJizdniRad& ocekavane) {
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (size_t i = 0; i < skutecne.size(); ++i) {
        const RZaznamCasu& a = skutecne[i];
        const RZaznamCasu& b = ocekavane[i];
        ASSERT_TRUE(a.Nazev == b.Nazev && Bity(a.Poloha) == Bity(b.Poloha) &&
                    Bity(a.PolohaZastaveni) == Bity(b.PolohaZastaveni) && a.Prijezd == b.Prijezd &&
                    a.Odjezd == b.Odjezd)
            << "row " << i << " " << a.Nazev << ": " << a.PolohaZastaveni << " " << a.Prijezd << "/"
            << a.Odjezd << " vs " << b.PolohaZastaveni << " " << b.Prijezd << "/" << b.Odjezd;
    }
}

// A random chain of points and sections with everything the run reads, and a run over it.
struct RNahodnaTrat {
    // The generator is shared by all cases of a test: each case starts where the one before
    // stopped drawing. Adding, removing or reordering a single draw therefore changes every later
    // case.
    std::mt19937& Nahoda;
    TTrat Trat;
    TNormativ Normativ;
    RCesta Cesta;
    StringArray Zastaveni;
    std::vector<RPobytMista> Pobyty;

    // Both bounds are included: Cislo(0, 3) gives 0, 1, 2 or 3.
    int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(Nahoda); }
    // True once in zJakych draws on average; zJakych must be at least 1, since the distribution
    // needs a range that is not reversed.
    bool Obcas(int zJakych) { return Cislo(0, zJakych - 1) == 0; }
    // Positions on a 50 m grid (so that markers, ends and train lengths meet exactly).
    double Poloha(double od, double po) {
        // The added 0.5 rounds the step count, so a quotient just under a whole number loses no
        // step. From 10 to 10.5 the quotient is 10, and the result is one of 11 positions, both
        // ends included.
        return od + 0.05 * Cislo(0, static_cast<int>((po - od) / 0.05 + 0.5));
    }
    // Now and then a position that is no number at all, set once the line is built (the lists
    // keep their order by position).
    std::vector<double*> Pokazene;
    // Only the address is stored; the value is overwritten at the end of the constructor. The
    // number must stay where it is until then, so a matrix whose cell was passed here must not be
    // resized afterwards.
    void Pokazit(double& paPoloha) {
        if (Obcas(250))
            Pokazene.push_back(&paPoloha);
    }
    // Zero fills four of the nine entries, so it is drawn far more often than any single speed.
    std::int32_t Omezeni() {
        static const std::vector<std::int32_t> r = {0, 0, 0, 0, 40, 60, 80, 160, 200};
        return r[static_cast<size_t>(Cislo(0, static_cast<int>(r.size()) - 1))];
    }
    // Two names in three become stops. The dwell, 0 to 150 in steps of 30, is drawn separately, so
    // a name that is not in Zastaveni can have one too.
    void Stop(const std::string& nazev) {
        if (Cislo(0, 2))
            Zastaveni.push_back(nazev);
        if (Obcas(12))
            Pobyty.push_back({nazev, Cislo(0, 5) * 30});
    }

    // Builds in a fixed order: points, sections with their markers and halts, matrices and
    // platforms of the points, the route, and the spoiled positions last. The matrices are filled
    // in whatever size they have once the sections are joined, so that step cannot move before the
    // sections.
    explicit RNahodnaTrat(std::mt19937& n) : Nahoda(n) {
        const int bodu = Cislo(2, 9);
        std::vector<TDopravna*> body;
        double x = 0;
        for (int i = 0; i < bodu; ++i) {
            // Neighbouring points lie 1 to 4 km apart, so positions in body rise strictly and the
            // sections can rely on a < b.
            x += 0.5 * Cislo(2, 8);
            const std::string nazev = "B" + std::to_string(i);
            // An end point is a station unless the one-in-25 draw hits; then its kind is drawn
            // like that of an inner point and may still be a station. Other ends provoke the
            // refusal of a route that does not start or end at a station.
            const int druh = (i == 0 || i == bodu - 1) && !Obcas(25) ? 0 : Cislo(0, 3);
            std::unique_ptr<TDopravna> d;
            if (druh == 0) {
                auto s = std::make_unique<TStanice>();
                for (int k = 1; k <= 3; ++k) {
                    // Track 1 is never skipped, which the choice of route tracks below relies on;
                    // tracks 2 and 3 are each left out one time in three.
                    if (k > 1 && Obcas(3))
                        continue;
                    auto l = std::make_unique<TUkoncujiciKolej>();
                    l->Poloha = Poloha(x, x + 0.5);
                    auto sS = std::make_unique<TUkoncujiciKolej>();
                    sS->Poloha = Poloha(x - 0.5, x);
                    auto t = std::make_unique<TStanicniKolej>(std::move(l), std::move(sS));
                    // The plain pointer is taken before t is handed to PridatKolej, because the
                    // platform is attached to the track only afterwards.
                    TStanicniKolej* kolej = t.get();
                    Pokazit(t->UkonceniL->Poloha);
                    s->PridatKolej(t, k);
                    if (Cislo(0, 1)) {
                        auto p = std::make_unique<TNastupiste>();
                        p->Zacatek = Poloha(x - 0.3, x);
                        p->Konec = Poloha(x, x + 0.3);
                        // The station receives the platform itself, the track only a pointer to
                        // it, so the address has to be saved before the move.
                        TNastupiste* np = p.get();
                        s->PridatNastupiste(std::move(p));
                        kolej->PripojitNastupiste(np);
                    }
                }
                d = std::move(s);
            } else if (druh == 1) {
                d = std::make_unique<TOdbocka>();
            } else if (druh == 2) {
                d = std::make_unique<THradlo>();
            } else {
                d = std::make_unique<THlaska>();
            }
            d->Nazev = nazev;
            d->Poloha = x;
            body.push_back(Trat.VlozitDopravnu(std::move(d)));
            Stop(nazev);
        }
        std::vector<TTratovyUsek*> useky;
        // Kept outside the loop so that a section behind a TBezRozvetveni point inherits the count
        // of the section before it, through several such points in a row if need be.
        int koleji = 1;
        for (int i = 0; i + 1 < bodu; ++i) {
            const double a = body[static_cast<size_t>(i)]->Poloha;
            const double b = body[static_cast<size_t>(i) + 1]->Poloha;
            // A block post joins sections of one track count.
            if (i == 0 || !dynamic_cast<TBezRozvetveni*>(body[static_cast<size_t>(i)]))
                koleji = Obcas(4) ? 2 : 1;
            RNavestidlaUseku sig;
            sig.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
            // One time in 20 the signal of track 1 gets 0 as its position, to cover signals
            // without a usable one. The signals of track 2 always get a position near their point.
            sig.Navestidlo1L->Poloha = Obcas(20) ? 0 : Poloha(b - 0.6, b);
            sig.Navestidlo1L->Oznaceni = Obcas(2) ? "L" + std::to_string(i) : "";
            sig.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
            sig.Navestidlo1S->Poloha = Obcas(20) ? 0 : Poloha(a, a + 0.6);
            Pokazit(sig.Navestidlo1L->Poloha);
            sig.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
            sig.Navestidlo2L->Poloha = Poloha(b - 0.6, b);
            sig.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
            sig.Navestidlo2S->Poloha = Poloha(a, a + 0.6);
            TTratovyUsek* u =
                Trat.Propojit(body[static_cast<size_t>(i)], body[static_cast<size_t>(i) + 1], koleji, sig);
            useky.push_back(u);
            for (int k = 1; k <= koleji; ++k)
                for (bool smerL : {true, false}) {
                    // Starts anew for each track and direction, so a first marker drawn to repeat
                    // the previous position lands on the section start a.
                    double posledni = a;
                    for (int m = Cislo(0, 5); m > 0; --m) {
                        // Often at a section end or at the position of the marker before.
                        const int kde = Cislo(0, 5);
                        // Half of the draws take a, b or the previous position, the other half a
                        // grid position between a and b.
                        const double p = kde == 0 ? a : kde == 1 ? b : kde == 2 ? posledni : Poloha(a, b);
                        posledni = p;
                        if (Cislo(0, 2)) {
                            auto* r = new TRychlostnik;
                            r->Poloha = p;
                            r->Rychlost = 20 * Cislo(1, 8);
                            u->VlozitNavesti(k, smerL, r);
                            Pokazit(r->Poloha);
                        } else {
                            auto* s = new TSklonovnik;
                            s->Poloha = p;
                            s->Sklon = Cislo(-12, 12);
                            u->VlozitNavesti(k, smerL, s);
                            Pokazit(s->Poloha);
                        }
                    }
                }
            // A halt drawn to share a position takes the middle of the section if it is the first,
            // otherwise the position of the halt before it.
            double posledni = (a + b) / 2;
            for (int h = Cislo(0, 3); h > 0; --h) {
                auto* z = new TZastavka;
                z->Nazev = "Z" + std::to_string(i) + "_" + std::to_string(h);
                z->Poloha = Obcas(3) ? posledni : Poloha(a + 0.1, b - 0.1);
                posledni = z->Poloha;
                for (int k = 1; k <= 2; ++k)
                    if (!Obcas(15)) {
                        auto* p = new TNastupiste;
                        p->Zacatek = z->Poloha - 0.1;
                        p->Konec = z->Poloha + 0.1;
                        // A refused platform still belongs to the caller and is deleted here; an
                        // accepted one must not be.
                        if (!z->PridatNastupiste(p, k))
                            delete p;
                    }
                u->VlozitZastavku(z);
                // Platforms are looked up through the halt, since one in 15 was left out and its
                // entry is null.
                for (int k = 1; k <= 2; ++k)
                    if (TNastupiste* p = z->Nastupiste[k])
                        Pokazit(p->Konec);
                Stop(z->Nazev);
            }
        }
        for (int i = 0; i < bodu; ++i) {
            TDopravna* d = body[static_cast<size_t>(i)];
            if (auto* b = dynamic_cast<TBezRozvetveni*>(d)) {
                for (int k = 1; k <= 2; ++k)
                    if (Obcas(2)) {
                        auto* p = new TNastupiste;
                        p->Zacatek = d->Poloha - 0.1;
                        p->Konec = d->Poloha + 0.1;
                        if (!b->PridatNastupiste(p, k))
                            delete p;
                    }
            } else if (auto* s = dynamic_cast<TStanice*>(d)) {
                for (auto* m : {&s->RychlostiL, &s->RychlostiS})
                    for (auto& radek : *m)
                        for (auto& r : radek)
                            r = Omezeni();
                for (auto* m : {&s->VyhybkyL, &s->VyhybkyS})
                    for (auto& radek : *m)
                        for (auto& v : radek)
                            v = Obcas(15) ? 0 : Poloha(d->Poloha - 0.6, d->Poloha + 0.6);
                // back() on an empty vector is undefined, so both the matrix and its last row are
                // checked before the cell is taken.
                if (!s->VyhybkyL.empty() && !s->VyhybkyL.back().empty())
                    Pokazit(s->VyhybkyL.back().back());
                // Leaves the matrix one row short, so that a run reaching the missing row has to
                // report the index. Only RychlostiS is shortened; the cell remembered above lies
                // in VyhybkyL.
                if (Obcas(15) && !s->RychlostiS.empty())
                    s->RychlostiS.pop_back();
            } else if (auto* o = dynamic_cast<TOdbocka*>(d)) {
                for (auto& radek : o->Rychlosti)
                    for (auto& r : radek)
                        r = Omezeni();
                for (auto& radek : o->Vyhybky)
                    for (auto& v : radek)
                        v = Obcas(15) ? 0 : Poloha(d->Poloha - 0.6, d->Poloha + 0.6);
                if (Obcas(10) && !o->Rychlosti.empty())
                    o->Rychlosti.back().pop_back();
            }
        }

        const bool smerL = Cislo(0, 1);
        for (int i = 0; i < bodu; ++i) {
            // Running order is body order in direction L and the reverse in direction S: with four
            // points, S visits 3, 2, 1, 0.
            const int j = smerL ? i : bodu - 1 - i;
            TDopravna* d = body[static_cast<size_t>(j)];
            const auto* st = dynamic_cast<const TStanice*>(d);
            // Track 3 appears one time in 12. A station lacking the drawn track mostly falls back
            // to track 1, but one time in 15 keeps the missing one so that the failure is compared
            // too.
            std::int32_t k = Obcas(12) ? 3 : Cislo(1, 2);
            if (st && !st->ExistujeKolej(k) && !Obcas(15))
                k = 1;
            Cesta.Dopravny.push_back({d, k});
            if (i + 1 < bodu) {
                // useky[n] joins points n and n + 1. Going from point 3 to point 2 in direction S
                // therefore uses section 2, which is j - 1.
                TTratovyUsek* u = useky[static_cast<size_t>(smerL ? j : j - 1)];
                // The conditions are tried from left to right: 3 is out of range for either kind
                // of section, 2 is usual on two tracks, and the rare 2 after it names a missing
                // track when the section has only one.
                Cesta.Useky.push_back({u, Obcas(25)                           ? 3
                                          : u->PocetKoleji() == 2 && Obcas(2) ? 2
                                          : Obcas(30)                         ? 2
                                                                              : 1});
            }
        }
        // Runs while every position is still finite; the NaN and infinite values are written just
        // after it.
        NastavitKolejeCesty(Trat, Cesta);
        for (double* p : Pokazene)
            *p =
                Obcas(2) ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
        // The weights drawn in Situace() are 300, 600 and 900, all under the last limit of 2000.
        // The middle speed varies by row: row 3 gets 120 - 30 = 90.
        Normativ.Tabulka[0] = {500, 1000, 2000};
        for (size_t r = 1; r < Normativ.Tabulka.size(); ++r)
            Normativ.Tabulka[r] = {160, 120 - static_cast<int>(r % 5) * 10, 90};
    }

    // The situation holds plain pointers to Trat and Normativ of this object, so the object must
    // outlive it. Three runs in four are passenger runs.
    TSituace Situace() {
        const bool osobni = Cislo(0, 3) != 0;
        TSituace s(Cislo(1, 3) * 300, Obcas(6) ? 0 : Cislo(1, 20) * 50, 40 * Cislo(1, 4), osobni,
                   0.3 + 0.1 * Cislo(0, 4), 0.4 + 0.1 * Cislo(0, 4), Obcas(4) ? 60 : 0, Obcas(4) ? 40 : 0, 60,
                   30, &Normativ, Cesta, Zastaveni);
        s.Pobyty = Pobyty;
        s.Trat = &Trat;
        return s;
    }
};

TEST(DataCesty, RunMatchesReadingTheModelDirectly) {
    std::mt19937 nahoda(1414);
    int uspesnych = 0;
    for (int pokus = 0; pokus < 3000; ++pokus) {
        SCOPED_TRACE("case " + std::to_string(pokus));
        RNahodnaTrat t(nahoda);
        const TSituace s = t.Situace();
        // Both runs write into their rows, so each starts from its own copy of this untouched
        // timetable.
        const RJizdniRad prazdne = VytvoritJizdniRad(t.Trat);

        TVypocet stary;
        RJizdniRad radyR = prazdne;
        RUsekArray usekyR;
        const std::string chybaR = Chyba([&] { referencni::Vypocitat(stary, s, radyR, usekyR); });

        // The route read in batches of 1 to 4 sections, so that a short route crosses their
        // borders, and in one batch.
        TVypocet novy;
        // Case 7 reads 7 % 5 + 1 = 3 sections at a time, so eight sections split into 3, 3 and 2.
        // Case 9 gets 256, more than the eight sections a route can have here.
        novy.UsekuVDavceSberu = pokus % 5 == 4 ? 256 : static_cast<size_t>(1 + pokus % 5);
        RJizdniRad radyN = prazdne;
        RUsekArray usekyN;
        const std::string chybaN = Chyba([&] { novy.Vypocitat(s, radyN, &usekyN); });
        // Message and rows are compared for failed runs as well, which also checks what a run
        // leaves in the rows when it stops; segments of the whole run are compared only after
        // success.
        ASSERT_EQ(chybaN, chybaR);
        StejneRady(radyN, radyR);
        if (chybaR.empty()) {
            ++uspesnych;
            StejneUseky(usekyN, usekyR);
        }

        // The phases on their own, as the checks of the fuzzer call them: the segments as each
        // one leaves them, also when it fails.
        if (Chyba([&] { OveritCestu(t.Trat, s.Cesta); }).empty()) {
            // The phases are called outside Vypocitat, so the situation they read has to be set by
            // hand. Only routes that OveritCestu accepts get this far.
            novy.Situace = &s;
            stary.Situace = &s;
            RJizdniRad rN = prazdne, rR = prazdne;
            std::vector<bool> cN, cR;
            RUsekArray uN, uR;
            // The result is assigned inside the lambda, so an exception leaves uR empty; the
            // segments are compared only when no message came back.
            const std::string eR = Chyba([&] { uR = referencni::RozdelitCestu(stary, s, rR, cR); });
            const std::string eN = Chyba([&] { uN = novy.RozdelitCestu(rN, cN); });
            ASSERT_EQ(eN, eR);
            StejneRady(rN, rR);
            if (eR.empty()) {
                StejneUseky(uN, uR);
                ASSERT_EQ(cN, cR);
                // Both sides get the same timing positions, taken from the reference rows, so a
                // difference after this step can come only from PolozitOmezeni. It changes the
                // segments in place, which is why they can be compared even after a failure.
                const RPolohyCasovani polohy = TVypocet::PolohyCasovani(rR, cR);
                const std::string fR = Chyba([&] { referencni::PolozitOmezeni(s, uR, polohy, stary); });
                const std::string fN = Chyba([&] { novy.PolozitOmezeni(uN, polohy); });
                ASSERT_EQ(fN, fR);
                StejneUseky(uN, uR);
            }
            novy.Situace = nullptr;
            stary.Situace = nullptr;
        }
    }
    // Enough of the cases run through, and enough fail, for both paths to be compared.
    EXPECT_GT(uspesnych, 300);
    // Out of 3000 cases at least 301 must succeed and at least 301 must fail.
    EXPECT_LT(uspesnych, 2700);
}

// The run keeps nothing of the line between runs: speeds, gradients and platforms changed in place
// (no list changes, nothing that a stamp would see) are read anew by the next run of the same
// computation.
TEST(DataCesty, ANextRunReadsTheLineAnew) {
    std::mt19937 nahoda(77);
    int znovu = 0;
    // Draws until 60 lines have computed, with at most 400 attempts; lines whose first run fails
    // are skipped and do not count.
    for (int pokus = 0; pokus < 400 && znovu < 60; ++pokus) {
        SCOPED_TRACE("case " + std::to_string(pokus));
        RNahodnaTrat t(nahoda);
        const TSituace s = t.Situace();
        const RJizdniRad prazdne = VytvoritJizdniRad(t.Trat);
        TVypocet novy;
        RJizdniRad rady = prazdne;
        if (!Chyba([&] { novy.Vypocitat(s, rady); }).empty())
            continue;
        ++znovu;
        for (const RUsekCesty& u : s.Cesta.Useky) {
            for (const auto& k : u.Usek->Koleje)
                if (k)
                    for (const TSeznamNavesti* l : {&k->NavestiL, &k->NavestiS})
                        for (TUrcujiciVlastnostiTrati* m : l->Prvky()) {
                            // Every drawn speed changes and stays above zero: 60 becomes 40, 40
                            // becomes 100, 20 becomes 80. A gradient g becomes 1 - g, which
                            // differs from g for every whole number: 3 becomes -2, 0 becomes 1.
                            if (auto* r = dynamic_cast<TRychlostnik*>(m))
                                r->Rychlost = r->Rychlost > 40 ? r->Rychlost - 20 : r->Rychlost + 60;
                            else if (auto* g = dynamic_cast<TSklonovnik*>(m))
                                g->Sklon = -g->Sklon + 1;
                        }
            for (TZastavka* z : u.Usek->Zastavky.Prvky())
                for (int k = 1; k <= 2; ++k)
                    if (TNastupiste* n = z->Nastupiste[k])
                        n->Konec += 0.05;
        }
        RJizdniRad radyN = prazdne, radyR = prazdne;
        RUsekArray usekyN, usekyR;
        TVypocet stary;
        // The reference uses a new TVypocet with no earlier run, while novy has already computed
        // the unchanged line, so anything it had kept would show as a difference.
        const std::string chybaR = Chyba([&] { referencni::Vypocitat(stary, s, radyR, usekyR); });
        const std::string chybaN = Chyba([&] { novy.Vypocitat(s, radyN, &usekyN); });
        ASSERT_EQ(chybaN, chybaR);
        StejneRady(radyN, radyR);
        if (chybaR.empty())
            StejneUseky(usekyN, usekyR);
    }
    // Fails if the attempts ran out before 60 lines were computed twice, so the test cannot pass
    // on too few comparisons.
    EXPECT_EQ(znovu, 60);
}

} // namespace
