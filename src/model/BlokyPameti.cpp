#include "model/BlokyPameti.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#define JIZDOMER_BLOKY_Z_HALDY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JIZDOMER_BLOKY_Z_HALDY 1
#endif
#endif

namespace bloky_pameti {

#ifdef JIZDOMER_BLOKY_Z_HALDY

const bool Zapnuto = false;

void* Vzit(std::size_t paVelikost) {
    return ::operator new(paVelikost);
}

void Vratit(void* paBlok, std::size_t) noexcept {
    ::operator delete(paBlok);
}

std::size_t Nakrojeno() {
    return 0;
}

std::size_t Volnych(std::size_t) {
    return 0;
}

#else

const bool Zapnuto = true;

namespace {

constexpr std::size_t Krok = 8; // block sizes are multiples of it
constexpr std::size_t PocetVelikosti = NejvetsiBlok / Krok;
// Free blocks travel between a thread and the shared lists in whole batches of up to this many,
// each a chain through the blocks themselves, so that taking one is a step and not a walk
// through blocks long out of the cache. A thread holds at most two batches of one size.
constexpr std::size_t Davka = 32;
constexpr std::size_t PrvniKus = 4096; // a chunk of blocks of one size, doubling up to
constexpr std::size_t NejvetsiKus = std::size_t{256} << 10;
constexpr std::size_t HlavickaKusu = 16; // links the chunks, keeping the blocks 16-aligned

// A free block. The first block of a batch in the shared lists also holds the next batch and the
// number of blocks in its own; so a block has room for three words.
struct RVolny {
    RVolny* Dalsi;
    RVolny* DalsiDavka;
    std::size_t Pocet;
};
constexpr std::size_t NejmensiBlok = sizeof(RVolny);

// The index of the size; 0 and sizes above NejvetsiBlok wrap to PocetVelikosti or more.
constexpr std::size_t Velikost(std::size_t paBajtu) {
    return (paBajtu - 1) / Krok;
}

// A block of a size that is a multiple of 16 stays 16-aligned, as its type may need.
constexpr std::size_t BajtuBloku(std::size_t paVelikost) {
    const std::size_t bajtu = (paVelikost + 1) * Krok;
    if (bajtu >= NejmensiBlok)
        return bajtu;
    return bajtu % 16 == 0 ? 32 : NejmensiBlok;
}
static_assert(BajtuBloku(0) == 24 && BajtuBloku(1) == 32 && BajtuBloku(2) == 24 && BajtuBloku(3) == 32);

struct RVelikost {
    RVolny* Davky = nullptr; // the shared batches of free blocks
    char* Zbytek = nullptr;  // the rest of the last chunk, not carved yet
    char* Konec = nullptr;
    std::size_t DalsiKus = PrvniKus;
};

// Trivially destructible and constant-initialized, so that it outlives every static object that
// might free a model object while the program ends.
struct RSdilene {
    std::mutex Zamek;
    std::array<RVelikost, PocetVelikosti> Velikosti{};
    void* Kusy = nullptr; // the last chunk; each starts with a pointer to the one before
    std::size_t Nakrojeno = 0;
};
static_assert(std::is_trivially_destructible_v<RSdilene>);
constinit RSdilene gSdilene;

// What one thread keeps at hand, taken and given back without the lock: the chain it takes from
// and frees to, and one full batch in reserve.
struct RPoRuce {
    std::array<RVolny*, PocetVelikosti> Volne{};
    std::array<std::size_t, PocetVelikosti> Pocet{};
    std::array<RVolny*, PocetVelikosti> Zaloha{};
    bool Zaregistrovano = false; // the thread's end gives back what it holds
    bool Ukonceno = false;       // after that, blocks go one by one to and from the shared lists
};
constinit thread_local RPoRuce tPoRuce;

// Under the lock.
void VratitDavku(std::size_t paVelikost, RVolny* paPrvni, std::size_t paPocet) {
    RVelikost& v = gSdilene.Velikosti[paVelikost];
    paPrvni->DalsiDavka = v.Davky;
    paPrvni->Pocet = paPocet;
    v.Davky = paPrvni;
}

// Under the lock: a batch of free blocks, shared or newly carved; paPocet gets its length.
RVolny* VzitDavku(std::size_t paVelikost, std::size_t& paPocet) {
    RVelikost& v = gSdilene.Velikosti[paVelikost];
    if (RVolny* d = v.Davky) {
        v.Davky = d->DalsiDavka;
        paPocet = d->Pocet;
        return d;
    }
    const std::size_t bajtu = BajtuBloku(paVelikost);
    if (static_cast<std::size_t>(v.Konec - v.Zbytek) < Davka * bajtu) {
        const std::size_t velikostKusu = v.DalsiKus;
        char* kus = static_cast<char*>(::operator new(velikostKusu));
        *reinterpret_cast<void**>(kus) = gSdilene.Kusy;
        gSdilene.Kusy = kus;
        gSdilene.Nakrojeno += velikostKusu;
        if (v.DalsiKus < NejvetsiKus)
            v.DalsiKus *= 2;
        v.Zbytek = kus + HlavickaKusu;
        v.Konec = kus + velikostKusu;
    }
    const std::size_t pocet = std::min(Davka, static_cast<std::size_t>(v.Konec - v.Zbytek) / bajtu);
    RVolny* prvni = nullptr;
    for (std::size_t i = pocet; i-- > 0;) { // first in memory first out
        auto* b = reinterpret_cast<RVolny*>(v.Zbytek + i * bajtu);
        b->Dalsi = prvni;
        prvni = b;
    }
    v.Zbytek += pocet * bajtu;
    paPocet = pocet;
    return prvni;
}

class TKonecVlakna {
public:
    TKonecVlakna() = default;
    TKonecVlakna(const TKonecVlakna&) = delete;
    TKonecVlakna& operator=(const TKonecVlakna&) = delete;
    ~TKonecVlakna() {
        RPoRuce& ruka = tPoRuce;
        const std::lock_guard zamek(gSdilene.Zamek);
        for (std::size_t i = 0; i < PocetVelikosti; ++i) {
            if (ruka.Volne[i])
                VratitDavku(i, ruka.Volne[i], ruka.Pocet[i]);
            if (ruka.Zaloha[i])
                VratitDavku(i, ruka.Zaloha[i], Davka);
            ruka.Volne[i] = ruka.Zaloha[i] = nullptr;
            ruka.Pocet[i] = 0;
        }
        ruka.Ukonceno = true;
    }
};

void Zaregistrovat(RPoRuce& paRuka) {
    paRuka.Zaregistrovano = true;
    static thread_local TKonecVlakna konec;
    (void)konec;
}

// Out of line, so that the fast paths below stay a few instructions without a frame.
[[gnu::noinline]] void* VzitPomalu(std::size_t paVelikost) {
    RPoRuce& ruka = tPoRuce;
    if (ruka.Ukonceno) {
        const std::lock_guard zamek(gSdilene.Zamek);
        std::size_t pocet = 0;
        RVolny* d = VzitDavku(paVelikost, pocet);
        if (pocet > 1)
            VratitDavku(paVelikost, d->Dalsi, pocet - 1);
        return d;
    }
    if (!ruka.Zaregistrovano)
        Zaregistrovat(ruka);
    RVolny* d = ruka.Zaloha[paVelikost];
    std::size_t pocet = Davka;
    if (d) {
        ruka.Zaloha[paVelikost] = nullptr;
    } else {
        const std::lock_guard zamek(gSdilene.Zamek);
        d = VzitDavku(paVelikost, pocet);
    }
    ruka.Volne[paVelikost] = d->Dalsi;
    ruka.Pocet[paVelikost] = pocet - 1;
    return d;
}

[[gnu::noinline]] void VratitPomalu(void* paBlok, std::size_t paVelikost) {
    RPoRuce& ruka = tPoRuce;
    auto* b = static_cast<RVolny*>(paBlok);
    if (ruka.Ukonceno) {
        const std::lock_guard zamek(gSdilene.Zamek);
        b->Dalsi = nullptr;
        VratitDavku(paVelikost, b, 1);
        return;
    }
    if (!ruka.Zaregistrovano)
        Zaregistrovat(ruka);
    // A full chain becomes the reserve; a reserve already there goes to the shared lists.
    if (ruka.Pocet[paVelikost] >= Davka) {
        if (RVolny* zaloha = ruka.Zaloha[paVelikost]) {
            const std::lock_guard zamek(gSdilene.Zamek);
            VratitDavku(paVelikost, zaloha, Davka);
        }
        ruka.Zaloha[paVelikost] = ruka.Volne[paVelikost];
        ruka.Volne[paVelikost] = nullptr;
        ruka.Pocet[paVelikost] = 0;
    }
    b->Dalsi = ruka.Volne[paVelikost];
    ruka.Volne[paVelikost] = b;
    ++ruka.Pocet[paVelikost];
}

} // namespace

void* Vzit(std::size_t paVelikost) {
    const std::size_t v = Velikost(paVelikost);
    if (v >= PocetVelikosti)
        return ::operator new(paVelikost);
    RPoRuce& ruka = tPoRuce;
    if (RVolny* b = ruka.Volne[v]) {
        RVolny* dalsi = b->Dalsi;
        ruka.Volne[v] = dalsi;
        --ruka.Pocet[v];
        // The next block of this size was freed long ago: on its way to the cache before it is
        // taken, instead of one miss after another.
        __builtin_prefetch(dalsi, 1);
        return b;
    }
    return VzitPomalu(v);
}

void Vratit(void* paBlok, std::size_t paVelikost) noexcept {
    if (!paBlok)
        return;
    const std::size_t v = Velikost(paVelikost);
    if (v >= PocetVelikosti) {
        ::operator delete(paBlok);
        return;
    }
    RPoRuce& ruka = tPoRuce;
    if (!ruka.Zaregistrovano || ruka.Ukonceno || ruka.Pocet[v] >= Davka) {
        VratitPomalu(paBlok, v);
        return;
    }
    auto* b = static_cast<RVolny*>(paBlok);
    b->Dalsi = ruka.Volne[v];
    ruka.Volne[v] = b;
    ++ruka.Pocet[v];
}

std::size_t Nakrojeno() {
    const std::lock_guard zamek(gSdilene.Zamek);
    return gSdilene.Nakrojeno;
}

std::size_t Volnych(std::size_t paVelikost) {
    const std::size_t v = Velikost(paVelikost);
    if (v >= PocetVelikosti)
        return 0;
    const std::lock_guard zamek(gSdilene.Zamek);
    std::size_t n = tPoRuce.Pocet[v] + (tPoRuce.Zaloha[v] ? Davka : 0);
    for (const RVolny* d = gSdilene.Velikosti[v].Davky; d; d = d->DalsiDavka)
        n += d->Pocet;
    return n;
}

#endif

} // namespace bloky_pameti
