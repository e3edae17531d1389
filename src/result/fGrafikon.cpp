/*
 * Shows a train diagram above its timetable and turns the same picture into printed pages, image
 * files, CSV or clipboard text. Data enters through NastavitVysledek for one run or ZobrazitVlaky
 * for a train list; each stores a copy in Vysledek_, hands the description to Plocha and refreshes
 * the table and time fields. Vlaky_ tells the two modes apart and decides which run the table, CSV
 * and printed timetable use. Plocha holds the description that is drawn and exported, while
 * Vysledek_ keeps a second copy with the names for titles and headers, so a change of highlight,
 * conflict or departure has to reach both.
 */
#include "result/fGrafikon.h"

#include "grafikon/clExportGrafikonu.h"
#include "grafikon/clTabulkaJizdy.h"
#include "grafikon/clZapisExportu.h"
#include "platform/Strazce.h"
#include "platform/clHlaseni.h"
#include "result/NahledTisku.h"
#include "result/PlochaGrafikonu.h"
#include "result/SouborExportu.h"
#include "result/TabulkaKonfliktu.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Seconds in a day, the step by which times are wrapped or moved past midnight.
constexpr int Den = 24 * 3600;

// Gives 0 to 86399; the integer division drops milliseconds.
int SekundyDne(const QTime& paCas) {
    return paCas.msecsSinceStartOfDay() / 1000;
}

// Wraps any number of seconds into one day, since diagram times can run past midnight or below
// zero and QTime cannot. 90000 becomes 3600, shown as 1:00:00, and -600 becomes 85800, shown as
// 23:50:00. Adding Den before the second remainder is what turns the negative remainder of C++
// into a valid time. The day itself is lost.
QTime CasZeSekund(double paSekundy) {
    const int s = ((static_cast<int>(std::lround(paSekundy)) % Den) + Den) % Den;
    return QTime::fromMSecsSinceStartOfDay(s * 1000);
}

QTimeEdit* PoleCasu(QWidget* paRodic, const char* paJmeno) {
    auto* pole = new QTimeEdit(paRodic);
    pole->setObjectName(QString::fromLatin1(paJmeno));
    pole->setDisplayFormat(QStringLiteral("H:mm:ss"));
    return pole;
}

} // namespace

