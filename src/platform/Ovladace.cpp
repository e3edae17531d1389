/*
 * Adapts Qt's edit, button, list, image and table widgets to callbacks and to simple calls by
 * index. Leaving a field or clicking a button runs the owner's handler inside Chranit; a button
 * may then close its TFormular with a result. TObrazek keeps its drawing in an image and repaints
 * from it, while TMrizka creates cell items on demand in PripravitBunku. The grid's own methods
 * take the column first, QTableWidget's take the row first.
 */
#include "platform/Ovladace.h"

#include "platform/Formular.h"
#include "platform/Strazce.h"

#include <QAction>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

// --- TPole ---

TPole::TPole(QWidget* paRodic) : QLineEdit(paRodic) {}

void TPole::focusOutEvent(QFocusEvent* paUdalost) {
    QLineEdit::focusOutEvent(paUdalost);
    // Switching to another window, opening a popup or using the menu bar does not count as leaving
    // the field, so no check runs then.
    switch (paUdalost->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::NoFocusReason:
        return;
    default:
        break;
    }
    // A check that puts the focus back into its field makes the field that had just got the focus
    // lose it again; that field is checked when the user leaves it, not from inside this check.
    static bool kontrolaBezi = false;
    if (!PriOpusteni || kontrolaBezi)
        return;
    // The flag is shared by all fields and stays set until odklad has been destroyed, so whatever
    // its destructor does still counts as part of the check.
    kontrolaBezi = true;
    {
        // The focus is still moving: the check's message is shown once the move is over.
        TOdkladZprav odklad;
        Chranit(PriOpusteni);
    }
    kontrolaBezi = false;
}

bool TPole::event(QEvent* paUdalost) {
    // An edit claims keys such as Ctrl+C for itself; a menu item of the window with that shortcut
    // comes first, except Copy over selected text and Undo or Redo of what was typed into the edit:
    // then the user means the text.
    auto* klavesa =
        paUdalost->type() == QEvent::ShortcutOverride ? static_cast<QKeyEvent*>(paUdalost) : nullptr;
    // Ctrl+C with text selected stays with the edit; with nothing selected it may go to a menu
    // item.
    const bool textu = klavesa && ((klavesa->matches(QKeySequence::Copy) && hasSelectedText()) ||
                                   (klavesa->matches(QKeySequence::Undo) && isUndoAvailable()) ||
                                   (klavesa->matches(QKeySequence::Redo) && isRedoAvailable()));
    if (klavesa && !textu) {
        const QKeySequence klavesy(klavesa->keyCombination());
        // Finds actions at any depth below the window; an action with a parent elsewhere is not
        // seen.
        const auto akce = window()->findChildren<QAction*>();
        for (const QAction* a : akce)
            if (a->isEnabled() && a->shortcuts().contains(klavesy)) {
                // Ignoring the override while reporting it as handled lets Qt go on to trigger the
                // shortcut instead of typing the key into the edit.
                paUdalost->ignore();
                return true;
            }
    }
    return QLineEdit::event(paUdalost);
}

// --- TPopsanePole ---

TPopsanePole::TPopsanePole(QWidget* paRodic) : TPole(paRodic), Popisek_(new QLabel(paRodic)) {
    // The label is a child of the field's parent, not of the field, so moving, resizing and
    // disabling have to be passed on to it by the handlers below. As its buddy, the field gets the
    // focus from the label's mnemonic.
    Popisek_->setBuddy(this);
}

void TPopsanePole::NastavitPopisek(const QString& paText, TPolohaPopisku paPoloha) {
    Popisek_->setText(paText);
    // Derived from the field's own name, which must therefore be set first: "vek" gives
    // "vek_popisek".
    Popisek_->setObjectName(objectName() + QStringLiteral("_popisek"));
    Poloha_ = paPoloha;
    Popisek_->adjustSize();
    UmistitPopisek();
}

void TPopsanePole::UmistitPopisek() {
    const QSize s = Popisek_->sizeHint();
    Popisek_->resize(s);
    // For a field at (100, 40) of height 21 and a 50×15 label, the left position is x = 50 less
    // the gap and y = 40 + 3 = 43.
    if (Poloha_ == TPolohaPopisku::Vlevo)
        Popisek_->move(x() - MezeraPopisku - s.width(), y() + (height() - s.height()) / 2);
    else
        Popisek_->move(x(), y() - MezeraPopisku - s.height());
}

void TPopsanePole::moveEvent(QMoveEvent* paUdalost) {
    TPole::moveEvent(paUdalost);
    UmistitPopisek();
}

void TPopsanePole::resizeEvent(QResizeEvent* paUdalost) {
    TPole::resizeEvent(paUdalost);
    UmistitPopisek();
}

void TPopsanePole::changeEvent(QEvent* paUdalost) {
    TPole::changeEvent(paUdalost);
    if (paUdalost->type() == QEvent::EnabledChange)
        Popisek_->setEnabled(isEnabled());
}

// --- TTlacitko ---

TTlacitko::TTlacitko(QWidget* paRodic) : QPushButton(paRodic) {
    connect(this, &QPushButton::clicked, this, [this] { Kliknuti(); });
}

void TTlacitko::Kliknuti() {
    bool dobehlo = false;
    Chranit([&] {
        if (PriKliknuti)
            PriKliknuti();
        // Not reached when the handler throws, and the form then stays open.
        dobehlo = true;
    });
    // Vysledek is read after the handler, which can thus set it to Zadny to keep the form open.
    if (!dobehlo || Vysledek == TVysledek::Zadny)
        return;
    if (auto* formular = dynamic_cast<TFormular*>(window()))
        formular->NastavitModalniVysledek(Vysledek);
}

