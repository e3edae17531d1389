// Unsaved changes of the line: the main window's title marks them, and closing the program,
// Trať > Nová and Trať > Načíst ask before they are lost.
#include "PripravaOken.h"
#include "editor/fTrat.h"
#include "model/clStanice.h"

#include <QFile>

namespace {

QByteArray Obsah(const QString& paSoubor) {
    QFile f(paSoubor);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << paSoubor.toStdString();
    return f.readAll();
}

enum class TPrikaz { Zavrit, Nova, Nacist };

} // namespace

class OknoZmeny : public PripravaOken {
protected:
    // The first section removed through Trať > Editovat: a change made in the line editor.
    void ZmenitVEditoru() {
        Skript.PriOkne([](TFormular& f) {
            auto& editor = dynamic_cast<TTratForm&>(f);
            editor.OdstranitUsek(0);
            editor.close();
        });
        F->miTratEditovat->trigger();
    }

    // paPrikaz as the user gives it; True when it went on (the window closed, the line replaced).
    // Načíst's file dialog is scripted only when the command is to get as far as it.
    bool Provest(TPrikaz paPrikaz, const QString& paDalsiSoubor, bool paAzKDialogu) {
        const TTrat* trat = Main.Trat.get();
        switch (paPrikaz) {
        case TPrikaz::Zavrit:
            F->show();
            return F->close();
        case TPrikaz::Nova:
            F->miTratNova->trigger();
            return Main.Trat.get() != trat;
        case TPrikaz::Nacist:
            if (paAzKDialogu)
                Skript.Soubor(paDalsiSoubor);
            F->miTratNacist->trigger();
            return Main.Trat.get() != trat;
        }
        return false;
    }
};

TEST_F(OknoZmeny, NadpisNeseJmenoSouboruAZnackuZmen) {
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm"));
    const QString soubor = Kopie("priklad.csv");
    NacistTrat(soubor);
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – priklad.csv"));
    EXPECT_FALSE(F->TratZmenena());

    ZmenitVEditoru();
    EXPECT_TRUE(F->TratZmenena());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – priklad.csv *"));

    F->miTratUlozit->trigger();
    EXPECT_EQ(Skript.Zpravy.back(), QStringLiteral("Trať byla uložena"));
    EXPECT_FALSE(F->TratZmenena());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – priklad.csv"));
    EXPECT_NE(Obsah(soubor), Obsah(TestovaciData("priklad.csv")));

    // A new line has no file of its own yet; a dialog that changes nothing leaves no mark.
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – Nová trať"));
    Skript.PriOkne([](TFormular& f) { f.close(); });
    F->miTratEditovat->trigger();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – Nová trať"));

    Skript.Soubor(Docasna.filePath(QStringLiteral("nova.csv")));
    F->miTratUlozitJako->trigger();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("MainForm – nova.csv"));
}

