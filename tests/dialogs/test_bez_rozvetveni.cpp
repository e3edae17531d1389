// The block post dialogs (both kinds, one window) and the halt dialog: the signal row and its
// swap, the platform pictures, the shared platform and its question, detaching on save, and a
// platform never left at track 2 alone.
#include "Dialogy.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fZastavka.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clStanice.h"
#include "model/clZastavka.h"

#include <QTest>

namespace {

// Both block post dialogs behave alike; every test runs on each of them.
struct RDruh {
    // Ends the name of each test run, where gtest takes only letters, digits and underscores;
    // hence no accent in Hlaska.
    const char* Nazev;
    // Chooses the window and the model class in the fixture's helpers.
    bool Hradlo;
};

// Runs one test body on either window by picking the form, the model class and the opening call
// from the parameter. A test makes its block post, queues the window's own step with VOkne, then
// the steps of the windows opened from it in the order they will appear, and calls Upravit last.
// Checks inside the VOkne lambda see the open window; checks after Upravit see the model that is
// left.
class BlokovaDopravna : public PripravaDialogu, public ::testing::WithParamInterface<RDruh> {
protected:
    // The pointers are read at each call, since the dialogs are made anew for every test.
    TBezRozvetveniForm* F() {
        return GetParam().Hradlo ? static_cast<TBezRozvetveniForm*>(HradloForm)
                                 : static_cast<TBezRozvetveniForm*>(HlaskaForm);
    }
    TBezRozvetveni* Nova(double paPoloha = 10) {
        return GetParam().Hradlo ? static_cast<TBezRozvetveni*>(Hradlo("H", paPoloha))
                                 : static_cast<TBezRozvetveni*>(Hlaska("H", paPoloha));
    }
    // A block post at km 10 between A and B with paKoleje tracks on both sides.
    TBezRozvetveni* Mezi(int paKoleje) {
        TBezRozvetveni* h = Nova();
        // The post gets its L signal from the section before it and its S signal from the one
        // after: for track 1 these are 1La at 9.5 and 1Sb at 10.5. The suffixes tell them from 1Sa
        // at 0.5 and 1Lb at 19.5, which stand at the far ends.
        Propojit(Stanice("A", 0), h, paKoleje, "a");
        Propojit(h, Stanice("B", 20), paKoleje, "b");
        return h;
    }
    TVysledek Upravit(TBezRozvetveni* paDopravna) {
        // The cast matches what Nova made for the same parameter. The call returns once the window
        // has closed, so all steps must be queued before it.
        return GetParam().Hradlo ? HradloForm->UpravitHradlo(static_cast<THradlo*>(paDopravna))
                                 : HlaskaForm->UpravitHlasku(static_cast<THlaska*>(paDopravna));
    }
    void VOkne(std::function<void()> paAkce, bool paUlozit = false) {
        // By default the window is cancelled, which shows what acts without a save.
        ZavritPoAkci(F(), std::move(paAkce), paUlozit);
    }
    // Sends a press and release to the middle of the picture, so its own mouse handling is tested.
    static void Kliknout(QWidget* paObrazek) { QTest::mouseClick(paObrazek, Qt::LeftButton); }
};

std::string JmenoDruhu(const ::testing::TestParamInfo<RDruh>& paInfo) {
    return paInfo.param.Nazev;
}

// A bare pointer, because tests add one platform to both tracks or compare the stored pointer with
// it.
TNastupiste* Nastupiste(double paZacatek, double paKonec) {
    auto* n = new TNastupiste;
    n->Zacatek = paZacatek;
    n->Konec = paKonec;
    return n;
}

} // namespace

// Gives names such as Dialogy/BlokovaDopravna.Rozmisteni/Hradlo, so one kind can be picked with a
// gtest filter.
INSTANTIATE_TEST_SUITE_P(Dialogy, BlokovaDopravna,
                         ::testing::Values(RDruh{"Hradlo", true}, RDruh{"Hlaska", false}), JmenoDruhu);

