#pragma once
// The line file as the element readers and writers see it. Reading works on the whole text held
// in memory, handed out line by line; writing builds the whole text in memory, and only the
// top-level writer puts it on disk, in one piece, once every record has been written.
#include "model/clObousmernySeznam.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Limits that keep a hostile file from making the reader allocate or work without bound. The
// writer refuses a line beyond them, so that whatever it writes reads back.
namespace limity {
// Bigger files are refused unread.
inline constexpr std::uintmax_t VelikostSouboru = std::uintmax_t{64} << 20;
// A matrix block addresses its columns by field number, which is a byte.
inline constexpr std::size_t SloupcuMatice = 255;
// Station-track rows plus matrix entries (a speed with its last switch counts once) of all
// stations and junctions of one line: some 50 MB at most, far beyond any real line.
inline constexpr std::uint64_t PolozekMatic = std::uint64_t{1} << 22;
// What one station-track row counts for: its entry in Koleje and a row in each of the four
// matrices take some 100 bytes even without entries, as much as nine entries. Counted as one, a
// single track number of a few million made a tiny file cost half a gigabyte and seconds.
inline constexpr std::uint64_t PolozekRadku = 9;
} // namespace limity

// The text of a line file, decoded line by line: a line that is valid UTF-8 is taken as it is,
// any other line as Windows-1250, so that one name of an older program does not turn every other
// Czech name of the file into nonsense. A leading UTF-8 byte order mark is dropped.
std::string DekodovatText(std::string paObsah);

class TVstupniSoubor {
public:
    explicit TVstupniSoubor(std::string paText) : Text_(std::move(paText)) {}

    // The next line without its CR LF or LF. Past the end an empty line, as the readers expect.
    std::string CistRadek();
    // The same line as a view into the text, valid while this object lives: the line file's
    // readers take their fields from it without copying the line.
    std::string_view DalsiRadek();
    // Nothing left to read: every further line is empty.
    bool JeKonec() const { return Pozice_ >= Text_.size(); }
    // Number (from 1) of the line read last; past the end it stays at the last line.
    std::size_t CisloRadku() const { return Radek_; }

    // Books the growth of station and junction matrices that reading is about to cause; raises
    // when the line read so far would exceed limity::PolozekMatic.
    void CerpatPolozky(std::uint64_t paPocet);

    // Remembers the first thing that went wrong, with the line where it happened.
    void Selhani(const std::string& paPopis);
    const std::string& Chyba() const { return Chyba_; }

private:
    std::string Text_;
    std::size_t Pozice_ = 0;
    std::size_t Radek_ = 0;
    bool ZaKoncem_ = false;
    std::uint64_t Polozek_ = 0;
    std::string Chyba_;
};

class TVystupniSoubor {
public:
    // Appends the line with CR LF.
    void PsatRadek(const std::string& paRadek);
    const std::string& Text() const { return Text_; }

    // Description of the last refused record, in Czech, for the user.
    void Selhani(const std::string& paPopis) { Chyba_ = paPopis; }
    const std::string& Chyba() const { return Chyba_; }
    // For a writer that nests another: when the nested one failed, raises its description with
    // paSouvislost (which element it belongs to) in front, so that the outer record fails too.
    void Vnoreny(bool paUspech, const std::string& paSouvislost);

private:
    std::string Text_;
    std::string Chyba_;
};

// Walks the fields of a record line (separated by ";") from the first, each found once, as
// views into the line; past the last field every further one is empty.
class TPoleRadku {
public:
    explicit TPoleRadku(std::string_view paRadek) : Radek_(paRadek) {}
    std::string_view Dalsi() {
        if (Zacatek_ > Radek_.size())
            return {};
        // Fields are a few bytes, shorter than a call to memchr pays off for: eight bytes of the
        // line at a time, never past its end, then byte by byte.
        const char* const zacatek = Radek_.data() + Zacatek_;
        const char* const konecRadku = Radek_.data() + Radek_.size();
        const char* p = zacatek;
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t Jednicky = 0x0101010101010101u;
            while (konecRadku - p >= 8) {
                std::uint64_t osm;
                std::memcpy(&osm, p, 8);
                const std::uint64_t x = osm ^ (Jednicky * ';');
                // The lowest byte of x that is zero sets its top bit here (higher ones may err).
                if (const std::uint64_t nuly = (x - Jednicky) & ~x & (Jednicky << 7)) {
                    p += std::countr_zero(nuly) / 8;
                    return Pole(zacatek, p);
                }
                p += 8;
            }
        }
        while (p != konecRadku && *p != ';')
            ++p;
        return Pole(zacatek, p);
    }

