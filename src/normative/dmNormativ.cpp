/*
 * Reads and writes the normative table as semicolon-separated text, one line per table row.
 * Loading takes the column count from the first line, sizes the table, then parses row by row and
 * stops at the first error with a reason. Saving builds the whole text in memory before handing it
 * to ZapsatSouborBezpecne. Both turn standard exceptions into a failed result, and Nacist and
 * Ulozit reduce that result to a bool.
 */
#include "normative/dmNormativ.h"

#include "model/clChyba.h"
#include "normative/clNormativ.h"
#include "storage/BezpecnyZapis.h"
#include "storage/Cisla.h"
#include "storage/dmMain.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

TNormativDM NormativDM;

namespace fs = std::filesystem;

namespace {

// One line without its CR LF or LF; past the end of the file (or after a read error) an empty
// line. False for a line longer than NejdelsiRadek.
bool CistRadek(std::streambuf& paVstup, std::string& paRadek) {
    paRadek.clear();
    for (;;) {
        // The value stays an int so that a byte 0xFF is not mistaken for the end of the file.
        const int c = paVstup.sbumpc();
        if (c == std::char_traits<char>::eof() || c == '\n')
            break;
        // Tested before appending, so a file without line breaks cannot grow the string beyond the
        // limit.
        if (paRadek.size() >= TNormativDM::NejdelsiRadek)
            return false;
        paRadek += static_cast<char>(c);
    }
    if (!paRadek.empty() && paRadek.back() == '\r')
        paRadek.pop_back();
    return true;
}

// A row {10, 20} becomes "10;20". Rows are parted by CR LF, with none after the last.
std::string TextNormativu(const TNormativ& paNormativ) {
    std::string text;
    for (std::size_t k = 0; k < paNormativ.Tabulka.size(); ++k) {
        const auto& radek = paNormativ.Tabulka[k];
        for (std::size_t l = 0; l < radek.size(); ++l) {
            if (l > 0)
                text += ';';
            text += CeleNaText(radek[l]);
        }
        if (k + 1 < paNormativ.Tabulka.size())
            text += "\r\n";
    }
    return text;
}

} // namespace

bool TNormativDM::Nacist(TNormativ& paNormativ, const std::string& paSoubor) {
    return NacistSDuvodem(paNormativ, paSoubor).Uspech;
}

bool TNormativDM::Ulozit(TNormativ& paNormativ, const std::string& paSoubor) {
    return UlozitSDuvodem(paNormativ, paSoubor).Uspech;
}

RVysledekSouboru TNormativDM::NacistSDuvodem(TNormativ& paNormativ, const std::string& paSoubor) {
    using R = RVysledekSouboru;
    try {
        // Only a plain file: a FIFO would block and a device may never end.
        std::error_code ec;
        // With an error code passed in, a missing file gives false here instead of an exception.
        if (!fs::is_regular_file(paSoubor, ec))
            return R::Chyba("soubor neexistuje nebo to není obyčejný soubor");
        std::filebuf vstup;
        if (!vstup.open(paSoubor, std::ios::in | std::ios::binary))
            return R::Chyba("soubor nelze otevřít");
        const auto dlouhy = [](std::size_t paRadek) {
            return R::Chyba(FormatZpravy("řádek %i je delší než %i znaků", static_cast<int>(paRadek),
                                         static_cast<int>(NejdelsiRadek)));
        };

        std::string radek;
        if (!CistRadek(vstup, radek))
            return dlouhy(1);
        // A UTF-8 byte order mark (an editor's doing) is no part of the first number.
        if (radek.compare(0, 3, "\xEF\xBB\xBF") == 0)
            radek.erase(0, 3);
        // The column count comes from the first line and is bounded before anything is sized by it.
        const std::size_t pocet = static_cast<std::size_t>(std::count(radek.begin(), radek.end(), ';')) + 1;
        // A first line "400;600;800" has two semicolons, hence three columns. An empty line counts
        // as one column and is refused in the loop below.
        if (pocet > NejvicSloupcu)
            return R::Chyba(
                FormatZpravy("první řádek má víc než %i sloupců", static_cast<int>(NejvicSloupcu)));

        for (std::size_t k = 0; k < paNormativ.Tabulka.size(); ++k) {
            // Row 0 is already in radek from the column count; reading again would skip it.
            if (k > 0 && !CistRadek(vstup, radek))
                return dlouhy(k + 1);
            // Values go straight into the caller's table, so after an error in a later row it
            // keeps the new size and the rows read so far.
            paNormativ.NastavitPocetSloupcu(static_cast<std::int32_t>(pocet));
            // CistRadek returns an empty line past the end of the file, so a short file and a
            // blank row end up here alike.
            if (radek.empty())
                return R::Chyba(FormatZpravy("řádek %i chybí nebo je prázdný; normativ má %i řádků",
                                             static_cast<int>(k + 1),
                                             static_cast<int>(paNormativ.Tabulka.size())));
            // Pole is asked for columns from 1 while table cells start at 0, hence l - 1. Fields
            // beyond the first line's count are ignored.
            for (std::size_t l = 1; l <= pocet; ++l) {
                std::int32_t hodnota = 0;
                if (!TextNaCele(MainDM.Pole(radek, static_cast<std::uint8_t>(l)), hodnota))
                    return R::Chyba(FormatZpravy("řádek %i, sloupec %i: není zde celé číslo",
                                                 static_cast<int>(k + 1), static_cast<int>(l)));
                paNormativ.Tabulka[k][l - 1] = hodnota;
            }
        }
        return R::Ok();
    } catch (const std::exception& e) {
        return R::Chyba(e.what());
    }
}

RVysledekSouboru TNormativDM::UlozitSDuvodem(TNormativ& paNormativ, const std::string& paSoubor) {
    // Normativ points at the table only while saving; the catch lets a standard exception reach
    // the reset below too.
    Normativ = &paNormativ;
    std::string duvod;
    try {
        const RVysledekZapisu zapis = ZapsatSouborBezpecne(paSoubor, TextNormativu(paNormativ));
        duvod = zapis.Proc;
    } catch (const std::exception& e) {
        duvod = e.what();
    }
    Normativ = nullptr;
    // An empty reason is what marks success.
    return duvod.empty() ? RVysledekSouboru::Ok() : RVysledekSouboru::Chyba(duvod);
}
