#include "result/fGrafikon.h"

#include "grafikon/clExportGrafikonu.h"
#include "grafikon/clTabulkaJizdy.h"
#include "grafikon/clZapisExportu.h"
#include "platform/DialogSouboru.h"
#include "platform/clHlaseni.h"
#include "result/NahledTisku.h"
#include "result/PlochaGrafikonu.h"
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

namespace {

constexpr int Den = 24 * 3600;

int SekundyDne(const QTime& paCas) {
    return paCas.msecsSinceStartOfDay() / 1000;
}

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

TGrafikonForm::TGrafikonForm(QWidget* paRodic) : QMainWindow(paRodic) {
    setObjectName(QStringLiteral("GrafikonForm"));
    setWindowTitle(QStringLiteral("Grafikon"));
    resize(1100, 720);

    auto* delic = new QSplitter(Qt::Vertical, this);
    Plocha = new TPlochaGrafikonu(delic);
    tblJizdniRad = new QTableWidget(delic);
    tblJizdniRad->setObjectName(QStringLiteral("tblJizdniRad"));
    tblJizdniRad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblJizdniRad->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblJizdniRad->verticalHeader()->setVisible(false);
    delic->addWidget(Plocha);
    delic->addWidget(tblJizdniRad);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    setCentralWidget(delic);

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
    nastroje->addWidget(new QLabel(QStringLiteral(" Odjezd v "), nastroje));
    tedOdjezd = PoleCasu(nastroje, "tedOdjezd");
    tedOdjezd->setToolTip(QStringLiteral("Čas dne, kdy vlak odjíždí z první dopravny"));
    nastroje->addWidget(tedOdjezd);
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
    cbPapir->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    vystup->addWidget(cbPapir);
    cbOrientace = new QComboBox(vystup);
    cbOrientace->setObjectName(QStringLiteral("cbOrientace"));
    cbOrientace->addItems({QStringLiteral("na šířku"), QStringLiteral("na výšku")});
    vystup->addWidget(cbOrientace);
    vystup->addSeparator();
    vystup->addWidget(new QLabel(QStringLiteral(" Obrázek "), vystup));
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
}

void TGrafikonForm::NastavitVysledek(const RVysledekJizdy& paVysledek) {
    Vysledek_ = paVysledek;
    for (RJizdaGrafikonu& j : Vysledek_.Popis.Jizdy)
        j.Pocatek = SekundyDne(tedOdjezd->time());
    const QString soubor = QFileInfo(QString::fromStdString(Vysledek_.SouborTrate)).fileName();
    setWindowTitle(soubor.isEmpty() ? QStringLiteral("Grafikon") : QStringLiteral("Grafikon – ") + soubor);
    Plocha->NastavitPopis(Vysledek_.Popis);
    ObnovitTabulku();
    ObnovitCasy();
}

void TGrafikonForm::ZmenitOdjezd() {
    const int novy = SekundyDne(tedOdjezd->time());
    if (Vysledek_.Popis.Jizdy.empty())
        return;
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

void TGrafikonForm::ObnovitCasy() {
    tedOd->setTime(CasZeSekund(Plocha->Pohled().OdCasu));
    tedDo->setTime(CasZeSekund(Plocha->Pohled().DoCasu));
}

void TGrafikonForm::ObnovitTabulku() {
    const std::vector<std::string> zahlavi = ZahlaviTabulky();
    std::vector<RRadekTabulky> radky;
    if (!Vysledek_.Popis.Jizdy.empty())
        radky = RadkyTabulky(Vysledek_.Popis.Jizdy.front(), Oddelovac());
    tblJizdniRad->clear();
    tblJizdniRad->setColumnCount(static_cast<int>(zahlavi.size()));
    tblJizdniRad->setRowCount(static_cast<int>(radky.size()));
    QStringList nadpisy;
    for (const std::string& z : zahlavi)
        nadpisy << QString::fromStdString(z);
    tblJizdniRad->setHorizontalHeaderLabels(nadpisy);
    for (int r = 0; r < static_cast<int>(radky.size()); ++r) {
        const RRadekTabulky& z = radky[static_cast<size_t>(r)];
        const std::string pole[] = {z.Nazev,  z.Druh,  z.Km,         z.Prijezd,
                                    z.Odjezd, z.Pobyt, z.PrijezdDne, z.OdjezdDne};
        for (int s = 0; s < 8; ++s) {
            auto* bunka = new QTableWidgetItem(QString::fromStdString(pole[s]));
            if (s >= 2)
                bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblJizdniRad->setItem(r, s, bunka);
        }
    }
    tblJizdniRad->resizeColumnsToContents();
}

void TGrafikonForm::Prizpusobit() {
    Plocha->Prizpusobit();
    ObnovitCasy();
}

void TGrafikonForm::ZobrazitCasoveOkno() {
    double od = SekundyDne(tedOd->time()), doCasu = SekundyDne(tedDo->time());
    if (doCasu <= od)
        doCasu += Den; // over midnight
    // A window after midnight belongs to the day the run reaches, when it reaches it.
    if (!Vysledek_.Popis.Jizdy.empty()) {
        const RJizdaGrafikonu& j = Vysledek_.Popis.Jizdy.front();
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

void TGrafikonForm::KopirovatTabulku() {
    std::vector<RRadekTabulky> radky;
    if (!Vysledek_.Popis.Jizdy.empty())
        radky = RadkyTabulky(Vysledek_.Popis.Jizdy.front(), Oddelovac());
    // Selected rows only, when there are some.
    const QModelIndexList vybrane = tblJizdniRad->selectionModel()->selectedRows();
    if (!vybrane.isEmpty()) {
        std::vector<int> cisla;
        for (const QModelIndex& i : vybrane)
            cisla.push_back(i.row());
        std::sort(cisla.begin(), cisla.end());
        std::vector<RRadekTabulky> vyber;
        for (int c : cisla)
            if (c >= 0 && static_cast<size_t>(c) < radky.size())
                vyber.push_back(radky[static_cast<size_t>(c)]);
        radky = std::move(vyber);
    }
    QApplication::clipboard()->setText(QString::fromStdString(TabulkaJakoText(radky)));
}

QString TGrafikonForm::VybratSoubor(const QString& paFiltr, const QString& paPripona) {
    TDialogSouboru dialog(TDialogSouboru::TDruh::Ulozit);
    dialog.Filtr = paFiltr;
    dialog.Nadpis = QStringLiteral("Uložit");
    const QFileInfo trat(QString::fromStdString(Vysledek_.SouborTrate));
    dialog.Soubor =
        (trat.fileName().isEmpty() ? QStringLiteral("grafikon") : trat.completeBaseName()) + paPripona;
    if (!dialog.Vykonat())
        return {};
    QString soubor = dialog.Soubor;
    if (QFileInfo(soubor).suffix().isEmpty())
        soubor += paPripona;
    return soubor;
}

void TGrafikonForm::Zapsat(const QString& paSoubor, const QByteArray& paObsah) {
    const RZapisExportu v = ZapsatExport(paSoubor, paObsah);
    if (!v.Uspech)
        Hlaseni.Zprava(QString::fromStdString(v.Duvod)); // names the file and the reason
}

void TGrafikonForm::ExportovatPng() {
    const QString soubor = VybratSoubor(QStringLiteral("Obrázek PNG (*.png)|*.png"), QStringLiteral(".png"));
    if (!soubor.isEmpty())
        Zapsat(soubor, GrafikonPng(Vysledek_.Popis, Plocha->Pohled(),
                                   QSize(sbSirka->value(), sbVyska->value()), cbMeritko->currentIndex() + 1));
}

void TGrafikonForm::ExportovatSvg() {
    const QString soubor =
        VybratSoubor(QStringLiteral("Vektorový obrázek SVG (*.svg)|*.svg"), QStringLiteral(".svg"));
    if (!soubor.isEmpty())
        Zapsat(soubor, GrafikonSvg(Vysledek_.Popis, Plocha->Pohled(),
                                   QSize(sbSirka->value(), sbVyska->value()), windowTitle()));
}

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

void TGrafikonForm::ExportovatCsv() {
    const QString soubor =
        VybratSoubor(QStringLiteral("Jízdní řád CSV (*.csv)|*.csv"), QStringLiteral(".csv"));
    if (!soubor.isEmpty() && !Vysledek_.Popis.Jizdy.empty())
        Zapsat(soubor, QByteArray::fromStdString(TabulkaCsv(Vysledek_.Popis.Jizdy.front(), Oddelovac())));
}

QPageLayout TGrafikonForm::RozvrzeniStrany() const {
    return QPageLayout(QPageSize(cbPapir->currentIndex() == 1 ? QPageSize::A3 : QPageSize::A4),
                       cbOrientace->currentIndex() == 1 ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

RHlavickaTisku TGrafikonForm::Hlavicka() const {
    return {QFileInfo(QString::fromStdString(Vysledek_.SouborTrate)).fileName(),
            QString::fromStdString(Vysledek_.Vlak),
            Datum.isEmpty()
                ? QLocale(QLocale::Czech).toString(QDate::currentDate(), QStringLiteral("d. M. yyyy"))
                : Datum};
}

int TGrafikonForm::VykreslitTisk(QPagedPaintDevice& paZarizeni) const {
    return TisknoutGrafikon(paZarizeni, Vysledek_.Popis, Plocha->Pohled(), Hlavicka());
}

QPrintPreviewDialog* TGrafikonForm::VytvoritNahled(QPrinter* paTiskarna) {
    paTiskarna->setPageLayout(RozvrzeniStrany());
    return VytvoritNahledTisku(paTiskarna, this, [this](QPrinter& paT) { VykreslitTisk(paT); });
}

void TGrafikonForm::Tisknout() {
    TisknoutSNahledem([this](QPrinter* paT) { return VytvoritNahled(paT); });
}
