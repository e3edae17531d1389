// The speed and last-switch grids: their size and headings, the write of every keystroke into the
// element's own matrix, and the cells the matrix has no element for.
#include "Dialogy.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fVyhybky.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Gives each test a small line whose matrices the grids edit directly. B has line tracks on its L
// side only, which lets the tests cover both a side with a value column and one without.
class Mrizky : public PripravaDialogu {
protected:
    // Station B with tracks 1 and 2 (slot 0 empty) and one L-side line track from A.
    void SetUp() override {
        PripravaDialogu::SetUp();
        A = Stanice("A", 0);
        B = Stanice("B", 10);
        // Track count 1 and name "b" yield the heading "1Lb" that the tests expect on the L side
        // of B.
        Propojit(A, B, 1, "b");
        PridatKolej(B, 1, 9.7, 10.3);
        PridatKolej(B, 2, 9.6, 10.4);
    }
    // Plain pointers to stations made by the fixture's helper; this class does not delete them.
    TStanice* A = nullptr;
    TStanice* B = nullptr;
};

// Reads one row from left to right, heading cell included. Bunka takes the column first, then the
// row.
QStringList Radek(const TUpravitelnaMrizka& paMrizka, int paRadek) {
    QStringList l;
    for (int c = 0; c < paMrizka.PocetSloupcu(); ++c)
        l << paMrizka.Bunka(c, paRadek);
    return l;
}

// Reads one column from top to bottom, so index 0 is the heading and the matrix values begin at
// index 1.
QStringList Sloupec(const TUpravitelnaMrizka& paMrizka, int paSloupec) {
    QStringList l;
    for (int r = 0; r < paMrizka.PocetRadku(); ++r)
        l << paMrizka.Bunka(paSloupec, r);
    return l;
}

} // namespace

TEST_F(Mrizky, RozmisteniObouOken) {
    EXPECT_EQ(RychlostiForm->size(), QSize(417, 305));
    KontrolaRozmisteni(RychlostiForm, {{"stgRychlosti", {8, 8, 401, 257}, nullptr},
                                       {"btnOk", {336, 272, 75, 25}, "&Uložit a zavřít"}});
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.size(), QSize(392, 306));
        KontrolaRozmisteni(&f, {{"stgPolohy", {8, 8, 370, 257}, nullptr},
                                {"btnOk", {303, 272, 75, 25}, "&Uložit a zavřít"}});
        // The grid follows the window's edges, the button its bottom right corner.
        f.resize(500, 400);
        KontrolaRozmisteni(
            &f, {{"stgPolohy", {8, 8, 478, 351}, nullptr}, {"btnOk", {411, 366, 75, 25}, nullptr}});
        // The form is a global object used again by later openings, so its original size is put
        // back.
        f.resize(392, 306);
        f.close();
    });
    VyhybkyForm->UpravitVyhybkyStanice(B->VyhybkyL, B->KolejeL, true, B->Koleje);
    EXPECT_TRUE(RychlostiForm->btnOk->isDefault());
    EXPECT_TRUE(VyhybkyForm->btnOk->isDefault());
}

// Four rows are the heading plus three track slots, the empty slot 0 among them; two columns are
// the heading plus one line track. Grid cell (column, row) therefore maps to matrix element
// [row-1][column-1], and the 60 at [2][0] appears in row 3.
TEST_F(Mrizky, StaniceSeDvemaKolejemiAJednouTratovouKolejiMaCtyriRadkyADvaSloupce) {
    B->RychlostiL[2][0] = 60;
    Skript.PriOkne([](TFormular&) {
        const TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        ASSERT_EQ(m.PocetRadku(), 4);
        ASSERT_EQ(m.PocetSloupcu(), 2);
        EXPECT_EQ(Sloupec(m, 0), (QStringList{"", "", "1", "2"})) << "slot 0 is empty";
        EXPECT_EQ(Radek(m, 0), (QStringList{"", "1Lb"}));
        EXPECT_EQ(Sloupec(m, 1), (QStringList{"1Lb", "0", "0", "60"}));
        // Heading cells are locked in both directions. The row of the empty slot stays editable,
        // since the matrix has an element for it.
        EXPECT_FALSE(m.JeUpravitelna(0, 1));
        EXPECT_FALSE(m.JeUpravitelna(1, 0));
        EXPECT_TRUE(m.JeUpravitelna(1, 1));
        EXPECT_EQ(RychlostiForm->windowTitle(), QStringLiteral("Rychlosti (L)"));
        RychlostiForm->btnOk->click();
    });
    EXPECT_EQ(RychlostiForm->UpravitRychlosti(B->RychlostiL, B->KolejeL, true, B->Koleje), TVysledek::Ok);
}

