#pragma once
// An editable grid of texts: row 0 and column 0 are fixed headings, every other cell takes text.
// While a cell is being edited, PriUpraveBunky runs at every change the user makes to its text
// (each keystroke), with the cell's column, row and the new text; the owner stores it at once.
// Messages it shows wait until the keystroke is over (TOdkladZprav); it asks no questions.
#include "platform/Ovladace.h"

#include <functional>

#include <QLineEdit>
#include <QPointer>

class TUpravitelnaMrizka : public TMrizka {
public:
    explicit TUpravitelnaMrizka(QWidget* paRodic = nullptr);

    // A grid of this size with every cell empty; the first row and column are headings.
    void NastavitRozmer(int paSloupcu, int paRadku) override;
    bool JeUpravitelna(int paSloupec, int paRadek) const;

    // Opens the editor of a cell as a double click would; nullptr for a heading or a cell outside.
    QLineEdit* UpravovatBunku(int paSloupec, int paRadek);
    // The editor of the cell being edited, nullptr when no cell is being edited.
    QLineEdit* Editor() const { return Editor_.data(); }

    std::function<void(int paSloupec, int paRadek, const QString& paText)> PriUpraveBunky;

protected:
    void closeEditor(QWidget* paEditor, QAbstractItemDelegate::EndEditHint paRada) override;

private:
    friend class TDelegatMrizky;
    void OhlasitUpravu(int paSloupec, int paRadek, const QString& paText);

    QPointer<QLineEdit> Editor_;
};
