#pragma once
// The stop names of a run as a set, asked for every point and halt of the route. A slot is 8 bytes
// (which name, and 32 bits of its hash), so that the table of a long route stays in the cache; a
// name's bytes are compared only when those bits match. The names stay the caller's: the set
// must not outlive them.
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
        for (size_t i = 0; i < paNazvy.size(); ++i) {
            const size_t h = std::hash<std::string_view>()(paNazvy[i]);
            size_t s = h & Maska;
            const std::uint32_t otisk = Otisk(h);
            bool je = false;
            for (; Sloty[s].Nazev != 0 && !je; s = (s + 1) & Maska)
                je = Sloty[s].Otisk == otisk && paNazvy[Sloty[s].Nazev - 1] == paNazvy[i];
            if (!je)
                Sloty[s] = {static_cast<std::uint32_t>(i + 1), otisk};
        }
    }

    bool Obsahuje(std::string_view paNazev) const {
        if (Sloty.empty())
            return false;
        return Najit(paNazev, std::hash<std::string_view>()(paNazev));
    }

    // Obsahuje for each of paNazvy, into paVysledky (same length), with the same answers. A long
    // list of stops spreads its slots and names over more memory than the cache holds: the names
    // go through in blocks, three blocks in flight at once. One block is hashed and its slots
    // asked for, the block before reads its slots and asks for the candidate names, and the one
    // before that compares, so that each fetch has two blocks' time to arrive.
    void ObsahujeNaraz(const std::string_view* paNazvy, size_t paPocet, std::uint8_t* paVysledky) const {
        if (Sloty.empty()) {
            for (size_t i = 0; i < paPocet; ++i)
                paVysledky[i] = false;
            return;
        }
        constexpr size_t Blok = 16;
        size_t hash[3][Blok];
        const size_t bloku = (paPocet + Blok - 1) / Blok;
        const auto velikost = [&](size_t b) { return paPocet - b * Blok < Blok ? paPocet - b * Blok : Blok; };
        for (size_t k = 0; k < bloku + 2; ++k) {
            if (k < bloku) {
                size_t* h = hash[k % 3];
                for (size_t j = 0, n = velikost(k); j < n; ++j) {
                    h[j] = std::hash<std::string_view>()(paNazvy[k * Blok + j]);
                    __builtin_prefetch(&Sloty[h[j] & Maska]);
                }
            }
            if (k >= 1 && k - 1 < bloku) {
                const size_t* h = hash[(k - 1) % 3];
                for (size_t j = 0, n = velikost(k - 1); j < n; ++j) {
                    const RSlot& s = Sloty[h[j] & Maska];
                    if (s.Nazev != 0)
                        __builtin_prefetch(&(*Nazvy)[s.Nazev - 1]);
                }
            }
            if (k >= 2) {
                const size_t b = k - 2;
                const size_t* h = hash[b % 3];
                for (size_t j = 0, n = velikost(b); j < n; ++j)
                    paVysledky[b * Blok + j] = Najit(paNazvy[b * Blok + j], h[j]);
            }
        }
    }

private:
    bool Najit(std::string_view paNazev, size_t h) const {
        const std::uint32_t otisk = Otisk(h);
        for (size_t s = h & Maska; Sloty[s].Nazev != 0; s = (s + 1) & Maska)
            if (Sloty[s].Otisk == otisk && (*Nazvy)[Sloty[s].Nazev - 1] == paNazev)
                return true;
        return false;
    }

    struct RSlot {
        std::uint32_t Nazev = 0; // 1 + index into Nazvy; 0: empty
        std::uint32_t Otisk = 0;
    };
    static std::uint32_t Otisk(size_t paHash) {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(paHash) >> 32);
    }

    const std::vector<std::string>* Nazvy = nullptr;
    std::vector<RSlot> Sloty;
    size_t Maska = 0;
};
