// The timetable table: its rows, the text for the clipboard, and the CSV with the columns of
// jizdomer-cli's text output.
#include "Ukazka.h"
#include "grafikon/clTabulkaJizdy.h"
#include "storage/dmJizdniRad.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

std::vector<std::string> Rozdelit(const std::string& paText, char paZnak) {
    std::vector<std::string> out;
    std::string kus;
    std::istringstream s(paText);
    while (std::getline(s, kus, paZnak))
        out.push_back(kus);
    if (!paText.empty() && paText.back() == paZnak)
        out.emplace_back();
    return out;
}

TEST(TabulkaJizdy, TimesOfTheRunAndOfTheDay) {
    const ukazka::RVypocet v = ukazka::Spocitat();
    RJizdaGrafikonu j = v.Popis().Jizdy[0];
    j.Pocatek = 23 * 3600 + 40 * 60; // leaves at 23:40, arrives after midnight
    const std::vector<RRadekTabulky> t = RadkyTabulky(j, ',');
    ASSERT_EQ(t.size(), 13u);
    const RRadekTabulky& prvni = t.front();
    EXPECT_EQ(prvni.Nazev, "Horní Lesná");
    EXPECT_EQ(prvni.Druh, "stanice");
    EXPECT_EQ(prvni.Prijezd, "");
    EXPECT_EQ(prvni.Odjezd, "0:00:00");
    EXPECT_EQ(prvni.OdjezdDne, "23:40:00");
    const RRadekTabulky& bukovec = t[2];
    EXPECT_EQ(bukovec.Nazev, "Bukovec");
    EXPECT_EQ(bukovec.Km, "7,8");
    EXPECT_EQ(bukovec.Prijezd, "0:07:00");
    EXPECT_EQ(bukovec.Pobyt, "0:01:00");
    EXPECT_EQ(bukovec.PrijezdDne, "23:47:00");
    EXPECT_EQ(t[1].Druh, "hradlo");
    EXPECT_EQ(t[1].Pobyt, ""); // passed without a stop
    EXPECT_EQ(t.back().PrijezdDne, "0:17:00");
    EXPECT_EQ(t.back().Odjezd, "");

    const std::vector<std::string> radky = Rozdelit(TabulkaJakoText(t), '\n');
    ASSERT_EQ(radky.size(), 15u); // headings, 13 rows, the empty rest after the last line end
    EXPECT_EQ(radky[0],
              "Dopravna / zastávka\tDruh\tkm\tPříjezd\tOdjezd\tPobyt\tPříjezd (čas dne)\tOdjezd (čas dne)");
    EXPECT_EQ(radky[3], "Bukovec\tstanice\t7,8\t0:07:00\t0:08:00\t0:01:00\t23:47:00\t23:48:00");
    for (size_t i = 0; i + 1 < radky.size(); ++i)
        EXPECT_EQ(Rozdelit(radky[i], '\t').size(), 8u) << radky[i];
}

TEST(TabulkaJizdy, CsvHasTheColumnsAndValuesOfTheTextOutput) {
    const ukazka::RVypocet v = ukazka::Spocitat([](ukazka::RZadani& v) { v.Zastavuje = {"Kamenec"}; });
    const std::string csv = TabulkaCsv(v.Popis().Jizdy[0], ',');
    std::ostringstream text;
    VypsatText(text, v.JizdniRad, ',');

    const std::vector<std::string> radkyCsv = Rozdelit(csv, '\n');
    std::vector<std::string> radkyTextu = Rozdelit(text.str(), '\n');
    ASSERT_EQ(radkyCsv.size(), radkyTextu.size());
    for (size_t i = 0; i + 1 < radkyCsv.size(); ++i) {
        SCOPED_TRACE(radkyCsv[i]);
        ASSERT_EQ(radkyCsv[i].back(), '\r'); // CR LF, as the line file
        std::vector<std::string> pole = Rozdelit(radkyCsv[i].substr(0, radkyCsv[i].size() - 1), ';');
        ASSERT_EQ(pole.size(), 4u);
        // The text output aligns its columns with spaces; the same fields in the same order.
        std::string spojene;
        for (const std::string& p : pole)
            if (!p.empty())
                spojene += (spojene.empty() ? "" : " ") + p;
        std::string zTextu;
        std::istringstream s(radkyTextu[i]);
        for (std::string slovo; s >> slovo;)
            zTextu += (zTextu.empty() ? "" : " ") + slovo;
        EXPECT_EQ(spojene, zTextu);
    }

    RJizdaGrafikonu zvlastni;
    zvlastni.Body.push_back({"Dvůr; \"U lípy\"", EDruhBodu::Zastavka, 1.5, 60, 90});
    EXPECT_EQ(TabulkaCsv(zvlastni, '.'),
              "Dopravna / zastávka;km;Příjezd;Odjezd\r\n\"Dvůr; \"\"U lípy\"\"\";1.5;0:01:00;0:01:30\r\n");
    // A tab or line end in a name would split the pasted cells.
    zvlastni.Body[0].Nazev = "A\tB\nC";
    EXPECT_EQ(Rozdelit(TabulkaJakoText(RadkyTabulky(zvlastni, ',')), '\n')[1],
              "A B C\tzastávka\t1,5\t0:01:00\t0:01:30\t0:00:30\t0:01:00\t0:01:30");
}

} // namespace
