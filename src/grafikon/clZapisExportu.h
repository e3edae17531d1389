#pragma once
// Writes an exported diagram or table through the core's one safe write: the whole content at
// once, the target replaced only when the content is complete.
#include "storage/BezpecnyZapis.h"

#include <QByteArray>
#include <QString>

using RZapisExportu = RVysledekZapisu;

RZapisExportu ZapsatExport(const QString& paSoubor, const QByteArray& paObsah,
                           const RVolbyZapisu& paVolby = {});