// The two windows may differ only in the title of the group box. Track 2's line and signals lie 24
// below those of track 1: the line at 176 instead of 152, the L button at 182 instead of 158, the
// S button at 158 instead of 134.
TEST_P(BlokovaDopravna, Rozmisteni) {
    EXPECT_EQ(F()->size(), QSize(417, 465));
    const char* skupina = GetParam().Hradlo ? "Hradlo" : "Hláska";
    KontrolaRozmisteni(F(), {{"GroupBox1", {8, 8, 401, 65}, skupina},
                             {"ledNazev", {16, 32, 281, 21}, "&Název"},
                             {"ledPoloha", {304, 32, 81, 21}, "&Poloha"},
                             {"shpKolej1", {8, 152, 401, 1}, nullptr},
                             {"imgNastupiste1", {128, 128, 161, 17}, nullptr},
                             {"lblNast1Zacatek", {96, 104, 49, 17}, nullptr},
                             {"lblNast1Konec", {272, 104, 49, 17}, nullptr},
                             {"chbOdpojit1", {176, 104, 57, 17}, "&Odpojit"},
                             {"lblNav1L", {96, 158, 13, 13}, nullptr},
                             {"bbnNav1L", {60, 158, 35, 12}, nullptr},
                             {"lblNav1S", {304, 134, 13, 13}, nullptr},
                             {"bbnNav1S", {321, 134, 35, 12}, nullptr},
                             {"shpKolej2", {8, 176, 401, 1}, nullptr},
                             {"imgNastupiste2", {128, 184, 161, 17}, nullptr},
                             {"lblNast2Zacatek", {96, 208, 49, 17}, nullptr},
                             {"lblNast2Konec", {272, 208, 49, 17}, nullptr},
                             {"chbOdpojit2", {176, 208, 57, 17}, "O&dpojit"},
                             {"lblNav2L", {96, 182, 13, 13}, nullptr},
                             {"bbnNav2L", {60, 182, 35, 12}, nullptr},
                             {"lblNav2S", {304, 158, 13, 13}, nullptr},
                             {"bbnNav2S", {321, 158, 35, 12}, nullptr},
                             {"chbSpolecne", {104, 232, 201, 17}, "Nástupiště &společné pro obě koleje"},
                             {"btnOk", {256, 432, 75, 25}, "&Uložit a zavřít"},
                             {"btnCancel", {336, 432, 75, 25}, "&Cancel"}});
}

// With no section joined, the post has neither signals nor a second track. The window is
// cancelled, yet the platform made in it stays in the model.
TEST_P(BlokovaDopravna, NovaDopravnaMaNeaktivniNavestidlaAJenPrvniKolej) {
    TBezRozvetveni* h = Nova();
    VOkne([&] {
        EXPECT_EQ(F()->bbnNav1L->Znak(), QStringLiteral("images/Lin.bmp"));
        EXPECT_EQ(F()->bbnNav1S->Znak(), QStringLiteral("images/Sin.bmp"));
        EXPECT_FALSE(F()->bbnNav1L->isEnabled());
        EXPECT_FALSE(F()->bbnNav1S->isEnabled());
        EXPECT_TRUE(F()->lblNav1L->text().isEmpty());
        EXPECT_TRUE(F()->lblNav1S->text().isEmpty());
        EXPECT_TRUE(F()->imgNastupiste1->isVisible());
        EXPECT_FALSE(F()->shpKolej2->isVisible());
        EXPECT_FALSE(F()->imgNastupiste2->isVisible());
        EXPECT_FALSE(F()->chbSpolecne->isVisible());
        EXPECT_FALSE(F()->chbOdpojit1->isVisible());
        EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastHIn.bmp"));
        // The empty picture still takes a click: it makes platform 1.
        Kliknout(F()->imgNastupiste1);
        EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastH.bmp"));
        EXPECT_EQ(F()->lblNast1Zacatek->text(), QStringLiteral("9,9"));
        EXPECT_EQ(F()->lblNast1Konec->text(), QStringLiteral("10,1"));
        EXPECT_TRUE(F()->chbOdpojit1->isVisible());
        EXPECT_TRUE(F()->chbOdpojit1->isEnabled());
    });
    // This window opens inside the click above, while the main one is still open; it is queued
    // second because it is shown second.
    ZadatNastupiste(QStringLiteral("9,9"), QStringLiteral("10,1"));
    EXPECT_EQ(Upravit(h), TVysledek::Zrusit);
    ASSERT_NE(h->Nastupiste[1], nullptr) << "platform changes act at once";
    EXPECT_DOUBLE_EQ(h->Nastupiste[1]->Konec, 10.1);
}

