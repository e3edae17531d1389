#pragma once
// The conflicts of a line's trains: from each train's computed run, which tracks it holds and
// when (clObsazeni), then per track a sweep over the occupations sorted by time, so that the
// check grows with the trains and their conflicts, not with every pair of trains.
#include "computation/clPripravaVypoctu.h"
#include "vlaky/clVypocetVlaku.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class EDruhKonfliktu {
    Protismerny,  // opposite directions on one line track of a section
    Nasledny,     // the same direction in one block section, closer than the headway
    KolejStanice, // two trains on one station track
    Nastupiste,   // a passenger train longer than the platform it stops at
};

// One train's computed run as the check takes it.
struct RJizdaVlaku {
    std::string Cislo;                          // "Os 5203"
    std::int64_t Odjezd = 0;                    // s after midnight, at the first point
    const RVysledekVypoctu* Vysledek = nullptr; // not owned; a run not computed whole is skipped
};

struct RNastaveniKonfliktu {
    // The least time between a train's end leaving a block section and the next train of the
    // same direction entering it, s. Two minutes is a usual headway of an automatic block.
    std::int32_t Mezidobi = 120;
};

struct RKonflikt {
    EDruhKonfliktu Druh = EDruhKonfliktu::KolejStanice;
    // The trains as indices into the input and their numbers. Vlak1 entered first (in Nasledny
    // the train ahead); a platform conflict has one train, Vlak2 is then -1.
    std::int32_t Vlak1 = -1;
    std::int32_t Vlak2 = -1;
    std::string Cislo1;
    std::string Cislo2;
    // The place: a section "A – B" (its points in the order of the line), a station, a halt or
    // a block post; the track there; km from lower to higher (equal for a point).
    std::string Misto;
    std::int32_t Kolej = 1;
    double PolohaOd = 0;
    double PolohaDo = 0;
    // When: s after midnight, Od within the day (0–86399), Do after it (may pass midnight). The
    // two trains' overlap; Nasledny: from the second train's entry to the first's leaving plus
    // the headway; Nastupiste: the stop.
    std::int64_t Od = 0;
    std::int64_t Do = 0;
    std::string Zprava; // Czech, naming both trains, the place and the times
};

// More conflicts than this mean a list that went wrong as a whole; the rest is only counted.
inline constexpr std::size_t NejvicKonfliktu = 10000;

struct RVysledekKonfliktu {
    std::vector<RKonflikt> Konflikty;     // by Od, then km, place, track, kind and trains
    std::vector<std::int32_t> Preskocene; // trains whose run was not computed whole, ascending
    std::size_t Vynechano = 0;            // conflicts found beyond NejvicKonfliktu, not listed
    bool Zkraceno = false;                // the search stopped early: there may be more still
};

// The trains are taken to run every day: an occupation past midnight also meets the trains of
// the next morning. Raises nothing for any input.
RVysledekKonfliktu NajitKonflikty(const std::vector<RJizdaVlaku>& paJizdy,
                                  const RNastaveniKonfliktu& paNastaveni = {});

// The trains of a list as VypocitatVlaky computed them: paVypocty[i] is the run of train i; a
// train without a run is skipped.
RVysledekKonfliktu NajitKonflikty(const RSeznamVlaku& paSeznam, const std::vector<RVypocetVlaku>& paVypocty,
                                  const RNastaveniKonfliktu& paNastaveni = {});

// "hh:mm:ss" of the time of day of paCas s after midnight (any day).
std::string TextCasuDne(std::int64_t paCas);

// The kind as a short Czech word for a table.
const char* TextDruhuKonfliktu(EDruhKonfliktu paDruh);
