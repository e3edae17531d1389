// The window "Vlaky" on the sample line: trains taken from the main window, copied, renamed,
// moved in time, removed and sorted; the list saved and loaded; its unsaved changes asked about
// before they would be lost; a bad file told without losing the list shown.
#include "PripravaOken.h"
#include "app/Nastaveni.h"
#include "app/fCisloKoleje.h"
#include "app/fVlaky.h"
#include "editor/fTrat.h"
#include "model/clStanice.h"
#include "vlaky/dmVlaky.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

namespace {

const QString Trat = QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv");
const QString Normativ = QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv");

QByteArray Obsah(const QString& paSoubor) {
    QFile f(paSoubor);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << paSoubor.toStdString();
    return f.readAll();
}

void Zapsat(const QString& paSoubor, const QByteArray& paObsah) {
    QFile f(paSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(paObsah);
}

} // namespace

class OknoVlaku : public PripravaOken {
protected:
    void SetUp() override {
        PripravaOken::SetUp();
        V = VlakyForm;
        ASSERT_NE(V, nullptr);
        NacistTrat(Trat);
        NacistNormativ(Normativ);
        F->miVlaky->trigger();
    }

    // The main window's route from paZ to paDo with the stops ticked, then Přidat; the new train
    // gets paCislo and paOdjezd through its fields.
    void Pridat(const char* paZ, const char* paDo, const QString& paCislo, const QString& paOdjezd,
                std::initializer_list<const char*> paZastavky = {}, bool paOsobni = true) {
        VybratCestu(paZ, paDo);
        (paOsobni ? F->rbOsobni : F->rbNakladni)->click();
        for (const char* z : paZastavky) {
            bool nalezen = false;
            for (int i = 0; i < F->clbStanice->Pocet(); ++i)
                if (F->clbStanice->Text(i) == QString::fromUtf8(z)) {
                    F->clbStanice->NastavitZaskrtnuti(i, true);
                    nalezen = true;
                }
            ASSERT_TRUE(nalezen) << z;
        }
        const size_t pred = V->Seznam().Vlaky.size();
        V->miPridat->trigger();
        ASSERT_EQ(V->Seznam().Vlaky.size(), pred + 1);
        ASSERT_EQ(V->Vybrany(), static_cast<int>(pred));
        V->ledCislo->setText(paCislo);
        V->ledCisloExit();
        V->ledOdjezd->setText(paOdjezd);
        V->ledOdjezdExit();
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    }

    // Three trains: two passenger trains of both directions and a freight train.
    void TriVlaky() {
        Pridat("Horní Lesná", "Kamenec", QStringLiteral("Os 5203"), QStringLiteral("7:05"),
               {"Bukovec", "Stará Ves", "Dolní Žleby"});
        Pridat("Kamenec", "Horní Lesná", QStringLiteral("Os 5204"), QStringLiteral("06:40:30"), {"Bukovec"});
        Pridat("Horní Lesná", "Kamenec", QStringLiteral("Pn 66410"), QStringLiteral("9:00"), {}, false);
    }

    QString Bunka(int paRadek, int paSloupec) const {
        const QTableWidgetItem* b = V->stgVlaky->item(paRadek, paSloupec);
        return b ? b->text() : QString();
    }

    QStringList Cisla() const {
        QStringList c;
        for (int r = 0; r < V->stgVlaky->rowCount(); ++r)
            c << Bunka(r, 0);
        return c;
    }

    // Uložit jako into the temporary folder, its message taken off the record.
    QString UlozitJako(const char* paJmeno) {
        const QString soubor = Docasna.filePath(QString::fromLatin1(paJmeno));
        Skript.Soubor(soubor);
        V->miUlozitJako->trigger();
        EXPECT_EQ(Skript.Zpravy.size(), 1u);
        if (!Skript.Zpravy.empty()) {
            EXPECT_EQ(Skript.Zpravy.back(),
                      QStringLiteral("Seznam vlaků byl uložen do souboru %1.").arg(soubor));
        }
        Skript.Zpravy.clear();
        return soubor;
    }

