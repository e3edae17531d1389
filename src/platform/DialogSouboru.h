#pragma once
// File open and save dialogs with a filter, an initial folder and a title.
#include <QString>
#include <QStringList>

class TDialogSouboru {
public:
    enum class TDruh { Otevrit, Ulozit };
    explicit TDialogSouboru(TDruh paDruh) : Druh(paDruh) {}

    // Shows the dialog (through the seam); True when the user chose a file, now in Soubor. A save
    // dialog gives a name without a suffix the first pattern's one ("upraveno" → "upraveno.csv"),
    // so that the file shows in the open dialog of the same filter.
    bool Vykonat();
    QString SPriponouFiltru(const QString& paSoubor) const;
    // Filtr in the "Description|pattern|Description|pattern" form, as Qt name filters.
    QStringList FiltryQt() const;

    TDruh Druh;
    QString Filtr;
    QString PocatecniSlozka;
    QString Nadpis;
    QString Soubor; // the file offered on opening; the chosen one afterwards
};