// Both tracks' controls show although no platform exists; the detach boxes stay hidden until there
// is one. The labels name the signals next to the post: "a" from the section before it, "b" from
// the one after.
TEST_P(BlokovaDopravna, DvojkolejnaBezNastupistUkazeObeKoleje) {
    TBezRozvetveni* h = Mezi(2);
    VOkne([&] {
        for (QWidget* w : std::initializer_list<QWidget*>{F()->shpKolej2, F()->imgNastupiste2, F()->lblNav2L,
                                                          F()->bbnNav2L, F()->lblNav2S, F()->bbnNav2S,
                                                          F()->chbSpolecne, F()->lblNast2Zacatek})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastHIn.bmp"));
        EXPECT_EQ(F()->imgNastupiste2->Soubor(), QStringLiteral("images/nastHIn.bmp"));
        EXPECT_FALSE(F()->chbOdpojit1->isVisible());
        EXPECT_FALSE(F()->chbOdpojit2->isVisible());
        EXPECT_EQ(F()->lblNav1L->text(), QStringLiteral("1La"));
        EXPECT_EQ(F()->lblNav1S->text(), QStringLiteral("1Sb"));
        EXPECT_EQ(F()->lblNav2L->text(), QStringLiteral("2La"));
        EXPECT_EQ(F()->lblNav2S->text(), QStringLiteral("2Sb"));
        EXPECT_TRUE(F()->bbnNav1L->isEnabled());
        EXPECT_EQ(F()->bbnNav1L->Znak(), QStringLiteral("L"));
        EXPECT_EQ(F()->bbnNav1L->Obraz().size(), QSize(35, 12));
        EXPECT_EQ(F()->imgNastupiste1->Obraz().size(), QSize(161, 17));
    });
    Upravit(h);
    // A single-track block post opened next shows none of it.
    TBezRozvetveni* j = Nova(30);
    VOkne([&] {
        EXPECT_FALSE(F()->shpKolej2->isVisible());
        EXPECT_FALSE(F()->bbnNav2L->isVisible());
        EXPECT_FALSE(F()->chbSpolecne->isVisible());
    });
    Upravit(j);
}

// Only signals of track 1 are moved, but the rows of both tracks swap. L at 12.0 lies beyond S at
// 11.5, so the L pair moves 239 to the right (button 60 to 299, label 96 to 335) and the S pair
// 239 to the left (label 304 to 65, button 321 to 82).
TEST_P(BlokovaDopravna, RadaNavestidelSeProhodiKdyzLLeziZaS) {
    TBezRozvetveni* h = Mezi(2);
    h->KolejeL[0]->NavestidloL->Poloha = 12.0;
    h->KolejeS[0]->NavestidloS->Poloha = 11.5;
    VOkne([&] {
        EXPECT_EQ(F()->lblNav1L->x(), 335);
        EXPECT_EQ(F()->lblNav2L->x(), 335);
        EXPECT_EQ(F()->bbnNav1L->x(), 299);
        EXPECT_EQ(F()->bbnNav2L->x(), 299);
        EXPECT_EQ(F()->lblNav1S->x(), 65);
        EXPECT_EQ(F()->lblNav2S->x(), 65);
        EXPECT_EQ(F()->bbnNav1S->x(), 82);
        EXPECT_EQ(F()->bbnNav2S->x(), 82);
        EXPECT_EQ(F()->bbnNav1L->y(), 158) << "only across";
    });
    Upravit(h);
    // Equal positions keep the normal places, also after a swapped opening.
    h->KolejeL[0]->NavestidloL->Poloha = 11.5;
    VOkne([&] {
        EXPECT_EQ(F()->lblNav1L->x(), 96);
        EXPECT_EQ(F()->bbnNav2L->x(), 60);
        EXPECT_EQ(F()->lblNav2S->x(), 304);
        EXPECT_EQ(F()->bbnNav1S->x(), 321);
    });
    Upravit(h);
}

