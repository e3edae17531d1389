/*
 * Runs the window in which a line is edited and a route is picked: it draws the schematic and
 * turns clicks into changes of the line. The number in Stav decides what the next left click does
 * to the point or section nearest to it. ObrazyDopraven and ObrazyUseku mirror the line's elements
 * and are referred to by index, so an edit has to change the line and the picture together. Each
 * edit runs between ZacitPrikaz and DokoncitPrikaz, which capture the state before and after it
 * for the undo stack. Undo and redo replace the line's elements by new ones, after which
 * ObnovitStav leads the route over to them and drops the picks.
 */
#include "editor/fTrat.h"

#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "dialogs/Pomocne.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fStanice.h"
#include "dialogs/fTratovyUsek.h"
#include "editor/PrikazTrati.h"
#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "platform/Strazce.h"
#include "platform/clHlaseni.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <unordered_set>
#include <vector>

#include <QMenu>
#include <QResizeEvent>

TTratForm* TratForm = nullptr;

// The command waiting for a click: 0 none, 1 to 4 insert a point, 5 join two points, 10 and 11
// remove a point or a section, 13 and 14 edit one, 15 and 16 pick the start and the end of a
// route. The numbers 6 to 9 and 12 highlight a section, and a click merely ends them.
std::uint8_t Stav = 0;
int VybranaDopravna = -1;
int VybranyUsek = -1;
// How many of the two clicks of joining have been taken. At 2 Propojit ignores further clicks
// until btnPropojitClick sets it back to 0.
std::uint8_t KrokPropojeni = 0;
int PropojitZacatek = -1;
int PropojitKonec = -1;
// Indexes into ObrazyDopraven, not pointers, so they must be shifted when a place is removed and
// dropped when a state is put back.
int CestaZacatek = 0;
int CestaKonec = 0;

namespace {

using dialogy::Text;

// Compares the text of the class name. UpravitDopravnu casts a point statically on the strength of
// this answer, so the names passed in must match the classes exactly.
bool JeTridy(const TDopravna* paDopravna, const char* paTrida) {
    return std::strcmp(paDopravna->NazevTridy(), paTrida) == 0;
}

bool JeStanice(const TDopravna* paDopravna) {
    return JeTridy(paDopravna, "TStanice");
}

// Half the height of the symbol: where a section leaves or reaches it.
int PolovinaZnacky(const TDopravna* paDopravna) {
    return JeStanice(paDopravna) ? VelikostStanice : VelikostDopravny;
}

QGroupBox* Skupina(QWidget* paRodic, const char* paJmeno, const QString& paNadpis, int x, int y, int w,
                   int h) {
    auto* g = VytvoritOvladac<QGroupBox>(paRodic, paJmeno, x, y, w, h);
    g->setTitle(paNadpis);
    return g;
}

TTlacitko* Tlacitko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y,
                    std::function<void()> paObsluha) {
    auto* b = VytvoritOvladac<TTlacitko>(paRodic, paJmeno, x, y, 97, 25);
    b->setText(paText);
    b->PriKliknuti = std::move(paObsluha);
    return b;
}

QLabel* Popisek(QWidget* paRodic, const char* paJmeno, const QString& paText, int x, int y) {
    auto* l = new QLabel(paText, paRodic);
    l->setObjectName(QString::fromLatin1(paJmeno));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A name inside a menu text: "&" stands for itself.
QString VMenu(const QString& paText) {
    QString t = paText;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "start - end" of a section, as the section dialog's caption names it.
QString NazevUseku(const TTratovyUsek* paUsek) {
    return Text(paUsek->PocatecniDopravna->Nazev) + QStringLiteral(" - ") +
           Text(paUsek->KoncovaDopravna->Nazev);
}

QString NazevUpravy(const TDopravna* paDopravna) {
    const QString nazev = Text(paDopravna->Nazev);
    if (JeStanice(paDopravna))
        return QStringLiteral("Upravit stanici ") + nazev;
    if (JeTridy(paDopravna, "TOdbocka"))
        return QStringLiteral("Upravit odbočku ") + nazev;
    if (JeTridy(paDopravna, "THradlo"))
        return QStringLiteral("Upravit hradlo ") + nazev;
    // Whatever is none of the three classes above is named as a hláska.
    return QStringLiteral("Upravit hlásku ") + nazev;
}

template <class T> bool Obsahuje(const std::vector<T>& paPole, const T& paHodnota) {
    return std::find(paPole.begin(), paPole.end(), paHodnota) != paPole.end();
}

} // namespace

// The window is 697 × 492 with its frame; its client area holds the picture of 465 × 465.
TTratForm::TTratForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("TratForm"));
    setWindowTitle(QStringLiteral("TratForm"));
    // A window the user may enlarge, so that more of the schematic shows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    Historie = new QUndoStack(this);
    // Every step keeps the line's text: a long history of a large line would fill the memory.
    Historie->setUndoLimit(100);
    // The order matters: building the menu already reads Historie, and resizeEvent touches the
    // menu bar, Klient, the picture and the groups, so all of them must exist before the window
    // gets its size.
    VytvoritMenu();
    Klient = new QWidget(this);
    Klient->setObjectName(QStringLiteral("Klient"));
    VytvoritOvladace();
    const int menu = mnuTrat->sizeHint().height();
    setMinimumSize(SirkaNavrhu, VyskaNavrhu + menu);
    resize(SirkaNavrhu, VyskaNavrhu + menu);

    // The editor's globals start with the window, once per run of the program.
    Stav = 0;
    VybranaDopravna = -1;
    VybranyUsek = -1;
    KrokPropojeni = 0;
    PropojitZacatek = -1;
    PropojitKonec = -1;
    CestaZacatek = 0;
    CestaKonec = 0;
}

// The history goes with the window's children, when this window is no longer one to tell.
TTratForm::~TTratForm() {
    // The stack is destroyed as a child, after this class's own part is gone. Clearing itself then
    // may emit signals, and their handlers would call ObnovitMenu on a window that no longer
    // exists.
    QObject::disconnect(Historie, nullptr, this, nullptr);
}

