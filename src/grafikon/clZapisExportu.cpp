/*
 * Passes an export's bytes, with their length, to the core's write and returns its result.
 */
#include "grafikon/clZapisExportu.h"

RZapisExportu ZapsatExport(const QString& paSoubor, const QByteArray& paObsah, const RVolbyZapisu& paVolby) {
    return ZapsatSouborBezpecne(
        paSoubor.toStdString(),
        std::string_view(paObsah.constData(), static_cast<std::size_t>(paObsah.size())), paVolby);
}
