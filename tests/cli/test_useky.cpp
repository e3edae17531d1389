// jizdomer-cli vypocet --vystup useky and --profil: the final segments with their reasons as CSV,
// the speed profile as PNG, SVG or PDF.
#include "Pomocne.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using namespace test_cli;

// Fields of one CSV line; a quoted field may hold the separator and doubled quotes.
std::vector<std::string> Pole(const std::string& paRadek) {
    // Starting with one empty field means back() is valid from the first character on, and an
    // empty line gives one empty field, not none.
    std::vector<std::string> p(1);
    bool uvnitr = false;
    for (size_t i = 0; i < paRadek.size(); ++i) {
        const char c = paRadek[i];
        if (c == '"') {
            // Inside quotes a doubled quote stands for one literal quote, and the extra ++i skips
            // its second half. So the line "a""b;c";d splits into a"b;c and d.
            if (uvnitr && i + 1 < paRadek.size() && paRadek[i + 1] == '"') {
                p.back() += '"';
                ++i;
            } else {
                uvnitr = !uvnitr;
            }
        } else if (c == ';' && !uvnitr) {
            // A separator outside quotes opens the next field at once, so a line ending in a
            // separator has an empty last field.
            p.emplace_back();
        } else {
            p.back() += c;
        }
    }
    return p;
}

// The text is taken by value because the decimal comma is overwritten with a point for std::stod.
// Text that does not begin with a number makes std::stod throw, which fails the test.
double Cislo(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return std::stod(s);
}

TEST(VystupUseky, OneLineASegmentThatChainsAndAddsUpToTheRows) {
    const RBeh b = VypocetPrikladu({"--vystup", "useky", "--zastavuje", "H1", "--delka", "100"});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    const std::vector<std::string> radky = Radky(b.Vystup);
    ASSERT_GE(radky.size(), 3u) << b.Vystup;
    EXPECT_EQ(radky[0], "Zacatek;Konec;Vstup;Vystup;Mez;Sklon;Doba;KodDuvodu;Duvod;KodPrubehu;Prubeh");
    const std::vector<std::string> kody = {"stanovena", "rychlostnik", "dopravna", "normativ"};
    double konec = 0;
    int doba = 0;
    for (size_t i = 1; i < radky.size(); ++i) {
        SCOPED_TRACE(radky[i]);
        const std::vector<std::string> p = Pole(radky[i]);
        ASSERT_EQ(p.size(), 11u);
        // The first segment has no predecessor. For the others the end read from one line must
        // equal the start on the next exactly, with no tolerance.
        if (i > 1) {
            EXPECT_EQ(Cislo(p[0]), konec) << "segments follow each other";
        }
        konec = Cislo(p[1]);
        EXPECT_LE(Cislo(p[2]), Cislo(p[4]) + 1e-9) << "no faster than the limit";
        doba += std::stoi(p[6]);
        // The code column may join several reasons with '+', and only the first is looked up.
        // Without a '+' find gives npos, and substr then takes the whole field.
        const std::string prvni = p[7].substr(0, p[7].find('+'));
        EXPECT_NE(std::find(kody.begin(), kody.end(), prvni), kody.end());
        EXPECT_FALSE(p[8].empty());
        EXPECT_FALSE(p[10].empty());
    }
    // The rows' times are the segments' times summed from stop to stop, each stretch taken up to
    // the next half minute: the CSV is the run that gave them.
    const RBeh rady = VypocetPrikladu({"--zastavuje", "H1", "--delka", "100"});
    double h1 = 0;
    int prijezdH1 = 0, odjezdH1 = 0, prijezdB = 0;
    for (const std::string& r : Radky(rady.Vystup)) {
        const std::vector<std::string> p = Pole(r);
        if (p[0] == "H1") {
            h1 = Cislo(p[2]);
            prijezdH1 = std::stoi(p[3]);
            odjezdH1 = std::stoi(p[4]);
        }
        if (p[0] == "B")
            prijezdB = std::stoi(p[3]);
    }
    int doH1 = 0, zaH1 = 0;
    bool za = false;
    for (size_t i = 1; i < radky.size(); ++i) {
        const std::vector<std::string> p = Pole(radky[i]);
        (za ? zaH1 : doH1) += std::stoi(p[6]);
        if (Cislo(p[1]) == h1)
            za = true;
    }
    EXPECT_TRUE(za) << "a segment ends where H1 is timed";
    // Rounds seconds up to a multiple of 30: 270 stays 270, while 271 becomes 271 - 1 + 30 = 300.
    const auto nahoru = [](int s) { return s % 30 == 0 ? s : s - s % 30 + 30; };
    EXPECT_EQ(prijezdH1, nahoru(doH1));
    // The second stretch is counted from the departure at H1, so the time spent standing there
    // belongs to neither sum.
    EXPECT_EQ(prijezdB, odjezdH1 + nahoru(zaH1));
    EXPECT_EQ(doba, doH1 + zaH1);

    const RBeh spatne = VypocetPrikladu({"--vystup", "usek"});
    EXPECT_EQ(spatne.Status, cli::StatusChyba);
    EXPECT_NE(spatne.Chyby.find("csv, text nebo useky"), std::string::npos) << spatne.Chyby;
}

TEST(Profil, PngSvgAndPdfByTheExtension) {
    TDocasnaSlozka slozka;
    const std::string png = slozka.Soubor("profil.png"), svg = slozka.Soubor("profil.svg"),
                      pdf = slozka.Soubor("profil.pdf");
    for (const std::string& f : {png, svg, pdf}) {
        const RBeh b = VypocetPrikladu({"--profil", f});
        ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    }
    // An image that cannot be loaded has the size 0 x 0, so this checks both that the PNG is
    // readable and its dimensions.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1000, 500));
    const std::string s = Precist(svg);
    EXPECT_NE(s.find("<svg"), std::string::npos);
    EXPECT_NE(s.find("km/h"), std::string::npos);
    // rfind with position 0 can match only at the start of the text, which makes it a test of the
    // prefix.
    EXPECT_EQ(Precist(pdf).rfind("%PDF", 0), 0u);

    // The folder neni is not created, so the options are fine but the write fails, and the status
    // is StatusSelhani, not the StatusChyba of a bad option.
    const RBeh nezapsano = VypocetPrikladu({"--profil", slozka.Soubor("neni/profil.png")});
    EXPECT_EQ(nezapsano.Status, cli::StatusSelhani);
    EXPECT_NE(nezapsano.Chyby.find("Rychlostní profil se nepodařilo uložit"), std::string::npos)
        << nezapsano.Chyby;
}

} // namespace
