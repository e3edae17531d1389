#pragma once
// The stop names of a run as a set, asked for every point and halt of the route. A slot is 8 bytes
// (which name, and 32 bits of its hash), so that the table of a long route stays in the cache; a
// name's bytes are compared only when those bits match. The names stay the caller's: the set
// must not outlive them.
//
// Asked for a whole route at once (ObsahujeNaraz), the set uses two things a route's questions
// have. The stops are mostly listed in running order (one way or the other), so the name found
// last is followed by the next one asked, and that neighbour is compared first. Most points of a
// long route are no stop at all, and a bit per hash value (Filtr, 32 times smaller than the slots)
// tells most of them so without touching the table.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMnozinaNazvu {
public:
    TMnozinaNazvu() = default;
    explicit TMnozinaNazvu(const std::vector<std::string>& paNazvy) : Nazvy(&paNazvy) {
        size_t velikost = 16;
        while (velikost < paNazvy.size() * 2 + 2)
            velikost *= 2;
        Sloty.assign(velikost, RSlot{});
        Maska = velikost - 1;
        Filtr.assign(velikost / 4, 0); // 8 bits per slot: 4 per name at least
        // The names hashed a block ahead of their insertion, their slots asked for meanwhile.
        constexpr size_t Blok = 32;
        size_t hash[Blok];
        for (size_t i = 0; i < paNazvy.size(); ++i) {
            if (i % Blok == 0)
                for (size_t j = i; j < i + Blok && j < paNazvy.size(); ++j) {
                    hash[j - i] = std::hash<std::string_view>()(paNazvy[j]);
                    __builtin_prefetch(&Sloty[hash[j - i] & Maska]);
                }
            const size_t h = hash[i % Blok];
            size_t s = h & Maska;
            const std::uint32_t otisk = Otisk(h);
            bool je = false;
            for (; Sloty[s].Nazev != 0 && !je; s = (s + 1) & Maska)
                je = Sloty[s].Otisk == otisk && paNazvy[Sloty[s].Nazev - 1] == paNazvy[i];
            if (!je)
                Sloty[s] = {static_cast<std::uint32_t>(i + 1), otisk};
            const size_t b = BitFiltru(otisk);
            Filtr[b / 64] |= std::uint64_t{1} << (b % 64);
        }
    }

    bool Obsahuje(std::string_view paNazev) const {
        if (Sloty.empty())
            return false;
        return Najit(paNazev, std::hash<std::string_view>()(paNazev)) != 0;
    }

    // Obsahuje for each of paNazvy, into paVysledky (same length), with the same answers. The names
    // go in blocks. Each name is first compared with the neighbours of the one found last, and
    // its hash's bit in the filter is looked at; only the rest are looked up in the table, the
    // block's slots and candidate names fetched ahead so that their reads overlap.
    void ObsahujeNaraz(const std::string_view* paNazvy, size_t paPocet, std::uint8_t* paVysledky) const {
        if (Sloty.empty()) {
            for (size_t i = 0; i < paPocet; ++i)
                paVysledky[i] = false;
            return;
        }
        const std::vector<std::string>& nazvy = *Nazvy;
        constexpr size_t Blok = 32;
        size_t hash[Blok];
        std::uint32_t odlozene[Blok];
        std::uint32_t posledni = 0; // 1 + index of the name found last; 0: none yet
        for (size_t od = 0; od < paPocet; od += Blok) {
            const size_t n = paPocet - od < Blok ? paPocet - od : Blok;
            size_t odlozenych = 0;
            size_t posledniJ = 0; // 1 + the block's place that set posledni
            for (size_t j = 0; j < n; ++j) {
                const std::string_view nazev = paNazvy[od + j];
                if (const std::uint32_t soused = Soused(posledni, nazev)) {
                    paVysledky[od + j] = true;
                    posledni = soused;
                    posledniJ = j + 1;
                    continue;
                }
                const size_t h = std::hash<std::string_view>()(nazev);
                const size_t b = BitFiltru(Otisk(h));
                if (!(Filtr[b / 64] >> (b % 64) & 1)) {
                    paVysledky[od + j] = false;
                    continue;
                }
                hash[odlozenych] = h;
                odlozene[odlozenych++] = static_cast<std::uint32_t>(j);
                __builtin_prefetch(&Sloty[h & Maska]);
            }
            for (size_t k = 0; k < odlozenych; ++k) {
                const RSlot& s = Sloty[hash[k] & Maska];
                if (s.Nazev != 0)
                    __builtin_prefetch(&nazvy[s.Nazev - 1]);
            }
            for (size_t k = 0; k < odlozenych; ++k) {
                const size_t j = odlozene[k];
                const std::uint32_t nalezeny = Najit(paNazvy[od + j], hash[k]);
                paVysledky[od + j] = nalezeny != 0;
                // A name found after the last neighbour that matched leads the next block.
                if (nalezeny != 0 && j + 1 > posledniJ) {
                    posledni = nalezeny;
                    posledniJ = j + 1;
                }
            }
        }
    }

private:
    // 1 + the index of the name after or before name paPosledni - 1 when it equals paNazev, or 0
    // (also when paPosledni is 0: no name found yet).
    std::uint32_t Soused(std::uint32_t paPosledni, std::string_view paNazev) const {
        if (paPosledni == 0)
            return 0;
        if (paPosledni < Nazvy->size() && (*Nazvy)[paPosledni] == paNazev)
            return paPosledni + 1;
        if (paPosledni >= 2 && (*Nazvy)[paPosledni - 2] == paNazev)
            return paPosledni - 1;
        return 0;
    }

    // 1 + the index of a name equal to paNazev, or 0.
    std::uint32_t Najit(std::string_view paNazev, size_t h) const {
        const std::uint32_t otisk = Otisk(h);
        for (size_t s = h & Maska; Sloty[s].Nazev != 0; s = (s + 1) & Maska)
            if (Sloty[s].Otisk == otisk && (*Nazvy)[Sloty[s].Nazev - 1] == paNazev)
                return Sloty[s].Nazev;
        return 0;
    }

    struct RSlot {
        std::uint32_t Nazev = 0; // 1 + index into Nazvy; 0: empty
        std::uint32_t Otisk = 0;
    };
    static std::uint32_t Otisk(size_t paHash) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(paHash) >> 32);
    }
    // The filter's bit of a name: from the bits of its hash that do not choose its slot.
    size_t BitFiltru(std::uint32_t paOtisk) const { return paOtisk & (Filtr.size() * 64 - 1); }

    const std::vector<std::string>* Nazvy = nullptr;
    std::vector<RSlot> Sloty;
    std::vector<std::uint64_t> Filtr; // a bit set for every name's BitFiltru
    size_t Maska = 0;
};
