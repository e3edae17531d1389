#pragma once
// Writes an exported diagram or table: the whole content at once, the target replaced only when
// the content is complete.
#include <string>

#include <QByteArray>
#include <QString>

struct RZapisExportu {
    bool Uspech = false;
    std::string Duvod;  // Czech, why the file could not be written
};

RZapisExportu ZapsatExport(const QString& paSoubor, const QByteArray& paObsah);