void TTratForm::VytvoritMenu() {
    mnuTrat = new QMenuBar(this);
    mnuTrat->setObjectName(QStringLiteral("mnuTrat"));
    QMenu* upravy = mnuTrat->addMenu(QStringLiteral("Ú&pravy"));
    upravy->setObjectName(QStringLiteral("miUpravyMenu"));
    miUpravy = upravy->menuAction();
    miUpravy->setObjectName(QStringLiteral("miUpravy"));
    miZpet = upravy->addAction(QString());
    miZpet->setObjectName(QStringLiteral("miZpet"));
    miZpet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    miZnovu = upravy->addAction(QString());
    miZnovu->setObjectName(QStringLiteral("miZnovu"));
    miZnovu->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* a : {miZpet, miZnovu})
        addAction(a); // the shortcuts work while the menu is closed
    QObject::connect(miZpet, &QAction::triggered, this, [this] { Chranit([this] { miZpetClick(); }); });
    QObject::connect(miZnovu, &QAction::triggered, this, [this] { Chranit([this] { miZnovuClick(); }); });
    // The command names change with the index, the enabled state with the other two signals.
    // ObnovitMenu works everything out afresh, so several calls for one step do no harm.
    QObject::connect(Historie, &QUndoStack::indexChanged, this, [this] { ObnovitMenu(); });
    QObject::connect(Historie, &QUndoStack::canUndoChanged, this, [this] { ObnovitMenu(); });
    QObject::connect(Historie, &QUndoStack::canRedoChanged, this, [this] { ObnovitMenu(); });
    // Both actions were created with an empty text; this call gives them their first one.
    ObnovitMenu();
}

// "Zpět: <command>" and "Znovu: <command>"; both disabled while a route is being picked.
void TTratForm::ObnovitMenu() {
    const bool zpet = !VyberCesty_ && Historie->canUndo();
    const bool znovu = !VyberCesty_ && Historie->canRedo();
    miZpet->setEnabled(zpet);
    miZnovu->setEnabled(znovu);
    // The text depends on the stack alone, not on VyberCesty_, so the command stays named in the
    // menu while a route is being picked and the item is disabled.
    miZpet->setText(Historie->canUndo() ? QStringLiteral("&Zpět: ") + VMenu(Historie->undoText())
                                        : QStringLiteral("&Zpět"));
    miZnovu->setText(Historie->canRedo() ? QStringLiteral("Z&novu: ") + VMenu(Historie->redoText())
                                         : QStringLiteral("Z&novu"));
}

void TTratForm::VytvoritOvladace() {
    imgTrat = VytvoritOvladac<TObrazekTrati>(Klient, "imgTrat", 0, 0, 465, 465);
    imgTrat->PriPohybu = [this](Qt::MouseButtons t, int x, int y) { imgTratMouseMove(t, x, y); };
    imgTrat->PriStisku = [this](Qt::MouseButton t, int x, int y) { imgTratMouseDown(t, x, y); };
    // A drag with the right button consists of many moves; its release closes them into a single
    // command.
    imgTrat->PriUvolneni = [this](Qt::MouseButton t) {
        if (t == Qt::RightButton)
            DokoncitPresun();
    };
    imgTrat->PriZmeneVelikosti = [this] { Prekreslit(); };

    gbCesta = Skupina(Klient, "gbCesta", QStringLiteral("Cesta"), 472, 136, 209, 73);
    btnZacatek =
        Tlacitko(gbCesta, "btnZacatek", QStringLiteral("Začátek"), 8, 16, [this] { btnZacatekClick(); });
    btnKonec = Tlacitko(gbCesta, "btnKonec", QStringLiteral("Konec"), 104, 16, [this] { btnKonecClick(); });
    btnZrusitCestu = Tlacitko(gbCesta, "btnZrusitCestu", QStringLiteral("Zrušit"), 104, 40,
                              [this] { btnZrusitCestuClick(); });
    btnZrusitCestu->Vysledek = TVysledek::Ok;

    gbVlozit = Skupina(Klient, "gbVlozit", QStringLiteral("Vložit ..."), 472, 216, 209, 73);
    btnVlozitStanici = Tlacitko(gbVlozit, "btnVlozitStanici", QStringLiteral("stanici"), 8, 16,
                                [this] { btnVlozitStaniciClick(); });
    btnVlozitOdbocku = Tlacitko(gbVlozit, "btnVlozitOdbocku", QStringLiteral("odbočku"), 104, 16,
                                [this] { btnVlozitOdbockuClick(); });
    btnVlozitHradlo = Tlacitko(gbVlozit, "btnVlozitHradlo", QStringLiteral("hradlo"), 8, 40,
                               [this] { btnVlozitHradloClick(); });
    btnVlozitHlasku = Tlacitko(gbVlozit, "btnVlozitHlasku", QStringLiteral("hlásku"), 104, 40,
                               [this] { btnVlozitHlaskuClick(); });

    gbPropojit = Skupina(Klient, "gbPropojit", QStringLiteral("Úseky"), 472, 296, 209, 49);
    btnPropojit = Tlacitko(gbPropojit, "btnPropojit", QStringLiteral("Propojit dopravny"), 8, 16,
                           [this] { btnPropojitClick(); });
    Label1 = Popisek(gbPropojit, "Label1", QStringLiteral("Počet kolejí:"), 107, 21);
    sedPocetKoleji = VytvoritOvladac<QSpinBox>(gbPropojit, "sedPocetKoleji", 168, 16, 33, 22);
    // Propojit relies on this range: it prepares signals for one track, and a second pair when the
    // value is above 1.
    sedPocetKoleji->setRange(1, 2);
    sedPocetKoleji->setValue(1);
    // Splitting a section and changing its number of tracks have no behaviour: their controls lie
    // below the group's lower edge, out of sight, and the buttons are disabled.
    Label2 = Popisek(gbPropojit, "Label2", QStringLiteral("Rozdělit"), 8, 48);
    btnRozdelitHradlem = Tlacitko(gbPropojit, "btnRozdelitHradlem", QStringLiteral("hradlem"), 8, 56,
                                  [this] { btnRozdelitHradlemClick(); });
    btnRozdelitHlaskou = Tlacitko(gbPropojit, "btnRozdelitHlaskou", QStringLiteral("hláskou"), 104, 56,
                                  [this] { btnRozdelitHlaskouClick(); });
    btnRozdelitStanici = Tlacitko(gbPropojit, "btnRozdelitStanici", QStringLiteral("stanicí"), 8, 80,
                                  [this] { btnRozdelitStaniciClick(); });
    btnRozdelitOdbockou = Tlacitko(gbPropojit, "btnRozdelitOdbockou", QStringLiteral("odbočkou"), 104, 80,
                                   [this] { btnRozdelitOdbockouClick(); });
    btnZmenitPocetKoleji = Tlacitko(gbPropojit, "btnZmenitPocetKoleji", QStringLiteral("Změnit počet kolejí"),
                                    8, 104, [this] { btnZmenitPocetKolejiClick(); });
    for (TTlacitko* b : {btnRozdelitHradlem, btnRozdelitHlaskou, btnRozdelitStanici, btnRozdelitOdbockou,
                         btnZmenitPocetKoleji})
        b->setEnabled(false);

    gbUpravit = Skupina(Klient, "gbUpravit", QStringLiteral("Upravit ..."), 472, 352, 209, 49);
    btnUpravitDopravnu = Tlacitko(gbUpravit, "btnUpravitDopravnu", QStringLiteral("dopravnu"), 8, 16,
                                  [this] { btnUpravitDopravnuClick(); });
    btnUpravitUsek = Tlacitko(gbUpravit, "btnUpravitUsek", QStringLiteral("úsek"), 104, 16,
                              [this] { btnUpravitUsekClick(); });

    gbOdstranit = Skupina(Klient, "gbOdstranit", QStringLiteral("Odstranit ..."), 472, 408, 209, 49);
    btnOdstranitDopravnu = Tlacitko(gbOdstranit, "btnOdstranitDopravnu", QStringLiteral("dopravnu"), 8, 16,
                                    [this] { btnOdstranitDopravnuClick(); });
    btnOdstranitUsek = Tlacitko(gbOdstranit, "btnOdstranitUsek", QStringLiteral("úsek"), 104, 16,
                                [this] { btnOdstranitUsekClick(); });
}

