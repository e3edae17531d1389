#include "normative/dmNormativ.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "normative/clNormativ.h"
#include "storage/Cisla.h"
#include "storage/dmMain.h"

TNormativDM NormativDM;

namespace fs = std::filesystem;

namespace {

// One line without its CR LF or LF; past the end of the file (or after a read error) an empty
// line. False for a line longer than NejdelsiRadek.
bool CistRadek(std::streambuf& paVstup, std::string& paRadek) {
    paRadek.clear();
    for (;;) {
        const int c = paVstup.sbumpc();
        if (c == std::char_traits<char>::eof() || c == '\n') break;
        if (paRadek.size() >= TNormativDM::NejdelsiRadek) return false;
        paRadek += static_cast<char>(c);
    }
    if (!paRadek.empty() && paRadek.back() == '\r') paRadek.pop_back();
    return true;
}

std::string TextNormativu(const TNormativ& paNormativ) {
    std::string text;
    for (std::size_t k = 0; k < paNormativ.Tabulka.size(); ++k) {
        const auto& radek = paNormativ.Tabulka[k];
        for (std::size_t l = 0; l < radek.size(); ++l) {
            if (l > 0) text += ';';
            text += CeleNaText(radek[l]);
        }
        if (k + 1 < paNormativ.Tabulka.size()) text += "\r\n";
    }
    return text;
}

// Writes paText into a new file beside paCil, then renames it over paCil. The reason of a
// failure, or empty.
std::string ZapsatNahradou(const fs::path& paCil, const std::string& paText) {
    std::error_code ec;
    fs::path cil = paCil;
    if (fs::is_symlink(cil, ec)) {
        // Replace what the link points at, not the link itself.
        const fs::path skutecny = fs::canonical(cil, ec);
        if (ec) return "odkaz nevede k žádnému souboru";
        cil = skutecny;
    }
    const fs::file_status stav = fs::status(cil, ec);
    const bool existuje = fs::exists(stav);
    if (existuje) {
        if (!fs::is_regular_file(stav)) return "cíl není obyčejný soubor";
        // A read-only file stays as it is, as it would with an in-place write.
        if ((stav.permissions() & fs::perms::owner_write) == fs::perms::none) return "soubor je jen pro čtení";
    }

    std::random_device nahoda;
    fs::path docasny;
    std::FILE* f = nullptr;
    for (int pokus = 0; pokus < 8 && !f; ++pokus) {
        char cislo[16];
        const auto r = std::to_chars(cislo, cislo + sizeof cislo, static_cast<unsigned>(nahoda()), 16);
        docasny = cil;
        docasny += "." + std::string(cislo, r.ptr) + ".tmp";
        f = std::fopen(docasny.c_str(), "wbx");  // x: never reuse a file someone else holds
    }
    if (!f) return "vedle souboru nelze vytvořit dočasný soubor";

    bool ok = std::fwrite(paText.data(), 1, paText.size(), f) == paText.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::string duvod = ok ? "" : "zápis selhal";
    if (ok && existuje) fs::permissions(docasny, stav.permissions(), ec);  // keep the old file's rights
    if (ok) {
        fs::rename(docasny, cil, ec);
        if (ec) duvod = "soubor nelze nahradit";
    }
    if (!duvod.empty()) fs::remove(docasny, ec);
    return duvod;
}

}  // namespace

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
        if (!fs::is_regular_file(paSoubor, ec)) return R::Chyba("soubor neexistuje nebo to není obyčejný soubor");
        std::filebuf vstup;
        if (!vstup.open(paSoubor, std::ios::in | std::ios::binary)) return R::Chyba("soubor nelze otevřít");
        const auto dlouhy = [](std::size_t paRadek) {
            return R::Chyba(FormatZpravy("řádek %i je delší než %i znaků", static_cast<int>(paRadek),
                                         static_cast<int>(NejdelsiRadek)));
        };

        std::string radek;
        if (!CistRadek(vstup, radek)) return dlouhy(1);
        // A UTF-8 byte order mark (an editor's doing) is no part of the first number.
        if (radek.compare(0, 3, "\xEF\xBB\xBF") == 0) radek.erase(0, 3);
        // The column count comes from the first line and is bounded before anything is sized by it.
        const std::size_t pocet = static_cast<std::size_t>(std::count(radek.begin(), radek.end(), ';')) + 1;
        if (pocet > NejvicSloupcu)
            return R::Chyba(FormatZpravy("první řádek má víc než %i sloupců", static_cast<int>(NejvicSloupcu)));

        for (std::size_t k = 0; k < paNormativ.Tabulka.size(); ++k) {
            if (k > 0 && !CistRadek(vstup, radek)) return dlouhy(k + 1);
            paNormativ.NastavitPocetSloupcu(static_cast<std::int32_t>(pocet));
            if (radek.empty())
                return R::Chyba(FormatZpravy("řádek %i chybí nebo je prázdný; normativ má %i řádků",
                                             static_cast<int>(k + 1), static_cast<int>(paNormativ.Tabulka.size())));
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
    Normativ = &paNormativ;
    std::string duvod;
    try {
        duvod = ZapsatNahradou(paSoubor, TextNormativu(paNormativ));
    } catch (const std::exception& e) {
        duvod = e.what();
    }
    Normativ = nullptr;
    return duvod.empty() ? RVysledekSouboru::Ok() : RVysledekSouboru::Chyba(duvod);
}
