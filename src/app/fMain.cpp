/*
 * Runs the main window: it holds the current route, its ticked stops and the train's field values,
 * and turns them into a computed run, its diagram and its speed profile. Menu commands load, save
 * or replace the shared Main.Trat and Main.Normativ, then refresh the line editor, the train list
 * and the title. The route and the stop list keep raw pointers into Main.Trat, so a replaced line
 * has to be followed by ObnovitTrat and an edited one by SledovatCestu. Počítat combines line,
 * normative, route and fields in one task and keeps the results that the diagram and profile
 * windows show later.
 */
#include "app/fMain.h"

#include "app/Nastaveni.h"
#include "app/fCisloKoleje.h"
#include "app/fNormativ.h"
#include "app/fVlaky.h"
#include "computation/clCesta.h"
#include "computation/clPripravaVypoctu.h"
#include "dialogs/Pomocne.h"
#include "editor/fTrat.h"
#include "grafikon/clGrafikon.h"
#include "grafikon/clTabulkaJizdy.h"
#include "model/clChyba.h"
#include "model/clMain.h"
#include "model/clStanice.h"
#include "normative/clNormativ.h"
#include "platform/SlozkyDat.h"
#include "platform/Strazce.h"
#include "platform/clHlaseni.h"
#include "result/PlochaGrafikonu.h"
#include "result/fGrafikon.h"
#include "result/fProfil.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"
#include "vlaky/clBodyZCesty.h"
#include "vlaky/clVlak.h"
#include "vlaky/clVypocetVlaku.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QSettings>

TMainForm* MainForm = nullptr;

// Label and file mask stand on either side of the bar. The open and save dialogs of both the line
// and the normative use this same filter.
const QString TMainForm::FiltrSouboru = QStringLiteral("Soubory CSV (*.csv)|*.csv");
const QString TMainForm::SlozkaTrati = QStringLiteral("routes/");
const QString TMainForm::SlozkaNormativu = QStringLiteral("normatives/");

namespace {

const QString NeplatneCislo = QStringLiteral("Nebylo zadáno platné číslo.");

using dialogy::Skupina;
using dialogy::Text;

// Takes "routes/a.csv" to "a.csv". An empty path gives an empty name, which callers test to fall
// back to another text.
QString JmenoSouboru(const QString& paCesta) {
    return paCesta.isEmpty() ? QString() : QFileInfo(paCesta).fileName();
}

// The end of a failure message: " (reason)." or just ".".
QString VeZavorce(const QString& paDuvod) {
    // Appends directly to a sentence without its full stop: the reason "x" gives " (x).", an empty
    // reason gives just ".".
    return paDuvod.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (") + paDuvod + QStringLiteral(").");
}

// The focus goes back into a field whose text was refused.
void VratitFokus(TPole* paPole) {
    paPole->setFocus(Qt::OtherFocusReason);
}

// The numbers of the fields as Počítat reads them: a text that is no number raises.
std::int32_t CeleZPole(const QLineEdit* paPole) {
    std::int32_t h = 0;
    // Kept in a named variable because the message below is formatted from a pointer into this
    // string.
    const std::string t = paPole->text().toStdString();
    if (!TextNaCele(t, h))
        throw EChyba(FormatZpravy("'%s' není platné celé číslo.", t.c_str()));
    return h;
}

double RealneZPole(const QLineEdit* paPole) {
    double h = 0;
    const std::string t = paPole->text().toStdString();
    if (!TextNaReal(t, h))
        throw EChyba(FormatZpravy("'%s' není platné reálné číslo.", t.c_str()));
    return h;
}

// The last folder of paDruh used in a dialog, else the default folder beside the program.
QString PocatecniSlozka(const QString& paDruh, const QString& paVychozi) {
    // A folder is remembered per kind, so lines and normatives each reopen where their own files
    // were last picked.
    const QString posledni = nastaveni::PosledniSlozka(paDruh);
    return posledni.isEmpty() ? paVychozi : posledni;
}

// The handler runs inside Chranit instead of directly in the signal. The action is also the
// context object, so the connection ends with it. The checked state that the signal carries is
// dropped.
template <class F> void Pripojit(QAction* paAkce, F paObsluha) {
    QObject::connect(paAkce, &QAction::triggered, paAkce, [paObsluha] { Chranit(paObsluha); });
}

// Uses clicked, which Qt emits for a click by the user but not for setChecked. Code that sets a
// button itself must therefore bring the dependent state (OsobniVlak, the enabled speed fields) up
// to date on its own.
template <class F> void PripojitKlik(QRadioButton* paTlacitko, F paObsluha) {
    QObject::connect(paTlacitko, &QRadioButton::clicked, paTlacitko, [paObsluha] { Chranit(paObsluha); });
}

// The coordinates are relative to paRodic, here a group box. Buttons sharing one parent exclude
// each other, which is why each pair sits in its own box.
QRadioButton* Prepinac(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y, int w,
                       int h) {
    auto* r = VytvoritOvladac<QRadioButton>(paRodic, paJmeno, x, y, w, h);
    r->setText(paText);
    return r;
}

// Takes no width or height: adjustSize fits the label to its text after it has been placed.
QLabel* Popisek(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y) {
    auto* l = new QLabel(paText, paRodic);
    l->setObjectName(QString::fromLatin1(paJmeno));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The coordinates place the edit box itself; the caption is put beside or above it according to
// paPoloha.
TPopsanePole* PopsanePole(QWidget* paRodic, const char* paJmeno, const QString& paPopisek,
                          TPopsanePole::TPolohaPopisku paPoloha, const QString& paText, int x, int y, int w,
                          int h) {
    auto* p = VytvoritOvladac<TPopsanePole>(paRodic, paJmeno, x, y, w, h);
    p->NastavitPopisek(paPopisek, paPoloha);
    p->setText(paText);
    return p;
}

} // namespace

// The order matters: ObnovitPole writes into the fields made by VytvoritOvladace and
// ObnovitNedavne fills the menu places made by VytvoritMenu. Restoring the fields last also lets
// remembered values replace the initial ones.
TMainForm::TMainForm(QWidget* paRodic) : QMainWindow(paRodic) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("MainForm"));
    // CustomizeWindowHint turns off the default title bar, so the wanted buttons are listed one by
    // one. The maximize button is left out because the window has a fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    VytvoritOvladace();
    VytvoritMenu();
    // Ties the window to its layout's size hint, so it follows the fixed size of Klient plus the
    // menu bar and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ObnovitPole();
    ObnovitNedavne();
}

// Defaulted here, where the includes supply the full types that the unique_ptr members have to
// destroy.
TMainForm::~TMainForm() = default;