// Builds the widgets first and connects the departure field, the train chooser and the diagram's
// callbacks last, so filling and setting up the fields here triggers none of the handlers.
TGrafikonForm::TGrafikonForm(QWidget* paRodic) : QMainWindow(paRodic) {
    setObjectName(QStringLiteral("GrafikonForm"));
    setWindowTitle(QStringLiteral("Grafikon"));
    resize(1100, 720);

    auto* delic = new QSplitter(Qt::Vertical, this);
    Plocha = new TPlochaGrafikonu(delic);
    // Below the diagram the timetable, and beside it for a train list the conflicts.
    auto* dole = new QSplitter(Qt::Horizontal, delic);
    tblJizdniRad = new QTableWidget(dole);
    tblJizdniRad->setObjectName(QStringLiteral("tblJizdniRad"));
    tblJizdniRad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected because KopirovatTabulku asks the selection model for selectedRows,
    // which reports a row only when all its columns are selected.
    tblJizdniRad->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblJizdniRad->verticalHeader()->setVisible(false);
    panelKonfliktu_ = new QWidget(dole);
    auto* sloupec = new QVBoxLayout(panelKonfliktu_);
    sloupec->setContentsMargins(0, 0, 0, 0);
    lblKonflikty_ = new QLabel(panelKonfliktu_);
    lblKonflikty_->setObjectName(QStringLiteral("lblKonflikty"));
    tblKonflikty = new TTabulkaKonfliktu(panelKonfliktu_);
    sloupec->addWidget(lblKonflikty_);
    sloupec->addWidget(tblKonflikty);
    dole->addWidget(tblJizdniRad);
    dole->addWidget(panelKonfliktu_);
    dole->setStretchFactor(0, 1);
    dole->setStretchFactor(1, 1);
    // Hidden to match Vlaky_, which starts false; PrepnoutRezim shows the panel for a train list.
    panelKonfliktu_->hide();
    delic->addWidget(Plocha);
    delic->addWidget(dole);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    setCentralWidget(delic);

    // Makes an action owned by the window and bound to a member function without parameters. The
    // two zoom actions below are built by hand because their handlers pass a factor and a point.
    auto akce = [this](const char* paJmeno, const QString& paText, const QKeySequence& paZkratka,
                       void (TGrafikonForm::*paObsluha)()) {
        auto* a = new QAction(paText, this);
        a->setObjectName(QString::fromLatin1(paJmeno));
        a->setShortcut(paZkratka);
        connect(a, &QAction::triggered, this, paObsluha);
        return a;
    };
    acPrizpusobit = akce("acPrizpusobit", QStringLiteral("Přizpůsobit &oknu"),
                         QKeySequence(Qt::CTRL | Qt::Key_0), &TGrafikonForm::Prizpusobit);
    // Zooms about the middle of the drawing area. The factors 1.25 and 1 / 1.25 are inverse, so
    // zooming in and then out returns to the same scale.
    acPriblizit = new QAction(QStringLiteral("Přiblížit"), this);
    acPriblizit->setObjectName(QStringLiteral("acPriblizit"));
    acPriblizit->setShortcut(QKeySequence::ZoomIn);
    connect(acPriblizit, &QAction::triggered, this,
            [this] { Plocha->Priblizit(1.25, QRectF(Plocha->rect()).center()); });
    acOddalit = new QAction(QStringLiteral("Oddálit"), this);
    acOddalit->setObjectName(QStringLiteral("acOddalit"));
    acOddalit->setShortcut(QKeySequence::ZoomOut);
    connect(acOddalit, &QAction::triggered, this,
            [this] { Plocha->Priblizit(1 / 1.25, QRectF(Plocha->rect()).center()); });
    acCasoveOkno =
        akce("acCasoveOkno", QStringLiteral("Zobrazit časy"), {}, &TGrafikonForm::ZobrazitCasoveOkno);
    acTisk = akce("acTisk", QStringLiteral("&Tisk…"), QKeySequence::Print, &TGrafikonForm::Tisknout);
    acPng = akce("acPng", QStringLiteral("Uložit jako &PNG…"), {}, &TGrafikonForm::ExportovatPng);
    acSvg = akce("acSvg", QStringLiteral("Uložit jako &SVG…"), {}, &TGrafikonForm::ExportovatSvg);
    acPdf = akce("acPdf", QStringLiteral("Uložit jako P&DF…"), {}, &TGrafikonForm::ExportovatPdf);
    acCsv = akce("acCsv", QStringLiteral("Uložit jízdní řád jako &CSV…"), {}, &TGrafikonForm::ExportovatCsv);
    acKopirovat = akce("acKopirovat", QStringLiteral("&Kopírovat jízdní řád"), QKeySequence::Copy,
                       &TGrafikonForm::KopirovatTabulku);

    QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->addActions({acTisk, acPng, acSvg, acPdf, acCsv});
    soubor->addSeparator();
    QAction* zavrit = soubor->addAction(QStringLiteral("&Zavřít"), this, &QWidget::close);
    zavrit->setShortcut(QKeySequence::Close);
    QMenu* zobrazeni = menuBar()->addMenu(QStringLiteral("&Zobrazení"));
    zobrazeni->addActions({acPrizpusobit, acPriblizit, acOddalit, acCasoveOkno});
    QMenu* tabulka = menuBar()->addMenu(QStringLiteral("&Jízdní řád"));
    tabulka->addAction(acKopirovat);

    QToolBar* nastroje = addToolBar(QStringLiteral("Grafikon"));
    nastroje->setObjectName(QStringLiteral("tbGrafikon"));
    nastroje->addActions({acPrizpusobit, acPriblizit, acOddalit});
    nastroje->addSeparator();
    // One run has a departure to set; a train list's trains have their own, and one is highlighted.
    auto* odjezd = new QWidget(nastroje);
    auto* radekOdjezdu = new QHBoxLayout(odjezd);
    radekOdjezdu->setContentsMargins(0, 0, 0, 0);
    radekOdjezdu->addWidget(new QLabel(QStringLiteral(" Odjezd v "), odjezd));
    tedOdjezd = PoleCasu(odjezd, "tedOdjezd");
    tedOdjezd->setToolTip(QStringLiteral("Čas dne, kdy vlak odjíždí z první dopravny"));
    radekOdjezdu->addWidget(tedOdjezd);
    // The action returned by addWidget is kept because a widget placed in a toolbar is shown and
    // hidden through that action, not by calling setVisible on the widget.
    acOdjezd_ = nastroje->addWidget(odjezd);
    auto* vlak = new QWidget(nastroje);
    auto* radekVlaku = new QHBoxLayout(vlak);
    radekVlaku->setContentsMargins(0, 0, 0, 0);
    radekVlaku->addWidget(new QLabel(QStringLiteral(" Vlak "), vlak));
    cbVlak = new QComboBox(vlak);
    cbVlak->setObjectName(QStringLiteral("cbVlak"));
    cbVlak->setToolTip(
        QStringLiteral("Zvýrazněný vlak; jeho jízdní řád je v tabulce (také kliknutím na jeho čáru)"));
    cbVlak->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    radekVlaku->addWidget(cbVlak);
    acVlak_ = nastroje->addWidget(vlak);
    acVlak_->setVisible(false);
    nastroje->addSeparator();
    nastroje->addWidget(new QLabel(QStringLiteral(" Od "), nastroje));
    tedOd = PoleCasu(nastroje, "tedOd");
    nastroje->addWidget(tedOd);
    nastroje->addWidget(new QLabel(QStringLiteral(" do "), nastroje));
    tedDo = PoleCasu(nastroje, "tedDo");
    nastroje->addWidget(tedDo);
    nastroje->addAction(acCasoveOkno);

    QToolBar* vystup = addToolBar(QStringLiteral("Tisk a export"));
    vystup->setObjectName(QStringLiteral("tbVystup"));
    vystup->addAction(acTisk);
    cbPapir = new QComboBox(vystup);
    cbPapir->setObjectName(QStringLiteral("cbPapir"));
    // The order of entries matters here and in the next two choosers: RozvrzeniStrany takes index
    // 1 as A3 and index 1 of cbOrientace as portrait, and ExportovatPng uses the index of
    // cbMeritko plus one as the scale.
    cbPapir->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    vystup->addWidget(cbPapir);
    cbOrientace = new QComboBox(vystup);
    cbOrientace->setObjectName(QStringLiteral("cbOrientace"));
    cbOrientace->addItems({QStringLiteral("na šířku"), QStringLiteral("na výšku")});
    vystup->addWidget(cbOrientace);
    vystup->addSeparator();
    vystup->addWidget(new QLabel(QStringLiteral(" Obrázek "), vystup));
    // Each call also appends the field to the toolbar, so the calls have to stay in visual order
    // around the × label. The range keeps both image sides between 100 and 10000.
    auto rozmer = [vystup](const char* paJmeno, int paHodnota) {
        auto* pole = new QSpinBox(vystup);
        pole->setObjectName(QString::fromLatin1(paJmeno));
        pole->setRange(100, 10000);
        pole->setValue(paHodnota);
        vystup->addWidget(pole);
        return pole;
    };
    sbSirka = rozmer("sbSirka", 1600);
    vystup->addWidget(new QLabel(QStringLiteral(" × "), vystup));
    sbVyska = rozmer("sbVyska", 900);
    cbMeritko = new QComboBox(vystup);
    cbMeritko->setObjectName(QStringLiteral("cbMeritko"));
    cbMeritko->addItems({QStringLiteral("1×"), QStringLiteral("2×"), QStringLiteral("3×")});
    cbMeritko->setToolTip(QStringLiteral("Hustota bodů PNG: 2× je ostré na jemných obrazovkách a v tisku"));
    vystup->addWidget(cbMeritko);
    vystup->addActions({acPng, acSvg, acPdf, acCsv});

    connect(tedOdjezd, &QTimeEdit::timeChanged, this, &TGrafikonForm::ZmenitOdjezd);
    // Entry 0 is "(žádný)", so entry n stands for train n - 1: choosing entry 3 highlights train
    // 2. The signal also comes from changes made in code, which is why methods that refill or move
    // the chooser block it.
    connect(cbVlak, &QComboBox::currentIndexChanged, this, [this](int paIndex) {
        Chranit([&] {
            if (Vlaky_)
                ZvyraznitVlak(paIndex > 0 ? std::optional<size_t>(static_cast<size_t>(paIndex - 1))
                                          : std::nullopt);
        });
    });
    tblKonflikty->PriVyberu = [this](size_t paKonflikt) { UkazatKonflikt(paKonflikt); };
    // The diagram reports clicks in both modes, but only a train list has a highlight to change.
    // The callback gets the value read back from Plocha, that is after ZvyraznitVlak has turned an
    // index out of range into none.
    Plocha->PriKliknutiNaJizdu = [this](size_t paJizda) {
        Chranit([&] {
            if (!Vlaky_)
                return;
            ZvyraznitVlak(paJizda);
            if (PriZvyrazneni)
                PriZvyrazneni(Plocha->Popis().Zvyraznena);
        });
    };
}