private:
    std::string_view Pole(const char* paZacatek, const char* paKonec) {
        Zacatek_ = static_cast<std::size_t>(paKonec - Radek_.data()) + 1;
        return {paZacatek, static_cast<std::size_t>(paKonec - paZacatek)};
    }

    std::string_view Radek_;
    std::size_t Zacatek_ = 0;
};

// Fields 1..N of a record line (missing ones empty), as views into it.
template <std::size_t N> std::array<std::string_view, N> PoleZaznamu(std::string_view paRadek) {
    std::array<std::string_view, N> pole;
    TPoleRadku cteni(paRadek);
    for (std::string_view& p : pole)
        p = cteni.Dalsi();
    return pole;
}

// Fields 1..paPocet of a record line in one pass (missing ones empty), as strings of their own.
std::vector<std::string> PoleRadku(const std::string& paRadek, std::size_t paPocet);
// Conversions of field number paIndex, already taken from its line; they raise EChyba when the
// field holds no such number.
std::int32_t CeleZPole(std::string_view paPole, std::uint8_t paIndex);
double RealZPole(std::string_view paPole, std::uint8_t paIndex);
// A name or designation: raises, with paCo ("Název dopravny", …) in front, when it holds a CR or
// a NUL, which the writer could not write back and no window shows.
std::string NazevZPole(std::string_view paPole, const char* paCo);

// Texts for a record line. A real that is not finite would not read back: raises, with paKde
// (which element it belongs to) in front of the description when given.
std::string TextReal(double paHodnota, const std::string& paKde = {});
// Counts and numbers beyond a 32-bit integer raise.
std::string TextCele(std::int64_t paHodnota);
// A name or designation must be one field of one line and valid UTF-8; raises with a Czech
// description that begins with paCo ("Název dopravny", "Označení návěstidla", …).
void KontrolaTextu(const std::string& paText, const char* paCo);

// Every error raised inside one record's reader or writer becomes its result False, with the
// description noted in the file object.
template <class Soubor, class Telo> bool Zaznam(Soubor& paSoubor, Telo&& paTelo) {
    try {
        return paTelo();
    } catch (const std::exception& e) {
        paSoubor.Selhani(e.what());
    } catch (...) {
        paSoubor.Selhani("neznámá chyba");
    }
    return false;
}

// The position as the reader gets it back from the file: the written text has at most 15
// significant digits, so positions that differ in the model may become equal.
double PolohaZeSouboru(double paPoloha);

// The order in which the objects of a sorted list are written: every run of positions that read
// back equal reversed. Filing them one by one puts an equal position before those filed earlier,
// so the reader turns each run round again and restores the model's order, which the computation
// follows where boards or halts share a position.
template <class T> std::vector<T*> PoradiZapisu(std::vector<T*> paPrvky) {
    for (std::size_t i = 0; i < paPrvky.size();) {
        const double poloha = PolohaZeSouboru(paPrvky[i]->Poloha);
        std::size_t j = i + 1;
        while (j < paPrvky.size() && PolohaZeSouboru(paPrvky[j]->Poloha) == poloha)
            ++j;
        std::reverse(paPrvky.begin() + static_cast<std::ptrdiff_t>(i),
                     paPrvky.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    return paPrvky;
}

// Files objects read from a file into a list sorted by Poloha in exactly the order that filing
// them one by one would give (ascending; an equal position goes before those filed earlier), but
// without walking the list from its front for each of them: a file in an unlucky order would
// otherwise cost time quadratic in its length.
template <class T>
void ZaraditSerazene(TObousmernySeznam& paSeznam, std::vector<std::unique_ptr<T>>& paNove) {
    if (!paSeznam.JePrazdny()) {
        for (auto& novy : paNove) {
            seznam::VlozitSerazene(paSeznam, novy.get());
            novy.release();
        }
    } else {
        const auto pred = [](const auto& a, const auto& b) { return a->Poloha < b->Poloha; };
        const auto neklesa = [](const auto& a, const auto& b) { return a->Poloha <= b->Poloha; };
        if (std::adjacent_find(paNove.begin(), paNove.end(), std::not_fn(neklesa)) == paNove.end()) {
            // In order already, as the writer leaves them: only the runs of one position turn
            // round, which is what the sort below does, without its buffer.
            for (auto zacatek = paNove.begin(); zacatek != paNove.end();) {
                auto konec = zacatek + 1;
                while (konec != paNove.end() && (*konec)->Poloha == (*zacatek)->Poloha)
                    ++konec;
                std::reverse(zacatek, konec);
                zacatek = konec;
            }
        } else {
            // Reversed, a stable sort puts the later of two equal positions first.
            std::reverse(paNove.begin(), paNove.end());
            std::stable_sort(paNove.begin(), paNove.end(), pred);
        }
        for (auto& novy : paNove) {
            paSeznam.VlozitNaKonec(novy.get());
            novy.release();
        }
    }
    paNove.clear();
}
