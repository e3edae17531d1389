// Situace > Počítat on the example line: its checks, the track questions, the computation and the
// diagram; and the track-number window on its own.
#include "PripravaOken.h"
#include "app/fCisloKoleje.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "grafikon/clGrafikon.h"
#include "model/clStanice.h"

namespace {

const QString Nakladni = QStringLiteral("Nákladní vlak bude zastavovat pouze ve stanicích.");

// The example line: A (0 km, tracks 1 and 2) — Z1 (halt, 2,5) — H1 (hradlo, 5,2) — B (10, track 1).
class Pocitat : public PripravaOken {
protected:
    // The base fixture runs first; the line and the normative go on top of it. A test therefore
    // starts with both loaded and no route chosen, and has to call VybratCestu itself if it needs
    // one.
    void SetUp() override {
        PripravaOken::SetUp();
        NacistTrat(TestovaciData("priklad.csv"));
        NacistNormativ(TestovaciData("normativ.csv"));
    }

    // Answers every question of a route A → B with track 1 and records what was offered.
    void OdpovedetVse(int paPocet) {
        // One handler is queued per expected window, so paPocet has to match the number of
        // questions: A to B asks four, for two stations and the two sections that meet at H1.
        // Queue them before triggering the command.
        for (int i = 0; i < paPocet; ++i)
            Skript.PriOkne([this](TFormular& f) {
                // A cast to a reference throws std::bad_cast when some other window opens, so a
                // wrong window can't pass for a track question.
                auto& okno = dynamic_cast<TCisloKolejeForm&>(f);
                // Read before setText below overwrites it, so the list holds the number the window
                // offered and not the answer.
                Nabidnuto.push_back(okno.ledCisloKoleje->text());
                // A hidden label is recorded as an empty string; correct text in an invisible
                // label would still fail the comparison.
                Mista.push_back(okno.lblMisto->isVisible() ? okno.lblMisto->text() : QString());
                okno.ledCisloKoleje->setText(QStringLiteral("1"));
                okno.btnOk->click();
            });
    }

    // The same computation straight through the core, drawn on a picture of the diagram's size.
    QImage OcekavanyGrafikon(bool paOsobni, std::int32_t paVaha, RJizdniRad& paJizdniRad,
                             std::string& paChyba) {
        // These values have to agree with what the window's fields hold when the command runs,
        // because the tests compare the two pictures for equality. F->Cesta carries the track
        // answers, so call this after the command has been triggered.
        TSituace s(paVaha, 0, 80, paOsobni, 0.35, 0.5, 0, 0, 60, 30, Main.Normativ.get(), F->Cesta, {});
        s.Trat = Main.Trat.get();
        paJizdniRad = VytvoritJizdniRad(*Main.Trat);
        // A failed computation is caught and the timetable is drawn as far as it got, just as the
        // command is expected to do. The caller has to check paChyba, or a failed run would pass
        // for a good one.
        try {
            Vypocet.Vypocitat(s, paJizdniRad);
        } catch (const std::exception& e) {
            paChyba = e.what();
        }
        // QImage equality includes the dimensions, so this size must stay equal to that of the
        // picture in imgGrafikon.
        return NakreslitGrafikon(*Main.Trat, paJizdniRad, s, 505, 305);
    }

    std::vector<QString> Nabidnuto;
    std::vector<QString> Mista; // what the window says it asks about
};

} // namespace

TEST_F(Pocitat, KontrolyPredVypoctem) {
    F->miPocitat->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrána cesta!")});
    EXPECT_TRUE(F->imgGrafikon->JePrazdny());

    Skript.Zpravy.clear();
    // The route is still missing here, yet the normative alone is reported. This pins the order of
    // the checks: the normative is tested before the route, and the first failure ends the
    // command.
    Main.ZrusitNormativ();
    F->miPocitat->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("Není vybrán normativ!")});
}