// Sets the mode and swaps the controls that belong to it: the departure field for one run, the
// train chooser and the conflict panel for a list. It loads no data, so both callers go on to
// supply a description for the new mode.
void TGrafikonForm::PrepnoutRezim(bool paVlaky) {
    Vlaky_ = paVlaky;
    acOdjezd_->setVisible(!paVlaky);
    acVlak_->setVisible(paVlaky);
    panelKonfliktu_->setVisible(paVlaky);
}

// Returns a pointer into the description held by Plocha, to be used at once and not stored,
// because a new description replaces the runs. Null means an empty description or a list with no
// highlighted train, and callers check for it. A set Zvyraznena has to be a valid index into
// Jizdy.
const RJizdaGrafikonu* TGrafikonForm::ZobrazenaJizda() const {
    const RPopisGrafikonu& p = Plocha->Popis();
    if (!Vlaky_)
        return p.Jizdy.empty() ? nullptr : &p.Jizdy.front();
    return p.Zvyraznena ? &p.Jizdy[*p.Zvyraznena] : nullptr;
}

void TGrafikonForm::ZobrazitVlaky(const RVysledekVlaku& paVysledek, bool paPonechatPohled) {
    // Read before PrepnoutRezim sets Vlaky_: the old view is worth keeping only if a train list
    // was already shown, as the view of a single run says nothing about the list's times.
    const bool ponechat = paPonechatPohled && Vlaky_;
    // Saved before NastavitPopis hands Plocha the new description; it is put back below when the
    // view is to stay.
    const RPohledGrafikonu pohled = Plocha->Pohled();
    PrepnoutRezim(true);
    Vysledek_.Popis = paVysledek.Popis;
    Vysledek_.SouborTrate = paVysledek.SouborTrate;
    SouborVlaku_ = paVysledek.SouborVlaku;
    const RPopisGrafikonu& p = Vysledek_.Popis;
    // This line of text goes into the print header in place of a single train's data, for example
    // "Vlaků: 12, konfliktů: 2", followed by the list's file name if it has one.
    Vysledek_.Vlak =
        "Vlaků: " + std::to_string(p.Jizdy.size()) + ", konfliktů: " + std::to_string(p.Konflikty.size());
    const QString trat = QFileInfo(QString::fromStdString(paVysledek.SouborTrate)).fileName();
    const QString vlaky = QFileInfo(QString::fromStdString(paVysledek.SouborVlaku)).fileName();
    if (!vlaky.isEmpty())
        Vysledek_.Vlak += ", seznam vlaků " + vlaky.toStdString();
    QString titulek = QStringLiteral("Grafikon vlaků");
    // The train list's name takes precedence over the line's; with neither saved the title stays
    // without a name.
    if (!vlaky.isEmpty() || !trat.isEmpty())
        titulek += QStringLiteral(" – ") + (vlaky.isEmpty() ? trat : vlaky);
    setWindowTitle(titulek);
    Plocha->NastavitPopis(p);
    if (ponechat)
        Plocha->NastavitPohled(pohled);
    Plocha->ZvyraznitJizdu(p.Zvyraznena);
    Plocha->VybratKonflikt(p.VybranyKonflikt);
    {
        // Without the blocker, adding the first entry would make it current and call ZvyraznitVlak
        // with no train. That would clear Vysledek_.Popis.Zvyraznena, which p refers to, and the
        // highlight would be gone before setCurrentIndex below reads it.
        const QSignalBlocker tiseji(cbVlak);
        cbVlak->clear();
        cbVlak->addItem(QStringLiteral("(žádný)"));
        for (const RJizdaGrafikonu& j : p.Jizdy)
            cbVlak->addItem(QString::fromStdString(j.Cislo));
        cbVlak->setCurrentIndex(p.Zvyraznena ? static_cast<int>(*p.Zvyraznena) + 1 : 0);
    }
    tblKonflikty->Nastavit(p.Konflikty);
    lblKonflikty_->setText(p.Konflikty.empty() ? QStringLiteral("Konflikty: žádné")
                                               : QStringLiteral("Konflikty: %1").arg(p.Konflikty.size()));
    ObnovitTabulku();
    ObnovitCasy();
}

