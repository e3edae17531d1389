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
    // list of stops spreads its slots and names over more memory than the cache holds: the
    // names are hashed a block at a time and the slots and candidate names fetched ahead, so
    // that the block's reads overlap instead of each waiting for the one before.
    void ObsahujeNaraz(const std::string_view* paNazvy, size_t paPocet, std::uint8_t* paVysledky) const {
        constexpr size_t Blok = 32;
        size_t hash[Blok];
        for (size_t od = 0; od < paPocet; od += Blok) {
            const size_t n = paPocet - od < Blok ? paPocet - od : Blok;
            if (Sloty.empty()) {
                for (size_t j = 0; j < n; ++j)
                    paVysledky[od + j] = false;
                continue;
            }
            for (size_t j = 0; j < n; ++j) {
                hash[j] = std::hash<std::string_view>()(paNazvy[od + j]);
                __builtin_prefetch(&Sloty[hash[j] & Maska]);
            }
            for (size_t j = 0; j < n; ++j) {
                const RSlot& s = Sloty[hash[j] & Maska];
                if (s.Nazev != 0)
                    __builtin_prefetch(&(*Nazvy)[s.Nazev - 1]);
            }
            for (size_t j = 0; j < n; ++j)
                paVysledky[od + j] = Najit(paNazvy[od + j], hash[j]);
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
