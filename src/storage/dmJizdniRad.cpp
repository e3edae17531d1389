/*
 * Prints timetable rows as CSV or as an aligned table, and run segments as CSV. The CSV of rows
 * keeps -1 for a missing time, while the table leaves out rows without any time and blanks a
 * single missing one. The table is built in two passes, because the column widths are known only
 * after all its cells are text.
 */
#include "storage/dmJizdniRad.h"

#include "storage/Cisla.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace {

// Width on a terminal: code points, not bytes (names are UTF-8 Czech).
size_t SirkaTextu(const std::string& paText) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Příjezd" has 9 bytes and
    // gives 7.
    return static_cast<size_t>(std::count_if(
        paText.begin(), paText.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Doplnit(const std::string& paText, size_t paSirka, bool paVpravo) {
    const size_t sirka = SirkaTextu(paText);
    // Returning here also keeps the unsigned subtraction below from wrapping around.
    if (sirka >= paSirka)
        return paText;
    const std::string mezery(paSirka - sirka, ' ');
    return paVpravo ? mezery + paText : paText + mezery;
}

// Only -1 means no time; other negative values are printed with their sign.
std::string CasNeboNic(std::int32_t paCas) {
    return paCas == -1 ? std::string() : CasNaText(paCas);
}

} // namespace

void VypsatUseky(std::ostream& paVystup, const std::vector<RVysvetleniUseku>& paUseky, char paOddelovac) {
    // Quotes a text for CSV and doubles the quotes inside it, so a"b becomes "a""b".
    const auto text = [](const std::string& paText) {
        std::string t = "\"";
        for (char c : paText)
            t += c == '"' ? std::string("\"\"") : std::string(1, c);
        return t + "\"";
    };
    // The column order must match the insertions below. Fields are split by semicolons, so a
    // decimal comma does not break a number in two.
    paVystup << "Zacatek;Konec;Vstup;Vystup;Mez;Sklon;Doba;KodDuvodu;Duvod;KodPrubehu;Prubeh\n";
    for (const RVysvetleniUseku& u : paUseky)
        paVystup << RealNaText(u.Zacatek, paOddelovac) << ';' << RealNaText(u.Konec, paOddelovac) << ';'
                 << RealNaText(u.VstupniRychlost, paOddelovac) << ';'
                 << RealNaText(u.VystupniRychlost, paOddelovac) << ';' << RealNaText(u.Mez, paOddelovac)
                 << ';' << u.Sklon << ';' << u.Doba << ';' << u.KodDuvodu << ';' << text(u.TextDuvodu) << ';'
                 << KodPrubehu(u.Prubeh) << ';' << text(u.TextPrubehu) << '\n';
}

std::string CasNaText(std::int32_t paSekundy) {
    // Widened before taking the absolute value, because the lowest 32-bit integer has no positive
    // counterpart in 32 bits.
    const std::int64_t s = std::llabs(static_cast<std::int64_t>(paSekundy));
    const std::int64_t minuty = s / 60 % 60;
    const std::int64_t sekundy = s % 60;
    std::string out = paSekundy < 0 ? "-" : "";
    // Hours are neither padded nor wrapped: 3725 gives 1:02:05, 90000 gives 25:00:00 and -59 gives
    // -0:00:59.
    out += std::to_string(s / 3600);
    out += minuty < 10 ? ":0" : ":";
    out += std::to_string(minuty);
    out += sekundy < 10 ? ":0" : ":";
    out += std::to_string(sekundy);
    return out;
}

void VypsatCsv(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac) {
    // Gathered in a buffer and written in large pieces: a long line has thousands of rows, and a
    // stream insertion per field made printing them cost milliseconds.
    constexpr size_t VelikostBloku = 64 * 1024;
    std::string blok = "Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n";
    // The extra 1024 bytes leave room for the row that crosses the limit, so the buffer seldom has
    // to grow.
    blok.reserve(VelikostBloku + 1024);
    const auto cele = [&blok](std::int32_t paCislo) {
        // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
        // room and r.ec needs no test.
        char cislice[16];
        const auto r = std::to_chars(cislice, cislice + sizeof cislice, paCislo);
        blok.append(cislice, r.ptr);
    };
    for (const RZaznamCasu& z : paJizdniRad) {
        blok += z.Nazev;
        blok += ';';
        blok += RealNaText(z.Poloha, paOddelovac);
        blok += ';';
        blok += RealNaText(z.PolohaZastaveni, paOddelovac);
        blok += ';';
        cele(z.Prijezd);
        blok += ';';
        cele(z.Odjezd);
        blok += '\n';
        // Tested after a whole row, so each piece written ends at a row's end.
        if (blok.size() >= VelikostBloku) {
            paVystup.write(blok.data(), static_cast<std::streamsize>(blok.size()));
            blok.clear();
        }
    }
    // Writes the remainder; with no rows at all this is the header alone.
    paVystup.write(blok.data(), static_cast<std::streamsize>(blok.size()));
}

void VypsatText(std::ostream& paVystup, const RJizdniRad& paJizdniRad, char paOddelovac) {
    struct RRadek {
        std::string Nazev, Poloha, Prijezd, Odjezd;
    };
    // The headings are the first row, so they count towards the column widths and are padded like
    // the data.
    std::vector<RRadek> radky{{"Dopravna / zastávka", "km", "Příjezd", "Odjezd"}};
    for (const RZaznamCasu& z : paJizdniRad) {
        if (z.Prijezd == -1 && z.Odjezd == -1)
            continue; // not on the route, or not timed
        radky.push_back(
            {z.Nazev, RealNaText(z.Poloha, paOddelovac), CasNeboNic(z.Prijezd), CasNeboNic(z.Odjezd)});
    }
    size_t sNazev = 0, sPoloha = 0, sPrijezd = 0, sOdjezd = 0;
    for (const RRadek& r : radky) {
        sNazev = std::max(sNazev, SirkaTextu(r.Nazev));
        sPoloha = std::max(sPoloha, SirkaTextu(r.Poloha));
        sPrijezd = std::max(sPrijezd, SirkaTextu(r.Prijezd));
        sOdjezd = std::max(sOdjezd, SirkaTextu(r.Odjezd));
    }
    for (const RRadek& r : radky) {
        std::string radek = Doplnit(r.Nazev, sNazev, false) + "  " + Doplnit(r.Poloha, sPoloha, true) + "  " +
                            Doplnit(r.Prijezd, sPrijezd, true) + "  " + Doplnit(r.Odjezd, sOdjezd, true);
        // Cuts the padding left by an empty departure. If a line were all spaces, npos + 1 would
        // be 0 and the whole line would be erased.
        radek.erase(radek.find_last_not_of(' ') + 1);
        paVystup << radek << '\n';
    }
}
