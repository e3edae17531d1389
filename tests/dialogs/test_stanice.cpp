// The station dialog: opening, the tracks and platforms with their numbered items, the side
// pictures and their signals, the grids of both sides, and the save of name and position.
#include "Dialogy.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fStanice.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fUkonceniKoleje.h"
#include "dialogs/fVyhybky.h"
#include "model/clStanice.h"

#include <QTest>

namespace {

// Drives the station form through scripted windows and checks both what it shows and what it
// leaves in the TStanice. VOkne queues the action for the station window, Skript.PriOkne and its
// helpers queue the windows opened from there, and Upravit then opens the form and lets the queue
// run, so the queue must match the order of the clicks. Tracks and platforms live in slots that
// may be empty; a list row, the number shown and the slot can therefore differ. Edits to tracks,
// platforms and grids reach the station without a save, while name and position wait for it.
class Stanice_ : public PripravaDialogu {
protected:
    TStaniceForm* F() { return StaniceForm; }

    // The next station window: paAkce acts in it, then it is closed with paUlozit. The windows
    // that paAkce opens are scripted after this one.
    void VOkne(std::function<void()> paAkce, bool paUlozit = false) {
        ZavritPoAkci(F(), std::move(paAkce), paUlozit);
    }
    // For tests that have to queue further windows between VOkne and the opening.
    TVysledek Upravit(TStanice* paStanice) { return F()->UpravitStanici(paStanice); }
    // Queues and opens in one step, which suits actions that open no further window.
    TVysledek Upravit(TStanice* paStanice, std::function<void()> paAkce, bool paUlozit = false) {
        VOkne(std::move(paAkce), paUlozit);
        return Upravit(paStanice);
    }

    QStringList Polozky(const TSeznam* paSeznam) {
        QStringList l;
        for (int i = 0; i < paSeznam->Pocet(); ++i)
            l << paSeznam->Text(i);
        return l;
    }

    // Station B (km 10) between A (one track, ending at B) and C, D (two and one tracks, starting
    // at B): one L-side line track, three S-side ones.
    TStanice* Rozvetvena() {
        TStanice* a = Stanice("A", 0);
        TStanice* b = Stanice("B", 10);
        // The order of these calls fixes the order of the S side: 1Sc and 2Sc at index 0 and 1,
        // 1Sd at index 2. The tests rely on those indexes.
        Propojit(a, b, 1, "a");
        Propojit(b, Stanice("C", 20), 2, "c");
        Propojit(b, Stanice("D", 25), 1, "d");
        return b;
    }
};

} // namespace

TEST_F(Stanice_, Rozmisteni) {
    EXPECT_EQ(F()->size(), QSize(425, 502));
    KontrolaRozmisteni(F(), {{"GroupBox1", {8, 8, 401, 65}, "Stanice"},
                             {"ledNazev", {16, 32, 281, 21}, "&Název"},
                             {"ledPoloha", {304, 32, 81, 21}, "&Poloha"},
                             {"GroupBox2", {72, 80, 273, 225}, "Koleje"},
                             {"clbKoleje", {8, 16, 257, 169}, nullptr},
                             {"btnPridatKolej", {8, 192, 57, 25}, "+"},
                             {"btnOdebratKolej", {72, 192, 57, 25}, "-"},
                             {"btnUpravitKolej", {144, 192, 121, 25}, "&Editovat"},
                             {"btnRychlostiL", {8, 312, 75, 25}, "Rychlosti (&L)"},
                             {"btnVyhybkyL", {88, 312, 105, 25}, "Poslední výhybky (L)"},
                             {"btnVyhybkyS", {224, 312, 105, 25}, "Poslední výhybky (S)"},
                             {"btnRychlostiS", {336, 312, 75, 25}, "Rychlosti (&S)"},
                             {"GroupBox3", {8, 340, 401, 113}, "Nástupiště"},
                             {"clbNastupiste", {8, 16, 257, 89}, nullptr},
                             {"btnPridatNastupiste", {272, 16, 57, 25}, "+"},
                             {"btnOdebratNastupiste", {336, 16, 57, 25}, "-"},
                             {"btnUpravitNastupiste", {272, 48, 121, 25}, "Editovat"},
                             {"btnPriradit", {272, 80, 121, 25}, "Spojit nástupiště s &kolejí"},
                             {"btnOk", {256, 464, 75, 25}, "&Uložit a zavřít"},
                             {"btnCancel", {336, 464, 75, 25}, "&Cancel"}});
    EXPECT_TRUE(F()->btnOk->isDefault());
}

