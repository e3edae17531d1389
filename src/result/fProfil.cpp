/*
 * Draws a speed profile and explains the section under the pointer or the one last clicked. The
 * drawing area finds the section by position and reports it through callbacks; the form turns it
 * into text and passes the limits of a selected section on to its own listener. Sections are
 * identified by their index in the current description, so a new description drops the old
 * indices. Printing and the image exports draw from that same description.
 */
#include "result/fProfil.h"

#include "grafikon/clZapisExportu.h"
#include "platform/clHlaseni.h"
#include "result/NahledTisku.h"
#include "result/SouborExportu.h"

#include <memory>

#include <QAction>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

// Mouse tracking makes move events arrive with no button pressed; without it hovering would not
// update the explanation.
TPlochaProfilu::TPlochaProfilu(QWidget* paRodic) : QWidget(paRodic) {
    setObjectName(QStringLiteral("PlochaProfilu"));
    setMouseTracking(true);
    setMinimumSize(300, 200);
}

// Both indices refer to the sections of the old description and could be wrong or out of range in
// the new one, so they are cleared with it.
void TPlochaProfilu::NastavitPopis(const RPopisProfilu& paPopis) {
    Popis_ = paPopis;
    Vybrany.reset();
    PodUkazatelem.reset();
    update();
}

// Draws into the full widget rectangle. The hit tests below pass the same rectangle to
// NajitUsekProfilu; if one changes, the others have to follow, or the pointer would find a
// different section than the one drawn there.
void TPlochaProfilu::paintEvent(QPaintEvent*) {
    QPainter malir(this);
    KresliProfil(malir, Popis_, QRectF(rect()), Vybrany);
}

// Reports only a change of section, not every movement. Leaving a section for a place without one
// is a change too and is reported as nullopt.
void TPlochaProfilu::mouseMoveEvent(QMouseEvent* paUdalost) {
    const std::optional<size_t> u = NajitUsekProfilu(Popis_, QRectF(rect()), paUdalost->position());
    if (u != PodUkazatelem) {
        PodUkazatelem = u;
        if (PriNajeti)
            PriNajeti(u);
    }
}

// A left click outside every section keeps the current selection. Vybrany is set before the
// callback runs, so the listener already sees the new selection.
void TPlochaProfilu::mousePressEvent(QMouseEvent* paUdalost) {
    if (paUdalost->button() != Qt::LeftButton)
        return;
    const std::optional<size_t> u = NajitUsekProfilu(Popis_, QRectF(rect()), paUdalost->position());
    if (!u)
        return;
    Vybrany = u;
    update();
    if (PriVyberu)
        PriVyberu(*u);
}

