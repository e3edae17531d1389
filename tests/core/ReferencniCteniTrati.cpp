/*
 * Builds a TTrat from the text of a line file. NacistText checks the size, decodes the text and
 * passes it to TCteni, which picks a reader by the tag of the line; the readers take their lines
 * from one shared TVstup cursor. Record readers run inside Zaznam, which turns an exception into
 * false and leaves the message in TVstup, so reading can go on and the first error is the one
 * reported. Sections and rozvetveni find dopravny by name, so those have to come earlier in the
 * file. After a failure, whatever was already added stays in the line.
 */
#include "ReferencniCteniTrati.h"

#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clKryjiciDopravnu.h"
#include "model/clNastupiste.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "storage/Cisla.h"
#include "storage/Kodovani.h"
#include "storage/dmTextovySoubor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace referencni {

// Returns exactly paPocet fields: missing ones stay empty and surplus ones are dropped. "a;;b"
// with paPocet 4 gives "a", "", "b", "". The last field has no separator, so its end is clamped to
// the line length, and the step past it ends the loop.
std::vector<std::string> PoleRadku(const std::string& paRadek, std::size_t paPocet) {
    std::vector<std::string> pole(paPocet);
    std::size_t zacatek = 0;
    for (std::size_t k = 0; k < paPocet && zacatek <= paRadek.size(); ++k) {
        const std::size_t konec = std::min(paRadek.find(';', zacatek), paRadek.size());
        pole[k] = paRadek.substr(zacatek, konec - zacatek);
        zacatek = konec + 1;
    }
    return pole;
}

namespace {

// ---- numbers, encodings and fields ----

bool JeCislice(char c) {
    return c >= '0' && c <= '9';
}

std::string Zkratit(const std::string& paText) {
    constexpr std::size_t Nejvic = 40;
    if (paText.size() <= Nejvic)
        return paText;
    // A byte of the form 10xxxxxx at the cut would mean that a UTF-8 character is being split, so
    // the cut moves back to its lead byte. A two-byte character at bytes 39 and 40 is dropped
    // whole and 39 bytes remain.
    std::size_t konec = Nejvic;
    while (konec > 0 && (static_cast<unsigned char>(paText[konec]) & 0xC0) == 0x80)
        --konec;
    return paText.substr(0, konec) + "…";
}

// Fields count from 1. A missing field and an empty one both come back as an empty string. For
// "a;b;c" and index 2 the loop skips one separator, the start becomes 2 and "b" is returned.
std::string PoleOddelene(const std::string& paRadek, std::uint8_t paIndex, const std::string& paOddelovac) {
    if (paIndex == 0)
        return {};
    if (paOddelovac.size() != 1)
        return paIndex == 1 ? paRadek : std::string();
    const char oddelovac = paOddelovac[0];
    std::size_t zacatek = 0;
    for (unsigned k = 1; k < paIndex; ++k) {
        const std::size_t p = paRadek.find(oddelovac, zacatek);
        if (p == std::string::npos)
            return {};
        zacatek = p + 1;
    }
    const std::size_t konec = paRadek.find(oddelovac, zacatek);
    return paRadek.substr(zacatek, konec == std::string::npos ? std::string::npos : konec - zacatek);
}

std::string TextPole(const std::string& paRadek, std::uint8_t paIndex) {
    return PoleOddelene(paRadek, paIndex, ";");
}

std::string NazevPole(const std::string& paRadek, std::uint8_t paIndex, const char* paCo) {
    std::string nazev = TextPole(paRadek, paIndex);
    // LF cannot occur here because lines are split at it, but a CR inside the line can: CistRadek
    // strips just the one at the very end.
    if (std::any_of(nazev.begin(), nazev.end(), [](char c) { return c == '\r' || c == '\0'; }))
        throw EChyba(std::string(paCo) + " obsahuje řídicí znak CR nebo NUL.");
    return nazev;
}

// An empty or missing field is an error as well, since TextNaCele needs at least one digit.
// paIndex serves the message alone.
std::int32_t CeleZPole(const std::string& paPole, std::uint8_t paIndex) {
    std::int32_t hodnota = 0;
    if (!TextNaCele(paPole, hodnota))
        throw EChyba(FormatZpravy("Pole %i: „%s“ není celé číslo.", paIndex, Zkratit(paPole).c_str()));
    return hodnota;
}

double RealZPole(const std::string& paPole, std::uint8_t paIndex) {
    double hodnota = 0;
    // The decimal separator comes from Oddelovac(), so the same text may be valid under one
    // setting and refused under another.
    if (!TextNaReal(paPole, Oddelovac(), hodnota))
        throw EChyba(FormatZpravy("Pole %i: „%s“ není číslo s desetinným oddělovačem „%s“.", paIndex,
                                  Zkratit(paPole).c_str(), std::string(1, Oddelovac()).c_str()));
    return hodnota;
}

std::int32_t CelePole(const std::string& paRadek, std::uint8_t paIndex) {
    return CeleZPole(TextPole(paRadek, paIndex), paIndex);
}

double RealPole(const std::string& paRadek, std::uint8_t paIndex) {
    return RealZPole(TextPole(paRadek, paIndex), paIndex);
}

// ---- the input file ----

class TVstup {
public:
    // Owns the whole text and carries the state the readers share: the position, the number of
    // lines read, the items charged so far and the first error.
    explicit TVstup(std::string paText) : Text_(std::move(paText)) {}

