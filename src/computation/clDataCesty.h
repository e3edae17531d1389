#pragma once
// What the cutting and the limits of a run read of their route's line, gathered once when the run
// starts into flat arrays in running order; RozdelitCestu and PolozitOmezeni then read only these.
//
// On a long route the line's objects lie far apart in memory, and each one is reached through a
// chain of pointers (section, track, list node, marker). Walked point by point and marker by
// marker, every step waits for the one before. Gathered stage by stage over the whole route (every
// point, then every point's name in the stop set, then every section's track, then the first node
// of every list, the second, ...), the loads of one stage do not depend on each other and the
// processor keeps many of them in flight; each stage also asks ahead for the links its later
// elements will follow. The route goes through the stages a batch of sections at a time, so that
// what one stage brings in is still in the cache for the next, however long the route.
// Nothing is kept across runs: the line may be edited in between without anything telling.
//
// What a phase would have refused while reading is recorded where it would have been met, and
// raised when the phase gets there, so the messages and the rows written before them stay as they
// were.
#include "computation/clVkladaniZnacek.h"
#include "computation/clVypocet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDopravna;
class TObjekt;
class TTratovaKolej;
class TNastupiste;
struct TPrvekSeznamu;

// A point of the route.
struct RDopravnaCestyBehu {
    const TDopravna* Dopravna = nullptr;
    const std::string* Nazev = nullptr;
    double Poloha = 0;
    double Zastaveni = 0;    // where the run stops at or times it, as PolohaZastaveniDopravny gives it
    std::uint32_t Chyba = 0; // what finding Zastaveni raised instead (RDataCesty::Chyby); 0: none
    bool Zastavuje = false;
    bool Stanice = false;
    bool Odbocka = false;
};

// A halt of the route where the run stops.
struct RZastavkaCestyBehu {
    const std::string* Nazev = nullptr;
    double Poloha = 0;
    double Zastaveni = 0;    // as PolohaZastaveniZastavky gives it
    std::uint32_t Chyba = 0; // or what it raised instead
};

// A restriction through a station or junction in the order the run lays them; one with Chyba set
// is what reading the next one raised, and ends the list.
struct ROmezeniCestyBehu {
    ROmezeniDopravny Omezeni;
    std::uint32_t Chyba = 0;
};

struct RDataCesty {
    std::vector<RDopravnaCestyBehu> Dopravny; // every point of the route, in running order
    // The stopping halts of the route (only for a passenger train), in running order; those of
    // section g are [ZastavkyUseku[g], ZastavkyUseku[g + 1]).
    std::vector<RZastavkaCestyBehu> Zastavky;
    std::vector<std::uint32_t> ZastavkyUseku;

    // The first marker of the first section's track, when it is a speed board; or what reading
    // that track raised.
    std::uint32_t ChybaPrvniKoleje = 0;
    bool PrvniJeRychlostnik = false;
    RVkladanyRychlostnik PrvniRychlostnik;

    // The speed boards inside their sections, and every gradient post, in running order. Reading
    // the markers stops at the first track missing or board not at a finite position: ChybaZnacek.
    std::vector<RVkladanyRychlostnik> Rychlostniky;
    std::vector<RVkladanySklonovnik> Sklonovniky;
    std::uint32_t ChybaZnacek = 0;
    bool SklonovnikMimo = false; // a post not at a finite position

    std::vector<ROmezeniCestyBehu> Omezeni;

    // Messages recorded on the way; Chyba fields hold 1 + index.
    std::vector<std::string> Chyby;

    // Raises the message recorded as paChyba, if any.
    void Vyhodit(std::uint32_t paChyba) const;

    // The gathering's working memory, kept for the next run together with the arrays.
    struct RSeznamBehu {
        std::uint32_t Useku = 0;
        const TObjekt* Data = nullptr;
    };
    std::vector<const TPrvekSeznamu*> Kurzory;
    std::vector<std::uint32_t> Aktivni;
    std::vector<RSeznamBehu> Kola;
    std::vector<std::uint32_t> Zacatky;
    std::vector<std::uint32_t> Zapsano;
    std::vector<const TObjekt*> Objekty;
    std::vector<const TTratovaKolej*> Koleje;
    std::vector<double> Hranice;
    std::vector<const TPrvekSeznamu*> HlavyZastavek;
    std::vector<std::string_view> Nazvy;
    std::vector<std::uint8_t> Zastavuji;
    std::vector<std::array<const TNastupiste*, 2>> NastupisteZastavek;
    std::vector<std::uint32_t> Omezujici;

    // Everything emptied, the memory kept.
    void Vyprazdnit();
};
