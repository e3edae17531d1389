/*
 * Turns the argument list into an RVolby and supplies the help and version texts. ZpracovatVolby
 * picks the command from the first argument, then ZpracovatVolbyPrikazu walks the remaining ones
 * against that command's table. Each table row carries a setter that converts the text and writes
 * it into the command's own structure. Required options are checked after the walk, so options may
 * come in any order. The first fault ends parsing with EChybaVstupu, and no partly filled RVolby
 * reaches the caller.
 */
#include "cli/Volby.h"

#include "storage/Cisla.h"

#include <algorithm>
#include <functional>
#include <set>

namespace cli {

namespace {

// One option of a command. New options (the diagram's, say) are one more row of a table below.
template <class TVolbyPrikazu> struct RPopisVolby {
    // Written with its leading dashes and compared whole, so shortened names are not recognised.
    const char* Nazev;
    // When false, a value attached with "=" is an error; when true, a value must be attached or
    // follow as the next argument.
    bool SHodnotou;
    // When true, the setter runs once for each occurrence, so it has to append rather than assign.
    bool Opakovatelna;
    // Gets the option name too, so that a converter can quote it in its error message. An option
    // without a value passes an empty string.
    std::function<void(TVolbyPrikazu&, const std::string& paVolba, const std::string& paHodnota)> Nastavit;
};

bool JeNapoveda(const std::string& paArgument) {
    return paArgument == "--help" || paArgument == "-h";
}

// Starts at index 1 because index 0 holds the command. A value may be attached or stand alone:
// "--vaha=400" and "--vaha 400" have the same effect. Setters run in argument order, so the fields
// of earlier options are already set when a later one throws.
template <class TVolbyPrikazu>
void ZpracovatVolbyPrikazu(const std::vector<RPopisVolby<TVolbyPrikazu>>& paPopisy,
                           const std::vector<std::string>& paArgumenty, TVolbyPrikazu& paVolby) {
    std::set<std::string> zadane;
    for (size_t i = 1; i < paArgumenty.size(); ++i) {
        std::string nazev = paArgumenty[i];
        std::optional<std::string> hodnota;
        // The length test refuses a bare "--". Separate values do not arrive here, since the step
        // that takes them moves the index past them.
        if (nazev.size() < 3 || !nazev.starts_with("--"))
            throw EChybaVstupu(FormatZpravy("Nečekaný argument „%s“.", nazev.c_str()));
        // Splits at the first "=", whereas RozdelitPrirazeni splits at the last. "--kolej=A=B=2"
        // thus gives the option --kolej with the value "A=B=2", which later becomes the name "A=B"
        // and track 2.
        if (const size_t rovnitko = nazev.find('='); rovnitko != std::string::npos) {
            hodnota = nazev.substr(rovnitko + 1);
            nazev.resize(rovnitko);
        }
        const auto popis =
            std::find_if(paPopisy.begin(), paPopisy.end(), [&](const auto& p) { return nazev == p.Nazev; });
        if (popis == paPopisy.end())
            throw EChybaVstupu(FormatZpravy("Neznámá volba %s.", nazev.c_str()));
        if (popis->SHodnotou && !hodnota) {
            if (i + 1 >= paArgumenty.size())
                throw EChybaVstupu(FormatZpravy("Volbě %s chybí hodnota.", nazev.c_str()));
            // The next argument is taken whatever it looks like, so a text with a leading dash can
            // be a value. Moving i here keeps the loop from reading it again as an option.
            hodnota = paArgumenty[++i];
        } else if (!popis->SHodnotou && hodnota) {
            // An attached but empty value counts as well: "--nakladni=" is refused.
            throw EChybaVstupu(FormatZpravy("Volba %s nepřijímá hodnotu.", nazev.c_str()));
        }
        // The insert reports false when the name is already in the set. Repeatable options never
        // enter it, because the condition stops before the insert.
        if (!popis->Opakovatelna && !zadane.insert(nazev).second)
            throw EChybaVstupu(FormatZpravy("Volba %s je zadána vícekrát.", nazev.c_str()));
        popis->Nastavit(paVolby, nazev, hodnota.value_or(""));
    }
}

// An empty string stands for an option that was not given, so "--trat=" is reported just like a
// missing --trat.
void Povinna(const std::string& paHodnota, const char* paVolba) {
    if (paHodnota.empty())
        throw EChybaVstupu(FormatZpravy("Chybí povinná volba %s.", paVolba));
}

// A speed over the limit is lowered without a message instead of being refused: with the 160 named
// in the help, 200 is stored as 160. Used for the set speed and for the entry and exit speeds.
std::int32_t Rychlost(const std::string& paVolba, const std::string& paText) {
    return std::min(CeleCislo(paVolba, paText), NejvyssiRychlost);
}

// Compares the whole text, so an empty value or one with an added space is refused, and reading
// the first character is valid.
char OddelovacZVolby(const std::string& paHodnota) {
    if (paHodnota == "," || paHodnota == ".")
        return paHodnota[0];
    throw EChybaVstupu("Volba --oddelovac přijímá jen „,“ nebo „.“.");
}

// The output form of --vystup; the segments only where the command has them.
EVystup VystupZVolby(const std::string& paHodnota, bool paUseky, const char* paChyba) {
    if (paHodnota == "csv")
        return EVystup::Csv;
    if (paHodnota == "text")
        return EVystup::Text;
    // Where paUseky is false, "useky" falls through to the error like an unknown word. paChyba
    // therefore has to list just the forms the calling command accepts.
    if (paUseky && paHodnota == "useky")
        return EVystup::Useky;
    throw EChybaVstupu(paChyba);
}

// Both limits are included. A size outside them is refused, not moved to the nearest limit as
// Rychlost does.
std::int32_t RozmerGrafikonu(const std::string& paVolba, const std::string& paHodnota) {
    const std::int32_t rozmer = CeleCislo(paVolba, paHodnota);
    if (rozmer < NejmensiRozmerGrafikonu || rozmer > NejvetsiRozmerGrafikonu)
        throw EChybaVstupu(FormatZpravy("Volba %s přijímá rozměr od %i do %i pixelů.", paVolba.c_str(),
                                        NejmensiRozmerGrafikonu, NejvetsiRozmerGrafikonu));
    return rozmer;
}

// NAME=N, split at the last "=" so that a name may hold one.
std::pair<std::string, std::string> RozdelitPrirazeni(const std::string& paVolba,
                                                      const std::string& paHodnota, const char* paTvar) {
    const size_t rovnitko = paHodnota.rfind('=');
    // Refuses a text with no "=", one with nothing before it ("=3") and one with nothing after it
    // ("A="), so both returned parts are never empty.
    if (rovnitko == std::string::npos || rovnitko == 0 || rovnitko + 1 == paHodnota.size())
        throw EChybaVstupu(FormatZpravy("Volba %s očekává tvar %s.", paVolba.c_str(), paTvar));
    return {paHodnota.substr(0, rovnitko), paHodnota.substr(rovnitko + 1)};
}

using RPopisVypoctu = RPopisVolby<RVolbyVypoctu>;
using RPopisKontroly = RPopisVolby<RVolbyKontroly>;
using RPopisVlaku = RPopisVolby<RVolbyVlaku>;

// In the setters v is the structure to fill, o the option name for error messages and h the value
// text. Rows marked as repeatable append to a vector; the others assign. A new option also needs
// its line in Napoveda, which is not built from this table.
const std::vector<RPopisVypoctu>& VolbyVypoctu() {
    using V = RVolbyVypoctu;
    using S = const std::string&;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<RPopisVypoctu> popisy = {
        {"--trat", true, false, [](V& v, S, S h) { v.Trat = h; }},
        {"--normativ", true, false, [](V& v, S, S h) { v.Normativ = h; }},
        {"--z", true, false, [](V& v, S, S h) { v.Z = h; }},
        {"--do", true, false, [](V& v, S, S h) { v.Do = h; }},
        {"--nakladni", false, false, [](V& v, S, S) { v.Osobni = false; }},
        {"--vaha", true, false, [](V& v, S o, S h) { v.Vaha = CeleCislo(o, h); }},
        {"--delka", true, false, [](V& v, S o, S h) { v.DelkaVlaku = CeleCislo(o, h); }},
        {"--rychlost", true, false, [](V& v, S o, S h) { v.StanovenaRychlost = Rychlost(o, h); }},
        {"--zrychleni", true, false, [](V& v, S o, S h) { v.Zrychleni = DesetinneCislo(o, h); }},
        {"--zpomaleni", true, false, [](V& v, S o, S h) { v.Zpomaleni = DesetinneCislo(o, h); }},
        {"--vjezd", true, false, [](V& v, S o, S h) { v.Vjezd = Rychlost(o, h); }},
        {"--vyjezd", true, false, [](V& v, S o, S h) { v.Vyjezd = Rychlost(o, h); }},
        {"--pobyt-stanice", true, false, [](V& v, S o, S h) { v.PobytStanice = CeleCislo(o, h); }},
        {"--pobyt-zastavka", true, false, [](V& v, S o, S h) { v.PobytZastavka = CeleCislo(o, h); }},
        {"--zastavuje", true, true, [](V& v, S, S h) { v.Zastavuje.push_back(h); }},
        {"--kolej", true, true,
         [](V& v, S o, S h) {
             // Only the number is converted; whether the point lies on the route can be told only
             // once the route is known.
             auto [nazev, cislo] = RozdelitPrirazeni(o, h, "NÁZEV=ČÍSLO");
             v.KolejeDopraven.push_back({nazev, CeleCislo(o, cislo)});
         }},
        {"--kolej-useku", true, true,
         [](V& v, S o, S h) {
             // "2=1" means track 1 of the second section. Both parts are merely read as numbers
             // here; SestavitCestu checks them against the route.
             auto [poradi, cislo] = RozdelitPrirazeni(o, h, "POŘADÍ=ČÍSLO");
             v.KolejeUseku.push_back({CeleCislo(o, poradi), CeleCislo(o, cislo)});
         }},
        {"--oddelovac", true, false, [](V& v, S, S h) { v.Oddelovac = OddelovacZVolby(h); }},
        {"--vystup", true, false,
         [](V& v, S, S h) {
             v.Vystup = VystupZVolby(h, true, "Volba --vystup přijímá jen csv, text nebo useky.");
         }},
        {"--grafikon", true, false, [](V& v, S, S h) { v.Grafikon = h; }},
        {"--sirka", true, false, [](V& v, S o, S h) { v.SirkaGrafikonu = RozmerGrafikonu(o, h); }},
        {"--vyska", true, false, [](V& v, S o, S h) { v.VyskaGrafikonu = RozmerGrafikonu(o, h); }},
        {"--profil", true, false, [](V& v, S, S h) { v.Profil = h; }},
    };
    return popisy;
}

// --i-neuplnou only sets a flag, which PrikazKontrola looks at when --ulozit is given and the line
// did not load whole.
const std::vector<RPopisKontroly>& VolbyKontroly() {
    using V = RVolbyKontroly;
    using S = const std::string&;
    static const std::vector<RPopisKontroly> popisy = {
        {"--trat", true, false, [](V& v, S, S h) { v.Trat = h; }},
        {"--ulozit", true, false, [](V& v, S, S h) { v.Ulozit = h; }},
        {"--i-neuplnou", false, false, [](V& v, S, S) { v.UlozitNeuplnou = true; }},
        {"--oddelovac", true, false, [](V& v, S, S h) { v.Oddelovac = OddelovacZVolby(h); }},
    };
    return popisy;
}

// Several names match those of vypocet, but the setters write to RVolbyVlaku. A change to a shared
// option therefore has to be made in both tables.
const std::vector<RPopisVlaku>& VolbyVlaku() {
    using V = RVolbyVlaku;
    using S = const std::string&;
    static const std::vector<RPopisVlaku> popisy = {
        {"--trat", true, false, [](V& v, S, S h) { v.Trat = h; }},
        {"--normativ", true, false, [](V& v, S, S h) { v.Normativ = h; }},
        {"--vlaky", true, false, [](V& v, S, S h) { v.Vlaky = h; }},
        {"--konflikty", false, false, [](V& v, S, S) { v.JenKonflikty = true; }},
        {"--mezidobi", true, false,
         [](V& v, S o, S h) {
             // The value is stored before its range is checked. That does no harm, as the
             // exception discards the whole structure. Both 0 and 86400, the seconds of one day,
             // are accepted.
             v.Mezidobi = CeleCislo(o, h);
             if (v.Mezidobi < 0 || v.Mezidobi > 86400)
                 throw EChybaVstupu("Volba --mezidobi přijímá 0 až 86400 sekund.");
         }},
        {"--oddelovac", true, false, [](V& v, S, S h) { v.Oddelovac = OddelovacZVolby(h); }},
        {"--vystup", true, false,
         [](V& v, S, S h) {
             // The false makes "useky" an error for this command.
             v.Vystup = VystupZVolby(h, false, "Volba --vystup přijímá u příkazu vlaky jen csv nebo text.");
         }},
        {"--grafikon", true, false, [](V& v, S, S h) { v.Grafikon = h; }},
        {"--sirka", true, false, [](V& v, S o, S h) { v.SirkaGrafikonu = RozmerGrafikonu(o, h); }},
        {"--vyska", true, false, [](V& v, S o, S h) { v.VyskaGrafikonu = RozmerGrafikonu(o, h); }},
    };
    return popisy;
}

} // namespace

// Raises EChybaVstupu when the conversion fails, quoting both the option and the text, so callers
// receive only converted numbers. Limits on the value are left to the callers, as in Rychlost and
// RozmerGrafikonu.
std::int32_t CeleCislo(const std::string& paVolba, const std::string& paText) {
    std::int32_t hodnota = 0;
    if (!TextNaCele(paText, hodnota))
        throw EChybaVstupu(
            FormatZpravy("Nebylo zadáno platné číslo. (%s „%s“)", paVolba.c_str(), paText.c_str()));
    return hodnota;
}

double DesetinneCislo(const std::string& paVolba, const std::string& paText) {
    double hodnota = 0;
    // The decimal point is tried only after the comma has failed, so "0,35" and "0.35" are both
    // accepted. The separator chosen by --oddelovac plays no part here; it concerns the files.
    if (!TextNaReal(paText, ',', hodnota) && !TextNaReal(paText, '.', hodnota))
        throw EChybaVstupu(
            FormatZpravy("Nebylo zadáno platné číslo. (%s „%s“)", paVolba.c_str(), paText.c_str()));
    return hodnota;
}

// The order of the steps matters: help, then version, then the command. The first two look through
// all arguments and return before any option is parsed, so a mistake elsewhere on the command line
// does not hide them.
RVolby ZpracovatVolby(const std::vector<std::string>& paArgumenty) {
    RVolby volby;
    if (paArgumenty.empty())
        throw EChybaVstupu(
            "Chybí příkaz (vypocet, vlaky nebo kontrola). Nápovědu vypíše jizdomer-cli --help.");
    // Matches anywhere, even where the text would be the value of an option: "vypocet --neznama
    // --help" prints the help and does not complain about the unknown option.
    if (std::any_of(paArgumenty.begin(), paArgumenty.end(), JeNapoveda)) {
        volby.Prikaz = EPrikaz::Napoveda;
        return volby;
    }
    // Checked after the help, so when both are present the help wins.
    if (std::find(paArgumenty.begin(), paArgumenty.end(), "--version") != paArgumenty.end()) {
        volby.Prikaz = EPrikaz::Verze;
        return volby;
    }
    // The command must come first. With "--trat x vypocet" the text "--trat" is taken for the
    // command and reported as unknown.
    const std::string& prikaz = paArgumenty.front();
    if (prikaz == "vypocet") {
        volby.Prikaz = EPrikaz::Vypocet;
        ZpracovatVolbyPrikazu(VolbyVypoctu(), paArgumenty, volby.Vypocet);
        // With several required options missing, only the first in this order is reported, since
        // Povinna throws.
        Povinna(volby.Vypocet.Trat, "--trat");
        Povinna(volby.Vypocet.Normativ, "--normativ");
        Povinna(volby.Vypocet.Z, "--z");
        Povinna(volby.Vypocet.Do, "--do");
    } else if (prikaz == "vlaky") {
        volby.Prikaz = EPrikaz::Vlaky;
        // Fills only volby.Vlaky; the structures of the other commands keep their defaults, and
        // Spustit reads just the one that belongs to Prikaz.
        ZpracovatVolbyPrikazu(VolbyVlaku(), paArgumenty, volby.Vlaky);
        Povinna(volby.Vlaky.Trat, "--trat");
        Povinna(volby.Vlaky.Normativ, "--normativ");
        Povinna(volby.Vlaky.Vlaky, "--vlaky");
    } else if (prikaz == "kontrola") {
        volby.Prikaz = EPrikaz::Kontrola;
        ZpracovatVolbyPrikazu(VolbyKontroly(), paArgumenty, volby.Kontrola);
        Povinna(volby.Kontrola.Trat, "--trat");
    } else {
        throw EChybaVstupu(
            FormatZpravy("Neznámý příkaz „%s“. Nápovědu vypíše jizdomer-cli --help.", prikaz.c_str()));
    }
    return volby;
}

// The text is printed as it stands, line breaks included. Defaults, limits and exit codes in it
// are plain words, not taken from the code, so a change to an option table, a default or a status
// must be repeated here by hand.
std::string Napoveda() {
    return R"(Použití:
  jizdomer-cli vypocet --trat SOUBOR --normativ SOUBOR --z NÁZEV --do NÁZEV [volby]
  jizdomer-cli vlaky --trat SOUBOR --normativ SOUBOR --vlaky SOUBOR [volby]
  jizdomer-cli kontrola --trat SOUBOR [--ulozit SOUBOR [--i-neuplnou]] [--oddelovac ,|.]
  jizdomer-cli --help
  jizdomer-cli --version

vypocet  spočítá jízdní doby vlaku po cestě mezi dvěma stanicemi nebo odbočkami trati.
  --trat SOUBOR            soubor trati (*.csv)
  --normativ SOUBOR        soubor normativu (*.csv)
  --z NÁZEV, --do NÁZEV    počáteční a koncová dopravna cesty
  --nakladni               nákladní vlak (jinak osobní); zastavuje jen v dopravnách
  --vaha T                 váha vlaku v tunách (0)
  --delka M                délka vlaku v metrech (0)
  --rychlost KMH           stanovená rychlost (80, nejvýše 160)
  --zrychleni X            zrychlení v m/s² (0,35)
  --zpomaleni X            zpomalení v m/s² (0,5)
  --vjezd KMH              vjíždí rychlostí (jinak se rozjíždí)
  --vyjezd KMH             odjíždí rychlostí (jinak zastavuje)
  --pobyt-stanice S        pobyt ve stanicích v sekundách (60)
  --pobyt-zastavka S       pobyt v zastávkách a ostatních dopravnách v sekundách (30)
  --zastavuje NÁZEV        vlak zastavuje v této dopravně nebo zastávce cesty (opakovatelná)
  --kolej NÁZEV=N          kolej v dopravně cesty: staniční kolej, v odbočce nebo hradle
                           či hlásce traťová kolej příjezdu (opakovatelná)
  --kolej-useku K=N        traťová kolej K-tého úseku cesty, počítáno od 1 (opakovatelná)
  --oddelovac ,|.          desetinný oddělovač souborů (jinak podle místního nastavení)
  --vystup csv|text|useky  csv (výchozí): všechny řádky jízdního řádu;
                           text: čitelný jízdní řád dopraven a zastávek, kterými vlak projede;
                           useky: úseky výpočtu (začátek, konec, vstupní a výstupní rychlost,
                           nejvyšší dovolená rychlost, sklon, doba v s, co rychlost omezuje
                           a co vlak v úseku dělá)
  --grafikon SOUBOR        nakreslí grafikon jízdy (i po neúspěšném výpočtu): .png jako v hlavním
                           okně, .svg a .pdf vektorově s časy dne a osou km
  --sirka W, --vyska H     rozměr grafikonu v pixelech, u PDF v bodech (505 × 305 jako v hlavním okně)
  --profil SOUBOR          nakreslí rychlostní profil jízdy do .png, .svg nebo .pdf (1000 × 500)

vlaky    spočítá každý vlak seznamu vlaků na jeho trati a zkontroluje konflikty mezi nimi.
  --vlaky SOUBOR           seznam vlaků (*.csv, JizdomerVlaky;1)
  --trat, --normativ       jako u příkazu vypocet
  --vystup csv|text        csv (výchozí): Vlak;Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd po
                           řádcích cesty každého vlaku, časy dne v sekundách od půlnoci (po půlnoci
                           dál než 86400), pak tabulka konfliktů; text: čitelný jízdní řád
                           každého vlaku a seznam konfliktů
  --konflikty              vypíše jen konflikty, bez řádků vlaků
  --mezidobi S             nejmenší mezidobí následných vlaků v sekundách (120)
  --grafikon SOUBOR        nakreslí všechny vlaky do jednoho grafikonu s konflikty
                           (.png, .svg, .pdf; --sirka a --vyska, výchozí 1600 × 900)
  --oddelovac ,|.          jako u příkazu vypocet

kontrola načte trať, vypíše počty jejích prvků a s --ulozit ji znovu zapíše.
  --i-neuplnou             s --ulozit zapíše i trať, která se nenačetla celá (jinak se
                           neukládá, aby se neztratilo, co se nenačetlo)

Čísla na příkazové řádce mohou mít desetinnou čárku i tečku.
Návratový kód: 0 úspěch, 1 výpočet, načtení nebo uložení selhalo, 2 chybné volby nebo vstupy,
3 (vlaky) všechny vlaky spočítány a mezi vlaky jsou konflikty.
)";
}

// The pieces are joined at compile time as adjacent literals, so JIZDOMER_VERZE has to be a macro
// that expands to a quoted string.
std::string Verze() {
    return "jizdomer-cli " JIZDOMER_VERZE "\n";
}

} // namespace cli