    // Accepts LF and CR LF, and a last line without either. Reading past the end gives an empty
    // line and sets ZaKoncem_, so the caller's field checks fail and the error is reported as
    // lying behind the end of the file.
    std::string CistRadek() {
        if (JeKonec()) {
            ZaKoncem_ = true;
            return {};
        }
        const std::size_t lf = Text_.find('\n', Pozice_);
        const std::size_t konec = lf == std::string::npos ? Text_.size() : lf;
        std::size_t delka = konec - Pozice_;
        // The length test comes first: on an empty line the preceding byte belongs to the previous
        // line, or does not exist.
        if (delka > 0 && Text_[konec - 1] == '\r')
            --delka;
        std::string radek = Text_.substr(Pozice_, delka);
        Pozice_ = lf == std::string::npos ? Text_.size() : lf + 1;
        ++Radek_;
        return radek;
    }
    bool JeKonec() const { return Pozice_ >= Text_.size(); }

    // Charges items to a budget for the whole file, before the memory for them is taken. Polozek_
    // never exceeds the limit, so the subtraction cannot wrap, whereas adding paPocet first could.
    void CerpatPolozky(std::uint64_t paPocet) {
        if (paPocet > limity::PolozekMatic - Polozek_)
            throw EChyba(
                FormatZpravy("Stanice a odbočky v souboru jsou příliš rozsáhlé: mají dohromady přes %i "
                             "staničních kolejí a položek matic rychlostí a výhybek.",
                             static_cast<int>(limity::PolozekMatic)));
        Polozek_ += paPocet;
    }

    // The first message wins, so an enclosing record that fails as a consequence cannot replace
    // it. The line number is that of the last line read, counted from 1.
    void Selhani(const std::string& paPopis) {
        if (!Chyba_.empty())
            return;
        if (ZaKoncem_)
            Chyba_ = "Za koncem souboru: " + paPopis;
        else
            Chyba_ = FormatZpravy("Řádek %i: ", static_cast<int>(Radek_)) + paPopis;
    }
    const std::string& Chyba() const { return Chyba_; }

private:
    std::string Text_;
    std::size_t Pozice_ = 0;
    std::size_t Radek_ = 0;
    bool ZaKoncem_ = false;
    std::uint64_t Polozek_ = 0;
    std::string Chyba_;
};

// Lines read before the exception stay consumed; the cursor is not moved back. A body that returns
// false by itself adds no message, as the reader nested in it has already left one.
template <class Telo> bool Zaznam(TVstup& paSoubor, Telo&& paTelo) {
    try {
        return paTelo();
    } catch (const std::exception& e) {
        paSoubor.Selhani(e.what());
    } catch (...) {
        paSoubor.Selhani("neznámá chyba");
    }
    return false;
}

template <class T>
void ZaraditSerazeneDrive(TObousmernySeznam& paSeznam, std::vector<std::unique_ptr<T>>& paNove) {
    if (!paSeznam.JePrazdny()) {
        for (auto& novy : paNove) {
            seznam::VlozitSerazene(paSeznam, novy.get());
            // Released only after the list has taken the pointer, so an exception from the
            // insertion leaves the element owned by paNove.
            novy.release();
        }
    } else {
        // Reversing before a stable sort puts the later of two equal positions first. Reading A at
        // 5, B at 3 and C at 5 gives C, B, A and, once sorted, B, C, A.
        std::reverse(paNove.begin(), paNove.end());
        std::stable_sort(paNove.begin(), paNove.end(),
                         [](const auto& a, const auto& b) { return a->Poloha < b->Poloha; });
        for (auto& novy : paNove) {
            paSeznam.VlozitNaKonec(novy.get());
            novy.release();
        }
    }
    paNove.clear();
}

// ---- the element readers ----

bool NacistNastupiste(TNastupiste& paNastupiste, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        // Field 1 is not examined. If the second number is bad, the object is left half filled,
        // and the callers throw it away.
        const std::string radek = paVstup.CistRadek();
        paNastupiste.Zacatek = RealPole(radek, 2);
        paNastupiste.Konec = RealPole(radek, 3);
        return true;
    });
}

