/*
 * Reads and writes a train list as text with fields split by semicolons: a header with the
 * version, a record naming the line's file, then one record per train. Reading goes from
 * NacistVlaky through NacistVlakyText to Pole and CistVlak; a fault in the first two lines ends it
 * with Chyba, while a faulty train is only left out and reported in Hlaseni. Writing is stricter:
 * one faulty train refuses the whole list before anything reaches the disk. CistVlak and
 * RadekVlaku hold the same field order and must be changed together.
 */
#include "vlaky/dmVlaky.h"

#include "storage/BezpecnyZapis.h"
#include "storage/Cisla.h"
#include "storage/dmTextovySoubor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Also the index of the first point field: the fixed fields are 0 to 14, the first point begins at
// 15.
constexpr std::size_t PevnychPoli = 15; // "vlak" to the line style
// Name, dwell, station track, line track. A train with three points therefore has 15 + 3 * 4 = 27
// fields.
constexpr std::size_t PoliBodu = 4;

// Splits a record line; refuses one with more fields than a train may have before allocating them.
std::vector<std::string> Pole(const std::string& paRadek) {
    // A line with n semicolons has n + 1 fields; the most allowed is 15 + 4 * 1000 = 4015.
    const auto stredniku = static_cast<std::size_t>(std::count(paRadek.begin(), paRadek.end(), ';'));
    if (stredniku + 1 > PevnychPoli + PoliBodu * limity_vlaku::BoduVlaku)
        throw EChyba(FormatZpravy("Záznam má víc než %i polí.",
                                  static_cast<int>(PevnychPoli + PoliBodu * limity_vlaku::BoduVlaku)));
    return PoleRadku(paRadek, stredniku + 1);
}

// Point fields lie past field 255, which CeleZPole cannot number: their messages name the point.
std::optional<std::int32_t> VolitelneCele(const std::string& paPole, std::size_t paBod, const char* paCo) {
    // An empty field is not 0: an empty dwell takes the default of the train's kind, while "0"
    // makes the train pass through.
    if (paPole.empty())
        return std::nullopt;
    std::int32_t hodnota = 0;
    if (!TextNaCele(paPole, hodnota))
        throw EChyba(FormatZpravy("Bod %i: %s není celé číslo.", static_cast<int>(paBod), paCo));
    return hodnota;
}

