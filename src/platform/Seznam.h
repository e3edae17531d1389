#pragma once
#include <QListWidget>
#include <QString>

// A list of one-line items for the tracks, platforms and halts of a dialog, one selectable at a
// time, with items of a fixed height.
class TSeznam : public QListWidget {
public:
    explicit TSeznam(QWidget* paRodic = nullptr);
    void Pridat(const QString& paText);
    void Vyprazdnit() { clear(); }
    int Pocet() const { return count(); }
    QString Text(int paIndex) const { return item(paIndex)->text(); }
    // The first selected item from the top, -1 when none is selected.
    int Vybrana() const;
    void Vybrat(int paIndex);
    void NastavitVyskuPolozky(int paVyska) { VyskaPolozky_ = paVyska; }

private:
    int VyskaPolozky_ = 13;
};