    TVlakyForm* V = nullptr;
};

TEST_F(OknoVlaku, VlakyZHlavnihoOknaKopieOdebraniARazeni) {
    EXPECT_EQ(F->miVlaky->text(), QStringLiteral("&Vlaky…"));
    EXPECT_TRUE(V->isVisible());
    EXPECT_EQ(V->windowTitle(), QStringLiteral("Vlaky – Nový seznam"));
    TriVlaky();
    EXPECT_EQ(V->windowTitle(), QStringLiteral("Vlaky – Nový seznam *"));
    const QStringList radek0 = {Bunka(0, 0), Bunka(0, 1), Bunka(0, 2), Bunka(0, 3), Bunka(0, 4)};
    EXPECT_EQ(radek0,
              (QStringList{QStringLiteral("Os 5203"), QStringLiteral("osobní"), QStringLiteral("Horní Lesná"),
                           QStringLiteral("Kamenec"), QStringLiteral("07:05:00")}));
    EXPECT_EQ(Bunka(1, 2), QStringLiteral("Kamenec"));
    EXPECT_EQ(Bunka(1, 4), QStringLiteral("06:40:30"));
    EXPECT_EQ(Bunka(2, 1), QStringLiteral("nákladní"));

    // The chain holds every traffic point of the route; a ticked stop keeps the dwell of its kind,
    // the others are passed.
    const RVlak& os = V->Seznam().Vlaky[0];
    std::vector<std::string> nazvy;
    for (const RBodVlaku& b : os.Body)
        nazvy.push_back(b.Nazev);
    EXPECT_EQ(nazvy, (std::vector<std::string>{"Horní Lesná", "Lesná-Paseky", "Ovčín", "Hájenka", "Bukovec",
                                               "Stará Ves", "Na Vrších", "Dolní Žleby", "Žleby-Výhledy",
                                               "Skalka", "Pasník", "Kamenec-Předměstí", "Kamenec"}));
    ASSERT_EQ(os.Body.size(), 13u);
    EXPECT_EQ(os.Body[1].Pobyt, 0);
    EXPECT_FALSE(os.Body[4].Pobyt);
    EXPECT_EQ(os.Body[4].Kolej, 1);
    EXPECT_EQ(os.Body[4].KolejUseku, 1);
    EXPECT_FALSE(os.Body[5].Pobyt);
    EXPECT_EQ(os.Body[6].Pobyt, 0);
    EXPECT_FALSE(os.Body[6].Kolej) << "a block post has no station track";
    EXPECT_FALSE(os.Body.front().Pobyt);
    EXPECT_FALSE(os.Body.back().Pobyt);
    EXPECT_FALSE(os.Body.back().KolejUseku);
    // The other way the halts come in running order too; a freight train has none in its chain.
    EXPECT_EQ(V->Seznam().Vlaky[1].Body[1].Nazev, "Kamenec-Předměstí");
    EXPECT_EQ(V->Seznam().Vlaky[2].Body.size(), 8u);

    // A copy follows its train: the number raised by 2, an hour later.
    V->Vybrat(0);
    V->miKopirovat->trigger();
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Os 5205"),
                                    QStringLiteral("Os 5204"), QStringLiteral("Pn 66410")}));
    EXPECT_EQ(Bunka(1, 4), QStringLiteral("08:05:00"));
    EXPECT_EQ(V->Vybrany(), 1);

    V->miRaditOdjezdClick();
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5204"), QStringLiteral("Os 5203"),
                                    QStringLiteral("Os 5205"), QStringLiteral("Pn 66410")}));
    EXPECT_EQ(V->Vybrany(), 2) << "the selection stays with its train";
    V->miRaditCisloClick();
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Os 5204"),
                                    QStringLiteral("Os 5205"), QStringLiteral("Pn 66410")}));

    V->Vybrat(1);
    V->miOdebrat->trigger();
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Os 5205"),
                                    QStringLiteral("Pn 66410")}));
    EXPECT_EQ(V->Vybrany(), 1);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(OknoVlaku, PoleVlakuOdmitajiChybnyTextANicNemeni) {
    TriVlaky();
    V->Vybrat(1);
    const struct {
        TPole* Pole;
        const char* Text;
        const char* Zprava;
    } pripady[] = {
        {V->ledCislo, "  ", "Vlak nemá číslo."},
        {V->ledCislo, "Os 5203", "Vlak Os 5203 už v seznamu je."},
        {V->ledOdjezd, "25:00",
         "„25:00“ není platný čas odjezdu; zadejte ho jako hh:mm:ss, například 07:05:00."},
        {V->ledOdjezd, "7.30",
         "„7.30“ není platný čas odjezdu; zadejte ho jako hh:mm:ss, například 07:05:00."},
        {V->ledOdjezd, "", "„“ není platný čas odjezdu; zadejte ho jako hh:mm:ss, například 07:05:00."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        Skript.Zpravy.clear();
        p.Pole->setText(QString::fromUtf8(p.Text));
        if (p.Pole == V->ledCislo)
            V->ledCisloExit();
        else
            V->ledOdjezdExit();
        ASSERT_EQ(Skript.Zpravy.size(), 1u);
        EXPECT_EQ(Skript.Zpravy[0].toStdString(), p.Zprava);
        EXPECT_EQ(V->ledCislo->text(), QStringLiteral("Os 5204"));
        EXPECT_EQ(V->ledOdjezd->text(), QStringLiteral("06:40:30"));
        EXPECT_EQ(V->Seznam().Vlaky[1].Cislo, "Os 5204");
        EXPECT_EQ(V->Seznam().Vlaky[1].Odjezd, 6 * 3600 + 40 * 60 + 30);
    }
    // A character the file cannot hold in a field is refused by the file's own rule.
    Skript.Zpravy.clear();
    V->ledCislo->setText(QStringLiteral("Os;1"));
    V->ledCisloExit();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("Číslo vlaku"))) << Skript.Zpravy[0].toStdString();
    EXPECT_EQ(V->Seznam().Vlaky[1].Cislo, "Os 5204");

    // A command from the menu takes what is typed first (a menu takes no focus from the field),
    // and a refused text stops it.
    Skript.Zpravy.clear();
    V->ledOdjezd->setText(QStringLiteral("9:30"));
    V->miRaditOdjezd->trigger();
    EXPECT_EQ(V->Seznam().Vlaky.back().Cislo, "Os 5204");
    EXPECT_EQ(V->Seznam().Vlaky.back().Odjezd, 9 * 3600 + 30 * 60);
    V->ledCislo->setText(QStringLiteral("Os 5203"));
    V->miOdebrat->trigger();
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{QStringLiteral("Vlak Os 5203 už v seznamu je.")}));
    EXPECT_EQ(V->Seznam().Vlaky.size(), 3u);
}

TEST_F(OknoVlaku, PrevzitZHlavnihoOknaMeniJenDataACestu) {
    TriVlaky();
    V->Vybrat(0);
    // A dwell of its own at Bukovec (as from a file) stays while Bukovec is still a stop.
    const_cast<RVlak&>(V->Seznam().Vlaky[0]).Body[4].Pobyt = 90;
    VybratCestu("Horní Lesná", "Dolní Žleby");
    F->rbOsobni->click();
    for (int i = 0; i < F->clbStanice->Pocet(); ++i)
        F->clbStanice->NastavitZaskrtnuti(i, F->clbStanice->Text(i) == QStringLiteral("Bukovec"));
    F->ledVaha->setText(QStringLiteral("240"));
    V->miPrevzit->trigger();
    ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    const RVlak& v = V->Seznam().Vlaky[0];
    EXPECT_EQ(v.Cislo, "Os 5203");
    EXPECT_EQ(v.Odjezd, 7 * 3600 + 5 * 60);
    EXPECT_EQ(v.Data.Vaha, 240);
    EXPECT_EQ(v.Body.back().Nazev, "Dolní Žleby");
    EXPECT_EQ(Bunka(0, 3), QStringLiteral("Dolní Žleby"));
    ASSERT_EQ(v.Body[4].Nazev, "Bukovec");
    EXPECT_EQ(v.Body[4].Pobyt, 90);

    // A field the computation would refuse refuses the train too; nothing changes.
    F->ledVaha->setText(QStringLiteral("abc"));
    V->miPrevzit->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_EQ(Skript.Zpravy[0],
              QStringLiteral("Vlak se z hlavního okna nepodařilo převzít: 'abc' není platné celé číslo."));
    EXPECT_EQ(V->Seznam().Vlaky[0].Data.Vaha, 240);

    // Without a route there is nothing to take.
    Skript.Zpravy.clear();
    F->ZahoditCestu();
    V->miPridat->trigger();
    EXPECT_EQ(Skript.Zpravy, (std::vector<QString>{QStringLiteral("Není vybrána cesta!")}));
    EXPECT_EQ(V->Seznam().Vlaky.size(), 3u);
}

