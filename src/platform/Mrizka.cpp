#include "platform/Mrizka.h"

#include "platform/Strazce.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

// Gives every cell a plain line edit and reports each change the user makes to its text.
class TDelegatMrizky : public QStyledItemDelegate {
public:
    explicit TDelegatMrizky(TUpravitelnaMrizka* paMrizka) : QStyledItemDelegate(paMrizka), Mrizka(paMrizka) {}

    QWidget* createEditor(QWidget* paRodic, const QStyleOptionViewItem&,
                          const QModelIndex& paIndex) const override {
        auto* editor = new QLineEdit(paRodic);
        editor->setFrame(false);
        editor->setObjectName(QStringLiteral("editorBunky"));
        const int sloupec = paIndex.column(), radek = paIndex.row();
        TUpravitelnaMrizka* mrizka = Mrizka;
        // textEdited, not textChanged: filling the editor from the cell is not a change of the user.
        QObject::connect(editor, &QLineEdit::textEdited, editor, [mrizka, sloupec, radek](const QString& t) {
            mrizka->OhlasitUpravu(sloupec, radek, t);
        });
        Mrizka->Editor_ = editor;
        return editor;
    }

private:
    TUpravitelnaMrizka* Mrizka;
};

TUpravitelnaMrizka::TUpravitelnaMrizka(QWidget* paRodic) : QTableWidget(paRodic) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setItemDelegate(new TDelegatMrizky(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    NastavitSirkuSloupcu(SirkaSloupce_);
    NastavitVyskuRadku(VyskaRadku_);
}

void TUpravitelnaMrizka::NastavitRozmer(int paSloupcu, int paRadku) {
    if (QLineEdit* e = Editor())
        closeEditor(e, QAbstractItemDelegate::NoHint);
    clearContents();
    setColumnCount(paSloupcu);
    setRowCount(paRadku);
    for (int c = 0; c < paSloupcu; ++c)
        setColumnWidth(c, SirkaSloupce_);
    for (int r = 0; r < paRadku; ++r)
        setRowHeight(r, VyskaRadku_);
    for (int r = 0; r < paRadku; ++r)
        for (int c = 0; c < paSloupcu; ++c)
            PripravitBunku(c, r);
    if (paSloupcu > 1 && paRadku > 1)
        setCurrentCell(1, 1);
}

QTableWidgetItem* TUpravitelnaMrizka::PripravitBunku(int paSloupec, int paRadek) {
    if (paSloupec < 0 || paRadek < 0 || paSloupec >= columnCount() || paRadek >= rowCount())
        return nullptr;
    QTableWidgetItem* b = item(paRadek, paSloupec);
    if (!b) {
        b = new QTableWidgetItem;
        setItem(paRadek, paSloupec, b);
    }
    if (paSloupec == 0 || paRadek == 0) {
        b->setFlags(Qt::ItemIsEnabled);
        b->setBackground(palette().button());
    } else {
        b->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    return b;
}

bool TUpravitelnaMrizka::JeUpravitelna(int paSloupec, int paRadek) const {
    const QTableWidgetItem* b = item(paRadek, paSloupec);
    return b && (b->flags() & Qt::ItemIsEditable);
}

QString TUpravitelnaMrizka::Bunka(int paSloupec, int paRadek) const {
    const QTableWidgetItem* b = item(paRadek, paSloupec);
    return b ? b->text() : QString();
}

void TUpravitelnaMrizka::NastavitBunku(int paSloupec, int paRadek, const QString& paText) {
    if (QTableWidgetItem* b = PripravitBunku(paSloupec, paRadek))
        b->setText(paText);
}

void TUpravitelnaMrizka::NastavitSirkuSloupcu(int paSirka) {
    SirkaSloupce_ = paSirka;
    horizontalHeader()->setDefaultSectionSize(paSirka);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, paSirka);
}

void TUpravitelnaMrizka::NastavitVyskuRadku(int paVyska) {
    VyskaRadku_ = paVyska;
    verticalHeader()->setDefaultSectionSize(paVyska);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, paVyska);
}

QLineEdit* TUpravitelnaMrizka::UpravovatBunku(int paSloupec, int paRadek) {
    if (!JeUpravitelna(paSloupec, paRadek))
        return nullptr;
    if (QLineEdit* e = Editor())
        closeEditor(e, QAbstractItemDelegate::NoHint);
    setCurrentCell(paRadek, paSloupec);
    editItem(item(paRadek, paSloupec));
    return Editor();
}

void TUpravitelnaMrizka::closeEditor(QWidget* paEditor, QAbstractItemDelegate::EndEditHint paRada) {
    if (paEditor == Editor_.data())
        Editor_.clear();
    QTableWidget::closeEditor(paEditor, paRada);
}

void TUpravitelnaMrizka::OhlasitUpravu(int paSloupec, int paRadek, const QString& paText) {
    if (!PriUpraveBunky)
        return;
    Chranit([&] { PriUpraveBunky(paSloupec, paRadek, paText); });
}
