/*
 * Window that edits a list of trains, computes their runs on the loaded line and shows the
 * conflicts between them. Seznam_.Vlaky holds the trains and Stav_ their results, matched by
 * index, so code that inserts, removes or reorders one does the same to the other before the next
 * check or redraw. A command first takes the text typed in the two fields, then changes the list,
 * calls Zmenit, which marks it changed and checks conflicts again, and redraws the table with
 * Obnovit. Results stay in memory; saving writes the list alone. The main window is reached
 * through the callbacks ZHlavnihoOkna, PriUprave, PriZmeneVysledku and SouborTrate.
 */
#include "app/fVlaky.h"

#include "app/GrafikonVlaku.h"
#include "app/Nastaveni.h"
#include "model/clChyba.h"
#include "model/clMain.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"
#include "platform/SlozkyDat.h"
#include "platform/Strazce.h"
#include "platform/clHlaseni.h"
#include "result/fGrafikon.h"
#include "vlaky/dmVlaky.h"

#include <algorithm>
#include <numeric>

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TVlakyForm* VlakyForm = nullptr;

const QString TVlakyForm::FiltrSouboru = QStringLiteral("Seznamy vlaků (*.csv)|*.csv");

namespace {

// The key under which the last folder and the last files of train lists are kept in the settings.
// Binding a reference does not read the string, so the order in which globals of different sources
// are constructed does not matter here.
const QString& DruhSouboru = nastaveni::Vlaky;
const QString SlozkaVlaku = QStringLiteral("routes/");

// The order here is the order of the table's columns: the headings and the widths in
// VytvoritOvladace are listed in the same order, and ObnovitRadek aligns SlOdjezd and all columns
// after it to the right. PocetSloupcu must stay last, as its value is the count of the columns.
enum ESloupec { SlCislo, SlDruh, SlZ, SlDo, SlOdjezd, SlPrijezd, SlKonflikty, PocetSloupcu };

QString Text(const std::string& paText) {
    return QString::fromStdString(paText);
}

QString JmenoSouboru(const QString& paCesta) {
    return paCesta.isEmpty() ? QString() : QFileInfo(paCesta).fileName();
}

// Numbers compared as numbers inside the text: "Os 903" before "Os 5203", "R 9" before "R 10".
int PorovnatCisla(const std::string& a, const std::string& b) {
    // Both texts are walked together. Where each has a digit, the whole runs of digits are
    // compared as numbers, elsewhere single bytes are. The result is -1, 0 or 1; 0 does not prove
    // the texts identical, as "Os 007" and "Os 7" also give it.
    size_t i = 0, j = 0;
    auto cislice = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (cislice(a[i]) && cislice(b[j])) {
            size_t ki = i, kj = j;
            while (ki < a.size() && a[ki] == '0')
                ++ki;
            while (kj < b.size() && b[kj] == '0')
                ++kj;
            size_t ei = ki, ej = kj;
            while (ei < a.size() && cislice(a[ei]))
                ++ei;
            while (ej < b.size() && cislice(b[ej]))
                ++ej;
            // With leading zeros skipped, the number with fewer digits is the smaller one: 903 has
            // three digits and 5203 four, so "Os 903" comes first. Nothing is converted to an
            // integer, so a number of any length cannot overflow.
            if (ei - ki != ej - kj)
                return ei - ki < ej - kj ? -1 : 1;
            // Numbers of equal length order the same way as their digits do as text. Two runs of
            // zeros alone are both empty here and count as equal.
            if (const int c = a.compare(ki, ei - ki, b, kj, ej - kj); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        // Compared as unsigned bytes, so that the bytes of accented UTF-8 letters come after ASCII
        // whether or not char is signed on the platform.
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is the beginning of the other, and the longer one comes later: "R 9" before "R 9a".
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

// The number of a copy: the last number in it raised by 2 (the same parity keeps the direction
// the number tells) until no train has it; a number without digits gets " (2)", " (3)", ….
std::string CisloKopie(const std::string& paCislo, const std::vector<RVlak>& paVlaky) {
    auto volne = [&](const std::string& c) {
        return std::none_of(paVlaky.begin(), paVlaky.end(), [&](const RVlak& v) { return v.Cislo == c; });
    };
    // Finds the last run of digits as the range from zacatek to konec. Text after it is kept: in
    // "Os 5203 A" the run is 5203 and " A" is put back behind the new number.
    size_t konec = paCislo.size();
    while (konec > 0 && !(paCislo[konec - 1] >= '0' && paCislo[konec - 1] <= '9'))
        --konec;
    size_t zacatek = konec;
    while (zacatek > 0 && paCislo[zacatek - 1] >= '0' && paCislo[zacatek - 1] <= '9')
        --zacatek;
    // Nine digits at most, so that stoll cannot run out of range. "Os 5203" becomes "Os 5205", or
    // "Os 5207" if 5205 is taken. The number is written back without leading zeros, so "Os 007"
    // gives "Os 9".
    if (zacatek < konec && konec - zacatek <= 9) {
        long long n = std::stoll(paCislo.substr(zacatek, konec - zacatek));
        for (int pokus = 0; pokus < 100000; ++pokus) {
            n += 2;
            const std::string c = paCislo.substr(0, zacatek) + std::to_string(n) + paCislo.substr(konec);
            if (volne(c))
                return c;
        }
    }
    // Reached without digits, with a run longer than nine digits, or when all the raised numbers
    // tried were taken. The list is finite, so a free suffix is found in the end.
    for (int k = 2;; ++k) {
        const std::string c = paCislo + " (" + std::to_string(k) + ")";
        if (volne(c))
            return c;
    }
}

// "Vlak 1", "Vlak 2", …: the first such number no train has.
std::string NoveCislo(const std::vector<RVlak>& paVlaky) {
    for (size_t k = 1;; ++k) {
        const std::string c = "Vlak " + std::to_string(k);
        if (std::none_of(paVlaky.begin(), paVlaky.end(), [&](const RVlak& v) { return v.Cislo == c; }))
            return c;
    }
}

} // namespace

// Writes seconds counted from midnight as hh:mm:ss, with the shift in days behind it when the time
// falls outside the day: 90000 gives "01:00:00 (+1)" and -1 gives "23:59:59 (-1)".
QString TextCasuVlaku(std::int32_t paSekundy) {
    const std::int32_t den = 86400;
    // The day is rounded down for negative times too, which plain integer division would not do.
    // For -1 it is -((1 + 86399) / 86400) = -1, and the remainder below is then -1 + 86400 =
    // 86399, so s stays between 0 and 86399.
    const std::int32_t dnu = paSekundy >= 0 ? paSekundy / den : -((-paSekundy + den - 1) / den);
    const std::int32_t s = paSekundy - dnu * den;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600, 2, 10, QLatin1Char('0'))
                       .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'));
    // Only the plus is added by hand; a negative number brings its own minus.
    if (dnu != 0)
        text += QStringLiteral(" (%1%2)").arg(dnu > 0 ? QStringLiteral("+") : QString()).arg(dnu);
    return text;
}

// Reads h:mm, hh:mm or either with seconds, with spaces allowed around it: "7:05" gives 7 * 3600 +
// 5 * 60 = 25500. The result lies between 0 and 86399. Anything else gives nullopt, including the
// day shift that TextCasuVlaku may append.
std::optional<std::int32_t> CasVlakuZTextu(const QString& paText) {
    static const QRegularExpression vzor(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch m = vzor.match(paText);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern limits only the count of digits, so "25:00" and "12:75" get this far and are
    // refused here.
    if (h > 23 || min > 59 || s > 59)
        return std::nullopt;
    return h * 3600 + min * 60 + s;
}

// The order matters: VytvoritMenu adds actions to stgVlaky, which VytvoritOvladace creates, and
// Obnovit writes to the table, the fields and the actions, so it needs both done.
TVlakyForm::TVlakyForm(QWidget* paRodic) : QMainWindow(paRodic) {
    setObjectName(QStringLiteral("VlakyForm"));
    VytvoritOvladace();
    VytvoritMenu();
    resize(920, 540);
    Obnovit();
}

TVlakyForm::~TVlakyForm() = default;

void TVlakyForm::showEvent(QShowEvent* paUdalost) {
    QMainWindow::showEvent(paUdalost);
    // In the middle of the screen the first time, as the main window; later where the user left it.
    if (PrvniZobrazeni_) {
        PrvniZobrazeni_ = false;
        VycentrovatNaObrazovce(this);
    }
}

void TVlakyForm::VytvoritOvladace() {
    auto* stred = new QWidget(this);
    auto* sloupec = new QVBoxLayout(stred);
    lblSoubor = new QLabel(stred);
    lblSoubor->setObjectName(QStringLiteral("lblSoubor"));
    lblSoubor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sloupec->addWidget(lblSoubor);

    stgVlaky = new QTableWidget(0, PocetSloupcu, stred);
    stgVlaky->setObjectName(QStringLiteral("stgVlaky"));
    stgVlaky->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Druh"), QStringLiteral("Z"),
                                         QStringLiteral("Do"), QStringLiteral("Odjezd"),
                                         QStringLiteral("Příjezd do cíle"), QStringLiteral("Konflikty")});
    stgVlaky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgVlaky->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgVlaky->setSelectionMode(QAbstractItemView::SingleSelection);
    stgVlaky->verticalHeader()->setVisible(false);
    // Rows as high as their text: a day of a line is tens of trains.
    stgVlaky->verticalHeader()->setDefaultSectionSize(stgVlaky->fontMetrics().height() + 6);
    stgVlaky->horizontalHeader()->setStretchLastSection(true);
    stgVlaky->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // One width for each column, in the order of ESloupec.
    const int sirky[PocetSloupcu] = {110, 70, 130, 130, 80, 120, 70};
    for (int c = 0; c < PocetSloupcu; ++c)
        stgVlaky->setColumnWidth(c, sirky[c]);
    sloupec->addWidget(stgVlaky, 1);

    auto* radek = new QHBoxLayout;
    // Makes one labelled field in the bottom row. The buddy lets the letter marked with & in the
    // label move the focus to the field.
    auto pole = [&](const char* paJmeno, const QString& paPopisek, int paSirka) {
        auto* p = new TPole(stred);
        p->setObjectName(QString::fromLatin1(paJmeno));
        p->setFixedWidth(paSirka);
        auto* l = new QLabel(paPopisek, stred);
        l->setBuddy(p);
        radek->addWidget(l);
        radek->addWidget(p);
        return p;
    };
    ledCislo = pole("ledCislo", QStringLiteral("Čí&slo vlaku:"), 140);
    ledOdjezd = pole("ledOdjezd", QStringLiteral("&Odjezd (hh:mm:ss):"), 90);
    radek->addStretch(1);
    sloupec->addLayout(radek);
    lblVysledek = new QLabel(stred);
    lblVysledek->setObjectName(QStringLiteral("lblVysledek"));
    sloupec->addWidget(lblVysledek);
    setCentralWidget(stred);

    // A field is taken both when it is left and on Enter. Taking it twice does no harm: the second
    // time its text already equals the value in the list, so nothing is marked as changed.
    ledCislo->PriOpusteni = [this] { ledCisloExit(); };
    ledOdjezd->PriOpusteni = [this] { ledOdjezdExit(); };
    connect(ledCislo, &QLineEdit::returnPressed, this, [this] { Chranit([this] { ledCisloExit(); }); });
    connect(ledOdjezd, &QLineEdit::returnPressed, this, [this] { Chranit([this] { ledOdjezdExit(); }); });
    // Any change of the selected row refills the fields and moves the highlight in the graph.
    // Obnovit blocks this signal while it rebuilds the rows, and so refills the fields itself.
    connect(stgVlaky, &QTableWidget::itemSelectionChanged, this, [this] {
        Chranit([this] {
            ObnovitPole();
            ZvyraznitVGrafikonu();
        });
    });
    connect(stgVlaky, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { Chranit([this] { miUpravitClick(); }); });
}

// A command first takes what is typed in the fields (a menu or a tool button takes no focus, so
// the field's own check has not run); a text the field refuses stops it.
template <class F> void TVlakyForm::Pripojit(QAction* paAkce, F paObsluha) {
    // The handler is copied into the connection, as the lambdas passed in are temporaries. The
    // action is its own context object, so the connection ends together with it.
    QObject::connect(paAkce, &QAction::triggered, paAkce, [this, paObsluha] {
        Chranit([&] {
            if (PouzitPole())
                paObsluha();
        });
    });
}

// Takes both fields and returns false if either was refused. The results are kept in variables on
// purpose: joined directly with &&, a refused number would leave the departure unread.
bool TVlakyForm::PouzitPole() {
    const bool cislo = ledCisloExit();
    const bool odjezd = ledOdjezdExit();
    return cislo && odjezd;
}

void TVlakyForm::VytvoritMenu() {
    // The window becomes the parent of the action and thus its owner. The same QAction then serves
    // the menu and the toolbar, so enabling or disabling it in ObnovitPole changes both.
    auto akce = [this](const char* paJmeno, const QString& paText, const QKeySequence& paZkratka) {
        auto* a = new QAction(paText, this);
        a->setObjectName(QString::fromLatin1(paJmeno));
        a->setShortcut(paZkratka);
        return a;
    };
    miNovy = akce("miVlakyNovy", QStringLiteral("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N));
    miNacist = akce("miVlakyNacist", QStringLiteral("Na&číst…"), QKeySequence(Qt::CTRL | Qt::Key_L));
    miUlozit = akce("miVlakyUlozit", QStringLiteral("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S));
    miUlozitJako = akce("miVlakyUlozitJako", QStringLiteral("Uložit &jako…"),
                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    miPridat = akce("miVlakyPridat", QStringLiteral("&Přidat z hlavního okna"), QKeySequence(Qt::Key_Insert));
    miKopirovat = akce("miVlakyKopirovat", QStringLiteral("&Kopírovat"), QKeySequence(Qt::CTRL | Qt::Key_D));
    miUpravit = akce("miVlakyUpravit", QStringLiteral("&Upravit v hlavním okně"), {});
    miPrevzit = akce("miVlakyPrevzit", QStringLiteral("Př&evzít z hlavního okna"), {});
    miOdebrat = akce("miVlakyOdebrat", QStringLiteral("&Odebrat"), QKeySequence(Qt::Key_Delete));
    miRaditOdjezd = akce("miVlakyRaditOdjezd", QStringLiteral("Seřadit podle o&djezdu"), {});
    miRaditCislo = akce("miVlakyRaditCislo", QStringLiteral("Seřadit podle čís&la"), {});
    miPocitatVse = akce("miVlakyPocitatVse", QStringLiteral("Počítat &vše"), QKeySequence(Qt::Key_F9));
    miGrafikon =
        akce("miVlakyGrafikon", QStringLiteral("&Grafikon vlaků…"), QKeySequence(Qt::CTRL | Qt::Key_G));

    // Their keys (Insert, Ctrl+D, Delete) act on the table only: typing in a field they edit the text.
    for (QAction* a : {miPridat, miKopirovat, miOdebrat}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        stgVlaky->addAction(a);
    }

    QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->setObjectName(QStringLiteral("miVlakySouborMenu"));
    soubor->addActions({miNovy, miNacist, miUlozit, miUlozitJako});
    // The last lists, as the main window's Trať menu has its lines.
    QAction* oddelovac = soubor->addSeparator();
    oddelovac->setObjectName(QStringLiteral("miVlakyNedavneOddelovac"));
    // Index 0 of miNedavne is the separator and the files start at 1; ObnovitNedavne relies on
    // this.
    miNedavne << oddelovac;
    for (int i = 1; i <= nastaveni::PocetNedavnych; ++i) {
        QAction* a = soubor->addAction(QString());
        a->setObjectName(QStringLiteral("miVlakyNedavny%1").arg(i));
        miNedavne << a;
        // The path is read from the action at the time of the click, so ObnovitNedavne can give
        // the action another file without connecting it again.
        Pripojit(a, [this, a] { OtevritSoubor(a->data().toString()); });
    }
    ObnovitNedavne();
    soubor->addSeparator();
    QAction* zavrit = soubor->addAction(QStringLiteral("&Zavřít"), this, &QWidget::close);
    zavrit->setObjectName(QStringLiteral("miVlakyZavrit"));
    QMenu* vlak = menuBar()->addMenu(QStringLiteral("&Vlak"));
    vlak->setObjectName(QStringLiteral("miVlakyVlakMenu"));
    vlak->addActions({miPridat, miKopirovat, miUpravit, miPrevzit, miOdebrat});
    vlak->addSeparator();
    vlak->addActions({miRaditOdjezd, miRaditCislo});
    vlak->addSeparator();
    vlak->addActions({miPocitatVse, miGrafikon});

    QToolBar* nastroje = addToolBar(QStringLiteral("Vlaky"));
    nastroje->setObjectName(QStringLiteral("tbVlaky"));
    nastroje->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nastroje->setMovable(false);
    nastroje->addActions({miPridat, miKopirovat, miUpravit, miPrevzit, miOdebrat});
    nastroje->addSeparator();
    nastroje->addActions({miRaditOdjezd, miRaditCislo});
    nastroje->addSeparator();
    nastroje->addActions({miPocitatVse, miGrafikon});

    Pripojit(miNovy, [this] { miNovyClick(); });
    Pripojit(miNacist, [this] { miNacistClick(); });
    Pripojit(miUlozit, [this] { miUlozitClick(); });
    Pripojit(miUlozitJako, [this] { miUlozitJakoClick(); });
    Pripojit(miPridat, [this] { miPridatClick(); });
    Pripojit(miKopirovat, [this] { miKopirovatClick(); });
    Pripojit(miUpravit, [this] { miUpravitClick(); });
    Pripojit(miPrevzit, [this] { miPrevzitClick(); });
    Pripojit(miOdebrat, [this] { miOdebratClick(); });
    Pripojit(miRaditOdjezd, [this] { miRaditOdjezdClick(); });
    Pripojit(miRaditCislo, [this] { miRaditCisloClick(); });
    Pripojit(miPocitatVse, [this] { miPocitatVseClick(); });
    Pripojit(miGrafikon, [this] { miGrafikonClick(); });
}

// Fills the fixed set of menu items made in VytvoritMenu from the stored list and hides those left
// over. Item i shows file i - 1, because item 0 is the separator, which is hidden when there are
// no files. To be called after each change of the stored list.
void TVlakyForm::ObnovitNedavne() {
    const QStringList soubory = nastaveni::Nedavne(DruhSouboru);
    miNedavne.front()->setVisible(!soubory.isEmpty());
    for (qsizetype i = 1; i < miNedavne.size(); ++i) {
        QAction* a = miNedavne[i];
        const bool je = i - 1 < soubory.size();
        a->setVisible(je);
        if (!je)
            continue;
        a->setData(soubory[i - 1]);
        a->setText(nastaveni::TextNedavneho(static_cast<int>(i), soubory[i - 1]));
        a->setStatusTip(soubory[i - 1]);
    }
}

// --- the table ---

void TVlakyForm::Obnovit() {
    // The selection is remembered as a row number, so after an insertion, a removal or a sort it
    // may point to another train; the callers then call Vybrat with the right row.
    const int vybrany = Vybrany();
    // Changing the count of rows and selecting would otherwise emit itemSelectionChanged while the
    // table is half filled.
    const QSignalBlocker blok(stgVlaky);
    stgVlaky->setRowCount(static_cast<int>(Seznam_.Vlaky.size()));
    for (int r = 0; r < stgVlaky->rowCount(); ++r)
        ObnovitRadek(r);
    if (vybrany >= 0 && vybrany < stgVlaky->rowCount())
        stgVlaky->selectRow(vybrany);
    else
        stgVlaky->clearSelection();
    ObnovitPole();
    ObnovitNadpis();
}

void TVlakyForm::ObnovitRadek(int paRadek) {
    const RVlak& v = Seznam_.Vlaky[static_cast<size_t>(paRadek)];
    const RStavVlaku& s = Stav_[static_cast<size_t>(paRadek)];
    auto bunka = [&](int paSloupec, const QString& paText) {
        // The cell is made on first use and then only rewritten. Its tooltip is cleared each time,
        // so the reason of an earlier failure or old conflicts do not stay on it.
        QTableWidgetItem* b = stgVlaky->item(paRadek, paSloupec);
        if (!b) {
            b = new QTableWidgetItem;
            stgVlaky->setItem(paRadek, paSloupec, b);
        }
        b->setText(paText);
        b->setToolTip(QString());
        if (paSloupec >= SlOdjezd)
            b->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return b;
    };
    bunka(SlCislo, Text(v.Cislo));
    bunka(SlDruh, Text(TextDruhu(v.Data.Osobni)));
    bunka(SlZ, v.Body.empty() ? QString() : Text(v.Body.front().Nazev));
    bunka(SlDo, v.Body.empty() ? QString() : Text(v.Body.back().Nazev));
    bunka(SlOdjezd, TextCasuVlaku(v.Odjezd));
    // Three cases follow: a computed run shows its arrival and conflicts, a failed one shows
    // "nespočítán" with the reason in the tooltip, and a train not yet computed leaves both cells
    // empty.
    const bool spocitano = s.Vypocet && s.Vypocet->Spocitano() && !s.Vypocet->Casy.empty();
    if (spocitano) {
        // Moving the departure moves the run whole: its arrival follows without a new computation.
        bunka(SlPrijezd, TextCasuVlaku(s.Vypocet->Casy.back().Prijezd - s.OdjezdVypoctu + v.Odjezd));
        QTableWidgetItem* k = bunka(SlKonflikty, QString::number(s.Konfliktu));
        k->setToolTip(s.TextKonfliktu);
    } else {
        QTableWidgetItem* p = bunka(SlPrijezd, s.Vypocet ? QStringLiteral("nespočítán") : QString());
        if (s.Vypocet)
            p->setToolTip(Text(s.Vypocet->Chyba));
        bunka(SlKonflikty, QString());
    }
}

// Overwrites both fields with the values of the selected train, so text typed but not yet taken is
// lost. It also enables the commands that need a selected train or a list that is not empty.
void TVlakyForm::ObnovitPole() {
    const int r = Vybrany();
    const bool je = r >= 0;
    ledCislo->setEnabled(je);
    ledOdjezd->setEnabled(je);
    ledCislo->setText(je ? Text(Seznam_.Vlaky[static_cast<size_t>(r)].Cislo) : QString());
    ledOdjezd->setText(je ? TextCasuVlaku(Seznam_.Vlaky[static_cast<size_t>(r)].Odjezd) : QString());
    for (QAction* a : {miKopirovat, miUpravit, miPrevzit, miOdebrat})
        a->setEnabled(je);
    const bool vlaky = !Seznam_.Vlaky.empty();
    miRaditOdjezd->setEnabled(vlaky);
    miRaditCislo->setEnabled(vlaky);
    miPocitatVse->setEnabled(vlaky);
}

void TVlakyForm::ObnovitNadpis() {
    QString jmeno = JmenoSouboru(Soubor_);
    if (jmeno.isEmpty())
        jmeno = QStringLiteral("Nový seznam");
    setWindowTitle(QStringLiteral("Vlaky – ") + jmeno + (Zmeneny_ ? QStringLiteral(" *") : QString()));
    // A list that does not name its line yet shows the line loaded now; UlozitDo would write that
    // same name into the file.
    QString trat = Text(Seznam_.Trat);
    if (trat.isEmpty() && SouborTrate)
        trat = JmenoSouboru(SouborTrate());
    lblSoubor->setText(QStringLiteral("Soubor: %1    Trať: %2    Vlaků: %3")
                           .arg(Soubor_.isEmpty() ? QStringLiteral("(neuložen)") : JmenoSouboru(Soubor_),
                                trat.isEmpty() ? QStringLiteral("(žádná)") : trat)
                           .arg(Seznam_.Vlaky.size()));
    lblSoubor->setToolTip(Soubor_);
}

// The selected row as an index to Seznam_.Vlaky, or -1 when there is none.
int TVlakyForm::Vybrany() const {
    const QList<QTableWidgetSelectionRange> vyber = stgVlaky->selectedRanges();
    if (vyber.isEmpty())
        return -1;
    const int r = vyber.front().topRow();
    // Between a change of the list and the next Obnovit the table can have more rows than the list
    // has trains. Zmenit asks for the selection in just that state, through ObnovitGrafikon, so
    // the row is checked against the list.
    return r < static_cast<int>(Seznam_.Vlaky.size()) ? r : -1;
}

void TVlakyForm::Vybrat(int paRadek) {
    if (paRadek >= 0 && paRadek < stgVlaky->rowCount())
        stgVlaky->selectRow(paRadek);
    else
        stgVlaky->clearSelection();
    // Selecting the row that is selected already emits no signal, so the fields are refilled here
    // as well.
    ObnovitPole();
}

bool TVlakyForm::JeVybrany() {
    if (Vybrany() >= 0)
        return true;
    Hlaseni.Zprava(QStringLiteral("Není vybrán žádný vlak."));
    return false;
}

// To be called once Seznam_.Vlaky and Stav_ match again, as the check reads both by the same
// index. It does not redraw the table; the caller does that afterwards.
void TVlakyForm::Zmenit() {
    Zmeneny_ = true;
    // A train moved, renamed, added or gone meets the others otherwise: the check is cheap beside
    // the runs, so it follows every change of the list.
    ZkontrolovatKonflikty();
}

// Drops the results of all trains and keeps the trains. Zmeneny_ stays as it is, because results
// are not part of the file.
void TVlakyForm::ZahoditVysledky() {
    for (RStavVlaku& s : Stav_)
        s = RStavVlaku{};
    ZkontrolovatKonflikty();
    Obnovit();
}

// Null for an index outside the list and for a train not computed yet. A failed computation is
// returned too, so the caller has to ask Spocitano. The object belongs to Stav_ and must not be
// kept after the results are dropped or computed again.
const RVypocetVlaku* TVlakyForm::Vypocet(size_t paVlak) const {
    return paVlak < Stav_.size() ? Stav_[paVlak].Vypocet.get() : nullptr;
}

// Finds the conflicts anew from the results at hand, spreads them over the trains and then tells
// the label, the graph and the listener. The runs themselves are not computed again.
void TVlakyForm::ZkontrolovatKonflikty() {
    std::vector<RJizdaVlaku> jizdy;
    jizdy.reserve(Seznam_.Vlaky.size());
    size_t spocitanych = 0;
    for (size_t i = 0; i < Seznam_.Vlaky.size(); ++i) {
        const RVypocetVlaku* v = Stav_[i].Vypocet.get();
        const bool spocitan = v && v->Spocitano();
        spocitanych += spocitan;
        // Trains without a result are passed as well, with a null pointer, so that the places in
        // jizdy equal those in the list and Vlak1 and Vlak2 can index Stav_. The pointers lead
        // into Stav_, which must not change during the call.
        jizdy.push_back({Seznam_.Vlaky[i].Cislo, Seznam_.Vlaky[i].Odjezd, spocitan ? &v->Vysledek : nullptr});
    }
    Konflikty_ = spocitanych > 0 ? NajitKonflikty(jizdy) : RVysledekKonfliktu{};
    for (RStavVlaku& s : Stav_) {
        s.Konfliktu = 0;
        s.TextKonfliktu.clear();
    }
    // A conflict counts for both its trains. An index outside the list is passed over.
    for (const RKonflikt& k : Konflikty_.Konflikty)
        for (const std::int32_t i : {k.Vlak1, k.Vlak2})
            if (i >= 0 && static_cast<size_t>(i) < Stav_.size()) {
                RStavVlaku& s = Stav_[static_cast<size_t>(i)];
                ++s.Konfliktu;
                // Only the text stops at 20 conflicts, to keep the tooltip readable; the count
                // goes on.
                if (s.Konfliktu <= 20)
                    s.TextKonfliktu +=
                        (s.TextKonfliktu.isEmpty() ? QString() : QStringLiteral("\n")) + Text(k.Zprava);
            }
    // Failed computations count here too, so after a run in which every train failed the label
    // reads 0 of the total instead of staying empty.
    const bool neco =
        std::any_of(Stav_.begin(), Stav_.end(), [](const RStavVlaku& s) { return s.Vypocet != nullptr; });
    if (!neco) {
        lblVysledek->clear();
    } else {
        QString text = QStringLiteral("Spočítáno vlaků: %1 z %2; konfliktů: %3")
                           .arg(spocitanych)
                           .arg(Seznam_.Vlaky.size())
                           .arg(Konflikty_.Konflikty.size() + Konflikty_.Vynechano);
        if (Konflikty_.Zkraceno)
            text += QStringLiteral(" a možná další (kontrola skončila dřív)");
        lblVysledek->setText(text + QStringLiteral("."));
    }
    // Told last, when the conflicts and the counts per train are already the new ones. The table
    // may still hold the old rows at this point.
    ObnovitGrafikon();
    if (PriZmeneVysledku)
        PriZmeneVysledku();
}

void TVlakyForm::miGrafikonClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena trať!"));
        return;
    }
    // The graph window is made at its first use and kept for later ones. Its callback works in the
    // opposite direction to ZvyraznitVGrafikonu: a train picked in the graph is selected in the
    // table.
    if (!GrafikonForm) {
        GrafikonForm = new TGrafikonForm(this);
        GrafikonForm->PriZvyrazneni = [this](std::optional<size_t> paVlak) {
            if (paVlak)
                Vybrat(static_cast<int>(*paVlak));
        };
    }
    const int vybrany = Vybrany();
    GrafikonForm->ZobrazitVlaky(PopisVlakuOkna(*this, *Main.Trat, SouborTrate ? SouborTrate() : QString(),
                                               vybrany >= 0 ? std::optional<size_t>(vybrany) : std::nullopt));
    GrafikonForm->show();
    GrafikonForm->raise();
    GrafikonForm->activateWindow();
}

// A hidden graph is left alone, since miGrafikonClick hands it fresh data when it is opened again.
// The line is tested because the description is built from *Main.Trat.
void TVlakyForm::ObnovitGrafikon() {
    if (!GrafikonForm || !GrafikonForm->isVisible() || !Main.Trat)
        return;
    const int vybrany = Vybrany();
    GrafikonForm->ZobrazitVlaky(PopisVlakuOkna(*this, *Main.Trat, SouborTrate ? SouborTrate() : QString(),
                                               vybrany >= 0 ? std::optional<size_t>(vybrany) : std::nullopt),
                                true);
}

void TVlakyForm::ZvyraznitVGrafikonu() {
    if (GrafikonForm && GrafikonForm->ZobrazujeVlaky()) {
        const int vybrany = Vybrany();
        GrafikonForm->ZvyraznitVlak(vybrany >= 0 ? std::optional<size_t>(vybrany) : std::nullopt);
    }
}

// --- the trains ---

void TVlakyForm::miPridatClick() {
    if (Seznam_.Vlaky.size() >= limity_vlaku::Vlaku) {
        Hlaseni.Zprava(QStringLiteral("Seznam už má %1 vlaků; další přidat nelze.").arg(limity_vlaku::Vlaku));
        return;
    }
    RVlak vlak;
    vlak.Cislo = NoveCislo(Seznam_.Vlaky);
    // The main window fills in the train, which already has a free number. If it returns false,
    // nothing has been added yet and the list stays unchanged.
    if (!ZHlavnihoOkna || !ZHlavnihoOkna(vlak))
        return;
    Seznam_.Vlaky.push_back(std::move(vlak));
    Stav_.emplace_back();
    Zmenit();
    Obnovit();
    Vybrat(static_cast<int>(Seznam_.Vlaky.size()) - 1);
    // The generated number is offered for overwriting at once.
    ledCislo->setFocus(Qt::OtherFocusReason);
    ledCislo->selectAll();
}

void TVlakyForm::miKopirovatClick() {
    if (!JeVybrany())
        return;
    if (Seznam_.Vlaky.size() >= limity_vlaku::Vlaku) {
        Hlaseni.Zprava(QStringLiteral("Seznam už má %1 vlaků; další přidat nelze.").arg(limity_vlaku::Vlaku));
        return;
    }
    const size_t r = static_cast<size_t>(Vybrany());
    RVlak kopie = Seznam_.Vlaky[r];
    kopie.Cislo = CisloKopie(kopie.Cislo, Seznam_.Vlaky);
    // The usual next train of a line runs an hour later; one that would cross midnight keeps its time.
    if (kopie.Odjezd + 3600 < 86400)
        kopie.Odjezd += 3600;
    Seznam_.Vlaky.insert(Seznam_.Vlaky.begin() + static_cast<std::ptrdiff_t>(r) + 1, std::move(kopie));
    // The copy goes right behind its original and starts without a result. The empty state has to
    // go to the same place, or all the later trains would show the results of their neighbours.
    Stav_.insert(Stav_.begin() + static_cast<std::ptrdiff_t>(r) + 1, RStavVlaku{});
    Zmenit();
    Obnovit();
    Vybrat(static_cast<int>(r) + 1);
}

// Hands the train to the main window and changes nothing here; miPrevzitClick is the way back.
void TVlakyForm::miUpravitClick() {
    if (!JeVybrany() || !PriUprave)
        return;
    PriUprave(Seznam_.Vlaky[static_cast<size_t>(Vybrany())]);
}

void TVlakyForm::miPocitatVseClick() {
    if (!Main.Trat) {
        Hlaseni.Zprava(QStringLiteral("Není vytvořena trať!"));
        return;
    }
    if (!Main.Normativ) {
        Hlaseni.Zprava(QStringLiteral("Není vybrán normativ!"));
        return;
    }
    if (Seznam_.Vlaky.empty()) {
        Hlaseni.Zprava(QStringLiteral("Seznam neobsahuje žádný vlak."));
        return;
    }
    // The results come in the order of the list, so result i belongs to train i. The checks above
    // have to come first, as the line and the table of speeds are passed by dereferencing.
    std::vector<RVypocetVlaku> vypocty = VypocitatVlaky(Seznam_, *Main.Trat, *Main.Normativ);
    QStringList chyby;
    for (size_t i = 0; i < vypocty.size() && i < Stav_.size(); ++i) {
        if (!vypocty[i].Spocitano())
            chyby << Text(vypocty[i].Chyba);
        // Failed results are stored too, for the table to show their reason. The error text is
        // copied out above, before the result is moved away.
        Stav_[i].Vypocet = std::make_unique<RVypocetVlaku>(std::move(vypocty[i]));
        // The departure the run was computed with: ObnovitRadek needs it to shift the arrival
        // after the train is moved.
        Stav_[i].OdjezdVypoctu = Seznam_.Vlaky[i].Odjezd;
    }
    ZkontrolovatKonflikty();
    Obnovit();
    if (!chyby.isEmpty()) {
        // A list gone wrong as a whole must not make a message taller than the screen.
        const qsizetype nejvic = 15;
        QString zprava = QStringLiteral("Některé vlaky se nepodařilo spočítat (%1 z %2):")
                             .arg(chyby.size())
                             .arg(Seznam_.Vlaky.size());
        for (qsizetype i = 0; i < chyby.size() && i < nejvic; ++i)
            zprava += QStringLiteral("\n") + chyby[i];
        if (chyby.size() > nejvic)
            zprava += QStringLiteral("\n… a dalších %1.").arg(chyby.size() - nejvic);
        Hlaseni.Zprava(zprava);
    }
}

void TVlakyForm::miPrevzitClick() {
    if (!JeVybrany() || !ZHlavnihoOkna)
        return;
    const size_t r = static_cast<size_t>(Vybrany());
    // The main window works on a copy, so a refusal leaves the train in the list untouched.
    RVlak vlak = Seznam_.Vlaky[r];
    if (!ZHlavnihoOkna(vlak))
        return;
    Seznam_.Vlaky[r] = std::move(vlak);
    // The old run was computed from the earlier data and no longer belongs to this train.
    Stav_[r] = RStavVlaku{};
    Zmenit();
    Obnovit();
}

void TVlakyForm::miOdebratClick() {
    if (!JeVybrany())
        return;
    const int r = Vybrany();
    Seznam_.Vlaky.erase(Seznam_.Vlaky.begin() + r);
    Stav_.erase(Stav_.begin() + r);
    Zmenit();
    Obnovit();
    // The selection passes to the train that moved up into the place, or to the new last one:
    // after removing row 2 of 3 it is min(2, 1) = 1. For an emptied list it is -1, which clears
    // the selection.
    Vybrat(std::min(r, static_cast<int>(Seznam_.Vlaky.size()) - 1));
}

// Puts the trains and their states in a new order; paPoradi[i] is the old index of the train that
// comes to place i. With {2, 0, 1} the third train goes first. The elements are moved out, so each
// index must be there exactly once.
void TVlakyForm::Preskupit(const std::vector<size_t>& paPoradi) {
    const int vybrany = Vybrany();
    std::vector<RVlak> vlaky;
    std::vector<RStavVlaku> stav;
    int novyVybrany = -1;
    for (size_t i = 0; i < paPoradi.size(); ++i) {
        vlaky.push_back(std::move(Seznam_.Vlaky[paPoradi[i]]));
        stav.push_back(std::move(Stav_[paPoradi[i]]));
        // The selection follows the train, not the row: in the example above, old row 0 becomes
        // row 1.
        if (static_cast<int>(paPoradi[i]) == vybrany)
            novyVybrany = static_cast<int>(i);
    }
    // An ascending permutation leaves everything in its place, so sorting a list already in order
    // does not mark it as changed.
    const bool jine = !std::is_sorted(paPoradi.begin(), paPoradi.end());
    Seznam_.Vlaky = std::move(vlaky);
    Stav_ = std::move(stav);
    // The order is part of the file; the conflicts name trains by their place in it.
    if (jine)
        Zmenit();
    Obnovit();
    Vybrat(novyVybrany);
}

void TVlakyForm::miRaditOdjezdClick() {
    std::vector<size_t> poradi(Seznam_.Vlaky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    // By departure, then by number. Trains equal in both keep their present order, thanks to the
    // stable sort.
    std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
        const RVlak& x = Seznam_.Vlaky[a];
        const RVlak& y = Seznam_.Vlaky[b];
        if (x.Odjezd != y.Odjezd)
            return x.Odjezd < y.Odjezd;
        return PorovnatCisla(x.Cislo, y.Cislo) < 0;
    });
    Preskupit(poradi);
}

void TVlakyForm::miRaditCisloClick() {
    std::vector<size_t> poradi(Seznam_.Vlaky.size());
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    // By number, then by departure, which decides between numbers that compare as equal, such as
    // "Os 007" and "Os 7".
    std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
        const int c = PorovnatCisla(Seznam_.Vlaky[a].Cislo, Seznam_.Vlaky[b].Cislo);
        return c != 0 ? c < 0 : Seznam_.Vlaky[a].Odjezd < Seznam_.Vlaky[b].Odjezd;
    });
    Preskupit(poradi);
}

// Takes the typed number into the selected train. Returns false only when the text was refused, in
// which case the field shows the old number again; with no train selected there is nothing to take
// and the result is true.
bool TVlakyForm::ledCisloExit() {
    const int r = Vybrany();
    if (r < 0)
        return true;
    RVlak& vlak = Seznam_.Vlaky[static_cast<size_t>(r)];
    const std::string cislo = ledCislo->text().trimmed().toStdString();
    // An unchanged number ends here, before Zmenit, so merely passing through the field does not
    // mark the list as changed. Spaces around it are dropped from the field.
    if (cislo == vlak.Cislo) {
        ledCislo->setText(Text(cislo));
        return true;
    }
    // The new number is tried on a copy; KontrolaVlaku reports a refusal by throwing, and the
    // train in the list has not been touched by then.
    RVlak zkouska = vlak;
    zkouska.Cislo = cislo;
    QString chyba;
    try {
        KontrolaVlaku(zkouska);
    } catch (const EChyba& e) {
        chyba = Text(e.what());
    }
    // The number differs from the train's own at this point, so a match can only be another train.
    if (chyba.isEmpty() && std::any_of(Seznam_.Vlaky.begin(), Seznam_.Vlaky.end(),
                                       [&](const RVlak& v) { return v.Cislo == cislo; }))
        chyba = QStringLiteral("Vlak %1 už v seznamu je.").arg(Text(cislo));
    if (!chyba.isEmpty()) {
        Hlaseni.Zprava(chyba);
        ledCislo->setText(Text(vlak.Cislo));
        return false;
    }
    vlak.Cislo = cislo;
    Zmenit();
    // All rows, as the conflict texts of other trains may change too. Obnovit is not used, because
    // it would refill both fields and lose a departure typed but not yet taken, which PouzitPole
    // reads right after this method.
    for (int i = 0; i < stgVlaky->rowCount(); ++i)
        ObnovitRadek(i);
    ObnovitNadpis();
    ledCislo->setText(Text(cislo));
    return true;
}

// Takes the typed departure into the selected train, with the same meaning of the result as in
// ledCisloExit.
bool TVlakyForm::ledOdjezdExit() {
    const int r = Vybrany();
    if (r < 0)
        return true;
    RVlak& vlak = Seznam_.Vlaky[static_cast<size_t>(r)];
    const std::optional<std::int32_t> cas = CasVlakuZTextu(ledOdjezd->text());
    if (!cas) {
        Hlaseni.Zprava(
            QStringLiteral("„%1“ není platný čas odjezdu; zadejte ho jako hh:mm:ss, například 07:05:00.")
                .arg(ledOdjezd->text()));
        ledOdjezd->setText(TextCasuVlaku(vlak.Odjezd));
        return false;
    }
    if (*cas != vlak.Odjezd) {
        // The run itself stays; only its place in the day moves, and with it the arrival and the
        // trains it meets.
        vlak.Odjezd = *cas;
        Zmenit();
        for (int i = 0; i < stgVlaky->rowCount(); ++i)
            ObnovitRadek(i);
        ObnovitNadpis();
    }
    // Written back in the full form, so "7:05" turns into "07:05:00".
    ledOdjezd->setText(TextCasuVlaku(vlak.Odjezd));
    return true;
}

// --- the file ---

TVlakyForm::ERozhodnuti TVlakyForm::RozhodnoutOZmenach() {
    // What is typed in a field is a change too.
    PouzitPole();
    if (!Zmeneny_)
        return ERozhodnuti::Nezmeneny;
    const QString soubor = JmenoSouboru(Soubor_);
    const TVysledek odpoved =
        Hlaseni.UlozitZmeny(soubor.isEmpty() ? QStringLiteral("Uložit změny seznamu vlaků do souboru?")
                                             : QStringLiteral("Uložit změny seznamu vlaků do souboru ") +
                                                   soubor + QStringLiteral("?"),
                            this);
    // Ne drops the changes, Ok saves them, and any other answer stops the command.
    if (odpoved == TVysledek::Ne)
        return ERozhodnuti::Pokracovat;
    if (odpoved != TVysledek::Ok)
        return ERozhodnuti::Zrusit;
    miUlozitClick();
    // A refused overwrite, a cancelled Uložit jako or a failed write keeps the changes.
    return Zmeneny_ ? ERozhodnuti::Zrusit : ERozhodnuti::Pokracovat;
}

// Empties the window without asking; the caller calls RozhodnoutOZmenach first. Trains and states
// are both cleared before the conflict check, which reads them side by side.
void TVlakyForm::ZavritSeznam() {
    Seznam_ = RSeznamVlaku{};
    Stav_.clear();
    Soubor_.clear();
    Zmeneny_ = false;
    NeuplnySoubor_ = false;
    ZkontrolovatKonflikty();
    Obnovit();
}

void TVlakyForm::miNovyClick() {
    if (RozhodnoutOZmenach() == ERozhodnuti::Zrusit)
        return;
    ZavritSeznam();
}

void TVlakyForm::miNacistClick() {
    if (RozhodnoutOZmenach() == ERozhodnuti::Zrusit)
        return;
    OpenDialog.Filtr = FiltrSouboru;
    const QString posledni = nastaveni::PosledniSlozka(DruhSouboru);
    OpenDialog.PocatecniSlozka = posledni.isEmpty() ? CestaKDatum(SlozkaVlaku) : posledni;
    OpenDialog.Nadpis = QStringLiteral("Načíst seznam vlaků");
    OpenDialog.Soubor.clear();
    if (!OpenDialog.Vykonat())
        return;
    const QString soubor = QFileInfo(OpenDialog.Soubor).absoluteFilePath();
    // Stored before the file is read, so the next dialog opens in this folder even if the reading
    // fails.
    nastaveni::UlozitSlozku(DruhSouboru, soubor);
    NacistSoubor(soubor);
}

void TVlakyForm::OtevritSoubor(const QString& paSoubor) {
    // The stored paths are absolute, so the path is made absolute as well before it is looked up
    // among them.
    const QString soubor = QFileInfo(paSoubor).absoluteFilePath();
    // Asked before the changes are: a file that is gone would make them a question for nothing.
    // Anything else that does not read (a folder, no right to read) is told as Načíst tells it.
    if (!QFileInfo::exists(soubor) && nastaveni::Nedavne(DruhSouboru).contains(soubor)) {
        if (Hlaseni.Dotaz(QStringLiteral("Soubor nenalezen"),
                          QStringLiteral("Seznam vlaků %1 už neexistuje. Má se odebrat z posledních souborů?")
                              .arg(soubor),
                          this)) {
            nastaveni::OdebratNedavny(DruhSouboru, soubor);
            ObnovitNedavne();
        }
        return;
    }
    if (RozhodnoutOZmenach() == ERozhodnuti::Zrusit)
        return;
    NacistSoubor(soubor);
}

// Reads the file and replaces the list with it, without asking about changes. The line may be
// absent, in which case a null pointer is passed to the reader.
bool TVlakyForm::NacistSoubor(const QString& paSoubor) {
    const RCteniVlaku cteni = NacistVlaky(paSoubor.toStdString(), Main.Trat.get());
    if (!cteni.Uspech) {
        // The list shown stays as it was: a file that cannot be read replaces nothing.
        Hlaseni.Zprava(QStringLiteral("Seznam vlaků se ze souboru %1 nepodařilo načíst (%2).")
                           .arg(paSoubor, Text(cteni.Chyba)));
        return false;
    }
    nastaveni::PridatNedavny(DruhSouboru, paSoubor);
    ObnovitNedavne();
    Seznam_ = cteni.Seznam;
    Stav_.clear();
    // One empty state for each train has to exist before the conflict check below indexes Stav_.
    Stav_.resize(Seznam_.Vlaky.size());
    Soubor_ = paSoubor;
    Zmeneny_ = false;
    ZkontrolovatKonflikty();
    // Skipped records are recognised only by this sentence in the reader's messages, so the two
    // wordings must stay the same. If they parted, the flag would stay false and miUlozitClick
    // would overwrite the file without its question.
    NeuplnySoubor_ = std::any_of(cteni.Hlaseni.begin(), cteni.Hlaseni.end(), [](const std::string& h) {
        return h.find("Vlak se nenačetl.") != std::string::npos;
    });
    Obnovit();
    Vybrat(Seznam_.Vlaky.empty() ? -1 : 0);

    QString zprava = QStringLiteral("Seznam vlaků byl načten ze souboru %1 (vlaků: %2).")
                         .arg(paSoubor)
                         .arg(Seznam_.Vlaky.size());
    const QString trat = SouborTrate ? JmenoSouboru(SouborTrate()) : QString();
    if (trat.isEmpty())
        zprava += QStringLiteral("\nSeznam patří k trati %1, ale žádná trať ze souboru načtena není.")
                      .arg(Text(Seznam_.Trat));
    else if (trat != Text(Seznam_.Trat))
        zprava += QStringLiteral("\nSeznam patří k trati %1, načtena je však trať %2.")
                      .arg(Text(Seznam_.Trat), trat);
    for (const std::string& h : cteni.Hlaseni)
        zprava += QStringLiteral("\n") + Text(h);
    Hlaseni.Zprava(zprava);
    return true;
}

// Tells whether the list belongs to the given line file. A list that names its line is compared by
// file name alone, so the folder does not matter; one without a name belongs to the line loaded
// now, compared by full path.
bool TVlakyForm::PatriKTrati(const QString& paSoubor) const {
    if (!Seznam_.Trat.empty())
        return JmenoSouboru(paSoubor) == Text(Seznam_.Trat);
    const QString ted = SouborTrate ? SouborTrate() : QString();
    return !ted.isEmpty() && QFileInfo(ted).absoluteFilePath() == QFileInfo(paSoubor).absoluteFilePath();
}

void TVlakyForm::miUlozitClick() {
    if (Soubor_.isEmpty()) {
        miUlozitJakoClick();
        return;
    }
    // Writing the records that did read would lose the ones that did not.
    if (NeuplnySoubor_ && QFileInfo::exists(Soubor_) &&
        !Hlaseni.Dotaz(QStringLiteral("Přepsat soubor"),
                       QStringLiteral("Seznam vlaků nebyl ze souboru ") + JmenoSouboru(Soubor_) +
                           QStringLiteral(" načten celý; záznamy, které se nenačetly, by se ztratily. Má se "
                                          "soubor přepsat?"),
                       this))
        return;
    UlozitDo(Soubor_);
}

void TVlakyForm::miUlozitJakoClick() {
    SaveDialog.Filtr = FiltrSouboru;
    const QString posledni = nastaveni::PosledniSlozka(DruhSouboru);
    SaveDialog.PocatecniSlozka = posledni.isEmpty() ? CestaKDatum(SlozkaVlaku) : posledni;
    SaveDialog.Nadpis = QStringLiteral("Uložit seznam vlaků jako");
    SaveDialog.Soubor = JmenoSouboru(Soubor_);
    if (!SaveDialog.Vykonat())
        return;
    const QString soubor = QFileInfo(SaveDialog.Soubor).absoluteFilePath();
    nastaveni::UlozitSlozku(DruhSouboru, soubor);
    if (soubor != Soubor_ && QFileInfo::exists(soubor) &&
        !Hlaseni.Dotaz(QStringLiteral("Přepsat soubor"),
                       QStringLiteral("Soubor ") + JmenoSouboru(soubor) +
                           QStringLiteral(" už existuje. Má se přepsat?"),
                       this))
        return;
    UlozitDo(soubor);
}

// Writes the list and, only on success, takes over the path, the line name and the clean state.
// The name of the line is filled in on a copy, so after a failed write the list still has none,
// and Zmeneny_ stays set for RozhodnoutOZmenach to see.
bool TVlakyForm::UlozitDo(const QString& paSoubor) {
    RSeznamVlaku seznam = Seznam_;
    // A list begun here belongs to the line loaded now.
    if (seznam.Trat.empty() && SouborTrate)
        seznam.Trat = JmenoSouboru(SouborTrate()).toStdString();
    const RVysledekSouboru vysledek = UlozitVlaky(seznam, paSoubor.toStdString());
    if (!vysledek.Uspech) {
        Hlaseni.Zprava(QStringLiteral("Seznam vlaků se nepodařilo uložit do souboru %1 (%2).")
                           .arg(paSoubor, Text(vysledek.Duvod)));
        return false;
    }
    Seznam_.Trat = seznam.Trat;
    Soubor_ = paSoubor;
    Zmeneny_ = false;
    // The file now holds exactly this list, so there are no more unread records in it to protect.
    NeuplnySoubor_ = false;
    nastaveni::PridatNedavny(DruhSouboru, paSoubor);
    ObnovitNedavne();
    ObnovitNadpis();
    Hlaseni.Zprava(QStringLiteral("Seznam vlaků byl uložen do souboru %1.").arg(paSoubor));
    return true;
}
