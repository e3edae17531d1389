// The main window's Počítat and jizdomer-cli vypocet on the same run give the same rows and the same
// diagram: both front ends go through the one set-up of the core, and this keeps it so.
#include "PripravaOken.h"
#include "app/fCisloKoleje.h"
#include "cli/Prikazy.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"

#include <map>
#include <sstream>

#include <QImage>

namespace {

// Each run is described once as data and then played through both front ends: the test fills the
// main window's fields from it and builds the tool's arguments from the same members. The window
// asks its track questions while it computes, so the answers are queued in route order before
// Počítat is triggered, while the tool gets its tracks as options. The rows are then compared as
// CSV text, the exit status and message against the expected outcome, and the diagrams pixel by
// pixel. A run expected to fail goes the same way, since it too must leave rows and a picture.
struct RBeh {
    const char* Nazev;
    const char* Z;
    const char* Do;
    bool Nakladni;
    const char* Vaha;
    const char* Vjezd; // nullptr: starts from rest
    std::vector<const char*> Zastavuje;
    std::map<std::string, int> KolejeStanic; // answers to the station questions
    std::map<int, int> KolejeUseku;          // section number (from 1) -> answer
    bool Spocitano = true;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& paProud, const RBeh& paBeh) {
    return paProud << paBeh.Nazev;
}

class ShodaSCli : public PripravaOken, public ::testing::WithParamInterface<RBeh> {
protected:
    // Every track question of the route answered as the run says, the offered number otherwise.
    void OdpovedetOtazky(const RBeh& paBeh) {
        const RCesta& c = F->Cesta;
        auto stanice = [&](const RDopravnaCesty& paBod) {
            // Only stations ask for a track. An answer queued for another kind of point would be
            // taken by the next question and shift all the later ones.
            if (!dynamic_cast<const TStanice*>(paBod.Dopravna))
                return;
            const auto k = paBeh.KolejeStanic.find(paBod.Dopravna->Nazev);
            // 0 stands for "no answer given" and leaves the offered number in the field.
            Odpoved(k == paBeh.KolejeStanic.end() ? 0 : k->second);
        };
        // Questions alternate along the route: point, section, point, and so on. Two sections give
        // point 0, section 1, point 1, section 2, and the closing point is added after the loop.
        for (size_t i = 0; i < c.Useky.size(); ++i) {
            stanice(c.Dopravny[i]);
            const auto k = paBeh.KolejeUseku.find(static_cast<int>(i) + 1);
            Odpoved(k == paBeh.KolejeUseku.end() ? 0 : k->second);
        }
        stanice(c.Dopravny.back());
    }

