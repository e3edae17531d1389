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

bool TextNaReal(const std::string& paText, char paOddelovac, double& paVysledek) {
    // Check the whole grammar first: from_chars alone would take "inf", "nan", a prefix of the
    // text, or the point where a comma is meant.
    std::string text;
    text.reserve(paText.size());
    std::size_t i = 0;
    const std::size_t n = paText.size();
    if (i < n && (paText[i] == '+' || paText[i] == '-')) {
        if (paText[i] == '-')
            text += '-';
        ++i;
    }
    std::size_t cislic = 0;
    while (i < n && JeCislice(paText[i]))
        text += paText[i++], ++cislic;
    if (i < n && paText[i] == paOddelovac) {
        text += '.';
        ++i;
        while (i < n && JeCislice(paText[i]))
            text += paText[i++], ++cislic;
    }
    if (cislic == 0)
        return false;
    if (i < n && (paText[i] == 'E' || paText[i] == 'e')) {
        text += 'e';
        ++i;
        if (i < n && (paText[i] == '+' || paText[i] == '-'))
            text += paText[i++];
        std::size_t cislicExponentu = 0;
        while (i < n && JeCislice(paText[i]))
            text += paText[i++], ++cislicExponentu;
        if (cislicExponentu == 0)
            return false;
    }
    if (i != n)
        return false;

    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    paVysledek = v + 0.0; // -0 reads as 0
    return true;
}

bool TextNaReal(const std::string& paText, double& paVysledek) {
    return TextNaReal(paText, Oddelovac(), paVysledek);
}

std::string CeleNaText(std::int32_t paHodnota) {
    std::array<char, 16> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), paHodnota);
    return std::string(buf.data(), r.ptr);
}

bool TextNaCele(const std::string& paText, std::int32_t& paVysledek) {
    const char* zacatek = paText.data();
    const char* konec = zacatek + paText.size();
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