TEST_F(OknoZmeny, KazdaCestaOtazkyUZavreniNoveANacteni) {
    const QString dalsi = TestovaciData("priklad.csv");
    for (const TPrikaz prikaz : {TPrikaz::Zavrit, TPrikaz::Nova, TPrikaz::Nacist})
        for (const TVysledek odpoved : {TVysledek::Ok, TVysledek::Ne, TVysledek::Zrusit, TVysledek::Zadny}) {
            SCOPED_TRACE(testing::Message() << "příkaz " << static_cast<int>(prikaz) << ", odpověď "
                                            << static_cast<int>(odpoved));
            const QString soubor = Kopie("priklad.csv");
            if (Main.Trat)
                Skript.Odpovedet(true);
            NacistTrat(soubor);
            const QByteArray puvodni = Obsah(soubor);
            ZmenitVEditoru();
            const int useky = Main.Trat->Useky.Pocet();
            Skript.Dotazy.clear();
            Skript.Zpravy.clear();

            const bool dale = odpoved == TVysledek::Ok || odpoved == TVysledek::Ne;
            Skript.UlozitZmeny(odpoved);
            const bool pokracoval = Provest(prikaz, dalsi, dale);
            ASSERT_TRUE(Skript.VseZodpovezeno());
            // One question, naming the file; the older questions about the line are not asked again.
            ASSERT_EQ(Skript.Dotazy.size(), 1u);
            EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Neuložené změny"));
            EXPECT_EQ(Skript.Dotazy[0].Text, QStringLiteral("Uložit změny trati do souboru priklad.csv?"));

            EXPECT_EQ(pokracoval, dale);
            if (odpoved == TVysledek::Ok) {
                EXPECT_EQ(Skript.Zpravy.at(0), QStringLiteral("Trať byla uložena"));
                EXPECT_NE(Obsah(soubor), puvodni);
            } else {
                EXPECT_EQ(Obsah(soubor), puvodni);
            }
            if (!dale) {
                // Nothing happened: the changed line stays, marked.
                EXPECT_EQ(Main.Trat->Useky.Pocet(), useky);
                EXPECT_TRUE(F->TratZmenena());
                EXPECT_TRUE(F->windowTitle().endsWith(QStringLiteral(" *")));
                if (prikaz == TPrikaz::Zavrit) {
                    EXPECT_TRUE(F->isVisible());
                }
            } else if (prikaz == TPrikaz::Nova) {
                EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 0);
            } else if (prikaz == TPrikaz::Nacist) {
                EXPECT_EQ(F->SouborTrate, dalsi);
                EXPECT_FALSE(F->TratZmenena());
            }
            if (prikaz == TPrikaz::Nacist && dale) {
                EXPECT_EQ(Skript.Zpravy.back(), QStringLiteral("Trať byla načtena ze souboru ") + dalsi);
            }

            // Back to an unchanged line for the next round.
            if (F->TratZmenena())
                Skript.UlozitZmeny(TVysledek::Ne);
            else
                Skript.Odpovedet(true);
            F->miTratNova->trigger();
            ASSERT_FALSE(F->TratZmenena());
            Skript.Zpravy.clear();
        }
}

TEST_F(OknoZmeny, BezZmenSeNeptaANovaSeptaJakDriv) {
    NacistTrat(Kopie("priklad.csv"));
    // Nová and Načíst ask only what they always asked.
    Skript.Odpovedet(false);
    F->miTratNova->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 1u);
    EXPECT_EQ(Skript.Dotazy[0].Nadpis, QStringLiteral("Trať existuje"));
    Skript.Odpovedet(false);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[1].Nadpis, QStringLiteral("Trať existuje"));
    // Closing asks nothing (an unscripted window would fail the test).
    F->show();
    EXPECT_TRUE(F->close());
}

TEST_F(OknoZmeny, UlozitKtereNeprobehloPrikazZastavi) {
    // A new line, changed: Uložit goes to Uložit jako, whose Cancel keeps everything.
    Skript.Odpovedet(true);
    Skript.PriOkne([](TFormular& f) { f.close(); });
    F->miTratEditovat->trigger();
    ASSERT_TRUE(Main.Trat);
    auto stanice = std::make_unique<TStanice>();
    stanice->Nazev = "X";
    Main.Trat->VlozitDopravnu(std::move(stanice));
    ASSERT_TRUE(F->TratZmenena());
    Skript.UlozitZmeny(TVysledek::Ok);
    Skript.Soubor(std::nullopt);
    F->show();
    EXPECT_FALSE(F->close());
    EXPECT_EQ(Skript.Dotazy.back().Text, QStringLiteral("Uložit změny trati do souboru?"));
    EXPECT_TRUE(F->TratZmenena());

    // A new line after a loaded one goes to that file only through the overwrite
    // question, asked once; Ne cancels Načíst.
    const QString soubor = Kopie("priklad.csv");
    Skript.UlozitZmeny(TVysledek::Ne);
    Skript.Soubor(soubor);
    F->miTratNacist->trigger();
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    auto dalsi = std::make_unique<TStanice>();
    dalsi->Nazev = "Y";
    Main.Trat->VlozitDopravnu(std::move(dalsi));
    ASSERT_TRUE(F->TratZmenena());
    Skript.Dotazy.clear();
    Skript.UlozitZmeny(TVysledek::Ok);
    Skript.Odpovedet(false);
    F->miTratNacist->trigger();
    ASSERT_EQ(Skript.Dotazy.size(), 2u);
    EXPECT_EQ(Skript.Dotazy[1].Nadpis, QStringLiteral("Přepsat soubor"));
    EXPECT_EQ(Obsah(soubor), Obsah(TestovaciData("priklad.csv")));
    EXPECT_TRUE(F->TratZmenena());
}
