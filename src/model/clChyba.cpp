/*
 * Formats in two passes: one measures the text, the next writes it.
 */
#include "model/clChyba.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string FormatZpravy(const char* paVzor, ...) {
    va_list args;
    va_start(args, paVzor);
    va_list copy;
    // Measuring uses up its argument list, so it gets a copy and args stays fresh.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, paVzor, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), paVzor, args);
        out.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}
