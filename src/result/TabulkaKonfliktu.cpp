/*
 * Lists conflicts as read-only rows and reports the one picked through PriVyberu. Nastavit stores
 * each conflict's index in the first cell of its row, and the selection handler reads it back from
 * there, so the callback gets a position in the list last set.
 */
#include "result/TabulkaKonfliktu.h"

#include "grafikon/clTabulkaJizdy.h"
#include "platform/Strazce.h"

#include <QHeaderView>

TTabulkaKonfliktu::TTabulkaKonfliktu(QWidget* paRodic) : QTableWidget(paRodic) {
    setObjectName(QStringLiteral("tblKonflikty"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    setColumnCount(4);
    setHorizontalHeaderLabels({QStringLiteral("Konflikt"), QStringLiteral("Vlaky"), QStringLiteral("Místo"),
                               QStringLiteral("Čas")});
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        Chranit([this] {
            const QList<QTableWidgetItem*> vybrane = selectedItems();
            if (vybrane.isEmpty() || !PriVyberu)
                return;
            // The first selected item may lie in any column, while the index is stored only in
            // column 0.
            PriVyberu(static_cast<size_t>(item(vybrane.front()->row(), 0)->data(Qt::UserRole).toULongLong()));
        });
    });
}

QString TTabulkaKonfliktu::TextCasu(const RZnackaKonfliktu& paKonflikt) {
    const QString od = QString::fromStdString(DenniCas(0, paKonflikt.OdCasu));
    // An end equal to the start, or before it, leaves the start alone; a dash appears only for a
    // real span.
    if (paKonflikt.DoCasu <= paKonflikt.OdCasu)
        return od;
    return od + QStringLiteral(" – ") + QString::fromStdString(DenniCas(0, paKonflikt.DoCasu));
}

void TTabulkaKonfliktu::Nastavit(const std::vector<RZnackaKonfliktu>& paKonflikty) {
    // Blocks this table's signals until the method returns, so clearing the selection and
    // replacing rows does not reach PriVyberu.
    const QSignalBlocker tiseji(this); // a new list is no pick
    clearSelection();
    setRowCount(static_cast<int>(paKonflikty.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const RZnackaKonfliktu& k = paKonflikty[static_cast<size_t>(r)];
        const QString pole[] = {QString::fromStdString(k.Druh), QString::fromStdString(k.Vlaky),
                                QString::fromStdString(k.Misto), TextCasu(k)};
        for (int s = 0; s < 4; ++s) {
            auto* bunka = new QTableWidgetItem(pole[s]);
            bunka->setToolTip(QString::fromStdString(k.Zprava));
            if (s == 0)
                bunka->setData(Qt::UserRole, static_cast<qulonglong>(r));
            // The table takes ownership of the cell and deletes the one it replaces.
            setItem(r, s, bunka);
        }
    }
    resizeColumnsToContents();
}