// The second argument of CeleZPole and RealZPole is the field's number counted from 1, so always
// one above its index in paPole. The texts are only converted here; their ranges are left to
// KontrolaVlaku at the end.
RVlak CistVlak(const std::vector<std::string>& paPole) {
    // At least 15 + 2 * 4 = 23 fields, which also keeps every fixed index below within the vector.
    if (paPole.size() < PevnychPoli + 2 * PoliBodu)
        throw EChyba(FormatZpravy(
            "Záznam vlaku je neúplný: potřebuje alespoň %i polí (s výchozí a cílovou dopravnou), má jich %i.",
            static_cast<int>(PevnychPoli + 2 * PoliBodu), static_cast<int>(paPole.size())));
    // Only whole points may follow: 25 fields leave 10, which is refused, 27 leave 12, which is
    // three points. The loop over the points relies on this when it reads up to i + 3.
    if ((paPole.size() - PevnychPoli) % PoliBodu != 0)
        throw EChyba("Dopravny vlaku nemají po čtyřech polích (název; pobyt; kolej; traťová kolej).");
    RVlak v;
    v.Cislo = paPole[1];
    if (paPole[2] == TextDruhu(true))
        v.Data.Osobni = true;
    else if (paPole[2] == TextDruhu(false))
        v.Data.Osobni = false;
    else
        throw EChyba("Pole 3: druh vlaku musí být „osobní“ nebo „nákladní“.");
    v.Odjezd = CeleZPole(paPole[3], 4);
    v.Data.Vaha = CeleZPole(paPole[4], 5);
    v.Data.DelkaVlaku = CeleZPole(paPole[5], 6);
    v.Data.StanovenaRychlost = CeleZPole(paPole[6], 7);
    v.Data.Zrychleni = RealZPole(paPole[7], 8);
    v.Data.Zpomaleni = RealZPole(paPole[8], 9);
    v.Data.PocatecniRychlost = CeleZPole(paPole[9], 10);
    v.Data.KoncovaRychlost = CeleZPole(paPole[10], 11);
    v.Data.PobytStanice = CeleZPole(paPole[11], 12);
    v.Data.PobytZastavka = CeleZPole(paPole[12], 13);
    v.Barva = paPole[13];
    if (paPole[14] == TextStylu(EStylCary::Plna))
        v.Styl = EStylCary::Plna;
    else if (paPole[14] == TextStylu(EStylCary::Carkovana))
        v.Styl = EStylCary::Carkovana;
    else if (paPole[14] == TextStylu(EStylCary::Teckovana))
        v.Styl = EStylCary::Teckovana;
    else
        throw EChyba("Pole 15: styl čáry musí být „plná“, „čárkovaná“ nebo „tečkovaná“.");
    // The field count bounds the points: at most limity_vlaku::BoduVlaku.
    v.Body.reserve((paPole.size() - PevnychPoli) / PoliBodu);
    // n is the point's number for messages: i = 15 is point 1, i = 19 is point 2.
    for (std::size_t i = PevnychPoli, n = 1; i < paPole.size(); i += PoliBodu, ++n) {
        RBodVlaku b;
        b.Nazev = paPole[i];
        b.Pobyt = VolitelneCele(paPole[i + 1], n, "pobyt");
        b.Kolej = VolitelneCele(paPole[i + 2], n, "kolej");
        b.KolejUseku = VolitelneCele(paPole[i + 3], n, "traťová kolej");
        v.Body.push_back(std::move(b));
    }
    // Raises EChyba without the line number, which NacistVlakyText puts before the message.
    KontrolaVlaku(v);
    return v;
}

// The counterpart of VolitelneCele: a missing value becomes an empty field, a given 0 is written
// as "0".
std::string TextVolitelne(const std::optional<std::int32_t>& paHodnota) {
    return paHodnota ? CeleNaText(*paHodnota) : std::string();
}

// Nothing is quoted or checked here, so KontrolaVlaku must have passed the train first, as
// ZapsatVlakyText sees to.
std::string RadekVlaku(const RVlak& paVlak) {
    const RDataVlaku& d = paVlak.Data;
    std::string r = "vlak;" + paVlak.Cislo + ";" + TextDruhu(d.Osobni) + ";" + CeleNaText(paVlak.Odjezd) +
                    ";" + CeleNaText(d.Vaha) + ";" + CeleNaText(d.DelkaVlaku) + ";" +
                    CeleNaText(d.StanovenaRychlost) + ";" + TextReal(d.Zrychleni) + ";" +
                    TextReal(d.Zpomaleni) + ";" + CeleNaText(d.PocatecniRychlost) + ";" +
                    CeleNaText(d.KoncovaRychlost) + ";" + CeleNaText(d.PobytStanice) + ";" +
                    CeleNaText(d.PobytZastavka) + ";" + paVlak.Barva + ";" + TextStylu(paVlak.Styl);
    // Each field brings its own leading semicolon. The last point can have no line track, so a
    // valid record ends with a semicolon; it opens that empty fourth field and must stay, or the
    // count would no longer divide by four.
    for (const RBodVlaku& b : paVlak.Body)
        r += ";" + b.Nazev + ";" + TextVolitelne(b.Pobyt) + ";" + TextVolitelne(b.Kolej) + ";" +
             TextVolitelne(b.KolejUseku);
    return r;
}