// B has no line track on the S side, so only the heading column remains, while the rows still come
// from the station's tracks. The false argument selects the S in the title.
TEST_F(Mrizky, StranaBezTratovychKolejiNemaSloupecHodnot) {
    Skript.PriOkne([](TFormular& f) {
        const TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        EXPECT_EQ(m.PocetRadku(), 4);
        EXPECT_EQ(m.PocetSloupcu(), 1);
        EXPECT_EQ(RychlostiForm->windowTitle(), QStringLiteral("Rychlosti (S)"));
        f.close();
    });
    EXPECT_EQ(RychlostiForm->UpravitRychlosti(B->RychlostiS, B->KolejeS, false, B->Koleje),
              TVysledek::Zrusit);
}

// The matrix is sampled after each key while the window is still open. The cell passes through 4,
// 40, 4, empty, "-" and "-5"; text that is not a number yet counts as 0, without a message, which
// gives 4, 40, 4, 0, 0, -5.
TEST_F(Mrizky, RychlostSeZapisujeKazdymStiskem) {
    std::vector<std::int32_t> zaznam;
    Skript.PriOkne([&](TFormular&) {
        TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        PsatDoBunky(m, 1, 3, QStringLiteral("4"));
        zaznam.push_back(B->RychlostiL[2][0]);
        QTest::keyClick(m.Editor(), Qt::Key_0);
        zaznam.push_back(B->RychlostiL[2][0]);
        KlavesaVBunce(m, Qt::Key_Backspace);
        zaznam.push_back(B->RychlostiL[2][0]);
        KlavesaVBunce(m, Qt::Key_Backspace);
        zaznam.push_back(B->RychlostiL[2][0]);
        QTest::keyClicks(m.Editor(), QStringLiteral("-"));
        zaznam.push_back(B->RychlostiL[2][0]);
        QTest::keyClicks(m.Editor(), QStringLiteral("5"));
        zaznam.push_back(B->RychlostiL[2][0]);
        m.close();
    });
    RychlostiForm->UpravitRychlosti(B->RychlostiL, B->KolejeL, true, B->Koleje);
    EXPECT_EQ(zaznam, (std::vector<std::int32_t>{4, 40, 4, 0, 0, -5}));
    EXPECT_EQ(B->RychlostiL[1][0], 0) << "only the edited cell changes";
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(Mrizky, PolohaVyhybkySDesetinnouCarkou) {
    std::vector<double> zaznam;
    Skript.PriOkne([&](TFormular&) {
        TUpravitelnaMrizka& m = *VyhybkyForm->stgPolohy;
        // Clearing first makes the typed characters the whole text, with nothing of the old "0" in
        // front.
        m.UpravovatBunku(1, 2)->clear();
        for (const char* z : {"1", "2", ",", "5"}) {
            QTest::keyClicks(m.Editor(), QString::fromLatin1(z));
            zaznam.push_back(B->VyhybkyL[1][0]);
        }
        // The close box keeps every change.
        VyhybkyForm->close();
    });
    // The result is Zrusit although the value stays: typing has already written it, so closing has
    // nothing to undo.
    EXPECT_EQ(VyhybkyForm->UpravitVyhybkyStanice(B->VyhybkyL, B->KolejeL, true, B->Koleje),
              TVysledek::Zrusit);
    // "12," still reads as 12, so the unfinished number does not fall to 0 between the keys.
    EXPECT_EQ(zaznam, (std::vector<double>{1, 12, 12, 12.5}));
    EXPECT_DOUBLE_EQ(B->VyhybkyL[1][0], 12.5);

    // A point, where the separator is a comma, is not a number: 0 is stored, without a message.
    Skript.PriOkne([&](TFormular&) {
        PsatDoBunky(*VyhybkyForm->stgPolohy, 1, 2, QStringLiteral("12.5"));
        VyhybkyForm->btnOk->click();
    });
    VyhybkyForm->UpravitVyhybkyStanice(B->VyhybkyL, B->KolejeL, true, B->Koleje);
    EXPECT_DOUBLE_EQ(B->VyhybkyL[1][0], 0);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

// The grid is refilled from the matrix at each opening. "abc" stores 0 in the matrix, and the
// second opening shows that "0" in place of the typed text.
TEST_F(Mrizky, OtevreniUkazeHodnotyMaticeAKazdeOtevreniMrizkuPlniZnovu) {
    B->VyhybkyL[1][0] = 10.25;
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(Sloupec(*VyhybkyForm->stgPolohy, 1), (QStringList{"1Lb", "0", "10,25", "0"}));
        // Text typed into a cell of an older opening does not stay.
        PsatDoBunky(*VyhybkyForm->stgPolohy, 1, 3, QStringLiteral("abc"));
        f.close();
    });
    VyhybkyForm->UpravitVyhybkyStanice(B->VyhybkyL, B->KolejeL, true, B->Koleje);
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(VyhybkyForm->stgPolohy->Bunka(1, 3), QStringLiteral("0"));
        f.close();
    });
    VyhybkyForm->UpravitVyhybkyStanice(B->VyhybkyL, B->KolejeL, true, B->Koleje);
}

