/*
 * Keeps the recent files and the last folder of each kind in QSettings, under one key per kind and
 * purpose. Reading goes through a filter that drops whatever is not usable text, and adding or
 * removing a file reads the list, changes it and writes it back whole. Adding a file also updates
 * the folder.
 */
#include "app/Nastaveni.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace nastaveni {

namespace {

QString KlicNedavnych(const QString& paDruh) {
    return QStringLiteral("nedavne/") + paDruh;
}

QString KlicSlozky(const QString& paDruh) {
    return QStringLiteral("slozky/") + paDruh;
}

// Only texts count: a damaged file may hold anything under the key.
QStringList Texty(const QVariant& paHodnota) {
    QStringList out;
    for (const QVariant& v : paHodnota.toList())
        if (v.typeId() == QMetaType::QString && !v.toString().isEmpty() && !out.contains(v.toString()))
            out << v.toString();
    // QSettings can hand back a one-entry list as a bare string, which would otherwise be lost.
    if (out.isEmpty() && paHodnota.typeId() == QMetaType::QString && !paHodnota.toString().isEmpty())
        out << paHodnota.toString();
    return out.mid(0, PocetNedavnych);
}

} // namespace

QStringList Nedavne(const QString& paDruh) {
    return Texty(QSettings().value(KlicNedavnych(paDruh)));
}

void PridatNedavny(const QString& paDruh, const QString& paSoubor) {
    const QString cesta = QFileInfo(paSoubor).absoluteFilePath();
    QStringList seznam = Nedavne(paDruh);
    // Removing before prepending moves a known file up: with a, b, c stored, adding c gives c, a,
    // b.
    seznam.removeAll(cesta);
    seznam.prepend(cesta);
    QSettings().setValue(KlicNedavnych(paDruh), seznam.mid(0, PocetNedavnych));
    UlozitSlozku(paDruh, cesta);
}

void OdebratNedavny(const QString& paDruh, const QString& paSoubor) {
    QStringList seznam = Nedavne(paDruh);
    // Compares the text as given, so paSoubor has to be spelled as Nedavne returned it.
    seznam.removeAll(paSoubor);
    QSettings().setValue(KlicNedavnych(paDruh), seznam);
}

QString TextNedavneho(int paPoradi, const QString& paSoubor) {
    QString slozka = QDir::toNativeSeparators(QFileInfo(paSoubor).path());
    // 20 characters, the ellipsis and 29 more make 50, so a shortened folder just meets the limit.
    if (slozka.size() > 50)
        slozka = slozka.left(20) + QChar(0x2026) + slozka.right(29);
    // The two-argument arg fills both places in one pass, so a "%3" inside a file name is left
    // alone.
    return QStringLiteral("&%1 %2   (%3)").arg(paPoradi).arg(QFileInfo(paSoubor).fileName(), slozka);
}

QString PosledniSlozka(const QString& paDruh) {
    const QVariant v = QSettings().value(KlicSlozky(paDruh));
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty())
        return {};
    const QFileInfo slozka(v.toString());
    return slozka.isAbsolute() && slozka.isDir() ? slozka.absoluteFilePath() + QLatin1Char('/') : QString();
}

void UlozitSlozku(const QString& paDruh, const QString& paSoubor) {
    QSettings().setValue(KlicSlozky(paDruh), QFileInfo(paSoubor).absolutePath());
}

} // namespace nastaveni
