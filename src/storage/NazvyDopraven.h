#pragma once
// The points of a line being read, found by name. Every section and branching record names its
// points, so a 5,000-point line is looked up some 15,000 times. A map of nodes, each with its name,
// scattered over the heap among the line's objects, cost a miss of the cache or two for every
// look-up; here the slots, the points and their names lie in three arrays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDopravna;
class TStanice;
class TOdbocka;

// A point with its kind, told once when it is filed rather than for every section.
struct RDopravnaNazvu {
    explicit RDopravnaNazvu(TDopravna* paDopravna);
    // The kind told by whoever made the point, without asking the point (a cast costs as much as
    // reading a marker).
    RDopravnaNazvu(TDopravna* paDopravna, TStanice* paStanice, TOdbocka* paOdbocka)
        : Dopravna(paDopravna), Stanice(paStanice), Odbocka(paOdbocka) {}
    TDopravna* Dopravna;
    TStanice* Stanice;
    TOdbocka* Odbocka;
};

class TNazvyDopraven {
public:
    // Files the point under its name unless a point of that name is filed already (False): the
    // first of a name stays.
    bool Zaradit(TDopravna* paDopravna) { return Zaradit(RDopravnaNazvu(paDopravna)); }
    bool Zaradit(const RDopravnaNazvu& paDopravna);
    // The point filed under that name; nullptr when none is. Valid until the next Zaradit.
    const RDopravnaNazvu* Najit(std::string_view paNazev) const;

private:
    struct RZaznam {
        RDopravnaNazvu Dopravna;
        std::size_t Zacatek; // of the name in Nazvy_
        std::size_t Delka;
    };
    struct RSlot {
        std::uint64_t Hash = 0;
        std::uint32_t Zaznam = 0; // index into Zaznamy_ from 1; 0 is a free slot
    };
    // The slot of that name, or the free slot where it would go.
    std::size_t Slot(std::string_view paNazev, std::uint64_t paHash) const;
    void Zvetsit();

    // The names side by side in one text, so that comparing one does not go to its point.
    std::string Nazvy_;
    std::vector<RZaznam> Zaznamy_;
    std::vector<RSlot> Sloty_; // a power of two in size, at most half full
    // The entry found last: sections and branching records mostly name the points in the order
    // they were filed, so this one and the few after it are tried before the slots, which lie far
    // apart in memory.
    static constexpr std::size_t Blizko = 4;
    mutable std::size_t Posledni_ = 0;
};