// Builds the controls at fixed pixel positions, gives them their initial values, then connects the
// leave and click handlers. The initial values stay for fields that ObnovitPole finds no usable
// setting for.
void TMainForm::VytvoritOvladace() {
    using P = TPopsanePole::TPolohaPopisku;
    Klient = new QWidget(this);
    Klient->setObjectName(QStringLiteral("Klient"));
    Klient->setFixedSize(698, 434);
    setCentralWidget(Klient);

    gbPocatek = Skupina(Klient, "gbPocatek", QStringLiteral("Počáteční podmínky"), 0, 0, 249, 65);
    rbRozjezd = Prepinac(gbPocatek, "rbRozjezd", QStringLiteral("Rozjíždí se"), 16, 24, 113, 17);
    // The checked button and the disabled speed field below belong together: a train that starts
    // from rest has no entry speed to type in.
    rbRozjezd->setChecked(true);
    rbInProjizdi = Prepinac(gbPocatek, "rbInProjizdi", QStringLiteral("Vjíždí rychlostí"), 16, 40, 97, 17);
    edtInRychlost = VytvoritOvladac<TPole>(gbPocatek, "edtInRychlost", 115, 37, 121, 21);
    edtInRychlost->setText(QStringLiteral("160"));
    edtInRychlost->setEnabled(false);

    gbKonec = Skupina(Klient, "gbKonec", QStringLiteral("Koncové podmínky"), 256, 0, 249, 65);
    rbZastaveni = Prepinac(gbKonec, "rbZastaveni", QStringLiteral("Zastavuje"), 16, 24, 113, 17);
    // Same pairing as at the start of the route: stopping is the default, so the exit speed field
    // begins disabled.
    rbZastaveni->setChecked(true);
    rbOutProjizdi = Prepinac(gbKonec, "rbOutProjizdi", QStringLiteral("Odjíždí rychlostí"), 16, 40, 97, 17);
    edtOutRychlost = VytvoritOvladac<TPole>(gbKonec, "edtOutRychlost", 115, 37, 121, 21);
    edtOutRychlost->setText(QStringLiteral("160"));
    edtOutRychlost->setEnabled(false);

    gbStani = Skupina(Klient, "gbStani", QStringLiteral("Pobyty"), 0, 72, 505, 49);
    ledPobytStanice = PopsanePole(gbStani, "ledPobytStanice", QStringLiteral("Pobyt ve stanicích (s)"),
                                  P::Vlevo, QStringLiteral("60"), 115, 16, 121, 21);
    ledPobytZastavka = PopsanePole(gbStani, "ledPobytZastavka", QStringLiteral("Pobyt v zastávkách (s)"),
                                   P::Vlevo, QStringLiteral("30"), 371, 16, 121, 21);

    imgGrafikon = VytvoritOvladac<TObrazek>(Klient, "imgGrafikon", 0, 128, 505, 305);

    gbVlak = Skupina(Klient, "gbVlak", QStringLiteral("Vlak"), 512, 0, 185, 145);
    Label3 = Popisek(gbVlak, "Label3", QStringLiteral("Normativ:"), 8, 16);
    lblNormativ = VytvoritOvladac<QLabel>(gbVlak, "lblNormativ", 56, 16, 121, 13);
    ledDelkaVlaku = PopsanePole(gbVlak, "ledDelkaVlaku", QStringLiteral("&Délka"), P::Vlevo,
                                QStringLiteral("0"), 40, 32, 49, 21);
    ledVaha = PopsanePole(gbVlak, "ledVaha", QStringLiteral("&Váha"), P::Vlevo, QStringLiteral("0"), 128, 32,
                          49, 21);
    rbOsobni = Prepinac(gbVlak, "rbOsobni", QStringLiteral("Osobní"), 8, 56, 81, 17);
    rbOsobni->setChecked(true);
    rbNakladni = Prepinac(gbVlak, "rbNakladni", QStringLiteral("Nákladní"), 96, 56, 81, 17);
    ledStanovenaRychlost = PopsanePole(gbVlak, "ledStanovenaRychlost", QStringLiteral("Stanovená &rychlost"),
                                       P::Vlevo, QStringLiteral("80"), 104, 72, 73, 21);
    // The initial texts are written with the regional separator (0,35 and 0,5 under a comma).
    ledZrychleni = PopsanePole(gbVlak, "ledZrychleni", QStringLiteral("Zrychlení"), P::Nahore,
                               Text(RealNaText(0.35)), 8, 112, 81, 21);
    ledZpomaleni = PopsanePole(gbVlak, "ledZpomaleni", QStringLiteral("Zpomalení"), P::Nahore,
                               Text(RealNaText(0.5)), 96, 112, 81, 21);

    gbCesta = Skupina(Klient, "gbCesta", QStringLiteral("Cesta"), 512, 152, 185, 281);
    Label1 = Popisek(gbCesta, "Label1", QStringLiteral("Z:"), 8, 16);
    lblZ = VytvoritOvladac<QLabel>(gbCesta, "lblZ", 32, 16, 145, 13);
    Label2 = Popisek(gbCesta, "Label2", QStringLiteral("Do:"), 8, 32);
    lblDo = VytvoritOvladac<QLabel>(gbCesta, "lblDo", 32, 32, 145, 13);
    clbStanice = VytvoritOvladac<TSeznamVoleb>(gbCesta, "clbStanice", 8, 48, 169, 225);
    clbStanice->NastavitVyskuPolozky(13);

    // The checks run when a field is left, not on each keystroke, so a half-typed number is not
    // refused.
    ledVaha->PriOpusteni = [this] { ledVahaExit(); };
    ledDelkaVlaku->PriOpusteni = [this] { ledDelkaVlakuExit(); };
    ledStanovenaRychlost->PriOpusteni = [this] { ledStanovenaRychlostExit(); };
    ledZrychleni->PriOpusteni = [this] { ledZrychleniExit(); };
    ledZpomaleni->PriOpusteni = [this] { ledZpomaleniExit(); };
    edtInRychlost->PriOpusteni = [this] { edtInRychlostExit(); };
    edtOutRychlost->PriOpusteni = [this] { edtOutRychlostExit(); };
    ledPobytStanice->PriOpusteni = [this] { ledPobytStaniceExit(); };
    ledPobytZastavka->PriOpusteni = [this] { ledPobytZastavkaExit(); };

    PripojitKlik(rbRozjezd, [this] { rbRozjezdClick(); });
    PripojitKlik(rbInProjizdi, [this] { rbInProjizdiClick(); });
    PripojitKlik(rbZastaveni, [this] { rbZastaveniClick(); });
    PripojitKlik(rbOutProjizdi, [this] { rbOutProjizdiClick(); });
    PripojitKlik(rbOsobni, [this] { rbOsobniClick(); });
    PripojitKlik(rbNakladni, [this] { rbNakladniClick(); });

    // The order in which Tab walks the fields.
    const QList<QWidget*> poradi = {rbRozjezd,     rbInProjizdi,   edtInRychlost,   rbZastaveni,
                                    rbOutProjizdi, edtOutRychlost, ledPobytStanice, ledPobytZastavka,
                                    ledDelkaVlaku, ledVaha,        rbOsobni,        ledStanovenaRychlost,
                                    ledZrychleni,  ledZpomaleni,   clbStanice};
    // Links neighbours pairwise: 15 fields give 14 calls, the last with i = 13. The calls have to
    // go from front to back, since each one places the second widget after the first.
    for (qsizetype i = 0; i + 1 < poradi.size(); ++i)
        setTabOrder(poradi[i], poradi[i + 1]);
}