// An index past the last train counts as no highlight. The result goes to the diagram, the stored
// copy, the chooser and the table, and the view is not touched. PriZvyrazneni is not called from
// here, so code that sets the highlight gets no echo.
void TGrafikonForm::ZvyraznitVlak(std::optional<size_t> paVlak) {
    if (paVlak && *paVlak >= Plocha->Popis().Jizdy.size())
        paVlak.reset();
    Plocha->ZvyraznitJizdu(paVlak);
    Vysledek_.Popis.Zvyraznena = paVlak;
    // Moving the chooser would otherwise emit its signal and enter this method again.
    const QSignalBlocker tiseji(cbVlak);
    cbVlak->setCurrentIndex(paVlak ? static_cast<int>(*paVlak) + 1 : 0);
    ObnovitTabulku();
}

// An index out of range is ignored and leaves the earlier selection and view as they were. The
// time fields are refreshed because the view has moved.
void TGrafikonForm::UkazatKonflikt(size_t paKonflikt) {
    if (paKonflikt >= Plocha->Popis().Konflikty.size())
        return;
    Plocha->VybratKonflikt(paKonflikt);
    Vysledek_.Popis.VybranyKonflikt = paKonflikt;
    Plocha->NastavitPohled(PohledNaKonflikt(Plocha->Popis(), paKonflikt));
    ObnovitCasy();
}