TEST_F(OknoVlaku, UlozeniANacteniTamAZpet) {
    TriVlaky();
    const QString soubor = UlozitJako("vlaky.csv");
    EXPECT_FALSE(V->Zmeneny());
    EXPECT_EQ(V->windowTitle(), QStringLiteral("Vlaky – vlaky.csv"));
    EXPECT_EQ(V->Seznam().Trat, "lesna_kamenec.csv");
    const RCteniVlaku cteni = NacistVlaky(soubor.toStdString());
    ASSERT_TRUE(cteni.Uspech) << cteni.Chyba;
    EXPECT_TRUE(cteni.Hlaseni.empty());
    ASSERT_EQ(cteni.Seznam.Vlaky.size(), 3u);
    EXPECT_EQ(cteni.Seznam.Vlaky[1].Cislo, "Os 5204");
    EXPECT_TRUE(Obsah(soubor).startsWith("JizdomerVlaky;1\r\ntrat;lesna_kamenec.csv\r\n"));

    V->miNovyClick();
    EXPECT_TRUE(V->Seznam().Vlaky.empty());
    EXPECT_EQ(V->stgVlaky->rowCount(), 0);
    Skript.Soubor(soubor);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_EQ(Skript.Zpravy[0],
              QStringLiteral("Seznam vlaků byl načten ze souboru %1 (vlaků: 3).").arg(soubor));
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Os 5204"),
                                    QStringLiteral("Pn 66410")}));
    EXPECT_EQ(V->SouborVlaku(), soubor);
    EXPECT_FALSE(V->Zmeneny());
    Skript.Zpravy.clear();
    // Saved again unchanged, the same bytes.
    const QByteArray puvodni = Obsah(soubor);
    const QString druhy = UlozitJako("znovu.csv");
    EXPECT_EQ(Obsah(druhy), puvodni);
    EXPECT_EQ(Skript.Dialogy.back().Filtr, TVlakyForm::FiltrSouboru);
}

TEST_F(OknoVlaku, ChybnySouborSeOhlasiANicSeNeztrati) {
    TriVlaky();
    const QString soubor = UlozitJako("vlaky.csv");
    const QByteArray dobry = Obsah(soubor);

    // A file that is no train list replaces nothing.
    const QString spatny = Docasna.filePath(QStringLiteral("spatny.csv"));
    Zapsat(spatny, "TStanice\r\nHorní Lesná;0;3;2\r\n");
    Skript.Soubor(spatny);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(
        QStringLiteral("Seznam vlaků se ze souboru %1 nepodařilo načíst (").arg(spatny)))
        << Skript.Zpravy[0].toStdString();
    EXPECT_EQ(V->Seznam().Vlaky.size(), 3u);
    EXPECT_EQ(V->SouborVlaku(), soubor);

    // A record refused and a list of another line: the others read, each told with its line.
    Skript.Zpravy.clear();
    const QString cast = Docasna.filePath(QStringLiteral("cast.csv"));
    QByteArray text = dobry;
    text.replace("trat;lesna_kamenec.csv", "trat;jina.csv");
    text.replace("Os 5204;osobní;", "Os 5204;rychlík;");
    Zapsat(cast, text);
    Skript.Soubor(cast);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    const QStringList radky = Skript.Zpravy[0].split(QLatin1Char('\n'));
    ASSERT_EQ(radky.size(), 3) << Skript.Zpravy[0].toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("Seznam vlaků byl načten ze souboru %1 (vlaků: 2).").arg(cast));
    EXPECT_EQ(radky[1],
              QStringLiteral("Seznam patří k trati jina.csv, načtena je však trať lesna_kamenec.csv."));
    EXPECT_TRUE(radky[2].startsWith(QStringLiteral("Řádek 4: "))) << radky[2].toStdString();
    EXPECT_TRUE(radky[2].endsWith(QStringLiteral("Vlak se nenačetl."))) << radky[2].toStdString();
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Pn 66410")}));

    // Uložit over that file would drop the refused record: it asks, and Ne keeps the file.
    Skript.Zpravy.clear();
    Skript.Odpovedet(false);
    V->miUlozit->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Přepsat soubor"));
    EXPECT_EQ(Obsah(cast), text);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

namespace {
enum class ECesta { ZavritProgram, NacistSeznam, NacistTrat };
}