// The menu bar spans the top; below it the picture grows with the window on every side, the
// editing groups keep their distance from the right and lower edges, the route group keeps its
// place.
void TTratForm::resizeEvent(QResizeEvent* paUdalost) {
    TFormular::resizeEvent(paUdalost);
    const int menu = mnuTrat->sizeHint().height();
    mnuTrat->setGeometry(0, 0, width(), menu);
    Klient->setGeometry(0, menu, width(), height() - menu);
    // How much larger the client area is than its design size; both are 0 at the design size. With
    // a window 100 pixels wider the picture is 565 wide and gbVlozit starts at 572, so the gap of
    // 7 between them stays.
    const int dx = width() - SirkaNavrhu;
    const int dy = height() - menu - VyskaNavrhu;
    imgTrat->setGeometry(0, 0, 465 + dx, 465 + dy);
    gbVlozit->move(472 + dx, 216 + dy);
    gbPropojit->move(472 + dx, 296 + dy);
    gbUpravit->move(472 + dx, 352 + dy);
    gbOdstranit->move(472 + dx, 408 + dy);
}

// The height asked for leaves out the menu bar, which is added here, so that Klient gets exactly
// paVyska.
void TTratForm::NastavitVelikostKlienta(int paSirka, int paVyska) {
    resize(paSirka, paVyska + mnuTrat->sizeHint().height());
}

// --- the schematic ---

void TTratForm::NastavitTrat(TTrat* paTrat, bool paRozlozit) {
    // The history belongs to the line that is going away.
    Historie->clear();
    // Identities are kept by the address of an element, and an element of the new line may lie at
    // the address of a freed old one. It would then inherit an identity that is not its own.
    Stavy_.Zapomenout();
    Soucasny_.reset();
    // A drag still in progress is dropped, not finished: the state saved at its beginning
    // describes the old line.
    Presun_ = false;
    PredPresunem_.reset();
    VybranaDopravna = -1;
    VybranyUsek = -1;
    Stav = 0;
    ObrazyDopraven.clear();
    ObrazyUseku.clear();
    Dosazitelne.clear();
    // The route being picked belongs to the line that is going away.
    Cesta = RCesta{};
    Trat = paTrat;
    // Without laying out, the places stay empty and just the background is drawn.
    if (paRozlozit)
        Rozlozit();
    else
        Prekreslit();
}

void TTratForm::Rozlozit() {
    ObrazyDopraven.clear();
    ObrazyUseku.clear();
    Dosazitelne.clear();
    Cesta = RCesta{};
    if (Trat) {
        // Points and sections have a try block each. When walking through the points fails, those
        // placed so far are kept and the sections between them are still attempted.
        try {
            auto it = Trat->Dopravny.Iterator(true);
            TDopravna* d = nullptr;
            // One column in the order of the line: the first point has its centre at y 25, the
            // second at 75, the third at 125.
            for (int i = 0; it->Dalsi(d); ++i)
                PridatObrazDopravny(d, QPoint(150, 25 + 50 * i));
        } catch (const std::exception& e) {
            Hlaseni.Zprava(std::string(e.what()));
        }
        try {
            // Built once all the points are placed, so that the two ends of each section are
            // looked up without walking through the places again.
            const TIndexyDopraven indexy = IndexyDopraven(ObrazyDopraven);
            auto it = Trat->Useky.Iterator(true);
            TTratovyUsek* u = nullptr;
            while (it->Dalsi(u)) {
                const int od = IndexDopravny(indexy, u->PocatecniDopravna);
                const int po = IndexDopravny(indexy, u->KoncovaDopravna);
                // A section with an end that has no place cannot be drawn and is left out of the
                // picture; the line keeps it.
                if (od >= 0 && po >= 0)
                    PridatObrazUseku(u, od, po);
            }
        } catch (const std::exception& e) {
            Hlaseni.Zprava(std::string(e.what()));
        }
    }
    Prekreslit();
}

// Draws the whole picture anew from the vectors. It knows nothing of the element under the mouse,
// so its highlight is lost here and Zvyraznit has to be called afterwards to bring it back.
void TTratForm::Prekreslit() {
    TPlatno& p = imgTrat->Platno();
    const TPlatno::TKresba kresba(p);
    p.BarvaStetce = BarvaPozadi;
    p.FillRect(0, 0, p.Sirka(), p.Vyska());
    // The reachable points and the route, looked up once for the whole frame.
    const size_t pocet = ObrazyDopraven.size();
    // One flag for each place, so that the loop below need not search Dosazitelne for every point.
    // An index outside the places is skipped.
    std::vector<char> dosah(pocet, 0);
    for (const int i : Dosazitelne)
        if (i >= 0 && static_cast<size_t>(i) < pocet)
            dosah[static_cast<size_t>(i)] = 1;
    std::unordered_set<const TDopravna*> dopravnyCesty;
    for (const RDopravnaCesty& d : Cesta.Dopravny)
        dopravnyCesty.insert(d.Dopravna);
    for (size_t i = 0; i < pocet; ++i) {
        const TDopravna* d = ObrazyDopraven[i].Dopravna;
        const bool naCeste = d && dopravnyCesty.count(d) > 0;
        // A reachable point keeps its highlight even when it lies on the route.
        KreslitDopravnu(p, static_cast<int>(i), dosah[i] ? BarvaDosah : naCeste ? BarvaCesta : BarvaNormalni);
    }
    std::unordered_set<const TTratovyUsek*> usekyCesty;
    for (const RUsekCesty& u : Cesta.Useky)
        usekyCesty.insert(u.Usek);
    for (size_t i = 0; i < ObrazyUseku.size(); ++i)
        KreslitUsek(p, static_cast<int>(i),
                    usekyCesty.count(ObrazyUseku[i].Usek) ? BarvaCesta : BarvaNormalni);
}

