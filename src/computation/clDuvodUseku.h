#pragma once
// What set the limit of a run segment. The passes of the computation tag a segment wherever they
// set its limit; the tag never takes part in the arithmetic, so the rows are the same with or
// without it. Model objects are referred to, not owned: the tags are valid while the line lives.
#include <cstdint>
#include <vector>

class TDopravna;

enum class EDuvodOmezeni : std::uint8_t {
    StanovenaRychlost, // the train's set speed
    Rychlostnik,       // a speed board of the line track
    Dopravna,          // a restriction through a station or a junction
    Normativ,          // the normative's speed for the gradient class and the weight column
};

enum class ESmerOmezeni : std::uint8_t {
    Vjezd,   // line track -> station track, from the covering signal to the stop position
    Odjezd,  // station track -> line track, from the stop position to the last switch
    Prujezd, // through a junction, from its signal to the last switch
};

struct RDuvodOmezeni {
    EDuvodOmezeni Druh = EDuvodOmezeni::StanovenaRychlost;
    std::int32_t Rychlost = 0; // the limit it sets, km/h
    // Rychlostnik: the board's position and where its limit counts from (further by the train's
    // length for a higher one). Dopravna: where the restriction begins and where it ends.
    double Poloha = 0;
    double Platnost = 0;
    double DelkaVlaku = 0; // km the train's length moves the limit's end or start by; 0 none
    // Dopravna only.
    const TDopravna* Dopravna = nullptr;
    ESmerOmezeni Smer = ESmerOmezeni::Vjezd;
    std::int32_t Kolej = 0;         // station track
    std::int32_t TratovaKolej = 0;  // line track of the section arriving from / leaving to
    std::int32_t TratovaKolej2 = 0; // junction: the line track it leaves on
    double Vyhybka = 0;             // the last switch, when the restriction ends at one
    // Normativ only.
    std::int32_t Sklon = 0;
    std::int32_t Vaha = 0;
    std::int32_t TridaSklonu = 0;
    std::int32_t SloupecVahy = 0;
    std::int32_t VahaSloupce = 0; // the weight heading the column
};

// A part of a segment that merges joined, with its own reason.
struct RCastUseku {
    double Zacatek = 0;
    double Konec = 0;
    double NejvyssiRychlost = 0;
    RDuvodOmezeni Duvod;
};

using RCastiUseku = std::vector<RCastUseku>;
