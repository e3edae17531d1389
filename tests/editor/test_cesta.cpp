// Picking a route in the editor and Cesta > Editovat of the main window: the start, the reachable
// points, the end, every message, "Zrušit", and what the main window takes over.
#include "Editor.h"

class VyberCesty : public EditorTrati {
protected:
    std::vector<QString> Polozky() const {
        std::vector<QString> out;
        for (int i = 0; i < F->clbStanice->Pocet(); ++i)
            out.push_back(F->clbStanice->Text(i));
        return out;
    }

    std::vector<std::string> Body(const RCesta& paCesta) const {
        std::vector<std::string> out;
        for (const RDopravnaCesty& d : paCesta.Dopravny)
            out.push_back(d.Dopravna->Nazev);
        return out;
    }
};

TEST_F(VyberCesty, CelaCestaSeVsemiZpravami) {
    NacistTrat(TestovaciData("priklad.csv")); // A, H1 (hradlo), B; A - H1 - B with the halt Z1
    VybiratCestu([&] {
        EXPECT_EQ(Stav, 15);
        EXPECT_TRUE(E->gbCesta->isVisible());
        EXPECT_FALSE(E->gbVlozit->isVisible());
        EXPECT_FALSE(E->gbPropojit->isVisible());
        EXPECT_FALSE(E->gbUpravit->isVisible());
        EXPECT_FALSE(E->gbOdstranit->isVisible());

        // A block post is no start; the state stays.
        Pohyb(150, 75);
        EXPECT_EQ(Okraj(150, 75), Cerna) << "a block post is not highlighted as a start";
        KlikNa(1);
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Musíte vybrat stanici nebo odbočku.")});
        EXPECT_EQ(Stav, 15);
        Pohyb(150, 25);
        EXPECT_EQ(Pixel(130, 25), Cervena) << "a possible start under the mouse";

        KlikNa(0);
        EXPECT_EQ(Stav, 16);
        EXPECT_EQ(CestaZacatek, 0);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{0, 1, 2}));
        for (const int y : {25, 125})
            EXPECT_EQ(Pixel(130, y), Cervena) << y;
        EXPECT_EQ(Okraj(150, 75), Cervena);
        Pohyb(150, 125);
        EXPECT_EQ(Pixel(130, 125), Zelena) << "a reachable end under the mouse";

        Skript.Zpravy.clear();
        KlikNa(1);
        KlikNa(0);
        EXPECT_EQ(Skript.Zpravy,
                  (std::vector<QString>{QStringLiteral("Musíte vybrat stanici nebo odbočku."),
                                        QStringLiteral("Počáteční a koncová dopravna nesmí být stejné.")}));
        EXPECT_EQ(E->ModalniVysledek(), TVysledek::Zadny) << "the editor stays open";
        EXPECT_EQ(Stav, 16);

        KlikNa(2);
        EXPECT_EQ(E->ModalniVysledek(), TVysledek::Ok);
        EXPECT_EQ(Stav, 0);
        EXPECT_EQ(CestaKonec, 2);
        EXPECT_TRUE(E->Dosazitelne.empty());
        // The route in olive.
        EXPECT_EQ(Pixel(130, 25), Olivova);
        EXPECT_EQ(Okraj(150, 75), Olivova);
        EXPECT_EQ(Pixel(150, 100), Olivova);
    });
    EXPECT_EQ(Skript.Zpravy.size(), 2u);
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"A", "H1", "B"}));
    ASSERT_EQ(F->Cesta.Useky.size(), 2u);
    for (const RUsekCesty& u : F->Cesta.Useky)
        EXPECT_EQ(u.Kolej, 1);
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("A"));
    EXPECT_EQ(F->lblDo->text(), QStringLiteral("B"));
    EXPECT_EQ(Polozky(), (std::vector<QString>{QStringLiteral("A"), QStringLiteral("Z1"),
                                               QStringLiteral("H1"), QStringLiteral("B")}));
    for (int i = 0; i < F->clbStanice->Pocet(); ++i)
        EXPECT_FALSE(F->clbStanice->Zaskrtnuto(i));

    // The other way round: backwards along the sections, the halt stays after its section's start.
    VybiratCestu([&] {
        KlikNa(2);
        KlikNa(0);
    });
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"B", "H1", "A"}));
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("B"));
    EXPECT_EQ(Polozky(), (std::vector<QString>{QStringLiteral("B"), QStringLiteral("H1"),
                                               QStringLiteral("Z1"), QStringLiteral("A")}));
}

