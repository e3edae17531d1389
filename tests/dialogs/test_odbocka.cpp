// The junction dialog: the side pictures, the speed grid with its forbidden cells, the
// last-switch grid and the save of name and position.
#include "Dialogy.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fVyhybky.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"

#include <QTest>

namespace {

// Opens the junction form on small networks and types into its grids as a user would. A test first
// queues what is to happen in the window with VOkne, adds handlers for windows opened from it, and
// then calls UpravitOdbocku, during which they run. What the form wrote is read from the TOdbocka
// afterwards, and the messages it showed from Skript.Zpravy. Grid cells are addressed column first
// with the headings at index 0, so cell (s, r) belongs to Rychlosti[r - 1][s - 1].
const QString Nepovolena = QStringLiteral("Nepovolená kombinace vstupní a výstupní koleje!");

class Odbocka_ : public PripravaDialogu {
protected:
    TOdbockaForm* F() { return OdbockaForm; }
    // Nothing runs here: the action waits until the form opens, so this call must precede
    // UpravitOdbocku. With paUlozit left false the window closes as cancelled.
    void VOkne(std::function<void()> paAkce, bool paUlozit = false) {
        ZavritPoAkci(F(), std::move(paAkce), paUlozit);
    }
};

} // namespace

TEST_F(Odbocka_, Rozmisteni) {
    EXPECT_EQ(F()->size(), QSize(417, 465));
    KontrolaRozmisteni(F(), {{"GroupBox1", {8, 8, 401, 65}, "Odbočka"},
                             {"ledNazev", {16, 32, 281, 21}, "&Název"},
                             {"ledPoloha", {304, 32, 81, 21}, "&Poloha"},
                             {"GroupBox2", {72, 120, 273, 225}, "Rychlosti"},
                             {"stgRychlosti", {8, 17, 257, 200}, nullptr},
                             {"btnVyhybkyL", {160, 352, 97, 25}, "Poslední výhybky"},
                             {"btnOk", {256, 432, 75, 25}, "&Uložit a zavřít"},
                             {"btnCancel", {336, 432, 75, 25}, "&Cancel"}});
}

TEST_F(Odbocka_, JednaKolejZKazdeStranyPovoleneBunkyAZakazane) {
    TOdbocka* o = Odbocka("O", 10);
    Propojit(Stanice("A", 0), o, 1, "a");
    Propojit(o, Stanice("B", 20), 1, "b");
    std::vector<std::int32_t> zaznam;
    VOkne([&] {
        TUpravitelnaMrizka& m = *F()->stgRychlosti;
        ASSERT_EQ(m.PocetRadku(), 3);
        ASSERT_EQ(m.PocetSloupcu(), 3);
        EXPECT_EQ(m.columnWidth(2), 30);
        EXPECT_EQ(m.Bunka(0, 1), QStringLiteral("1La"));
        EXPECT_EQ(m.Bunka(0, 2), QStringLiteral("1Sb"));
        EXPECT_EQ(m.Bunka(1, 0), QStringLiteral("1Sb"));
        EXPECT_EQ(m.Bunka(2, 0), QStringLiteral("1La"));
        EXPECT_EQ(F()->Strany.Tlacitka[0].size(), 1u);
        EXPECT_EQ(F()->Strany.Tlacitka[1].size(), 1u);
        // L track to S track, and S track to L track.
        PsatDoBunky(m, 1, 1, QStringLiteral("80"));
        PsatDoBunky(m, 2, 2, QStringLiteral("8"));
        // The value is read while the editor is still open: 8 is already in the matrix. After the
        // x the text is no number, so the value falls back to 0 without a message.
        zaznam.push_back(o->Rychlosti[1][1]);
        QTest::keyClicks(m.Editor(), QStringLiteral("x"));
        zaznam.push_back(o->Rychlosti[1][1]);
        EXPECT_TRUE(Skript.Zpravy.empty());
        // Entering from L and leaving to L: refused at each typed character.
        PsatDoBunky(m, 2, 1, QStringLiteral("50"));
        // Column 2 is the L track again, so row 1 meets itself; the characters 5 and 0 bring one
        // message apiece.
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>(2, Nepovolena));
        EXPECT_EQ(m.Bunka(2, 1), QStringLiteral("0"));
    });
    F()->UpravitOdbocku(o);
    EXPECT_EQ(zaznam, (std::vector<std::int32_t>{8, 0}));
    // The 80 stays although the window was closed without saving, because the grid writes into the
    // matrix during typing.
    EXPECT_EQ(o->Rychlosti, (Integer2DArray{{80, 0}, {0, 0}}));
}