// Creates all actions first and connects them afterwards. Items made with paViditelna false stay
// in the menu but hidden, and Qt does not trigger the shortcut of a hidden action.
void TMainForm::VytvoritMenu() {
    QMenuBar* lista = menuBar();
    // Makes one menu item, names it so that it can be found by object name, and returns it for its
    // member. An empty key sequence means no shortcut.
    auto polozka = [this](QMenu* paMenu, const char* paJmeno, const QString& paText,
                          const QKeySequence& paZkratka, bool paViditelna) {
        QAction* a = paMenu->addAction(paText);
        a->setObjectName(QString::fromLatin1(paJmeno));
        a->setShortcut(paZkratka);
        a->setVisible(paViditelna);
        addAction(a); // the shortcut works while the menu is closed
        return a;
    };
    // The menu and the action that opens it get different names: for "miTrat" the QMenu is
    // "miTratMenu" and its action is "miTrat".
    auto menu = [lista](const char* paJmeno, const QString& paText) {
        QMenu* m = lista->addMenu(paText);
        m->setObjectName(QString::fromLatin1(paJmeno) + QStringLiteral("Menu"));
        m->menuAction()->setObjectName(QString::fromLatin1(paJmeno));
        return m;
    };

    QMenu* situace = menu("miSituace", QStringLiteral("&Situace"));
    miSituace = situace->menuAction();
    miSituaceUlozit = polozka(situace, "miSituaceUlozit", QStringLiteral("&Uložit"), {}, false);
    miPocitat =
        polozka(situace, "miPocitat", QStringLiteral("&Počítat"), QKeySequence(Qt::CTRL | Qt::Key_C), true);
    miGrafikon = polozka(situace, "miGrafikon", QStringLiteral("&Grafikon…"), {}, true);
    miGrafikon->setEnabled(false); // until a run has been computed
    miProfil = polozka(situace, "miProfil", QStringLiteral("&Rychlostní profil…"), {}, true);
    miProfil->setEnabled(false); // until a run has been computed whole
    miVlaky = polozka(situace, "miVlaky", QStringLiteral("&Vlaky…"), {}, true);

    QMenu* trat = menu("miTrat", QStringLiteral("&Trať"));
    miTrat = trat->menuAction();
    miTratNova =
        polozka(trat, "miTratNova", QStringLiteral("&Nová"), QKeySequence(Qt::CTRL | Qt::Key_N), true);
    miTratNacist =
        polozka(trat, "miTratNacist", QStringLiteral("Na&číst"), QKeySequence(Qt::CTRL | Qt::Key_L), true);
    miTratUlozit =
        polozka(trat, "miTratUlozit", QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), true);
    miTratUlozitJako = polozka(trat, "miTratUlozitJako", QStringLiteral("Uložit &jako"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), true);
    miTratEditovat = polozka(trat, "miTratEditovat", QStringLiteral("&Editovat"),
                             QKeySequence(Qt::CTRL | Qt::Key_E), true);
    miTratNedavne = NedavnePolozky(trat, "miTratNedavna");

    QMenu* normativ = menu("miNormativ", QStringLiteral("&Normativ"));
    miNormativ = normativ->menuAction();
    miNormativNovy = polozka(normativ, "miNormativNovy", QStringLiteral("&Nový"), {}, false);
    miNormativNacist = polozka(normativ, "miNormativNacist", QStringLiteral("Na&číst"), {}, true);
    miNormativUlozit = polozka(normativ, "miNormativUlozit", QStringLiteral("&Uložit"), {}, false);
    miNormativUlozitJako =
        polozka(normativ, "miNormativUlozitJako", QStringLiteral("Uložit &jako"), {}, false);
    miNormativEditovat = polozka(normativ, "miNormativEditovat", QStringLiteral("&Editovat"), {}, false);
    miNormativZobrazit = polozka(normativ, "miNormativZobrazit", QStringLiteral("&Zobrazit"), {}, true);
    miNormativNedavne = NedavnePolozky(normativ, "miNormativNedavny");

    QMenu* cesta = menu("miCesta", QStringLiteral("&Cesta"));
    miCesta = cesta->menuAction();
    miCestaEditovat = polozka(cesta, "miCestaEditovat", QStringLiteral("&Editovat"), {}, true);

    QMenu* upravy = menu("miUpravy", QStringLiteral("Ú&pravy"));
    miUpravy = upravy->menuAction();
    miZpet = polozka(upravy, "miZpet", QStringLiteral("&Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z), true);
    miZnovu = polozka(upravy, "miZnovu", QStringLiteral("Z&novu"), QKeySequence(Qt::CTRL | Qt::Key_Y), true);
    // setShortcuts replaces the whole list, so the Ctrl+Y given above has to be repeated here next
    // to Ctrl+Shift+Z.
    miZnovu->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Both stay off until ObnovitUpravy copies the state of the editor's own undo and redo
    // actions.
    miZpet->setEnabled(false);
    miZnovu->setEnabled(false);

    // Situace > Uložit and Normativ > Nový do nothing.
    Pripojit(miPocitat, [this] { miPocitatClick(); });
    Pripojit(miGrafikon, [this] { miGrafikonClick(); });
    Pripojit(miProfil, [this] { miProfilClick(); });
    Pripojit(miVlaky, [this] { miVlakyClick(); });
    Pripojit(miTratNova, [this] { miTratNovaClick(); });
    Pripojit(miTratNacist, [this] { miTratNacistClick(); });
    Pripojit(miTratUlozit, [this] { miTratUlozitClick(); });
    Pripojit(miTratUlozitJako, [this] { miTratUlozitJakoClick(); });
    Pripojit(miTratEditovat, [this] { miTratEditovatClick(); });
    Pripojit(miNormativNacist, [this] { miNormativNacistClick(); });
    Pripojit(miNormativUlozit, [this] { miNormativUlozitClick(); });
    Pripojit(miNormativUlozitJako, [this] { miNormativUlozitJakoClick(); });
    Pripojit(miNormativEditovat, [this] { miNormativEditovatClick(); });
    Pripojit(miNormativZobrazit, [this] { miNormativZobrazitClick(); });
    Pripojit(miCestaEditovat, [this] { miCestaEditovatClick(); });
    Pripojit(miZpet, [this] { miZpetClick(); });
    Pripojit(miZnovu, [this] { miZnovuClick(); });
    // The path is read from the action when it is triggered, not when it is connected, so
    // ObnovitNedavne can give the places other files without reconnecting. The separator at index
    // 0 is connected too, but it cannot be chosen.
    for (QAction* a : miTratNedavne)
        Pripojit(a, [this, a] {
            // A local copy is needed: OtevritTrat gets a pointer to it and calls ObnovitNedavne
            // before it ends, which may change this action's data.
            const QString soubor = a->data().toString();
            OtevritTrat(&soubor);
        });
    for (QAction* a : miNormativNedavne)
        Pripojit(a, [this, a] {
            const QString soubor = a->data().toString();
            OtevritNormativ(&soubor);
        });
}

// Hidden places for the last files, after a separator shown only when there is one.
QList<QAction*> TMainForm::NedavnePolozky(QMenu* paMenu, const char* paJmeno) {
    // The returned list has the separator at index 0 and the file places at 1 to PocetNedavnych.
    // ObnovitNedavne relies on this layout.
    QList<QAction*> polozky;
    QAction* oddelovac = paMenu->addSeparator();
    oddelovac->setObjectName(QString::fromLatin1(paJmeno) + QStringLiteral("Oddelovac"));
    oddelovac->setVisible(false);
    polozky << oddelovac;
    for (int i = 1; i <= nastaveni::PocetNedavnych; ++i) {
        QAction* a = paMenu->addAction(QString());
        a->setObjectName(QString::fromLatin1(paJmeno) + QString::number(i));
        a->setVisible(false);
        polozky << a;
    }
    return polozky;
}

// Called at start and after a load or a save of the line, so both menus follow the stored lists.
// It reuses the existing actions and never adds new ones.
void TMainForm::ObnovitNedavne() {
    auto obnovit = [](QList<QAction*>& paPolozky, const QString& paDruh) {
        const QStringList soubory = nastaveni::Nedavne(paDruh);
        paPolozky.front()->setVisible(!soubory.isEmpty());
        // Place i shows file i - 1, because index 0 is the separator. With two files, places 1 and
        // 2 are shown and the rest hidden; files beyond the last place are not shown.
        for (qsizetype i = 1; i < paPolozky.size(); ++i) {
            QAction* a = paPolozky[i];
            const bool je = i - 1 < soubory.size();
            a->setVisible(je);
            // A hidden place keeps its old text and path, which does no harm since it cannot be
            // triggered.
            if (!je)
                continue;
            const QString& soubor = soubory[i - 1];
            a->setData(soubor);
            a->setText(nastaveni::TextNedavneho(static_cast<int>(i), soubor));
            a->setStatusTip(soubor);
        }
    };
    obnovit(miTratNedavne, nastaveni::Trate);
    obnovit(miNormativNedavne, nastaveni::Normativy);
}

// Opens files given by path instead of by dialog; an empty path skips its step. Each step has its
// own Chranit, and the line goes first because loading it drops the route and may close the train
// list.
void TMainForm::OtevritSoubory(const QString& paTrat, const QString& paNormativ, const QString& paVlaky) {
    if (!paTrat.isEmpty())
        Chranit([&] { OtevritTrat(&paTrat); });
    if (!paNormativ.isEmpty())
        Chranit([&] { OtevritNormativ(&paNormativ); });
    // After the line, so that the list's points are checked on it; its window shows what was read
    // (or stays empty after the message, ready for another Načíst).
    if (!paVlaky.isEmpty() && VlakyForm)
        Chranit([&] {
            miVlakyClick();
            VlakyForm->OtevritSoubor(paVlaky);
        });
}

// --- the fields remembered between runs ---

namespace {

// One row of the table that UlozitPole and ObnovitPole share, so saving and restoring agree on
// key, type and limit. The field pointer is borrowed from the window.
struct RPamatovanePole {
    TPole* Pole;
    const char* Klic;
    // Chooses the parser: true for whole numbers, false for real ones. Mez is used only for whole
    // numbers.
    bool Cele;
    std::int32_t Mez; // the largest whole number the field keeps; 0 for none
};

// The limits of 160 have to match those passed by the Exit checks of the same fields; otherwise a
// value accepted while typing would not survive a restart. A new remembered field needs a row here
// and nothing more.
std::vector<RPamatovanePole> PamatovanaPole(const TMainForm& paOkno) {
    return {{paOkno.ledDelkaVlaku, "delka", true, 0},
            {paOkno.ledVaha, "vaha", true, 0},
            {paOkno.ledStanovenaRychlost, "rychlost", true, 160},
            {paOkno.ledZrychleni, "zrychleni", false, 0},
            {paOkno.ledZpomaleni, "zpomaleni", false, 0},
            {paOkno.edtInRychlost, "vjezd", true, 160},
            {paOkno.edtOutRychlost, "vyjezd", true, 160},
            {paOkno.ledPobytStanice, "pobytStanice", true, 0},
            {paOkno.ledPobytZastavka, "pobytZastavka", true, 0}};
}

// Puts the keys in one settings group: "delka" becomes "vlak/delka".
QString KlicPole(const char* paKlic) {
    return QStringLiteral("vlak/") + QString::fromLatin1(paKlic);
}

// The choices of the radio buttons, kept as words so that a damaged value is seen as such.
const std::pair<const char*, QRadioButton * TMainForm::*> PamatovanePrepinace[] = {
    {"nakladni", &TMainForm::rbNakladni},
    {"vjizdi", &TMainForm::rbInProjizdi},
    {"odjizdi", &TMainForm::rbOutProjizdi},
};

} // namespace

// A field is remembered only with a text its own check keeps as it is; the others start afresh.
void TMainForm::UlozitPole() {
    // The default constructor takes the organisation and application names set for the whole
    // program, so ObnovitPole opens the same store.
    QSettings nastaveni;
    // With 170 in the speed field the limit of 160 fails and the key is removed; 120 is stored as
    // a number. Real numbers are written with 17 significant digits and a decimal point, enough to
    // restore the same double whatever the regional separator.
    for (const RPamatovanePole& p : PamatovanaPole(*this)) {
        const std::string text = p.Pole->text().toStdString();
        std::int32_t cele = 0;
        double realne = 0;
        if (p.Cele && TextNaCele(text, cele) && (p.Mez == 0 || cele <= p.Mez))
            nastaveni.setValue(KlicPole(p.Klic), cele);
        else if (!p.Cele && TextNaReal(text, realne) && std::isfinite(realne))
            nastaveni.setValue(KlicPole(p.Klic), QString::number(realne, 'g', 17));
        else
            nastaveni.remove(KlicPole(p.Klic));
    }
    for (const auto& [klic, prepinac] : PamatovanePrepinace)
        nastaveni.setValue(KlicPole(klic),
                           (this->*prepinac)->isChecked() ? QStringLiteral("ano") : QStringLiteral("ne"));
}

// Reads settings as untrusted text: a missing, unreadable or out-of-range value leaves the field
// as VytvoritOvladace set it, without a message.
void TMainForm::ObnovitPole() {
    const QSettings nastaveni;
    for (const RPamatovanePole& p : PamatovanaPole(*this)) {
        const QVariant v = nastaveni.value(KlicPole(p.Klic));
        if (!v.isValid())
            continue;
        bool ok = false;
        if (p.Cele) {
            // Parsed as 64 bits first, so that a number too large for 32 bits is rejected by the
            // range test instead of being cut down by the cast.
            const qlonglong cele = v.toString().toLongLong(&ok);
            if (ok && cele >= std::numeric_limits<std::int32_t>::min() &&
                cele <= (p.Mez == 0 ? std::numeric_limits<std::int32_t>::max() : p.Mez))
                p.Pole->setText(Text(CeleNaText(static_cast<std::int32_t>(cele))));
        } else {
            // Parses the decimal point form written by UlozitPole; RealNaText then shows the
            // number in regional form. Infinity and NaN parse successfully, hence the isfinite
            // test.
            const double realne = v.toString().toDouble(&ok);
            if (ok && std::isfinite(realne))
                p.Pole->setText(Text(RealNaText(realne)));
        }
    }
    for (const auto& [klic, prepinac] : PamatovanePrepinace) {
        const QString v = nastaveni.value(KlicPole(klic)).toString();
        // Only "ano" acts. Checking a button unchecks its partner in the same group box, so "ne"
        // or a damaged value can leave the default choice alone.
        if (v == QStringLiteral("ano"))
            (this->*prepinac)->setChecked(true);
    }
    // setChecked does not emit clicked, so the click handlers have not run. The flag and the
    // enabled speed fields are derived here from the restored buttons.
    OsobniVlak = rbOsobni->isChecked();
    edtInRychlost->setEnabled(rbInProjizdi->isChecked());
    edtOutRychlost->setEnabled(rbOutProjizdi->isChecked());
}

void TMainForm::closeEvent(QCloseEvent* paUdalost) {
    // One question per thing changed: the line, then the train list.
    if (RozhodnoutOZmenach() == TRozhodnuti::Zrusit ||
        (VlakyForm && VlakyForm->RozhodnoutOZmenach() == TVlakyForm::ERozhodnuti::Zrusit)) {
        // An ignored close event keeps the window open. The second question is not asked if the
        // first was cancelled.
        paUdalost->ignore();
        return;
    }
    // Done only once closing is certain; a cancelled close leaves the stored values as they were.
    UlozitPole();
    QMainWindow::closeEvent(paUdalost);
}

void TMainForm::showEvent(QShowEvent* paUdalost) {
    QMainWindow::showEvent(paUdalost);
    // A show event also comes when a hidden window is shown again. Centring just the first time
    // keeps the place the user has moved the window to.
    if (PrvniZobrazeni_) {
        PrvniZobrazeni_ = false;
        VycentrovatNaObrazovce(this);
    }
}

// --- the line editor's side ---

void TMainForm::PredatTratEditoru() {
    // A borrowed pointer to the line owned by Main, so this has to run again after each NovaTrat.
    // The values are kept in members as well, so they are there even while TratForm does not
    // exist.
    TratEditoru = Main.Trat.get();
    RozlozitEditor = TratNactena;
    if (TratForm)
        TratForm->NastavitTrat(TratEditoru, RozlozitEditor);
}

// The text is stored even without an editor window, because ObnovitNadpis uses it for a line that
// is not in a file.
void TMainForm::NastavitNadpisEditoru(const QString& paNadpis) {
    NadpisEditoru = paNadpis;
    if (TratForm)
        TratForm->setWindowTitle(paNadpis);
}

// Call after Main.Trat has been replaced. It drops what points into the old line: the route with
// its results, the editor's pointer and the trains' runs.
void TMainForm::ObnovitTrat() {
    // Z: and Do: keep their texts over a new line, as they always have.
    VyprazdnitCestu();
    PredatTratEditoru();
    if (VlakyForm)
        VlakyForm->ZahoditVysledky();
}

// Makes paCesta current and lists its stopping places unticked. The route must have at least one
// point, since front and back are read; callers check that Useky is not empty. Unlike
// VyprazdnitCestu it leaves the last diagram and profile available.
void TMainForm::NastavitCestu(const RCesta& paCesta) {
    Cesta = paCesta;
    lblZ->setText(Text(Cesta.Dopravny.front().Dopravna->Nazev));
    lblDo->setText(Text(Cesta.Dopravny.back().Dopravna->Nazev));
    clbStanice->Vyprazdnit();
    // The leading :: picks the free function, which the member of the same name hides. Item i of
    // clbStanice and MistaZastaveni[i] describe the same place, so the two must be filled and
    // cleared together.
    MistaZastaveni = ::MistaZastaveni(Cesta);
    for (const RMistoZastaveni& m : MistaZastaveni)
        clbStanice->Pridat(Text(m.Nazev()));
}

// Clears the route and everything computed from it, including the picture, and disables the two
// result commands. The labels for start and end are left alone; ZahoditCestu clears those too.
void TMainForm::VyprazdnitCestu() {
    Cesta = RCesta{};
    clbStanice->Vyprazdnit();
    MistaZastaveni.clear();
    JizdniRad.clear();
    imgGrafikon->Vycistit();
    PosledniJizda.reset();
    miGrafikon->setEnabled(false);
    PosledniProfil.reset();
    miProfil->setEnabled(false);
}

// A route that uses any of the given elements is dropped whole, as a route with a gap could not be
// computed.
void TMainForm::ZapomenoutCestu(const TDopravna* paDopravna, const TTratovyUsekArray& paUseky) {
    if (CestaPouziva(Cesta, paDopravna, paUseky))
        ZahoditCestu();
}

void TMainForm::PrelozitCestu(const RPrekladPrvku& paPreklad) {
    // The trains' runs point into the elements the line had before.
    if (VlakyForm)
        VlakyForm->ZahoditVysledky();
    ::PrelozitCestu(Cesta, paPreklad);
    // The stops are translated along with the route, so that SledovatCestu can still match the
    // ticks by element. A place may lack one of the two pointers; a null stays null.
    for (RMistoZastaveni& m : MistaZastaveni) {
        m.Dopravna = m.Dopravna ? paPreklad.Dopravna(m.Dopravna) : nullptr;
        m.Zastavka = m.Zastavka ? paPreklad.Zastavka(m.Zastavka) : nullptr;
    }
    // Comes after both translations: it checks the route against the line and reads names through
    // the new pointers.
    SledovatCestu();
    ObnovitNadpis();
}

// Used when the route is no longer valid, so the labels must not go on naming its ends.
void TMainForm::ZahoditCestu() {
    VyprazdnitCestu();
    lblZ->clear();
    lblDo->clear();
}

// Brings the route up to date after the line was edited: an invalid one is dropped, a valid one
// has its names and stop list rebuilt with the ticks kept. Without a route or a line there is
// nothing to do.
void TMainForm::SledovatCestu() {
    if (Cesta.Useky.empty() || !Main.Trat)
        return;
    try {
        // Has to precede any use of the route's elements: OveritCestu raises if the line no longer
        // holds them.
        OveritCestu(*Main.Trat, Cesta);
    } catch (const std::exception&) {
        ZahoditCestu();
        return;
    }
    // The ticks by element: a renamed stop stays ticked under its new name, a removed halt leaves
    // the list, a new one joins it unticked.
    std::vector<RMistoZastaveni> zaskrtnute;
    // Collects the ticks before NastavitCestu empties both lists. The loop is bounded by both
    // lengths because an index must exist in each.
    for (int i = 0; i < clbStanice->Pocet() && i < static_cast<int>(MistaZastaveni.size()); ++i)
        if (clbStanice->Zaskrtnuto(i))
            zaskrtnute.push_back(MistaZastaveni[static_cast<size_t>(i)]);
    // Passes the member to a method that assigns to that same member; the self-assignment changes
    // nothing, and the call serves to rebuild labels and stops.
    NastavitCestu(Cesta);
    for (int i = 0; i < static_cast<int>(MistaZastaveni.size()); ++i)
        if (std::find(zaskrtnute.begin(), zaskrtnute.end(), MistaZastaveni[static_cast<size_t>(i)]) !=
            zaskrtnute.end())
            clbStanice->NastavitZaskrtnuti(i, true);
}

// Offers to create a line when there is none, then opens the editor. The steps after Editovat take
// in whatever was changed there.
void TMainForm::miTratEditovatClick() {
    if (!Main.Trat) {
        if (!Hlaseni.Dotaz(QStringLiteral("Trať neexistuje"),
                           QStringLiteral("Není vytvořena žádná trať. Chcete vytvořit novou?"), this))
            return;
        try {
            Main.NovaTrat();
            // The new line is in no file yet. Marking it unchanged here makes an untouched empty
            // line close without a question.
            TratJeVSouboru = false;
            OznacitNezmenenou();
            ObnovitTrat();
        } catch (const std::exception& e) {
            Hlaseni.Zprava(std::string(e.what()));
        }
    }
    TratForm->Editovat();
    // The next PredatTratEditoru will then pass false as RozlozitEditor, since the line is no
    // longer as it was loaded.
    TratNactena = false;
    SledovatCestu();
    // The trains' times were computed on the line as it was.
    if (VlakyForm)
        VlakyForm->ZahoditVysledky();
    ObnovitNadpis();
}

// Lets the user pick a route in the editor window. The title and the train list are refreshed even
// when the choice is cancelled, because the line may have been edited on the way.
void TMainForm::miCestaEditovatClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena žádná trať."));
        return;
    }
    const TVysledek vysledek = TratForm->VybratCestu();
    // The editor may have changed the line meanwhile; the trains' runs point into its elements.
    if (VlakyForm)
        VlakyForm->ZahoditVysledky();
    ObnovitNadpis();
    if (vysledek != TVysledek::Ok)
        return;
    clbStanice->Vyprazdnit();
    MistaZastaveni.clear();
    // "Zrušit" in the editor leaves no route: the previous one stays current.
    if (TratForm->Cesta.Useky.empty())
        return;
    // Takes over the editor's route by value; from here on the two windows can change their routes
    // independently.
    NastavitCestu(TratForm->Cesta);
}

