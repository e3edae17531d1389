#pragma once
// The time–distance diagram as plain data: the rows of the line (traffic points and halts with their
// labels and line styles), the km and hour span, and each run as the pen's path in world units
// (seconds, km) with its minute figures and its timed points. Renderers turn it into pixels (the
// main window's canvas) or into QPainter paths (windows, images, SVG, PDF, paper); neither computes
// anything of its own, so every output shows the same diagram. Standard library only.
#include "computation/clSituace.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TTrat;

struct RBarva {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const RBarva&) const = default;
};

inline constexpr RBarva BarvaSite{128, 0, 0};  // frames, time lines, rows of the line
inline constexpr RBarva BarvaPopisku{0, 0, 0}; // names
inline constexpr RBarva BarvaOsobnihoVlaku{0, 0, 0};
inline constexpr RBarva BarvaNakladnihoVlaku{0, 0, 255};
inline constexpr RBarva BarvaKonfliktu{220, 0, 0};

enum class EDruhBodu { Stanice, Odbocka, Hradlo, Hlaska, Dopravna, Zastavka };

// Czech name of the kind, as the timetable table shows it.
const char* NazevDruhu(EDruhBodu paDruh);

// How a row's horizontal line is drawn. Traffic points at the first or last position have none
// (the frame's edge stands there); stations are drawn twice as thick.
enum class ECaraRadku { Zadna, Plna, Silna, Carkovana };

struct RRadekGrafikonu {
    std::string Nazev;
    std::string Popisek; // the name with " odb", " Hr", " Hl" or " z"
    EDruhBodu Druh = EDruhBodu::Dopravna;
    double Poloha = 0; // km
    ECaraRadku Cara = ECaraRadku::Plna;
};

// One move of the pen along a run. CaraDo draws from where the pen stands; PresunNa moves it;
// Minuta writes the figure of Cas beside (Cas, Poloha): before the point in time for an arrival,
// after it for a departure, above or below the row's line.
enum class EKrokJizdy { CaraDo, PresunNa, Minuta };
struct RKrokJizdy {
    EKrokJizdy Druh = EKrokJizdy::CaraDo;
    std::int32_t Cas = 0; // s from the run's time 0
    double Poloha = 0;    // km
    double Hodnota = 0;   // Minuta: last digit of the minutes, seconds as the fraction
    bool Prijezd = false; // Minuta: an arrival's figure (left of the point)
    bool Nad = false;     // Minuta: above the row's line
    bool operator==(const RKrokJizdy&) const = default;
};

// A timetable row the run holds a time for, with the kind of its point.
struct RBodJizdy {
    std::string Nazev;
    EDruhBodu Druh = EDruhBodu::Dopravna;
    double Poloha = 0;
    std::int32_t Prijezd = -1; // s, -1 = none
    std::int32_t Odjezd = -1;
    // Seconds between arrival and departure, 0 when the point is passed or has only one time.
    std::int32_t Pobyt() const { return Prijezd >= 0 && Odjezd > Prijezd ? Odjezd - Prijezd : 0; }
};

// How a run's line is drawn; a train of a list may ask for dashes or dots.
enum class ECaraJizdy { Plna, Carkovana, Teckovana };

struct RJizdaGrafikonu {
    RBarva Barva = BarvaOsobnihoVlaku;
    ECaraJizdy Cara = ECaraJizdy::Plna;
    std::string Cislo; // the train's number, written along its line; empty for the single run
    bool Dolu = true;  // towards larger positions
    // The time of day of the run's time 0, s after midnight. Scalable renderers place the run by
    // it; the main window's picture counts from 0 as it always has.
    std::int32_t Pocatek = 0;
    std::vector<RKrokJizdy> Kroky;
    std::vector<RBodJizdy> Body; // in running order
    std::int32_t Konec() const;  // the largest time the run holds, 0 when none
};

// A conflict between trains (or of one train with its platform) at a place and a time: marked red in
// the diagram and listed beside it. Times are of the day (s after midnight, past 86400 on the next
// day), as the runs' Pocatek.
struct RZnackaKonfliktu {
    std::string Druh;   // what kind of conflict, in Czech ("Křižování na jednokolejném úseku", …)
    std::string Vlaky;  // the trains' numbers as the list shows them
    std::string Misto;  // the place: a section "A – B" or a station with its track
    std::string Zprava; // the whole Czech message
    std::int32_t OdCasu = 0, DoCasu = 0;
    double OdPolohy = 0, DoPolohy = 0; // km; equal for a station
    std::vector<size_t> Jizdy;         // into RPopisGrafikonu::Jizdy
};

struct RPopisGrafikonu {
    double PrvniPoloha = 0, PosledniPoloha = 0; // the km scale: first and last timetable row
    std::int32_t PocetHodin = 0;                // frames for hours 0 … PocetHodin
    // Traffic points in the line's order, then the halts section by section: the order in which
    // they are drawn, so that a later label covers an earlier one as it always did.
    std::vector<RRadekGrafikonu> Radky;
    std::vector<RJizdaGrafikonu> Jizdy;
    // A train list's picture: the train drawn above the others, and the conflicts' marks.
    std::optional<size_t> Zvyraznena;      // into Jizdy
    std::optional<size_t> VybranyKonflikt; // into Konflikty: its mark drawn stronger
    std::vector<RZnackaKonfliktu> Konflikty;
};

// The grid only: rows of paTrat, scale and hours from paJizdniRad (sorted by position).
RPopisGrafikonu PopsatSit(const TTrat& paTrat, const RJizdniRad& paJizdniRad);

// The grid and the run of paJizdniRad: downward when the route of paSituace ends at a larger
// position than it starts, black for a passenger train, blue for a freight train.
RPopisGrafikonu PopsatGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace);

// The grid of the whole line: every traffic point and halt of paTrat, the km scale from the smallest
// to the largest of their positions (what the rows of any run of the line span), no hours.
RPopisGrafikonu PopsatSitTrate(const TTrat& paTrat);

// Whether the run of paSituace goes towards larger positions (its route's last point lies further
// than its first); a route that is empty or no longer belongs to paTrat counts as downward.
bool JizdaDolu(const TTrat& paTrat, const TSituace& paSituace);

// The run of paJizdniRad over the grid paSit (whose rows give the kinds of the timed points), in
// the given direction and colour, from its time 0.
RJizdaGrafikonu PopsatJizdu(const RPopisGrafikonu& paSit, const RJizdniRad& paJizdniRad, bool paDolu,
                            RBarva paBarva);

// The figure written for time paCas: the last digit of its minutes, the seconds as a fraction.
double MinutaGrafikonu(int paCas);
