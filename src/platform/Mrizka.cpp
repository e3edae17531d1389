#include "platform/Mrizka.h"

#include "platform/Rozhrani.h"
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

TUpravitelnaMrizka::TUpravitelnaMrizka(QWidget* paRodic) : TMrizka(paRodic) {
    PriznakyObsahu_ |= Qt::ItemIsEditable;
    setItemDelegate(new TDelegatMrizky(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void TUpravitelnaMrizka::NastavitRozmer(int paSloupcu, int paRadku) {
    if (QLineEdit* e = Editor())
        closeEditor(e, QAbstractItemDelegate::NoHint);
    clearContents();
    TMrizka::NastavitRozmer(paSloupcu, paRadku);
    // Every cell exists from the start, so that each can be edited.
    for (int r = 1; r < paRadku; ++r)
        for (int c = 1; c < paSloupcu; ++c)
            PripravitBunku(c, r);
    if (paSloupcu > 1 && paRadku > 1)
        setCurrentCell(1, 1);
}

bool TUpravitelnaMrizka::JeUpravitelna(int paSloupec, int paRadek) const {
    const QTableWidgetItem* b = item(paRadek, paSloupec);
    return b && (b->flags() & Qt::ItemIsEditable);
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
    // This runs inside the cell editor's text signal: what the handler (or the guard) has to say
    // is shown once the keystroke is over, never while the editor is on the stack.
    TOdkladZprav odklad;
    Chranit([&] { PriUpraveBunky(paSloupec, paRadek, paText); });
}