// Undo belongs to the editor; the main window forwards the command so that the menu and shortcut
// work here too.
void TMainForm::miZpetClick() {
    if (TratForm)
        TratForm->miZpetClick();
}

void TMainForm::miZnovuClick() {
    if (TratForm)
        TratForm->miZnovuClick();
}

// Copies the text and enabled state of the editor's undo and redo actions to the menu of this
// window, so both always offer the same step after a call.
void TMainForm::ObnovitUpravy() {
    if (!TratForm)
        return;
    for (auto [moje, editoru] :
         {std::pair{miZpet, TratForm->miZpet}, std::pair{miZnovu, TratForm->miZnovu}}) {
        moje->setText(editoru->text());
        moje->setEnabled(editoru->isEnabled());
    }
}

// --- field checks ---

void TMainForm::KontrolaCelehoPole(TPole* paPole, std::int32_t paNahradni, bool paMaMez, std::int32_t paMez) {
    // An unreadable text is reported, replaced by paNahradni and given the focus again. For the
    // train speed "abc" becomes 80 and "200" becomes 160.
    std::int32_t hodnota = 0;
    if (!TextNaCele(paPole->text().toStdString(), hodnota)) {
        Hlaseni.Zprava(NeplatneCislo);
        hodnota = paNahradni;
        VratitFokus(paPole);
    }
    // The limit applies to the replacement value too. paMez has no meaning while paMaMez is false.
    if (paMaMez && hodnota > paMez)
        hodnota = paMez;
    // Written back even when the text was valid, so the field shows the number in its standard
    // form.
    paPole->setText(Text(CeleNaText(hodnota)));
}

