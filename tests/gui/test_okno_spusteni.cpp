// What the program brings from outside the windows: the command line, its data folders, the
// settings of the last run (files, folders, fields) and Qt's own texts in Czech.
#include "PripravaOken.h"
#include "app/Nastaveni.h"
#include "app/Spusteni.h"
#include "platform/SlozkyDat.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

using A = RSpusteni::TAkce;

// Each row pairs an argument list with the complete expected result, so a field that should stay
// empty is checked as well. Help and version win over files and even over an unknown option:
// "--bla --version" gives the version, "--bla" alone an error.
TEST(Spusteni, ArgumentyProgramu) {
    struct RPripad {
        std::vector<std::string> Argumenty;
        A Akce;
        std::string Trat, Normativ, Chyba, Vlaky = {};
    };
    // One text serves three spellings of the same mistake: the option as the last argument,
    // "--vlaky=" and an empty separate value.
    const std::string bezSouboru =
        "Volbě --vlaky chybí soubor seznamu vlaků. Nápovědu vypíše jizdomer --help.";
    const RPripad pripady[] = {
        {{}, A::Spustit, "", "", ""},
        {{"t.csv"}, A::Spustit, "t.csv", "", ""},
        {{"t.csv", "n.csv"}, A::Spustit, "t.csv", "n.csv", ""},
        {{"t.csv", "--help"}, A::Napoveda, "", "", ""},
        {{"-h"}, A::Napoveda, "", "", ""},
        {{"--bla", "--version"}, A::Verze, "", "", ""},
        {{"--bla"}, A::Chyba, "", "", "Neznámá volba --bla. Nápovědu vypíše jizdomer --help."},
        {{"a", "b", "c"},
         A::Chyba,
         "",
         "",
         "Příliš mnoho souborů: očekává se nejvýše soubor trati a soubor normativu. Nápovědu vypíše jizdomer "
         "--help."},
        {{"-"}, A::Spustit, "-", "", ""}, // a file named "-" is a file
        // The train list, before, between or after the files; its value may look like an option.
        {{"t.csv", "--vlaky", "v.csv"}, A::Spustit, "t.csv", "", "", "v.csv"},
        {{"--vlaky=v.csv", "t.csv", "n.csv"}, A::Spustit, "t.csv", "n.csv", "", "v.csv"},
        {{"t.csv", "--vlaky", "-v.csv", "n.csv"}, A::Spustit, "t.csv", "n.csv", "", "-v.csv"},
        {{"--vlaky", "v.csv"}, A::Spustit, "", "", "", "v.csv"},
        {{"t.csv", "--vlaky"}, A::Chyba, "", "", bezSouboru},
        {{"--vlaky="}, A::Chyba, "", "", bezSouboru},
        {{"--vlaky", ""}, A::Chyba, "", "", bezSouboru},
        {{"--vlaky", "a.csv", "--vlaky=b.csv"},
         A::Chyba,
         "",
         "",
         "Volba --vlaky je zadána víckrát; otevřít lze jen jeden seznam vlaků. Nápovědu vypíše jizdomer "
         "--help."},
        {{"--vlakyx"}, A::Chyba, "", "", "Neznámá volba --vlakyx. Nápovědu vypíše jizdomer --help."},
        {{"t.csv", "--vlaky", "v.csv", "--help"}, A::Napoveda, "", "", ""},
    };
    for (const RPripad& p : pripady) {
        const RSpusteni s = RozebratArgumenty(p.Argumenty);
        EXPECT_EQ(s.Akce, p.Akce);
        EXPECT_EQ(s.Trat, p.Trat);
        EXPECT_EQ(s.Normativ, p.Normativ);
        EXPECT_EQ(s.Chyba, p.Chyba);
        EXPECT_EQ(s.Vlaky, p.Vlaky);
    }
    EXPECT_EQ(VerzeProgramu(), std::string("jizdomer ") + JIZDOMER_VERZE + "\n");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the help begins with this usage line.
    EXPECT_EQ(
        NapovedaProgramu().rfind("Použití:\n  jizdomer [TRAŤ.csv [NORMATIV.csv]] [--vlaky VLAKY.csv]", 0),
        0u);
    EXPECT_NE(NapovedaProgramu().find("\n  --vlaky SOUBOR  načte seznam vlaků"), std::string::npos);
}