TEST_F(Odbocka_, PovoleneBunkyDvouAJedneKoleje) {
    // Two L tracks, three S tracks: rows L1 L2 S1 S2 S3, columns S1 S2 S3 L1 L2.
    TOdbocka* o = Odbocka("O", 10);
    Propojit(Stanice("A", 0), o, 2, "a");
    Propojit(o, Stanice("B", 20), 2, "b");
    Propojit(o, Stanice("C", 25), 1, "c");
    VOkne([&] {
        TUpravitelnaMrizka& m = *F()->stgRychlosti;
        ASSERT_EQ(m.PocetRadku(), 6);
        ASSERT_EQ(m.PocetSloupcu(), 6);
        QStringList radky, sloupce;
        for (int i = 1; i < 6; ++i) {
            radky << m.Bunka(0, i);
            sloupce << m.Bunka(i, 0);
        }
        EXPECT_EQ(radky, (QStringList{"1La", "2La", "1Sb", "2Sb", "1Sc"}));
        EXPECT_EQ(sloupce, (QStringList{"1Sb", "2Sb", "1Sc", "1La", "2La"}));
        for (int r = 1; r < 6; ++r)
            for (int s = 1; s < 6; ++s) {
                // Cleared for each cell, so that an empty list speaks of the cell just typed into.
                Skript.Zpravy.clear();
                PsatDoBunky(m, s, r, QStringLiteral("7"));
                // Rows 1 and 2 are L and rows 3 to 5 are S, while columns 1 to 3 are S and columns
                // 4 and 5 are L. Cell (3, 1) joins L with S and is allowed; cell (3, 3) joins S
                // with S and is refused. That leaves 2 · 3 + 3 · 2 = 12 of the 25 cells.
                const bool povolena = (r <= 2 && s <= 3) || (r > 2 && s > 3);
                EXPECT_EQ(F()->JePovolena(s, r), povolena) << r << "," << s;
                EXPECT_EQ(Skript.Zpravy.empty(), povolena) << r << "," << s;
            }
        Skript.Zpravy.clear();
    });
    F()->UpravitOdbocku(o);
    EXPECT_EQ(o->Rychlosti,
              (Integer2DArray{
                  {7, 7, 7, 0, 0}, {7, 7, 7, 0, 0}, {0, 0, 0, 7, 7}, {0, 0, 0, 7, 7}, {0, 0, 0, 7, 7}}));
}

TEST_F(Odbocka_, KolejeJenNaJedneStraneNepovoliNicANovaOdbockaMaJedinouBunku) {
    TOdbocka* o = Odbocka("O", 10);
    Propojit(Stanice("A", 0), o, 2, "a");
    VOkne([&] {
        TUpravitelnaMrizka& m = *F()->stgRychlosti;
        ASSERT_EQ(m.PocetRadku(), 3);
        for (int r = 1; r < 3; ++r)
            for (int s = 1; s < 3; ++s)
                PsatDoBunky(m, s, r, QStringLiteral("1"));
        // Both rows and both columns are L tracks, so each of the four cells joins L with L, and
        // its one digit brings one message.
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>(4, Nepovolena));
        Skript.Zpravy.clear();
    });
    F()->UpravitOdbocku(o);
    EXPECT_EQ(o->Rychlosti, (Integer2DArray{{0, 0}, {0, 0}}));

    TOdbocka nova;
    VOkne([&] {
        EXPECT_EQ(F()->stgRychlosti->PocetRadku(), 1);
        EXPECT_EQ(F()->stgRychlosti->PocetSloupcu(), 1);
        EXPECT_EQ(F()->stgRychlosti->UpravovatBunku(0, 0), nullptr);
        EXPECT_TRUE(F()->Strany.Tlacitka[0].empty());
        EXPECT_TRUE(F()->Strany.Tlacitka[1].empty());
        // Counting the controls on the form shows that the two buttons of the previous opening are
        // gone from the window as well as from the lists.
        EXPECT_EQ(PocetOvladacu<TBitmapoveTlacitko>(F()), 0);
    });
    F()->UpravitOdbocku(&nova);
}

