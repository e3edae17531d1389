// The schematic: its layout from the model, the drawing, the picking by the mouse, dragging, and
// the bitmap that follows the window.
#include "Editor.h"
#include "editor/clObrazTrati.h"

namespace {

QString Trat(const char* paSoubor) {
    return QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/") + QString::fromLatin1(paSoubor);
}

} // namespace

TEST(ObrazTrati, StredZaokrouhlujePolovinyKSudemu) {
    const struct {
        int A, B, Stred;
    } pripady[] = {{0, 1, 0}, {1, 2, 2}, {3, 4, 4}, {-1, 0, 0}, {-3, -2, -2}, {150, 301, 226}, {10, 20, 15}};
    for (const auto& p : pripady)
        EXPECT_EQ(Stred(p.A, p.B), p.Stred) << p.A << " " << p.B;
}

TEST(ObrazTrati, VyberNejblizsihoPrvniZeStejneVzdalenych) {
    EXPECT_EQ(NajitNejblizsi(TObrazyDopraven{}, 10, 10), -1);
    EXPECT_EQ(NajitNejblizsi(TObrazyUseku{}, 10, 10), -1);

    TObrazyDopraven jedna{{nullptr, 150, 25}};
    for (const auto& [x, y] : {std::pair{0, 0}, {150, 25}, {-5000, 9000}, {465, 465}})
        EXPECT_EQ(NajitNejblizsi(jedna, x, y), 0);

    // (100, 100) lies 50 from the first two and the fourth; the first of them wins.
    TObrazyDopraven obrazy{{nullptr, 50, 100}, {nullptr, 150, 100}, {nullptr, 100, 200}, {nullptr, 100, 50}};
    EXPECT_EQ(NajitNejblizsi(obrazy, 100, 100), 0);
    EXPECT_EQ(NajitNejblizsi(obrazy, 101, 100), 1);
    EXPECT_EQ(NajitNejblizsi(obrazy, 100, 74), 3);
    EXPECT_EQ(NajitNejblizsi(obrazy, 100, 151), 2);

    // Two sections between the same two points share one pick point: the first is picked.
    TObrazyUseku useky{{nullptr, 150, 50, 0, 1}, {nullptr, 150, 100, 1, 2}, {nullptr, 150, 50, 0, 1}};
    EXPECT_EQ(NajitNejblizsi(useky, 150, 50), 0);
    EXPECT_EQ(NajitNejblizsi(useky, 400, 60), 0);
    EXPECT_EQ(NajitNejblizsi(useky, 150, 80), 1);
}

TEST_F(EditorTrati, RozlozeniVzorkoveTratiDoJednohoSloupce) {
    NacistTrat(Trat("lesna_kamenec.csv"));
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_EQ(E->Trat, Main.Trat.get());
    const auto dopravny = Main.Trat->Dopravny.Prvky();
    ASSERT_EQ(E->ObrazyDopraven.size(), 13u);
    for (size_t i = 0; i < dopravny.size(); ++i) {
        EXPECT_EQ(E->ObrazyDopraven[i].Dopravna, dopravny[i]);
        EXPECT_EQ(E->ObrazyDopraven[i].X, 150);
        EXPECT_EQ(E->ObrazyDopraven[i].Y, 25 + 50 * static_cast<int>(i));
    }
    EXPECT_EQ(E->ObrazyDopraven[9].Y, 475) << "the tenth lies below the 465 pixels of the picture";
    ASSERT_EQ(E->ObrazyUseku.size(), 12u);
    OveritShodu();
    for (const RObrazUseku& u : E->ObrazyUseku) {
        const RObrazDopravny& a = E->ObrazyDopraven[static_cast<size_t>(u.Zacatek)];
        const RObrazDopravny& b = E->ObrazyDopraven[static_cast<size_t>(u.Konec)];
        EXPECT_EQ(u.X, 150);
        EXPECT_EQ(u.Y, (a.Y + b.Y) / 2); // places 50 apart: the sum is even
    }
    // The branch: Skalka (index 5) - Lomnička (index 12), midpoint of 275 and 625.
    const RObrazUseku& odbocna = E->ObrazyUseku[7];
    EXPECT_EQ(odbocna.Usek->KoncovaDopravna->Nazev, "Lomnička");
    EXPECT_EQ(odbocna.Zacatek, 5);
    EXPECT_EQ(odbocna.Konec, 12);
    EXPECT_EQ(odbocna.Y, 450);
}