// Draws one point over the present picture. Any index is accepted: -1, which stands for no pick,
// draws nothing, so ObnovitVyber and Zvyraznit can pass their picks unchecked.
void TTratForm::KresliDopravnu(int paIndex, const QColor& paBarva) {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyDopraven.size()))
        return;
    // The highlight wins over the route's colours, and those over any other colour asked for.
    if (JeDosazitelna(paIndex) && paBarva != BarvaVyber)
        KreslitDopravnu(imgTrat->Platno(), paIndex, BarvaDosah);
    else if (DopravnaNaCeste(paIndex) && paBarva != BarvaVyber)
        KreslitDopravnu(imgTrat->Platno(), paIndex, BarvaCesta);
    else
        KreslitDopravnu(imgTrat->Platno(), paIndex, paBarva);
}

// Draws in exactly the colour given and does not check the index; KresliDopravnu is the variant
// that does both the check and the choice of colour.
void TTratForm::KreslitDopravnu(TPlatno& paPlatno, int paIndex, const QColor& paBarva) {
    const RObrazDopravny& o = ObrazyDopraven[static_cast<size_t>(paIndex)];
    TPlatno& p = paPlatno;
    p.BarvaPera = paBarva;
    p.SirkaPera = 1;
    p.StylPera = TStylPera::Plne;
    p.BarvaStetce = BarvaPozadi;
    const int x = o.X, y = o.Y;
    // The shape tells the kind: a large rectangle for a station, a small one for TOdbocka, a
    // circle for the children of TBezRozvetveni. A point of another kind shows its name alone.
    if (JeStanice(o.Dopravna))
        p.Rectangle(x - VelikostStanice, y - VelikostStanice, x + VelikostStanice, y + VelikostStanice);
    else if (JeTridy(o.Dopravna, "TOdbocka"))
        p.Rectangle(x - VelikostDopravny, y - VelikostDopravny, x + VelikostDopravny, y + VelikostDopravny);
    else if (std::strcmp(o.Dopravna->NazevRodice(), "TBezRozvetveni") == 0)
        p.Ellipse(x - VelikostDopravny, y - VelikostDopravny, x + VelikostDopravny, y + VelikostDopravny);
    // The name keeps the normal colour whatever the symbol's is, and its distance is measured from
    // the station's size, so names stand equally far from the centre for every kind.
    p.BarvaPisma = BarvaNormalni;
    p.TextOut(x + VelikostStanice + 2, y - VelikostStanice - 2, Text(o.Dopravna->Nazev));
}

// The same for a section: an index out of range draws nothing, and the route's colour gives way to
// the highlight alone.
void TTratForm::KresliUsek(int paIndex, const QColor& paBarva) {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyUseku.size()))
        return;
    KreslitUsek(imgTrat->Platno(), paIndex,
                UsekNaCeste(paIndex) && paBarva != BarvaVyber ? BarvaCesta : paBarva);
}

void TTratForm::KreslitUsek(TPlatno& paPlatno, int paIndex, const QColor& paBarva) {
    const RObrazUseku& o = ObrazyUseku[static_cast<size_t>(paIndex)];
    // Both ends must have their places in the picture; at() raises when an index does not fit.
    const RObrazDopravny& a = ObrazyDopraven.at(static_cast<size_t>(o.Zacatek));
    const RObrazDopravny& b = ObrazyDopraven.at(static_cast<size_t>(o.Konec));
    paPlatno.BarvaPera = paBarva;
    paPlatno.SirkaPera = 1;
    paPlatno.StylPera = TStylPera::Plne;
    // From the middle of the start symbol's lower edge to the middle of the end symbol's upper edge.
    paPlatno.MoveTo(a.X, a.Y + PolovinaZnacky(a.Dopravna));
    paPlatno.LineTo(b.X, b.Y - PolovinaZnacky(b.Dopravna));
}

int TTratForm::NajitDopravnu(int paX, int paY) const {
    return NajitNejblizsi(ObrazyDopraven, paX, paY);
}

int TTratForm::NajitUsek(int paX, int paY) const {
    return NajitNejblizsi(ObrazyUseku, paX, paY);
}

// Adds the place without drawing it. The caller draws the symbol or the whole picture once it is
// done adding.
void TTratForm::PridatObrazDopravny(TDopravna* paDopravna, QPoint paBod) {
    ObrazyDopraven.push_back({paDopravna, paBod.x(), paBod.y()});
}

// The places of both ends must be in ObrazyDopraven already, since the pick point is computed from
// them at once.
void TTratForm::PridatObrazUseku(TTratovyUsek* paUsek, int paOd, int paDo) {
    RObrazUseku o{paUsek, 0, 0, paOd, paDo};
    PrepocitatStred(o, ObrazyDopraven);
    ObrazyUseku.push_back(o);
}

// Places do not refer to sections, so no index inside the picture needs shifting. VybranyUsek
// does, and OdstranitUsek resets it before calling this.
void TTratForm::OdebratObrazUseku(int paIndex) {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyUseku.size()))
        return;
    ObrazyUseku.erase(ObrazyUseku.begin() + paIndex);
    Prekreslit();
}

void TTratForm::OdebratObrazDopravny(int paIndex) {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyDopraven.size()))
        return;
    // Every section of the point goes; the picture is drawn once, at the end.
    std::erase_if(ObrazyUseku,
                  [paIndex](const RObrazUseku& u) { return u.Zacatek == paIndex || u.Konec == paIndex; });
    // Has to follow the erasing above, because an index equal to paIndex would be left as it is.
    // With place 2 removed, a section between places 1 and 4 now joins 1 and 3.
    PosunoutIndexy(ObrazyUseku, paIndex);
    ObrazyDopraven.erase(ObrazyDopraven.begin() + paIndex);
    // The other indexes into the places follow them down.
    std::vector<int> dosazitelne;
    for (int d : Dosazitelne)
        if (d != paIndex)
            dosazitelne.push_back(d > paIndex ? d - 1 : d);
    Dosazitelne = std::move(dosazitelne);
    // An index at the removed place becomes -1, one above it moves down, and a -1 stays, since
    // paIndex is not negative here.
    for (int* index : {&CestaZacatek, &CestaKonec, &PropojitZacatek, &PropojitKonec})
        if (*index == paIndex)
            *index = -1;
        else if (*index > paIndex)
            --*index;
    if (CestaZacatek < 0)
        Dosazitelne.clear(); // the points reachable from a start that is gone
    Prekreslit();
}

// Called after a place has moved: the pick points of the sections that meet there would otherwise
// stay at the old midpoint and clicks would find the wrong section.
void TTratForm::PrepocitatUseky(int paIndex) {
    for (RObrazUseku& u : ObrazyUseku)
        if (u.Zacatek == paIndex || u.Konec == paIndex)
            PrepocitatStred(u, ObrazyDopraven);
}

