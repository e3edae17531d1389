// The line editor with the sample line laid out, its branch dragged aside with the right button
// and the route from Horní Lesná to Lomnička picked, written as a picture; the second picture
// shows the window with its Úpravy menu open over it, the drag being the step back:
//   jizdomer_snimek_editoru OUT.png [MENU.png]
// Runs on Qt's offscreen platform; messages are written to stderr instead of shown.
#include "app/Okna.h"
#include "app/fMain.h"
#include "editor/fTrat.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "platform/Aplikace.h"
#include "platform/Rozhrani.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

class TTicheRozhrani final : public TRozhrani {
public:
    TVysledek UkazatModalne(TFormular&) override { return TVysledek::Zrusit; }
    void Zprava(const QString& paText) override { std::fprintf(stderr, "%s\n", paText.toUtf8().constData()); }
    bool VybratSoubor(TDialogSouboru&) override { return false; }
};

void Mys(QWidget* paCil, QEvent::Type paDruh, int paX, int paY, Qt::MouseButton paTlacitko,
         Qt::MouseButtons paDrzena) {
    const QPointF bod(paX, paY);
    QMouseEvent u(paDruh, bod, paCil->mapToGlobal(bod), paTlacitko, paDrzena, Qt::NoModifier);
    QCoreApplication::sendEvent(paCil, &u);
}

int Index(const char* paNazev) {
    for (size_t i = 0; i < TratForm->ObrazyDopraven.size(); ++i)
        if (TratForm->ObrazyDopraven[i].Dopravna->Nazev == paNazev)
            return static_cast<int>(i);
    std::fprintf(stderr, "%s chybí\n", paNazev);
    std::exit(1);
}

void Kliknout(const char* paNazev) {
    const RObrazDopravny& o = TratForm->ObrazyDopraven[static_cast<size_t>(Index(paNazev))];
    Mys(TratForm->imgTrat, QEvent::MouseMove, o.X, o.Y, Qt::NoButton, Qt::NoButton);
    Mys(TratForm->imgTrat, QEvent::MouseButtonPress, o.X, o.Y, Qt::LeftButton, Qt::LeftButton);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("použití: jizdomer_snimek_editoru VYSTUP.png [NABIDKA.png]\n", stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TAplikace aplikace(argc, argv);
    TTicheRozhrani rozhrani;
    NastavitRozhrani(&rozhrani);
    int vysledek = 0;
    {
        TOkna okna;
        Main.NovaTrat();
        if (!Main.Trat->Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"))
            return 1;
        MainForm->TratNactena = true;
        MainForm->ObnovitTrat();
        TratForm->setWindowTitle(QStringLiteral("lesna_kamenec.csv"));
        TratForm->gbVlozit->hide();
        TratForm->gbPropojit->hide();
        TratForm->gbUpravit->hide();
        TratForm->gbOdstranit->hide();
        TratForm->show();
        TratForm->NastavitVelikostKlienta(TTratForm::SirkaNavrhu, 680);
        QCoreApplication::processEvents();

        // Lomnička, the end of the branch from Skalka, dragged to the right of the main line.
        const RObrazDopravny& lomnicka = TratForm->ObrazyDopraven[static_cast<size_t>(Index("Lomnička"))];
        int x = lomnicka.X, y = lomnicka.Y;
        Mys(TratForm->imgTrat, QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton);
        while (x < 330 || y > 385) {
            x = std::min(330, x + 5);
            y = std::max(385, y - 5);
            Mys(TratForm->imgTrat, QEvent::MouseMove, x, y, Qt::NoButton, Qt::RightButton);
        }

        // The route as Cesta > Editovat picks it: a start, then an end.
        Stav = 15;
        Kliknout("Horní Lesná");
        Kliknout("Lomnička");
        if (TratForm->Cesta.Useky.empty()) {
            std::fputs("cesta nevznikla\n", stderr);
            vysledek = 1;
        }
        TratForm->show(); // picking the end closed the window
        QCoreApplication::processEvents();
        if (!TratForm->grab().save(QString::fromLocal8Bit(argv[1])))
            vysledek = 1;
        if (argc == 3) {
            auto* upravy = TratForm->findChild<QMenu*>(QStringLiteral("miUpravyMenu"));
            const QRect misto = TratForm->mnuTrat->actionGeometry(TratForm->miUpravy);
            upravy->popup(TratForm->mnuTrat->mapToGlobal(misto.bottomLeft()));
            QCoreApplication::processEvents();
            QPixmap obraz = TratForm->grab();
            {
                QPainter p(&obraz);
                p.drawPixmap(TratForm->mapFromGlobal(upravy->pos()), upravy->grab());
            }
            upravy->hide();
            if (!obraz.save(QString::fromLocal8Bit(argv[2])))
                vysledek = 1;
        }
        NastavitRozhrani(nullptr);
    }
    Main.ZrusitTrat();
    return vysledek;
}