TEST_F(Pocitat, CelyVypocetSOtazkamiNaKoleje) {
    VybratCestu("A", "B");
    OdpovedetVse(4);
    F->miPocitat->trigger();
    // The streamed text is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Skript.Zpravy.empty()) << Skript.Zpravy.front().toStdString();
    // Stations and sections in running order; the block post H1 is not asked.
    EXPECT_EQ(Skript.NadpisyOken, (std::vector<QString>{QStringLiteral("A"), QStringLiteral("A - H1"),
                                                        QStringLiteral("H1 - B"), QStringLiteral("B")}));
    EXPECT_EQ(Nabidnuto, std::vector<QString>(4, QStringLiteral("1")));
    // The caption is cut in the narrow window: the point is named inside it too.
    EXPECT_EQ(Mista, (std::vector<QString>{QStringLiteral("Stanice: A"), QStringLiteral("Úsek: A – H1"),
                                           QStringLiteral("Úsek: H1 – B"), QStringLiteral("Stanice: B")}));
    EXPECT_FALSE(F->Situace) << "the situation lives only during the command";

    RJizdniRad rad;
    std::string chyba;
    const QImage ocekavany = OcekavanyGrafikon(true, 0, rad, chyba);
    ASSERT_EQ(chyba, "");
    // Stops the test before the indexing below: the entries are A, Z1, H1 and B, so rad[3] is the
    // arrival at B. The halt Z1 has a row here although no question is asked about it.
    ASSERT_EQ(rad.size(), 4u);
    EXPECT_EQ(rad[0].Nazev, "A");
    EXPECT_EQ(rad[0].Odjezd, 0);
    EXPECT_GT(rad[3].Prijezd, 0);
    ASSERT_FALSE(F->imgGrafikon->JePrazdny());
    EXPECT_TRUE(F->imgGrafikon->Obraz() == ocekavany) << "the diagram is the core's run, drawn";
    // Both pictures come from the same drawing code, so an error common to both would slip through
    // the comparison. A fixed grid pixel ties the result to something independent of it.
    EXPECT_EQ(F->imgGrafikon->Obraz().pixel(99, 9), qRgb(128, 0, 0));

    // Trať > Nová empties the diagram again.
    Skript.Odpovedet(true);
    F->miTratNova->trigger();
    EXPECT_TRUE(F->imgGrafikon->JePrazdny());
}

TEST_F(Pocitat, OdpovediZustavajiACancelJeNemeni) {
    VybratCestu("A", "B");
    // A is the one station with a second track, so answering 2 here tells a remembered answer
    // apart from the default 1.
    Skript.ZadatKolej({QStringLiteral("2")});
    Skript.ZadatKolej({QStringLiteral("1")});
    Skript.ZadatKolej({QStringLiteral("1")});
    Skript.ZadatKolej({QStringLiteral("1")});
    F->miPocitat->trigger();
    EXPECT_EQ(F->Cesta.Dopravny[0].Kolej, 2);

    // The next Počítat offers the answers again; Cancel keeps them.
    for (int i = 0; i < 4; ++i)
        Skript.PriOkne([this](TFormular& f) {
            auto& okno = dynamic_cast<TCisloKolejeForm&>(f);
            Nabidnuto.push_back(okno.ledCisloKoleje->text());
            // Track 9 exists nowhere on the route, so if Cancel stored the typed text, the checks
            // at the end would see it. Cancelling one window doesn't stop the questions: all four
            // are still recorded.
            okno.ledCisloKoleje->setText(QStringLiteral("9"));
            okno.btnCancel->click();
        });
    F->miPocitat->trigger();
    EXPECT_EQ(Nabidnuto, (std::vector<QString>{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"),
                                               QStringLiteral("1")}));
    EXPECT_EQ(F->Cesta.Dopravny[0].Kolej, 2);
    EXPECT_EQ(F->Cesta.Useky[0].Kolej, 1);
}

TEST_F(Pocitat, OpacnaCestaPtaUsekyVJejichPoradi) {
    VybratCestu("B", "A");
    OdpovedetVse(4);
    F->miPocitat->trigger();
    EXPECT_TRUE(Skript.Zpravy.empty());
    // The sections come in the order of travel but keep the line's own naming, so the first one is
    // "H1 - B" and not "B - H1".
    EXPECT_EQ(Skript.NadpisyOken, (std::vector<QString>{QStringLiteral("B"), QStringLiteral("H1 - B"),
                                                        QStringLiteral("A - H1"), QStringLiteral("A")}));
}