// Throws on a count above 2 and has no Zaznam of its own, so it must be called from inside one. A
// bad platform does not stop the loop, because the lines of the next one still have to be
// consumed. Zero or a negative count reads nothing and succeeds.
bool NacistNastupisteKoleji(TNastupisteKoleji& paNastupiste, std::int32_t paPocet, TVstup& paVstup) {
    if (paPocet > 2)
        throw EChyba(FormatZpravy("Počet nástupišť %i je větší než 2.", paPocet));
    bool uspech = true;
    for (int k = 1; k <= paPocet; ++k) {
        auto nastupiste = std::make_unique<TNastupiste>();
        if (!NacistNastupiste(*nastupiste, paVstup)) {
            uspech = false;
            continue;
        }
        // Ownership passes on only when Pridat accepts the platform; otherwise the unique_ptr
        // deletes it.
        if (paNastupiste.Pridat(nastupiste.get(), k))
            nastupiste.release();
    }
    return uspech;
}

bool NacistUkonceni(TUkoncujiciKolej& paUkonceni, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paUkonceni.Poloha = RealPole(radek, 2);
        paUkonceni.Oznaceni = NazevPole(radek, 3, "Označení návěstidla koleje");
        return true;
    });
}

bool NacistStanicniKolej(TStanicniKolej& paKolej, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        // Both results are stored before they are combined. A direct && would skip the second read
        // after a failure and leave its line to be taken for the next record.
        const bool l = NacistUkonceni(*paKolej.UkonceniL, paVstup);
        const bool s = NacistUkonceni(*paKolej.UkonceniS, paVstup);
        return l && s;
    });
}

void PripojitKoleje(TStanice& paStanice, TNastupiste* paNastupiste, const std::string& paRadek) {
    const std::vector<std::string> pole = PoleRadku(paRadek, 255);
    for (unsigned k = 1; k <= 255; ++k) {
        // The list ends at the first empty field: "1;3;;5" attaches the platform to tracks 1 and
        // 3. The cap of 255 keeps the field number within uint8_t.
        if (pole[k - 1].empty())
            break;
        const std::int32_t cislo = CeleZPole(pole[k - 1], static_cast<std::uint8_t>(k));
        if (!paStanice.ExistujeKolej(cislo))
            throw EChyba(FormatZpravy("Kolej %i neexistuje!", cislo));
        paStanice.Koleje[static_cast<std::size_t>(cislo)]->PripojitNastupiste(paNastupiste);
    }
}

template <class T, class Prevod>
void NacistRadek(std::vector<std::vector<T>>& paMatice, std::int32_t paI, std::int32_t paC,
                 const std::string& paRadek, std::optional<std::size_t> paSloupcuNavic, Prevod paPrevod) {
    // Also keeps the column number j, passed on as uint8_t, from wrapping.
    if (paC > static_cast<std::int32_t>(limity::SloupcuMatice))
        throw EChyba(FormatZpravy("Matice má %i sloupců, víc než 255.", paC));
    const auto i = static_cast<std::size_t>(paI);
    std::vector<T>* radek = nullptr;
    std::size_t sloupcu = 0;
    // A null radek means check only: the row lies beyond the matrix, but the caller gave a column
    // count for such rows, so the values are still parsed and then dropped. Without that count an
    // extra row is an error.
    if (i < paMatice.size()) {
        radek = &paMatice[i];
        sloupcu = radek->size();
    } else if (paSloupcuNavic) {
        sloupcu = *paSloupcuNavic;
    } else {
        throw EChyba(FormatZpravy("Matice v souboru má víc řádků než dopravna (%i).",
                                  static_cast<int>(paMatice.size())));
    }
    // A negative count is raised to 0, since the cast would make it an enormous size; the loop
    // below then does not run.
    const std::vector<std::string> pole = PoleRadku(paRadek, static_cast<std::size_t>(std::max(paC, 0)));
    for (std::int32_t j = 1; j <= paC; ++j) {
        const auto sloupec = static_cast<std::size_t>(j - 1);
        // Tested column by column, so values before the surplus one are already stored. A file row
        // of three against a matrix row of two writes two values and throws at the third.
        if (sloupec >= sloupcu)
            throw EChyba(FormatZpravy("Matice v souboru má víc sloupců než dopravna (%i).",
                                      static_cast<int>(sloupcu)));
        const T hodnota = paPrevod(pole[sloupec], static_cast<std::uint8_t>(j));
        if (radek)
            (*radek)[sloupec] = hodnota;
    }
}