// Works like KontrolaCelehoPole but without a limit; the number is written back with the regional
// separator.
void TMainForm::KontrolaRealnehoPole(TPole* paPole, double paNahradni) {
    double hodnota = 0;
    if (!TextNaReal(paPole->text().toStdString(), hodnota)) {
        Hlaseni.Zprava(NeplatneCislo);
        hodnota = paNahradni;
        VratitFokus(paPole);
    }
    paPole->setText(Text(RealNaText(hodnota)));
}

void TMainForm::ledVahaExit() {
    KontrolaCelehoPole(ledVaha, 0, false, 0);
}
void TMainForm::ledDelkaVlakuExit() {
    KontrolaCelehoPole(ledDelkaVlaku, 0, false, 0);
}
void TMainForm::ledStanovenaRychlostExit() {
    KontrolaCelehoPole(ledStanovenaRychlost, 80, true, 160);
}
void TMainForm::ledZrychleniExit() {
    KontrolaRealnehoPole(ledZrychleni, 0.25);
}
void TMainForm::ledZpomaleniExit() {
    KontrolaRealnehoPole(ledZpomaleni, 0.5);
}
void TMainForm::edtInRychlostExit() {
    KontrolaCelehoPole(edtInRychlost, 0, true, 160);
}
void TMainForm::edtOutRychlostExit() {
    KontrolaCelehoPole(edtOutRychlost, 0, true, 160);
}
void TMainForm::ledPobytStaniceExit() {
    KontrolaCelehoPole(ledPobytStanice, 60, false, 0);
}
void TMainForm::ledPobytZastavkaExit() {
    KontrolaCelehoPole(ledPobytZastavka, 30, false, 0);
}

// --- radio buttons ---

void TMainForm::rbRozjezdClick() {
    // The typed speed stays in the disabled field and returns when the other button is chosen.
    // DataVlakuZPoli does not read it meanwhile.
    edtInRychlost->setEnabled(false);
}
void TMainForm::rbInProjizdiClick() {
    edtInRychlost->setEnabled(true);
}
void TMainForm::rbZastaveniClick() {
    edtOutRychlost->setEnabled(false);
}
void TMainForm::rbOutProjizdiClick() {
    edtOutRychlost->setEnabled(true);
}
void TMainForm::rbOsobniClick() {
    // Both buttons read the state of rbOsobni, so the flag is right whichever of the two was
    // clicked.
    OsobniVlak = rbOsobni->isChecked();
}
void TMainForm::rbNakladniClick() {
    OsobniVlak = rbOsobni->isChecked();
}

// --- Trať ---

void TMainForm::miTratNovaClick() {
    // Whoever answered about the changes has already said what becomes of the line.
    const TRozhodnuti rozhodnuti = RozhodnoutOZmenach();
    if (rozhodnuti == TRozhodnuti::Zrusit)
        return;
    // Asked only when nothing had changed. After Pokracovat the user has already saved or given up
    // the changes, and a second question would repeat the first.
    if (rozhodnuti == TRozhodnuti::Nezmenena && Main.Trat &&
        !Hlaseni.Dotaz(QStringLiteral("Trať existuje"),
                       QStringLiteral("Má se existující trať zahodit a vytvořit prázdná?"), this))
        return;
    // Has to come before NovaTrat, as the train list can still cancel the command while the old
    // line exists.
    if (!ZavritVlaky())
        return;
    try {
        Main.NovaTrat();
        // SouborTrate keeps the old path, which is why this flag matters: it makes Uložit ask
        // before the empty line overwrites that file.
        TratJeVSouboru = false;
        ObnovitTrat();
    } catch (const std::exception& e) {
        Hlaseni.Zprava(std::string(e.what()));
    }
    // The heading is set first because OznacitNezmenenou refreshes the window title, which uses it
    // for a line outside a file.
    NastavitNadpisEditoru(QStringLiteral("Nová trať"));
    OznacitNezmenenou();
}

void TMainForm::miTratNacistClick() {
    OtevritTrat(nullptr);
}

// Loads a line from *paSoubor, or from a file picked in a dialog when paSoubor is null. The
// pointer is used only during the call. The order is questions first, then the replacement,
// reading, and refreshing of the windows.
void TMainForm::OtevritTrat(const QString* paSoubor) {
    const TRozhodnuti rozhodnuti = RozhodnoutOZmenach();
    if (rozhodnuti == TRozhodnuti::Zrusit)
        return;
    if (rozhodnuti == TRozhodnuti::Nezmenena && Main.Trat &&
        !Hlaseni.Dotaz(QStringLiteral("Trať existuje"),
                       QStringLiteral("Má se existující trať zahodit a vytvořit prázdná?"), this))
        return;
    // Stays empty when the dialog is cancelled. The command then still goes on and leaves an empty
    // line, as the question above announced.
    QString soubor;
    if (paSoubor) {
        soubor = *paSoubor;
    } else {
        OpenDialog1.Filtr = FiltrSouboru;
        OpenDialog1.PocatecniSlozka = PocatecniSlozka(nastaveni::Trate, CestaKDatum(SlozkaTrati));
        OpenDialog1.Nadpis = QStringLiteral("Načíst...");
        if (OpenDialog1.Vykonat()) {
            soubor = OpenDialog1.Soubor;
            nastaveni::UlozitSlozku(nastaveni::Trate, soubor);
        }
    }
    // The train list outlives its own line loaded again (only its runs, which point into the line
    // being replaced, go); any other line closes it, asking first. Known only once the file is
    // chosen, so the old line is dropped only after that answer: Zrušit keeps both.
    if (!soubor.isEmpty() && VlakyForm && VlakyForm->PatriKTrati(QFileInfo(soubor).absoluteFilePath())) {
        // The list stays open with its trains. Its runs must go before NovaTrat destroys the
        // elements they point to.
        VlakyForm->ZahoditVysledky();
    } else if (!ZavritVlaky()) {
        // The dialog object is reused, so its file and folder are cleared on this way out just as
        // at the end.
        OpenDialog1.Soubor.clear();
        OpenDialog1.PocatecniSlozka.clear();
        return;
    }
    try {
        Main.NovaTrat();
    } catch (const std::exception& e) {
        Hlaseni.Zprava(std::string(e.what()));
    }
    // False until the whole file has been read. After a partial read Uložit will ask before
    // overwriting the file.
    TratJeVSouboru = false;
    if (!soubor.isEmpty()) {
        // Made absolute so that later comparisons, in Uložit jako and with the train list's line,
        // do not depend on how the path was written or on the current folder.
        SouborTrate = QFileInfo(soubor).absoluteFilePath();
        // Saying nothing on a failure would let the next Uložit cut the unread part off the file.
        // A file that cannot be opened is told and the command goes on.
        try {
            const QString cesta = SouborTrate;
            if (Main.Trat && SouborovyPrikaz([&] { return Main.Trat->NacistSDuvodem(cesta.toStdString()); },
                                             QStringLiteral("Trať byla načtena ze souboru ") + cesta,
                                             [&](const QString& paDuvod) {
                                                 return QStringLiteral("Trať se ze souboru ") + cesta +
                                                        QStringLiteral(" nepodařilo načíst celou") +
                                                        VeZavorce(paDuvod);
                                             })) {
                // Reached only after a complete read, so a file that failed does not enter the
                // recent list either.
                TratJeVSouboru = true;
                nastaveni::PridatNedavny(nastaveni::Trate, SouborTrate);
            }
        } catch (const std::exception& e) {
            Hlaseni.Zprava(std::string(e.what()));
        }
    }
    // Set before ObnovitTrat, which hands this value to the editor as RozlozitEditor.
    TratNactena = true;
    NastavitNadpisEditoru(JmenoSouboru(SouborTrate));
    ObnovitTrat();
    // Taken after reading, so the comparison text describes the line as it was loaded, including
    // one read only in part.
    OznacitNezmenenou();
    OpenDialog1.Soubor.clear();
    OpenDialog1.PocatecniSlozka.clear();
    ObnovitNedavne();
}