TEST_F(Stanice_, NovaStaniceMaPrazdneSeznamyAObrazkyAMrizkyBezSloupcuTrati) {
    TStanice nova;
    VOkne([this] {
        EXPECT_EQ(F()->clbKoleje->Pocet(), 0);
        EXPECT_EQ(F()->clbNastupiste->Pocet(), 0);
        EXPECT_EQ(PocetOvladacu<TBitmapoveTlacitko>(F()), 0);
        EXPECT_EQ(F()->ledPoloha->text(), QStringLiteral("0"));
        EXPECT_EQ(F()->focusWidget(), F()->ledNazev);
        F()->btnRychlostiL->click();
        F()->btnVyhybkyS->click();
    });
    // One handler serves both windows, the speeds and the last switches, by finding the grid in
    // whichever form is passed. With no line track and no station track the grid shrinks to its
    // heading cell, 1 × 1.
    for (int i = 0; i < 2; ++i)
        Skript.PriOkne([](TFormular& f) {
            auto* m = f.findChild<TUpravitelnaMrizka*>();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->PocetSloupcu(), 1);
            EXPECT_EQ(m->PocetRadku(), 1);
            f.close();
        });
    EXPECT_EQ(Upravit(&nova), TVysledek::Zrusit);
}

TEST_F(Stanice_, StranoveObrazkySNavestidlyATlacitkyPodleStran) {
    TStanice* b = Rozvetvena();
    Upravit(b, [this] {
        const auto& l = F()->Strany.Tlacitka[0];
        const auto& s = F()->Strany.Tlacitka[1];
        ASSERT_EQ(l.size(), 1u);
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(l[0]->geometry(), QRect(19, 120, 35, 12));
        // The tag carries the side together with the index: L pictures count from 0 and S pictures
        // from 100, so the third S one has 102.
        EXPECT_EQ(l[0]->Tag, 0);
        EXPECT_EQ(l[0]->Znak(), QStringLiteral("images/L.bmp"));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s[static_cast<size_t>(i)]->geometry(), QRect(364, 112 + 16 * i, 35, 12));
            EXPECT_EQ(s[static_cast<size_t>(i)]->Tag, 100 + i);
            EXPECT_EQ(s[static_cast<size_t>(i)]->Znak(), QStringLiteral("images/S.bmp"));
            // Going outwards, the label ends at 349 + 12 = 361, the picture covers 364 to 399 and
            // the line starts at 400. On the L side below the order is mirrored: line from 8,
            // picture from 19, label from 54.
            EXPECT_EQ(F()->Strany.Popisky[1][static_cast<size_t>(i)]->geometry(),
                      QRect(349, 110 + 16 * i, 12, 13));
            EXPECT_EQ(F()->Strany.Cary[1][static_cast<size_t>(i)]->geometry(),
                      QRect(400, 120 + 16 * i, 9, 1));
        }
        EXPECT_EQ(F()->Strany.Popisky[0][0]->geometry(), QRect(54, 118, 12, 13));
        EXPECT_EQ(F()->Strany.Cary[0][0]->geometry(), QRect(8, 120, 9, 1));
        EXPECT_EQ(F()->Strany.Popisky[0][0]->text(), QStringLiteral("1La"));
        QStringList popisky;
        for (const auto& p : F()->Strany.Popisky[1])
            popisky << p->text();
        // The number counts within one line and starts again at 1 for the next, so the third S
        // track is 1Sd and not 3Sd.
        EXPECT_EQ(popisky, (QStringList{"1Sc", "2Sc", "1Sd"}));
    });
    // A second opening on a station without line tracks leaves none of them behind.
    TStanice nova;
    Upravit(&nova, [this] {
        EXPECT_TRUE(F()->Strany.Tlacitka[0].empty());
        EXPECT_TRUE(F()->Strany.Tlacitka[1].empty());
        EXPECT_EQ(PocetOvladacu<TBitmapoveTlacitko>(F()), 0);
        EXPECT_EQ(PocetOvladacu<TCara>(F()), 0);
    });
}