TEST_F(VyberCesty, CestaPresDveHradlaKOdbocce) {
    TStanice* s = Vlozit<TStanice>("S", 0);
    THradlo* h = Vlozit<THradlo>("H", 3);
    THlaska* k = Vlozit<THlaska>("K", 6);
    TOdbocka* o = Vlozit<TOdbocka>("O", 9);
    TStanice* t = Vlozit<TStanice>("T", 12);
    Spojit(s, h, 2);
    Spojit(h, k, 2);
    Spojit(k, o, 2);
    Spojit(o, t);
    Rozlozit();
    VybiratCestu([&] {
        KlikNa(0);
        KlikNa(3);
    });
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"S", "H", "K", "O"}));
    ASSERT_EQ(F->Cesta.Useky.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(F->Cesta.Useky[i].Kolej, 1);
        EXPECT_EQ(F->Cesta.Useky[i].Usek->PocatecniDopravna, F->Cesta.Dopravny[i].Dopravna);
        EXPECT_EQ(F->Cesta.Useky[i].Usek->KoncovaDopravna, F->Cesta.Dopravny[i + 1].Dopravna);
    }
    for (const RDopravnaCesty& d : F->Cesta.Dopravny)
        EXPECT_EQ(d.Kolej, 1);
    EXPECT_EQ(F->lblDo->text(), QStringLiteral("O"));
    EXPECT_EQ(Polozky(), (std::vector<QString>{QStringLiteral("S"), QStringLiteral("H"), QStringLiteral("K"),
                                               QStringLiteral("O")}));
}

TEST_F(VyberCesty, KonecMimoDosahANoveVybranyZacatek) {
    // Two lines that do not meet: A - B and C - D.
    TStanice* a = Vlozit<TStanice>("A", 0);
    TStanice* b = Vlozit<TStanice>("B", 5);
    TStanice* c = Vlozit<TStanice>("C", 10);
    TStanice* d = Vlozit<TStanice>("D", 15);
    Spojit(a, b);
    Spojit(c, d);
    Rozlozit();
    VybiratCestu([&] {
        KlikNa(0);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{0, 1}));
        KlikNa(2);
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral(
                                     "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.")});
        EXPECT_EQ(Stav, 16);
        EXPECT_EQ(Pixel(130, 125), Cerna) << "not reachable: not red";
        // Začátek, then another start: its own reachable set replaces the first.
        E->btnZacatek->click();
        EXPECT_EQ(Stav, 15);
        KlikNa(2);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{2, 3}));
        EXPECT_EQ(Pixel(130, 25), Cerna);
        EXPECT_EQ(Pixel(130, 125), Cervena);
        KlikNa(3);
    });
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"C", "D"}));
}

TEST_F(VyberCesty, DosazitelnyKonecBezCestyNechaEditorOtevreny) {
    // B - A runs against the positions: A reaches B only backwards, but B lies after A.
    TStanice* a = Vlozit<TStanice>("A", 0);
    TStanice* b = Vlozit<TStanice>("B", 5);
    Spojit(b, a);
    Rozlozit();
    VybiratCestu([&] {
        KlikNa(0);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{0, 1}));
        KlikNa(1);
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Cestu se nepodařilo najít.")});
        EXPECT_EQ(E->ModalniVysledek(), TVysledek::Zadny);
        EXPECT_EQ(Stav, 16);
        EXPECT_TRUE(E->Cesta.Dopravny.empty());
        EXPECT_TRUE(E->Cesta.Useky.empty());
    });
    // Closed with the close box: the main window takes nothing.
    EXPECT_TRUE(F->Cesta.Useky.empty());
    EXPECT_TRUE(F->lblZ->text().isEmpty());
}