// Saves to the known path, or hands over to Uložit jako when there is none. RozhodnoutOZmenach
// calls this too and learns the outcome from TratZmenena, not from a return value.
void TMainForm::miTratUlozitClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Neexistuje žádná trať!"));
        return;
    }
    if (SouborTrate.isEmpty()) {
        miTratUlozitJakoClick();
        return;
    }
    // The file holds another line (the one before Nová, or what a failed Načíst left unread).
    if (!TratJeVSouboru && QFileInfo::exists(SouborTrate) &&
        !Hlaseni.Dotaz(QStringLiteral("Přepsat soubor"),
                       QStringLiteral("Současná trať nebyla ze souboru ") + JmenoSouboru(SouborTrate) +
                           QStringLiteral(" načtena celá ani do něj uložena. Má se soubor přepsat?"),
                       this))
        return;
    UlozitTrat(QStringLiteral("Trať byla uložena"));
}

// Writes Main.Trat to SouborTrate; callers make sure that both exist. The state changes only after
// a successful write, so a failure leaves the line marked as changed.
void TMainForm::UlozitTrat(const QString& paZprava) {
    const std::string soubor = SouborTrate.toStdString();
    // A line the file cannot hold is refused by the writer; the user learns which element it is.
    if (!SouborovyPrikaz([&] { return Main.Trat->UlozitSDuvodem(soubor); }, paZprava,
                         [](const QString& paDuvod) {
                             return paDuvod.isEmpty() ? QStringLiteral("Trať se nepodařilo uložit.")
                                                      : paDuvod;
                         }))
        return;
    TratJeVSouboru = true;
    // Remembers the saved text as the new reference, which also removes the asterisk from the
    // title.
    OznacitNezmenenou();
    nastaveni::PridatNedavny(nastaveni::Trate, SouborTrate);
    ObnovitNedavne();
}

void TMainForm::miTratUlozitJakoClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Neexistuje žádná trať!"));
        return;
    }
    SaveDialog1.Filtr = FiltrSouboru;
    SaveDialog1.PocatecniSlozka = PocatecniSlozka(nastaveni::Trate, SlozkaTrati);
    SaveDialog1.Nadpis = QStringLiteral("Uložit jako...");
    if (SaveDialog1.Vykonat()) {
        // Absolute for the same reason as in OtevritTrat: the test below compares it with
        // SouborTrate as text.
        const QString soubor = QFileInfo(SaveDialog1.Soubor).absoluteFilePath();
        // The folder is remembered once a file has been picked, even if overwriting it is then
        // refused.
        nastaveni::UlozitSlozku(nastaveni::Trate, soubor);
        // The dialog itself does not ask (the seam's script neither): another file is not lost
        // without a question.
        const bool jinySoubor = soubor != SouborTrate && QFileInfo::exists(soubor);
        if (!jinySoubor || Hlaseni.Dotaz(QStringLiteral("Přepsat soubor"),
                                         QStringLiteral("Soubor ") + JmenoSouboru(soubor) +
                                             QStringLiteral(" už existuje. Má se přepsat?"),
                                         this)) {
            // Taken over only after the user's consent, because UlozitTrat writes to this path
            // without asking.
            SouborTrate = soubor;
            UlozitTrat(QStringLiteral("Trať byla uložena do souboru ") + SouborTrate);
        }
    }
    NastavitNadpisEditoru(JmenoSouboru(SouborTrate));
    ObnovitNadpis();
}

namespace {

// Gives the line as the text that a save would write, or nothing if the writer refuses it.
// OznacitNezmenenou and TratZmenena compare such texts.
std::optional<std::string> TextTrati(const TTrat& paTrat) {
    // An instance of its own: the shared one keeps the reason of the last real save.
    TTratDM zapis;
    std::string text;
    if (!zapis.ZapsatText(paTrat, text))
        return std::nullopt;
    return text;
}

} // namespace

// Makes the present line the reference for "unchanged". Call it after creating, loading or saving;
// without a line there is no reference.
void TMainForm::OznacitNezmenenou() {
    ZnamyText_ = Main.Trat != nullptr;
    UlozenyText_ = Main.Trat ? TextTrati(*Main.Trat) : std::nullopt;
    ObnovitNadpis();
}

// Compares contents, not a flag: an edit that is undone to the same text counts as unchanged. The
// whole line is written out for each call, so avoid calling this in a loop.
bool TMainForm::TratZmenena() const {
    if (!Main.Trat || !ZnamyText_)
        return false;
    const std::optional<std::string> text = TextTrati(*Main.Trat);
    // A line that cannot be written counts as changed. If the reference itself could not be
    // written, any text that can be differs from it and also counts as changed.
    return !text || text != UlozenyText_;
}

void TMainForm::ObnovitNadpis() {
    QString nadpis = QStringLiteral("MainForm");
    if (Main.Trat) {
        // Gives for instance "MainForm – a.csv *" for a changed line from a.csv. A line outside a
        // file takes the editor's heading, or "Nová trať" when that is empty.
        QString jmeno = TratJeVSouboru ? JmenoSouboru(SouborTrate) : NadpisEditoru;
        if (jmeno.isEmpty())
            jmeno = QStringLiteral("Nová trať");
        nadpis += QStringLiteral(" – ") + jmeno;
        if (TratZmenena())
            nadpis += QStringLiteral(" *");
    }
    setWindowTitle(nadpis);
}

// Asks about unsaved changes of the line and tells the caller whether to go on. Nezmenena means no
// question was asked, which lets callers put their own; Zrusit means the caller must stop with
// nothing altered.
TMainForm::TRozhodnuti TMainForm::RozhodnoutOZmenach() {
    if (!TratZmenena())
        return TRozhodnuti::Nezmenena;
    const QString soubor = JmenoSouboru(SouborTrate);
    const TVysledek odpoved = Hlaseni.UlozitZmeny(
        soubor.isEmpty() ? QStringLiteral("Uložit změny trati do souboru?")
                         : QStringLiteral("Uložit změny trati do souboru ") + soubor + QStringLiteral("?"),
        this);
    // "No" gives up the changes and continues. Any answer other than yes or no, such as closing
    // the question, counts as a cancel.
    if (odpoved == TVysledek::Ne)
        return TRozhodnuti::Pokracovat;
    if (odpoved != TVysledek::Ok)
        return TRozhodnuti::Zrusit;
    miTratUlozitClick();
    // A refused overwrite, a cancelled Uložit jako or a failed write keeps the changes: nothing
    // goes on without them.
    return TratZmenena() ? TRozhodnuti::Zrusit : TRozhodnuti::Pokracovat;
}

// Closes the train list after asking about its own changes. False means the user cancelled, and
// the caller must then leave the line as it is. With no such window it succeeds at once.
bool TMainForm::ZavritVlaky() {
    if (!VlakyForm)
        return true;
    if (VlakyForm->RozhodnoutOZmenach() == TVlakyForm::ERozhodnuti::Zrusit)
        return false;
    VlakyForm->ZavritSeznam();
    return true;
}

// Runs a file operation, reports the outcome in one message and returns success. paNeuspech builds
// its text from the reason and is called only on failure. Exceptions from paPrikaz pass to the
// caller.
bool TMainForm::SouborovyPrikaz(const std::function<RVysledekSouboru()>& paPrikaz, const QString& paUspech,
                                const std::function<QString(const QString&)>& paNeuspech) {
    const RVysledekSouboru vysledek = paPrikaz();
    Hlaseni.Zprava(vysledek.Uspech ? paUspech : paNeuspech(Text(vysledek.Duvod)));
    return vysledek.Uspech;
}

// --- Normativ ---

void TMainForm::miNormativNacistClick() {
    OtevritNormativ(nullptr);
}

// Loads a normative from *paSoubor, or through a dialog when it is null. An empty table replaces
// the old one before the dialog opens, so cancelling leaves that empty table, as the question
// says.
void TMainForm::OtevritNormativ(const QString* paSoubor) {
    if (Main.Normativ &&
        !Hlaseni.Dotaz(QStringLiteral("Normativ existuje"),
                       QStringLiteral("Má se existující normativ zahodit a vytvořit prázdný?"), this))
        return;
    try {
        Main.NovyNormativ();
        // The file no longer holds what is current: the label must not name it, nor Uložit
        // write the empty table over it.
        SouborNormativu.clear();
    } catch (const std::exception& e) {
        Hlaseni.Zprava(std::string(e.what()));
    }
    // Kept apart from the path, so that reading starts only when a file was given or picked in
    // this call.
    bool vybran = false;
    if (paSoubor) {
        SouborNormativu = *paSoubor;
        vybran = true;
    } else {
        OpenDialog1.Filtr = FiltrSouboru;
        OpenDialog1.PocatecniSlozka = PocatecniSlozka(nastaveni::Normativy, CestaKDatum(SlozkaNormativu));
        OpenDialog1.Nadpis = QStringLiteral("Načíst...");
        if (OpenDialog1.Vykonat()) {
            SouborNormativu = OpenDialog1.Soubor;
            nastaveni::UlozitSlozku(nastaveni::Normativy, SouborNormativu);
            vybran = true;
        }
    }
    // Main.Normativ is tested again because NovyNormativ may have failed above with just a
    // message.
    if (vybran && Main.Normativ) {
        const QString soubor = SouborNormativu;
        if (SouborovyPrikaz([&] { return Main.Normativ->NacistSDuvodem(soubor.toStdString()); },
                            QStringLiteral("Normativ byl načten ze souboru ") + soubor,
                            [&](const QString& paDuvod) {
                                return QStringLiteral("Normativ se ze souboru ") + soubor +
                                       QStringLiteral(" nepodařilo načíst") + VeZavorce(paDuvod);
                            })) {
            nastaveni::PridatNedavny(nastaveni::Normativy, SouborNormativu);
        } else {
            // A table read in part has no speeds to offer: it goes, and the label and the next
            // Uložit do not pretend that the file is loaded.
            Main.ZrusitNormativ();
            SouborNormativu.clear();
        }
    }
    // Shows the loaded file's name, or nothing after a cancelled dialog or a failed read, since
    // the path is empty then.
    lblNormativ->setText(JmenoSouboru(SouborNormativu));
    // The trains' results go as well, because the normative they rested on has been replaced.
    if (VlakyForm)
        VlakyForm->ZahoditVysledky();
    OpenDialog1.Soubor.clear();
    OpenDialog1.PocatecniSlozka.clear();
    ObnovitNedavne();
}