TEST_F(EditorTrati, RozlozeniPrazdneTratiOhlasiPrazdneSeznamy) {
    Main.NovaTrat();
    Rozlozit();
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{QStringLiteral("Seznam je prázdný!"),
                                                   QStringLiteral("Seznam je prázdný!")}));
    EXPECT_TRUE(E->ObrazyDopraven.empty());
    const QImage& obraz = E->imgTrat->Obraz();
    ASSERT_EQ(obraz.size(), QSize(465, 465));
    for (int y = 0; y < obraz.height(); y += 7)
        for (int x = 0; x < obraz.width(); x += 7)
            ASSERT_EQ(Pixel(x, y), Bila) << x << "," << y;

    // Points without sections: the sections' walk alone reports.
    Skript.Zpravy.clear();
    Vlozit<TStanice>("A", 0);
    Vlozit<THradlo>("H", 1);
    Rozlozit();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Seznam je prázdný!")});
    EXPECT_EQ(E->ObrazyDopraven.size(), 2u);
    EXPECT_TRUE(E->ObrazyUseku.empty());

    // Handing over without layout forgets the old schematic and says nothing.
    Skript.Zpravy.clear();
    E->NastavitTrat(Main.Trat.get(), false);
    EXPECT_TRUE(E->ObrazyDopraven.empty());
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_EQ(Pixel(130, 25), Bila);
}

TEST_F(EditorTrati, ZnackyDopravenAUsekyNaSvychMistech) {
    TStanice* a = Vlozit<TStanice>("A", 0);
    TOdbocka* o = Vlozit<TOdbocka>("O", 2);
    THradlo* h = Vlozit<THradlo>("H", 4);
    THlaska* k = Vlozit<THlaska>("K", 6);
    Spojit(a, o);
    Spojit(o, h);
    Spojit(h, k);
    Rozlozit();
    // A station: the square (130, 5)-(170, 45), its right and lower edges at 169 and 44.
    for (int y = 5; y <= 44; ++y) {
        ASSERT_EQ(Pixel(130, y), Cerna) << y;
        ASSERT_EQ(Pixel(169, y), Cerna) << y;
        ASSERT_EQ(Pixel(170, y), Bila) << y;
    }
    EXPECT_EQ(Pixel(150, 5), Cerna);
    EXPECT_EQ(Pixel(150, 4), Bila);
    EXPECT_EQ(Pixel(150, 25), Bila) << "filled with the white brush";
    // A junction: the square (140, 65)-(160, 85).
    EXPECT_EQ(Pixel(140, 75), Cerna);
    EXPECT_EQ(Pixel(159, 75), Cerna);
    EXPECT_EQ(Pixel(139, 75), Bila);
    EXPECT_EQ(Pixel(145, 84), Cerna);
    // A block post: a circle in the square (140, 115)-(160, 135), its left point on column 140.
    EXPECT_EQ(Okraj(150, 125), Cerna);
    EXPECT_EQ(Pixel(150, 125), Bila);
    EXPECT_EQ(Pixel(141, 116), Bila) << "a circle, not a square";
    EXPECT_EQ(Pixel(138, 125), Bila);
    // The section A - O from A's lower edge (y 45) to O's upper edge (y 65), its end pixel not drawn.
    for (int y = 45; y < 65; ++y)
        ASSERT_EQ(Pixel(150, y), Cerna) << y;
    EXPECT_EQ(Pixel(149, 55), Bila);
    // O - H from 85 to 115, H - K from 135 to 165.
    EXPECT_EQ(Pixel(150, 100), Cerna);
    EXPECT_EQ(Pixel(150, 150), Cerna);
    // The names stand beside the station square's top-right corner, for every kind.
    auto textVRadku = [&](int x1, int x2, int y1, int y2) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (Pixel(x, y) != Bila)
                    return true;
        return false;
    };
    EXPECT_TRUE(textVRadku(172, 190, 3, 16));
    EXPECT_FALSE(textVRadku(150, 171, 0, 3));
    EXPECT_TRUE(textVRadku(172, 190, 153, 166)) << "the name of K at (172, 153)";
}

