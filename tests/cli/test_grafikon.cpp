// jizdomer-cli vypocet --grafikon: the diagram of the run as a PNG, SVG or PDF file.
#include "Pomocne.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using namespace test_cli;

// qRgb sets full opacity, and pixel() returns the alpha as well, so the comparisons also demand an
// opaque picture.
const QRgb Kastan = qRgb(128, 0, 0); // the hour frames
const QRgb Bila = qRgb(255, 255, 255);

TEST(Grafikon, PngOfTheMainWindowsSizeWithItsFrame) {
    TDocasnaSlozka slozka;
    const std::string png = slozka.Soubor("jizda.png");
    const RBeh b = VypocetPrikladu({"--grafikon", png});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    // Loading picks the format by itself; a missing or unreadable file gives a null image, so that
    // is checked before the pixels.
    QImage obrazek(QString::fromStdString(png));
    ASSERT_FALSE(obrazek.isNull());
    EXPECT_EQ(obrazek.size(), QSize(505, 305));
    // Top-left corner of the first hour frame, and white inside it.
    EXPECT_EQ(obrazek.pixel(99, 9), Kastan);
    EXPECT_EQ(obrazek.pixel(101, 11), Bila);
    // The run itself: some black pixels of the train's line inside the first frame.
    int cernych = 0;
    // The ranges keep clear of the frame's edge. Only exact black counts, so the frames and
    // blended edge pixels do not help to reach the limit.
    for (int y = 12; y < 290; ++y)
        for (int x = 102; x < 270; ++x)
            cernych += obrazek.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(cernych, 50);
}

TEST(Grafikon, OtherSizesAndTheirBounds) {
    TDocasnaSlozka slozka;
    const std::string png = slozka.Soubor("velky.png");
    RBeh b = VypocetPrikladu({"--grafikon", png, "--sirka", "800", "--vyska", "400"});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(800, 400));

    // Two values too small, one too large and one that is no number. They are refused as wrong
    // options, with the option named, not clamped to a bound.
    for (const char* spatna : {"0", "49", "10001", "abc"}) {
        b = VypocetPrikladu({"--grafikon", png, "--sirka", spatna});
        EXPECT_EQ(b.Status, cli::StatusChyba) << spatna;
        EXPECT_NE(b.Chyby.find("--sirka"), std::string::npos) << b.Chyby;
    }
}

TEST(Grafikon, FailedRunIsStillDrawnAndAnUnwritableFileIsReported) {
    TDocasnaSlozka slozka;
    const std::string png = slozka.Soubor("selhani.png");
    // Deceleration 0 cannot brake: the run fails, the picture is drawn all the same.
    RBeh b = VypocetPrikladu({"--zpomaleni", "0", "--grafikon", png});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_NE(b.Chyby.find("Nepodařilo se provést výpočet!"), std::string::npos) << b.Chyby;
    // No size was given, so a failed run gets the same default size as a successful one.
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(505, 305));

    // The folder neni is never created. The computation itself succeeds here, so the failure
    // status comes from saving alone.
    const std::string nikam = slozka.Soubor("neni/grafikon.png");
    b = VypocetPrikladu({"--grafikon", nikam});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_NE(b.Chyby.find("Grafikon se nepodařilo uložit do souboru " + nikam + ": Soubor " + nikam +
                           " nelze vytvořit pro zápis: složka " + slozka.Soubor("neni") + " neexistuje."),
              std::string::npos)
        << b.Chyby;
}

TEST(Grafikon, SvgAndPdfByTheExtension) {
    TDocasnaSlozka slozka;
    // The capital letters check that the extension is matched without regard to case.
    const std::string svg = slozka.Soubor("jizda.SVG"), pdf = slozka.Soubor("jizda.pdf");
    RBeh b = VypocetPrikladu({"--grafikon", svg, "--sirka", "640", "--vyska", "360"});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    const std::string obsah = Precist(svg);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the file.
    EXPECT_EQ(obsah.rfind("<?xml", 0), 0u);
    EXPECT_NE(obsah.find("viewBox=\"0 0 640 360\""), std::string::npos);
    EXPECT_NE(obsah.find(">A<"), std::string::npos); // the names are text, not pixels
    // The same input, the same bytes.
    ASSERT_EQ(VypocetPrikladu({"--grafikon", svg, "--sirka", "640", "--vyska", "360"}).Status,
              cli::StatusUspech);
    // The second run wrote over the same file, so a time stamp or a random identifier in the
    // output would show here.
    EXPECT_EQ(Precist(svg), obsah);

    b = VypocetPrikladu({"--grafikon", pdf});
    ASSERT_EQ(b.Status, cli::StatusUspech) << b.Chyby;
    EXPECT_EQ(Precist(pdf).rfind("%PDF-", 0), 0u);
    // pdfinfo is an outside tool; where it is not installed, only the page size check is left out.
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = slozka.Soubor("info.txt");
        ASSERT_EQ(std::system(("pdfinfo " + pdf + " > " + info).c_str()), 0);
        // One pixel of the default size becomes one point of the page.
        EXPECT_NE(Precist(info).find("505 x 305 pts"), std::string::npos) << Precist(info);
    }

    b = VypocetPrikladu({"--grafikon", slozka.Soubor("neni/jizda.pdf")});
    EXPECT_EQ(b.Status, cli::StatusSelhani);
    EXPECT_NE(b.Chyby.find("Grafikon se nepodařilo uložit"), std::string::npos) << b.Chyby;
}

} // namespace
