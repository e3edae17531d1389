#include "storage/Cisla.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}

std::string MalaPismena(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Locales whose numbers use a decimal point; every other language uses the comma.
constexpr std::array<std::string_view, 24> JazykySTeckou = {"en", "ja", "zh",  "ko", "he", "th", "hi",  "ga",
                                                            "mt", "ms", "fil", "tl", "sw", "ta", "te",  "bn",
                                                            "ur", "ar", "fa",  "my", "ne", "si", "yue", "gd"};
constexpr std::array<std::string_view, 3> TeckaVeSvycarsku = {"de_ch", "it_ch", "rm_ch"};

std::atomic<char> g_oddelovac{'\0'};

} // namespace

char OddelovacLocale(const std::string& paLocale) {
    // language[_territory][.codeset][@modifier]
    std::string_view jmeno = paLocale;
    jmeno = jmeno.substr(0, jmeno.find_first_of(".@"));
    const std::string maly = MalaPismena(jmeno);
    if (maly.empty() || maly == "c" || maly == "posix")
        return ',';
    for (std::string_view s : TeckaVeSvycarsku)
        if (maly == s)
            return '.';
    const std::string_view jazyk = std::string_view(maly).substr(0, maly.find('_'));
    for (std::string_view j : JazykySTeckou)
        if (jazyk == j)
            return '.';
    return ',';
}

char RegionalniOddelovac() {
    for (const char* promenna : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* hodnota = std::getenv(promenna);
        if (hodnota && *hodnota)
            return OddelovacLocale(hodnota);
    }
    return ',';
}

char Oddelovac() {
    char c = g_oddelovac.load();
    if (c == '\0') {
        c = RegionalniOddelovac();
        g_oddelovac.store(c);
    }
    return c;
}

void NastavitOddelovac(char paOddelovac) {
    g_oddelovac.store(paOddelovac);
}

std::string RealNaText(double paHodnota, char paOddelovac) {
    if (std::isnan(paHodnota))
        return "NAN";
    if (std::isinf(paHodnota))
        return paHodnota > 0 ? "INF" : "-INF";
    if (paHodnota == 0)
        paHodnota = 0; // no "-0"
    // %.15g rules: scientific below 1E-4 and from 1E15 on, trailing zeros dropped.
    std::array<char, 64> buf{};
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), paHodnota, std::chars_format::general, 15);
    const std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    const std::size_t e = s.find('e');
    std::string out(s.substr(0, e));
    for (char& c : out)
        if (c == '.')
            c = paOddelovac;
    if (e != std::string_view::npos) {
        // "e+05" -> "E5", "e-05" -> "E-5"
        std::string_view exponent = s.substr(e + 1);
        out += 'E';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            if (exponent[0] == '-')
                out += '-';
            exponent.remove_prefix(1);
        }
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.remove_prefix(1);
        out += exponent;
    }
    return out;
}

std::string RealNaText(double paHodnota) {
    return RealNaText(paHodnota, Oddelovac());
}