// Shows a single run. The start times in paVysledek are replaced by the departure field's time, so
// a departure set by the user survives a new computation.
void TGrafikonForm::NastavitVysledek(const RVysledekJizdy& paVysledek) {
    PrepnoutRezim(false);
    // Left filled, the old list's name would be offered for exports of this run, since
    // VybratSoubor prefers it to the line's name.
    SouborVlaku_.clear();
    Vysledek_ = paVysledek;
    for (RJizdaGrafikonu& j : Vysledek_.Popis.Jizdy)
        j.Pocatek = SekundyDne(tedOdjezd->time());
    const QString soubor = QFileInfo(QString::fromStdString(Vysledek_.SouborTrate)).fileName();
    setWindowTitle(soubor.isEmpty() ? QStringLiteral("Grafikon") : QStringLiteral("Grafikon – ") + soubor);
    Plocha->NastavitPopis(Vysledek_.Popis);
    ObnovitTabulku();
    ObnovitCasy();
}

// Runs on every change of the departure field. For a train list or before any result it does
// nothing; the time stays in the field and NastavitVysledek applies it later.
void TGrafikonForm::ZmenitOdjezd() {
    const int novy = SekundyDne(tedOdjezd->time());
    if (Vlaky_ || Vysledek_.Popis.Jizdy.empty())
        return;
    // Taken before the loop overwrites the old start. Moving the departure from 8:00 to 8:30 gives
    // 30600 - 28800 = 1800, so a view of 7:50 to 9:10 becomes 8:20 to 9:40.
    const int posun = novy - Vysledek_.Popis.Jizdy.front().Pocatek;
    for (RJizdaGrafikonu& j : Vysledek_.Popis.Jizdy)
        j.Pocatek = novy;
    // The view moves with the run, so that the same part of it stays in sight.
    RPohledGrafikonu p = Plocha->Pohled();
    Plocha->NastavitPopis(Vysledek_.Popis);
    p.OdCasu += posun;
    p.DoCasu += posun;
    Plocha->NastavitPohled(p);
    ObnovitTabulku();
    ObnovitCasy();
}