// Each button opens the window of its own signal, told by the title. The four steps below are
// queued in the order of the clicks. The first three windows are just closed; the last saves S2
// into track 2's S signal, while the open window still shows 2Sb.
TEST_P(BlokovaDopravna, TlacitkaNavestidelOteviraji) {
    TBezRozvetveni* h = Mezi(2);
    VOkne([&] {
        F()->bbnNav1L->click();
        F()->bbnNav1S->click();
        F()->bbnNav2L->click();
        F()->bbnNav2S->click();
        EXPECT_EQ(F()->lblNav2S->text(), QStringLiteral("2Sb")) << "the label waits for the next opening";
    });
    for (const char* nadpis : {"1La", "1Sb", "2La"})
        Skript.PriOkne([nadpis](TFormular& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromLatin1(nadpis));
            f.close();
        });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("2Sb"));
        Vyplnit(f, QStringLiteral("10,4"), QStringLiteral("S2"));
    });
    Upravit(h);
    EXPECT_EQ(h->KolejeS[1]->NavestidloS->Oznaceni, "S2");
}

// Two rounds on one post. In the first the shared platform is made and detached from both tracks,
// in the second from track 2 alone. Pictures act at once but the detach boxes only on save, so
// both rounds end with the save button. The platform window is scripted once a round, as one entry
// fills both tracks.
TEST_P(BlokovaDopravna, SpolecneNastupisteVytvoreneAOdpojene) {
    TBezRozvetveni* h = Mezi(2);
    VOkne(
        [&] {
            F()->chbSpolecne->setChecked(true);
            Kliknout(F()->imgNastupiste1);
            EXPECT_EQ(F()->lblNast2Zacatek->text(), QStringLiteral("9,9"));
            EXPECT_EQ(F()->lblNast2Konec->text(), QStringLiteral("10,1"));
            EXPECT_TRUE(F()->chbOdpojit2->isVisible());
            // Detaching it from both tracks destroys the shared platform.
            F()->chbOdpojit1->setChecked(true);
            F()->chbOdpojit2->setChecked(true);
        },
        true);
    ZadatNastupiste(QStringLiteral("9,9"), QStringLiteral("10,1"));
    Upravit(h);
    EXPECT_EQ(h->Nastupiste[1], nullptr);
    EXPECT_EQ(h->Nastupiste[2], nullptr);

    // Shared again; detaching track 2 leaves it at track 1 only.
    VOkne(
        [&] {
            EXPECT_TRUE(F()->chbSpolecne->isChecked()) << "the box keeps its check";
            EXPECT_FALSE(F()->chbOdpojit2->isChecked()) << "the detach boxes are cleared";
            Kliknout(F()->imgNastupiste1);
            F()->chbOdpojit2->setChecked(true);
        },
        true);
    ZadatNastupiste(QStringLiteral("9,9"), QStringLiteral("10,1"));
    Upravit(h);
    ASSERT_NE(h->Nastupiste[1], nullptr);
    EXPECT_EQ(h->Nastupiste[2], nullptr);
    // Neither way of detaching leaves a platform at track 2 alone, so nothing is reported.
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_P(BlokovaDopravna, OdpojeniJenPrvniKolejeSpolecnehoNastupisteSeOdmitne) {
    // The line file cannot hold a platform at track 2 alone.
    TBezRozvetveni* h = Mezi(2);
    TNastupiste* n = Nastupiste(9.9, 10.1);
    // The same pointer at both tracks is what makes a platform shared.
    h->PridatNastupiste(n, 1);
    h->PridatNastupiste(n, 2);
    VOkne(
        [&] {
            EXPECT_EQ(F()->lblNast2Konec->text(), QStringLiteral("10,1"));
            // Saving this would leave the platform at track 2 only, so the detaching is refused
            // with a message, while the new name is saved and the result is still Ok.
            F()->chbOdpojit1->setChecked(true);
            F()->ledNazev->setText(QStringLiteral("Nové"));
        },
        true);
    EXPECT_EQ(Upravit(h), TVysledek::Ok);
    EXPECT_EQ(h->Nastupiste[1], n);
    EXPECT_EQ(h->Nastupiste[2], n);
    EXPECT_EQ(h->Nazev, "Nové") << "the rest of the save goes on";
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral(
                  "Nástupiště u koleje 1 nebylo odpojeno, protože kolej 2 má nástupiště: soubor trati "
                  "neumí zapsat nástupiště jen u koleje 2.")});
}