TEST_F(OknoVlaku, OtazkaNaZmenyNaKazdeCeste) {
    const QString dalsi = Docasna.filePath(QStringLiteral("dalsi.csv"));
    // Another line: the same points under another file name, so that the list's trains run on it.
    const QString jinaTrat = Docasna.filePath(QStringLiteral("jina_trat.csv"));
    ASSERT_TRUE(QFile::copy(Trat, jinaTrat));
    for (const ECesta cesta : {ECesta::ZavritProgram, ECesta::NacistSeznam, ECesta::NacistTrat})
        for (const TVysledek odpoved : {TVysledek::Ok, TVysledek::Ne, TVysledek::Zrusit, TVysledek::Zadny}) {
            SCOPED_TRACE(testing::Message()
                         << "cesta " << static_cast<int>(cesta) << ", odpověď " << static_cast<int>(odpoved));
            V->ZavritSeznam();
            TriVlaky();
            QFile::remove(Docasna.filePath(QStringLiteral("vlaky.csv")));
            const QString soubor = UlozitJako("vlaky.csv");
            if (cesta == ECesta::NacistSeznam && !QFile::exists(dalsi))
                QFile::copy(soubor, dalsi);
            const QByteArray puvodni = Obsah(soubor);
            V->Vybrat(2);
            V->miOdebrat->trigger();
            ASSERT_TRUE(V->Zmeneny());
            Skript.Dotazy.clear();
            Skript.Zpravy.clear();

            const bool dale = odpoved == TVysledek::Ok || odpoved == TVysledek::Ne;
            bool pokracoval = false;
            switch (cesta) {
            case ECesta::ZavritProgram:
                Skript.UlozitZmeny(odpoved);
                F->show();
                pokracoval = F->close();
                break;
            case ECesta::NacistSeznam:
                Skript.UlozitZmeny(odpoved);
                if (dale)
                    Skript.Soubor(dalsi);
                V->miNacist->trigger();
                pokracoval = V->SouborVlaku() == dalsi;
                break;
            case ECesta::NacistTrat: {
                // The line itself is unchanged: its own question comes first, as it always did.
                // Whether the list is lost is known once the file is chosen, so the dialog comes
                // before the list's question.
                Skript.Odpovedet(true);
                Skript.UlozitZmeny(odpoved);
                const QString jina = F->SouborTrate == Trat ? jinaTrat : Trat;
                const QString pred = F->SouborTrate;
                Skript.Soubor(jina);
                F->miTratNacist->trigger();
                pokracoval = V->Seznam().Vlaky.empty();
                EXPECT_EQ(F->SouborTrate, dale ? jina : pred);
                break;
            }
            }
            ASSERT_TRUE(Skript.VseZodpovezeno());
            const size_t otazka = cesta == ECesta::NacistTrat ? 1 : 0;
            ASSERT_EQ(Skript.Dotazy.size(), otazka + 1);
            EXPECT_EQ(Skript.Dotazy[otazka].Nadpis, QStringLiteral("Neuložené změny"));
            EXPECT_EQ(Skript.Dotazy[otazka].Text.toStdString(),
                      "Uložit změny seznamu vlaků do souboru vlaky.csv?");
            EXPECT_EQ(pokracoval, dale);
            if (odpoved == TVysledek::Ok) {
                EXPECT_EQ(Skript.Zpravy.at(0),
                          QStringLiteral("Seznam vlaků byl uložen do souboru %1.").arg(soubor));
                ASSERT_TRUE(NacistVlaky(soubor.toStdString()).Uspech);
                EXPECT_EQ(NacistVlaky(soubor.toStdString()).Seznam.Vlaky.size(), 2u);
            } else {
                EXPECT_EQ(Obsah(soubor), puvodni);
            }
            if (!dale) {
                // Nothing happened: the changed list stays, marked.
                EXPECT_EQ(V->Seznam().Vlaky.size(), 2u);
                EXPECT_TRUE(V->Zmeneny());
                EXPECT_TRUE(V->windowTitle().endsWith(QStringLiteral(" *")));
            }
            if (cesta == ECesta::NacistTrat && !dale) {
                EXPECT_TRUE(Main.Trat->Dopravny.Pocet() > 0) << "the line stays too";
            }
            if (cesta == ECesta::NacistTrat && dale)
                Skript.Zpravy.clear();
            Skript.Zpravy.clear();
        }
}

TEST_F(OknoVlaku, ZmenenaTratISeznamKazdyJednouAneptaSeBezZmen) {
    // Unchanged, closing asks nothing.
    TriVlaky();
    UlozitJako("vlaky.csv");
    F->show();
    EXPECT_TRUE(F->close());

    // The line and the list both changed: one question each, the line's first.
    V->miOdebrat->trigger();
    auto stanice = std::make_unique<TStanice>();
    stanice->Nazev = "X";
    Main.Trat->VlozitDopravnu(std::move(stanice));
    ASSERT_TRUE(F->TratZmenena());
    Skript.Dotazy.clear();
    Skript.UlozitZmeny(TVysledek::Ne);
    Skript.UlozitZmeny(TVysledek::Ne);
    F->show();
    EXPECT_TRUE(F->close());
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Uložit změny trati do souboru lesna_kamenec.csv?"));
    EXPECT_EQ(Skript.Dotazy[1].Text, QStringLiteral("Uložit změny seznamu vlaků do souboru vlaky.csv?"));

    // A list never saved: Uložit goes to Uložit jako, whose Cancel keeps it and the program.
    V->ZavritSeznam();
    Pridat("Horní Lesná", "Kamenec", QStringLiteral("Os 1"), QStringLiteral("5:00"));
    Skript.Dotazy.clear();
    Skript.UlozitZmeny(TVysledek::Ne); // the line
    Skript.UlozitZmeny(TVysledek::Ok);
    Skript.Soubor(std::nullopt);
    F->show();
    EXPECT_FALSE(F->close());
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[1].Text, QStringLiteral("Uložit změny seznamu vlaků do souboru?"));
    EXPECT_TRUE(V->Zmeneny());
}

