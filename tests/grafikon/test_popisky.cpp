// Names beside the rows: apart where they would meet, within the room, the least important left
// out when the room is too small; on the sample line at several heights.
#include "Ukazka.h"
#include "grafikon/clKresleniGrafikonu.h"
#include "grafikon/clRozmisteniPopisku.h"

#include <gtest/gtest.h>

namespace {

// One placement case. Each entry of Popisky gives the wanted centre, the height and the
// importance, where the lowest number is dropped first; Horni and Dolni bound the room. Ocekavane
// follows the input order, not the order from top to bottom.
struct RPripad {
    const char* Nazev;
    std::vector<RPopisekKRozmisteni> Popisky;
    double Horni, Dolni;
    std::vector<RUmisteniPopisku> Ocekavane;
};

TEST(RozmisteniPopisku, Cases) {
    // Names that meet are stacked around their mean: 50 and 54, each 10 high, have the mean 52 and
    // go to 47 and 57. The edge then shifts the whole group: 95 and 98 would go to 91.5 and 101.5,
    // ending at 106.5, so they move up to 85 and 95. In the chain case 22 and 30 become 21 and 31,
    // filling 16 to 36, which leaves the name at 10 (5 to 15) in place. In the room of 20, three
    // names need 30, so the one with importance 1 goes.
    const RPripad pripady[] = {
        {"apart stay where they are", {{10, 4, 0}, {20, 4, 0}}, 0, 100, {{true, 10}, {true, 20}}},
        {"two that meet share the gap", {{50, 10, 0}, {54, 10, 0}}, 0, 100, {{true, 47}, {true, 57}}},
        {"same position keeps the order", {{50, 10, 0}, {50, 10, 0}}, 0, 100, {{true, 45}, {true, 55}}},
        {"pushed from the bottom edge", {{95, 10, 0}, {98, 10, 0}}, 0, 100, {{true, 85}, {true, 95}}},
        {"pushed from the top edge", {{0, 10, 0}}, 0, 100, {{true, 5}}},
        {"a chain merges into one group",
         {{10, 10, 0}, {30, 10, 0}, {22, 10, 0}},
         0,
         100,
         {{true, 10}, {true, 31}, {true, 21}}},
        {"too small: the least important goes",
         {{10, 10, 3}, {12, 10, 1}, {14, 10, 2}},
         0,
         20,
         {{true, 5}, {false, 0}, {true, 15}}},
        {"no room at all", {{10, 10, 3}}, 0, 5, {{false, 0}}},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const std::vector<RUmisteniPopisku> v = RozmistitPopisky(p.Popisky, p.Horni, p.Dolni);
        ASSERT_EQ(v.size(), p.Ocekavane.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].Viditelny, p.Ocekavane[i].Viditelny) << i;
            // The position of a name left out is not compared; the 0 in its expected entry is only
            // a filler.
            if (v[i].Viditelny) {
                EXPECT_NEAR(v[i].Y, p.Ocekavane[i].Y, 1e-9) << i;
            }
        }
    }
}

TEST(RozmisteniPopisku, SampleLineAtSeveralHeights) {
    const ukazka::RVypocet v = ukazka::Spocitat();
    const RPopisGrafikonu popis = v.Popis();
    for (int vyska : {160, 305, 480, 720, 1400}) {
        SCOPED_TRACE(vyska);
        const TRozvrzeniGrafikonu r(popis, CelyPohled(popis), QRectF(0, 0, 900, vyska));
        // Every name fits from 480 pixels up; below, some halts give way.
        if (vyska >= 480) {
            EXPECT_EQ(r.Popisky.size(), popis.Radky.size());
        } else {
            // 8 is a lower bound for the small heights, not an exact count, so the number of names
            // left out may vary above it.
            EXPECT_GE(r.Popisky.size(), 8u);
        }
        bool posunuty = false;
        for (size_t a = 0; a < r.Popisky.size(); ++a) {
            const QRectF& ra = r.Popisky[a].Obdelnik;
            EXPECT_TRUE(r.Plocha.contains(ra)) << popis.Radky[r.Popisky[a].Radek].Popisek;
            EXPECT_LE(ra.right(), r.Pole.left());
            posunuty = posunuty || r.Popisky[a].Posunut;
            // The flag must agree with the geometry both ways: set when the name's centre is over
            // half a pixel from its row, clear otherwise.
            EXPECT_EQ(r.Popisky[a].Posunut, std::abs(ra.center().y() - r.Popisky[a].YRadku) > 0.5);
            // Each pair is checked once. Stacked names may touch, so the shared height only has to
            // stay below a rounding error.
            for (size_t b = a + 1; b < r.Popisky.size(); ++b)
                EXPECT_LT(ra.intersected(r.Popisky[b].Obdelnik).height(), 1e-6)
                    << popis.Radky[r.Popisky[a].Radek].Popisek << " / "
                    << popis.Radky[r.Popisky[b].Radek].Popisek;
        }
        // Lomnička, Kamenec-Předměstí z and Kamenec lie within 1,3 km: below a big height they are moved.
        if (vyska <= 720) {
            // At 1400 nothing is asserted about moving, neither that names move nor that they
            // stay.
            EXPECT_TRUE(posunuty);
        }
    }
}

} // namespace
