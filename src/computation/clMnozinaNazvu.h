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
        const size_t h = std::hash<std::string_view>()(paNazev);
        const std::uint32_t otisk = Otisk(h);
        for (size_t s = h & Maska; Sloty[s].Nazev != 0; s = (s + 1) & Maska)
            if (Sloty[s].Otisk == otisk && (*Nazvy)[Sloty[s].Nazev - 1] == paNazev)
                return true;
        return false;
    }

private:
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
