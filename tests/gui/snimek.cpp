// The main window after a whole computation, shown for a screenshot (scripts/screenshot.sh).
// The line and the normative are loaded through the window's own commands, the stops are ticked
// and Počítat runs with the track numbers it offers. The route between two named points comes
// from the route search, because the program has no window that picks routes yet.
//
//   jizdomer_snimek LINE.csv NORMATIVE.csv FROM TO [STOP...]
// With JIZDOMER_SNIMKY_OKEN=DIR every question window is also drawn into DIR/<n>_<window>.png.
#include "app/Okna.h"
#include "app/fCisloKoleje.h"
#include "app/fMain.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "model/clMain.h"
#include "platform/Aplikace.h"
#include "platform/DialogSouboru.h"
#include "platform/fDotaz.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class TOdpovedi : public TRozhrani {
public:
    TVysledek UkazatModalne(TFormular& paFormular) override {
        if (const char* slozka = std::getenv("JIZDOMER_SNIMKY_OKEN")) {
            paFormular.show();
            QCoreApplication::processEvents();
            paFormular.grab().save(QStringLiteral("%1/%2_%3.png")
                                       .arg(QString::fromLocal8Bit(slozka))
                                       .arg(++Snimku)
                                       .arg(paFormular.objectName()));
            paFormular.hide();
        }
        if (auto* d = dynamic_cast<TDotazForm*>(&paFormular)) {
            d->btnOk->click();
        } else if (auto* k = dynamic_cast<TCisloKolejeForm*>(&paFormular)) {
            k->btnOk->click();
            if (k->ModalniVysledek() == TVysledek::Zadny)
                k->btnCancel->click();
        }
        return paFormular.ModalniVysledek();
    }
    void Zprava(const QString& paText) override { std::printf("%s\n", paText.toUtf8().constData()); }
    bool VybratSoubor(TDialogSouboru& paDialog) override {
        if (Soubory.empty())
            return false;
        paDialog.Soubor = Soubory.front();
        Soubory.pop_front();
        return true;
    }
    std::deque<QString> Soubory;
    int Snimku = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("jizdomer_snimek TRAT.csv NORMATIV.csv Z DO [ZASTAVUJE...]\n", stderr);
        return 2;
    }
    if (!TAplikace::JeDisplej()) {
        std::fputs("jizdomer_snimek: chybí displej; spusťte přes xvfb-run\n", stderr);
        return 1;
    }
    TAplikace aplikace(argc, argv);
    // The picture shows the windows' own defaults, not what the last run of the program left.
    const QTemporaryDir nastaveni;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nastaveni.path());
    TOdpovedi odpovedi;
    NastavitRozhrani(&odpovedi);
    TOkna okna;
    TMainForm& f = *MainForm;

    odpovedi.Soubory = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    f.miTratNacist->trigger();
    f.miNormativNacist->trigger();
    if (!Main.Trat || !Main.Normativ)
        return 1;

    TDopravna* z = Main.Trat->Dopravny.Prvky().empty() ? nullptr : Main.Trat->Dopravny.Najit(argv[3]);
    TDopravna* k = z ? Main.Trat->Dopravny.Najit(argv[4]) : nullptr;
    if (!z || !k) {
        std::fputs("jizdomer_snimek: dopravna cesty nenalezena\n", stderr);
        return 1;
    }
    f.NastavitCestu(VybratCestu(*Main.Trat, z, k));
    for (int p = 0; p < f.clbStanice->Pocet(); ++p) {
        bool zastavuje = false;
        for (int i = 5; i < argc; ++i)
            zastavuje = zastavuje || f.clbStanice->Text(p).toStdString() == argv[i];
        f.clbStanice->NastavitZaskrtnuti(p, zastavuje);
    }
    f.miPocitat->trigger();

    NastavitRozhrani(nullptr);
    f.show();
    if (const char* slozka = std::getenv("JIZDOMER_SNIMKY_OKEN"))
        for (QAction* menu : {f.miTrat, f.miNormativ}) {
            menu->menu()->popup(f.mapToGlobal(QPoint(0, 0)));
            QCoreApplication::processEvents();
            menu->menu()->grab().save(QString::fromLocal8Bit(slozka) + QLatin1Char('/') + menu->objectName() +
                                      QStringLiteral(".png"));
            menu->menu()->hide();
        }
    QTimer::singleShot(0, [] {
        std::puts("zobrazeno");
        std::fflush(stdout);
    });
    return aplikace.exec();
}
