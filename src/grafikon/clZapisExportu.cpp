#include "grafikon/clZapisExportu.h"

#include <QSaveFile>

RZapisExportu ZapsatExport(const QString& paSoubor, const QByteArray& paObsah) {
    QSaveFile soubor(paSoubor);
    if (!soubor.open(QIODevice::WriteOnly))
        return {false, "soubor nelze otevřít pro zápis (" + soubor.errorString().toStdString() + ")"};
    if (soubor.write(paObsah) != paObsah.size()) {
        soubor.cancelWriting();
        return {false, "zápis se nezdařil (" + soubor.errorString().toStdString() + ")"};
    }
    if (!soubor.commit())
        return {false, "soubor nelze dokončit (" + soubor.errorString().toStdString() + ")"};
    return {true, {}};
}
