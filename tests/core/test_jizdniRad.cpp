// The timetable rows of a computation: every traffic point, then every halt, sorted by position.
#include "StavbaTrati.h"
#include "computation/clJizdniRad.h"
#include "model/clHradlo.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Nazvy(const RJizdniRad& r) {
    std::vector<std::string> out;
    for (const RZaznamCasu& z : r)
        out.push_back(z.Nazev);
    return out;
}

} // namespace

TEST(JizdniRad, OneRowPerPointAndHaltOfTheWholeLineSortedByPosition) {
    TTrat t;
    // Points listed out of position order; a halt at the position of a point; a point joined to
    // nothing still has its row.
    TStanice* C = Pridat<TStanice>(t, "C", 20);
    TStanice* A = Pridat<TStanice>(t, "A", 0);
    THradlo* H = Pridat<THradlo>(t, "H", 10);
    Pridat<TStanice>(t, "Samota", 50);
    TTratovyUsek* HC = Propojit(t, H, C);
    TTratovyUsek* AH = Propojit(t, A, H);
    Zastavka(HC, "Z15", 15);
    Zastavka(AH, "Z10", 10);
    Zastavka(AH, "Z5", 5);
    Zastavka(HC, "Z12", 12);

    const RJizdniRad r = VytvoritJizdniRad(t);
    EXPECT_EQ(Nazvy(r), (std::vector<std::string>{"A", "Z5", "H", "Z10", "Z12", "Z15", "C", "Samota"}));
    for (const RZaznamCasu& z : r) {
        EXPECT_EQ(z.Prijezd, -1);
        EXPECT_EQ(z.Odjezd, -1);
        EXPECT_EQ(z.PolohaZastaveni, 0);
    }
    EXPECT_EQ(r[3].Poloha, 10);
    EXPECT_TRUE(VytvoritJizdniRad(TTrat{}).empty());
}

TEST(JizdniRad, InsertionSortKeepsEqualPositionsInTheirOrder) {
    const struct {
        std::vector<std::pair<const char*, double>> vstup;
        std::vector<std::string> vystup;
    } pripady[] = {
        {{}, {}},
        {{{"a", 1}}, {"a"}},
        {{{"a", 3}, {"b", 2}, {"c", 1}}, {"c", "b", "a"}},
        {{{"a", 1}, {"b", 1}, {"c", 0}, {"d", 1}}, {"c", "a", "b", "d"}},
        {{{"x", 2}, {"y", -1}, {"z", 2}, {"w", -1}}, {"y", "w", "x", "z"}},
        {{{"a", 0.1 + 0.2}, {"b", 0.3}}, {"b", "a"}}, // 0.30000000000000004 > 0.3
    };
    for (const auto& p : pripady) {
        RJizdniRad r;
        for (const auto& [nazev, poloha] : p.vstup)
            r.push_back({nazev, poloha, 0, -1, -1});
        SeraditJizdniRad(r);
        EXPECT_EQ(Nazvy(r), p.vystup);
    }
}

TEST(JizdniRad, SortingNeverReadsOutsideTheRowsForNonNumbers) {
    // No ordering holds for NaN; the insertion sort still ends with every row kept once.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    RJizdniRad r{{"a", 2, 0, -1, -1}, {"n", nan, 0, -1, -1}, {"b", 1, 0, -1, -1}, {"c", 0, 0, -1, -1}};
    SeraditJizdniRad(r);
    ASSERT_EQ(r.size(), 4u);
    std::vector<std::string> n = Nazvy(r);
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<std::string>{"a", "b", "c", "n"}));
}

TEST(JizdniRad, SortingEqualsTheInsertionSortOnManyEqualPositions) {
    // Positions with many repeats, in a fixed pseudo-random order; the reference below moves each
    // row to the front past every strictly greater one.
    RJizdniRad r;
    unsigned x = 12345;
    for (int i = 0; i < 500; ++i) {
        x = x * 1103515245u + 12345u;
        r.push_back({std::to_string(i), static_cast<double>((x >> 16) % 37) * 0.5, 0, -1, -1});
    }
    RJizdniRad vzor = r;
    for (size_t i = 1; i < vzor.size(); ++i)
        for (size_t j = i; j > 0 && vzor[j - 1].Poloha > vzor[j].Poloha; --j)
            std::swap(vzor[j - 1], vzor[j]);
    SeraditJizdniRad(r);
    EXPECT_EQ(Nazvy(r), Nazvy(vzor));
}
