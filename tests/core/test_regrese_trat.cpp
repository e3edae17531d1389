// Regressions of the line file reader found by the fuzz targets; their inputs are kept under
// tests/data/regrese/.
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "storage/dmTextovySoubor.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace test_trat;

// The computation's fuzz input: a header of 32 bytes (route, tracks, train), then the line file.
std::string SouborTrati(const std::string& paVstupVypoctu) {
    return paVstupVypoctu.substr(32);
}

std::string Regrese(const std::string& paJmeno) {
    return PrecistSoubor(std::string(JIZDOMER_TEST_DATA) + "/regrese/" + paJmeno);
}

std::string StaniceSKoleji(std::uint64_t paCislo) {
    return Crlf("TStanice\nA;0;1;0\nTStanicniKolej;" + std::to_string(paCislo) +
                "\nTUkoncujiciKolej;0,3;L\nTUkoncujiciKolej;-0,3;S\nrozvetveni\nTStanice;A\n0;0\n0;0\n");
}

class RegreseTrati : public SouborovyTest {};

// A mangled sample line whose first station got the track number 1959522. Its rows were booked as
// one item each, so they passed the budget and cost some 200 MB and seconds to build and free
// before the station failed on a later line; a row now counts for what it costs.
TEST_F(RegreseTrati, CisloKolejeVMilionechPrekrociRozpocetDrivNezSeStaniceRozroste) {
    const std::string text = SouborTrati(Regrese("vypocet_cislo_koleje_1959522.bin"));
    ASSERT_NE(text.find("TStanicniKolej;000000001959522"), std::string::npos);
    TTrat trat;
    EXPECT_FALSE(TratDM.NacistText(trat, text));
    EXPECT_NE(TratDM.ChybaNacteni().find("příliš rozsáhlé"), std::string::npos) << TratDM.ChybaNacteni();
    for (const TDopravna* d : trat.Dopravny.Prvky()) {
        if (const auto* s = dynamic_cast<const TStanice*>(d)) {
            EXPECT_LT(s->Koleje.size(), 100u) << s->Nazev;
        }
    }
}

// The reader and the writer draw the line at the same place: the highest track number the budget
// allows is read and written, one more is refused by both.
TEST_F(RegreseTrati, NejvyssiCisloKolejeVRozpoctuCteAZapisujeStejne) {
    const std::uint64_t nejvyssi = limity::PolozekMatic / limity::PolozekRadku - 1;

    TTrat vetsi;
    EXPECT_FALSE(TratDM.NacistText(vetsi, StaniceSKoleji(nejvyssi + 1)));
    EXPECT_NE(TratDM.ChybaNacteni().find("příliš rozsáhlé"), std::string::npos) << TratDM.ChybaNacteni();

    TTrat trat;
    ASSERT_TRUE(TratDM.NacistText(trat, StaniceSKoleji(nejvyssi))) << TratDM.ChybaNacteni();
    std::string text;
    ASSERT_TRUE(TratDM.ZapsatText(trat, text)) << TratDM.ChybaUlozeni();
    EXPECT_NE(text.find("TStanicniKolej;" + std::to_string(nejvyssi) + "\r\n"), std::string::npos);

    auto kolej = std::make_unique<TStanicniKolej>(std::make_unique<TUkoncujiciKolej>(),
                                                  std::make_unique<TUkoncujiciKolej>());
    static_cast<TStanice*>(trat.Dopravny.Prvky().front())->PridatKolej(kolej, static_cast<int>(nejvyssi + 1));
    EXPECT_FALSE(TratDM.ZapsatText(trat, text));
    EXPECT_NE(TratDM.ChybaUlozeni().find("příliš rozsáhlé"), std::string::npos) << TratDM.ChybaUlozeni();
}

// Two junctions of 252 line tracks each (63 two-track sections from each to itself), found when
// the line fuzz target was given a dozen of them: their matrix blocks, 252 rows of 252 fields, were
// read field by field from the start of every row, quadratic in its length, and the written line
// took seconds to read back. Every entry gets a value of its own, so that a field taken from the
// wrong place shows.
TEST_F(RegreseTrati, MaticeOdbockySeDvestePadesatiKolejemiSeCteSloupecZaSloupcem) {
    TTrat trat;
    ASSERT_TRUE(TratDM.NacistText(trat, Regrese("trat_odbocky_252_koleji.csv"))) << TratDM.ChybaNacteni();
    ASSERT_EQ(trat.Dopravny.Pocet(), 2);
    for (TDopravna* d : trat.Dopravny.Prvky()) {
        auto* o = dynamic_cast<TOdbocka*>(d);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(o->Rychlosti.size(), 252u);
        for (std::size_t r = 0; r < o->Rychlosti.size(); ++r) {
            ASSERT_EQ(o->Rychlosti[r].size(), 252u);
            for (std::size_t c = 0; c < o->Rychlosti[r].size(); ++c) {
                o->Rychlosti[r][c] = static_cast<std::int32_t>(r * 1000 + c);
                o->Vyhybky[r][c] = static_cast<double>(r * 1000 + c) / 1000;
            }
        }
    }
    std::string text;
    ASSERT_TRUE(TratDM.ZapsatText(trat, text)) << TratDM.ChybaUlozeni();
    TTrat znovu;
    ASSERT_TRUE(TratDM.NacistText(znovu, text)) << TratDM.ChybaNacteni();
    EXPECT_EQ(RozdilTrati(trat, znovu), "");
}

// A mangled sample line with the block post "1H" twice. It read "whole", yet its sections could
// only ever reach the first of the two and the writer refused it: the reader now says so.
TEST_F(RegreseTrati, DveDopravnyStejnehoNazvuNejsouCelaTrat) {
    TTrat trat;
    EXPECT_FALSE(TratDM.NacistText(trat, Regrese("trat_dve_dopravny_stejneho_nazvu.csv")));
    EXPECT_NE(TratDM.ChybaNacteni().find(
                  "Dvě dopravny mají stejný název „1H“; úseky a rozvětvení se vztahují k té první."),
              std::string::npos)
        << TratDM.ChybaNacteni();
    EXPECT_EQ(TratDM.ChybaNacteni().rfind("Řádek ", 0), 0u) << TratDM.ChybaNacteni();
    std::string text;
    EXPECT_FALSE(TratDM.ZapsatText(trat, text));
}

} // namespace