TEST_F(EditorTrati, ZvyrazneniPodleStavuABarvyCesty) {
    TStanice* a = Vlozit<TStanice>("A", 0);
    TStanice* b = Vlozit<TStanice>("B", 2);
    Spojit(a, b);
    Rozlozit();
    // No command: nothing is highlighted.
    Pohyb(150, 20);
    EXPECT_EQ(VybranaDopravna, 0);
    EXPECT_EQ(VybranyUsek, 0);
    EXPECT_EQ(Pixel(130, 25), Cerna);

    // Removing a point: the point under the mouse goes green, and back to black when left.
    E->btnOdstranitDopravnu->click();
    Pohyb(150, 20);
    EXPECT_EQ(Pixel(130, 25), Zelena);
    Pohyb(150, 80);
    EXPECT_EQ(VybranaDopravna, 1);
    EXPECT_EQ(Pixel(130, 25), Cerna);
    EXPECT_EQ(Pixel(130, 75), Zelena);

    // Editing a section: the section under the mouse.
    E->btnUpravitUsek->click();
    Pohyb(150, 50);
    EXPECT_EQ(Pixel(150, 50), Zelena);
    EXPECT_EQ(Pixel(130, 75), Cerna);

    // The route's colours: olive for the route, red for the reachable points; the highlight wins.
    E->Cesta.Dopravny = {{a, 1}, {b, 1}};
    E->Cesta.Useky = {{E->ObrazyUseku[0].Usek, 1}};
    E->Dosazitelne = {1};
    E->Prekreslit();
    EXPECT_EQ(Pixel(130, 25), Olivova);
    EXPECT_EQ(Pixel(130, 75), Cervena);
    EXPECT_EQ(Pixel(150, 50), Olivova);
    E->KresliDopravnu(0, BarvaNormalni);
    EXPECT_EQ(Pixel(130, 25), Olivova) << "the route colour wins over black";
    E->KresliDopravnu(1, BarvaVyber);
    EXPECT_EQ(Pixel(130, 75), Zelena);
    E->KresliUsek(0, BarvaVyber);
    EXPECT_EQ(Pixel(150, 50), Zelena);
    // Indexes outside the arrays draw nothing.
    E->KresliDopravnu(2, BarvaVyber);
    E->KresliUsek(-1, BarvaVyber);
    E->KresliUsek(1, BarvaVyber);
}

TEST_F(EditorTrati, ObrazekRosteSOknem) {
    NacistTrat(Trat("lesna_kamenec.csv"));
    Editovat([&] {
        ASSERT_EQ(E->imgTrat->Obraz().size(), QSize(465, 465));
        EXPECT_EQ(Pixel(130, 460), Cerna) << "the upper part of the tenth point's square";
        E->NastavitVelikostKlienta(TTratForm::SirkaNavrhu + 100, 700);
        EXPECT_EQ(E->imgTrat->geometry(), QRect(0, 0, 565, 700));
        ASSERT_EQ(E->imgTrat->Obraz().size(), QSize(565, 700));
        // The tenth point (y 475) and the twelfth and thirteenth (stations) are drawn whole now,
        // the eleventh (a block post) too.
        for (int i : {9, 11, 12}) {
            const int y = 25 + 50 * i;
            EXPECT_EQ(Pixel(130, y), Cerna) << i;
            EXPECT_EQ(Pixel(130, y + 19), Cerna) << i;
        }
        EXPECT_EQ(Okraj(150, 525), Cerna);
        // Right and lower groups keep their distance to the edges; the route group its place.
        EXPECT_EQ(E->gbOdstranit->pos(), QPoint(572, 408 + 235));
        EXPECT_EQ(E->gbVlozit->pos(), QPoint(572, 216 + 235));
        EXPECT_EQ(E->gbCesta->pos(), QPoint(472, 136));
        Pohyb(150, 610);
        EXPECT_EQ(VybranaDopravna, 12);
        // Shrinking takes the picture back, and its bitmap with it.
        E->NastavitVelikostKlienta(TTratForm::SirkaNavrhu, TTratForm::VyskaNavrhu);
        EXPECT_EQ(E->imgTrat->Obraz().size(), QSize(465, 465));
        EXPECT_EQ(Pixel(130, 25), Cerna);
    });
}

