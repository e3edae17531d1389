/*
 * Runs a save dialog whose Soubor field carries the offered name in and the chosen one out.
 */
#include "result/SouborExportu.h"

#include "platform/DialogSouboru.h"

#include <QFileInfo>

QString VybratSouborExportu(const QString& paFiltr, const QString& paNazev, const QString& paPripona) {
    TDialogSouboru dialog(TDialogSouboru::TDruh::Ulozit);
    dialog.Filtr = paFiltr;
    dialog.Nadpis = QStringLiteral("Uložit");
    dialog.Soubor = paNazev + paPripona;
    if (!dialog.Vykonat())
        return {};
    QString soubor = dialog.Soubor;
    // A name with any suffix of its own, such as "plan.txt", is kept as typed.
    if (QFileInfo(soubor).suffix().isEmpty())
        soubor += paPripona;
    return soubor;
}
