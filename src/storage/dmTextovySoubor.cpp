#include "storage/dmTextovySoubor.h"

#include "model/clChyba.h"
#include "storage/Cisla.h"
#include "storage/Kodovani.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A field quoted in a message is cut short: a hostile line may be megabytes long. The cut falls
// on a character boundary so that the message stays valid UTF-8.
std::string Zkratit(std::string_view paText) {
    constexpr std::size_t Nejvic = 40;
    if (paText.size() <= Nejvic)
        return std::string(paText);
    std::size_t konec = Nejvic;
    while (konec > 0 && (static_cast<unsigned char>(paText[konec]) & 0xC0) == 0x80)
        --konec;
    return std::string(paText.substr(0, konec)) + "…";
}

} // namespace

std::string DekodovatText(std::string paObsah) {
    // An editor's byte order mark is no part of the first tag.
    if (paObsah.compare(0, 3, "\xEF\xBB\xBF") == 0)
        paObsah.erase(0, 3);
    if (JePlatneUtf8(paObsah))
        return paObsah;
    std::string text;
    text.reserve(paObsah.size() + paObsah.size() / 2);
    // A line feed never occurs inside a UTF-8 sequence, so each line can be judged by itself.
    for (std::size_t zacatek = 0; zacatek < paObsah.size();) {
        const std::size_t lf = paObsah.find('\n', zacatek);
        const std::size_t konec = lf == std::string::npos ? paObsah.size() : lf + 1;
        const std::string_view radek = std::string_view(paObsah).substr(zacatek, konec - zacatek);
        if (JePlatneUtf8(radek))
            text += radek;
        else
            PridatCp1250NaUtf8(text, radek);
        zacatek = konec;
    }
    return text;
}

std::string TVstupniSoubor::CistRadek() {
    return std::string(DalsiRadek());
}

std::string_view TVstupniSoubor::DalsiRadek() {
    if (JeKonec()) {
        ZaKoncem_ = true;
        return {};
    }
    const std::size_t lf = Text_.find('\n', Pozice_);
    const std::size_t konec = lf == std::string::npos ? Text_.size() : lf;
    std::size_t delka = konec - Pozice_;
    if (delka > 0 && Text_[konec - 1] == '\r')
        --delka;
    const std::string_view radek = std::string_view(Text_).substr(Pozice_, delka);
    Pozice_ = lf == std::string::npos ? Text_.size() : lf + 1;
    ++Radek_;
    return radek;
}

void TVstupniSoubor::CerpatPolozky(std::uint64_t paPocet) {
    if (paPocet > limity::PolozekMatic - Polozek_)
        throw EChyba(FormatZpravy("Stanice a odbočky v souboru jsou příliš rozsáhlé: mají dohromady přes %i "
                                  "staničních kolejí a položek matic rychlostí a výhybek.",
                                  static_cast<int>(limity::PolozekMatic)));
    Polozek_ += paPocet;
}

void TVstupniSoubor::Selhani(const std::string& paPopis) {
    if (!Chyba_.empty())
        return;
    if (ZaKoncem_)
        Chyba_ = "Za koncem souboru: " + paPopis;
    else
        Chyba_ = FormatZpravy("Řádek %i: ", static_cast<int>(Radek_)) + paPopis;
}

void TVystupniSoubor::PsatRadek(const std::string& paRadek) {
    Text_ += paRadek;
    Text_ += "\r\n";
}

void TVystupniSoubor::Vnoreny(bool paUspech, const std::string& paSouvislost) {
    if (paUspech)
        return;
    throw EChyba(paSouvislost + ": " +
                 (Chyba_.empty() ? std::string("záznam se nepodařilo zapsat.") : Chyba_));
}

std::vector<std::string> PoleRadku(const std::string& paRadek, std::size_t paPocet) {
    std::vector<std::string> pole(paPocet);
    TPoleRadku cteni(paRadek);
    for (std::string& p : pole)
        p = cteni.Dalsi();
    return pole;
}

std::string NazevZPole(std::string_view paPole, const char* paCo) {
    if (std::any_of(paPole.begin(), paPole.end(), [](char c) { return c == '\r' || c == '\0'; }))
        throw EChyba(std::string(paCo) + " obsahuje řídicí znak CR nebo NUL.");
    return std::string(paPole);
}

namespace {

// The refusals apart, so that reading a number pays nothing for building their messages.
[[noreturn, gnu::cold, gnu::noinline]] void NeniCele(std::string_view paPole, std::uint8_t paIndex) {
    throw EChyba(FormatZpravy("Pole %i: „%s“ není celé číslo.", paIndex, Zkratit(paPole).c_str()));
}

[[noreturn, gnu::cold, gnu::noinline]] void NeniReal(std::string_view paPole, std::uint8_t paIndex) {
    throw EChyba(FormatZpravy("Pole %i: „%s“ není číslo s desetinným oddělovačem „%s“.", paIndex,
                              Zkratit(paPole).c_str(), std::string(1, Oddelovac()).c_str()));
}

} // namespace

std::int32_t CeleZPole(std::string_view paPole, std::uint8_t paIndex) {
    std::int32_t hodnota = 0;
    if (!TextNaCele(paPole, hodnota))
        NeniCele(paPole, paIndex);
    return hodnota;
}

double RealZPole(std::string_view paPole, std::uint8_t paIndex) {
    double hodnota = 0;
    if (!TextNaReal(paPole, hodnota))
        NeniReal(paPole, paIndex);
    return hodnota;
}

std::string TextReal(double paHodnota, const std::string& paKde) {
    if (!std::isfinite(paHodnota))
        throw EChyba((paKde.empty() ? std::string("Číslo ") : paKde + ": číslo ") + RealNaText(paHodnota) +
                     " nelze do souboru zapsat.");
    return RealNaText(paHodnota);
}

double PolohaZeSouboru(double paPoloha) {
    double zpet = paPoloha;
    if (std::isfinite(paPoloha))
        TextNaReal(RealNaText(paPoloha), zpet);
    return zpet;
}

std::string TextCele(std::int64_t paHodnota) {
    if (paHodnota < std::numeric_limits<std::int32_t>::min() ||
        paHodnota > std::numeric_limits<std::int32_t>::max())
        throw EChyba("Číslo je příliš velké pro zápis do souboru.");
    return CeleNaText(static_cast<std::int32_t>(paHodnota));
}

void KontrolaTextu(const std::string& paText, const char* paCo) {
    if (!JePlatneUtf8(paText))
        throw EChyba(std::string(paCo) + " není platný text v kódování UTF-8.");
    // One pass: find_first_of looks each byte up in the set, which a name of megabytes feels.
    if (std::any_of(paText.begin(), paText.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }))
        throw EChyba(std::string(paCo) + " „" + paText + "“ obsahuje středník nebo konec řádku.");
    // Not quoted: a NUL would cut the message short wherever it is passed on as a C string.
    if (paText.find('\0') != std::string::npos)
        throw EChyba(std::string(paCo) + " obsahuje znak NUL.");
}
