#pragma once
#include <string>

// Test names carry the printed case; keep them to characters that survive in CTest names.
inline std::string Popsat(const std::string& paText) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out = "'";
    for (unsigned char c : paText) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ',' ||
            c == '.' || c == '-' || c == '+')
            out += static_cast<char>(c);
        else
            out += std::string("%") + hex[c >> 4] + hex[c & 15];
    }
    return out + "'";
}