TEST_F(Stanice_, TlacitkoNavestidlaOteviraNavestidloSJehoOznacenimANapisSeNemeni) {
    TStanice* b = Rozvetvena();
    // Button 1 of the S side belongs to KolejeS[1], so the index here and the one in the click
    // have to agree. The pointer is taken beforehand so that the same signal can be read after the
    // window has closed.
    TKryjiciDopravnu* s2 = b->KolejeS[1]->NavestidloS.get();
    VOkne([this] {
        F()->Strany.Tlacitka[1][1]->click();
        EXPECT_EQ(F()->Strany.Popisky[1][1]->text(), QStringLiteral("2Sc"))
            << "the label waits for the next opening";
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, KryjiciDopravnuForm);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("2Sc"));
        Vyplnit(f, QStringLiteral("10,6"), QStringLiteral("S2x"));
    });
    Upravit(b);
    EXPECT_EQ(s2->Oznaceni, "S2x");
    EXPECT_DOUBLE_EQ(s2->Poloha, 10.6);
    Upravit(b, [this] { EXPECT_EQ(F()->Strany.Popisky[1][1]->text(), QStringLiteral("S2x")); });
}

TEST_F(Stanice_, CisloZPolozky) {
    struct RPripad {
        const char* Text;
        std::int32_t Cislo;
    };
    // The number is read from the first opening bracket on. A missing closing one is accepted, so
    // "(12" gives 12, while no opening bracket, nothing inside, a letter or a leading space gives
    // -1. A sign counts as part of the number, so -3 comes back as it stands, and in x(3)y(4) the
    // first pair wins.
    const RPripad pripady[] = {{"(2) 12,5 - 12,9", 2}, {"(0) 1 - 2", 0}, {"(65535) x", 65535}, {"(12", 12},
                               {"() 1 - 2", -1},       {"2) 1 - 2", -1}, {"(a) 1", -1},        {"", -1},
                               {"x(3)y(4)", 3},        {"(-3) 1", -3},   {"( 3) 1", -1}};
    for (const RPripad& p : pripady)
        EXPECT_EQ(TStaniceForm::CisloZPolozky(QString::fromUtf8(p.Text)), p.Cislo) << p.Text;
}