// Copies the view's limits into the two fields as times of day; a limit of 25:00 reads 1:00:00.
// Nothing in this window is connected to changes of these fields, so setting them does not move
// the view.
void TGrafikonForm::ObnovitCasy() {
    tedOd->setTime(CasZeSekund(Plocha->Pohled().OdCasu));
    tedDo->setTime(CasZeSekund(Plocha->Pohled().DoCasu));
}

// Rebuilds the whole table from the displayed run; with none, only the headings remain.
void TGrafikonForm::ObnovitTabulku() {
    const std::vector<std::string> zahlavi = ZahlaviTabulky();
    std::vector<RRadekTabulky> radky;
    if (const RJizdaGrafikonu* j = ZobrazenaJizda())
        radky = RadkyTabulky(*j, Oddelovac());
    // Removes the headings along with the cells, so they are set again below.
    tblJizdniRad->clear();
    tblJizdniRad->setColumnCount(static_cast<int>(zahlavi.size()));
    tblJizdniRad->setRowCount(static_cast<int>(radky.size()));
    QStringList nadpisy;
    for (const std::string& z : zahlavi)
        nadpisy << QString::fromStdString(z);
    tblJizdniRad->setHorizontalHeaderLabels(nadpisy);
    for (int r = 0; r < static_cast<int>(radky.size()); ++r) {
        const RRadekTabulky& z = radky[static_cast<size_t>(r)];
        // The order has to match the headings from ZahlaviTabulky, and the 8 in the loop has to
        // match the number of fields. The first two are text and stay left-aligned; from index 2
        // on the values are aligned right.
        const std::string pole[] = {z.Nazev,  z.Druh,  z.Km,         z.Prijezd,
                                    z.Odjezd, z.Pobyt, z.PrijezdDne, z.OdjezdDne};
        for (int s = 0; s < 8; ++s) {
            auto* bunka = new QTableWidgetItem(QString::fromStdString(pole[s]));
            if (s >= 2)
                bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell and deletes it on the next clear.
            tblJizdniRad->setItem(r, s, bunka);
        }
    }
    tblJizdniRad->resizeColumnsToContents();
}

void TGrafikonForm::Prizpusobit() {
    Plocha->Prizpusobit();
    ObnovitCasy();
}