TEST_F(Odbocka_, MaticeKratsiNezMrizkaSeNezapise) {
    TOdbocka* o = Odbocka("O", 10);
    Propojit(Stanice("A", 0), o, 1, "a");
    Propojit(o, Stanice("B", 20), 1, "b");
    // Row 0 of the matrix loses its cells while the grid still has two columns, so cell (1, 1) has
    // no value behind it and shows as empty.
    o->Rychlosti[0].resize(0);
    VOkne([&] {
        EXPECT_TRUE(F()->stgRychlosti->Bunka(1, 1).isEmpty());
        PsatDoBunky(*F()->stgRychlosti, 1, 1, QStringLiteral("5"));
    });
    F()->UpravitOdbocku(o);
    EXPECT_TRUE(o->Rychlosti[0].empty());
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral(
                  "Buňka ve sloupci 1 a řádku 1 nemá v matici žádnou hodnotu; nic nebylo zapsáno.")});
}

TEST_F(Odbocka_, PosledniVyhybkyNavestidlaAUlozeni) {
    TOdbocka* o = Odbocka("O", 10);
    Propojit(Stanice("A", 0), o, 1, "a");
    Propojit(o, Stanice("B", 20), 1, "b");
    o->Rychlosti[1][1] = 60;
    VOkne(
        [&] {
            EXPECT_EQ(F()->stgRychlosti->Bunka(2, 2), QStringLiteral("60"));
            EXPECT_EQ(F()->Strany.Tlacitka[1][0]->geometry(), QRect(364, 112, 35, 12));
            F()->Strany.Tlacitka[1][0]->click();
            F()->btnVyhybkyL->click();
            F()->ledNazev->setText(QStringLiteral("Skalka"));
            F()->ledPoloha->setText(QStringLiteral("x"));
        },
        true);
    // Handlers are taken in the order the windows open: the signal's first, then the last-switch
    // grid's, as the action clicks them.
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("1Sb"));
        f.close();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, VyhybkyForm);
        // The last-switch grid takes values in the cells the speed grid forbids.
        PsatDoBunky(*VyhybkyForm->stgPolohy, 2, 1, QStringLiteral("10,1"));
        f.close();
    });
    EXPECT_EQ(F()->UpravitOdbocku(o), TVysledek::Ok);
    EXPECT_DOUBLE_EQ(o->Vyhybky[0][1], 10.1);
    EXPECT_EQ(o->Nazev, "Skalka");
    // The x cannot be read as a number, so the position stays at 10, while the name is still saved
    // and the result is Ok.
    EXPECT_DOUBLE_EQ(o->Poloha, 10);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Hodnota x není platná!")});

    VOkne([&] {
        F()->ledNazev->setText(QStringLiteral("Jiná"));
        F()->ledPoloha->setText(QStringLiteral("11"));
    });
    EXPECT_EQ(F()->UpravitOdbocku(o), TVysledek::Zrusit);
    EXPECT_EQ(o->Nazev, "Skalka");
    VOkne([&] { F()->ledPoloha->setText(QStringLiteral("10,5")); }, true);
    F()->UpravitOdbocku(o);
    EXPECT_DOUBLE_EQ(o->Poloha, 10.5);
}