TEST_F(Stanice_, KolejeSMezerouVCislechAOdebraniDruhePolozky) {
    TStanice* b = Stanice("B", 10);
    Propojit(Stanice("A", 0), b, 1);
    PridatKolej(b, 1, 9.7, 10.3);
    PridatKolej(b, 3, 12.5, 12.9);
    VOkne([this, b] {
        EXPECT_EQ(Polozky(F()->clbKoleje), (QStringList{"(1) 9,7 - 10,3", "(3) 12,5 - 12,9"}));
        // Row 1 of the list holds track 3, because slots 0 and 2 are empty. Taking the row for the
        // number would remove track 1, which the checks below would show.
        F()->clbKoleje->Vybrat(1);
        F()->btnOdebratKolej->click();
        EXPECT_EQ(Polozky(F()->clbKoleje), (QStringList{"(1) 9,7 - 10,3"}));
        EXPECT_FALSE(b->ExistujeKolej(3));
        EXPECT_TRUE(b->ExistujeKolej(1));
        // No selection: nothing happens.
        F()->clbKoleje->Vybrat(-1);
        F()->btnOdebratKolej->click();
        F()->btnUpravitKolej->click();
        EXPECT_TRUE(b->ExistujeKolej(1));
        F()->btnRychlostiL->click();
    });
    Skript.PriOkne([](TFormular& f) {
        // Slots 0 to 3: the empty ones have empty headings.
        const TUpravitelnaMrizka& m = *RychlostiForm->stgRychlosti;
        // One heading row and slots 0 to 3 make 5, so removing track 3 emptied its slot without
        // shortening the grid.
        ASSERT_EQ(m.PocetRadku(), 5);
        EXPECT_EQ(m.Bunka(0, 1), QString());
        EXPECT_EQ(m.Bunka(0, 2), QStringLiteral("1"));
        EXPECT_EQ(m.Bunka(0, 3), QString());
        EXPECT_EQ(m.Bunka(0, 4), QString()) << "track 3 was removed";
        f.close();
    });
    Upravit(b);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(Stanice_, NastupisteVeSlotech0A2MajiCisla1A3APridaniZaplniVolnySlot) {
    TStanice* b = Stanice("B", 10);
    PridatKolej(b, 1, 9.7, 10.3);
    TNastupiste* n0 = PridatNastupiste(b, 9.8, 9.9);
    PridatNastupiste(b, 9.1, 9.2);
    TNastupiste* n2 = PridatNastupiste(b, 10.1, 10.2);
    // Slot 1 is freed while slot 2 keeps its place. The number shown is the slot plus 1, so the
    // list reads 1 and 3.
    b->OdebratNastupiste(1);
    VOkne([&] {
        EXPECT_EQ(Polozky(F()->clbNastupiste), (QStringList{"(1) 9,8 - 9,9", "(3) 10,1 - 10,2"}));
        // "Editovat" and "Spojit" on the item numbered 3 act on slot 2.
        F()->clbNastupiste->Vybrat(1);
        F()->btnUpravitNastupiste->click();
        EXPECT_EQ(Polozky(F()->clbNastupiste), (QStringList{"(1) 9,8 - 9,9", "(3) 10,15 - 10,25"}));
        F()->clbKoleje->Vybrat(0);
        F()->clbNastupiste->Vybrat(1);
        F()->btnPriradit->click();
        EXPECT_EQ(b->Koleje[1]->Nastupiste, n2);
        // Adding fills the freed slot 1, so the new platform is numbered 2.
        F()->btnPridatNastupiste->click();
        EXPECT_EQ(Polozky(F()->clbNastupiste),
                  (QStringList{"(1) 9,8 - 9,9", "(2) 5 - 6", "(3) 10,15 - 10,25"}));
        // "-" on the item numbered 3 removes slot 2, and the track it served has no platform.
        F()->clbNastupiste->Vybrat(2);
        F()->btnOdebratNastupiste->click();
        EXPECT_EQ(Polozky(F()->clbNastupiste), (QStringList{"(1) 9,8 - 9,9", "(2) 5 - 6"}));
        EXPECT_EQ(b->Koleje[1]->Nastupiste, nullptr);
        // A cancelled new platform is not added.
        F()->btnPridatNastupiste->click();
        EXPECT_EQ(F()->clbNastupiste->Pocet(), 2);
    });
    // These serve the three platform windows in the order of the clicks above: the edit, the first
    // addition and the cancelled one.
    ZadatNastupiste(QStringLiteral("10,15"), QStringLiteral("10,25"));
    ZadatNastupiste(QStringLiteral("5"), QStringLiteral("6"));
    ZrusitOkno();
    Upravit(b);
    EXPECT_EQ(b->Nastupiste[0].get(), n0);
    // Removing the platform in the last slot leaves a null there and the size at 3, so code that
    // walks the slots has to test the pointers.
    ASSERT_EQ(b->Nastupiste.size(), 3u);
    EXPECT_EQ(b->Nastupiste[2], nullptr);
}

TEST_F(Stanice_, SpojeniBezVyberuHlasiZpravu) {
    TStanice* b = Stanice("B", 10);
    PridatKolej(b, 1, 9.7, 10.3);
    PridatNastupiste(b, 9.8, 9.9);
    Upravit(b, [this] {
        // The three clicks cover nothing chosen, just a track and just a platform. Both halves of
        // the pair are needed, so each click brings one message.
        F()->btnPriradit->click();
        F()->clbKoleje->Vybrat(0);
        F()->btnPriradit->click();
        F()->clbKoleje->Vybrat(-1);
        F()->clbNastupiste->Vybrat(0);
        F()->btnPriradit->click();
    });
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>(3, QStringLiteral("Nebyla vybrána kolej současně s nástupištěm.")));
    EXPECT_EQ(b->Koleje[1]->Nastupiste, nullptr);
}

TEST_F(Stanice_, PridaniKolejePoradiDialoguACislo) {
    TStanice* b = Stanice("B", 10);
    VOkne([this] { F()->btnPridatKolej->click(); });
    // Adding a track opens three windows in turn: the S end, the L end and then the track itself,
    // which already shows the ends entered before it.
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, UkoncujiciKolejForm);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("S-návěstidlo"));
        Vyplnit(f, QStringLiteral("9,6"), QStringLiteral("S2"));
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("L-návěstidlo"));
        Vyplnit(f, QStringLiteral("10,4"), QStringLiteral("L2"));
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(&f, StanicniKolejForm);
        EXPECT_EQ(StanicniKolejForm->ledCislo->text(), QStringLiteral("0"));
        EXPECT_EQ(StanicniKolejForm->lblNavS->text(), QStringLiteral("9,6 (S2)"));
        StanicniKolejForm->ledCislo->setText(QStringLiteral("2"));
        StanicniKolejForm->btnOk->click();
    });
    Upravit(b);
    ASSERT_TRUE(b->ExistujeKolej(2));
    EXPECT_DOUBLE_EQ(b->Koleje[2]->UkonceniS->Poloha, 9.6);
    EXPECT_EQ(b->Koleje[2]->UkonceniL->Oznaceni, "L2");
    EXPECT_EQ(b->Koleje[2]->Nastupiste, nullptr);
    EXPECT_EQ(b->RychlostiL.size(), 3u) << "rows for slots 0 to 2";
    // "&Cancel" of the station dialog does not undo the added track.
}