    void Odpoved(int paKolej) {
        Skript.PriOkne([paKolej](TFormular& f) {
            // The cast is to a reference, so a different window opening here throws instead of
            // being answered by mistake.
            auto& okno = dynamic_cast<TCisloKolejeForm&>(f);
            if (paKolej > 0)
                okno.ledCisloKoleje->setText(QString::number(paKolej));
            okno.btnOk->click();
        });
    }
};

const QString Trat = QStringLiteral(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv");
const QString Normativ = QStringLiteral(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv");

} // namespace

TEST_P(ShodaSCli, StejneRadkyIGrafikon) {
    const RBeh& beh = GetParam();
    NacistTrat(Trat);
    NacistNormativ(Normativ);
    VybratCestu(beh.Z, beh.Do);
    for (int i = 0; i < F->clbStanice->Pocet(); ++i)
        for (const char* z : beh.Zastavuje)
            if (F->clbStanice->Text(i) == QString::fromUtf8(z))
                F->clbStanice->NastavitZaskrtnuti(i, true);
    if (beh.Nakladni)
        F->rbNakladni->click();
    F->ledVaha->setText(QString::fromLatin1(beh.Vaha));
    if (beh.Vjezd) {
        F->rbInProjizdi->click();
        F->edtInRychlost->setText(QString::fromLatin1(beh.Vjezd));
    }
    // The route must be chosen by now, because the answers are derived from it, and the questions
    // open inside the trigger below.
    OdpovedetOtazky(beh);
    F->miPocitat->trigger();
    ASSERT_FALSE(F->JizdniRad.empty());

    std::vector<std::string> argumenty = {
        "vypocet", "--trat", Trat.toStdString(), "--normativ", Normativ.toStdString(), "--z", beh.Z,
        "--do",    beh.Do,   "--vaha",           beh.Vaha,     "--oddelovac",          ","};
    if (beh.Nakladni)
        argumenty.push_back("--nakladni");
    if (beh.Vjezd)
        argumenty.insert(argumenty.end(), {"--vjezd", beh.Vjezd});
    for (const char* z : beh.Zastavuje)
        argumenty.insert(argumenty.end(), {"--zastavuje", z});
    // Only tracks named by the run are passed, for example "Kamenec=2"; the rest stay with the
    // tool's own choice, which has to equal the number the window offers.
    for (const auto& [nazev, kolej] : beh.KolejeStanic)
        argumenty.insert(argumenty.end(), {"--kolej", nazev + "=" + std::to_string(kolej)});
    for (const auto& [usek, kolej] : beh.KolejeUseku)
        argumenty.insert(argumenty.end(),
                         {"--kolej-useku", std::to_string(usek) + "=" + std::to_string(kolej)});
    const QString obrazek = Docasna.filePath(QStringLiteral("grafikon.png"));
    argumenty.insert(argumenty.end(), {"--grafikon", obrazek.toStdString()});

    std::ostringstream vystup, chyby;
    const int status = cli::Spustit(argumenty, vystup, chyby);
    NastavitOddelovac(','); // the tool sets the separator it was given; the tests' own stays

    std::ostringstream okno;
    VypsatCsv(okno, F->JizdniRad, ',');
    EXPECT_EQ(okno.str(), vystup.str());
    EXPECT_EQ(status, beh.Spocitano ? cli::StatusUspech : cli::StatusSelhani) << chyby.str();
    if (!beh.Spocitano) {
        ASSERT_FALSE(Skript.Zpravy.empty());
        EXPECT_EQ(Skript.Zpravy.back().toStdString() + "\n", chyby.str());
    }
    // A picture that was not written or cannot be decoded loads as a null image, which would make
    // the comparison below meaningless.
    QImage zCli(obrazek);
    ASSERT_FALSE(zCli.isNull());
    // QImage equality also compares the pixel format, and a PNG read back may have another one
    // than the window's image, so both are converted first.
    EXPECT_TRUE(zCli.convertToFormat(QImage::Format_RGB32) ==
                F->imgGrafikon->Obraz().convertToFormat(QImage::Format_RGB32));
}

// The name of a run becomes part of the test's name, where GoogleTest takes only ASCII letters,
// digits and underscores; hence no spaces or accents in the first member.
INSTANTIATE_TEST_SUITE_P(
    Behy, ShodaSCli,
    ::testing::Values(
        RBeh{"OsobniSeZastavkamiAKolejemi",
             "Horní Lesná",
             "Kamenice",
             false,
             "300",
             nullptr,
             {"Bukovec", "Stará Ves", "Kamenec"},
             {{"Kamenec", 2}, {"Horní Lesná", 3}},
             {}},
        RBeh{"NakladniVjizdiRychlosti",
             "Kamenice",
             "Horní Lesná",
             true,
             "1200",
             "60",
             {"Kamenec", "Ovčín"},
             {{"Bukovec", 4}},
             {}},
        RBeh{"NezdarenyVypocet", "Horní Lesná", "Kamenice", false, "50000", nullptr, {}, {}, {}, false}),
    [](const ::testing::TestParamInfo<RBeh>& paInfo) { return std::string(paInfo.param.Nazev); });
