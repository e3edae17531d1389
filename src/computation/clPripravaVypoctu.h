#pragma once
// Setting up one run and running it: the one way from a chosen route, its tracks, the stops and the
// train's data to the timetable rows. The main window, jizdomer-cli, the fuzz targets and the
// benchmarks all go through it, so that they cannot drift apart in defaults or rules.
#include "computation/clSituace.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TNormativ;
class TTrat;

// The train's data as the user gives them. Defaults are the main window's initial values.
struct RDataVlaku {
    std::int32_t Vaha = 0;               // t
    std::int32_t DelkaVlaku = 0;         // m
    std::int32_t StanovenaRychlost = 80; // km/h
    bool Osobni = true;                  // a freight train stops only at stations
    double Zrychleni = 0.35;             // m/s²
    double Zpomaleni = 0.5;              // m/s²
    std::int32_t PocatecniRychlost = 0;  // km/h, 0 = starts from rest
    std::int32_t KoncovaRychlost = 0;    // km/h, 0 = stops at the last station
    std::int32_t PobytStanice = 60;      // s
    std::int32_t PobytZastavka = 30;     // s
};

// A track chosen by name for a traffic point of the route: at a station its track number (it must
// exist there), at a junction or block post the track to use instead of the one the route implies.
struct RKolejDopravny {
    std::string Nazev;
    std::int32_t Kolej;
};

// A line track (1 or 2) chosen for the route's section number Poradi (1-based, in running order).
struct RKolejUseku {
    std::int32_t Poradi;
    std::int32_t Kolej;
};

// Everything a run needs. Trat and Normativ are not owned and must outlive the result.
struct RZadaniVypoctu {
    const TTrat* Trat = nullptr;
    const TNormativ* Normativ = nullptr;
    // The route as picked, with the tracks it already carries (a window that asked the track
    // questions has written the answers into it); the choices below are laid over them.
    RCesta Cesta;
    std::vector<RKolejDopravny> KolejeDopraven;
    std::vector<RKolejUseku> KolejeUseku;
    // Names of the points and halts the train stops at; each must be a stop candidate of the route.
    StringArray Zastavuje;
    // A dwell of its own for some of these stops (each name once, each one of Zastavuje); the
    // others keep the one of their kind from Vlak.
    std::vector<RPobytMista> Pobyty;
    RDataVlaku Vlak;
};

// A choice of the set-up that does not fit the route (a track that is not there, a name that is
// not on the route): the user's input is at fault, nothing was computed.
class EChybaZadani : public EChyba {
public:
    using EChyba::EChyba;
};

// The situation of the run: the choices laid onto the route, the junction and block-post tracks
// derived from it, the stops in the order of the route's candidates. A route that no longer
// belongs to the line is taken as it is, unread (the computation then says why it refuses it).
// Raises EChybaZadani.
TSituace PripravitSituaci(const RZadaniVypoctu& paZadani);

enum class EVysledekVypoctu {
    Spocitano,    // the rows hold the run
    Nespocitano,  // the computation refused the run; the rows hold what it filled until then
    ChybneZadani, // the set-up refused a choice; there are no rows and no situation
};

struct RVysledekVypoctu {
    EVysledekVypoctu Vysledek = EVysledekVypoctu::ChybneZadani;
    // Nespocitano: "Nepodařilo se provést výpočet! (reason)"; ChybneZadani: the set-up's message.
    std::string Zprava;
    std::unique_ptr<TSituace> Situace; // what was computed (the diagram draws it)
    RJizdniRad JizdniRad;              // rows of the whole line, sorted by position
    RUsekArray Useky;                  // Spocitano: the final segments with their reasons
};

// Sets up the run and computes it; never raises for anything the inputs hold.
RVysledekVypoctu ProvestVypocet(const RZadaniVypoctu& paZadani);

// What a front end tells the user before computing a freight train.
inline constexpr const char* UpozorneniNakladniVlak = "Nákladní vlak bude zastavovat pouze ve stanicích.";