TEST_F(Stanice_, PridaniKolejeSeZrusenymiKonciAZrusenouKolejiAObsazenymCislem) {
    TStanice* b = Stanice("B", 10);
    PridatKolej(b, 1, 9.7, 10.3);
    // Kept to prove by identity that the refused number did not put a new object in place of track
    // 1.
    TStanicniKolej* puvodni = b->Koleje[1].get();
    // Makes a handler that enters the number and confirms. It keeps the bare pointer until the
    // window opens, so the text must live that long; string literals do.
    auto cislo = [](const char* paCislo) {
        return [paCislo](TFormular&) {
            StanicniKolejForm->ledCislo->setText(QString::fromLatin1(paCislo));
            StanicniKolejForm->btnOk->click();
        };
    };
    // Each click uses up three handlers, because a cancelled end does not stop the track window
    // from following. The three additions need the nine queued below, in groups of three.
    VOkne([this] {
        F()->btnPridatKolej->click();
        F()->btnPridatKolej->click();
        F()->btnPridatKolej->click();
        EXPECT_EQ(Polozky(F()->clbKoleje), (QStringList{"(1) 9,7 - 10,3", "(4) 0 - 0"}));
    });
    // Ends cancelled, track saved as 4: added with empty ends.
    ZrusitOkno();
    ZrusitOkno();
    Skript.PriOkne(cislo("4"));
    // The track dialog cancelled: nothing is added.
    ZrusitOkno();
    ZrusitOkno();
    Skript.PriOkne([](TFormular&) { StanicniKolejForm->btnCancel->click(); });
    // A number that is taken: the model's message, the old track stays.
    ZrusitOkno();
    ZrusitOkno();
    Skript.PriOkne(cislo("1"));
    Upravit(b);
    ASSERT_TRUE(b->ExistujeKolej(4));
    EXPECT_EQ(b->Koleje[4]->UkonceniS->Oznaceni, "");
    EXPECT_DOUBLE_EQ(b->Koleje[4]->UkonceniL->Poloha, 0);
    // This counts the tracks present, 1 and 4, and not the slots, which include empty ones.
    EXPECT_EQ(b->PocetKoleji(), 2);
    EXPECT_EQ(b->Koleje[1].get(), puvodni);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Kolej 1 již existuje!")});
}

TEST_F(Stanice_, CislaMimoRozsahSeNepridaji) {
    TStanice* b = Stanice("B", 10);
    VOkne([this] { F()->btnPridatKolej->click(); });
    ZrusitOkno();
    ZrusitOkno();
    Skript.PriOkne([](TFormular&) {
        // 70000 is above 65535. The message has to name the number as typed and not one cut to 16
        // bits, which would be 70000 - 65536 = 4464.
        StanicniKolejForm->ledCislo->setText(QStringLiteral("70000"));
        StanicniKolejForm->btnOk->click();
    });
    Upravit(b);
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Číslo koleje 70000 je mimo rozsah 0 až 65535.")});
    EXPECT_EQ(b->PocetKoleji(), 0);
    // A refused number must not stretch the slots either; the check would fail if empty ones had
    // been added on the way to it.
    EXPECT_TRUE(b->Koleje.empty());
}

TEST_F(Stanice_, UpravaKolejeNechaKolejPodStarymCislemARekneTo) {
    TStanice* b = Stanice("B", 10);
    PridatKolej(b, 1, 9.7, 10.3);
    PridatKolej(b, 2, 9.6, 10.4);
    TStanicniKolej* k2 = b->Koleje[2].get();
    VOkne([this] {
        F()->clbKoleje->Vybrat(1);
        F()->btnUpravitKolej->click();
        EXPECT_EQ(Polozky(F()->clbKoleje), (QStringList{"(1) 9,7 - 10,3", "(2) 9,5 - 10,4"}));
        EXPECT_EQ(F()->clbKoleje->Vybrana(), -1) << "the list is filled anew";
    });
    Skript.PriOkne([](TFormular&) {
        EXPECT_EQ(StanicniKolejForm->ledCislo->text(), QStringLiteral("2"));
        // This opens the window of the S end from inside the track window, so its handler comes
        // next in the queue although the track window is still open.
        StanicniKolejForm->bbnNavS->click();
        StanicniKolejForm->ledCislo->setText(QStringLiteral("5"));
        StanicniKolejForm->btnOk->click();
    });
    Skript.PriOkne([](TFormular& f) { Vyplnit(f, QStringLiteral("9,5"), QStringLiteral("S2")); });
    Upravit(b);
    // The same object is changed in place: the new end at 9,5 holds, while the typed number 5 is
    // dropped with a message.
    EXPECT_EQ(b->Koleje[2].get(), k2);
    EXPECT_FALSE(b->ExistujeKolej(5));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral(
                                 "Číslo existující koleje se nemění; kolej zůstává pod číslem 2.")});
}

