// The computation's batched and compacting segment operations against the one-at-a-time ones
// (ReferencniVypocet.h) on random segment lists: boards and posts in both directions, in and out
// of order, ties with the boundaries, train lengths; the passes with random timing positions. Every
// segment must agree bit for bit, and so must every message.
#include "ReferencniVypocet.h"
#include "ShodaBitu.h"
#include "ZpravaChyby.h"
#include "computation/clIndexPoloh.h"
#include "computation/clOmezovani.h"
#include "computation/clSituace.h"
#include "computation/clUsekyBehu.h"
#include "computation/clVkladaniZnacek.h"
#include "computation/clVypocet.h"
#include "normative/clNormativ.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

void Stejne(const RUsekArray& skutecne, const RUsekArray& ocekavane) {
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (size_t i = 0; i < ocekavane.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const RUsek& a = skutecne[i];
        const RUsek& b = ocekavane[i];
        EXPECT_EQ(Bity(a.Zacatek), Bity(b.Zacatek)) << a.Zacatek << " " << b.Zacatek;
        EXPECT_EQ(Bity(a.Konec), Bity(b.Konec)) << a.Konec << " " << b.Konec;
        EXPECT_EQ(Bity(a.VstupniRychlost), Bity(b.VstupniRychlost))
            << a.VstupniRychlost << " " << b.VstupniRychlost;
        EXPECT_EQ(Bity(a.VystupniRychlost), Bity(b.VystupniRychlost))
            << a.VystupniRychlost << " " << b.VystupniRychlost;
        EXPECT_EQ(Bity(a.NejvyssiRychlost), Bity(b.NejvyssiRychlost))
            << a.NejvyssiRychlost << " " << b.NejvyssiRychlost;
        EXPECT_EQ(a.Sklon, b.Sklon);
        EXPECT_TRUE(StejnyDuvod(a.Duvod, b.Duvod));
        ASSERT_EQ(a.Casti.size(), b.Casti.size());
        for (size_t k = 0; k < a.Casti.size(); ++k) {
            const RCastUseku& x = a.Casti[k];
            const RCastUseku& y = b.Casti[k];
            EXPECT_TRUE(Bity(x.Zacatek) == Bity(y.Zacatek) && Bity(x.Konec) == Bity(y.Konec) &&
                        Bity(x.NejvyssiRychlost) == Bity(y.NejvyssiRychlost) && StejnyDuvod(x.Duvod, y.Duvod))
                << "part " << k;
        }
    }
}

struct Rozdilovy : ::testing::Test {
    std::mt19937 nahoda{14};
    TNormativ normativ;
    TSituace situace{400, 150, 120, true, 0.5, 0.5, 0, 0, 60, 30, &normativ, RCesta{}, StringArray{}};
    TVypocet v;

    void SetUp() override { v.Situace = &situace; }