// Serves the highlight while a route is picked. Whether a point really may start or end a route is
// decided by the checks in VybratZacatek and VybratKonec.
bool TTratForm::JeSRozvetvenim(int paIndex) const {
    const TDopravna* d = DopravnaObrazu(paIndex);
    return d && std::strcmp(d->NazevRodice(), "TSRozvetvenim") == 0;
}

bool TTratForm::JeDosazitelna(int paIndex) const {
    return Obsahuje(Dosazitelne, paIndex);
}

// Compares pointers, not names, so the route must be led over to the new elements after every undo
// before this is asked.
bool TTratForm::DopravnaNaCeste(int paIndex) const {
    const TDopravna* d = DopravnaObrazu(paIndex);
    return d && std::any_of(Cesta.Dopravny.begin(), Cesta.Dopravny.end(),
                            [d](const RDopravnaCesty& c) { return c.Dopravna == d; });
}

bool TTratForm::UsekNaCeste(int paIndex) const {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyUseku.size()))
        return false;
    const TTratovyUsek* u = ObrazyUseku[static_cast<size_t>(paIndex)].Usek;
    return std::any_of(Cesta.Useky.begin(), Cesta.Useky.end(),
                       [u](const RUsekCesty& c) { return c.Usek == u; });
}

TDopravna* TTratForm::DopravnaObrazu(int paIndex) const {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyDopraven.size()))
        return nullptr;
    return ObrazyDopraven[static_cast<size_t>(paIndex)].Dopravna;
}

// The route search gets the sections of the picture, not those of the line, so a section that
// could not be placed takes no part in it.
TTratovyUsekArray TTratForm::UsekyObrazu() const {
    TTratovyUsekArray useky;
    useky.reserve(ObrazyUseku.size());
    for (const RObrazUseku& u : ObrazyUseku)
        useky.push_back(u.Usek);
    return useky;
}

// --- the mouse ---

void TTratForm::ObnovitVyber(int paX, int paY) {
    // The old picks lose their highlight first, while their indexes are still known.
    // KresliDopravnu and KresliUsek turn the normal colour into that of the route or of the
    // reachable points where it applies.
    KresliDopravnu(VybranaDopravna, BarvaNormalni);
    KresliUsek(VybranyUsek, BarvaNormalni);
    // Both a point and a section are looked up, whatever the command. The nearest one is taken
    // without regard to the symbol's size, so a click into empty space picks something too, unless
    // the picture holds nothing within reach.
    VybranaDopravna = NajitDopravnu(paX, paY);
    VybranyUsek = NajitUsek(paX, paY);
}

void TTratForm::Zvyraznit() {
    // Commands 1 to 4 highlight nothing, because a new point goes to the place of the click and
    // has no target.
    switch (Stav) {
    case 5:
    case 10:
    case 13:
        KresliDopravnu(VybranaDopravna, BarvaVyber);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
        KresliUsek(VybranyUsek, BarvaVyber);
        break;
    case 15:
        // While the start is being chosen, a suitable point under the mouse shows in the colour of
        // the reachable points; others do not react.
        if (JeSRozvetvenim(VybranaDopravna))
            KresliDopravnu(VybranaDopravna, BarvaDosah);
        break;
    case 16:
        // The reachable points are already highlighted, so the one that would become the end is
        // shown in BarvaVyber, the one colour KresliDopravnu does not override.
        if (JeSRozvetvenim(VybranaDopravna) && JeDosazitelna(VybranaDopravna))
            KresliDopravnu(VybranaDopravna, BarvaVyber);
        break;
    default:
        break;
    }
}

void TTratForm::imgTratMouseMove(Qt::MouseButtons paTlacitka, int paX, int paY) {
    if (!(paTlacitka & Qt::RightButton))
        DokoncitPresun(); // the button came up where the picture did not see it
    ObnovitVyber(paX, paY);
    if ((paTlacitka & Qt::RightButton) && VybranaDopravna >= 0) {
        if (!Presun_) {
            // The state is taken before the first shift of the place. Later moves of the same drag
            // leave it alone, so the whole drag can be undone in one step.
            PredPresunem_ = ZacitPrikaz();
            Presun_ = true;
        }
        RObrazDopravny& o = ObrazyDopraven[static_cast<size_t>(VybranaDopravna)];
        o.X = paX;
        o.Y = paY;
        PrepocitatUseky(VybranaDopravna);
        // A single symbol drawn at its new place would leave its old image and the old lines
        // behind, hence the full redraw.
        Prekreslit();
        imgTrat->update();
    }
    // Must come after the redraw, which would paint over the highlight.
    Zvyraznit();
}

void TTratForm::imgTratMouseDown(Qt::MouseButton paTlacitko, int paX, int paY) {
    if (paTlacitko != Qt::LeftButton)
        return;
    // An unfinished drag becomes a command of its own before the click starts another, so their
    // states do not mix.
    DokoncitPresun();
    // The picks are those of the click's own place, never ones left over from before a change.
    ObnovitVyber(paX, paY);
    Zvyraznit();
    switch (Stav) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // Indexed by Stav - 1: command 3 is recorded under the third name. The order must follow
        // the numbers of the cases above.
        static const char* const nazvy[] = {"Vložit stanici", "Vložit odbočku", "Vložit hradlo",
                                            "Vložit hlásku"};
        Zaznamenat(QString::fromUtf8(nazvy[Stav - 1]), [&] { VlozitDopravnu(paX, paY); });
        break;
    }
    case 5:
        // Both clicks of joining pass through here. The first one changes neither the line nor the
        // picture, so DokoncitPrikaz finds equal states and records nothing; the second one adds
        // the section.
        Zaznamenat(QStringLiteral("Propojit dopravny"), [&] { Propojit(paX, paY); });
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
        Stav = 0;
        break;
    case 10:
        if (VybranaDopravna >= 0) {
            const int i = VybranaDopravna;
            // The name is put together before the removal runs, while the point can still be asked
            // for it.
            Zaznamenat(QStringLiteral("Odstranit dopravnu ") + Text(DopravnaObrazu(i)->Nazev),
                       [&] { OdstranitDopravnu(i); });
            // Reached when the removal went through. An exception passes by, and the command then
            // waits for another click.
            Stav = 0;
        }
        break;
    case 11:
        if (VybranyUsek >= 0) {
            const int i = VybranyUsek;
            Zaznamenat(QStringLiteral("Odstranit úsek ") +
                           NazevUseku(ObrazyUseku[static_cast<size_t>(i)].Usek),
                       [&] { OdstranitUsek(i); });
            Stav = 0;
        }
        break;
    case 13:
        // The command carries the name from before the edit: renaming a station from A to B is
        // listed as the editing of A.
        if (VybranaDopravna >= 0)
            Zaznamenat(NazevUpravy(DopravnaObrazu(VybranaDopravna)), [&] { UpravitDopravnu(); });
        break;
    case 14:
        if (VybranyUsek >= 0)
            Zaznamenat(QStringLiteral("Upravit úsek ") +
                           NazevUseku(ObrazyUseku[static_cast<size_t>(VybranyUsek)].Usek),
                       [&] { UpravitUsek(); });
        break;
    case 15:
        // Picking a route changes neither the line nor the places, so it is not recorded in the
        // history.
        if (VybranaDopravna >= 0)
            VybratZacatek();
        break;
    case 16:
        if (VybranaDopravna >= 0)
            VybratKonec();
        break;
    default:
        break;
    }
}