TEST_F(Stanice_, UlozeniNazvuAPolohyAZruseni) {
    TStanice* b = Rozvetvena();
    PridatKolej(b, 1, 9.7, 10.3);
    // Cancel: name and position stay, a removed track stays removed.
    EXPECT_EQ(Upravit(b,
                      [this] {
                          EXPECT_EQ(F()->ledNazev->text(), QStringLiteral("B"));
                          EXPECT_EQ(F()->ledPoloha->text(), QStringLiteral("10"));
                          F()->ledNazev->setText(QStringLiteral("Jiná"));
                          F()->ledPoloha->setText(QStringLiteral("11"));
                          F()->clbKoleje->Vybrat(0);
                          F()->btnOdebratKolej->click();
                      }),
              TVysledek::Zrusit);
    EXPECT_EQ(b->Nazev, "B");
    EXPECT_DOUBLE_EQ(b->Poloha, 10);
    // Removal acts on the station at once, so the cancel that keeps the name and position does not
    // bring track 1 back.
    EXPECT_EQ(b->PocetKoleji(), 0);

    EXPECT_EQ(Upravit(
                  b,
                  [this] {
                      F()->ledNazev->setText(QStringLiteral("Horní Lhota"));
                      F()->ledPoloha->setText(QStringLiteral("10,75"));
                  },
                  true),
              TVysledek::Ok);
    EXPECT_EQ(b->Nazev, "Horní Lhota");
    EXPECT_DOUBLE_EQ(b->Poloha, 10.75);

    // A point where the separator is a comma: the name is saved, the position stays, result OK.
    EXPECT_EQ(Upravit(
                  b,
                  [this] {
                      F()->ledNazev->setText(QStringLiteral("Lhota"));
                      F()->ledPoloha->setText(QStringLiteral("12.5"));
                  },
                  true),
              TVysledek::Ok);
    EXPECT_EQ(b->Nazev, "Lhota");
    EXPECT_DOUBLE_EQ(b->Poloha, 10.75);
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Hodnota 12.5 není platná!")});
}

TEST_F(Stanice_, MrizkyStranOteviraji) {
    TStanice* b = Rozvetvena();
    PridatKolej(b, 1, 9.7, 10.3);
    VOkne([this] {
        F()->btnRychlostiL->click();
        F()->btnRychlostiS->click();
        F()->btnVyhybkyL->click();
        F()->btnVyhybkyS->click();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Rychlosti (L)"));
        // Row 2 is slot 1, after the heading and the empty slot 0, and column 1 is the first line
        // track, so 50 lands in RychlostiL[1][0].
        PsatDoBunky(*RychlostiForm->stgRychlosti, 1, 2, QStringLiteral("50"));
        f.close();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(RychlostiForm->stgRychlosti->PocetSloupcu(), 4);
        PsatDoBunky(*RychlostiForm->stgRychlosti, 3, 2, QStringLiteral("40"));
        f.close();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Poslední výhybky (L)"));
        PsatDoBunky(*VyhybkyForm->stgPolohy, 1, 2, QStringLiteral("9,85"));
        f.close();
    });
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Poslední výhybky (S)"));
        PsatDoBunky(*VyhybkyForm->stgPolohy, 2, 2, QStringLiteral("10,2"));
        f.close();
    });
    Upravit(b);
    // Whole rows are compared, so the cells nobody typed into must still be 0. On the S side 40
    // from column 3 sits at index 2, and 10,2 from column 2 at index 1. The station window was
    // cancelled, and the values stay all the same.
    EXPECT_EQ(b->RychlostiL[1], (std::vector<std::int32_t>{50}));
    EXPECT_EQ(b->RychlostiS[1], (std::vector<std::int32_t>{0, 0, 40}));
    EXPECT_EQ(b->VyhybkyL[1], (std::vector<double>{9.85}));
    EXPECT_EQ(b->VyhybkyS[1], (std::vector<double>{0, 10.2, 0}));
}