    int Cislo(int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); }
    template <class T> T Z(const std::vector<T>& moznosti) {
        return moznosti[static_cast<size_t>(Cislo(0, static_cast<int>(moznosti.size()) - 1))];
    }
    double Rychlost() { return Z<double>({0, 0, 40, 60, 60, 80, 100, 120, 120, 160, 72.5}); }

    // Segments whose starts run in the direction of travel, with ties, or in any order; speeds
    // from a few values so that many segments share a class, and exit speeds not always the next
    // entry speed. Positions on a 50 m grid meet markers and train lengths exactly.
    RUsekArray Useky(bool smerL, bool veSmeru) {
        const int n = Cislo(1, 25);
        RUsekArray u(static_cast<size_t>(n));
        double x = smerL ? 0 : 20;
        for (RUsek& s : u) {
            s.Zacatek = x;
            x += (smerL ? 1 : -1) * 0.05 * Cislo(0, 20);
            s.Konec = x;
            s.VstupniRychlost = Rychlost();
            s.NejvyssiRychlost = Cislo(0, 2) ? Rychlost() : s.VstupniRychlost;
            s.VystupniRychlost = Rychlost();
            s.Sklon = Z<int>({0, 0, 3, -5});
            // A reason of its own, which markers and merges must carry or replace as before.
            s.Duvod.Druh = Cislo(0, 1) ? EDuvodOmezeni::Normativ : EDuvodOmezeni::Dopravna;
            s.Duvod.Rychlost = Cislo(0, 200);
            s.Duvod.Poloha = s.Zacatek;
        }
        for (size_t i = 0; i + 1 < u.size(); ++i)
            if (Cislo(0, 2))
                u[i].VystupniRychlost = u[i + 1].VstupniRychlost;
        if (!veSmeru)
            for (int k = Cislo(1, 3); k > 0; --k)
                std::swap(u[static_cast<size_t>(Cislo(0, n - 1))].Zacatek, u.back().Zacatek);
        return u;
    }
    // Parts of earlier merges on some segments, which restrictions must carry and extend.
    void PridatCasti(RUsekArray& u) {
        for (RUsek& s : u)
            if (Cislo(0, 5) == 0)
                for (int k = Cislo(1, 2); k > 0; --k)
                    s.Casti.push_back({s.Zacatek, s.Konec, Rychlost(), s.Duvod});
    }
    // A restriction from paOd to paDo: its ends mostly on boundaries of the run (so that it finds
    // its anchor by either end), now and then past the end, reversed, of no length or nowhere.
    struct ROmezeni {
        std::int32_t Rychlost;
        double Od, Do;
        RDuvodOmezeni Duvod;
        bool SDuvodem;
    };
    ROmezeni Omezeni(const RUsekArray& u, bool smerL) {
        const auto hranice = [&] {
            const RUsek& s = u[static_cast<size_t>(Cislo(0, static_cast<int>(u.size()) - 1))];
            return Cislo(0, 1) ? s.Zacatek : s.Konec;
        };
        const auto poloha = [&] { return Cislo(0, 4) ? hranice() : 0.05 * Cislo(-20, 420); };
        ROmezeni o{Z<int>({30, 40, 60, 80, 100, 160}), poloha(), poloha(), {}, Cislo(0, 3) != 0};
        const bool veSmeru = smerL ? o.Od <= o.Do : o.Od >= o.Do;
        if (!veSmeru && Cislo(0, 4))
            std::swap(o.Od, o.Do);
        if (Cislo(0, 9) == 0)
            o.Do = smerL ? u.back().Konec + 0.3 : u.back().Konec - 0.3;
        if (Cislo(0, 15) == 0)
            o.Do = o.Od;
        o.Duvod.Druh = EDuvodOmezeni::Dopravna;
        o.Duvod.Rychlost = o.Rychlost;
        o.Duvod.Poloha = o.Od;
        o.Duvod.Platnost = o.Do;
        return o;
    }
    double Poloha(const RUsekArray& u) {
        if (Cislo(0, 3) == 0)
            return Z<double>({u.front().Zacatek, u.back().Konec, u[u.size() / 2].Zacatek});
        return 0.05 * Cislo(-20, 420) * (Cislo(0, 9) ? 1 : 0.37);
    }
};

} // namespace