// --- editing ---

void TTratForm::Editovat() {
    VybranaDopravna = -1;
    VybranyUsek = -1;
    Stav = 0;
    gbVlozit->show();
    gbPropojit->show();
    gbUpravit->show();
    gbOdstranit->show();
    gbCesta->hide();
    ShowModal();
    // The window can close in the middle of a drag; finishing it here still gets it into the
    // history.
    DokoncitPresun();
}

void TTratForm::VlozitDopravnu(int paX, int paY) {
    if (!Trat)
        return;
    // The point is not yet part of the line while its dialog runs. When the dialog ends with
    // anything but Ok, leaving the method frees it.
    std::unique_ptr<TDopravna> nova;
    TVysledek vysledek = TVysledek::Zadny;
    // A new point's dialog keeps the caption it had last.
    switch (Stav) {
    case 1: {
        auto s = std::make_unique<TStanice>();
        StaniceForm->UpravitStanici(s.get());
        vysledek = StaniceForm->ModalniVysledek();
        nova = std::move(s);
        break;
    }
    case 2: {
        auto o = std::make_unique<TOdbocka>();
        OdbockaForm->UpravitOdbocku(o.get());
        vysledek = OdbockaForm->ModalniVysledek();
        nova = std::move(o);
        break;
    }
    case 3: {
        auto h = std::make_unique<THradlo>();
        HradloForm->UpravitHradlo(h.get());
        vysledek = HradloForm->ModalniVysledek();
        nova = std::move(h);
        break;
    }
    default: {
        auto h = std::make_unique<THlaska>();
        HlaskaForm->UpravitHlasku(h.get());
        vysledek = HlaskaForm->ModalniVysledek();
        nova = std::move(h);
        break;
    }
    }
    if (vysledek == TVysledek::Ok) {
        // A refusal raises past here: the point is freed and the command stays for another click.
        TDopravna* d = Trat->VlozitDopravnu(std::move(nova));
        // The line owns the point by now and the picture borrows it. The place is added after the
        // line has accepted the point, so a refusal leaves no place without an element.
        PridatObrazDopravny(d, QPoint(paX, paY));
        KresliDopravnu(static_cast<int>(ObrazyDopraven.size()) - 1, BarvaNormalni);
    }
    // Reached after Ok and after cancelling alike: one click inserts at most one point.
    Stav = 0;
}

void TTratForm::btnPropojitClick() {
    // Pressing the button starts the joining afresh, so a first click made earlier no longer
    // counts.
    Stav = 5;
    KrokPropojeni = 0;
    PropojitZacatek = -1;
    PropojitKonec = -1;
}

void TTratForm::Propojit(int, int paY) {
    if (KrokPropojeni >= 2 || VybranaDopravna < 0)
        return;
    // A click below the centre marks the new section's start, on or above it its end.
    if (ObrazyDopraven[static_cast<size_t>(VybranaDopravna)].Y < paY)
        PropojitZacatek = VybranaDopravna;
    else
        PropojitKonec = VybranaDopravna;
    // Every click counts, even one that repeats a role. For points with centres at 75 and 125,
    // clicks at 80 and 130 both mark a start: the second replaces the first, the end stays -1 and
    // the message below follows.
    ++KrokPropojeni;
    if (KrokPropojeni < 2)
        return;
    if (PropojitZacatek < 0 || PropojitKonec < 0 || !Trat) {
        Hlaseni.Zprava(QStringLiteral("Byly špatně vybrány dopravny k propojeni!"));
        Stav = 0;
        return;
    }
    const int pocetKoleji = sedPocetKoleji->value();
    // Holds the signals until the line takes them. With a single track the second pair stays
    // unset.
    RNavestidlaUseku navestidla;
    navestidla.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
    navestidla.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
    KryjiciDopravnuForm->UpravitNavestidlo(navestidla.Navestidlo1L.get(), QStringLiteral("1L návěstidlo"));
    KryjiciDopravnuForm->UpravitNavestidlo(navestidla.Navestidlo1S.get(), QStringLiteral("1S návěstidlo"));
    if (pocetKoleji > 1) {
        navestidla.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
        navestidla.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
        KryjiciDopravnuForm->UpravitNavestidlo(navestidla.Navestidlo2L.get(),
                                               QStringLiteral("2L návěstidlo"));
        KryjiciDopravnuForm->UpravitNavestidlo(navestidla.Navestidlo2S.get(),
                                               QStringLiteral("2S návěstidlo"));
    }
    TTratovyUsek* usek = nullptr;
    try {
        // The places are turned back into the points they stand for, since the line knows nothing
        // of the indexes.
        usek = Trat->Propojit(ObrazyDopraven[static_cast<size_t>(PropojitZacatek)].Dopravna,
                              ObrazyDopraven[static_cast<size_t>(PropojitKonec)].Dopravna, pocetKoleji,
                              navestidla);
    } catch (const std::exception& e) {
        // The signals the line did not take are freed with navestidla; the command stays, inert,
        // until a button is pressed.
        Hlaseni.Zprava(std::string(e.what()));
        // KrokPropojeni stays at 2, so the check at the top refuses any further click until the
        // button resets it.
        return;
    }
    // The picture gets the section after the line has made it, with the same two places as its
    // start and end.
    PridatObrazUseku(usek, PropojitZacatek, PropojitKonec);
    KresliUsek(static_cast<int>(ObrazyUseku.size()) - 1, BarvaNormalni);
    Stav = 0;
}

