// Pictures of every element dialog opened on a line file, for looking at them:
//   jizdomer_snimky_dialogu LINE.csv DIR
// Each dialog is opened through the seam, drawn into DIR/<window>.png and closed with cancel.
#include "dialogs/DialogyPrvku.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fStanice.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fUkonceniKoleje.h"
#include "dialogs/fVyhybky.h"
#include "dialogs/fZastavka.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "platform/Aplikace.h"
#include "platform/DialogSouboru.h"
#include "platform/Formular.h"

#include <cstdio>

#include <QDir>
#include <QWidget>

namespace {

// Stands in for the user: a modal call shows the window, saves its picture and reports cancel, so
// main can open one dialog after another without anyone closing them.
class TSnimky : public TRozhrani {
public:
    explicit TSnimky(QString paSlozka) : Slozka(std::move(paSlozka)) {}
    TVysledek UkazatModalne(TFormular& paFormular) override {
        paFormular.show();
        // The pending layout and paint events have to run first, or the picture could miss them.
        QCoreApplication::processEvents();
        const QString soubor =
            Slozka + QLatin1Char('/') + Predpona + paFormular.objectName() + QStringLiteral(".png");
        paFormular.grab().save(soubor);
        std::printf("%s\n", soubor.toLocal8Bit().constData());
        paFormular.hide();
        return TVysledek::Zrusit;
    }
    void Zprava(const QString& paText) override { std::printf("zpráva: %s\n", paText.toUtf8().constData()); }
    bool VybratSoubor(TDialogSouboru&) override { return false; }
    QString Slozka;
    // Put before the window name in the file name. One window opened for several elements needs
    // different prefixes, or the later picture replaces the earlier one. It stays set until main
    // changes or clears it.
    QString Predpona;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("jizdomer_snimky_dialogu TRAT.csv SLOZKA\n", stderr);
        return 2;
    }
    // Qt picks its platform when the application object is made, so this has to come before it.
    // Offscreen drawing needs no display.
    if (!TAplikace::JeDisplej())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TAplikace aplikace(argc, argv);
    TSnimky snimky(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(snimky.Slozka);
    // Has to be in place before the first dialog opens, as the modal calls go through it.
    NastavitRozhrani(&snimky);
    QWidget vlastnik;
    TDialogyPrvku dialogy(&vlastnik);
    TTrat trat;
    // A partial load is reported and the run goes on with what was read.
    if (!trat.Nacist(argv[1]))
        std::fputs("trať se nenačetla celá\n", stderr);
    auto najit = [&](const char* paNazev) { return trat.Dopravny.Najit(paNazev); };
    auto usek = [&](const char* paZ, const char* paDo) -> TTratovyUsek* {
        // A new block post: no line tracks, no platforms.
        THradlo nove;
        snimky.Predpona = QStringLiteral("Nove_");
        HradloForm->setWindowTitle(QStringLiteral("Nové hradlo"));
        HradloForm->UpravitHradlo(&nove);
        snimky.Predpona.clear();

        // Both names have to match in this direction; a section running the other way is not
        // found, and the loop in main skips a null.
        for (TTratovyUsek* u : trat.Useky.Prvky())
            if (u->PocatecniDopravna->Nazev == paZ && u->KoncovaDopravna->Nazev == paDo)
                return u;
        return nullptr;
    };

    // The casts here and below are unchecked: the line file has to hold elements of exactly these
    // kinds under these names.
    auto* stanice = static_cast<TStanice*>(najit("Bukovec"));
    StaniceForm->setWindowTitle(QString::fromStdString(stanice->Nazev));
    StaniceForm->UpravitStanici(stanice);
    RychlostiForm->UpravitRychlosti(stanice->RychlostiL, stanice->KolejeL, true, stanice->Koleje);
    VyhybkyForm->UpravitVyhybkyStanice(stanice->VyhybkyS, stanice->KolejeS, false, stanice->Koleje);
    std::int32_t cislo = 1;
    // Attached first so that the track dialog opens on a track with a platform.
    stanice->Koleje[1]->PripojitNastupiste(stanice->Nastupiste[0].get());
    StanicniKolejForm->UpravitKolej(stanice->Koleje[1].get(), cislo);
    UkoncujiciKolejForm->UpravitUkonceni(stanice->Koleje[1]->UkonceniS.get(),
                                         QStringLiteral("Návěstidlo Sx"));
    NastupisteForm->UpravitNastupiste(stanice->Nastupiste[0].get());

    auto* odbocka = static_cast<TOdbocka*>(najit("Skalka"));
    OdbockaForm->setWindowTitle(QString::fromStdString(odbocka->Nazev));
    OdbockaForm->UpravitOdbocku(odbocka);
    // VyhybkyForm was already drawn for the station, so this picture needs its own name.
    snimky.Predpona = QStringLiteral("Odbocka_");
    VyhybkyForm->UpravitVyhybkyOdbocky(odbocka->Vyhybky, odbocka->KolejeL, odbocka->KolejeS);
    snimky.Predpona.clear();

    auto* hradlo = static_cast<THradlo*>(najit("Pasník"));
    HradloForm->setWindowTitle(QString::fromStdString(hradlo->Nazev));
    HradloForm->UpravitHradlo(hradlo);
    auto* hlaska = static_cast<THlaska*>(najit("Na Vrších"));
    HlaskaForm->setWindowTitle(QString::fromStdString(hlaska->Nazev));
    HlaskaForm->UpravitHlasku(hlaska);

    // A new block post: no line tracks, no platforms.
    THradlo nove;
    snimky.Predpona = QStringLiteral("Nove_");
    HradloForm->setWindowTitle(QStringLiteral("Nové hradlo"));
    HradloForm->UpravitHradlo(&nove);
    snimky.Predpona.clear();

    for (TTratovyUsek* u : {usek("Dolní Žleby", "Skalka"), usek("Bukovec", "Na Vrších")}) {
        if (!u)
            continue;
        // Gives 2TK_ for a two-track section, which keeps the pictures of the two sections apart
        // as long as their track counts differ.
        snimky.Predpona = QString::number(u->PocetKoleji()) + QStringLiteral("TK_");
        TratovyUsekForm->setWindowTitle(
            QStringLiteral("Traťový úsek: ") + QString::fromStdString(u->PocatecniDopravna->Nazev) +
            QStringLiteral(" - ") + QString::fromStdString(u->KoncovaDopravna->Nazev));
        TratovyUsekForm->UpravitUsek(u);
        KryjiciDopravnuForm->UpravitNavestidlo(u->Koleje[1]->NavestidloL.get(),
                                               QString::fromStdString(u->Koleje[1]->NavestidloL->Oznaceni));
        // Other kinds of sign are passed over. Signs of one kind share a file name, so the last
        // one's picture remains.
        for (TUrcujiciVlastnostiTrati* n : u->Koleje[1]->NavestiL.Prvky()) {
            if (auto* r = dynamic_cast<TRychlostnik*>(n))
                RychlostnikForm->UpravitRychlostnik(r);
            if (auto* s = dynamic_cast<TSklonovnik*>(n))
                SklonovnikForm->UpravitSklonovnik(s);
        }
        // front() needs a halt to be there; only the first one is drawn.
        if (!u->Zastavky.JePrazdny())
            ZastavkaForm->UpravitZastavku(u->Zastavky.Prvky().front(), u->PocetKoleji());
    }
    // The seam is a local object, so its pointer is withdrawn before main destroys it.
    NastavitRozhrani(nullptr);
    return 0;
}