TEST_F(Pocitat, NakladniVlakDostaneUpozorneniAJeModry) {
    VybratCestu("A", "B");
    F->rbNakladni->click();
    OdpovedetVse(4);
    // Runs at the moment the notice appears. Checking the window titles after the command would
    // not show which came first.
    Skript.PriZprave = [this](const QString&) {
        EXPECT_TRUE(Skript.NadpisyOken.empty()) << "the notice comes before the track questions";
    };
    F->miPocitat->trigger();
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{Nakladni});
    RJizdniRad rad;
    std::string chyba;
    const QImage ocekavany = OcekavanyGrafikon(false, 0, rad, chyba);
    ASSERT_EQ(chyba, "");
    EXPECT_TRUE(F->imgGrafikon->Obraz() == ocekavany);
    // Counts pixels of exactly pure blue, which ties the freight colour to a fixed value instead
    // of to the reference picture alone.
    int modrych = 0;
    const QImage& img = F->imgGrafikon->Obraz();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            modrych += img.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(modrych, 100);
}

TEST_F(Pocitat, NezdarenyVypocetSeOhlasiAPresToSeKresli) {
    VybratCestu("A", "B");
    F->ledVaha->setText(QStringLiteral("5000")); // heavier than the normative's last column
    OdpovedetVse(4);
    F->miPocitat->trigger();
    // The exception's text is wrapped in parentheses after a fixed sentence; the bare text is what
    // the reference run returns in chyba below.
    EXPECT_EQ(Skript.Zpravy,
              std::vector<QString>{QStringLiteral(
                  "Nepodařilo se provést výpočet! (Nepodařilo se přiřadit maximální možnou rychlost.)")});
    RJizdniRad rad;
    std::string chyba;
    // The same weight makes the reference run fail too, so both pictures show the timetable in the
    // state the failure left it.
    const QImage ocekavany = OcekavanyGrafikon(true, 5000, rad, chyba);
    EXPECT_EQ(chyba, "Nepodařilo se přiřadit maximální možnou rychlost.");
    ASSERT_FALSE(F->imgGrafikon->JePrazdny());
    EXPECT_TRUE(F->imgGrafikon->Obraz() == ocekavany);
    EXPECT_EQ(F->imgGrafikon->Obraz().pixel(99, 9), qRgb(128, 0, 0)) << "the grid of the whole line is there";
}

TEST_F(Pocitat, CestaKterouTratUzNemaSeNepocita) {
    VybratCestu("A", "B");
    // The line changes under the route without the window hearing of it.
    Main.NovaTrat();
    F->miPocitat->trigger();
    EXPECT_TRUE(Skript.NadpisyOken.empty()) << "nothing is asked about points that are gone";
    // Guards the indexing of Zpravy[0] below. Only the fixed start and the closing parenthesis are
    // compared, leaving the reason in between open.
    ASSERT_EQ(Skript.Zpravy.size(), 1u);
    EXPECT_TRUE(Skript.Zpravy[0].startsWith(QStringLiteral("Nepodařilo se provést výpočet! (")))
        << Skript.Zpravy[0].toStdString();
    EXPECT_TRUE(Skript.Zpravy[0].endsWith(QStringLiteral(")")));
    EXPECT_FALSE(F->imgGrafikon->JePrazdny());
}

TEST_F(Pocitat, TextMistoCislaUkonciPrikazPredVypoctem) {
    VybratCestu("A", "B");
    F->ledDelkaVlaku->setText(QStringLiteral("dlouhý")); // typed, then straight to the menu
    F->ledVaha->setText(QStringLiteral("těžký"));
    OdpovedetVse(4);
    F->miPocitat->trigger();
    // The first field of the situation is reported; nothing is computed or drawn.
    EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QStringLiteral("'těžký' není platné celé číslo.")});
    EXPECT_TRUE(F->imgGrafikon->JePrazdny());
    EXPECT_FALSE(F->Situace);
}

// --- the track-number window ---

class CisloKoleje : public Pocitat {
protected:
    TStanice* Stanice(const char* paNazev) {
        // The cast is unchecked, so paNazev must name a station and not another kind of point such
        // as a halt or a block post.
        return static_cast<TStanice*>(Main.Trat->Dopravny.Najit(paNazev));
    }
    TTratovyUsek* Usek(int paIndex) { return Main.Trat->Useky.Prvky().at(static_cast<size_t>(paIndex)); }
};

