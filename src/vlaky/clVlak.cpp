/*
 * Judges one train's data on its own, puts its enumerated values into words, and compares its
 * chain with a line. KontrolaVlaku goes through the fields in a fixed order and raises EChyba at
 * the first one out of range, so a caller learns of one fault at a time. The reader, the writer
 * and the computation all pass a train through it. BodyMimoTrat is a separate step that raises
 * nothing for an unknown name and only reports it.
 */
#include "vlaky/clVlak.h"

#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "storage/Kodovani.h"
#include "storage/dmTextovySoubor.h"

#include <cmath>
#include <unordered_set>

namespace {

// The length test comes first, so the indexing below stays within the text even for an empty one.
// Digits of either case pass: "#00ff7F" is accepted, "#FFF" is not.
bool JeBarva(const std::string& paBarva) {
    if (paBarva.size() != 7 || paBarva[0] != '#')
        return false;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = paBarva[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Both ends are allowed.
void Rozsah(std::int32_t paHodnota, std::int32_t paNejmene, std::int32_t paNejvice, const char* paCo) {
    if (paHodnota < paNejmene || paHodnota > paNejvice)
        throw EChyba(FormatZpravy("%s %i leží mimo rozsah %i až %i.", paCo, paHodnota, paNejmene, paNejvice));
}

void Kladne(double paHodnota, const char* paCo) {
    // Also refuses NaN and infinity, which would not read back.
    if (!(paHodnota > 0 && paHodnota < 100))
        throw EChyba(std::string(paCo) + " musí být kladné číslo menší než 100 m/s².");
}

} // namespace

// These words are also the file format: CistVlak compares field 3 with them, so a changed word
// makes lists already saved unreadable.
const char* TextDruhu(bool paOsobni) {
    return paOsobni ? "osobní" : "nákladní";
}

// Like the words of TextDruhu, these are stored in the file and compared when it is read. A value
// outside the enumeration falls through to the solid line.
const char* TextStylu(EStylCary paStyl) {
    switch (paStyl) {
    case EStylCary::Carkovana:
        return "čárkovaná";
    case EStylCary::Teckovana:
        return "tečkovaná";
    case EStylCary::Plna:
        break;
    }
    return "plná";
}

void KontrolaVlaku(const RVlak& paVlak) {
    if (paVlak.Cislo.empty())
        throw EChyba("Vlak nemá číslo.");
    KontrolaTextu(paVlak.Cislo, "Číslo vlaku");
    // 86399 is the last second of the day; only the departure is bound to it, later times of the
    // run may pass midnight.
    Rozsah(paVlak.Odjezd, 0, 86399, "Odjezd (s od půlnoci)");
    const RDataVlaku& d = paVlak.Data;
    Rozsah(d.Vaha, 0, 100000, "Hmotnost (t)");
    Rozsah(d.DelkaVlaku, 0, 10000, "Délka (m)");
    Rozsah(d.StanovenaRychlost, 1, limity_vlaku::Rychlost, "Stanovená rychlost (km/h)");
    Kladne(d.Zrychleni, "Zrychlení");
    Kladne(d.Zpomaleni, "Zpomalení");
    Rozsah(d.PocatecniRychlost, 0, limity_vlaku::Rychlost, "Vstupní rychlost (km/h)");
    Rozsah(d.KoncovaRychlost, 0, limity_vlaku::Rychlost, "Výstupní rychlost (km/h)");
    Rozsah(d.PobytStanice, 0, limity_vlaku::Pobyt, "Pobyt ve stanici (s)");
    Rozsah(d.PobytZastavka, 0, limity_vlaku::Pobyt, "Pobyt v zastávce (s)");
    // The message quotes the refused colour only when it is short and valid UTF-8, otherwise it
    // shows an ellipsis.
    if (!JeBarva(paVlak.Barva))
        throw EChyba(
            "Barva „" +
            (paVlak.Barva.size() <= 20 && JePlatneUtf8(paVlak.Barva) ? paVlak.Barva : std::string("…")) +
            "“ není ve tvaru #RRGGBB.");
    if (paVlak.Body.size() < 2)
        throw EChyba("Vlak musí mít alespoň výchozí a cílovou dopravnu.");
    if (paVlak.Body.size() > limity_vlaku::BoduVlaku)
        throw EChyba(FormatZpravy("Vlak má víc než %i dopraven a zastávek.",
                                  static_cast<int>(limity_vlaku::BoduVlaku)));
    for (std::size_t i = 0; i < paVlak.Body.size(); ++i) {
        const RBodVlaku& b = paVlak.Body[i];
        // Points are numbered from 1 in messages, so i = 0 gives "Bod 1".
        const std::string kde = FormatZpravy("Bod %i", static_cast<int>(i + 1));
        if (b.Nazev.empty())
            throw EChyba(kde + ": chybí název dopravny.");
        KontrolaTextu(b.Nazev, (kde + ": název").c_str());
        // A dwell not given stays unchecked and keeps its default; 0 is a valid value of its own.
        if (b.Pobyt)
            Rozsah(*b.Pobyt, 0, limity_vlaku::Pobyt, (kde + ": pobyt (s)").c_str());
        if (b.Kolej)
            Rozsah(*b.Kolej, 1, 999, (kde + ": kolej").c_str());
        // The line track belongs to the section after the point, so in a chain of three points
        // only the first two may give one.
        if (b.KolejUseku) {
            if (i + 1 == paVlak.Body.size())
                throw EChyba(kde + ": za cílovou dopravnou už žádný úsek není.");
            Rozsah(*b.KolejUseku, 1, 2, (kde + ": traťová kolej").c_str());
        }
    }
}

// Traffic points and halts share one set, since a chain names both alike. A missing name that the
// chain holds twice is returned twice.
std::vector<std::string> BodyMimoTrat(const RVlak& paVlak, const TTrat& paTrat) {
    std::unordered_set<std::string> nazvy;
    for (const TDopravna* d : paTrat.Dopravny.Prvky())
        nazvy.insert(d->Nazev);
    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            nazvy.insert(z->Nazev);
    std::vector<std::string> mimo;
    for (const RBodVlaku& b : paVlak.Body)
        if (!nazvy.count(b.Nazev))
            mimo.push_back(b.Nazev);
    return mimo;
}