void TTratForm::UpravitDopravnu() {
    // Relies on imgTratMouseDown to call this with a point picked; the index is not checked here.
    TDopravna* d = ObrazyDopraven[static_cast<size_t>(VybranaDopravna)].Dopravna;
    const QString nazev = Text(d->Nazev);
    // Each cast is backed by the class name tested just before it. A point of an unlisted class
    // opens no dialog, and the command ends all the same.
    if (JeTridy(d, "TStanice")) {
        StaniceForm->setWindowTitle(nazev);
        StaniceForm->UpravitStanici(static_cast<TStanice*>(d));
    } else if (JeTridy(d, "TOdbocka")) {
        OdbockaForm->setWindowTitle(nazev);
        OdbockaForm->UpravitOdbocku(static_cast<TOdbocka*>(d));
    } else if (JeTridy(d, "THradlo")) {
        HradloForm->setWindowTitle(nazev);
        HradloForm->UpravitHradlo(static_cast<THradlo*>(d));
    } else if (JeTridy(d, "THlaska")) {
        HlaskaForm->setWindowTitle(nazev);
        HlaskaForm->UpravitHlasku(static_cast<THlaska*>(d));
    }
    Stav = 0;
}

void TTratForm::UpravitUsek() {
    // Like UpravitDopravnu, this needs a valid pick, which the caller has checked.
    TTratovyUsek* u = ObrazyUseku[static_cast<size_t>(VybranyUsek)].Usek;
    TratovyUsekForm->setWindowTitle(QStringLiteral("Traťový úsek: ") + NazevUseku(u));
    TratovyUsekForm->UpravitUsek(u);
    Stav = 0;
}

// --- removing ---

void TTratForm::ZapomenoutCesty(const TDopravna* paDopravna, const TTratovyUsekArray& paUseky) {
    // A route that runs over a removed element could otherwise still be computed.
    if (PriOdebraniPrvku)
        PriOdebraniPrvku(paDopravna, paUseky);
    // The window's own route is dropped as a whole, not shortened. It holds pointers, which must
    // not outlive the elements that are about to go.
    if (CestaPouziva(Cesta, paDopravna, paUseky))
        Cesta = RCesta{};
}

void TTratForm::OdstranitDopravnu(int paIndex) {
    TDopravna* d = DopravnaObrazu(paIndex);
    if (!d || !Trat)
        return;
    // The sections are gathered from the line, not from the picture, so one that was never placed
    // is reported too.
    TTratovyUsekArray useky;
    if (!Trat->Useky.JePrazdny())
        for (TTratovyUsek* u : Trat->Useky.Prvky())
            if (u->PocatecniDopravna == d || u->KoncovaDopravna == d)
                useky.push_back(u);
    // Has to come before the removal, while the point and its sections can still be compared with
    // those of the routes.
    ZapomenoutCesty(d, useky);
    VybranaDopravna = -1;
    VybranyUsek = -1;
    // The picture lets go of the point first. The redraw in there reads the elements that remain,
    // and afterwards no place refers to what the line gives up.
    OdebratObrazDopravny(paIndex);
    Trat->OdebratDopravnu(d);
}

void TTratForm::OdstranitUsek(int paIndex) {
    if (paIndex < 0 || paIndex >= static_cast<int>(ObrazyUseku.size()) || !Trat)
        return;
    TTratovyUsek* u = ObrazyUseku[static_cast<size_t>(paIndex)].Usek;
    // No point is leaving, hence the null; the section alone decides which routes are dropped.
    ZapomenoutCesty(nullptr, {u});
    VybranaDopravna = -1;
    VybranyUsek = -1;
    OdebratObrazUseku(paIndex);
    Trat->OdebratUsek(u);
}

// --- picking a route ---

TVysledek TTratForm::VybratCestu() {
    Stav = 15;
    gbVlozit->hide();
    gbPropojit->hide();
    gbUpravit->hide();
    gbOdstranit->hide();
    gbCesta->show();
    Cesta = RCesta{};
    // Blocks undo and redo while the window is open for picking. No signal of the stack announces
    // this flag, so ObnovitMenu is called by hand after each change of it.
    VyberCesty_ = true;
    ObnovitMenu();
    const TVysledek vysledek = ShowModal();
    VyberCesty_ = false;
    ObnovitMenu();
    // Points can be moved while picking as well; a drag left open is recorded here.
    DokoncitPresun();
    return vysledek;
}

void TTratForm::VybratZacatek() {
    const int p = VybranaDopravna;
    TDopravna* zacatek = DopravnaObrazu(p);
    try {
        // An unsuitable start raises. Stav is then still 15 and the earlier start untouched, so
        // the user can simply click another point.
        KontrolaZacatkuCesty(zacatek);
    } catch (const std::exception& e) {
        Hlaseni.Zprava(std::string(e.what()));
        return;
    }
    CestaZacatek = p;
    Dosazitelne.clear();
    const TIndexyDopraven indexy = IndexyDopraven(ObrazyDopraven);
    // The search returns points while the picture works with places; a point without a place could
    // not be clicked and is left out.
    for (TDopravna* d : DosazitelneDopravny(zacatek, UsekyObrazu()))
        if (const int i = IndexDopravny(indexy, d); i >= 0)
            Dosazitelne.push_back(i);
    Stav = 16;
    Prekreslit();
}

void TTratForm::VybratKonec() {
    // Cleared first and set to Ok at the very end, so a pick that fails leaves no result behind.
    NastavitModalniVysledek(TVysledek::Zadny);
    const int e = VybranaDopravna;
    TDopravna* zacatek = DopravnaObrazu(CestaZacatek);
    TDopravna* konec = DopravnaObrazu(e);
    // The check wants points, so the stored indexes are turned back into them; an index without a
    // place is skipped.
    TDopravnaArray dosazitelne;
    for (int i : Dosazitelne)
        if (TDopravna* d = DopravnaObrazu(i))
            dosazitelne.push_back(d);
    try {
        // The start is -1 once its point has been removed or another state has been put back.
        // Raising here sends this case through the same message as the checks below.
        if (CestaZacatek < 0)
            throw EChyba("Není vybrána počáteční dopravna.");
        KontrolaKonceCesty(zacatek, konec, dosazitelne);
        // Sections oriented against the growth of the positions may leave a reachable end without
        // a route; the user is told and may pick again.
        Cesta = NajitCestu(zacatek, konec, UsekyObrazu());
    } catch (const std::exception& e) {
        Hlaseni.Zprava(std::string(e.what()));
        return;
    }
    CestaKonec = e;
    // Emptied before drawing, because the colour of the reachable points wins over that of the
    // route and would hide its end.
    Dosazitelne.clear();
    Prekreslit();
    Stav = 0;
    NastavitModalniVysledek(TVysledek::Ok);
}

void TTratForm::btnZrusitCestuClick() {
    // Drops the route together with both its ends before the redraw, so the picture returns to
    // normal colours apart from points still listed as reachable.
    Cesta = RCesta{};
    CestaZacatek = -1;
    CestaKonec = -1;
    Prekreslit();
    Stav = 0;
}

// --- the undo history ---