// The row count follows the track array, not the matrix, so the grid still has row 3 while its
// element [2][0] is gone. Such a cell is shown empty, and typing into it reports the cell and
// writes nothing.
TEST_F(Mrizky, BunkaBezPrvkuMaticeSeOdmitneZpravouAMaticeZustane) {
    // A matrix shorter than the station's track array (as a damaged line might leave it).
    B->RychlostiL.resize(2);
    // Taken after the shortening, so the comparison below concerns only the typing.
    Integer2DArray pred = B->RychlostiL;
    Skript.PriOkne([](TFormular& f) {
        TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        EXPECT_TRUE(m.Bunka(1, 3).isEmpty()) << "a cell without an element shows nothing";
        // A single character, because each change of the text attempts a write; one key matches
        // the one message expected.
        PsatDoBunky(m, 1, 3, QStringLiteral("7"));
        f.close();
    });
    RychlostiForm->UpravitRychlosti(B->RychlostiL, B->KolejeL, true, B->Koleje);
    EXPECT_EQ(B->RychlostiL, pred);
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral(
                  "Buňka ve sloupci 1 a řádku 3 nemá v matici žádnou hodnotu; nic nebylo zapsáno.")});
}

// A junction uses one square matrix over all its line tracks, here two on L and one on S. Rows
// list L before S, columns S before L, so a track meets itself off the diagonal: row 1 and column
// 2 are both 1Lx. Even that cell takes a value.
TEST_F(Mrizky, OdbockaPrijmeHodnotuVKazdeBunce) {
    TOdbocka* o = Odbocka("O", 20);
    TStanice* c = Stanice("C", 30);
    Propojit(B, o, 2, "x");
    Propojit(o, c, 1, "y");
    ASSERT_EQ(o->Vyhybky.size(), 3u);
    Skript.PriOkne([&](TFormular& f) {
        TUpravitelnaMrizka& m = *VyhybkyForm->stgPolohy;
        ASSERT_EQ(m.PocetRadku(), 4);
        ASSERT_EQ(m.PocetSloupcu(), 4);
        EXPECT_EQ(Sloupec(m, 0), (QStringList{"", "1Lx", "2Lx", "1Sy"}));
        EXPECT_EQ(Radek(m, 0), (QStringList{"", "1Sy", "1Lx", "2Lx"}));
        // Each value encodes its cell: row 2, column 3 gets 23 and must land in [1][2], so swapped
        // indices would show at once.
        for (int r = 1; r <= 3; ++r)
            for (int s = 1; s <= 3; ++s)
                PsatDoBunky(m, s, r, QString::fromStdString(std::to_string(10 * r + s)));
        f.close();
    });
    VyhybkyForm->UpravitVyhybkyOdbocky(o->Vyhybky, o->KolejeL, o->KolejeS);
    EXPECT_EQ(o->Vyhybky, (Double2DArray{{11, 12, 13}, {21, 22, 23}, {31, 32, 33}}));
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(Mrizky, PsaniDoVybraneBunkyNahradiJejiText) {
    B->RychlostiL[1][0] = 60;
    std::vector<std::int32_t> zaznam;
    Skript.PriOkne([&](TFormular& f) {
        TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        m.setFocus();
        // Row first here, the reverse of Bunka: this is the cell read below as Bunka(1, 2), matrix
        // element [1][0].
        m.setCurrentCell(2, 1);
        // Sent to the grid, not to an editor: the key itself opens the editor, and its character
        // replaces the old 60, so the matrix gets 8 and not 608.
        QTest::keyClick(&m, Qt::Key_8);
        zaznam.push_back(B->RychlostiL[1][0]);
        ASSERT_NE(m.Editor(), nullptr);
        EXPECT_EQ(m.Editor()->text(), QStringLiteral("8"));
        QTest::keyClick(m.Editor(), Qt::Key_0);
        zaznam.push_back(B->RychlostiL[1][0]);
        QTest::keyClick(m.Editor(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the view closes its editor after the key
        EXPECT_EQ(m.Editor(), nullptr);
        EXPECT_EQ(m.Bunka(1, 2), QStringLiteral("80"));
        f.close();
    });
    RychlostiForm->UpravitRychlosti(B->RychlostiL, B->KolejeL, true, B->Koleje);
    EXPECT_EQ(zaznam, (std::vector<std::int32_t>{8, 80}));
}