// With the shared box checked, saving platform 1 has to ask before it overwrites a different
// platform at track 2. The script is two rounds of a saved platform window and an answer: false
// keeps druhe, true puts prvni at both tracks.
TEST_P(BlokovaDopravna, JineDruheNastupisteAOtazkaNaNahrazeni) {
    TBezRozvetveni* h = Mezi(2);
    TNastupiste* prvni = Nastupiste(9.9, 10.1);
    TNastupiste* druhe = Nastupiste(9.8, 10.2);
    h->PridatNastupiste(prvni, 1);
    h->PridatNastupiste(druhe, 2);
    VOkne([&] {
        F()->chbSpolecne->setChecked(true);
        Kliknout(F()->imgNastupiste1);
        EXPECT_EQ(h->Nastupiste[2], druhe) << "Ne keeps both";
        Kliknout(F()->imgNastupiste1);
        EXPECT_EQ(h->Nastupiste[2], prvni) << "Ano replaces the second";
        EXPECT_EQ(F()->lblNast2Zacatek->text(), QStringLiteral("9,9"));
        F()->chbSpolecne->setChecked(false);
    });
    UlozitOkno();
    Skript.Odpovedet(false);
    UlozitOkno();
    Skript.Odpovedet(true);
    Upravit(h);
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Nahradit nástupiště"));
    EXPECT_EQ(
        Skript.Dotazy[0].Text,
        QStringLiteral("Druhé nástupiště existuje a není stejné s prvním! Má se zahodit a nahradit prvním?"));
    EXPECT_EQ(h->Nastupiste[1], prvni);
}

// Cancelling the platform window removes the platform from the track at once, and cancelling the
// post's window afterwards does not bring it back.
TEST_P(BlokovaDopravna, ZruseniDialoguNastupisteHoOdebere) {
    TBezRozvetveni* h = Mezi(1);
    h->PridatNastupiste(Nastupiste(9.9, 10.1), 1);
    VOkne([&] {
        Kliknout(F()->imgNastupiste1);
        EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastHIn.bmp"));
        EXPECT_TRUE(F()->lblNast1Zacatek->text().isEmpty());
        EXPECT_FALSE(F()->chbOdpojit1->isVisible());
    });
    ZrusitOkno();
    Upravit(h);
    EXPECT_EQ(h->Nastupiste[1], nullptr);
}