// The expectations depend on their order, because the folders are added step by step: first only
// the shared folder has the data, at the end both places have routes.
TEST(Spusteni, DataVedleProgramuNeboVeSdileneSlozce) {
    QTemporaryDir koren;
    ASSERT_TRUE(koren.isValid());
    const QString bin = koren.filePath(QStringLiteral("bin"));
    const QString sdilena = koren.filePath(QStringLiteral("share/jizdomer"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(sdilena + QStringLiteral("/images")));
    ASSERT_TRUE(QDir().mkpath(sdilena + QStringLiteral("/routes")));
    // The temporary object creates an empty file and closes it at the end of the statement; the
    // lookup is expected to go by existence, not by content.
    QFile(sdilena + QStringLiteral("/images/L.bmp")).open(QIODevice::WriteOnly);
    // Installed: bin/ has nothing beside it, share/jizdomer has it.
    EXPECT_EQ(NajitDataProgramu(bin, QStringLiteral("images/L.bmp")),
              sdilena + QStringLiteral("/images/L.bmp"));
    // The trailing slash of the request has to survive in the result, since the caller gets a
    // folder path to which a file name can be appended.
    EXPECT_EQ(NajitDataProgramu(bin, QStringLiteral("routes/")), sdilena + QStringLiteral("/routes/"));
    // Nowhere: the place beside the program, so that the message names it.
    EXPECT_EQ(NajitDataProgramu(bin, QStringLiteral("normatives/")), bin + QStringLiteral("/normatives/"));
    // The build tree: beside the program wins.
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/routes")));
    // This has to stay last: once bin/routes exists it hides the shared folder that was expected
    // for the same request above.
    EXPECT_EQ(NajitDataProgramu(bin, QStringLiteral("routes/")), bin + QStringLiteral("/routes/"));
}

// Qt's own dialogs speak Czech too.
TEST(Spusteni, DialogSouboruQtJeCesky) {
    QFileDialog okno(nullptr, QStringLiteral("Načíst..."));
    // A native dialog takes its buttons from the system and has no QDialogButtonBox to find; Qt's
    // own dialog is built of widgets whose texts go through Qt's translations.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setAcceptMode(QFileDialog::AcceptOpen);
    auto* tlacitka = okno.findChild<QDialogButtonBox*>();
    ASSERT_NE(tlacitka, nullptr);
    EXPECT_EQ(tlacitka->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_EQ(tlacitka->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Otevřít"));
    // The fields' context menu.
    QLineEdit pole;
    // The caller owns the menu returned by createStandardContextMenu, so it is held by a smart
    // pointer.
    std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
    QStringList texty;
    // Qt may append the shortcut to the text after a tab, as in "&Kopírovat\tCtrl+C"; only the
    // part before the tab is kept, so the check does not depend on the platform's shortcuts.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texty << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texty.contains(QStringLiteral("&Kopírovat"))) << texty.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("&Copy")));
}

class OknoSpusteni : public PripravaOken {
protected:
    // Windows made anew, as at the next start of the program.
    void ZnovuSpustit() {
        // The order matters: the window is closed while it still exists, then destroyed with the
        // others. The line and the normative live in Main, outside the windows, so they are
        // dropped separately; otherwise the new start would find them loaded. F points to a
        // destroyed window until it is set again at the end.
        F->close();
        Okna.reset();
        Main.ZrusitTrat();
        Main.ZrusitNormativ();
        Okna = std::make_unique<TOkna>();
        F = MainForm;
    }

    QString SouborNastaveni() const { return Nastaveni.filePath(QStringLiteral("jizdomer/jizdomer.conf")); }

    QStringList NedavneVMenu(const QList<QAction*>& paPolozky) const {
        QStringList out;
        // The first action of the group is not a file, so entries start at index 1. Unused places
        // are hidden rather than removed, and the full path is read from the action's data because
        // its text may be shortened.
        for (QAction* a : paPolozky.mid(1))
            if (a->isVisible())
                out << a->data().toString();
        return out;
    }
};

TEST_F(OknoSpusteni, SouboryZPrikazoveRadky) {
    const QString trat = TestovaciData("priklad.csv");
    const QString normativ = TestovaciData("normativ.csv");
    F->OtevritSoubory(trat, normativ);
    // Files named on the command line are already chosen, so neither a question nor a file dialog
    // may appear; the two messages, the line's first, are the only trace.
    EXPECT_TRUE(Skript.Dotazy.empty());
    EXPECT_TRUE(Skript.Dialogy.empty());
    EXPECT_EQ(Skript.Zpravy,
              (std::vector<QString>{QStringLiteral("Trať byla načtena ze souboru ") + trat,
                                    QStringLiteral("Normativ byl načten ze souboru ") + normativ}));
    EXPECT_EQ(Main.Trat->Dopravny.Pocet(), 3);
    EXPECT_EQ(F->SouborTrate, trat);
    EXPECT_TRUE(F->TratJeVSouboru);
    EXPECT_EQ(F->NadpisEditoru, QStringLiteral("priklad.csv"));
    EXPECT_EQ(F->lblNormativ->text(), QStringLiteral("normativ.csv"));
    ASSERT_TRUE(Main.Normativ);
}

TEST_F(OknoSpusteni, NecitelnySouborZPrikazoveRadkyOhlasiAJedeDal) {
    const QString neni = Docasna.filePath(QStringLiteral("neni.csv"));
    const QString normativ = TestovaciData("normativ.csv");
    F->OtevritSoubory(neni, normativ);
    // The failed line does not stop the normative: its success is the last of the four messages,
    // and the two between them are deliberately left unchecked here.
    ASSERT_EQ(Skript.Zpravy.size(), 4u);
    EXPECT_EQ(Skript.Zpravy[0],
              QStringLiteral("Soubor ") + neni + QStringLiteral(" nelze otevřít pro čtení."));
    EXPECT_EQ(Skript.Zpravy[3], QStringLiteral("Normativ byl načten ze souboru ") + normativ);
    EXPECT_FALSE(F->TratJeVSouboru);
    // A normative that cannot be read says so.
    Skript.Zpravy.clear();
    Skript.Odpovedet(true); // "Má se existující normativ zahodit…"
    // An empty name means that no line was given, so only the normative is tried. One is already
    // loaded from the first call, which is why an answer had to be queued.
    F->OtevritSoubory(QString(), neni);
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{
                  QStringLiteral("Normativ se ze souboru ") + neni +
                  QStringLiteral(" nepodařilo načíst (soubor neexistuje nebo to není obyčejný soubor).")});
    // The list still holds the file that was read earlier; a failed load neither adds itself nor
    // pushes anything out.
    EXPECT_EQ(nastaveni::Nedavne(nastaveni::Normativy), QStringList{normativ})
        << "no failed file in the list";
    EXPECT_TRUE(nastaveni::Nedavne(nastaveni::Trate).isEmpty());
}

TEST_F(OknoSpusteni, PoslednichPetTratiVMenu) {
    QStringList soubory;
    // Six files are one more than the menu keeps, so the first one loaded must drop out.
    for (int i = 1; i <= 6; ++i) {
        const QString s = Docasna.filePath(QStringLiteral("trat%1.csv").arg(i));
        ASSERT_TRUE(QFile::copy(TestovaciData("priklad.csv"), s));
        soubory << s;
    }
    // Nothing is loaded yet, so the first file raises no question. Each of the five that follow
    // replaces a line and needs its own answer.
    NacistTrat(soubory[0]);
    for (int i = 1; i < 6; ++i) {
        Skript.Odpovedet(true);
        NacistTrat(soubory[i]);
    }
    // The newest first, five of them, the oldest gone.
    const QStringList ocekavane = {soubory[5], soubory[4], soubory[3], soubory[2], soubory[1]};
    EXPECT_EQ(NedavneVMenu(F->miTratNedavne), ocekavane);
    EXPECT_TRUE(F->miTratNedavne[0]->isVisible());
    // The label expected next is the unshortened one, which holds only for a short folder; the
    // assertion stops the test where the temporary path is too long for that.
    ASSERT_LE(Docasna.path().size(), 50);
    EXPECT_EQ(F->miTratNedavne[1]->text(), QStringLiteral("&1 trat6.csv   (") +
                                               QDir::toNativeSeparators(Docasna.path()) +
                                               QStringLiteral(")"));

    // One click loads it as Načíst does, with the usual question, and puts it first.
    Skript.Odpovedet(true);
    // The files' numbers in the menu are now 6, 5, 4, 3, 2, so index 4 is trat3.csv, which is
    // soubory[2].
    F->miTratNedavne[4]->trigger();
    // Five questions came from the loads above and the sixth from this click.
    ASSERT_EQ(Skript.Dotazy.size(), 6u);
    EXPECT_EQ(Skript.Dotazy.back().Nadpis, QStringLiteral("Trať existuje"));
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral("Trať byla načtena ze souboru ") + soubory[2]});
    EXPECT_EQ(F->SouborTrate, soubory[2]);
    // The chosen file moves to the front instead of being added again, so the list keeps its five
    // entries and loses none.
    EXPECT_EQ(NedavneVMenu(F->miTratNedavne),
              (QStringList{soubory[2], soubory[5], soubory[4], soubory[3], soubory[1]}));
    // Ne keeps the line and the list.
    Skript.Zpravy.clear();
    Skript.Odpovedet(false);
    // Index 2 is trat6.csv by now, a different file than the one loaded, so an ignored refusal
    // would show in SouborTrate.
    F->miTratNedavne[2]->trigger();
    EXPECT_EQ(F->SouborTrate, soubory[2]);
    EXPECT_TRUE(Skript.Zpravy.empty());

    // A long folder keeps its beginning and its end.
    const QString hluboka =
        Docasna.filePath(QStringLiteral("velmi/dlouha/cesta/ke/slozce/s/tratemi/Jihomoravsky_kraj"));
    ASSERT_TRUE(QDir().mkpath(hluboka));
    ASSERT_TRUE(QFile::copy(TestovaciData("priklad.csv"), hluboka + QStringLiteral("/jih.csv")));
    F->OtevritSoubory(QString(), QString()); // nothing given: nothing happens
    EXPECT_TRUE(Skript.Zpravy.empty());
    Skript.Odpovedet(true);
    NacistTrat(hluboka + QStringLiteral("/jih.csv"));
    const QString text = F->miTratNedavne[1]->text();
    // The shortened folder keeps its first 20 characters, followed by the single ellipsis
    // character U+2026; its end is checked next.
    EXPECT_TRUE(text.startsWith(QStringLiteral("&1 jih.csv   (") + Docasna.path().left(20) + QChar(0x2026)))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("tratemi/Jihomoravsky_kraj)"))) << text.toStdString();
    EXPECT_LT(text.size(), 80);
    Skript.Odpovedet(true);
    // Index 2 is trat3.csv, as jih.csv has just taken the first place. Loading it swaps the two,
    // which gives the order expected after the restart: trat3, jih, trat6, trat5, trat4.
    F->miTratNedavne[2]->trigger();
    Skript.Zpravy.clear();

    // The next run of the program has them too; so has the normative's menu.
    NacistNormativ(TestovaciData("normativ.csv"));
    ZnovuSpustit();
    EXPECT_EQ(NedavneVMenu(F->miTratNedavne), (QStringList{soubory[2], hluboka + QStringLiteral("/jih.csv"),
                                                           soubory[5], soubory[4], soubory[3]}));
    EXPECT_EQ(NedavneVMenu(F->miNormativNedavne), QStringList{TestovaciData("normativ.csv")});
    // No answer is queued, because the restart dropped the normative and there is nothing to
    // replace.
    F->miNormativNedavne[1]->trigger();
    EXPECT_EQ(Skript.Zpravy.back(),
              QStringLiteral("Normativ byl načten ze souboru ") + TestovaciData("normativ.csv"));
}

