#pragma once
// Shared by the fuzz targets: a broken promise of the code under test ends the run as a crash,
// with the reason, so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void Selhani(const char* paCo, const std::string& paPodrobnosti = {}) {
    std::fprintf(stderr, "\n*** %s%s%s\n", paCo, paPodrobnosti.empty() ? "" : ": ", paPodrobnosti.c_str());
    std::abort();
}

inline std::string Text(const unsigned char* paData, std::size_t paVelikost) {
    return std::string(reinterpret_cast<const char*>(paData), paVelikost);
}

} // namespace fuzz