// The file order is the station line, then three lines per track (header and two endings), then
// two lines per platform (extent and track numbers).
bool NacistStanici(TStanice& paStanice, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paStanice.Nazev = NazevPole(radek, 1, "Název dopravny");
        paStanice.Poloha = RealPole(radek, 2);
        const std::int32_t koleji = CelePole(radek, 3);
        const std::int32_t nastupist = CelePole(radek, 4);
        bool uspech = true;
        for (std::int32_t i = 0; i < koleji; ++i) {
            // Noted before the read, so that one pass is made beyond the end to record the error
            // and the loop then stops. Without it, a count of two thousand million in a short file
            // would keep spinning.
            const bool zaKoncem = paVstup.JeKonec();
            const std::string hlavicka = paVstup.CistRadek();
            auto kolej = std::make_unique<TStanicniKolej>(std::make_unique<TUkoncujiciKolej>(),
                                                          std::make_unique<TUkoncujiciKolej>());
            if (NacistStanicniKolej(*kolej, paVstup)) {
                const std::int32_t cislo = CelePole(hlavicka, 2);
                // Koleje is indexed by track number, so a high number means many new rows; they
                // are charged before PridatKolej is called. With size 3 and number 7 that is 7 + 1
                // - 3 = 5 rows, each costing PolozekRadku plus one item per connected line track.
                if (cislo >= 0 && static_cast<std::size_t>(cislo) >= paStanice.Koleje.size()) {
                    const std::uint64_t radku =
                        static_cast<std::uint64_t>(cislo) + 1 - paStanice.Koleje.size();
                    paVstup.CerpatPolozky(
                        radku * (limity::PolozekRadku + paStanice.KolejeL.size() + paStanice.KolejeS.size()));
                }
                paStanice.PridatKolej(kolej, cislo);
            } else {
                uspech = false;
            }
            if (zaKoncem)
                break;
        }
        for (std::int32_t i = 0; i < nastupist; ++i) {
            const bool zaKoncem = paVstup.JeKonec();
            auto nastupiste = std::make_unique<TNastupiste>();
            TNastupiste* novy = nullptr;
            if (NacistNastupiste(*nastupiste, paVstup)) {
                // The raw pointer is kept because ownership moves to the station on the next line,
                // while PripojitKoleje still needs the object.
                novy = nastupiste.get();
                paStanice.Nastupiste.push_back(std::move(nastupiste));
            } else {
                uspech = false;
            }
            const std::string koleje = paVstup.CistRadek();
            // The line of track numbers is consumed in either case but used only while nothing has
            // failed: after a failed platform novy is null.
            if (uspech)
                PripojitKoleje(paStanice, novy, koleje);
            if (zaKoncem)
                break;
        }
        return uspech;
    });
}

// Reads a header with the row and column counts, then r lines of speeds and r lines of switch
// positions. paSloupcuNavic is handed to NacistRadek and decides whether rows beyond the matrix
// are tolerated.
bool NacistMatice(Integer2DArray& paRychlosti, Double2DArray& paVyhybky, TVstup& paVstup,
                  std::optional<std::size_t> paSloupcuNavic = std::nullopt) {
    return Zaznam(paVstup, [&] {
        const std::string hlavicka = paVstup.CistRadek();
        const std::int32_t r = CelePole(hlavicka, 1);
        const std::int32_t c = CelePole(hlavicka, 2);
        // With no columns, no row lines are expected, whatever the row count says.
        if (c == 0)
            return true;
        bool uspech = true;
        const auto radky = [&](auto& paMatice, auto paPrevod) {
            for (std::int32_t i = 0; i < r; ++i) {
                const bool zaKoncem = paVstup.JeKonec();
                const std::string radek = paVstup.CistRadek();
                // After the first bad row the remaining ones are read but not parsed, which brings
                // the cursor to the start of the next block.
                if (uspech)
                    uspech = Zaznam(paVstup, [&] {
                        NacistRadek(paMatice, i, c, radek, paSloupcuNavic, paPrevod);
                        return true;
                    });
                if (zaKoncem)
                    break;
            }
        };
        radky(paRychlosti, CeleZPole);
        radky(paVyhybky, RealZPole);
        return uspech;
    });
}

bool NacistRozvetveniStanice(TStanice& paStanice, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        // The L block precedes the S block. Passing the number of tracks on that side lets the
        // file hold rows for station tracks beyond the matrix.
        const bool l =
            NacistMatice(paStanice.RychlostiL, paStanice.VyhybkyL, paVstup, paStanice.KolejeL.size());
        const bool s =
            NacistMatice(paStanice.RychlostiS, paStanice.VyhybkyS, paVstup, paStanice.KolejeS.size());
        return l && s;
    });
}

bool NacistOdbocku(TOdbocka& paOdbocka, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        // Takes the name and position alone; the speeds and switches of a junction arrive later
        // through the rozvetveni block.
        paOdbocka.Nazev = NazevPole(radek, 1, "Název dopravny");
        paOdbocka.Poloha = RealPole(radek, 2);
        return true;
    });
}

bool NacistBezRozvetveni(TBezRozvetveni& paDopravna, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paDopravna.Nazev = NazevPole(radek, 1, "Název dopravny");
        paDopravna.Poloha = RealPole(radek, 2);
        return NacistNastupisteKoleji(paDopravna.Nastupiste, CelePole(radek, 3), paVstup);
    });
}