// Looks up the tooltip text at the moment it is requested, because it depends on the position
// inside the widget. Everything else has to go on to QWidget::event, which dispatches painting and
// mouse events to the handlers above.
bool TPlochaProfilu::event(QEvent* paUdalost) {
    if (paUdalost->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(paUdalost);
        const std::optional<size_t> u = NajitUsekProfilu(Popis_, QRectF(rect()), h->pos());
        if (u)
            QToolTip::showText(h->globalPos(), TextUsekuProfilu(Popis_.Useky[*u]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(paUdalost);
}

// Places the profile above its explanation and wires the area's callbacks to the form, then shows
// the hint, as no section is known yet.
TProfilForm::TProfilForm(QWidget* paRodic) : QMainWindow(paRodic) {
    setObjectName(QStringLiteral("ProfilForm"));
    setWindowTitle(QStringLiteral("Rychlostní profil"));
    resize(1000, 560);

    auto* stred = new QWidget(this);
    auto* sloupec = new QVBoxLayout(stred);
    Plocha = new TPlochaProfilu(stred);
    lblVysvetleni = new QLabel(stred);
    lblVysvetleni->setObjectName(QStringLiteral("lblVysvetleni"));
    lblVysvetleni->setWordWrap(true);
    lblVysvetleni->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for three lines is reserved so that the profile above does not change height whenever a
    // text of up to three lines replaces another.
    lblVysvetleni->setMinimumHeight(3 * lblVysvetleni->fontMetrics().lineSpacing());
    lblVysvetleni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sloupec->addWidget(Plocha, 1);
    sloupec->addWidget(lblVysvetleni);
    setCentralWidget(stred);
    // When the pointer is over no section, the text returns to the selected one, or to the hint if
    // nothing is selected.
    Plocha->PriNajeti = [this](std::optional<size_t> u) { Ukazat(u ? u : Plocha->Vybrany); };
    Plocha->PriVyberu = [this](size_t u) { Vybrat(u); };

    auto akce = [this](const char* paJmeno, const QString& paText, const QKeySequence& paZkratka,
                       void (TProfilForm::*paObsluha)()) {
        auto* a = new QAction(paText, this);
        a->setObjectName(QString::fromLatin1(paJmeno));
        a->setShortcut(paZkratka);
        connect(a, &QAction::triggered, this, paObsluha);
        return a;
    };
    acTisk = akce("acTisk", QStringLiteral("&Tisk…"), QKeySequence::Print, &TProfilForm::Tisknout);
    acPng = akce("acPng", QStringLiteral("Uložit jako &PNG…"), {}, &TProfilForm::ExportovatPng);
    acSvg = akce("acSvg", QStringLiteral("Uložit jako &SVG…"), {}, &TProfilForm::ExportovatSvg);
    acPdf = akce("acPdf", QStringLiteral("Uložit jako P&DF…"), {}, &TProfilForm::ExportovatPdf);
    QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->addActions({acTisk, acPng, acSvg, acPdf});
    soubor->addSeparator();
    QAction* zavrit = soubor->addAction(QStringLiteral("&Zavřít"), this, &QWidget::close);
    zavrit->setShortcut(QKeySequence::Close);
    QToolBar* nastroje = addToolBar(QStringLiteral("Profil"));
    nastroje->setObjectName(QStringLiteral("tbProfil"));
    nastroje->addActions({acTisk, acPng, acSvg, acPdf});
    Ukazat(std::nullopt);
}

// The new description clears the selection, so the explanation goes back to the hint. The path
// serves only to suggest a name for exported files.
void TProfilForm::NastavitProfil(const RPopisProfilu& paPopis, const std::string& paSouborTrate) {
    SouborTrate_ = paSouborTrate;
    Plocha->NastavitPopis(paPopis);
    Ukazat(std::nullopt);
}

// Selects a section, or none for nullopt or an index out of range. It writes Vybrany directly and
// does not call the area's PriVyberu, so a click that leads here does not loop. PriVyberuUseku
// gets the section's start and end, and is not called when the selection is cleared.
void TProfilForm::Vybrat(std::optional<size_t> paUsek) {
    if (paUsek && *paUsek >= Plocha->Popis().Useky.size())
        paUsek.reset();
    Plocha->Vybrany = paUsek;
    Plocha->update();
    Ukazat(paUsek);
    if (paUsek && PriVyberuUseku) {
        const RVysvetleniUseku& e = Plocha->Popis().Useky[*paUsek].Vysvetleni;
        PriVyberuUseku(e.Zacatek, e.Konec);
    }
}

// Changes only the text, never the selection, so it serves hovering as well.
void TProfilForm::Ukazat(std::optional<size_t> paUsek) {
    if (paUsek && *paUsek < Plocha->Popis().Useky.size())
        lblVysvetleni->setText(TextUsekuProfilu(Plocha->Popis().Useky[*paUsek]));
    else
        lblVysvetleni->setText(
            QStringLiteral("Ukažte na úsek jízdy: zde se vypíše, co v něm omezuje rychlost a co vlak dělá."));
}

// The suffix keeps the suggestion apart from other exports of the same line: a line file
// "trat.xml" gives "trat_profil", an unsaved line just "profil".
QString TProfilForm::VybratSoubor(const QString& paFiltr, const QString& paPripona) {
    const QFileInfo trat(QString::fromStdString(SouborTrate_));
    return VybratSouborExportu(paFiltr,
                               trat.fileName().isEmpty()
                                   ? QStringLiteral("profil")
                                   : trat.completeBaseName() + QStringLiteral("_profil"),
                               paPripona);
}

void TProfilForm::Zapsat(const QString& paSoubor, const QByteArray& paObsah) {
    const RZapisExportu v = ZapsatExport(paSoubor, paObsah);
    // Both values go into one call of arg, which replaces them in a single pass; with two chained
    // calls a "%2" inside the file name would be taken for a placeholder.
    if (!v.Uspech)
        Hlaseni.Zprava(QStringLiteral("Soubor %1 se nepodařilo uložit: %2.")
                           .arg(paSoubor, QString::fromStdString(v.Duvod)));
}

// Uses the current size of the drawing area at double scale, so resizing the window changes the
// proportions of the image. The SVG export takes the same size.
void TProfilForm::ExportovatPng() {
    const QString soubor = VybratSoubor(QStringLiteral("Obrázek PNG (*.png)|*.png"), QStringLiteral(".png"));
    if (!soubor.isEmpty())
        Zapsat(soubor, ProfilPng(Plocha->Popis(), Plocha->size(), 2));
}

void TProfilForm::ExportovatSvg() {
    const QString soubor =
        VybratSoubor(QStringLiteral("Vektorový obrázek SVG (*.svg)|*.svg"), QStringLiteral(".svg"));
    if (!soubor.isEmpty())
        Zapsat(soubor, ProfilSvg(Plocha->Popis(), Plocha->size(), windowTitle()));
}

void TProfilForm::ExportovatPdf() {
    const QString soubor = VybratSoubor(QStringLiteral("Dokument PDF (*.pdf)|*.pdf"), QStringLiteral(".pdf"));
    // A landscape A4 page in points.
    if (!soubor.isEmpty())
        Zapsat(soubor, ProfilPdf(Plocha->Popis(), QSizeF(842, 595), windowTitle()));
}

// Draws the profile on one page and returns 1, or 0 when painting on the device could not be
// started. The selected section is passed along, so it is marked as on the screen.
int TProfilForm::VykreslitTisk(QPagedPaintDevice& paZarizeni) const {
    QPainter malir(&paZarizeni);
    if (!malir.isActive())
        return 0;
    const QRect strana = malir.viewport();
    // Laid out as on a screen of 1000 pixels across, then scaled onto the page.
    const double meritko = strana.width() / 1000.0;
    malir.scale(meritko, meritko);
    KresliProfil(malir, Plocha->Popis(), QRectF(0, 0, 1000, strana.height() / meritko), Plocha->Vybrany);
    return 1;
}

// Sets landscape before the dialog is created and leaves the printer's paper size as it is. The
// drawing function reads this form when called, so the form has to outlive the dialog.
QPrintPreviewDialog* TProfilForm::VytvoritNahled(QPrinter* paTiskarna) {
    paTiskarna->setPageOrientation(QPageLayout::Landscape);
    return VytvoritNahledTisku(paTiskarna, this, [this](QPrinter& paT) { VykreslitTisk(paT); });
}

void TProfilForm::Tisknout() {
    TisknoutSNahledem([this](QPrinter* paT) { return VytvoritNahled(paT); });
}
