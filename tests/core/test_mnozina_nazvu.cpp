// The stop set asked for many names at once answers each as asked one by one: across the borders
// of its blocks, asked in the stops' order either way or in none, with repeated and missing names,
// and for an empty set.
#include "computation/clMnozinaNazvu.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

TEST(MnozinaNazvu, ManyAtOnceAnswerAsOneByOne) {
    std::mt19937 nahoda(77);
    const auto cislo = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    for (const int zastavek : {0, 1, 5, 40, 300}) {
        std::vector<std::string> zastaveni;
        for (int i = 0; i < zastavek; ++i)
            // Short names kept in the string itself and long ones on the heap, some repeated.
            zastaveni.push_back((cislo(0, 3) == 0 ? "Zastávka s dlouhým jménem " : "Z") +
                                std::to_string(cislo(0, zastavek)));
        const TMnozinaNazvu mnozina(zastaveni);
        for (const size_t dotazu : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{33},
                                    size_t{48}, size_t{49}, size_t{500}}) {
            SCOPED_TRACE(std::to_string(zastavek) + " stops, " + std::to_string(dotazu) + " names");
            // Asked in no order, or along the stops one way or the other with names between that
            // are no stop, and now and then a jump.
            const int poradi = cislo(0, 2);
            int dalsi = cislo(0, zastavek);
            std::vector<std::string> nazvy;
            for (size_t i = 0; i < dotazu; ++i) {
                if (zastavek == 0 || cislo(0, 3) == 0) {
                    nazvy.push_back("Z" + std::to_string(zastavek + cislo(1, 9)));
                    continue;
                }
                if (poradi == 0 || cislo(0, 20) == 0)
                    dalsi = cislo(0, zastavek - 1);
                dalsi = (dalsi + zastavek + (poradi == 2 ? -1 : 1)) % zastavek;
                nazvy.push_back(zastaveni[static_cast<size_t>(dalsi)]);
            }
            const std::vector<std::string_view> pohledy(nazvy.begin(), nazvy.end());
            std::vector<std::uint8_t> naraz(dotazu, 2);
            mnozina.ObsahujeNaraz(pohledy.data(), dotazu, naraz.data());
            for (size_t i = 0; i < dotazu; ++i)
                ASSERT_EQ(naraz[i], mnozina.Obsahuje(nazvy[i]) ? 1 : 0) << nazvy[i];
        }
    }
}