// The script records dialogs across the restart as well, so the indices 0 to 4 count all the
// dialogs of this test in the order they were opened.
TEST_F(OknoSpusteni, DialogySeOteviraziVPosledniSlozce) {
    const QString soubor = Kopie("priklad.csv");
    NacistTrat(soubor);
    // Nothing is remembered at the first load, so the dialog starts in the program's own routes
    // folder.
    EXPECT_EQ(Skript.Dialogy[0].PocatecniSlozka,
              QCoreApplication::applicationDirPath() + QStringLiteral("/routes/"));
    Skript.Odpovedet(true);
    // An empty optional plays a cancelled dialog: the starting folder gets recorded while nothing
    // is loaded and the remembered folder stays.
    Skript.Soubor(std::nullopt);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Dialogy[1].PocatecniSlozka, Docasna.path() + QStringLiteral("/"));
    // Uložit jako starts there too; the normative's dialog keeps its own folder.
    Skript.Soubor(std::nullopt);
    F->miTratUlozitJako->trigger();
    EXPECT_EQ(Skript.Dialogy[2].PocatecniSlozka, Docasna.path() + QStringLiteral("/"));
    Skript.Soubor(std::nullopt);
    F->miNormativNacist->trigger();
    EXPECT_EQ(Skript.Dialogy[3].PocatecniSlozka,
              QCoreApplication::applicationDirPath() + QStringLiteral("/normatives/"));
    // A folder that is gone gives the first one back.
    Skript.Zpravy.clear();
    ZnovuSpustit();
    // The remembered folder is removed only after the restart, so the new windows still have its
    // path in their settings and must notice at the dialog that it is gone. No line is loaded
    // then, hence no question to answer.
    ASSERT_TRUE(Docasna.remove());
    Skript.Soubor(std::nullopt);
    F->miTratNacist->trigger();
    EXPECT_EQ(Skript.Dialogy[4].PocatecniSlozka,
              QCoreApplication::applicationDirPath() + QStringLiteral("/routes/"));
}

