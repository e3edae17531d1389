/*
 * Fills a single-selection list and finds or sets its selected row by index.
 */
#include "platform/Seznam.h"

TSeznam::TSeznam(QWidget* paRodic) : QListWidget(paRodic) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TSeznam::Pridat(const QString& paText) {
    auto* polozka = new QListWidgetItem(paText, this);
    // The height is fixed at this moment, so NastavitVyskuPolozky affects only items added
    // afterwards.
    polozka->setSizeHint(QSize(0, VyskaPolozky_));
}

int TSeznam::Vybrana() const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            return i;
    return -1;
}

void TSeznam::Vybrat(int paIndex) {
    clearSelection();
    // An index outside the list, such as -1, just leaves nothing selected.
    if (paIndex >= 0 && paIndex < count()) {
        setCurrentRow(paIndex);
        item(paIndex)->setSelected(true);
    }
}