TEST_F(OknoVlaku, PocitatVseVyplniPrijezdyAKonfliktySledujiOdjezd) {
    TriVlaky();
    // A copy of Os 5203 only a minute behind it: too close on every block section.
    V->Vybrat(0);
    V->miKopirovat->trigger();
    V->ledOdjezd->setText(QStringLiteral("07:06"));
    V->ledOdjezdExit();
    ASSERT_EQ(Bunka(1, 0), QStringLiteral("Os 5205"));
    EXPECT_EQ(Bunka(1, 5), QString());

    V->miPocitatVse->trigger();
    ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    // The arrivals and conflicts are the core's own: computed and checked here again.
    const std::vector<RVypocetVlaku> vypocty = VypocitatVlaky(V->Seznam(), *Main.Trat, *Main.Normativ);
    std::vector<RJizdaVlaku> jizdy;
    for (size_t i = 0; i < vypocty.size(); ++i)
        jizdy.push_back({V->Seznam().Vlaky[i].Cislo, V->Seznam().Vlaky[i].Odjezd, &vypocty[i].Vysledek});
    const RVysledekKonfliktu konflikty = NajitKonflikty(jizdy);
    ASSERT_FALSE(konflikty.Konflikty.empty());
    std::vector<int> pocty(vypocty.size());
    for (const RKonflikt& k : konflikty.Konflikty) {
        ++pocty[static_cast<size_t>(k.Vlak1)];
        if (k.Vlak2 >= 0)
            ++pocty[static_cast<size_t>(k.Vlak2)];
    }
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(vypocty[static_cast<size_t>(r)].Spocitano());
        EXPECT_EQ(Bunka(r, 5), TextCasuVlaku(vypocty[static_cast<size_t>(r)].Casy.back().Prijezd));
        EXPECT_EQ(Bunka(r, 6), QString::number(pocty[static_cast<size_t>(r)]));
        ASSERT_NE(V->Vypocet(static_cast<size_t>(r)), nullptr);
    }
    EXPECT_GT(pocty[0], 0);
    EXPECT_GT(pocty[1], 0);
    EXPECT_EQ(V->Konflikty().Konflikty.size(), konflikty.Konflikty.size());
    EXPECT_EQ(V->lblVysledek->text(),
              QStringLiteral("Spočítáno vlaků: 4 z 4; konfliktů: %1.").arg(konflikty.Konflikty.size()));
    EXPECT_TRUE(V->stgVlaky->item(1, 6)->toolTip().contains(QStringLiteral("Os 5205")));

    // The copy moved half an hour on: its arrival moves with it and its conflicts with Os 5203 go,
    // without computing again.
    const QString prijezd = Bunka(1, 5);
    int zmen = 0;
    V->PriZmeneVysledku = [&] { ++zmen; };
    V->Vybrat(1);
    V->ledOdjezd->setText(QStringLiteral("07:36"));
    V->ledOdjezdExit();
    EXPECT_EQ(zmen, 1);
    EXPECT_EQ(Bunka(1, 5), TextCasuVlaku(*CasVlakuZTextu(prijezd) + 30 * 60));
    for (const RKonflikt& k : V->Konflikty().Konflikty)
        EXPECT_FALSE((k.Vlak1 == 0 && k.Vlak2 == 1) || (k.Vlak1 == 1 && k.Vlak2 == 0)) << k.Zprava;

    // An edited train has no run until the next Počítat vše; a changed normative drops them all.
    F->ledVaha->setText(QStringLiteral("300"));
    V->miPrevzit->trigger();
    EXPECT_EQ(V->Vypocet(1), nullptr);
    EXPECT_EQ(Bunka(1, 5), QString());
    EXPECT_NE(V->Vypocet(0), nullptr);
    EXPECT_EQ(V->lblVysledek->text().left(26), QStringLiteral("Spočítáno vlaků: 3 z 4; ko"));
    Skript.Odpovedet(true);
    NacistNormativ(Normativ);
    EXPECT_EQ(V->Vypocet(0), nullptr);
    EXPECT_EQ(V->lblVysledek->text(), QString());
    V->PriZmeneVysledku = nullptr;
}

TEST_F(OknoVlaku, VlakKteryNejedeSeOhlasiAOstatniSeSpocitaji) {
    TriVlaky();
    UlozitJako("vlaky.csv");
    const QString soubor = Docasna.filePath(QStringLiteral("mimo.csv"));
    QByteArray text = Obsah(Docasna.filePath(QStringLiteral("vlaky.csv")));
    // The last train ends at a place the line does not have.
    const qsizetype posledni = text.lastIndexOf("Kamenec;;");
    ASSERT_GT(posledni, 0);
    text.replace(posledni, 7, "Nikde");
    Zapsat(soubor, text);
    Skript.Soubor(soubor);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].contains(QStringLiteral("„Nikde“, které na trati není")))
        << Skript.Zpravy[0].toStdString();
    Skript.Zpravy.clear();

    V->miPocitatVse->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    const QStringList radky = Skript.Zpravy[0].split(QLatin1Char('\n'));
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0], QStringLiteral("Některé vlaky se nepodařilo spočítat (1 z 3):"));
    EXPECT_TRUE(radky[1].contains(QStringLiteral("Pn 66410"))) << radky[1].toStdString();
    EXPECT_EQ(Bunka(2, 5), QStringLiteral("nespočítán"));
    EXPECT_EQ(V->stgVlaky->item(2, 5)->toolTip(), radky[1]);
    EXPECT_FALSE(Bunka(0, 5).isEmpty());
    EXPECT_FALSE(Bunka(1, 5).isEmpty());
    EXPECT_EQ(V->lblVysledek->text().left(23), QStringLiteral("Spočítáno vlaků: 2 z 3;"));

    // Editing it in the main window says why it cannot be, and leaves the window as it was.
    Skript.Zpravy.clear();
    const QString z = F->lblZ->text();
    V->Vybrat(2);
    V->miUpravit->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(QStringLiteral("Vlak Pn 66410 nelze převést do hlavního okna: ")))
        << Skript.Zpravy[0].toStdString();
    EXPECT_EQ(F->lblZ->text(), z);
}

