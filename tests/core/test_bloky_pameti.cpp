// The block pools behind the model's small objects: blocks are distinct and aligned, freed blocks
// are taken again (on whatever thread they were freed), so memory stays at the most held at once.
#include "model/BlokyPameti.h"
#include "model/clRychlostnik.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

struct RBlok {
    unsigned char* Adresa;
    std::size_t Velikost;
};

unsigned char Vzor(std::size_t paIndex) {
    return static_cast<unsigned char>(paIndex * 131 + 7);
}

std::vector<std::unique_ptr<TRychlostnik>> Znacky(int paPocet) {
    std::vector<std::unique_ptr<TRychlostnik>> v;
    for (int i = 0; i < paPocet; ++i)
        v.push_back(std::make_unique<TRychlostnik>());
    return v;
}

} // namespace

// Every size up to the largest pooled one and beyond, taken in a random order and freed in
// another: no block overlaps another (each keeps the pattern written into it), each is aligned
// for its size, and a second round over the freed blocks does the same.
TEST(BlokyPameti, BlocksOfEverySizeAreDistinctAndAligned) {
    std::mt19937 nahoda(14);
    for (int kolo = 0; kolo < 2; ++kolo) {
        std::vector<std::size_t> velikosti;
        for (std::size_t v = 0; v <= bloky_pameti::NejvetsiBlok + 40; ++v)
            for (int i = 0; i < 70; ++i) // more than a thread keeps at hand of one size
                velikosti.push_back(v);
        std::shuffle(velikosti.begin(), velikosti.end(), nahoda);
        std::vector<RBlok> bloky;
        for (std::size_t i = 0; i < velikosti.size(); ++i) {
            auto* a = static_cast<unsigned char*>(bloky_pameti::Vzit(velikosti[i]));
            ASSERT_NE(a, nullptr);
            const auto adresa = reinterpret_cast<std::uintptr_t>(a);
            EXPECT_EQ(adresa % 8, 0u) << velikosti[i];
            if (velikosti[i] % 16 == 0) {
                EXPECT_EQ(adresa % 16, 0u) << velikosti[i];
            }
            std::memset(a, Vzor(i), velikosti[i]);
            bloky.push_back({a, velikosti[i]});
        }
        for (std::size_t i = 0; i < bloky.size(); ++i)
            for (std::size_t j = 0; j < bloky[i].Velikost; ++j)
                ASSERT_EQ(bloky[i].Adresa[j], Vzor(i)) << "block " << i << " of " << bloky[i].Velikost;
        std::shuffle(bloky.begin(), bloky.end(), nahoda);
        for (const RBlok& b : bloky)
            bloky_pameti::Vratit(b.Adresa, b.Velikost);
    }
    bloky_pameti::Vratit(nullptr, 24); // like delete of a null pointer: nothing
}

// A user who loads one line after another: the line takes its list nodes from the pools, and the
// second and every further line is built in the blocks the one before gave back.
TEST(BlokyPameti, LoadingLineAfterLineTakesNoNewMemory) {
    if (!bloky_pameti::Zapnuto)
        GTEST_SKIP() << "pools are off under AddressSanitizer";
    NastavitOddelovac(',');
    const auto nacist = [] {
        auto trat = std::make_unique<TTrat>();
        EXPECT_TRUE(trat->Nacist(JIZDOMER_SOURCE_DIR "/routes/lesna_kamenec.csv"));
        return trat;
    };
    nacist();
    const std::size_t poPrvni = bloky_pameti::Nakrojeno();
    const std::size_t volnychUzlu = bloky_pameti::Volnych(sizeof(TPrvekSeznamu));
    {
        const auto trat = nacist();
        EXPECT_LE(bloky_pameti::Volnych(sizeof(TPrvekSeznamu)) + trat->Useky.Pocet() + trat->Dopravny.Pocet(),
                  volnychUzlu);
    }
    for (int i = 0; i < 30; ++i)
        nacist();
    EXPECT_EQ(bloky_pameti::Nakrojeno(), poPrvni);
}

// Objects made on one thread and freed on another, both ways: every block the other thread freed
// or had at hand comes back to the shared lists (in batches, the rest when the thread ends), and
// making as many again takes no new memory.
TEST(BlokyPameti, BlocksFreedOnAnotherThreadAreTakenAgain) {
    if (!bloky_pameti::Zapnuto)
        GTEST_SKIP() << "pools are off under AddressSanitizer";
    constexpr int Pocet = 20000;
    const auto volnych = [] { return bloky_pameti::Volnych(sizeof(TRychlostnik)); };
    // The most this test holds at once, with room for what a thread keeps at hand, carved anew
    // (more than is free now) and freed.
    const std::size_t pred = bloky_pameti::Nakrojeno();
    Znacky(static_cast<int>(volnych()) + Pocet + 100);
    const std::size_t predem = bloky_pameti::Nakrojeno();
    ASSERT_GT(predem, pred);
    const std::size_t volnychPredem = volnych();

    auto znacky = Znacky(Pocet);
    std::thread([&] { znacky.clear(); }).join();
    EXPECT_EQ(volnych(), volnychPredem);
    znacky = Znacky(Pocet);

    znacky.clear();
    std::vector<std::unique_ptr<TRychlostnik>> odjinud;
    std::thread([&] { odjinud = Znacky(Pocet); }).join();
    odjinud.clear();
    EXPECT_EQ(volnych(), volnychPredem);
    EXPECT_EQ(bloky_pameti::Nakrojeno(), predem);
}