TEST_F(Rozdilovy, BoardsAtOnceMatchOneAtATime) {
    for (int pokus = 0; pokus < 4000; ++pokus) {
        const bool smerL = Cislo(0, 1);
        situace.DelkaVlaku = Z<int>({0, 150, 150, 300, 1000});
        situace.StanovenaRychlost = Z<int>({120, 160, 60});
        RUsekArray puvodni = Useky(smerL, true);
        ASSERT_TRUE(ZacatkyVeSmeru(puvodni, smerL));
        std::vector<RVkladanyRychlostnik> rychlostniky;
        for (int k = Cislo(0, 12); k > 0; --k)
            rychlostniky.push_back({Poloha(puvodni), Z<int>({40, 60, 80, 100, 120, 160, 200})});
        if (Cislo(0, 1))
            std::sort(rychlostniky.begin(), rychlostniky.end(), [&](const auto& a, const auto& b) {
                return smerL ? a.Poloha < b.Poloha : a.Poloha > b.Poloha;
            });
        SCOPED_TRACE("pokus " + std::to_string(pokus));

        RUsekArray ocekavane = puvodni;
        for (const RVkladanyRychlostnik& r : rychlostniky) {
            TRychlostnik m;
            m.Poloha = r.Poloha;
            m.Rychlost = r.Rychlost;
            referencni::VlozitRychlostnik(ocekavane, m, smerL, situace);
            // The member one at a time is the fallback of the batch: it must stay the reference.
        }
        RUsekArray jednotlive = puvodni;
        for (const RVkladanyRychlostnik& r : rychlostniky) {
            TRychlostnik m;
            m.Poloha = r.Poloha;
            m.Rychlost = r.Rychlost;
            v.VlozitRychlostnik(jednotlive, m, smerL);
        }
        RUsekArray naraz = puvodni;
        VlozitRychlostnikyNaraz(naraz, rychlostniky, smerL, situace.StanovenaRychlost, situace.DelkaVlaku);
        Stejne(naraz, ocekavane);
        Stejne(jednotlive, ocekavane);
        if (HasFailure())
            return;
    }
}

TEST_F(Rozdilovy, PostsAtOnceMatchOneAtATime) {
    for (int pokus = 0; pokus < 4000; ++pokus) {
        const bool smerL = Cislo(0, 1);
        situace.DelkaVlaku = Z<int>({0, 100, 150, 300});
        RUsekArray puvodni = Useky(smerL, true);
        std::vector<RVkladanySklonovnik> sklonovniky;
        for (int k = Cislo(0, 12); k > 0; --k)
            sklonovniky.push_back({Poloha(puvodni), Z<int>({-7, 0, 2, 12})});
        SCOPED_TRACE("pokus " + std::to_string(pokus));

        RUsekArray ocekavane = puvodni;
        RUsekArray jednotlive = puvodni;
        for (const RVkladanySklonovnik& s : sklonovniky) {
            TSklonovnik m;
            m.Poloha = s.Poloha;
            m.Sklon = s.Sklon;
            referencni::VlozitSklonovnik(ocekavane, m, smerL, situace);
            v.VlozitSklonovnik(jednotlive, m, smerL);
        }
        RUsekArray naraz = puvodni;
        VlozitSklonovnikyNaraz(naraz, sklonovniky, smerL, situace.DelkaVlaku);
        Stejne(naraz, ocekavane);
        Stejne(jednotlive, ocekavane);
        if (HasFailure())
            return;
    }
}

TEST_F(Rozdilovy, StartsOutOfOrderAreRecognised) {
    // Only in order may the batch be used; out of order the computation inserts one at a time.
    EXPECT_TRUE(ZacatkyVeSmeru(RUsekArray{}, true));
    for (bool smerL : {true, false}) {
        RUsekArray u(3);
        u[0].Zacatek = smerL ? 0 : 9;
        u[1].Zacatek = u[2].Zacatek = 5;
        EXPECT_TRUE(ZacatkyVeSmeru(u, smerL));
        EXPECT_FALSE(ZacatkyVeSmeru(u, !smerL));
        u[2].Zacatek = std::nan("");
        EXPECT_FALSE(ZacatkyVeSmeru(u, smerL));
    }
    int mimo = 0;
    for (int pokus = 0; pokus < 200; ++pokus)
        mimo += !ZacatkyVeSmeru(Useky(true, false), true);
    EXPECT_GT(mimo, 100);
}