bool NacistKryjici(TKryjiciDopravnu& paNavestidlo, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        paNavestidlo.Poloha = RealPole(radek, 2);
        paNavestidlo.Oznaceni = NazevPole(radek, 3, "Označení návěstidla");
        return true;
    });
}

bool NacistNavesti(TSeznamNavesti& paSeznam, std::int32_t paPocet, TVstup& paVstup) {
    std::vector<std::unique_ptr<TUrcujiciVlastnostiTrati>> nove;
    const bool uspech = Zaznam(paVstup, [&] {
        for (std::int32_t i = 0; i < paPocet; ++i) {
            const bool zaKoncem = paVstup.JeKonec();
            const std::string radek = paVstup.CistRadek();
            const std::string tag = TextPole(radek, 1);
            // A line with another tag is consumed, counts towards paPocet and is otherwise
            // ignored.
            if (tag == "TRychlostnik") {
                auto r = std::make_unique<TRychlostnik>();
                if (!Zaznam(paVstup, [&] {
                        r->Poloha = RealPole(radek, 2);
                        r->Rychlost = CelePole(radek, 3);
                        return true;
                    }))
                    return false;
                nove.push_back(std::move(r));
            } else if (tag == "TSklonovnik") {
                auto s = std::make_unique<TSklonovnik>();
                if (!Zaznam(paVstup, [&] {
                        s->Poloha = RealPole(radek, 2);
                        s->Sklon = CelePole(radek, 3);
                        return true;
                    }))
                    return false;
                nove.push_back(std::move(s));
            }
            if (zaKoncem)
                break;
        }
        return true;
    });
    // Runs after a failure too, so signs read before the bad one still reach the list.
    ZaraditSerazeneDrive(paSeznam.Seznam, nove);
    return uspech;
}

bool NacistTratovouKolej(TTratovaKolej& paKolej, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        // Fields 2 and 3 are the numbers of signs for L and S, and the signs follow in that order.
        const std::int32_t a = CelePole(radek, 2);
        const std::int32_t b = CelePole(radek, 3);
        const bool l = NacistNavesti(paKolej.NavestiL, a, paVstup);
        const bool s = NacistNavesti(paKolej.NavestiS, b, paVstup);
        return l && s;
    });
}

bool NacistZastavku(TZastavka& paZastavka, TVstup& paVstup) {
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        // Fields are shifted by one against a dopravna line: the name is in field 2, not in field
        // 1.
        paZastavka.Nazev = NazevPole(radek, 2, "Název zastávky");
        paZastavka.Poloha = RealPole(radek, 3);
        return NacistNastupisteKoleji(paZastavka.Nastupiste, CelePole(radek, 4), paVstup);
    });
}

bool NacistUsek(TVstup& paVstup, std::unique_ptr<TTratovyUsek>& paUsek, std::string& paZacatek,
                std::string& paKonec) {
    // The output stays null unless the whole section was read, and the end names are handed over
    // just in that case. The caller resolves them, because this function does not know the line.
    paUsek.reset();
    return Zaznam(paVstup, [&] {
        const std::string radek = paVstup.CistRadek();
        const std::int32_t koleji = CelePole(radek, 1);
        if (koleji != 1 && koleji != 2) {
            // Widened to 64 bits before negating, as -2147483648 has no positive counterpart in
            // int32_t. The noun follows Czech counting: 1 kolej, 2 to 4 koleje, otherwise kolejí,
            // so 0 gives "0 kolejí".
            const std::int64_t pocet = koleji < 0 ? -std::int64_t{koleji} : koleji;
            const char* tvar = pocet == 1 ? "kolej" : pocet >= 2 && pocet <= 4 ? "koleje" : "kolejí";
            throw EChyba(FormatZpravy("Úsek nemůže mít %i %s.", koleji, tvar));
        }
        const std::string zacatek = TextPole(radek, 2);
        const std::string konec = TextPole(radek, 3);
        const std::int32_t zastavek = CelePole(radek, 4);
        bool uspech = true;

        RNavestidlaUseku navestidla;
        navestidla.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
        navestidla.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
        // The read stands to the left of && on purpose: it has to run even when uspech is already
        // false, or its line would be left for the next reader.
        uspech = NacistKryjici(*navestidla.Navestidlo1L, paVstup) && uspech;
        uspech = NacistKryjici(*navestidla.Navestidlo1S, paVstup) && uspech;
        if (koleji == 2) {
            navestidla.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
            navestidla.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
            uspech = NacistKryjici(*navestidla.Navestidlo2L, paVstup) && uspech;
            uspech = NacistKryjici(*navestidla.Navestidlo2S, paVstup) && uspech;
        }
        // Both ends are null at first; CistUsek fills them in after looking up the names.
        auto usek = std::make_unique<TTratovyUsek>(nullptr, nullptr, koleji, navestidla);
        for (int k = 1; k <= koleji; ++k)
            uspech = NacistTratovouKolej(*usek->Koleje[static_cast<std::size_t>(k)], paVstup) && uspech;

        std::vector<std::unique_ptr<TZastavka>> zastavky;
        for (std::int32_t i = 0; i < zastavek; ++i) {
            const bool zaKoncem = paVstup.JeKonec();
            auto zastavka = std::make_unique<TZastavka>();
            if (NacistZastavku(*zastavka, paVstup))
                zastavky.push_back(std::move(zastavka));
            else
                uspech = false;
            if (zaKoncem)
                break;
        }
        ZaraditSerazeneDrive(usek->Zastavky.Seznam, zastavky);

        if (!uspech)
            return false;
        paUsek = std::move(usek);
        paZacatek = zacatek;
        paKonec = konec;
        return true;
    });
}