// Why a file is no train list, judged by its first line.
std::string KontrolaHlavicky(const std::string& paRadek) {
    // An empty result means the header is accepted. The third field is asked for so that anything
    // after the version can be noticed and refused.
    const auto pole = PoleRadku(paRadek, 3);
    if (pole[0] != HlavickaVlaku)
        return std::string("Soubor není seznam vlaků: první řádek nezačíná „") + HlavickaVlaku + ";“.";
    std::int32_t verze = 0;
    if (!TextNaCele(pole[1], verze) || !pole[2].empty())
        return "Soubor není seznam vlaků: první řádek nenese číslo verze.";
    // Only the very same version is read; an older one is refused just as a newer one.
    if (verze != VerzeVlaku)
        return FormatZpravy("Seznam vlaků má verzi %i; tento program čte verzi %i.", verze, VerzeVlaku);
    return {};
}

} // namespace

// paTrat may be null; the points of the trains are then not compared with any line.
RCteniVlaku NacistVlakyText(std::string paObsah, const TTrat* paTrat) {
    RCteniVlaku cteni;
    if (paObsah.size() > limity::VelikostSouboru) {
        cteni.Chyba = "Obsah souboru je větší než 64 MiB; tak velký seznam vlaků to být nemůže.";
        return cteni;
    }
    // Looked for in the raw bytes, before DecodovatText turns them into text.
    if (paObsah.find('\0') != std::string::npos) {
        cteni.Chyba =
            "Soubor není seznam vlaků: obsahuje nulové bajty (je zřejmě v kódování UTF-16); seznam se čte "
            "jen v UTF-8 nebo Windows-1250.";
        return cteni;
    }
    TVstupniSoubor vstup(DekodovatText(std::move(paObsah)));
    cteni.Chyba = KontrolaHlavicky(vstup.CistRadek());
    if (!cteni.Chyba.empty())
        return cteni;
    // The record must stand right after the header; blank lines are skipped only among the trains.
    const std::string trat = vstup.CistRadek();
    const auto poleTrati = PoleRadku(trat, 3);
    if (poleTrati[0] != "trat" || poleTrati[1].empty() || !poleTrati[2].empty()) {
        cteni.Chyba = "Řádek 2: chybí záznam „trat;“ s názvem souboru trati, ke které vlaky patří.";
        return cteni;
    }
    cteni.Seznam.Trat = poleTrati[1];
    while (!vstup.JeKonec()) {
        const std::string radek = vstup.CistRadek();
        if (radek.empty())
            continue;
        const std::string uvod = FormatZpravy("Řádek %i: ", static_cast<int>(vstup.CisloRadku()));
        // Tested before the record is parsed and after blank lines are skipped, so a full list
        // followed by blank lines gives no message. The trains read so far are kept and the
        // reading still counts as a success.
        if (cteni.Seznam.Vlaky.size() >= limity_vlaku::Vlaku) {
            cteni.Hlaseni.push_back(uvod + FormatZpravy("seznam má víc než %i vlaků; další se nečtou.",
                                                        static_cast<int>(limity_vlaku::Vlaku)));
            break;
        }
        // Each record has its own try, so one bad line costs one train and the loop goes on.
        try {
            const auto pole = Pole(radek);
            if (pole[0] != "vlak")
                throw EChyba("neznámý záznam; vlak začíná „vlak;“.");
            RVlak vlak = CistVlak(pole);
            // A point unknown to the line is only reported; the train still joins the list.
            if (paTrat) {
                const auto mimo = BodyMimoTrat(vlak, *paTrat);
                for (const std::string& nazev : mimo)
                    cteni.Hlaseni.push_back(uvod + "vlak „" + vlak.Cislo + "“ jede přes „" + nazev +
                                            "“, které na trati není.");
            }
            cteni.Seznam.Vlaky.push_back(std::move(vlak));
        } catch (const EChyba& e) {
            cteni.Hlaseni.push_back(uvod + e.what() + " Vlak se nenačetl.");
        }
    }
    // Set even when every record was refused, so a caller has to look at Hlaseni to learn that
    // trains are missing.
    cteni.Uspech = true;
    return cteni;
}