TEST_F(EditorTrati, TazeniPravymTlacitkemPosouvaDopravnuAJejiUseky) {
    NacistTrat(TestovaciData("priklad.csv"));
    // A (150, 25), H1 (150, 75), B (150, 125); sections A-H1 and H1-B.
    ASSERT_EQ(E->ObrazyUseku.size(), 2u);
    EXPECT_EQ(E->ObrazyUseku[0].Y, 50);
    Pohyb(150, 25, Qt::RightButton);
    Pohyb(300, 25, Qt::RightButton);
    EXPECT_EQ(E->ObrazyDopraven[0].X, 300);
    EXPECT_EQ(E->ObrazyDopraven[0].Y, 25);
    // The first section of the list starts at A: its pick point follows, halves to even.
    EXPECT_EQ(E->ObrazyUseku[0].X, 225);
    EXPECT_EQ(E->ObrazyUseku[0].Y, 50);
    EXPECT_EQ(E->ObrazyUseku[1].X, 150);
    Pohyb(301, 26, Qt::RightButton);
    EXPECT_EQ(E->ObrazyUseku[0].X, 226) << "(301 + 150) / 2 = 225,5";
    EXPECT_EQ(E->ObrazyUseku[0].Y, 50) << "(26 + 75) / 2 = 50,5";
    // The picture is drawn anew: A's square at its new place, none at the old one.
    EXPECT_EQ(Pixel(281, 26), Cerna);
    EXPECT_EQ(Pixel(130, 25), Bila);
    // A move without the right button only picks.
    Pohyb(150, 25);
    EXPECT_EQ(E->ObrazyDopraven[0].X, 301);

    // Each move takes the point nearest to the mouse: a jump past H1 carries H1 along, not A.
    Pohyb(301, 26, Qt::RightButton);
    Pohyb(160, 76, Qt::RightButton);
    EXPECT_EQ(E->ObrazyDopraven[0].X, 301);
    EXPECT_EQ(E->ObrazyDopraven[1].X, 160);
    EXPECT_EQ(E->ObrazyDopraven[1].Y, 76);
    EXPECT_EQ(E->ObrazyUseku[0].X, Stred(301, 160));
    EXPECT_EQ(E->ObrazyUseku[1].X, Stred(160, 150));
    EXPECT_EQ(E->ObrazyUseku[1].Y, Stred(76, 125));
}

TEST_F(EditorTrati, PrazdneSchemaNicNevybere) {
    Main.NovaTrat();
    E->NastavitTrat(Main.Trat.get(), false);
    for (TTlacitko* b : {E->btnOdstranitDopravnu, E->btnOdstranitUsek, E->btnUpravitDopravnu,
                         E->btnUpravitUsek, E->btnPropojit}) {
        b->click();
        Klik(100, 100);
        EXPECT_EQ(VybranaDopravna, -1);
        EXPECT_EQ(VybranyUsek, -1);
        EXPECT_NE(Stav, 0) << "a click on nothing does not end the command";
    }
    Pohyb(100, 100, Qt::RightButton);
    EXPECT_EQ(Pixel(100, 100), Bila);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(EditorTrati, OdebraniObrazuDopravnyBereVsechnyJejiUseky) {
    // S has three sections, two of them next to each other at the head of the array.
    TStanice* s = Vlozit<TStanice>("S", 0);
    TStanice* x = Vlozit<TStanice>("X", 1);
    TStanice* y = Vlozit<TStanice>("Y", 2);
    TStanice* z = Vlozit<TStanice>("Z", 3);
    Spojit(s, x);
    Spojit(s, y);
    Spojit(x, y);
    Spojit(z, s);
    Spojit(y, z);
    Rozlozit();
    ASSERT_EQ(E->ObrazyUseku.size(), 5u);
    E->OdebratObrazDopravny(0);
    ASSERT_EQ(E->ObrazyUseku.size(), 2u);
    for (const RObrazUseku& u : E->ObrazyUseku) {
        EXPECT_NE(u.Usek->PocatecniDopravna, s);
        EXPECT_NE(u.Usek->KoncovaDopravna, s);
    }
    // X, Y, Z are now 0, 1, 2.
    EXPECT_EQ(E->ObrazyUseku[0].Zacatek, 0);
    EXPECT_EQ(E->ObrazyUseku[0].Konec, 1);
    EXPECT_EQ(E->ObrazyUseku[1].Zacatek, 1);
    EXPECT_EQ(E->ObrazyUseku[1].Konec, 2);
    EXPECT_EQ(E->ObrazyDopraven[0].Dopravna, x);
    EXPECT_EQ(E->ObrazyDopraven[0].Y, 75) << "the places keep their coordinates";
    EXPECT_EQ(Pixel(130, 25), Bila);

    E->OdebratObrazUseku(1);
    ASSERT_EQ(E->ObrazyUseku.size(), 1u);
    EXPECT_EQ(E->ObrazyUseku[0].Konec, 1);
    E->OdebratObrazUseku(5); // nothing there
    EXPECT_EQ(E->ObrazyUseku.size(), 1u);
}