// ---- the line ----

std::unique_ptr<TDopravna> NovaDopravna(const std::string& paTag) {
    if (paTag == "TStanice")
        return std::make_unique<TStanice>();
    if (paTag == "TOdbocka")
        return std::make_unique<TOdbocka>();
    if (paTag == "THradlo")
        return std::make_unique<THradlo>();
    if (paTag == "THlaska")
        return std::make_unique<THlaska>();
    // Null tells Cist that the tag does not belong to a dopravna, and it goes on to try the
    // section and rozvetveni tags.
    return nullptr;
}

bool NacistDopravnu(TDopravna& paDopravna, TVstup& paVstup) {
    if (auto* s = dynamic_cast<TStanice*>(&paDopravna))
        return NacistStanici(*s, paVstup);
    if (auto* o = dynamic_cast<TOdbocka*>(&paDopravna))
        return NacistOdbocku(*o, paVstup);
    if (auto* h = dynamic_cast<THradlo*>(&paDopravna))
        return NacistBezRozvetveni(*h, paVstup);
    if (auto* h = dynamic_cast<THlaska*>(&paDopravna))
        return NacistBezRozvetveni(*h, paVstup);
    return false;
}

class TCteni {
public:
    // Indexes the dopravny already in the line, so a file can refer to them. emplace does not
    // overwrite, so the first of several equal names is kept. Both arguments are held by reference
    // and must outlive the object.
    TCteni(TTrat& paTrat, TVstup& paVstup) : Trat_(paTrat), Vstup_(paVstup) {
        for (TDopravna* d : Trat_.Dopravny.Prvky())
            Nazvy_.emplace(d->Nazev, d);
    }

    bool Cist() {
        bool uspech = true;
        try {
            while (!Vstup_.JeKonec()) {
                const std::string radek = Vstup_.CistRadek();
                const std::string tag = TextPole(radek, 1);
                auto dopravna = NovaDopravna(tag);
                // Set by the tag alone, before the record is read, so a file whose records are all
                // faulty still counts as a line file and gets the message of its first error.
                if (dopravna || tag == "TTratovyUsek" || tag == "rozvetveni")
                    NaselZaznam_ = true;
                if (dopravna) {
                    if (NacistDopravnu(*dopravna, Vstup_)) {
                        TDopravna* vlozena = Trat_.VlozitDopravnu(std::move(dopravna));
                        // The second dopravna of the same name stays in the line, but the index
                        // keeps pointing to the first, and the reading is reported as failed.
                        if (!Nazvy_.emplace(vlozena->Nazev, vlozena).second) {
                            Vstup_.Selhani("Dvě dopravny mají stejný název „" + vlozena->Nazev +
                                           "“; úseky a rozvětvení se vztahují k té první.");
                            uspech = false;
                        }
                    } else {
                        uspech = false;
                    }
                } else if (tag == "TTratovyUsek") {
                    uspech = CistUsek() && uspech;
                } else if (tag == "rozvetveni") {
                    // The number of blocks is the number of dopravny known at this moment, so the
                    // tag has to follow them all in the file.
                    const int pocet = Trat_.Dopravny.Pocet();
                    for (int i = 0; i < pocet; ++i) {
                        const bool zaKoncem = Vstup_.JeKonec();
                        uspech = CistRozvetveni(Vstup_.CistRadek()) && uspech;
                        if (zaKoncem)
                            break;
                    }
                }
            }
        } catch (const std::exception& e) {
            // Reached by exceptions thrown outside the record readers, such as an exhausted item
            // budget in ZauctovatPripojeni. Unlike a bad record, they end the reading.
            Vstup_.Selhani(e.what());
            uspech = false;
        }
        return uspech;
    }

    bool NaselZaznam() const { return NaselZaznam_; }

private:
    TDopravna* Najit(const std::string& paNazev) const {
        const auto it = Nazvy_.find(paNazev);
        if (it != Nazvy_.end())
            return it->second;
        // Falls back on the line's own search; the result may still be null.
        return Trat_.Dopravny.Najit(paNazev);
    }

