#pragma once
// The final segments of a run explained: what set each segment's limit and what the train does
// on it, as codes a program reads and Czech phrases a person reads. Reads the segments only.
#include "computation/clVypocet.h"

#include <string>
#include <vector>

// What the train does on a segment.
enum class EPrubehUseku {
    Zrychluje,       // accelerates, then runs at the limit
    JedeNaMezi,      // runs at the limit all the way
    Brzdi,           // runs at the limit, then brakes to a lower speed
    BrzdiKZastaveni, // runs at the limit, then brakes to the stop
    ZrychlujeABrzdi, // accelerates, runs at the limit, brakes
    NedosahneMeze,   // accelerates and brakes (or only accelerates) without reaching the limit
};

struct RVysvetleniUseku {
    double Zacatek = 0, Konec = 0;
    double VstupniRychlost = 0, VystupniRychlost = 0;
    double Mez = 0; // the limit the line and the train allow, km/h
    std::int32_t Sklon = 0;
    std::int32_t Doba = 0; // s
    EPrubehUseku Prubeh = EPrubehUseku::JedeNaMezi;
    std::string KodDuvodu;   // e.g. "rychlostnik", "dopravna+rychlostnik" for merged parts
    std::string TextDuvodu;  // Czech
    std::string TextPrubehu; // Czech
};

// A reason as a code ("stanovena", "rychlostnik", "dopravna", "normativ") and as a Czech phrase.
const char* KodDuvodu(EDuvodOmezeni paDruh);
std::string TextDuvodu(const RDuvodOmezeni& paDuvod);
const char* KodPrubehu(EPrubehUseku paPrubeh);

// paVypocet with its situation set gives the running times and the normative speed.
EPrubehUseku PrubehUseku(const TVypocet& paVypocet, const RUsek& paUsek);
std::string TextPrubehu(EPrubehUseku paPrubeh, const RUsek& paUsek, double paMez);
// What holds segment paUsek at its limit beyond its own reason: the length of the train, until a
// higher limit of the next segment counts. Empty when nothing does.
std::string TextDelkyVlaku(const RUsek& paUsek, const RUsek* paDalsi);

std::vector<RVysvetleniUseku> VysvetlitUseky(const TVypocet& paVypocet, const RUsekArray& paUseky);

// A number as the user reads it: decimal comma, at most paMist decimals, no trailing zeros.
std::string CisloCesky(double paHodnota, int paMist = 3);