namespace {

constexpr std::array<double, 23> Mocniny = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Every form of a real; TextNaReal below takes the common short one itself.
[[gnu::noinline]] bool TextNaRealObecne(std::string_view paText, char paOddelovac, double& paVysledek) {
    // Check the whole grammar first: from_chars alone would take "inf", "nan", a prefix of the
    // text, or the point where a comma is meant. On the way the digits are gathered for the
    // exact short cut below.
    std::size_t i = 0;
    const std::size_t n = paText.size();
    const bool plus = i < n && paText[i] == '+';
    const bool minus = i < n && paText[i] == '-';
    if (plus || minus)
        ++i;
    std::uint64_t mantisa = 0;
    int vyznamnych = 0;  // digits from the first that is not zero
    int desetinnych = 0; // digits after the separator
    const auto cislice = [&](bool paDesetinna) {
        const int c = paText[i++] - '0';
        if (mantisa != 0 || c != 0) {
            ++vyznamnych;
            mantisa = mantisa * 10 + static_cast<std::uint64_t>(c);
        }
        desetinnych += paDesetinna;
        if (vyznamnych > 15) // keeps the mantissa below 2^53; the rest is the long way's
            mantisa = 0, vyznamnych = 16;
    };
    std::size_t cislic = 0;
    while (i < n && JeCislice(paText[i]))
        cislice(false), ++cislic;
    std::size_t oddelovac = std::string_view::npos;
    if (i < n && paText[i] == paOddelovac) {
        oddelovac = i++;
        while (i < n && JeCislice(paText[i]))
            cislice(true), ++cislic;
    }
    if (cislic == 0)
        return false;
    int exponent = 0;
    if (i < n && (paText[i] == 'E' || paText[i] == 'e')) {
        ++i;
        const bool zaporny = i < n && paText[i] == '-';
        if (i < n && (paText[i] == '+' || paText[i] == '-'))
            ++i;
        std::size_t cislicExponentu = 0;
        while (i < n && JeCislice(paText[i])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (paText[i] - '0');
            ++i, ++cislicExponentu;
        }
        if (cislicExponentu == 0)
            return false;
        if (zaporny)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    // At most 15 significant digits times a power of ten up to 1E22: both are doubles exactly,
    // so one multiplication or division rounds once, to the correctly rounded value that
    // from_chars gives, at a fraction of its cost. Every number the program writes is of this kind.
    const int mocnina = exponent - desetinnych;
    if (vyznamnych <= 15 && mocnina >= -22 && mocnina <= 22) {
        double v = static_cast<double>(mantisa);
        v = mocnina >= 0 ? v * Mocniny[static_cast<std::size_t>(mocnina)]
                         : v / Mocniny[static_cast<std::size_t>(-mocnina)];
        paVysledek = (minus ? -v : v) + 0.0; // -0 reads as 0
        return true;
    }

    // What from_chars takes: no "+", a point for the separator. Short numbers are rewritten on
    // the stack rather than in a string of their own.
    std::string_view text = paText.substr(plus ? 1 : 0);
    std::array<char, 64> kratky{};
    std::string dlouhy;
    if (oddelovac != std::string_view::npos && paOddelovac != '.') {
        char* cil = kratky.data();
        if (text.size() > kratky.size()) {
            dlouhy.assign(text);
            cil = dlouhy.data();
        } else {
            text.copy(cil, text.size());
        }
        cil[oddelovac - (plus ? 1 : 0)] = '.';
        text = std::string_view(cil, text.size());
    }
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    paVysledek = v + 0.0; // -0 reads as 0
    return true;
}

} // namespace

bool TextNaReal(std::string_view paText, char paOddelovac, double& paVysledek) {
    // Nearly every number of a line file is a sign, at most 15 digits and at most one separator
    // among or after them, no exponent: what the general reading computes for it in its short
    // cut (those digits as the mantissa, divided once by 10 to the number of decimals), taken in
    // one pass. Anything else, or too long, goes the general way from the start.
    const char* p = paText.data();
    const char* const konec = p + paText.size();
    const bool minus = p != konec && *p == '-';
    if (p != konec && (*p == '-' || *p == '+'))
        ++p;
    // Too many digits wrap the mantissa round (unsigned, so defined); such a text goes the
    // general way anyway.
    std::uint64_t mantisa = 0;
    const auto cislice = [&] {
        const char* const od = p;
        for (unsigned c; p != konec && (c = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
            mantisa = mantisa * 10 + c;
        return p - od;
    };
    std::ptrdiff_t cislic = cislice();
    std::ptrdiff_t desetinnych = 0;
    if (p != konec && *p == paOddelovac) {
        ++p;
        desetinnych = cislice();
        cislic += desetinnych;
    }
    if (p != konec || cislic == 0 || cislic > 15)
        return TextNaRealObecne(paText, paOddelovac, paVysledek);
    double v = static_cast<double>(mantisa);
    if (desetinnych > 0)
        v /= Mocniny[static_cast<std::size_t>(desetinnych)];
    paVysledek = (minus ? -v : v) + 0.0; // -0 reads as 0
    return true;
}

bool TextNaReal(std::string_view paText, double& paVysledek) {
    return TextNaReal(paText, Oddelovac(), paVysledek);
}

std::string CeleNaText(std::int32_t paHodnota) {
    std::array<char, 16> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), paHodnota);
    return std::string(buf.data(), r.ptr);
}

bool TextNaCele(std::string_view paText, std::int32_t& paVysledek) {
    const char* zacatek = paText.data();
    const char* konec = zacatek + paText.size();
    // Up to nine digits cannot leave the range: summed up here, as from_chars would.
    const bool minus = zacatek != konec && *zacatek == '-';
    if (const std::ptrdiff_t cislic = konec - zacatek - minus; cislic >= 1 && cislic <= 9) {
        std::int32_t v = 0;
        for (const char* p = zacatek + minus; p != konec; ++p) {
            const unsigned c = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (c > 9)
                return false;
            v = v * 10 + static_cast<std::int32_t>(c);
        }
        paVysledek = minus ? -v : v;
        return true;
    }
    // from_chars takes "-" itself; it takes no "+" and no spaces, which is what we want.
    const char* cislice = (zacatek != konec && *zacatek == '-') ? zacatek + 1 : zacatek;
    if (cislice == konec || !JeCislice(*cislice))
        return false;
    std::int32_t v = 0;
    const auto r = std::from_chars(zacatek, konec, v, 10);
    if (r.ec != std::errc() || r.ptr != konec)
        return false;
    paVysledek = v;
    return true;
}