TEST_F(OknoVlaku, UpravitVHlavnimOkneAPocitatSpocitaTentyzVlak) {
    TriVlaky();
    V->miPocitatVse->trigger();
    ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    for (const int r : {1, 2}) {
        SCOPED_TRACE(r);
        V->Vybrat(r);
        const RVlak vlak = V->Seznam().Vlaky[static_cast<size_t>(r)];
        // The main window shows other data first, so that all of them must come from the train.
        F->ledVaha->setText(QStringLiteral("999"));
        F->rbInProjizdi->click();
        VybratCestu("Horní Lesná", "Kamenice");
        V->miUpravit->trigger();
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
        EXPECT_EQ(F->lblZ->text(), QString::fromStdString(vlak.Body.front().Nazev));
        EXPECT_EQ(F->lblDo->text(), QString::fromStdString(vlak.Body.back().Nazev));
        EXPECT_EQ(F->ledVaha->text(), QString::number(vlak.Data.Vaha));
        EXPECT_TRUE(F->rbRozjezd->isChecked());
        EXPECT_EQ(F->rbOsobni->isChecked(), vlak.Data.Osobni);
        EXPECT_EQ(F->OsobniVlak, vlak.Data.Osobni);

        // Taken back at once, the train stays what it was.
        V->miPrevzit->trigger();
        const RVlak zpet = V->Seznam().Vlaky[static_cast<size_t>(r)];
        EXPECT_EQ(zpet.Data.Vaha, vlak.Data.Vaha);
        ASSERT_EQ(zpet.Body.size(), vlak.Body.size());
        for (size_t i = 0; i < vlak.Body.size(); ++i) {
            EXPECT_EQ(zpet.Body[i].Nazev, vlak.Body[i].Nazev);
            EXPECT_EQ(zpet.Body[i].Pobyt, vlak.Body[i].Pobyt) << vlak.Body[i].Nazev;
            EXPECT_EQ(zpet.Body[i].Kolej, vlak.Body[i].Kolej) << vlak.Body[i].Nazev;
            EXPECT_EQ(zpet.Body[i].KolejUseku, vlak.Body[i].KolejUseku) << vlak.Body[i].Nazev;
        }
        V->miPocitatVse->trigger();

        // Počítat of the main window, every track question answered as offered, gives the train's run.
        size_t otazek = F->Cesta.Useky.size();
        for (const RDopravnaCesty& d : F->Cesta.Dopravny)
            otazek += dynamic_cast<TStanice*>(d.Dopravna) != nullptr;
        for (size_t i = 0; i < otazek; ++i)
            Skript.PriOkne([](TFormular& f) { dynamic_cast<TCisloKolejeForm&>(f).btnOk->click(); });
        F->miPocitatClick();
        if (!vlak.Data.Osobni) {
            ASSERT_EQ(Skript.Zpravy.size(), 1u);
            Skript.Zpravy.clear();
        }
        ASSERT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
        const RJizdniRad& jizda = V->Vypocet(static_cast<size_t>(r))->Vysledek.JizdniRad;
        ASSERT_EQ(F->JizdniRad.size(), jizda.size());
        for (size_t i = 0; i < jizda.size(); ++i) {
            EXPECT_EQ(F->JizdniRad[i].Prijezd, jizda[i].Prijezd) << jizda[i].Nazev;
            EXPECT_EQ(F->JizdniRad[i].Odjezd, jizda[i].Odjezd) << jizda[i].Nazev;
        }
    }
}

TEST_F(OknoVlaku, UkazkovySeznamSeSpocitaSKonfliktem) {
    const QString vzor = QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec_vlaky.csv");
    Skript.Soubor(vzor);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(QStringLiteral("Seznam vlaků byl načten ze souboru ")))
        << Skript.Zpravy[0].toStdString();
    EXPECT_EQ(Skript.Zpravy[0].count(QLatin1Char('\n')), 0) << Skript.Zpravy[0].toStdString();
    Skript.Zpravy.clear();
    const int vlaku = V->stgVlaky->rowCount();
    EXPECT_GE(vlaku, 30);

    V->miPocitatVse->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    for (int r = 0; r < vlaku; ++r)
        EXPECT_TRUE(CasVlakuZTextu(Bunka(r, 5).left(8)))
            << Bunka(r, 0).toStdString() << ": " << Bunka(r, 5).toStdString();
    EXPECT_FALSE(V->Konflikty().Konflikty.empty()) << "the sample holds a conflict on purpose";
    EXPECT_FALSE(V->Zmeneny());

    if (const char* snimky = std::getenv("JIZDOMER_SNIMKY")) {
        // The picture shows a train in conflict, selected, with its conflicts in the column.
        V->Vybrat(V->Konflikty().Konflikty.front().Vlak1);
        V->stgVlaky->scrollToItem(V->stgVlaky->item(V->Vybrany(), 0), QAbstractItemView::PositionAtCenter);
        V->resize(920, 540);
        QCoreApplication::processEvents();
        V->grab().save(QString::fromLocal8Bit(snimky) + "/vlaky.png");
    }
}