// Four clicks but three windows. The first cancel is refused since track 2 still has druhe; the
// second removes druhe; the third can then remove prvni. The fourth click opens no window and only
// gives the second message, so a fourth scripted step would be left over and fail TearDown.
TEST_P(BlokovaDopravna, NastupisteKoleje1ZustaneDokudMaNastupisteKolej2) {
    TBezRozvetveni* h = Mezi(2);
    TNastupiste* prvni = Nastupiste(9.9, 10.1);
    TNastupiste* druhe = Nastupiste(9.8, 10.2);
    h->PridatNastupiste(prvni, 1);
    h->PridatNastupiste(druhe, 2);
    VOkne([&] {
        // Cancelling through picture 1 keeps platform 1 while track 2 has one.
        Kliknout(F()->imgNastupiste1);
        // Through picture 2 the platform goes, and then platform 1 may go too.
        Kliknout(F()->imgNastupiste2);
        EXPECT_EQ(F()->imgNastupiste2->Soubor(), QStringLiteral("images/nastHIn.bmp"));
        Kliknout(F()->imgNastupiste1);
        // No platform at track 1: none is made at track 2 alone.
        Kliknout(F()->imgNastupiste2);
        EXPECT_EQ(F()->imgNastupiste2->Soubor(), QStringLiteral("images/nastHIn.bmp"));
    });
    ZrusitOkno();
    ZrusitOkno();
    ZrusitOkno();
    Upravit(h);
    EXPECT_EQ(h->Nastupiste[1], nullptr);
    EXPECT_EQ(h->Nastupiste[2], nullptr);
    EXPECT_EQ(Skript.Zpravy,
              (std::vector<QString>{
                  QStringLiteral("Nástupiště u koleje 1 zůstává, dokud má kolej 2 nástupiště: soubor "
                                 "trati neumí zapsat nástupiště jen u koleje 2."),
                  QStringLiteral("Nástupiště u koleje 2 lze zadat až po nástupišti u koleje 1: soubor "
                                 "trati neumí zapsat nástupiště jen u koleje 2.")}));
}

// Cancelling through picture 2 takes the shared platform off track 2 only; the same object has to
// stay at track 1.
TEST_P(BlokovaDopravna, ZruseniSdilenehoPresObrazek2NechaNastupisteUKoleje1) {
    TBezRozvetveni* h = Mezi(2);
    TNastupiste* n = Nastupiste(9.9, 10.1);
    h->PridatNastupiste(n, 1);
    h->PridatNastupiste(n, 2);
    VOkne([&] { Kliknout(F()->imgNastupiste2); });
    ZrusitOkno();
    Upravit(h);
    EXPECT_EQ(h->Nastupiste[1], n);
    EXPECT_EQ(h->Nastupiste[2], nullptr);
}

// The first opening is cancelled, so the name, the position and the detach box have no effect. The
// second is saved with 4.1: the decimal separator is a comma, so the position is reported and
// stays 10, while the name and the detaching still go through.
TEST_P(BlokovaDopravna, UlozeniNazvuAPolohyAZruseni) {
    TBezRozvetveni* h = Mezi(1);
    h->PridatNastupiste(Nastupiste(9.9, 10.1), 1);
    VOkne([&] {
        EXPECT_EQ(F()->ledNazev->text(), QStringLiteral("H"));
        EXPECT_EQ(F()->ledPoloha->text(), QStringLiteral("10"));
        F()->ledNazev->setText(QStringLiteral("Ovčín"));
        F()->ledPoloha->setText(QStringLiteral("4,1"));
        F()->chbOdpojit1->setChecked(true);
    });
    EXPECT_EQ(Upravit(h), TVysledek::Zrusit);
    EXPECT_EQ(h->Nazev, "H");
    EXPECT_DOUBLE_EQ(h->Poloha, 10);
    EXPECT_NE(h->Nastupiste[1], nullptr) << "the detach box waits for the save";

    VOkne(
        [&] {
            // The box was checked in the cancelled opening and has to come up cleared.
            EXPECT_FALSE(F()->chbOdpojit1->isChecked());
            F()->ledNazev->setText(QStringLiteral("Ovčín"));
            F()->ledPoloha->setText(QStringLiteral("4.1"));
            F()->chbOdpojit1->setChecked(true);
        },
        true);
    EXPECT_EQ(Upravit(h), TVysledek::Ok);
    EXPECT_EQ(h->Nazev, "Ovčín");
    EXPECT_DOUBLE_EQ(h->Poloha, 10);
    EXPECT_EQ(h->Nastupiste[1], nullptr);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Hodnota 4.1 není platná!")});
}

