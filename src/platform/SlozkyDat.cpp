/*
 * Resolves a relative data path to a full one by testing which candidate exists.
 */
#include "platform/SlozkyDat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString NajitDataProgramu(const QString& paSlozkaProgramu, const QString& paCesta) {
    const QString vedle = paSlozkaProgramu + QLatin1Char('/') + paCesta;
    if (QFileInfo::exists(vedle))
        return vedle;
    // From /opt/bin this gives /opt/share/jizdomer/; paCesta is appended after cleanPath, which
    // would strip the final slash of "routes/".
    const QString sdilene =
        QDir::cleanPath(paSlozkaProgramu + QStringLiteral("/../share/jizdomer")) + QLatin1Char('/') + paCesta;
    return QFileInfo::exists(sdilene) ? sdilene : vedle;
}

QString CestaKDatum(const QString& paCesta) {
    return NajitDataProgramu(QCoreApplication::applicationDirPath(), paCesta);
}