TEST_F(VyberCesty, ZrusitNechaPredchoziCestuABereSeznamZastaveni) {
    NacistTrat(TestovaciData("priklad.csv"));
    VybiratCestu([&] {
        KlikNa(0);
        KlikNa(2);
    });
    const RCesta predchozi = F->Cesta;
    ASSERT_EQ(predchozi.Useky.size(), 2u);
    F->clbStanice->NastavitZaskrtnuti(1, true);

    VybiratCestu([&] {
        EXPECT_TRUE(E->Cesta.Dopravny.empty()) << "every opening starts a new route";
        KlikNa(0);
        E->btnZrusitCestu->click();
        EXPECT_EQ(E->ModalniVysledek(), TVysledek::Ok);
        EXPECT_EQ(Stav, 0);
        EXPECT_EQ(CestaZacatek, -1);
        EXPECT_EQ(CestaKonec, -1);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{0, 1, 2})) << "the reachable points stay red";
        EXPECT_EQ(Pixel(130, 125), Cervena);
    });
    EXPECT_EQ(F->clbStanice->Pocet(), 0);
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"A", "H1", "B"}));
    EXPECT_EQ(F->Cesta.Useky[0].Usek, predchozi.Useky[0].Usek);
    EXPECT_EQ(F->lblZ->text(), QStringLiteral("A"));
    EXPECT_EQ(F->lblDo->text(), QStringLiteral("B"));

    // After Zrušit there is no start: Konec and a click say so.
    VybiratCestu([&] {
        E->btnKonec->click();
        EXPECT_EQ(Stav, 16);
        KlikNa(2);
        EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrána počáteční dopravna.")});
        EXPECT_EQ(E->ModalniVysledek(), TVysledek::Zadny);
        // The close box: Cancel, and the main window keeps everything.
    });
    EXPECT_EQ(Body(F->Cesta), (std::vector<std::string>{"A", "H1", "B"}));
}

TEST_F(VyberCesty, KonecHnedPoStartuProgramu) {
    // The start index is 0 at program start, with nothing reachable.
    NacistTrat(TestovaciData("priklad.csv"));
    EXPECT_EQ(CestaZacatek, 0);
    VybiratCestu([&] {
        E->btnKonec->click();
        KlikNa(2);
    });
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral(
                                 "Koncová stanice nebo odbočka musí být v dosahu počáteční stanice.")});
    EXPECT_TRUE(F->Cesta.Useky.empty());
}

TEST_F(VyberCesty, BezTratiNeotevreEditor) {
    F->miCestaEditovat->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vytvořena žádná trať.")});
    EXPECT_TRUE(Skript.NadpisyOken.empty());
}

TEST_F(VyberCesty, OdstranenyZacatekNeukazujeJinam) {
    // A start picked and the editor left without an end; then points are removed in the editor.
    // The start and the reachable points must not denote other points, or places past the end.
    NacistTrat(TestovaciData("priklad.csv"));
    VybiratCestu([&] { KlikNa(2); }); // B as the start; closed without an end
    EXPECT_EQ(CestaZacatek, 2);
    Editovat([&] {
        E->btnOdstranitDopravnu->click();
        KlikNa(0); // A: B moves down to index 1
        EXPECT_EQ(CestaZacatek, 1);
        EXPECT_EQ(E->Dosazitelne, (std::vector<int>{1, 0}));
        E->btnOdstranitDopravnu->click();
        KlikNa(1); // B itself
        EXPECT_EQ(CestaZacatek, -1);
        EXPECT_TRUE(E->Dosazitelne.empty());
    });
    VybiratCestu([&] {
        E->btnKonec->click();
        KlikNa(0);
    });
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrána počáteční dopravna.")});
}