// Turns the two times of day into a continuous range in seconds. 22:00 to 2:00 becomes 79200 to
// 93600, and two equal times give a full day.
void TGrafikonForm::ZobrazitCasoveOkno() {
    double od = SekundyDne(tedOd->time()), doCasu = SekundyDne(tedDo->time());
    if (doCasu <= od)
        doCasu += Den; // over midnight
    // A window after midnight belongs to the day the run reaches, when it reaches it.
    if (!Vysledek_.Popis.Jizdy.empty()) {
        const RJizdaGrafikonu& j = Vysledek_.Popis.Jizdy.front();
        // Only the first run decides. If it starts at 23:00 (82800) and takes three hours, it ends
        // at 93600; a window from 1:00 is before the start, and 3600 + 86400 = 90000 still falls
        // within the run, so the window moves to the next day. A window from 5:00 would begin at
        // 104400, after the end, and stays on the first day.
        if (od < j.Pocatek && od + Den <= j.Pocatek + j.Konec()) {
            od += Den;
            doCasu += Den;
        }
    }
    RPohledGrafikonu p = Plocha->Pohled();
    p.OdCasu = od;
    p.DoCasu = doCasu;
    Plocha->NastavitPohled(p);
}

// Builds the rows anew from the same run as the table, so a row number in the table is also an
// index into radky. With no run displayed the clipboard is still set, from an empty list of rows.
void TGrafikonForm::KopirovatTabulku() {
    std::vector<RRadekTabulky> radky;
    if (const RJizdaGrafikonu* j = ZobrazenaJizda())
        radky = RadkyTabulky(*j, Oddelovac());
    // Selected rows only, when there are some.
    const QModelIndexList vybrane = tblJizdniRad->selectionModel()->selectedRows();
    if (!vybrane.isEmpty()) {
        std::vector<int> cisla;
        for (const QModelIndex& i : vybrane)
            cisla.push_back(i.row());
        // The selection model does not promise row order, so the rows are sorted to be copied in
        // timetable order.
        std::sort(cisla.begin(), cisla.end());
        std::vector<RRadekTabulky> vyber;
        for (int c : cisla)
            if (c >= 0 && static_cast<size_t>(c) < radky.size())
                vyber.push_back(radky[static_cast<size_t>(c)]);
        radky = std::move(vyber);
    }
    QApplication::clipboard()->setText(QString::fromStdString(TabulkaJakoText(radky)));
}

// Suggests the file name without its last extension, or "grafikon" when neither the list nor the
// line was saved. Callers take an empty result as no file chosen and write nothing.
QString TGrafikonForm::VybratSoubor(const QString& paFiltr, const QString& paPripona) {
    // Named after the train list or the line it shows.
    const QFileInfo trat(QString::fromStdString(SouborVlaku_.empty() ? Vysledek_.SouborTrate : SouborVlaku_));
    return VybratSouborExportu(
        paFiltr, trat.fileName().isEmpty() ? QStringLiteral("grafikon") : trat.completeBaseName(), paPripona);
}

void TGrafikonForm::Zapsat(const QString& paSoubor, const QByteArray& paObsah) {
    const RZapisExportu v = ZapsatExport(paSoubor, paObsah);
    if (!v.Uspech)
        Hlaseni.Zprava(QString::fromStdString(v.Duvod)); // names the file and the reason
}

// Exports the part of the diagram in view, but at the size from the toolbar fields, not that of
// the window. The chooser's index 0 to 2 gives a scale of 1 to 3.
void TGrafikonForm::ExportovatPng() {
    const QString soubor = VybratSoubor(QStringLiteral("Obrázek PNG (*.png)|*.png"), QStringLiteral(".png"));
    if (!soubor.isEmpty())
        Zapsat(soubor, GrafikonPng(Plocha->Popis(), Plocha->Pohled(),
                                   QSize(sbSirka->value(), sbVyska->value()), cbMeritko->currentIndex() + 1));
}

