#pragma once
// A hash table in one array (open addressing, linear probing) for the lookups of one run: built
// once, asked thousands of times, never shrunk. No allocation per entry, unlike the library's
// node-based tables. Keys compare with ==, so a key unequal to itself (NaN) is never found.
#include <cstdint>
#include <vector>

template <class K, class V, class H> class TPlochaTabulka {
public:
    explicit TPlochaTabulka(std::size_t paOcekavano = 0) { Zvetsit(paOcekavano); }

    // Adds paKlic with paHodnota unless the key is present already; the value stored for it.
    V& Vlozit(const K& paKlic, const V& paHodnota) {
        if ((Pocet + 1) * 2 > Sloty.size())
            Zvetsit(Pocet + 1);
        std::size_t i = H()(paKlic) & Maska;
        while (Sloty[i].Obsazen) {
            if (Sloty[i].Klic == paKlic)
                return Sloty[i].Hodnota;
            i = (i + 1) & Maska;
        }
        Sloty[i] = {paKlic, paHodnota, true};
        ++Pocet;
        return Sloty[i].Hodnota;
    }
    V* Najit(const K& paKlic) {
        std::size_t i = H()(paKlic) & Maska;
        while (Sloty[i].Obsazen) {
            if (Sloty[i].Klic == paKlic)
                return &Sloty[i].Hodnota;
            i = (i + 1) & Maska;
        }
        return nullptr;
    }
    const V* Najit(const K& paKlic) const { return const_cast<TPlochaTabulka*>(this)->Najit(paKlic); }
    bool JePrazdna() const { return Pocet == 0; }

private:
    struct RSlot {
        K Klic{};
        V Hodnota{};
        bool Obsazen = false;
    };
    void Zvetsit(std::size_t paPocet) {
        std::size_t velikost = 16;
        while (velikost < paPocet * 2 + 2)
            velikost *= 2;
        if (velikost <= Sloty.size())
            return;
        std::vector<RSlot> stare = std::move(Sloty);
        Sloty.assign(velikost, RSlot{});
        Maska = velikost - 1;
        Pocet = 0;
        for (const RSlot& s : stare)
            if (s.Obsazen)
                Vlozit(s.Klic, s.Hodnota);
    }
    std::vector<RSlot> Sloty;
    std::size_t Maska = 0;
    std::size_t Pocet = 0;
};

// A pointer as a key: the low bits of an address repeat (alignment), so its bits are mixed.
struct RHashUkazatele {
    std::size_t operator()(const void* paUkazatel) const {
        std::uint64_t b = reinterpret_cast<std::uintptr_t>(paUkazatel);
        b ^= b >> 33;
        b *= 0xff51afd7ed558ccdULL;
        b ^= b >> 33;
        return static_cast<std::size_t>(b);
    }
};
