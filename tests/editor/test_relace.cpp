// A whole session through the windows: a new line from Trať > Editovat, three stations inserted
// through their dialog, two sections connected with their signals, speed boards added in the
// section dialog, a route picked with the mouse, and Počítat on it.
#include "Editor.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fStanice.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fUkonceniKoleje.h"
#include "model/clRychlostnik.h"
#include "model/clTratovaKolej.h"
#include "storage/Cisla.h"

namespace {

template <class T> T* Okno(TFormular& paFormular) {
    auto* okno = dynamic_cast<T*>(&paFormular);
    EXPECT_NE(okno, nullptr) << "unexpected window " << paFormular.objectName().toStdString();
    return okno;
}

QString Km(double paPoloha) {
    return QString::fromStdString(RealNaText(paPoloha));
}

} // namespace

class Relace : public EditorTrati {
protected:
    // Station paNazev at paPoloha with track 1 ending 0.3 km either side, inserted at (x, y).
    void VlozitStanici(const char* paNazev, double paPoloha, int paX, int paY) {
        E->btnVlozitStanici->click();
        Skript.PriOkne([=, this](TFormular& f) {
            auto* s = Okno<TStaniceForm>(f);
            ASSERT_NE(s, nullptr);
            s->ledNazev->setText(QString::fromUtf8(paNazev));
            s->ledPoloha->setText(Km(paPoloha));
            for (const double konec : {paPoloha - 0.3, paPoloha + 0.3})
                Skript.PriOkne([konec](TFormular& f) {
                    auto* u = Okno<TUkoncujiciKolejForm>(f);
                    ASSERT_NE(u, nullptr);
                    u->ledPoloha->setText(Km(konec));
                    u->btnOk->click();
                });
            Skript.PriOkne([](TFormular& f) {
                auto* k = Okno<TStanicniKolejForm>(f);
                ASSERT_NE(k, nullptr);
                k->ledCislo->setText(QStringLiteral("1"));
                k->btnOk->click();
            });
            s->btnPridatKolej->click();
            s->btnOk->click();
        });
        Klik(paX, paY);
    }

    void Navestidlo(double paPoloha, const char* paOznaceni) {
        Skript.PriOkne([=](TFormular& f) {
            auto* n = Okno<TKryjiciDopravnuForm>(f);
            ASSERT_NE(n, nullptr);
            n->ledPoloha->setText(Km(paPoloha));
            n->ledOznaceni->setText(QString::fromLatin1(paOznaceni));
            n->btnOk->click();
        });
    }

    void Rychlostnik(double paPoloha, int paRychlost) {
        Skript.PriOkne([=](TFormular& f) {
            auto* r = Okno<TRychlostnikForm>(f);
            ASSERT_NE(r, nullptr);
            r->ledPoloha->setText(Km(paPoloha));
            r->ledRychlost->setText(QString::number(paRychlost));
            r->btnOk->click();
        });
    }
};

TEST_F(Relace, TriStaniceDvaUsekyCestaAVypocet) {
    // Trať > Editovat without a line: a new one.
    Skript.Odpovedet(true);
    Editovat([&] {
        VlozitStanici("Horní", 0, 150, 40);
        VlozitStanici("Střední", 5, 150, 160);
        VlozitStanici("Dolní", 10, 150, 280);
        ASSERT_EQ(E->ObrazyDopraven.size(), 3u);

        for (int i = 0; i < 2; ++i) {
            E->btnPropojit->click();
            Navestidlo(5.0 * (i + 1) - 0.2, "L");
            Navestidlo(5.0 * i + 0.2, "S");
            KlikDole(i);
            KlikNahore(i + 1);
        }
        ASSERT_EQ(E->ObrazyUseku.size(), 2u);

        // The first section's speed boards: 30 from km 1 towards the end, 50 from km 4 back.
        E->btnUpravitUsek->click();
        Skript.PriOkne([&](TFormular& f) {
            auto* u = Okno<TTratovyUsekForm>(f);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->windowTitle(), QStringLiteral("Traťový úsek: Horní - Střední"));
            Rychlostnik(1, 30);
            u->btnRychlostnik1L->click();
            Rychlostnik(4, 50);
            u->btnRychlostnik1S->click();
            u->btnOk->click();
        });
        Klik(E->ObrazyUseku[0].X, E->ObrazyUseku[0].Y);
    });
    EXPECT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    ASSERT_TRUE(Main.Trat);
    ASSERT_EQ(Main.Trat->Dopravny.Pocet(), 3);
    ASSERT_EQ(Main.Trat->Useky.Pocet(), 2);
    OveritShodu();
    TTratovyUsek* prvni = Main.Trat->Useky.Prvky()[0];
    EXPECT_EQ(prvni->PocatecniDopravna->Nazev, "Horní");
    EXPECT_EQ(prvni->KoncovaDopravna->Nazev, "Střední");
    EXPECT_DOUBLE_EQ(prvni->Koleje[1]->NavestidloL->Poloha, 4.8);
    ASSERT_EQ(prvni->Koleje[1]->NavestiL.Pocet(), 1);
    ASSERT_EQ(prvni->Koleje[1]->NavestiS.Pocet(), 1);
    auto* r = static_cast<TRychlostnik*>(prvni->Koleje[1]->NavestiL.Prvni());
    EXPECT_EQ(r->Rychlost, 30);
    EXPECT_DOUBLE_EQ(r->Poloha, 1);

    // Cesta > Editovat: Horní to Dolní, stopping in Střední.
    VybiratCestu([&] {
        KlikNa(0);
        KlikNa(2);
    });
    ASSERT_EQ(F->Cesta.Dopravny.size(), 3u);
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("Horní"));
    EXPECT_EQ(F->lblDo->text(), QStringLiteral("Dolní"));
    ASSERT_EQ(F->clbStanice->Pocet(), 3);
    EXPECT_EQ(F->clbStanice->Text(1), QStringLiteral("Střední"));
    F->clbStanice->NastavitZaskrtnuti(1, true);

    NacistNormativ(QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
    F->ledVaha->setText(QStringLiteral("300"));
    F->ledDelkaVlaku->setText(QStringLiteral("100"));
    for (int i = 0; i < 5; ++i) // Horní, Horní - Střední, Střední, Střední - Dolní, Dolní
        Skript.ZadatKolej({QStringLiteral("1")});
    F->miPocitat->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    EXPECT_FALSE(F->imgGrafikon->JePrazdny());

    // The same run through the computation: every station is timed, the train stops in Střední,
    // and the 30 km/h board holds the train back: 4 km at 30 km/h take 480 s alone, where the whole
    // section at the set 80 km/h would take under 300 s.
    TSituace situace(300, 100, 80, true, 0.35, 0.5, 0, 0, 60, 30, Main.Normativ.get(), F->Cesta, {"Střední"});
    situace.Trat = Main.Trat.get();
    RJizdniRad rady = VytvoritJizdniRad(*Main.Trat);
    Vypocet.Vypocitat(situace, rady);
    ASSERT_EQ(rady.size(), 3u);
    EXPECT_EQ(rady[0].Odjezd, 0);
    EXPECT_EQ(rady[1].Odjezd - rady[1].Prijezd, 60);
    EXPECT_GE(rady[1].Prijezd, 480);
    EXPECT_GT(rady[2].Prijezd, rady[1].Odjezd);
}