// --- the halt dialog ---

namespace {

// The halt tests need no line: those that open the window make a TZastavka of their own and pass
// the number of tracks to UpravitZastavku, which decides whether track 2 is shown.
class Zastavka_ : public PripravaDialogu {
protected:
    TZastavkaForm* F() { return ZastavkaForm; }
    void VOkne(std::function<void()> paAkce, bool paUlozit = false) {
        ZavritPoAkci(F(), std::move(paAkce), paUlozit);
    }
};

} // namespace

// This window draws the tracks upright: the lines are 1 wide and 179 high, with track 2 at x 104,
// to the left of track 1 at 112. The button captions also differ from the block post's.
TEST_F(Zastavka_, Rozmisteni) {
    EXPECT_EQ(F()->size(), QSize(217, 361));
    EXPECT_EQ(F()->windowTitle(), QStringLiteral("Zastávka"));
    KontrolaRozmisteni(F(), {{"ledNazev", {8, 24, 145, 21}, "&Název"},
                             {"ledPoloha", {160, 24, 49, 21}, "&Poloha"},
                             {"shpKolej1", {112, 78, 1, 179}, nullptr},
                             {"imgNastupiste1", {120, 88, 17, 161}, nullptr},
                             {"lblNast1Zacatek", {120, 64, 49, 17}, nullptr},
                             {"lblNast1Konec", {120, 256, 49, 17}, nullptr},
                             {"chbOdpojit1", {144, 160, 57, 17}, "&Odpojit"},
                             {"shpKolej2", {104, 78, 1, 179}, nullptr},
                             {"imgNastupiste2", {80, 88, 17, 161}, nullptr},
                             {"lblNast2Zacatek", {48, 64, 49, 17}, nullptr},
                             {"lblNast2Konec", {48, 256, 49, 17}, nullptr},
                             {"chbOdpojit2", {16, 160, 57, 17}, "O&dpojit"},
                             {"chbSpolecne", {8, 280, 201, 17}, "Nástupiště &společné pro obě koleje"},
                             {"btnOk", {80, 320, 57, 25}, "&Uložit"},
                             {"btnCancel", {144, 320, 57, 25}, "&Zrušit"}});
}

// Without platforms the detach boxes are disabled but stay visible, whereas the block post window
// hides them. Two tracks are passed, so picture 2 shows as well.
TEST_F(Zastavka_, NovaZastavkaNaDvojkolejnemUseku) {
    TZastavka z;
    VOkne([&] {
        EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastIn.bmp"));
        EXPECT_EQ(F()->imgNastupiste2->Soubor(), QStringLiteral("images/nastIn.bmp"));
        EXPECT_EQ(F()->imgNastupiste1->Obraz().size(), QSize(17, 161));
        EXPECT_TRUE(F()->lblNast1Zacatek->text().isEmpty());
        EXPECT_TRUE(F()->lblNast2Konec->text().isEmpty());
        EXPECT_FALSE(F()->chbOdpojit1->isEnabled());
        EXPECT_FALSE(F()->chbOdpojit2->isEnabled());
        EXPECT_TRUE(F()->chbOdpojit2->isVisible()) << "a halt only disables the box";
        EXPECT_TRUE(F()->imgNastupiste2->isVisible());
        EXPECT_EQ(F()->focusWidget(), F()->ledNazev);
    });
    EXPECT_EQ(F()->UpravitZastavku(&z, 2), TVysledek::Zrusit);
}