TEST_F(Rozdilovy, PassesMatchMergingOneAtATime) {
    for (int pokus = 0; pokus < 6000; ++pokus) {
        situace.Zrychleni = Z<double>({0.5, 0.3, 0.05});
        situace.Zpomaleni = Z<double>({0.5, 0.8, 0.02});
        RUsekArray puvodni = Useky(Cislo(0, 1), Cislo(0, 4) != 0);
        // Timing positions: some boundaries of the run, now and then one nowhere, -0.0 for 0.
        RPolohyCasovani casovane;
        if (Cislo(0, 3))
            for (const RUsek& u : puvodni)
                if (Cislo(0, 2) == 0)
                    casovane.push_back(Cislo(0, 1) ? u.Konec : u.Zacatek);
        if (Cislo(0, 5) == 0)
            casovane.push_back(-0.0);
        if (Cislo(0, 5) == 0)
            casovane.push_back(7.77);
        SCOPED_TRACE("pokus " + std::to_string(pokus));

        RUsekArray ocekavane = puvodni;
        const std::string chybaReference = Chyba([&] {
            referencni::ZpetnyPruchod(ocekavane, casovane, situace);
            referencni::DoprednyPruchod(ocekavane, casovane, situace);
        });
        RUsekArray skutecne = puvodni;
        const std::string chyba = Chyba([&] {
            v.ZpetnyPruchod(skutecne, casovane);
            v.DoprednyPruchod(skutecne, casovane);
        });
        EXPECT_EQ(chyba, chybaReference);
        Stejne(skutecne, ocekavane);
        if (HasFailure())
            return;
    }
}

TEST_F(Rozdilovy, RestrictionsMatchSearchingFromTheFirstSegment) {
    // One restriction after another on the same segments, as a run lays them: through the public
    // operation one at a time, and through one TOmezovani held over them all (its gap and its
    // order carried from one to the next). Both against the reference, also when one fails.
    for (int pokus = 0; pokus < 6000; ++pokus) {
        const bool smerL = Cislo(0, 1);
        RUsekArray puvodni = Useky(smerL, Cislo(0, 5) != 0);
        PridatCasti(puvodni);
        RPolohyCasovani casovane;
        if (Cislo(0, 3))
            for (const RUsek& u : puvodni)
                if (Cislo(0, 2) == 0)
                    casovane.push_back(Cislo(0, 1) ? u.Konec : u.Zacatek);
        if (Cislo(0, 5) == 0)
            casovane.push_back(-0.0);
        std::vector<ROmezeni> omezeni;
        for (int k = Cislo(1, 8); k > 0; --k)
            omezeni.push_back(Omezeni(puvodni, smerL));
        if (Cislo(0, 1))
            std::sort(omezeni.begin(), omezeni.end(), [&](const ROmezeni& a, const ROmezeni& b) {
                return smerL ? a.Od < b.Od : a.Od > b.Od;
            });
        SCOPED_TRACE("pokus " + std::to_string(pokus));

        RUsekArray ocekavane = puvodni;
        const std::string chybaReference = Chyba([&] {
            for (const ROmezeni& o : omezeni)
                referencni::OmezitRychlost(ocekavane, o.Rychlost, o.Od, o.Do, casovane,
                                           o.SDuvodem ? &o.Duvod : nullptr);
        });
        RUsekArray jednotlive = puvodni;
        const std::string chybaJednotlive = Chyba([&] {
            for (const ROmezeni& o : omezeni)
                TVypocet::OmezitRychlost(jednotlive, o.Rychlost, o.Od, o.Do, casovane,
                                         o.SDuvodem ? &o.Duvod : nullptr);
        });
        TUsekyBehu behu(puvodni);
        const std::string chybaNaraz = Chyba([&] {
            TOmezovani omezovani(behu, casovane);
            for (const ROmezeni& o : omezeni)
                omezovani.Omezit(o.Rychlost, o.Od, o.Do, o.SDuvodem ? &o.Duvod : nullptr);
        });
        EXPECT_EQ(chybaJednotlive, chybaReference);
        EXPECT_EQ(chybaNaraz, chybaReference);
        Stejne(jednotlive, ocekavane);
        Stejne(behu.Vysledek(), ocekavane);
        if (HasFailure())
            return;
    }
}

