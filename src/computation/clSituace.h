#pragma once
// The inputs of one running-time computation and the timetable rows it fills.
#include <cstdint>
#include <string>
#include <vector>

class TDopravna;
class TNormativ;
class TTrat;
class TTratovyUsek;

// A traffic point of a route and the track the run uses there: the station track number at a
// station, the 1-based arrival-side line track at a junction or block post.
struct RDopravnaCesty {
    TDopravna* Dopravna = nullptr; // not owned
    std::int32_t Kolej = 1;
};

// A line section of a route and its line track (1 or 2).
struct RUsekCesty {
    TTratovyUsek* Usek = nullptr; // not owned
    std::int32_t Kolej = 1;
};

// Points and sections in running order; Useky[i] joins Dopravny[i] and Dopravny[i + 1].
struct RCesta {
    std::vector<RDopravnaCesty> Dopravny;
    std::vector<RUsekCesty> Useky;
};

using StringArray = std::vector<std::string>;

// The dwell at one stop, by name, instead of the one its kind gives (PobytStanice at a station,
// PobytZastavka elsewhere).
struct RPobytMista {
    std::string Nazev;
    std::int32_t Pobyt = 0; // s
};

// One timetable row. Times are whole seconds from the departure at the first point; -1 = none.
struct RZaznamCasu {
    std::string Nazev;
    double Poloha = 0;          // position in the line model, km
    double PolohaZastaveni = 0; // where the run times the point, km; 0 until the run sets it
    std::int32_t Prijezd = -1;
    std::int32_t Odjezd = -1; // holds the planned dwell while the run is in progress
};

using RJizdniRad = std::vector<RZaznamCasu>;

class TSituace {
public:
    TSituace(std::int32_t paVaha, std::int32_t paDelkaVlaku, std::int32_t paStanovenaRychlost, bool paOsobni,
             double paZrychleni, double paZpomaleni, std::int32_t paPocatecniRychlost,
             std::int32_t paKoncovaRychlost, std::int32_t paPobytStanice, std::int32_t paPobytZastavka,
             const TNormativ* paNormativ, RCesta paCesta, StringArray paZastaveni);

    double Zrychleni;               // m/s²
    double Zpomaleni;               // m/s², positive
    std::int32_t Vaha;              // t
    std::int32_t DelkaVlaku;        // m
    std::int32_t StanovenaRychlost; // km/h
    std::int32_t PocatecniRychlost; // km/h, 0 = starts from rest
    std::int32_t KoncovaRychlost;   // km/h, 0 = stops at the last station
    std::int32_t PobytStanice;      // s
    std::int32_t PobytZastavka;     // s
    const TNormativ* Normativ;      // not owned
    RCesta Cesta;
    StringArray Zastaveni;
    // Dwells of single stops laid over PobytStanice / PobytZastavka; empty for most runs.
    std::vector<RPobytMista> Pobyty;
    bool Osobni;
    // The line the route belongs to (not owned). The run checks the route against it before
    // computing; when absent, the current line of Main is taken.
    const TTrat* Trat = nullptr;
};
