/*
 * Runs a file dialog through Rozhrani() and translates the "|"-separated Filtr for Qt and for file
 * names. Vykonat hands this object over to VybratSoubor and, after a confirmed save, completes
 * Soubor with SPriponouFiltru. The two filter helpers only read the object.
 */
#include "platform/DialogSouboru.h"

#include "platform/Rozhrani.h"

bool TDialogSouboru::Vykonat() {
    if (!Rozhrani().VybratSoubor(*this))
        return false;
    if (Druh == TDruh::Ulozit)
        Soubor = SPriponouFiltru(Soubor);
    return true;
}

QString TDialogSouboru::SPriponouFiltru(const QString& paSoubor) const {
    const QStringList casti = Filtr.split(QLatin1Char('|'));
    if (casti.size() < 2 || paSoubor.isEmpty() || paSoubor.endsWith(QLatin1Char('/')))
        return paSoubor;
    // From "Tabulky|*.csv;*.txt" this takes "*.csv", whose ".csv" is appended at the end.
    const QString vzor = casti[1].section(QLatin1Char(';'), 0, 0).trimmed();
    if (!vzor.startsWith(QStringLiteral("*.")) || vzor.size() < 3 || vzor.indexOf(QLatin1Char('*'), 1) >= 0)
        return paSoubor;
    const QString jmeno = paSoubor.section(QLatin1Char('/'), -1);
    // A leading dot is no suffix: ".profil" becomes ".profil.csv", and "data." becomes "data.csv".
    if (jmeno.lastIndexOf(QLatin1Char('.')) > 0 && !jmeno.endsWith(QLatin1Char('.')))
        return paSoubor; // it has a suffix of its own
    return (paSoubor.endsWith(QLatin1Char('.')) ? paSoubor.chopped(1) : paSoubor) + vzor.mid(1);
}

QStringList TDialogSouboru::FiltryQt() const {
    QStringList out;
    const QStringList casti = Filtr.split(QLatin1Char('|'));
    // Steps by pairs, so a description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString vzory = casti[i + 1];
        vzory.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString konec = QStringLiteral("(") + vzory + QStringLiteral(")");
        // Qt reads the patterns from the parentheses of the description.
        out << (casti[i].endsWith(konec) ? casti[i] : casti[i] + QStringLiteral(" ") + konec);
    }
    if (out.isEmpty())
        out << QStringLiteral("*");
    return out;
}