void TGrafikonForm::ExportovatSvg() {
    const QString soubor =
        VybratSoubor(QStringLiteral("Vektorový obrázek SVG (*.svg)|*.svg"), QStringLiteral(".svg"));
    if (!soubor.isEmpty())
        Zapsat(soubor, GrafikonSvg(Plocha->Popis(), Plocha->Pohled(),
                                   QSize(sbSirka->value(), sbVyska->value()), windowTitle()));
}

// Builds the document in memory with the same drawing code as the printer, then hands the finished
// bytes to Zapsat.
void TGrafikonForm::ExportovatPdf() {
    const QString soubor = VybratSoubor(QStringLiteral("Dokument PDF (*.pdf)|*.pdf"), QStringLiteral(".pdf"));
    if (soubor.isEmpty())
        return;
    // The printed pages: header, the diagram split by time, the timetable.
    QByteArray obsah;
    QBuffer buffer(&obsah);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(windowTitle());
        pdf.setCreator(QStringLiteral("Jízdoměr"));
        pdf.setResolution(300);
        pdf.setPageLayout(RozvrzeniStrany());
        VykreslitTisk(pdf);
    }
    Zapsat(soubor, obsah);
}

// Writes the displayed run only, so for a train list a train has to be highlighted. The run is
// looked up after the file has been chosen, so the pointer is not held while the user is choosing.
void TGrafikonForm::ExportovatCsv() {
    const QString soubor =
        VybratSoubor(QStringLiteral("Jízdní řád CSV (*.csv)|*.csv"), QStringLiteral(".csv"));
    const RJizdaGrafikonu* j = ZobrazenaJizda();
    if (!soubor.isEmpty() && j)
        Zapsat(soubor, QByteArray::fromStdString(TabulkaCsv(*j, Oddelovac())));
}

// Shared by PDF export and printing, so both split the diagram over pages of the same size.
// Margins are 12 mm on each side.
QPageLayout TGrafikonForm::RozvrzeniStrany() const {
    return QPageLayout(QPageSize(cbPapir->currentIndex() == 1 ? QPageSize::A3 : QPageSize::A4),
                       cbOrientace->currentIndex() == 1 ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

// The values follow the field order of RHlavickaTisku. A Datum that is set is printed as it
// stands; otherwise today's date is formatted like "5. 3. 2024".
RHlavickaTisku TGrafikonForm::Hlavicka() const {
    return {QFileInfo(QString::fromStdString(Vysledek_.SouborTrate)).fileName(),
            QString::fromStdString(Vysledek_.Vlak),
            Datum.isEmpty()
                ? QLocale(QLocale::Czech).toString(QDate::currentDate(), QStringLiteral("d. M. yyyy"))
                : Datum};
}

// Prints the time window in view and returns the number of pages. A single run leaves tabulky
// unset, which asks for the timetable of every run; a list with no highlighted train passes a list
// that is set but empty.
int TGrafikonForm::VykreslitTisk(QPagedPaintDevice& paZarizeni) const {
    // A train list prints the timetable of its highlighted train only, not one of every train.
    std::optional<std::vector<size_t>> tabulky;
    if (Vlaky_) {
        tabulky.emplace();
        if (Plocha->Popis().Zvyraznena)
            tabulky->push_back(*Plocha->Popis().Zvyraznena);
    }
    return TisknoutGrafikon(paZarizeni, Plocha->Popis(), Plocha->Pohled(), Hlavicka(), tabulky);
}

// The page layout is set before the dialog is created, so the preview starts with the paper and
// orientation chosen in the toolbar. The drawing function captures this window and reads its state
// when called, so the window has to outlive the dialog.
QPrintPreviewDialog* TGrafikonForm::VytvoritNahled(QPrinter* paTiskarna) {
    paTiskarna->setPageLayout(RozvrzeniStrany());
    return VytvoritNahledTisku(paTiskarna, this, [this](QPrinter& paT) { VykreslitTisk(paT); });
}

void TGrafikonForm::Tisknout() {
    TisknoutSNahledem([this](QPrinter* paT) { return VytvoritNahled(paT); });
}