TEST_F(Zastavka_, JednokolejnyUsekUkazeJenKolej1) {
    TZastavka z;
    z.PridatNastupiste(Nastupiste(2.45, 2.55), 1);
    // Track 2 has a platform of its own although the halt is opened with one track below; it has
    // to come through untouched.
    z.PridatNastupiste(Nastupiste(2.4, 2.6), 2);
    VOkne([&] {
        EXPECT_TRUE(F()->imgNastupiste1->isVisible());
        EXPECT_TRUE(F()->chbOdpojit1->isVisible());
        for (QWidget* w :
             std::initializer_list<QWidget*>{F()->shpKolej2, F()->imgNastupiste2, F()->lblNast2Zacatek,
                                             F()->lblNast2Konec, F()->chbOdpojit2, F()->chbSpolecne})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(F()->lblNast1Zacatek->text(), QStringLiteral("2,45"));
        // The shared box stays checked from an earlier halt, but track 2 is not shown: no sharing.
        F()->chbSpolecne->setChecked(true);
        QTest::mouseClick(F()->imgNastupiste1, Qt::LeftButton);
    });
    UlozitOkno();
    // Remembered before the opening, to be compared by pointer afterwards. A replacement or a
    // question would mean that the hidden shared box had been obeyed.
    TNastupiste* druhe = z.Nastupiste[2];
    F()->UpravitZastavku(&z, 1);
    EXPECT_EQ(z.Nastupiste[2], druhe);
    EXPECT_TRUE(Skript.Dotazy.empty());
}

// The click puts one platform at both tracks at once, still inside the open window. The detach box
// waits for the save, which then frees track 2 alone and stores the name and the typed 9,4 as 9.4.
TEST_F(Zastavka_, SpolecneNastupisteOdpojeneUKoleje2ZustaneUKoleje1) {
    TZastavka z;
    z.Nazev = "Z1";
    z.Poloha = 2.5;
    VOkne(
        [&] {
            F()->chbSpolecne->setChecked(true);
            QTest::mouseClick(F()->imgNastupiste1, Qt::LeftButton);
            EXPECT_EQ(z.Nastupiste[1], z.Nastupiste[2]);
            EXPECT_EQ(F()->lblNast2Zacatek->text(), QStringLiteral("2,45"));
            EXPECT_EQ(F()->imgNastupiste2->Soubor(), QStringLiteral("images/nast.bmp"));
            F()->chbOdpojit2->setChecked(true);
            F()->ledNazev->setText(QStringLiteral("Stará Ves"));
            F()->ledPoloha->setText(QStringLiteral("9,4"));
        },
        true);
    ZadatNastupiste(QStringLiteral("2,45"), QStringLiteral("2,55"));
    EXPECT_EQ(F()->UpravitZastavku(&z, 2), TVysledek::Ok);
    ASSERT_NE(z.Nastupiste[1], nullptr);
    EXPECT_EQ(z.Nastupiste[2], nullptr);
    EXPECT_EQ(z.Nazev, "Stará Ves");
    EXPECT_DOUBLE_EQ(z.Poloha, 9.4);
    F()->chbSpolecne->setChecked(false);
}

// Here the cancelled platform window also disables the detach box. The text abc is no number, so
// it is reported and the position stays 2.5, but the window still closes with Ok.
TEST_F(Zastavka_, ZruseniDialoguNastupisteOdebereNastupisteANeplatnaPoloha) {
    TZastavka z;
    z.Poloha = 2.5;
    z.PridatNastupiste(Nastupiste(2.45, 2.55), 1);
    VOkne(
        [&] {
            QTest::mouseClick(F()->imgNastupiste1, Qt::LeftButton);
            EXPECT_EQ(F()->imgNastupiste1->Soubor(), QStringLiteral("images/nastIn.bmp"));
            EXPECT_FALSE(F()->chbOdpojit1->isEnabled());
            F()->ledPoloha->setText(QStringLiteral("abc"));
        },
        true);
    ZrusitOkno();
    EXPECT_EQ(F()->UpravitZastavku(&z, 1), TVysledek::Ok);
    EXPECT_EQ(z.Nastupiste[1], nullptr);
    EXPECT_DOUBLE_EQ(z.Poloha, 2.5);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Hodnota abc není platná!")});
}