// Valid and invalid texts are mixed on purpose: each field is kept or dropped on its own, so one
// bad value must not cost the others theirs.
TEST_F(OknoSpusteni, PlatnaPoleSiPamatujeDoDalsihoSpusteni) {
    F->ledVaha->setText(QStringLiteral("450"));
    F->ledDelkaVlaku->setText(QStringLiteral("300"));
    F->ledStanovenaRychlost->setText(QStringLiteral("200")); // above its limit: not valid
    F->ledZrychleni->setText(QStringLiteral("0,4"));
    F->ledZpomaleni->setText(QStringLiteral("hodně")); // not a number
    F->ledPobytStanice->setText(QStringLiteral("90"));
    F->rbNakladni->click();
    F->rbInProjizdi->click();
    F->edtInRychlost->setText(QStringLiteral("70"));
    ZnovuSpustit();
    EXPECT_EQ(F->ledVaha->text(), QStringLiteral("450"));
    EXPECT_EQ(F->ledDelkaVlaku->text(), QStringLiteral("300"));
    // The rejected 200 comes back as the default 80, and likewise the text in the deceleration
    // field as 0,5; neither is cut to its limit or kept as typed.
    EXPECT_EQ(F->ledStanovenaRychlost->text(), QStringLiteral("80"));
    EXPECT_EQ(F->ledZrychleni->text(), QStringLiteral("0,4"));
    EXPECT_EQ(F->ledZpomaleni->text(), QStringLiteral("0,5"));
    EXPECT_EQ(F->ledPobytStanice->text(), QStringLiteral("90"));
    EXPECT_EQ(F->ledPobytZastavka->text(), QStringLiteral("30"));
    EXPECT_TRUE(F->rbNakladni->isChecked());
    EXPECT_FALSE(F->OsobniVlak);
    EXPECT_TRUE(F->rbInProjizdi->isChecked());
    // Restoring the choice of entry at speed must also enable its field, as a click would. The
    // exit side was not touched and stays at a stop with its field disabled.
    EXPECT_TRUE(F->edtInRychlost->isEnabled());
    EXPECT_EQ(F->edtInRychlost->text(), QStringLiteral("70"));
    EXPECT_TRUE(F->rbZastaveni->isChecked());
    EXPECT_FALSE(F->edtOutRychlost->isEnabled());
    // A field that was valid once and not at the next close starts afresh.
    F->ledVaha->setText(QStringLiteral("x"));
    ZnovuSpustit();
    // The 450 stored by the earlier close must not come back: the invalid text removes it and the
    // default 0 is shown.
    EXPECT_EQ(F->ledVaha->text(), QStringLiteral("0"));
    EXPECT_TRUE(Skript.Zpravy.empty());
}