TEST_F(OknoVlaku, KlavesyVPoliPatriPoli) {
    TriVlaky();
    V->Vybrat(1);
    V->activateWindow();
    V->ledCislo->setFocus();
    QCoreApplication::processEvents();
    // Delete and Insert edit the number while it is typed; they are no command of the list then.
    V->ledCislo->setCursorPosition(0);
    QTest::keyClick(V->ledCislo, Qt::Key_Delete);
    EXPECT_EQ(V->ledCislo->text(), QStringLiteral("s 5204"));
    EXPECT_EQ(V->Seznam().Vlaky.size(), 3u);
    // Enter takes the number.
    QTest::keyClick(V->ledCislo, Qt::Key_Return);
    EXPECT_EQ(V->Seznam().Vlaky[1].Cislo, "s 5204");
    // In the table, Delete removes the selected train.
    V->stgVlaky->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(V->stgVlaky, Qt::Key_Delete);
    EXPECT_EQ(V->Seznam().Vlaky.size(), 2u);
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(OknoVlaku, ZpetVTratiZahodiVypocty) {
    TriVlaky();
    // A section removed in the line editor: what was computed before goes when the editor closes.
    V->miPocitatVse->trigger();
    ASSERT_NE(V->Vypocet(0), nullptr);
    Skript.PriOkne([](TFormular& f) {
        // As the user does it, so that it is a step of Úpravy: the button, then a click on the section.
        auto& editor = dynamic_cast<TTratForm&>(f);
        editor.btnOdstranitUsek->click();
        const QPointF bod(editor.ObrazyUseku.back().X, editor.ObrazyUseku.back().Y);
        const QPointF globalni = editor.imgTrat->mapToGlobal(bod);
        QMouseEvent dolu(QEvent::MouseButtonPress, bod, globalni, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(editor.imgTrat, &dolu);
        QMouseEvent nahoru(QEvent::MouseButtonRelease, bod, globalni, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(editor.imgTrat, &nahoru);
        editor.close();
    });
    const int useku = Main.Trat->Useky.Pocet();
    F->miTratEditovat->trigger();
    ASSERT_EQ(Main.Trat->Useky.Pocet(), useku - 1);
    EXPECT_EQ(V->Vypocet(0), nullptr);

    // Computed on the changed line, then Zpět in the main window puts other elements in place of
    // the ones the runs point to: the runs go, and moving a departure reads none of them.
    Skript.Zpravy.clear();
    V->miPocitatVse->trigger();
    Skript.Zpravy.clear();
    ASSERT_NE(V->Vypocet(0), nullptr);
    ASSERT_TRUE(F->miZpet->isEnabled());
    F->miZpet->trigger();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(V->Vypocet(i), nullptr) << i;
    V->Vybrat(0);
    V->ledOdjezd->setText(QStringLiteral("07:15"));
    EXPECT_TRUE(V->ledOdjezdExit());
    EXPECT_TRUE(V->Konflikty().Konflikty.empty());

    // Cesta > Editovat opens the editor too, which may change the line.
    V->miPocitatVse->trigger();
    Skript.Zpravy.clear();
    ASSERT_NE(V->Vypocet(0), nullptr);
    Skript.PriOkne([](TFormular& f) { f.close(); });
    F->miCestaEditovat->trigger();
    EXPECT_EQ(V->Vypocet(0), nullptr);
}

TEST_F(OknoVlaku, VlastniTratNactenaZnovuSeznamNechaJenBezVypoctu) {
    TriVlaky();
    const QString soubor = UlozitJako("vlaky.csv");
    V->miPocitatVse->trigger();
    Skript.Zpravy.clear();
    ASSERT_NE(V->Vypocet(0), nullptr);
    const QString prijezd = Bunka(0, 5);
    ASSERT_FALSE(prijezd.isEmpty());
    V->Vybrat(2);
    V->miOdebrat->trigger();
    Skript.Dotazy.clear();

    // Trať > Načíst of the list's own line: the line's question only; the list stays with its
    // changes and its file, its runs gone until Počítat vše, which gives the same times again.
    Skript.Odpovedet(true);
    Skript.Soubor(Trat);
    F->miTratNacist->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Trať existuje"));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Trať byla načtena ze souboru ") + Trat});
    EXPECT_EQ(Cisla(), (QStringList{QStringLiteral("Os 5203"), QStringLiteral("Os 5204")}));
    EXPECT_TRUE(V->Zmeneny());
    EXPECT_EQ(V->SouborVlaku(), soubor);
    EXPECT_EQ(V->Vypocet(0), nullptr);
    EXPECT_EQ(Bunka(0, 5), QString());
    Skript.Zpravy.clear();
    V->miPocitatVse->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty());
    EXPECT_EQ(Bunka(0, 5), prijezd);
    // The same from the Trať menu's last lines, which name the file without a dialog.
    ASSERT_EQ(F->miTratNedavne[1]->data().toString(), Trat);
    Skript.Odpovedet(true);
    F->miTratNedavne[1]->trigger();
    EXPECT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(V->Seznam().Vlaky.size(), 2u);
    EXPECT_EQ(V->Vypocet(0), nullptr);
    Skript.Zpravy.clear();

    // A list never saved names no line: it belongs to the line loaded now, and stays with it too.
    V->ZavritSeznam();
    Pridat("Horní Lesná", "Kamenec", QStringLiteral("Os 1"), QStringLiteral("5:00"));
    Skript.Dotazy.clear();
    Skript.Odpovedet(true);
    Skript.Soubor(Trat);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Cisla(), QStringList{QStringLiteral("Os 1")});
    EXPECT_TRUE(V->Zmeneny());

    // A list that names another line is closed by this one, as by any other line.
    Skript.Zpravy.clear();
    QByteArray text = Obsah(soubor);
    text.replace("trat;lesna_kamenec.csv", "trat;jina.csv");
    const QString cizi = Docasna.filePath(QStringLiteral("cizi.csv"));
    Zapsat(cizi, text);
    Skript.UlozitZmeny(TVysledek::Ne);
    Skript.Soubor(cizi);
    V->miNacist->trigger();
    ASSERT_EQ(V->SouborVlaku(), cizi);
    Skript.Dotazy.clear();
    Skript.Odpovedet(true);
    Skript.Soubor(Trat);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Dotazy.size(), 1u) << "unchanged, so no question about the list";
    EXPECT_TRUE(V->Seznam().Vlaky.empty());
    EXPECT_TRUE(V->SouborVlaku().isEmpty());
}

