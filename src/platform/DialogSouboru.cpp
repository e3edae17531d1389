#include "platform/DialogSouboru.h"

#include "platform/Rozhrani.h"

bool TDialogSouboru::Vykonat() {
    return Rozhrani().VybratSoubor(*this);
}

QStringList TDialogSouboru::FiltryQt() const {
    QStringList out;
    const QStringList casti = Filtr.split(QLatin1Char('|'));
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