TEST_F(Rozdilovy, RestrictionsKeepTheirAnchorOnRunsOfEqualPositions) {
    // Segments of no length side by side: the anchor is the first of those ending (else starting)
    // at the place, whichever way the run goes, and a restriction there and past the end.
    for (bool smerL : {true, false}) {
        const double k = smerL ? 1 : -1;
        RUsekArray puvodni(6);
        const double hranice[] = {0, 1, 1, 1, 2, 2, 3};
        for (size_t i = 0; i < puvodni.size(); ++i) {
            puvodni[i].Zacatek = k * hranice[i];
            puvodni[i].Konec = k * hranice[i + 1];
            puvodni[i].VstupniRychlost = puvodni[i].VystupniRychlost = puvodni[i].NejvyssiRychlost = 100;
        }
        for (const auto& [od, po] : std::vector<std::pair<double, double>>{
                 {0, 1}, {1, 2}, {1, 1}, {2, 2}, {0.5, 2}, {1, 2.5}, {2, 5}, {1, 9}, {0.5, 0.7}}) {
            SCOPED_TRACE(std::to_string(od) + " " + std::to_string(po) + (smerL ? " L" : " S"));
            RUsekArray ocekavane = puvodni;
            const RPolohyCasovani casovane{k * 1, k * 2};
            const std::string chybaReference =
                Chyba([&] { referencni::OmezitRychlost(ocekavane, 40, k * od, k * po, casovane, nullptr); });
            RUsekArray skutecne = puvodni;
            EXPECT_EQ(Chyba([&] { TVypocet::OmezitRychlost(skutecne, 40, k * od, k * po, casovane); }),
                      chybaReference);
            Stejne(skutecne, ocekavane);
        }
    }
}

TEST_F(Rozdilovy, PositionIndexFindsTheFirstEqualPosition) {
    // The lookup of rows and timing positions against the first index whose position == the one
    // asked: positions rising with ties, in no order, with NaN, -0.0 beside 0.0; asked in running
    // order, backwards and at random, also for positions it does not hold.
    for (int pokus = 0; pokus < 3000; ++pokus) {
        std::vector<double> polohy;
        double x = 0.05 * Cislo(-5, 5);
        for (int k = Cislo(0, 30); k > 0; --k) {
            x += 0.05 * Cislo(0, 3);
            polohy.push_back(x == 0 && Cislo(0, 1) ? -0.0 : x);
        }
        if (Cislo(0, 4) == 0 && !polohy.empty())
            std::swap(polohy[static_cast<size_t>(Cislo(0, static_cast<int>(polohy.size()) - 1))],
                      polohy.front());
        if (Cislo(0, 9) == 0)
            polohy.push_back(std::nan(""));
        std::vector<double> dotazy;
        for (int k = Cislo(0, 40); k > 0; --k)
            dotazy.push_back(Cislo(0, 5) ? 0.05 * Cislo(-8, 90) : Z<double>({-0.0, 0.0, std::nan(""), 0.01}));
        if (Cislo(0, 2) == 0)
            std::sort(dotazy.begin(), dotazy.end(), [](double a, double b) { return a < b; });
        else if (Cislo(0, 1))
            std::sort(dotazy.begin(), dotazy.end(), [](double a, double b) { return a > b; });
        SCOPED_TRACE("pokus " + std::to_string(pokus));
        const TIndexPoloh index(polohy);
        for (double d : dotazy) {
            const auto it = std::find(polohy.begin(), polohy.end(), d);
            const int ocekavany = it == polohy.end() ? -1 : static_cast<int>(it - polohy.begin());
            ASSERT_EQ(index.Najit(d), ocekavany) << d;
        }
    }
}