// --- TSeznamVoleb ---

TSeznamVoleb::TSeznamVoleb(QWidget* paRodic) : QListWidget(paRodic) {
    // Qt then takes one item's size for all, so every item must have the same height; Pridat and
    // NastavitVyskuPolozky keep to that.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TSeznamVoleb::Pridat(const QString& paText, bool paZaskrtnuto) {
    // Constructing the item with the list as its parent appends it and gives the list ownership.
    auto* polozka = new QListWidgetItem(paText, this);
    polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    polozka->setCheckState(paZaskrtnuto ? Qt::Checked : Qt::Unchecked);
    polozka->setSizeHint(QSize(0, VyskaPolozky_));
}

QString TSeznamVoleb::Text(int paIndex) const {
    // The index must lie between 0 and count() - 1, here and in the two methods below: item()
    // returns nullptr outside that range.
    return item(paIndex)->text();
}

bool TSeznamVoleb::Zaskrtnuto(int paIndex) const {
    return item(paIndex)->checkState() == Qt::Checked;
}

void TSeznamVoleb::NastavitZaskrtnuti(int paIndex, bool paZaskrtnuto) {
    item(paIndex)->setCheckState(paZaskrtnuto ? Qt::Checked : Qt::Unchecked);
}

void TSeznamVoleb::NastavitVyskuPolozky(int paVyska) {
    VyskaPolozky_ = paVyska;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, paVyska));
}

// --- TObrazek ---

TObrazek::TObrazek(QWidget* paRodic) : QWidget(paRodic) {}

TPlatno& TObrazek::Platno() {
    // The surface is made on first use with the size the widget has then; a later resize does not
    // change it until Vycistit drops it.
    if (Obraz_.isNull()) {
        // A zero width or height would give a null image, so a 0×0 widget gets a 1×1 one.
        Obraz_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        Obraz_.fill(Qt::white);
        Platno_ = std::make_unique<TPlatno>(&Obraz_);
    }
    update(); // whoever asks for the surface is about to draw on it
    return *Platno_;
}

void TObrazek::Vycistit() {
    // The surface was built on a pointer to Obraz_, so it goes first. References obtained from
    // Platno() end here.
    Platno_.reset();
    Obraz_ = QImage();
    update();
}

void TObrazek::paintEvent(QPaintEvent*) {
    if (Obraz_.isNull())
        return;
    Chranit([&] {
        QPainter p(this);
        p.drawImage(0, 0, Obraz_);
    });
}

// --- TMrizka ---

TMrizka::TMrizka(QWidget* paRodic) : QTableWidget(paRodic) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lets columns and rows be narrower than the minimum the style would impose.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    NastavitSirkuSloupcu(SirkaSloupce_);
    NastavitVyskuRadku(VyskaRadku_);
}

void TMrizka::NastavitRozmer(int paSloupcu, int paRadku) {
    setColumnCount(paSloupcu);
    setRowCount(paRadku);
    for (int c = 0; c < paSloupcu; ++c)
        setColumnWidth(c, SirkaSloupce_);
    for (int r = 0; r < paRadku; ++r)
        setRowHeight(r, VyskaRadku_);
    // Only the headings get items here: 4 columns and 3 rows make 6, as the corner is visited
    // twice but created once. Cells that remain from a previous size keep their texts.
    for (int c = 0; c < paSloupcu; ++c)
        PripravitBunku(c, 0);
    for (int r = 0; r < paRadku; ++r)
        PripravitBunku(0, r);
}

QTableWidgetItem* TMrizka::PripravitBunku(int paSloupec, int paRadek) {
    if (paSloupec < 0 || paRadek < 0 || paSloupec >= columnCount() || paRadek >= rowCount())
        return nullptr;
    QTableWidgetItem* b = item(paRadek, paSloupec);
    if (!b) {
        b = new QTableWidgetItem;
        // The table takes ownership of the item.
        setItem(paRadek, paSloupec, b);
    }
    if (paSloupec == 0 || paRadek == 0) {
        // The heading row and column stay put and cannot be selected.
        b->setFlags(Qt::ItemIsEnabled);
        b->setBackground(palette().button());
    } else {
        // A derived grid widens these flags, as TUpravitelnaMrizka does to make its cells
        // editable. They are set again on every call.
        b->setFlags(PriznakyObsahu_);
    }
    return b;
}

QString TMrizka::Bunka(int paSloupec, int paRadek) const {
    const QTableWidgetItem* b = item(paRadek, paSloupec);
    // A cell that was never filled and one outside the grid both read as empty.
    return b ? b->text() : QString();
}

void TMrizka::NastavitBunku(int paSloupec, int paRadek, const QString& paText) {
    // Text for a cell outside the grid is dropped silently.
    if (QTableWidgetItem* b = PripravitBunku(paSloupec, paRadek))
        b->setText(paText);
}

void TMrizka::NastavitSirkuSloupcu(int paSirka) {
    // Remembered for the next NastavitRozmer; the loop below applies it to the columns that
    // already exist.
    SirkaSloupce_ = paSirka;
    horizontalHeader()->setDefaultSectionSize(paSirka);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, paSirka);
}

void TMrizka::NastavitVyskuRadku(int paVyska) {
    VyskaRadku_ = paVyska;
    verticalHeader()->setDefaultSectionSize(paVyska);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, paVyska);
}
