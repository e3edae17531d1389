#pragma once
// Command-line options of jizdomer-cli: what each command was asked to do, already checked as the
// main window checks its fields. Nothing here touches files or the model.
#include "computation/clPripravaVypoctu.h"
#include "model/clChyba.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// Exit statuses of the program.
inline constexpr int StatusUspech = 0;
inline constexpr int StatusSelhani = 1;   // the computation, the reading or the writing failed
inline constexpr int StatusChyba = 2;     // bad options, unreadable files, unknown names
inline constexpr int StatusKonflikty = 3; // vlaky: every train computed, and some of them conflict

// A fault in the options or the inputs they name; reported with StatusChyba.
class EChybaVstupu : public EChyba {
public:
    using EChyba::EChyba;
};

enum class EPrikaz { Napoveda, Verze, Vypocet, Kontrola, Vlaky };
enum class EVystup { Csv, Text, Useky };

// Defaults are the main window's initial values.
struct RVolbyVypoctu {
    std::string Trat;
    std::string Normativ;
    std::string Z;
    std::string Do;
    bool Osobni = true;
    std::int32_t Vaha = 0;
    std::int32_t DelkaVlaku = 0;
    std::int32_t StanovenaRychlost = 80;
    double Zrychleni = 0.35;
    double Zpomaleni = 0.5;
    std::optional<std::int32_t> Vjezd;  // absent: starts from rest
    std::optional<std::int32_t> Vyjezd; // absent: stops at the end
    std::int32_t PobytStanice = 60;
    std::int32_t PobytZastavka = 30;
    std::vector<std::string> Zastavuje;
    std::vector<RKolejDopravny> KolejeDopraven; // in the order given
    std::vector<RKolejUseku> KolejeUseku;
    std::optional<char> Oddelovac; // absent: the regional one
    EVystup Vystup = EVystup::Csv;
    std::optional<std::string> Grafikon; // PNG file of the time–distance diagram
    std::int32_t SirkaGrafikonu = 505;   // the main window's picture
    std::int32_t VyskaGrafikonu = 305;
    std::optional<std::string> Profil; // PNG, SVG or PDF file of the speed profile
};

struct RVolbyKontroly {
    std::string Trat;
    std::optional<std::string> Ulozit;
    bool UlozitNeuplnou = false; // --i-neuplnou: save a line that was not read whole as well
    std::optional<char> Oddelovac;
};

// Every train of a list computed on its line, and their conflicts.
struct RVolbyVlaku {
    std::string Trat;
    std::string Normativ;
    std::string Vlaky;
    bool JenKonflikty = false;   // --konflikty: the conflicts alone, without the trains' rows
    std::int32_t Mezidobi = 120; // s, the least headway of following trains
    std::optional<char> Oddelovac;
    EVystup Vystup = EVystup::Csv;       // Csv or Text
    std::optional<std::string> Grafikon; // PNG, SVG or PDF of all trains in one diagram
    std::int32_t SirkaGrafikonu = 1600;
    std::int32_t VyskaGrafikonu = 900;
};

struct RVolby {
    EPrikaz Prikaz = EPrikaz::Napoveda;
    RVolbyVypoctu Vypocet;
    RVolbyKontroly Kontrola;
    RVolbyVlaku Vlaky;
};

// paArgumenty without the program name. Raises EChybaVstupu with a Czech message.
RVolby ZpracovatVolby(const std::vector<std::string>& paArgumenty);

std::string Napoveda();
// "jizdomer-cli 1.0.0" and a line end.
std::string Verze();

// Numbers as the main window's fields take them. A whole number is an optional "-" and digits;
// a decimal number may use "," or "." as its decimal point. Both raise "Nebylo zadáno platné
// číslo." with the option named.
std::int32_t CeleCislo(const std::string& paVolba, const std::string& paText);
double DesetinneCislo(const std::string& paVolba, const std::string& paText);
// Size of a diagram picture in pixels; bounded so that a typing slip cannot ask for gigabytes.
inline constexpr std::int32_t NejmensiRozmerGrafikonu = 50;
inline constexpr std::int32_t NejvetsiRozmerGrafikonu = 10000;

// Set speed, entry and exit speed: above 160 km/h they become 160.
inline constexpr std::int32_t NejvyssiRychlost = 160;

} // namespace cli
