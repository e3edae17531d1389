// The main window's picture drawn from the diagram's description: pixel for pixel what the former drawing
// code drew, on the sample line, for every kind of run; and what the description holds.
#include "StaryGrafikon.h"
#include "Ukazka.h"
#include "grafikon/clGrafikon.h"

#include <gtest/gtest.h>

namespace {

using Zmena = std::function<void(ukazka::RZadani&)>;

struct RPripad {
    const char* Nazev;
    Zmena Uprava;
};

TEST(PopisGrafikonu, PictureIsPixelForPixelTheFormerDrawing) {
    const RPripad pripady[] = {
        {"downward with stops", {}},
        {"upward", [](ukazka::RZadani& v) { std::swap(v.Z, v.Do); }},
        {"freight", [](ukazka::RZadani& v) { v.Vlak.Osobni = false; }},
        // Entering at speed: the first row has an arrival, drawn from where the grid left the pen.
        {"passing the ends",
         [](ukazka::RZadani& v) {
             v.Vlak.PocatecniRychlost = 60;
             v.Vlak.KoncovaRychlost = 60;
         }},
        {"to the branch",
         [](ukazka::RZadani& v) {
             v.Do = "Lomnička";
             v.Zastavuje = {"Dolní Žleby"};
         }},
        {"failed, rows as far as filled", [](ukazka::RZadani& v) { v.Vlak.Zpomaleni = 0; }},
        {"slow, past the right edge", [](ukazka::RZadani& v) { v.Vlak.StanovenaRychlost = 10; }},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const ukazka::RVypocet v = ukazka::Spocitat(p.Uprava);
        for (QSize s : {QSize(505, 305), QSize(1400, 500), QSize(120, 60)}) {
            SCOPED_TRACE(s.width());
            const QImage nove = NakreslitGrafikon(*v.Trat, v.JizdniRad, *v.Situace, s.width(), s.height());
            const QImage stare =
                stary::NakreslitGrafikon(*v.Trat, v.JizdniRad, *v.Situace, s.width(), s.height());
            EXPECT_TRUE(nove == stare);
        }
    }
}

TEST(PopisGrafikonu, RowsRunAndTimedPointsOfTheSampleLine) {
    const ukazka::RVypocet v = ukazka::Spocitat();
    ASSERT_TRUE(v.Uspech);
    const RPopisGrafikonu p = v.Popis();
    EXPECT_EQ(p.PrvniPoloha, 0);
    EXPECT_EQ(p.PosledniPoloha, 36.8);
    EXPECT_EQ(p.PocetHodin, 0);
    // 13 traffic points in the line's order, then the 8 halts.
    ASSERT_EQ(p.Radky.size(), 21u);
    auto radek = [&](const std::string& paNazev) {
        for (const RRadekGrafikonu& r : p.Radky)
            if (r.Nazev == paNazev)
                return r;
        ADD_FAILURE() << paNazev;
        return RRadekGrafikonu{};
    };
    EXPECT_EQ(radek("Horní Lesná").Cara, ECaraRadku::Zadna); // first position: the frame's edge
    EXPECT_EQ(radek("Bukovec").Cara, ECaraRadku::Silna);
    EXPECT_EQ(radek("Skalka").Popisek, "Skalka odb");
    EXPECT_EQ(radek("Pod Hájem").Popisek, "Pod Hájem Hl");
    EXPECT_EQ(radek("Kamenec-Předměstí").Popisek, "Kamenec-Předměstí z");
    EXPECT_EQ(radek("Kamenec-Předměstí").Cara, ECaraRadku::Carkovana);
    EXPECT_EQ(p.Radky.back().Druh, EDruhBodu::Zastavka);

    ASSERT_EQ(p.Jizdy.size(), 1u);
    const RJizdaGrafikonu& j = p.Jizdy[0];
    EXPECT_TRUE(j.Dolu);
    EXPECT_EQ(j.Barva, BarvaOsobnihoVlaku);
    ASSERT_FALSE(j.Body.empty());
    EXPECT_EQ(j.Body.front().Nazev, "Horní Lesná");
    EXPECT_EQ(j.Body.back().Nazev, "Kamenice");
    EXPECT_EQ(j.Konec(), 37 * 60);
    for (const RBodJizdy& b : j.Body)
        if (b.Nazev == "Bukovec") {
            EXPECT_EQ(b.Druh, EDruhBodu::Stanice);
            EXPECT_EQ(b.Pobyt(), 60);
        } else if (b.Nazev == "Stará Ves") {
            EXPECT_EQ(b.Druh, EDruhBodu::Zastavka);
            EXPECT_EQ(b.Pobyt(), 30);
        } else if (b.Nazev == "Ovčín") {
            EXPECT_EQ(b.Druh, EDruhBodu::Hradlo);
            EXPECT_EQ(b.Pobyt(), 0);
        }
    // The pen starts by moving to the first departure, and every line ends at an arrival.
    ASSERT_FALSE(j.Kroky.empty());
    EXPECT_EQ(j.Kroky[0].Druh, EKrokJizdy::Minuta);
    EXPECT_EQ(j.Kroky[1], (RKrokJizdy{EKrokJizdy::PresunNa, 0, 0}));

    const RPopisGrafikonu nahoru = ukazka::Spocitat([](ukazka::RZadani& v) { std::swap(v.Z, v.Do); }).Popis();
    EXPECT_FALSE(nahoru.Jizdy[0].Dolu);
    EXPECT_EQ(nahoru.Jizdy[0].Body.front().Nazev, "Kamenice");
}

} // namespace
