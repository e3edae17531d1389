// The speed profile window after Situace > Počítat on the sample line: the menu item follows the
// computation, pointing at a segment tells its reason, a click selects it, exports and print.
#include "PripravaOken.h"
#include "app/fCisloKoleje.h"
#include "model/clStanice.h"
#include "result/PlochaGrafikonu.h"
#include "result/fGrafikon.h"
#include "result/fProfil.h"

#include <QBuffer>
#include <QLabel>
#include <QPdfWriter>
#include <QTest>

namespace {

class OknoProfilu : public PripravaOken {
protected:
    void SetUp() override {
        PripravaOken::SetUp();
        NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
        NacistNormativ(QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
    }

    void Spocitat() {
        VybratCestu("Horní Lesná", "Kamenice");
        size_t otazek = F->Cesta.Useky.size();
        for (const RDopravnaCesty& d : F->Cesta.Dopravny)
            otazek += dynamic_cast<TStanice*>(d.Dopravna) != nullptr;
        for (size_t i = 0; i < otazek; ++i)
            Skript.PriOkne([](TFormular& f) { dynamic_cast<TCisloKolejeForm&>(f).btnOk->click(); });
        F->miPocitat->trigger();
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    }
};

TEST_F(OknoProfilu, MenuItemOpensTheProfileAndPointingExplainsASegment) {
    EXPECT_EQ(F->miProfil->text(), QStringLiteral("&Rychlostní profil…"));
    EXPECT_FALSE(F->miProfil->isEnabled());
    Spocitat();
    ASSERT_TRUE(F->miProfil->isEnabled());
    F->miProfil->trigger();
    TProfilForm* p = F->ProfilForm;
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    p->resize(1000, 560);
    QCoreApplication::processEvents();
    const RPopisProfilu& popis = p->Plocha->Popis();
    ASSERT_GT(popis.Useky.size(), 2u);

    // The pointer over the middle of the second segment: its explanation below the chart.
    const QRectF plocha(p->Plocha->rect());
    const TRozvrzeniProfilu r(popis, plocha);
    const RVysvetleniUseku& e = popis.Useky[1].Vysvetleni;
    const QPoint bod(static_cast<int>(r.X((e.Zacatek + e.Konec) / 2)), static_cast<int>(r.Pole.center().y()));
    QTest::mouseMove(p->Plocha, bod);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->lblVysvetleni->text().contains(QString::fromStdString(e.TextDuvodu)))
        << p->lblVysvetleni->text().toStdString();

    // A click selects it and tells its stretch.
    std::optional<std::pair<double, double>> vybrany;
    p->PriVyberuUseku = [&](double a, double b) { vybrany = {a, b}; };
    QTest::mouseClick(p->Plocha, Qt::LeftButton, {}, bod);
    EXPECT_EQ(p->Plocha->Vybrany, std::optional<size_t>(1));
    ASSERT_TRUE(vybrany);
    EXPECT_EQ(vybrany->first, e.Zacatek);
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        p->grab().save(QString::fromLocal8Bit(snimky) + "/okno_profilu.png");

    // Printing draws one page.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter zarizeni(&buffer);
        EXPECT_EQ(p->VykreslitTisk(zarizeni), 1);
    }
    EXPECT_TRUE(pdf.startsWith("%PDF"));

    // A new line takes the item away.
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    EXPECT_FALSE(F->miProfil->isEnabled());
}

TEST_F(OknoProfilu, KliknutyUsekSeVyznaciVGrafikonu) {
    Spocitat();
    F->miProfil->trigger();
    TProfilForm* p = F->ProfilForm;
    ASSERT_NE(p, nullptr);
    p->resize(1000, 560);
    QCoreApplication::processEvents();
    const RPopisProfilu& popis = p->Plocha->Popis();
    ASSERT_GT(popis.Useky.size(), 2u);
    const RVysvetleniUseku& e = popis.Useky[1].Vysvetleni;
    const TRozvrzeniProfilu r(popis, QRectF(p->Plocha->rect()));
    const QPoint bod(static_cast<int>(r.X((e.Zacatek + e.Konec) / 2)), static_cast<int>(r.Pole.center().y()));

    // The diagram window opens with the picked stretch marked in it.
    QTest::mouseClick(p->Plocha, Qt::LeftButton, {}, bod);
    ASSERT_NE(F->GrafikonForm, nullptr);
    EXPECT_TRUE(F->GrafikonForm->isVisible());
    TPlochaGrafikonu* g = F->GrafikonForm->Plocha;
    ASSERT_TRUE(g->Zvyrazneni());
    EXPECT_EQ(g->Zvyrazneni()->first, e.Zacatek);
    EXPECT_EQ(g->Zvyrazneni()->second, e.Konec);

    // The mark shows: inside the band the picture differs from the unmarked one, outside not.
    g->resize(900, 500);
    const QImage oznaceny = g->grab().toImage();
    const auto zvyrazneni = g->Zvyrazneni();
    g->ZvyraznitUsek(std::nullopt);
    const QImage cisty = g->grab().toImage();
    const TRozvrzeniGrafikonu rg = g->Rozvrzeni();
    const int yPasu = static_cast<int>((rg.Y(zvyrazneni->first) + rg.Y(zvyrazneni->second)) / 2);
    const int x = static_cast<int>(rg.Pole.center().x());
    EXPECT_NE(oznaceny.pixel(x, yPasu), cisty.pixel(x, yPasu));
    EXPECT_EQ(oznaceny.pixel(x, static_cast<int>(rg.Pole.bottom()) - 1),
              cisty.pixel(x, static_cast<int>(rg.Pole.bottom()) - 1));
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        oznaceny.save(QString::fromLocal8Bit(snimky) + "/grafikon_s_usekem.png");

    // A new computation takes the mark away.
    g->ZvyraznitUsek(zvyrazneni);
    F->GrafikonForm->NastavitVysledek(F->GrafikonForm->Vysledek());
    EXPECT_FALSE(g->Zvyrazneni());
}

} // namespace
