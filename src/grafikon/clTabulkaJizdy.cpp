/*
 * Turns a run's points and its train into text for people and spreadsheets. RadkyTabulky formats
 * each point into strings once; TabulkaCsv calls it itself, while TabulkaJakoText takes rows
 * already made. TextBodu goes back to the run but uses the same time functions, so its times read
 * as in the table. A negative arrival or departure means that the point has no such time, and it
 * is left out before any arithmetic.
 */
#include "grafikon/clTabulkaJizdy.h"

#include "model/clDopravna.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"

#include <algorithm>

namespace {

std::string CasNeboNic(std::int32_t paCas) {
    return paCas < 0 ? std::string() : CasJizdy(paCas);
}

// The sign is tested before the start is added: with a start of 28800, a missing time of −1 would
// otherwise read as 7:59:59.
std::string DenniCasNeboNic(std::int32_t paPocatek, std::int32_t paCas) {
    return paCas < 0 ? std::string() : DenniCas(paPocatek, paCas);
}

std::string PoleCsv(const std::string& paText) {
    if (paText.find_first_of(";\"\r\n") == std::string::npos)
        return paText;
    // The field is wrapped in quotes and each quote inside is doubled: A"B;C becomes "A""B;C".
    std::string out = "\"";
    for (char c : paText) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

// Tabs and line ends inside a name would break the pasted table's cells.
std::string PoleTextu(std::string paText) {
    for (char& c : paText)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return paText;
}

} // namespace

std::string CasJizdy(std::int32_t paSekundy) {
    return CasNaText(paSekundy);
}

std::string DenniCas(std::int32_t paPocatek, std::int32_t paSekundy) {
    constexpr std::int64_t den = 24 * 3600;
    // Added in 64 bits, so that the sum of two large values cannot overflow.
    const std::int64_t cas = static_cast<std::int64_t>(paPocatek) + paSekundy;
    // The remainder of a negative number is negative in C++, hence the second step: −3600 becomes
    // 82800, which is 23:00 the day before. 87000 becomes 600, ten minutes past midnight.
    return CasJizdy(static_cast<std::int32_t>((cas % den + den) % den));
}

// The order must match the fields listed in TabulkaJakoText, or headings and values drift apart.
std::vector<std::string> ZahlaviTabulky() {
    return {"Dopravna / zastávka", "Druh", "km", "Příjezd", "Odjezd", "Pobyt", "Příjezd (čas dne)",
            "Odjezd (čas dne)"};
}

std::vector<RRadekTabulky> RadkyTabulky(const RJizdaGrafikonu& paJizda, char paOddelovac) {
    std::vector<RRadekTabulky> radky;
    for (const RBodJizdy& b : paJizda.Body) {
        const std::int32_t pobyt = b.Pobyt();
        // The values fill RRadekTabulky by position and are all strings, so a swapped pair would
        // compile unnoticed.
        radky.push_back(
            {b.Nazev, NazevDruhu(b.Druh), RealNaText(b.Poloha, paOddelovac), CasNeboNic(b.Prijezd),
             CasNeboNic(b.Odjezd), pobyt > 0 ? CasJizdy(pobyt) : std::string(),
             DenniCasNeboNic(paJizda.Pocatek, b.Prijezd), DenniCasNeboNic(paJizda.Pocatek, b.Odjezd)});
    }
    return radky;
}

std::string TabulkaJakoText(const std::vector<RRadekTabulky>& paRadky) {
    std::string out;
    auto radek = [&out](const std::vector<std::string>& paPole) {
        for (size_t i = 0; i < paPole.size(); ++i)
            out += (i ? "\t" : "") + PoleTextu(paPole[i]);
        out += '\n';
    };
    radek(ZahlaviTabulky());
    for (const RRadekTabulky& r : paRadky)
        radek({r.Nazev, r.Druh, r.Km, r.Prijezd, r.Odjezd, r.Pobyt, r.PrijezdDne, r.OdjezdDne});
    return out;
}

std::string TabulkaCsv(const RJizdaGrafikonu& paJizda, char paOddelovac) {
    std::string out = "Dopravna / zastávka;km;Příjezd;Odjezd\r\n";
    // Only name and km can need quoting here; a km with a decimal comma stays bare, because the
    // separator is a semicolon.
    for (const RRadekTabulky& r : RadkyTabulky(paJizda, paOddelovac))
        out += PoleCsv(r.Nazev) + ';' + PoleCsv(r.Km) + ';' + r.Prijezd + ';' + r.Odjezd + "\r\n";
    return out;
}

std::string TextBodu(const RJizdaGrafikonu& paJizda, size_t paBod, char paOddelovac) {
    // An index past the last point gives an empty text.
    if (paBod >= paJizda.Body.size())
        return {};
    const RBodJizdy& b = paJizda.Body[paBod];
    std::string out = b.Nazev + " (" + NazevDruhu(b.Druh) + ")\nkm " + RealNaText(b.Poloha, paOddelovac);
    auto cas = [&](const char* paCo, std::int32_t paCas) {
        if (paCas >= 0)
            out += std::string("\n") + paCo + " " + CasJizdy(paCas) + " (" +
                   DenniCas(paJizda.Pocatek, paCas) + ")";
    };
    cas("Příjezd", b.Prijezd);
    cas("Odjezd", b.Odjezd);
    // The passing line needs an arrival and a departure that are present and equal, so a point
    // with just one time gets neither line.
    if (b.Pobyt() > 0)
        out += "\nPobyt " + CasJizdy(b.Pobyt());
    else if (b.Prijezd >= 0 && b.Prijezd == b.Odjezd)
        out += "\nprojíždí";
    return out;
}

std::string PopisVlaku(const TSituace& paSituace, const TTrat& paTrat, char paOddelovac) {
    std::string out = paSituace.Osobni ? "Osobní vlak" : "Nákladní vlak";
    out += ", " + std::to_string(paSituace.Vaha) + " t, " + std::to_string(paSituace.DelkaVlaku) + " m, " +
           std::to_string(paSituace.StanovenaRychlost) + " km/h, zrychlení " +
           RealNaText(paSituace.Zrychleni, paOddelovac) + " m/s², zpomalení " +
           RealNaText(paSituace.Zpomaleni, paOddelovac) + " m/s²";
    // The route's ends are named only while they are still points of the line.
    const RCesta& c = paSituace.Cesta;
    const auto body = paTrat.Dopravny.Prvky();
    // Compares pointers without following them, so a route end that is no longer in the line is
    // never read.
    auto vTrati = [&](const TDopravna* d) { return std::find(body.begin(), body.end(), d) != body.end(); };
    // The order of the tests matters: front and back need a route that is not empty, and the names
    // may be read only after both ends were found.
    if (!c.Dopravny.empty() && vTrati(c.Dopravny.front().Dopravna) && vTrati(c.Dopravny.back().Dopravna))
        out += ", " + c.Dopravny.front().Dopravna->Nazev + " – " + c.Dopravny.back().Dopravna->Nazev;
    return out;
}