    bool CistUsek() {
        std::unique_ptr<TTratovyUsek> usek;
        std::string zacatek, konec;
        if (!NacistUsek(Vstup_, usek, zacatek, konec))
            return false;
        usek->PocatecniDopravna = Najit(zacatek);
        usek->KoncovaDopravna = Najit(konec);
        // Must precede the attaching, so that an oversized section is refused before the matrices
        // at its ends grow. It also needs both end pointers set.
        ZauctovatPripojeni(*usek);
        Trat_.PripojitUsek(std::move(usek));
        return true;
    }

    // A station pays one item per entry of Koleje for each new line track. A junction has a square
    // matrix over its line tracks and pays for its growth: from 2 tracks to 4 costs 16 - 4 = 12. A
    // null end costs nothing, as both casts fail.
    void ZauctovatPripojeni(const TTratovyUsek& paUsek) {
        const std::uint64_t koleji = static_cast<std::uint64_t>(paUsek.PocetKoleji());
        const auto zauctovat = [&](TDopravna* paDopravna, std::uint64_t paJizPridano) {
            if (auto* s = dynamic_cast<TStanice*>(paDopravna)) {
                Vstup_.CerpatPolozky(static_cast<std::uint64_t>(s->Koleje.size()) * koleji);
            } else if (auto* o = dynamic_cast<TOdbocka*>(paDopravna)) {
                const std::uint64_t n = o->KolejeL.size() + o->KolejeS.size() + paJizPridano;
                if (n + koleji > limity::SloupcuMatice)
                    throw EChyba(
                        FormatZpravy("Odbočka %s by měla víc než 255 traťových kolejí.", o->Nazev.c_str()));
                Vstup_.CerpatPolozky((n + koleji) * (n + koleji) - n * n);
            }
        };
        zauctovat(paUsek.PocatecniDopravna, 0);
        // When both ends are the same junction, the tracks of the first end are not attached yet
        // and must be added by hand. An empty junction and a double-track section give 4, then 16
        // - 4 = 12, together the 16 items of a 4 × 4 matrix.
        zauctovat(paUsek.KoncovaDopravna, paUsek.KoncovaDopravna == paUsek.PocatecniDopravna ? koleji : 0);
    }

    bool CistRozvetveni(const std::string& paHlavicka) {
        const std::string druh = TextPole(paHlavicka, 1);
        const std::string nazev = TextPole(paHlavicka, 2);
        const bool jeHlavicka = druh == "TStanice" || druh == "TOdbocka";
        TDopravna* dopravna = nullptr;
        if (!nazev.empty()) {
            dopravna = Najit(nazev);
        } else if (jeHlavicka && paHlavicka.size() > druh.size()) {
            const auto it = Nazvy_.find("");
            if (it != Nazvy_.end())
                dopravna = it->second;
        }
        // A line that is no header, or names no known dopravna, is passed over without an error.
        if (!dopravna || !jeHlavicka)
            return true;
        if (druh == "TStanice") {
            if (auto* s = dynamic_cast<TStanice*>(dopravna))
                return NacistRozvetveniStanice(*s, Vstup_);
        } else if (auto* o = dynamic_cast<TOdbocka*>(dopravna)) {
            return NacistMatice(o->Rychlosti, o->Vyhybky, Vstup_);
        }
        // The name is known but the type differs. No matrix lines are read in this case.
        Vstup_.Selhani("Dopravna " + nazev + " není " + (druh == "TStanice" ? "stanice." : "odbočka."));
        return false;
    }

    TTrat& Trat_;
    TVstup& Vstup_;
    std::unordered_map<std::string, TDopravna*> Nazvy_;
    bool NaselZaznam_ = false;
};

// Gives the reason why no record was found. An empty result means the file holds nothing but line
// breaks, possibly after a byte order mark, and NacistText accepts that as success.
std::string ProcNeniTrat(const std::string& paObsah) {
    const std::size_t zacatek = paObsah.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (paObsah.find_first_not_of("\r\n", zacatek) == std::string::npos)
        return {};
    // The search for a NUL byte also catches UTF-16 without a byte order mark, where plain ASCII
    // characters have a zero half.
    if (paObsah.compare(0, 2, "\xFF\xFE") == 0 || paObsah.compare(0, 2, "\xFE\xFF") == 0 ||
        paObsah.find('\0') != std::string::npos)
        return "Soubor není soubor trati: je zřejmě v kódování UTF-16 (obsahuje nulové bajty); trať se čte "
               "jen "
               "v UTF-8 nebo Windows-1250.";
    if (paObsah.find('\r') != std::string::npos && paObsah.find('\n') == std::string::npos)
        return "Soubor není soubor trati: jeho řádky končí samotným znakem CR; trať má řádky ukončené CR LF "
               "nebo LF.";
    return "Soubor není soubor trati: žádný jeho řádek není záznamem trati.";
}

} // namespace