RCteniVlaku NacistVlaky(const std::string& paSoubor, const TTrat* paTrat) {
    RCteniVlaku cteni;
    // With the error code, a path that cannot be examined gives false here instead of an
    // exception.
    std::error_code ec;
    // Only a plain file: a FIFO would block the program and a device might never end.
    if (!fs::is_regular_file(fs::path(paSoubor), ec)) {
        cteni.Chyba = FormatZpravy("Soubor %s nelze otevřít pro čtení.", paSoubor.c_str());
        return cteni;
    }
    std::ifstream soubor(paSoubor, std::ios::binary);
    if (!soubor) {
        cteni.Chyba = FormatZpravy("Soubor %s nelze otevřít pro čtení.", paSoubor.c_str());
        return cteni;
    }
    // In pieces, never trusting a size told beforehand: the file may grow meanwhile.
    std::string obsah;
    char kus[1 << 16];
    // The last read usually comes up short and puts the stream into a failed state, yet its gcount
    // bytes are still appended before the loop ends.
    while (soubor) {
        soubor.read(kus, sizeof kus);
        obsah.append(kus, static_cast<std::size_t>(soubor.gcount()));
        // Tested after each piece, so the text in memory exceeds the limit by one piece of 64 KiB
        // at most.
        if (obsah.size() > limity::VelikostSouboru) {
            cteni.Chyba = FormatZpravy("Soubor %s je větší než 64 MiB; tak velký seznam vlaků to být nemůže.",
                                       paSoubor.c_str());
            return cteni;
        }
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real reading error from a
    // normal end.
    if (soubor.bad()) {
        cteni.Chyba = FormatZpravy("Soubor %s se nepodařilo přečíst.", paSoubor.c_str());
        return cteni;
    }
    return NacistVlakyText(std::move(obsah), paTrat);
}

// paObsah is assigned only after every check has passed; on failure it keeps what it held.
RVysledekSouboru ZapsatVlakyText(const RSeznamVlaku& paSeznam, std::string& paObsah) {
    if (paSeznam.Trat.empty())
        return RVysledekSouboru::Chyba("Seznam vlaků nepatří k žádné trati.");
    if (paSeznam.Vlaky.size() > limity_vlaku::Vlaku)
        return RVysledekSouboru::Chyba(
            FormatZpravy("Seznam má víc než %i vlaků.", static_cast<int>(limity_vlaku::Vlaku)));
    TVystupniSoubor vystup;
    try {
        KontrolaTextu(paSeznam.Trat, "Název souboru trati");
        vystup.PsatRadek(std::string(HlavickaVlaku) + ";" + CeleNaText(VerzeVlaku));
        vystup.PsatRadek("trat;" + paSeznam.Trat);
        for (const RVlak& v : paSeznam.Vlaky) {
            // KontrolaVlaku does not name the train, so the inner handler adds its number and
            // raises again for the outer one, which turns it into the result.
            try {
                KontrolaVlaku(v);
            } catch (const EChyba& e) {
                throw EChyba("Vlak „" + v.Cislo + "“: " + e.what());
            }
            vystup.PsatRadek(RadekVlaku(v));
        }
    } catch (const EChyba& e) {
        return RVysledekSouboru::Chyba(e.what());
    }
    // The same limit the reader applies, so a list that is written does not come back as too
    // large.
    if (vystup.Text().size() > limity::VelikostSouboru)
        return RVysledekSouboru::Chyba("Seznam vlaků by měl přes 64 MiB a nedal by se znovu načíst.");
    paObsah = vystup.Text();
    return RVysledekSouboru::Ok();
}

// The whole text is built in memory first; a refused list returns before the target file is
// touched.
RVysledekSouboru UlozitVlaky(const RSeznamVlaku& paSeznam, const std::string& paSoubor) {
    std::string text;
    RVysledekSouboru vysledek = ZapsatVlakyText(paSeznam, text);
    if (!vysledek.Uspech)
        return vysledek;
    const RVysledekZapisu zapis = ZapsatSouborBezpecne(paSoubor, text);
    return zapis.Uspech ? RVysledekSouboru::Ok() : RVysledekSouboru::Chyba(zapis.Duvod);
}
