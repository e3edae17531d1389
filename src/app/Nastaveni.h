#pragma once
// What the program remembers between runs (QSettings of the application): the last files and the
// last folder of each kind. A missing or damaged settings file reads as empty; nothing here fails.
#include <QString>
#include <QStringList>

namespace nastaveni {

// The kinds of files: lines, normatives and train lists.
inline const QString Trate = QStringLiteral("trate");
inline const QString Normativy = QStringLiteral("normativy");
inline const QString Vlaky = QStringLiteral("vlaky");

constexpr int PocetNedavnych = 5;

// The last files of paDruh, the newest first, at most PocetNedavnych.
QStringList Nedavne(const QString& paDruh);
// Puts paSoubor (made absolute) first; remembers its folder as the last one too.
void PridatNedavny(const QString& paDruh, const QString& paSoubor);
void OdebratNedavny(const QString& paDruh, const QString& paSoubor);
// The menu text of the paPoradi-th last file (from 1): "&1 trat.csv   (/its/folder)", the number
// its accelerator, the folder telling files of one name apart with its middle left out when long.
QString TextNedavneho(int paPoradi, const QString& paSoubor);

// The folder of the last file of paDruh chosen in a dialog, with a trailing "/"; empty when none is
// known or the folder is gone.
QString PosledniSlozka(const QString& paDruh);
void UlozitSlozku(const QString& paDruh, const QString& paSoubor);

} // namespace nastaveni