bool JePlatneUtf8(const std::string& paText) {
    const std::size_t n = paText.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<std::uint8_t>(paText[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length, its payload bits and the smallest code point that needs
        // this length. The last one exposes overlong forms: C0 80 decodes to 0, which is below
        // 0x80.
        std::size_t delka;
        char32_t znak;
        char32_t nejmensi;
        if ((b & 0xE0) == 0xC0) {
            delka = 2, znak = b & 0x1F, nejmensi = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            delka = 3, znak = b & 0x0F, nejmensi = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            delka = 4, znak = b & 0x07, nejmensi = 0x10000;
        } else {
            return false;
        }
        // Written as a subtraction because i < n holds here; it keeps the inner loop from reading
        // past the end of a truncated character.
        if (n - i < delka)
            return false;
        for (std::size_t k = 1; k < delka; ++k) {
            const auto c = static_cast<std::uint8_t>(paText[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each following byte adds six bits: C4 8D starts as 4 and becomes (4 << 6) | 0x0D =
            // 0x10D, the letter č.
            znak = (znak << 6) | (c & 0x3F);
        }
        // Surrogates and values above 0x10FFFF fit the bit pattern but are not valid in UTF-8.
        if (znak < nejmensi || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
            return false;
        i += delka;
    }
    return true;
}

// Text that is not valid as a whole is judged line by line, so in a mixed file the UTF-8 lines are
// kept and just the others are converted from Windows-1250. Cutting at LF cannot split a
// character, since bytes of multi-byte sequences are 0x80 or higher.
std::string DekodovatText(std::string paObsah) {
    if (paObsah.compare(0, 3, "\xEF\xBB\xBF") == 0)
        paObsah.erase(0, 3);
    if (JePlatneUtf8(paObsah))
        return paObsah;
    std::string text;
    text.reserve(paObsah.size() + paObsah.size() / 2);
    for (std::size_t zacatek = 0; zacatek < paObsah.size();) {
        const std::size_t lf = paObsah.find('\n', zacatek);
        const std::size_t konec = lf == std::string::npos ? paObsah.size() : lf + 1;
        const std::string radek = paObsah.substr(zacatek, konec - zacatek);
        if (JePlatneUtf8(radek))
            text += radek;
        else
            text += Cp1250NaUtf8(radek);
        zacatek = konec;
    }
    return text;
}

// Checks the syntax itself and builds a copy for std::from_chars, which wants a point and no
// leading plus: with a comma as separator "+1,5" becomes "1.5". paVysledek is written only on
// success.
bool TextNaReal(const std::string& paText, char paOddelovac, double& paVysledek) {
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
    // Digits on both sides of the separator count together, so "5," and ",5" pass while a lone
    // separator does not.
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
    // Anything left over refuses the field, including a trailing space.
    if (i != n)
        return false;

    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // Values out of range are refused: "1e999" is valid in form but does not fit a double.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return false;
    // Adding 0.0 turns negative zero into plain zero and leaves other values as they are.
    paVysledek = v + 0.0;
    return true;
}

bool TextNaCele(const std::string& paText, std::int32_t& paVysledek) {
    const char* zacatek = paText.data();
    const char* konec = zacatek + paText.size();
    const char* cislice = (zacatek != konec && *zacatek == '-') ? zacatek + 1 : zacatek;
    if (cislice == konec || !JeCislice(*cislice))
        return false;
    std::int32_t v = 0;
    const auto r = std::from_chars(zacatek, konec, v, 10);
    // The end pointer catches text such as "12a", the error code numbers that do not fit, such as
    // 2147483648. The output stays untouched in both cases.
    if (r.ec != std::errc() || r.ptr != konec)
        return false;
    paVysledek = v;
    return true;
}

bool NacistText(TTrat& paTrat, std::string paObsah, std::string& paChyba) {
    paChyba.clear();
    if (paObsah.size() > limity::VelikostSouboru) {
        paChyba = "Obsah souboru je větší než 64 MiB; tak velká trať to být nemůže.";
        return false;
    }
    // Has to run before the content is moved away, and on the raw bytes, because decoding removes
    // the byte order mark and converts the text.
    const std::string neniTrat = ProcNeniTrat(paObsah);
    TVstup vstup(DekodovatText(std::move(paObsah)));
    TCteni cteni(paTrat, vstup);
    const bool uspech = cteni.Cist();
    // Without a single record the reason found above replaces other messages, and a blank file
    // gives true with an empty message.
    if (!cteni.NaselZaznam()) {
        paChyba = neniTrat;
        return neniTrat.empty();
    }
    if (!uspech)
        paChyba = vstup.Chyba().empty() ? std::string("Soubor se nepodařilo načíst celý.") : vstup.Chyba();
    return uspech;
}

} // namespace referencni