// Writes to the current path; with none, as for a table made empty, Uložit jako asks for one
// first.
void TMainForm::miNormativUlozitClick() {
    if (!Main.Normativ) {
        Hlaseni.Zprava(QStringLiteral("Neexistuje žádný normativ!"));
        return;
    }
    if (SouborNormativu.isEmpty()) {
        miNormativUlozitJakoClick();
        return;
    }
    UlozitNormativ(QStringLiteral("Normativ byl uložen."));
}

void TMainForm::UlozitNormativ(const QString& paZprava) {
    // Copied so that the write and the failure message use the same path. The result needs no
    // handling here: the message is the whole outcome.
    const QString soubor = SouborNormativu;
    SouborovyPrikaz([&] { return Main.Normativ->UlozitSDuvodem(soubor.toStdString()); }, paZprava,
                    [&](const QString& paDuvod) {
                        return QStringLiteral("Normativ se nepodařilo uložit do souboru ") + soubor +
                               VeZavorce(paDuvod);
                    });
}

void TMainForm::miNormativUlozitJakoClick() {
    if (!Main.Normativ) {
        Hlaseni.Zprava(QStringLiteral("Neexistuje žádný normativ!"));
        return;
    }
    SaveDialog1.Filtr = FiltrSouboru;
    SaveDialog1.PocatecniSlozka = SlozkaNormativu;
    SaveDialog1.Nadpis = QStringLiteral("Uložit jako...");
    if (!SaveDialog1.Vykonat())
        return;
    // Set before the call because UlozitNormativ takes its target from this member.
    SouborNormativu = SaveDialog1.Soubor;
    UlozitNormativ(QStringLiteral("Normativ byl uložen do souboru ") + SouborNormativu);
}

void TMainForm::miNormativZobrazitClick() {
    if (!Main.Normativ) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořen žádný normativ."));
        return;
    }
    NormativForm->setWindowTitle(JmenoSouboru(SouborNormativu));
    // The window gets a borrowed pointer; the table stays owned by Main.
    NormativForm->ZobrazitNormativ(Main.Normativ.get());
}

void TMainForm::miNormativEditovatClick() {
    if (!Main.Normativ) {
        if (!Hlaseni.Dotaz(QStringLiteral("Normativ neexistuje"),
                           QStringLiteral("Není vytvořen žádný normativ. Chcete vytvořit nový?"), this))
            return;
        try {
            Main.NovyNormativ();
        } catch (const std::exception& e) {
            Hlaseni.Zprava(std::string(e.what()));
        }
    }
    // Tested again, since creating the table may have failed and left none to show.
    if (Main.Normativ)
        NormativForm->ZobrazitNormativ(Main.Normativ.get());
}

// --- Počítat ---

void TMainForm::ZeptatSeNaKoleje() {
    // Tells a station by its class name. string_view makes this a comparison of text; comparing
    // the two pointers would not do. The static_cast below depends on this test.
    auto jeStanice = [](const TDopravna* d) { return std::string_view(d->NazevTridy()) == "TStanice"; };
    // Asks for the track at one point of the route and passes over points that are not stations.
    // The current track is handed to the dialog; an answer other than Ok keeps it.
    auto zeptatStanice = [&](RDopravnaCesty& paBod) {
        if (!jeStanice(paBod.Dopravna))
            return;
        CisloKolejeForm->setWindowTitle(Text(paBod.Dopravna->Nazev));
        if (CisloKolejeForm->ZadatKolejStanice(static_cast<TStanice*>(paBod.Dopravna), paBod.Kolej) ==
            TVysledek::Ok)
            paBod.Kolej = CisloKolejeForm->Cislo;
    };
    // Walks the route in travel order. With two sections and three points it asks for point 0,
    // section 0, point 1, section 1, and point 2 after the loop. The answers are written into
    // Cesta, so the next run offers them again.
    for (size_t i = 0; i < Cesta.Useky.size(); ++i) {
        zeptatStanice(Cesta.Dopravny[i]);
        RUsekCesty& usek = Cesta.Useky[i];
        // The title names the section's own ends, whichever way the route passes through it.
        CisloKolejeForm->setWindowTitle(Text(usek.Usek->PocatecniDopravna->Nazev) + QStringLiteral(" - ") +
                                        Text(usek.Usek->KoncovaDopravna->Nazev));
        if (CisloKolejeForm->ZadatKolejUseku(usek.Usek, usek.Kolej) == TVysledek::Ok)
            usek.Kolej = CisloKolejeForm->Cislo;
    }
    zeptatStanice(Cesta.Dopravny.back());
}

// Collects the train's data from the fields and raises EChyba at the first text that is not a
// number. The stops are not part of it; callers add them from clbStanice.
RDataVlaku TMainForm::DataVlakuZPoli() const {
    RDataVlaku vlak;
    // A speed field counts only while its button is chosen. Otherwise the speed is 0, meaning a
    // start from rest or a stop, and a bad text in the disabled field is ignored.
    vlak.PocatecniRychlost = rbInProjizdi->isChecked() ? CeleZPole(edtInRychlost) : 0;
    vlak.KoncovaRychlost = rbOutProjizdi->isChecked() ? CeleZPole(edtOutRychlost) : 0;
    // Read in the order of the situation's fields, so that the first bad field is the one reported.
    vlak.Vaha = CeleZPole(ledVaha);
    vlak.DelkaVlaku = CeleZPole(ledDelkaVlaku);
    vlak.StanovenaRychlost = CeleZPole(ledStanovenaRychlost);
    vlak.Osobni = OsobniVlak;
    vlak.Zrychleni = RealneZPole(ledZrychleni);
    vlak.Zpomaleni = RealneZPole(ledZpomaleni);
    vlak.PobytStanice = CeleZPole(ledPobytStanice);
    vlak.PobytZastavka = CeleZPole(ledPobytZastavka);
    return vlak;
}

// Checks that line, normative and route exist, asks for the tracks, builds the task and runs it.
// The outcome then goes to the small picture, to the kept results and to those result windows that
// are open.
void TMainForm::miPocitatClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena trať!"));
        return;
    }
    if (!Main.Normativ) {
        Hlaseni.Zprava(QStringLiteral("Není vybrán normativ!"));
        return;
    }
    if (Cesta.Useky.empty()) {
        Hlaseni.Zprava(QStringLiteral("Není vybrána cesta!"));
        return;
    }
    // Just a notice: the computation for a freight train goes on after it.
    if (!OsobniVlak)
        Hlaseni.Zprava(QString::fromUtf8(UpozorneniNakladniVlak));

    // A route whose points or sections the line no longer holds is not asked about (its elements
    // may be gone); the computation refuses it and says why.
    bool platnaCesta = true;
    try {
        OveritCestu(*Main.Trat, Cesta);
    } catch (const std::exception&) {
        platnaCesta = false;
    }
    if (platnaCesta)
        ZeptatSeNaKoleje();

    // The line and normative are lent by pointer and must outlive the computation. The route is
    // assigned after the track questions so that it carries their answers.
    RZadaniVypoctu zadani;
    zadani.Trat = Main.Trat.get();
    zadani.Normativ = Main.Normativ.get();
    zadani.Cesta = Cesta;
    // May raise on a bad field. This happens before anything computed is replaced, so the last
    // diagram and profile stay as they were.
    zadani.Vlak = DataVlakuZPoli();
    // Stops are passed by the names shown in the list, unlike in SledovatCestu, which matches them
    // by element.
    for (int i = 0; i < clbStanice->Pocet(); ++i)
        if (clbStanice->Zaskrtnuto(i))
            zadani.Zastavuje.push_back(clbStanice->Text(i).toStdString());

    RVysledekVypoctu vysledek = ProvestVypocet(zadani);
    // A failed computation is reported, but the method goes on: it may still have returned a
    // situation whose part of the run can be drawn.
    if (vysledek.Vysledek != EVysledekVypoctu::Spocitano)
        Hlaseni.Zprava(vysledek.Zprava);
    // Frees Situace on every way out, exceptions included. The member is needed only during this
    // call, because KresliGrafikon reads it; what must last is kept in PosledniJizda and
    // PosledniProfil.
    struct RUklid {
        std::unique_ptr<TSituace>& Situace;
        ~RUklid() { Situace.reset(); }
    } uklid{Situace};
    Situace = std::move(vysledek.Situace);
    JizdniRad = std::move(vysledek.JizdniRad);
    // Comes after both moves above: the method draws nothing while Situace is null.
    KresliGrafikon(imgGrafikon, JizdniRad);
    if (Main.Trat && Situace) {
        // The path is given only for a line that matches its file; otherwise an empty string
        // stands for a line without one.
        PosledniJizda = std::make_unique<RVysledekJizdy>(
            RVysledekJizdy{PopsatGrafikon(*Main.Trat, JizdniRad, *Situace),
                           TratJeVSouboru ? SouborTrate.toStdString() : std::string(),
                           PopisVlaku(*Situace, *Main.Trat, Oddelovac())});
        miGrafikon->setEnabled(true);
        // An open window is updated at once. A closed one gets the result in miGrafikonClick when
        // it is next opened.
        if (GrafikonForm && GrafikonForm->isVisible())
            GrafikonForm->NastavitVysledek(*PosledniJizda);
    }
    // Stricter than the condition for the diagram: the profile needs a run computed whole, while
    // the diagram can show a part.
    if (Main.Trat && Situace && vysledek.Vysledek == EVysledekVypoctu::Spocitano) {
        PosledniProfil = std::make_unique<RPopisProfilu>(PopsatProfil(*Situace, vysledek.Useky, JizdniRad));
        miProfil->setEnabled(true);
        if (ProfilForm && ProfilForm->isVisible())
            ProfilForm->NastavitProfil(*PosledniProfil,
                                       TratJeVSouboru ? SouborTrate.toStdString() : std::string());
    } else {
        // An older profile must not stay on offer beside a newer, incomplete run.
        PosledniProfil.reset();
        miProfil->setEnabled(false);
    }
}

