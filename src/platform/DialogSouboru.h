#pragma once
// File open and save dialogs with a filter, an initial folder and a title.
#include <QString>
#include <QStringList>

class TDialogSouboru {
public:
    enum class TDruh { Otevrit, Ulozit };
    explicit TDialogSouboru(TDruh paDruh) : Druh(paDruh) {}

    // Shows the dialog (through the seam); True when the user chose a file, now in Soubor.
    bool Vykonat();
    // Filtr in the "Description|pattern|Description|pattern" form, as Qt name filters.
    QStringList FiltryQt() const;

    TDruh Druh;
    QString Filtr;
    QString PocatecniSlozka;
    QString Nadpis;
    QString Soubor; // the file offered on opening; the chosen one afterwards
};
