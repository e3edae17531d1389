/*
 * Checks bytes for well-formed UTF-8 and converts Windows-1250 text to UTF-8. The check skips
 * blocks of ASCII and decodes the remaining sequences one by one. The conversion cannot reject its
 * input: bytes below 0x80 are copied and each higher one has an entry in the table. No state is
 * kept between calls.
 */
#include "storage/Kodovani.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Indexed by the byte minus 0x80, so the order and the number of entries must not change. The
// entries are 16-bit and none is a surrogate, so PridatUtf8 can encode each of them.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Covers code points up to 0xFFFF, at most three bytes; a larger one would need a four-byte form.
// For example, 0x160 takes the middle branch and gives 0xC5 0xA0.
void PridatUtf8(std::string& paVystup, char32_t paZnak) {
    if (paZnak < 0x80) {
        paVystup += static_cast<char>(paZnak);
    } else if (paZnak < 0x800) {
        paVystup += static_cast<char>(0xC0 | (paZnak >> 6));
        paVystup += static_cast<char>(0x80 | (paZnak & 0x3F));
    } else {
        paVystup += static_cast<char>(0xE0 | (paZnak >> 12));
        paVystup += static_cast<char>(0x80 | ((paZnak >> 6) & 0x3F));
        paVystup += static_cast<char>(0x80 | (paZnak & 0x3F));
    }
}

} // namespace

bool JePlatneUtf8(std::string_view paText) {
    const std::size_t n = paText.size();
    std::size_t i = 0;
    while (i < n) {
        // A line file is nearly all ASCII: 32 and then eight such bytes are passed at once.
        while (n - i >= 32) {
            std::uint64_t osm[4];
            std::memcpy(osm, paText.data() + i, sizeof osm);
            // ORing the words tests the top bit of all 32 bytes at once. On a hit i stays put, and
            // the narrower steps below find the byte.
            if ((osm[0] | osm[1] | osm[2] | osm[3]) & 0x8080808080808080u)
                break;
            i += 32;
        }
        while (n - i >= 8) {
            std::uint64_t osm;
            std::memcpy(&osm, paText.data() + i, 8);
            if (osm & 0x8080808080808080u)
                break;
            i += 8;
        }
        // The block steps may have used up the text; without this test the next read would go past
        // its end.
        if (i >= n)
            break;
        const auto b = static_cast<std::uint8_t>(paText[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t delka;
        char32_t znak;
        // The smallest code point that needs this length. 0xC0 0x80 decodes to 0, below 0x80, and
        // is rejected as overlong.
        char32_t nejmensi;
        if ((b & 0xE0) == 0xC0) {
            delka = 2, znak = b & 0x1F, nejmensi = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            delka = 3, znak = b & 0x0F, nejmensi = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            delka = 4, znak = b & 0x07, nejmensi = 0x10000;
        } else {
            return false; // a continuation byte or 0xF8..0xFF in lead position
        }
        // Must precede the loop over the continuation bytes, which reads up to i + delka - 1.
        if (n - i < delka)
            return false;
        for (std::size_t k = 1; k < delka; ++k) {
            const auto c = static_cast<std::uint8_t>(paText[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            znak = (znak << 6) | (c & 0x3F);
        }
        if (znak < nejmensi || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
            return false;
        i += delka;
    }
    return true;
}

std::string Cp1250NaUtf8(std::string_view paText) {
    std::string out;
    // Only an estimate: text dense in three-byte characters outgrows it and the string
    // reallocates.
    out.reserve(paText.size() + paText.size() / 2);
    PridatCp1250NaUtf8(out, paText);
    return out;
}

void PridatCp1250NaUtf8(std::string& paVystup, std::string_view paText) {
    for (char c : paText) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80)
            paVystup += c;
        else
            PridatUtf8(paVystup, Cp1250[b - 0x80]);
    }
}