void TMainForm::miProfilClick() {
    if (!PosledniProfil)
        return;
    // Created at first use and kept. The window is a child of this one, so Qt deletes it.
    if (!ProfilForm)
        ProfilForm = new TProfilForm(this);
    // A segment picked in the profile is marked in the time–distance diagram, opened if need be.
    ProfilForm->PriVyberuUseku = [this](double paOd, double paDo) {
        // The callback runs later than this method, so the result is tested again: VyprazdnitCestu
        // may have dropped it meanwhile.
        if (!PosledniJizda)
            return;
        if (!GrafikonForm || !GrafikonForm->isVisible()) {
            // Creates the diagram window if needed, so GrafikonForm is not null afterwards.
            // Opening it also activates it, and the next line gives the focus back to the profile
            // the user is working in.
            miGrafikonClick();
            ProfilForm->activateWindow();
        }
        GrafikonForm->Plocha->ZvyraznitUsek(std::pair{paOd, paDo});
    };
    ProfilForm->NastavitProfil(*PosledniProfil, TratJeVSouboru ? SouborTrate.toStdString() : std::string());
    ProfilForm->show();
    ProfilForm->raise();
    ProfilForm->activateWindow();
}

// Shows the last run, creating the window at first use. Setting the result each time brings in
// runs computed while it was closed.
void TMainForm::miGrafikonClick() {
    if (!PosledniJizda)
        return;
    if (!GrafikonForm)
        GrafikonForm = new TGrafikonForm(this);
    GrafikonForm->NastavitVysledek(*PosledniJizda);
    GrafikonForm->show();
    GrafikonForm->raise();
    GrafikonForm->activateWindow();
}

// --- the train list ---

void TMainForm::miVlakyClick() {
    if (!VlakyForm)
        return;
    VlakyForm->show();
    VlakyForm->raise();
    VlakyForm->activateWindow();
}

// Fills paVlak from the route, fields and ticked stops of this window. On failure it reports the
// reason, returns false and leaves paVlak untouched. No normative is needed, since nothing is
// computed.
bool TMainForm::VlakZOkna(RVlak& paVlak) {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena trať!"));
        return false;
    }
    if (Cesta.Useky.empty()) {
        Hlaseni.Zprava(QStringLiteral("Není vybrána cesta!"));
        return false;
    }
    // All work is done on a copy, which also keeps the parts that the window has no fields for.
    RVlak vlak = paVlak;
    try {
        // Checked first, because BodyZCesty goes through the route's elements, which an edit of
        // the line may have removed.
        OveritCestu(*Main.Trat, Cesta);
        vlak.Data = DataVlakuZPoli();
        StringArray zastavuje;
        for (int i = 0; i < clbStanice->Pocet(); ++i)
            if (clbStanice->Zaskrtnuto(i))
                zastavuje.push_back(clbStanice->Text(i).toStdString());
        vlak.Body = BodyZCesty(Cesta, zastavuje, vlak.Data, paVlak.Body);
        // What the list's file could not hold is refused here, not at the next save.
        KontrolaVlaku(vlak);
    } catch (const EChyba& e) {
        Hlaseni.Zprava(QStringLiteral("Vlak se z hlavního okna nepodařilo převzít: ") +
                       QString::fromStdString(e.what()));
        return false;
    }
    paVlak = std::move(vlak);
    return true;
}

// The reverse of VlakZOkna: puts a train's data, route and stops into this window. All that can
// raise EChyba is prepared first, so a train that does not fit the line leaves the fields and
// route as they were.
bool TMainForm::NastavitVlak(const RVlak& paVlak) {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena trať!"));
        return false;
    }
    // The set-up reads no speed of the normative: without one loaded, an empty one stands in.
    const TNormativ bezNormativu;
    RZadaniVypoctu zadani;
    // An optional, because the situation can be made only inside the try block but is still needed
    // after it.
    std::optional<TSituace> situace;
    try {
        zadani = ZadaniVlaku(paVlak, *Main.Trat, Main.Normativ ? *Main.Normativ : bezNormativu);
        situace.emplace(PripravitSituaci(zadani));
    } catch (const EChyba& e) {
        Hlaseni.Zprava(QStringLiteral("Vlak ") + Text(paVlak.Cislo) +
                       QStringLiteral(" nelze převést do hlavního okna: ") + Text(e.what()));
        return false;
    }
    const RDataVlaku& d = zadani.Vlak;
    ledVaha->setText(Text(CeleNaText(d.Vaha)));
    ledDelkaVlaku->setText(Text(CeleNaText(d.DelkaVlaku)));
    ledStanovenaRychlost->setText(Text(CeleNaText(d.StanovenaRychlost)));
    ledZrychleni->setText(Text(RealNaText(d.Zrychleni)));
    ledZpomaleni->setText(Text(RealNaText(d.Zpomaleni)));
    ledPobytStanice->setText(Text(CeleNaText(d.PobytStanice)));
    ledPobytZastavka->setText(Text(CeleNaText(d.PobytZastavka)));
    (d.Osobni ? rbOsobni : rbNakladni)->setChecked(true);
    // Set by hand, as setChecked does not run the click handler. The enabled state of the two
    // speed fields is set below for the same reason.
    OsobniVlak = d.Osobni;
    (d.PocatecniRychlost > 0 ? rbInProjizdi : rbRozjezd)->setChecked(true);
    // A speed of 0 means a start from rest. The field then keeps its old text and is only
    // disabled; 60 would choose "Vjíždí rychlostí" and write 60.
    if (d.PocatecniRychlost > 0)
        edtInRychlost->setText(Text(CeleNaText(d.PocatecniRychlost)));
    edtInRychlost->setEnabled(d.PocatecniRychlost > 0);
    (d.KoncovaRychlost > 0 ? rbOutProjizdi : rbZastaveni)->setChecked(true);
    if (d.KoncovaRychlost > 0)
        edtOutRychlost->setText(Text(CeleNaText(d.KoncovaRychlost)));
    edtOutRychlost->setEnabled(d.KoncovaRychlost > 0);

    // The route with the tracks the train gives (the track questions then offer them) and its stops.
    NastavitCestu(situace->Cesta);
    const StringArray& stoji = situace->Zastaveni;
    // Sets each item either way, ticked when its name is among the train's stops. Two places with
    // the same name are therefore ticked together.
    for (int i = 0; i < clbStanice->Pocet(); ++i)
        clbStanice->NastavitZaskrtnuti(
            i, std::find(stoji.begin(), stoji.end(), clbStanice->Text(i).toStdString()) != stoji.end());
    // The window has just one dwell time for stations and one for halts, so times of single stops
    // cannot be carried over and the user is told which ones they are.
    if (!zadani.Pobyty.empty()) {
        QStringList pobyty;
        for (const RPobytMista& p : zadani.Pobyty)
            pobyty << Text(p.Nazev) + QStringLiteral(" ") + Text(CeleNaText(p.Pobyt)) + QStringLiteral(" s");
        Hlaseni.Zprava(QStringLiteral("Vlak ") + Text(paVlak.Cislo) +
                       QStringLiteral(" má u některých zastavení vlastní pobyt (") +
                       pobyty.join(QStringLiteral(", ")) +
                       QStringLiteral("); Počítat v hlavním okně počítá s pobyty zadanými v poli Pobyty."));
    }
    // The command can come from another window, so this one is shown and brought to the front.
    show();
    raise();
    activateWindow();
    return true;
}

// --- the diagram ---

void TMainForm::KresliGrafikon(TObrazek* paObrazek, const RJizdniRad& paJizdniRad) {
    // Situace is set only while miPocitatClick runs; at other times this draws nothing and leaves
    // the picture as it is.
    if (!Main.Trat || !Situace)
        return;
    ::KresliGrafikon(paObrazek->Platno(), *Main.Trat, paJizdniRad, *Situace);
}

void TMainForm::KresliSit(TObrazek* paObrazek, const RJizdniRad& paJizdniRad) {
    // The grid needs the line and the timetable but no situation, so it can be drawn outside a
    // computation.
    if (!Main.Trat)
        return;
    ::KresliSit(paObrazek->Platno(), *Main.Trat, paJizdniRad);
}

void TMainForm::KresliMinutu(TObrazek* paObrazek, int paX, int paY, double paHodnota) {
    ::KresliMinutu(paObrazek->Platno(), paX, paY, paHodnota);
}
