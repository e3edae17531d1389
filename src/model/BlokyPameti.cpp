#include "model/BlokyPameti.h"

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
// A thread keeps at most this many free blocks of one size at hand and trades half of them with
// the shared lists at once, so that the lock is taken once in Davka requests.
constexpr int NejvicPoRuce = 64;
constexpr int Davka = NejvicPoRuce / 2;
constexpr std::size_t PrvniKus = 4096; // a chunk of blocks of one size, doubling up to
constexpr std::size_t NejvetsiKus = std::size_t{256} << 10;
constexpr std::size_t HlavickaKusu = 16; // links the chunks, keeping the blocks 16-aligned

// A free block holds the next free one of its list. (Kept as arrays of addresses instead, so that
// taking a block reads nothing of it, the blocks came back measurably slower: the constructor's
// first writes then miss the cache one by one, while walking the list here brings in a run of
// neighbouring blocks at once.)
struct RVolny {
    RVolny* Dalsi;
};

// The index of the size; 0 and sizes above NejvetsiBlok wrap to PocetVelikosti or more.
constexpr std::size_t Velikost(std::size_t paBajtu) {
    return (paBajtu - 1) / Krok;
}

struct RVelikost {
    RVolny* Volne = nullptr;
    char* Zbytek = nullptr; // the rest of the last chunk, not carved yet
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

// What one thread keeps at hand, taken and given back without the lock.
struct RPoRuce {
    std::array<RVolny*, PocetVelikosti> Volne{};
    std::array<int, PocetVelikosti> Pocet{};
    bool Zaregistrovano = false; // the thread's end gives back what it holds
    bool Ukonceno = false;       // after that, everything goes straight to the shared lists
};
constinit thread_local RPoRuce tPoRuce;

// Under the lock: one block of size index paVelikost, freed or newly carved.
RVolny* VzitSdileny(std::size_t paVelikost) {
    RVelikost& v = gSdilene.Velikosti[paVelikost];
    if (RVolny* b = v.Volne) {
        v.Volne = b->Dalsi;
        return b;
    }
    const std::size_t bajtu = (paVelikost + 1) * Krok;
    if (static_cast<std::size_t>(v.Konec - v.Zbytek) < bajtu) {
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
    auto* b = reinterpret_cast<RVolny*>(v.Zbytek);
    v.Zbytek += bajtu;
    return b;
}

void VratitSdileny(RVolny* paBlok, std::size_t paVelikost) {
    RVelikost& v = gSdilene.Velikosti[paVelikost];
    paBlok->Dalsi = v.Volne;
    v.Volne = paBlok;
}

void PolozitDoRuky(RPoRuce& paRuka, RVolny* paBlok, std::size_t paVelikost) {
    paBlok->Dalsi = paRuka.Volne[paVelikost];
    paRuka.Volne[paVelikost] = paBlok;
    ++paRuka.Pocet[paVelikost];
}

// Under the lock: paPocet blocks of the thread's list of size paVelikost to the shared one.
void OdevzdatSdilenym(RPoRuce& paRuka, std::size_t paVelikost, int paPocet) {
    for (int i = 0; i < paPocet && paRuka.Volne[paVelikost]; ++i) {
        RVolny* b = paRuka.Volne[paVelikost];
        paRuka.Volne[paVelikost] = b->Dalsi;
        --paRuka.Pocet[paVelikost];
        VratitSdileny(b, paVelikost);
    }
}

class TKonecVlakna {
public:
    TKonecVlakna() = default;
    TKonecVlakna(const TKonecVlakna&) = delete;
    TKonecVlakna& operator=(const TKonecVlakna&) = delete;
    ~TKonecVlakna() {
        const std::lock_guard zamek(gSdilene.Zamek);
        for (std::size_t i = 0; i < PocetVelikosti; ++i)
            OdevzdatSdilenym(tPoRuce, i, tPoRuce.Pocet[i]);
        tPoRuce.Ukonceno = true;
    }
};

void Zaregistrovat(RPoRuce& paRuka) {
    paRuka.Zaregistrovano = true;
    static thread_local TKonecVlakna konec;
    (void)konec;
}

void* VzitPomalu(std::size_t paVelikost) {
    RPoRuce& ruka = tPoRuce;
    if (ruka.Ukonceno) {
        const std::lock_guard zamek(gSdilene.Zamek);
        return VzitSdileny(paVelikost);
    }
    if (!ruka.Zaregistrovano)
        Zaregistrovat(ruka);
    const std::lock_guard zamek(gSdilene.Zamek);
    for (int i = 1; i < Davka; ++i)
        PolozitDoRuky(ruka, VzitSdileny(paVelikost), paVelikost);
    return VzitSdileny(paVelikost);
}

void VratitPomalu(void* paBlok, std::size_t paVelikost) {
    RPoRuce& ruka = tPoRuce;
    auto* b = static_cast<RVolny*>(paBlok);
    if (ruka.Ukonceno) {
        const std::lock_guard zamek(gSdilene.Zamek);
        VratitSdileny(b, paVelikost);
        return;
    }
    if (!ruka.Zaregistrovano)
        Zaregistrovat(ruka);
    if (ruka.Pocet[paVelikost] >= NejvicPoRuce) {
        const std::lock_guard zamek(gSdilene.Zamek);
        OdevzdatSdilenym(ruka, paVelikost, Davka);
    }
    PolozitDoRuky(ruka, b, paVelikost);
}

} // namespace

void* Vzit(std::size_t paVelikost) {
    const std::size_t v = Velikost(paVelikost);
    if (v >= PocetVelikosti)
        return ::operator new(paVelikost);
    RPoRuce& ruka = tPoRuce;
    if (RVolny* b = ruka.Volne[v]) {
        ruka.Volne[v] = b->Dalsi;
        --ruka.Pocet[v];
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
    if (!ruka.Zaregistrovano || ruka.Ukonceno || ruka.Pocet[v] >= NejvicPoRuce) {
        VratitPomalu(paBlok, v);
        return;
    }
    PolozitDoRuky(ruka, static_cast<RVolny*>(paBlok), v);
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
    std::size_t n = static_cast<std::size_t>(tPoRuce.Pocet[v]);
    for (const RVolny* b = gSdilene.Velikosti[v].Volne; b; b = b->Dalsi)
        ++n;
    return n;
}

#endif

} // namespace bloky_pameti
