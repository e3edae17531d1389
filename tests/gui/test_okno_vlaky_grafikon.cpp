// Vlak > Grafikon vlaků… of the Vlaky window: the diagram of the computed list with its
// conflicts, the train selected in the list highlighted there and a train clicked there selected in
// the list, and the diagram following a moved departure with its view kept.
#include "PripravaOken.h"
#include "app/fVlaky.h"
#include "result/PlochaGrafikonu.h"
#include "result/TabulkaKonfliktu.h"
#include "result/fGrafikon.h"
#include "vlaky/dmVlaky.h"

#include <QTableWidget>
#include <QTest>

namespace {

class GrafikonVlakuZOkna : public PripravaOken {
protected:
    void SetUp() override {
        PripravaOken::SetUp();
        NacistTrat(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
        NacistNormativ(QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"));
        F->miVlaky->trigger();
        V = VlakyForm;
        ASSERT_NE(V, nullptr);
        // Two passenger trains meeting on the single track, and a freight train after the first.
        RSeznamVlaku s;
        s.Trat = "lesna_kamenec.csv";
        auto vlak = [&](const char* paCislo, const char* paZ, const char* paDo, int paOdjezd, bool paOsobni) {
            RVlak v;
            v.Cislo = paCislo;
            v.Odjezd = paOdjezd;
            v.Data.Osobni = paOsobni;
            v.Body = {{paZ, {}, {}, {}}, {paDo, {}, {}, {}}};
            s.Vlaky.push_back(v);
        };
        vlak("Os 5201", "Horní Lesná", "Kamenice", 7 * 3600, true);
        vlak("Os 5202", "Kamenice", "Horní Lesná", 7 * 3600 + 300, true);
        vlak("Pn 6201", "Horní Lesná", "Kamenice", 7 * 3600 + 600, false);
        const QString soubor = Docasna.filePath(QStringLiteral("den.csv"));
        ASSERT_TRUE(UlozitVlaky(s, soubor.toStdString()).Uspech);
        Skript.Soubor(soubor);
        V->miNacist->trigger();
        Skript.Zpravy.clear();
        ASSERT_EQ(V->Seznam().Vlaky.size(), 3u);
        V->miPocitatVse->trigger();
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    }

    TVlakyForm* V = nullptr;
};

TEST_F(GrafikonVlakuZOkna, ShowsTheListFollowsItAndPicksTrainsBothWays) {
    ASSERT_FALSE(V->Konflikty().Konflikty.empty());
    V->Vybrat(1);
    V->miGrafikon->trigger();
    TGrafikonForm* g = V->GrafikonForm;
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isVisible());
    g->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Grafikon vlaků – den.csv"));
    const RPopisGrafikonu& p = g->Plocha->Popis();
    ASSERT_EQ(p.Jizdy.size(), 3u);
    EXPECT_EQ(p.Jizdy[2].Cislo, "Pn 6201");
    EXPECT_EQ(p.Jizdy[2].Barva, BarvaNakladnihoVlaku);
    EXPECT_EQ(p.Jizdy[1].Pocatek, 7 * 3600 + 300);
    EXPECT_EQ(p.Zvyraznena, 1u); // the train selected in the list
    EXPECT_EQ(g->tblKonflikty->rowCount(), static_cast<int>(V->Konflikty().Konflikty.size()));
    EXPECT_EQ(g->tblKonflikty->item(0, 0)->toolTip().toStdString(), V->Konflikty().Konflikty[0].Zprava);

    // Selecting in the list highlights; clicking a line in the diagram selects in the list.
    V->Vybrat(0);
    EXPECT_EQ(g->Plocha->Popis().Zvyraznena, 0u);
    const TRozvrzeniGrafikonu r = g->Plocha->Rozvrzeni();
    const RJizdaGrafikonu& pn = g->Plocha->Popis().Jizdy[2];
    const QPointF od(r.X(pn.Pocatek + pn.Body[0].Odjezd), r.Y(pn.Body[0].Poloha));
    const QPointF po(r.X(pn.Pocatek + pn.Body[1].Prijezd), r.Y(pn.Body[1].Poloha));
    QTest::mouseClick(g->Plocha, Qt::LeftButton, {}, ((od + po) / 2).toPoint());
    EXPECT_EQ(V->Vybrany(), 2);
    EXPECT_EQ(g->Plocha->Popis().Zvyraznena, 2u);

    // A departure moved in the list: the diagram follows at once, its view kept.
    g->UkazatKonflikt(0);
    const RPohledGrafikonu pohled = g->Plocha->Pohled();
    V->ledOdjezd->setText(QStringLiteral("8:00"));
    V->ledOdjezdExit();
    ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    EXPECT_EQ(g->Plocha->Popis().Jizdy[2].Pocatek, 8 * 3600);
    EXPECT_EQ(g->Plocha->Pohled().OdCasu, pohled.OdCasu);
    EXPECT_EQ(g->Plocha->Pohled().DoCasu, pohled.DoCasu);
    EXPECT_EQ(g->tblKonflikty->rowCount(), static_cast<int>(V->Konflikty().Konflikty.size()));
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY"))
        g->grab().save(QString::fromLocal8Bit(snimky) + "/okno_grafikonu_vlaku_z_okna.png");
}

// The sample working day: its deliberate conflict listed and marked, picking it shows its place.
// JIZDOMER_SNIMKY=folder keeps the picture of the whole day that the README shows.
TEST_F(GrafikonVlakuZOkna, TheSampleDayWithItsConflict) {
    Skript.Soubor(QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec_vlaky.csv"));
    V->miNacist->trigger();
    Skript.Zpravy.clear();
    ASSERT_GE(V->Seznam().Vlaky.size(), 40u);
    V->miPocitatVse->trigger();
    ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    ASSERT_FALSE(V->Konflikty().Konflikty.empty());
    V->Vybrat(-1);
    V->miGrafikon->trigger();
    TGrafikonForm* g = V->GrafikonForm;
    ASSERT_NE(g, nullptr);
    g->resize(1400, 860);
    QCoreApplication::processEvents();
    const RPopisGrafikonu& p = g->Plocha->Popis();
    EXPECT_EQ(p.Jizdy.size(), V->Seznam().Vlaky.size());
    ASSERT_EQ(g->tblKonflikty->rowCount(), static_cast<int>(V->Konflikty().Konflikty.size()));
    const RKonflikt& k = V->Konflikty().Konflikty[0];
    g->tblKonflikty->selectRow(0);
    const RPohledGrafikonu v = g->Plocha->Pohled();
    EXPECT_LE(v.OdCasu, k.Od);
    EXPECT_GE(v.DoCasu, k.Do);
    EXPECT_LE(v.OdPolohy, k.PolohaOd);
    EXPECT_GE(v.DoPolohy, k.PolohaDo);
    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY")) {
        g->grab().save(QString::fromLocal8Bit(snimky) + "/grafikon_vlaku_konflikt.png");
        // The whole day, the conflict's row still picked and one train highlighted.
        g->Prizpusobit();
        V->Vybrat(k.Vlak1);
        QCoreApplication::processEvents();
        g->grab().save(QString::fromLocal8Bit(snimky) + "/grafikon_vlaky.png");
    }
}

TEST_F(GrafikonVlakuZOkna, WithoutALineItSaysSo) {
    Main.ZrusitTrat();
    V->miGrafikon->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_EQ(Skript.Zpravy[0], QStringLiteral("Není vytvořena trať!"));
    Skript.Zpravy.clear();
    EXPECT_EQ(V->GrafikonForm, nullptr);
}

} // namespace