TSdilenyStav TTratForm::Zachytit() {
    if (!Trat)
        return nullptr;
    // The current state goes along as the known one, so that an unchanged text need not be read
    // back again. No state means that the line cannot be held faithfully by its file.
    std::optional<RStavTrati> s = Stavy_.Zachytit(*Trat, ObrazyDopraven, ObrazyUseku, Soucasny_.get());
    if (!s)
        return nullptr;
    // The state the history stands at, when it is this one: two neighbouring commands share it.
    if (Soucasny_ && Soucasny_->Shoduje(*s))
        return Soucasny_;
    // A pointer other than Soucasny_ therefore means that the line or the picture differs from it.
    // ZacitPrikaz and ProvestVHistorii rely on this and compare just the pointers.
    return std::make_shared<const RStavTrati>(std::move(*s));
}

TSdilenyStav TTratForm::ZacitPrikaz() {
    TSdilenyStav pred = Zachytit();
    // The line or the picture changed beside the history (laid out anew, changed by whoever holds
    // the line): going back past that would lose it.
    if (!pred || pred != Soucasny_)
        Historie->clear();
    // May be null. The edit goes ahead even so, but DokoncitPrikaz will then not record it.
    return pred;
}

void TTratForm::DokoncitPrikaz(const QString& paNazev, TSdilenyStav paPred) {
    if (!Trat)
        return;
    TSdilenyStav po = Zachytit();
    // Set before any of the returns below, even to null, so that the next command compares with
    // where the line really stands.
    Soucasny_ = po;
    if (!paPred || !po) {
        // A state the file cannot hold cannot be gone back to, nor gone back through.
        Historie->clear();
        return;
    }
    // A dialog that was cancelled, or one closed without a change, leaves no step in the history.
    if (paPred->Shoduje(*po))
        return;
    // The stack takes over the command and calls its redo while pushing, at a moment when the line
    // already stands in the state after it. The states are shared pointers, so neighbouring
    // commands do not hold the same text twice.
    Historie->push(new TPrikazTrati(paNazev, std::move(paPred), std::move(po),
                                    [this](const TSdilenyStav& paStav) { ObnovitStav(paStav); }));
}

void TTratForm::Zaznamenat(const QString& paNazev, const std::function<void()>& paUprava) {
    DokoncitPresun();
    TSdilenyStav pred = ZacitPrikaz();
    // An edit that raises may have changed something already. Closing the command first keeps such
    // a change undoable, and the exception then goes on to the caller.
    try {
        paUprava();
    } catch (...) {
        DokoncitPrikaz(paNazev, std::move(pred));
        throw;
    }
    DokoncitPrikaz(paNazev, std::move(pred));
}

void TTratForm::DokoncitPresun() {
    // May be called at any time; without a drag it does nothing. That is why the other entry
    // points call it first without asking.
    if (!Presun_)
        return;
    Presun_ = false;
    TSdilenyStav pred = std::move(PredPresunem_);
    PredPresunem_.reset();
    QString nazev = QStringLiteral("Přesunout dopravnu");
    // A drag neither adds nor removes places, so equal indexes in the saved and the present
    // picture belong to the same point.
    if (pred) {
        // The point whose place moved names the command.
        for (size_t i = 0; i < pred->Mista.size() && i < ObrazyDopraven.size(); ++i)
            if (pred->Mista[i].X != ObrazyDopraven[i].X || pred->Mista[i].Y != ObrazyDopraven[i].Y) {
                nazev += QStringLiteral(" ") + Text(ObrazyDopraven[i].Dopravna->Nazev);
                break;
            }
    }
    // A point dragged back to its starting place gives equal states, and no command is recorded.
    DokoncitPrikaz(nazev, std::move(pred));
}

void TTratForm::ObnovitStav(const TSdilenyStav& paStav) {
    if (!Trat)
        return;
    RPrekladPrvku preklad;
    try {
        preklad = Stavy_.Obnovit(*paStav, *Trat, ObrazyDopraven, ObrazyUseku);
    } catch (const std::exception& e) {
        // Called inside the undo stack: nothing may leave here; the history goes afterwards.
        ZahoditHistorii_ = true;
        Hlaseni.Zprava(std::string(e.what()));
        return;
    }
    // The very pointer the command holds, not a copy: Zachytit returns it for an unchanged line,
    // and the next undo or redo recognises by it that nothing happened in between.
    Soucasny_ = paStav;
    // Picks and half-done commands were indexes into the picture that was.
    VybranaDopravna = -1;
    VybranyUsek = -1;
    KrokPropojeni = 0;
    PropojitZacatek = -1;
    PropojitKonec = -1;
    Dosazitelne.clear();
    CestaZacatek = -1;
    CestaKonec = -1;
    // Editing commands are called off, since their targets may be gone. Picking a route, 15 and
    // 16, keeps its number.
    if (Stav != 0 && Stav < 15)
        Stav = 0;
    // The route still points to the old elements, which Obnovit has freed. It must be led over
    // before anything reads it, the redraw below included.
    PrelozitCestu(Cesta, preklad);
    // A route that lost an element, or no longer fits the line as put back, is dropped quietly. An
    // empty one needs no check.
    if (!Cesta.Useky.empty()) {
        try {
            OveritCestu(*Trat, Cesta);
        } catch (const std::exception&) {
            Cesta = RCesta{};
        }
    }
    // Told once the window's own data fit the new elements, so that whoever holds pointers into
    // the line can exchange them by the same translation.
    if (PriObnoveni)
        PriObnoveni(preklad);
    Prekreslit();
    imgTrat->update();
}

void TTratForm::ProvestVHistorii(bool paZpet) {
    // Undo pressed during a drag first records that drag and then takes back exactly it.
    DokoncitPresun();
    // The menu items are disabled during picking already; this check holds for any other way of
    // getting here.
    if (VyberCesty_ || !Trat)
        return;
    // The line must stand where the history does; a change beside it is not thrown away.
    const TSdilenyStav ted = Zachytit();
    // When the line was changed beside the history, the old steps no longer lead to it. They are
    // forgotten, this request does nothing more, and the line stays as it is.
    if (!ted || ted != Soucasny_) {
        Historie->clear();
        Soucasny_ = ted;
        return;
    }
    // ObnovitStav raises this flag from inside the stack when a state cannot be put back, so it
    // must be down before the step begins.
    ZahoditHistorii_ = false;
    if (paZpet)
        Historie->undo();
    else
        Historie->redo();
    // The step failed: the line stayed where it was while the stack moved on. Now that the stack's
    // call has returned it can be cleared, and the history starts again from the state the line is
    // really in.
    if (ZahoditHistorii_) {
        ZahoditHistorii_ = false;
        Historie->clear();
        Soucasny_ = Zachytit();
    }
}

void TTratForm::miZpetClick() {
    ProvestVHistorii(true);
}

void TTratForm::miZnovuClick() {
    ProvestVHistorii(false);
}