TEST_F(OknoSpusteni, PoskozeneNastaveniNeniChyba) {
    // The windows go before the settings folder is switched, so the old ones cannot read or write
    // the damaged file.
    Okna.reset();
    QTemporaryDir jine;
    ASSERT_TRUE(QDir().mkpath(jine.filePath(QStringLiteral("jizdomer"))));
    QFile soubor(jine.filePath(QStringLiteral("jizdomer/jizdomer.conf")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // Each entry breaks in its own way: text for a number, a speed above the limit, a length too
    // large for a 32-bit integer, a value that is not a number, one beyond the range of double, a
    // broken variant, wrong types for the lists, a relative folder, stray bytes and an unclosed
    // section.
    soubor.write("[vlak]\nvaha=tezky\nrychlost=999\ndelka=99999999999999\nzrychleni=nan\nzpomaleni=1e999\n"
                 "nakladni=@Variant(\\0\\0\\0\\x7f)\n[nedavne]\ntrate=@Invalid()\nnormativy=1, 2\n"
                 "[slozky]\ntrate=relativni/slozka\n\x01\x02\xff\xfe=\n[neukonceno\n");
    // Closing writes out the buffered bytes; the settings are read through another handle and
    // could otherwise find the file empty.
    soubor.close();
    // QSettings applies a new path only to objects created afterwards, so this has to come before
    // the windows are made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, jine.path());
    Okna = std::make_unique<TOkna>();
    F = MainForm;
    EXPECT_EQ(F->ledVaha->text(), QStringLiteral("0"));
    EXPECT_EQ(F->ledStanovenaRychlost->text(), QStringLiteral("80"));
    EXPECT_EQ(F->ledDelkaVlaku->text(), QStringLiteral("0"));
    EXPECT_EQ(F->ledZrychleni->text(), QStringLiteral("0,35"));
    EXPECT_EQ(F->ledZpomaleni->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(F->rbOsobni->isChecked());
    EXPECT_TRUE(NedavneVMenu(F->miTratNedavne).isEmpty());
    Skript.Soubor(std::nullopt);
    F->miTratNacist->trigger();
    // The relative folder in the file is not used; the dialog falls back to the program's routes
    // as if nothing had been stored.
    EXPECT_EQ(Skript.Dialogy[0].PocatecniSlozka,
              QCoreApplication::applicationDirPath() + QStringLiteral("/routes/"));
    Skript.Zpravy.clear();
    // A settings file that cannot be written is no error either.
    QFile::setPermissions(soubor.fileName(), QFileDevice::ReadOwner);
    F->close();
    EXPECT_TRUE(Skript.Zpravy.empty());
    // Write permission is given back so that the temporary folder can be deleted also where a
    // read-only file resists removal.
    QFile::setPermissions(soubor.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