TEST_F(CisloKoleje, KontrolyTlacitkaOk) {
    struct RPripad {
        bool Stanice;
        const char* Text;
        const char* Zprava; // nullptr = closes with OK
    };
    // Text that doesn't parse gets the number message, while "0" and "-1" parse and are refused as
    // missing tracks. "2" passes for station A, which has two tracks, but not for the single-track
    // section; "01" is accepted as 1.
    const RPripad pripady[] = {
        {true, "x", "Není zadané platné číslo."},
        {true, "", "Není zadané platné číslo."},
        {true, "5", "V této stanici není kolej s tímto číslem."},
        {true, "-1", "V této stanici není kolej s tímto číslem."},
        {true, "0", "V této stanici není kolej s tímto číslem."},
        {true, "2", nullptr},
        {true, "01", nullptr},
        {false, "3", "V tomto úseku není kolej s tímto číslem."},
        {false, "2", "V tomto úseku není kolej s tímto číslem."}, // a single-track section
        {false, "0", "V tomto úseku není kolej s tímto číslem."},
        {false, "jedna", "Není zadané platné číslo."},
        {false, "1", nullptr},
    };
    for (const RPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Stanice ? "station " : "section ") + p.Text);
        Skript.Zpravy.clear();
        TVysledek vysledek = TVysledek::Zadny;
        // Capturing by reference works because the window opens and closes inside the call below,
        // while p and vysledek are still alive.
        Skript.PriOkne([&](TFormular&) {
            CisloKolejeForm->ledCisloKoleje->setText(QString::fromUtf8(p.Text));
            CisloKolejeForm->btnOk->click();
            vysledek = CisloKolejeForm->ModalniVysledek();
            EXPECT_EQ(CisloKolejeForm->isVisible(), p.Zprava != nullptr)
                << "a refused number keeps the window open";
        });
        // The starting number 7 is a track neither place has, so finding 7 in Cislo afterwards
        // proves that a refused entry was not stored.
        const TVysledek r = p.Stanice ? CisloKolejeForm->ZadatKolejStanice(Stanice("A"), 7)
                                      : CisloKolejeForm->ZadatKolejUseku(Usek(0), 7);
        if (p.Zprava) {
            EXPECT_EQ(Skript.Zpravy, std::vector<QString>{QString::fromUtf8(p.Zprava)});
            EXPECT_EQ(r, TVysledek::Zadny);
            EXPECT_EQ(CisloKolejeForm->Cislo, 7);
        } else {
            EXPECT_TRUE(Skript.Zpravy.empty());
            EXPECT_EQ(r, TVysledek::Ok);
            EXPECT_EQ(vysledek, TVysledek::Ok);
            EXPECT_EQ(CisloKolejeForm->Cislo, std::stoi(p.Text));
        }
    }
}

TEST_F(CisloKoleje, ZadaniNastaviStavACancelNechaCislo) {
    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(CisloKolejeForm->ledCisloKoleje->text(), QStringLiteral("2"));
        // The window serves both kinds of place and the pointer not in use is null; the section
        // question below checks that the station from this one has been cleared.
        EXPECT_NE(CisloKolejeForm->Stanice, nullptr);
        EXPECT_EQ(CisloKolejeForm->Usek, nullptr);
        // Track 1 is valid for A, so Cislo staying at 2 comes from Cancel and not from a refused
        // number.
        CisloKolejeForm->ledCisloKoleje->setText(QStringLiteral("1"));
        static_cast<TCisloKolejeForm&>(f).btnCancel->click();
    });
    EXPECT_EQ(CisloKolejeForm->ZadatKolejStanice(Stanice("A"), 2), TVysledek::Zrusit);
    EXPECT_EQ(CisloKolejeForm->Cislo, 2);

    Skript.PriOkne([](TFormular& f) {
        EXPECT_EQ(CisloKolejeForm->Stanice, nullptr);
        EXPECT_NE(CisloKolejeForm->Usek, nullptr);
        f.close(); // the close box
    });
    EXPECT_NE(CisloKolejeForm->ZadatKolejUseku(Usek(1), 1), TVysledek::Ok);
}