TEST_F(OknoVlaku, PosledniSeznamyVMenuSouboru) {
    auto vMenu = [this] {
        QStringList out;
        for (QAction* a : V->miNedavne.mid(1))
            if (a->isVisible())
                out << a->data().toString();
        return out;
    };
    EXPECT_TRUE(vMenu().isEmpty());
    EXPECT_FALSE(V->miNedavne[0]->isVisible());
    TriVlaky();
    const QString a = UlozitJako("a.csv");
    const QString b = UlozitJako("b.csv");
    EXPECT_EQ(vMenu(), (QStringList{b, a}));
    EXPECT_EQ(nastaveni::Nedavne(nastaveni::Vlaky), vMenu());
    EXPECT_TRUE(V->miNedavne[0]->isVisible());
    EXPECT_EQ(V->miNedavne[1]->text(), QStringLiteral("&1 b.csv   (") +
                                           QDir::toNativeSeparators(Docasna.path()) + QStringLiteral(")"));
    // In Soubor after Uložit jako, before Zavřít; the line's own menu keeps only lines.
    const QList<QAction*> soubor = V->findChild<QMenu*>(QStringLiteral("miVlakySouborMenu"))->actions();
    const qsizetype za = soubor.indexOf(V->miUlozitJako) + 1;
    EXPECT_EQ(soubor.mid(za, V->miNedavne.size()), V->miNedavne);
    EXPECT_EQ(soubor.last()->objectName(), QStringLiteral("miVlakyZavrit"));
    EXPECT_TRUE(nastaveni::Nedavne(nastaveni::Trate) == QStringList{Trat});

    // A click loads it as Načíst does, asking about the changes first, and puts it first.
    V->Vybrat(0);
    V->miOdebrat->trigger();
    Skript.Dotazy.clear();
    Skript.UlozitZmeny(TVysledek::Ne);
    V->miNedavne[2]->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Uložit změny seznamu vlaků do souboru b.csv?"));
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{
                                 QStringLiteral("Seznam vlaků byl načten ze souboru %1 (vlaků: 3).").arg(a)});
    EXPECT_EQ(V->SouborVlaku(), a);
    EXPECT_EQ(vMenu(), (QStringList{a, b}));
    // Zrušit keeps the list shown.
    V->miOdebrat->trigger();
    Skript.Dotazy.clear();
    Skript.Zpravy.clear();
    Skript.UlozitZmeny(TVysledek::Zrusit);
    V->miNedavne[2]->trigger();
    EXPECT_EQ(V->SouborVlaku(), a);
    EXPECT_EQ(V->Seznam().Vlaky.size(), 2u);
    EXPECT_TRUE(Skript.Zpravy.empty());

    // A file that does not read is told as by Načíst and stays out of the list.
    const QString spatny = Docasna.filePath(QStringLiteral("spatny.csv"));
    Zapsat(spatny, "nic\r\n");
    Skript.UlozitZmeny(TVysledek::Ne);
    Skript.Soubor(spatny);
    V->miNacist->trigger();
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(
        QStringLiteral("Seznam vlaků se ze souboru %1 nepodařilo načíst (").arg(spatny)));
    EXPECT_EQ(vMenu(), (QStringList{a, b}));

    // A file gone since: asked whether it leaves the list, before any question about the changes,
    // and the list shown stays whatever the answer.
    ASSERT_TRUE(QFile::remove(b));
    Skript.Dotazy.clear();
    Skript.Zpravy.clear();
    Skript.Odpovedet(false);
    V->miNedavne[2]->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Soubor nenalezen"));
    EXPECT_EQ(Skript.Dotazy[0].Text,
              QStringLiteral("Seznam vlaků %1 už neexistuje. Má se odebrat z posledních souborů?").arg(b));
    EXPECT_EQ(vMenu(), (QStringList{a, b}));
    Skript.Odpovedet(true);
    V->miNedavne[2]->trigger();
    EXPECT_EQ(vMenu(), QStringList{a});
    EXPECT_EQ(nastaveni::Nedavne(nastaveni::Vlaky), QStringList{a});
    EXPECT_EQ(V->SouborVlaku(), a);
    EXPECT_EQ(V->Seznam().Vlaky.size(), 2u);
    EXPECT_TRUE(V->Zmeneny());
    EXPECT_TRUE(Skript.Zpravy.empty());

    // The next run of the program has it.
    Skript.UlozitZmeny(TVysledek::Ne);
    F->show();
    ASSERT_TRUE(F->close());
    Okna.reset();
    Okna = std::make_unique<TOkna>();
    F = MainForm;
    V = VlakyForm;
    EXPECT_EQ(vMenu(), QStringList{a});
}

class SeznamZPrikazoveRadky : public PripravaOken {};

TEST_F(SeznamZPrikazoveRadky, NacteSeJakoSouborNacistAOknoSeOtevre) {
    const QString vzor = QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec_vlaky.csv");
    const size_t vlaku = NacistVlaky(vzor.toStdString()).Seznam.Vlaky.size();
    const QString nacten =
        QStringLiteral("Seznam vlaků byl načten ze souboru %1 (vlaků: %2).").arg(vzor).arg(vlaku);
    const QString neni = Docasna.filePath(QStringLiteral("neni.csv"));
    struct RPripad {
        QString Trat, Vlaky;
        QStringList Zprava; // the first lines of the list's message
        bool Nacten;
    };
    const RPripad pripady[] = {
        {Trat, vzor, {nacten}, true},
        {QString(),
         vzor,
         {nacten,
          QStringLiteral("Seznam patří k trati lesna_kamenec.csv, ale žádná trať ze souboru načtena není.")},
         true},
        // Another line: said so, and every train running through points it lacks is told.
        {TestovaciData("priklad.csv"),
         vzor,
         {nacten,
          QStringLiteral("Seznam patří k trati lesna_kamenec.csv, načtena je však trať priklad.csv.")},
         true},
        {Trat,
         neni,
         {QStringLiteral(
              "Seznam vlaků se ze souboru %1 nepodařilo načíst (Soubor %1 nelze otevřít pro čtení.).")
              .arg(neni)},
         false},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(p.Trat.toStdString() + " " + p.Vlaky.toStdString());
        Okna.reset();
        Main.ZrusitTrat();
        Main.ZrusitNormativ();
        Okna = std::make_unique<TOkna>();
        F = MainForm;
        Skript.Zpravy.clear();
        nastaveni::OdebratNedavny(nastaveni::Vlaky, vzor);
        F->OtevritSoubory(p.Trat, Normativ, p.Vlaky);
        EXPECT_TRUE(Skript.Dotazy.empty());
        ASSERT_EQ(Skript.Zpravy.size(), p.Trat.isEmpty() ? 2u : 3u);
        EXPECT_EQ(Skript.Zpravy[Skript.Zpravy.size() - 2],
                  QStringLiteral("Normativ byl načten ze souboru ") + Normativ);
        const QStringList radky = Skript.Zpravy.back().split(QLatin1Char('\n'));
        EXPECT_EQ(radky.mid(0, p.Zprava.size()), p.Zprava);
        EXPECT_EQ(radky.size() > p.Zprava.size(), p.Trat == TestovaciData("priklad.csv"));
        EXPECT_TRUE(VlakyForm->isVisible());
        EXPECT_EQ(VlakyForm->Seznam().Vlaky.size(), p.Nacten ? vlaku : 0u);
        EXPECT_EQ(VlakyForm->SouborVlaku(), p.Nacten ? p.Vlaky : QString());
        EXPECT_EQ(nastaveni::Nedavne(nastaveni::Vlaky), p.Nacten ? QStringList{p.Vlaky} : QStringList{});
    }
}
