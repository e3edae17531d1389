// jizdomer-cli vlaky: every train of a list computed on its line, its rows printed, the conflicts
// between the trains listed. A train that cannot be computed is reported and the others go on.
#include "cli/Grafikon.h"
#include "cli/Prikazy.h"
#include "cli/Vstupy.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"
#include "vlaky/clKonflikty.h"
#include "vlaky/clVypocetVlaku.h"
#include "vlaky/dmVlaky.h"

#include <exception>
#include <filesystem>

namespace cli {

namespace {

// A text field that may hold the separator or quotes.
std::string VUvozovkach(const std::string& paText) {
    // A quote inside the text is doubled: a "b" becomes "a ""b""".
    std::string t = "\"";
    for (char c : paText)
        t += c == '"' ? std::string("\"\"") : std::string(1, c);
    return t + "\"";
}

// Run i is taken to be train i of the list, so there must be no more runs than trains. A run
// without times adds no row. Arrivals and departures are written as stored, whereas the text
// output formats those in its heading with CasNaText.
void VypsatRadkyCsv(std::ostream& paVystup, const RSeznamVlaku& paSeznam,
                    const std::vector<RVypocetVlaku>& paVypocty, char paOddelovac) {
    paVystup << "Vlak;Nazev;Poloha;PolohaZastaveni;Prijezd;Odjezd\n";
    for (size_t i = 0; i < paVypocty.size(); ++i)
        for (const RZaznamCasu& z : paVypocty[i].Casy)
            paVystup << paSeznam.Vlaky[i].Cislo << ';' << z.Nazev << ';' << RealNaText(z.Poloha, paOddelovac)
                     << ';' << RealNaText(z.PolohaZastaveni, paOddelovac) << ';' << z.Prijezd << ';'
                     << z.Odjezd << '\n';
}

void VypsatRadkyText(std::ostream& paVystup, const RSeznamVlaku& paSeznam,
                     const std::vector<RVypocetVlaku>& paVypocty, char paOddelovac) {
    for (size_t i = 0; i < paVypocty.size(); ++i) {
        const RVypocetVlaku& v = paVypocty[i];
        // front() and back() below need at least one time. The reason a train failed is not
        // repeated here, as PrikazVlaky has already written it to paChyby.
        if (!v.Spocitano() || v.Casy.empty())
            continue;
        const RVlak& vlak = paSeznam.Vlaky[i];
        paVystup << vlak.Cislo << " (" << TextDruhu(vlak.Data.Osobni) << "), " << v.Casy.front().Nazev << ' '
                 << CasNaText(v.Casy.front().Odjezd) << " – " << v.Casy.back().Nazev << ' '
                 << CasNaText(v.Casy.back().Prijezd) << '\n';
        VypsatText(paVystup, v.Casy, paOddelovac);
        paVystup << '\n';
    }
}

void VypsatKonfliktyCsv(std::ostream& paVystup, const RVysledekKonfliktu& paKonflikty, char paOddelovac) {
    paVystup << "Druh;Vlak1;Vlak2;Misto;Kolej;PolohaOd;PolohaDo;Od;Do;Zprava\n";
    for (const RKonflikt& k : paKonflikty.Konflikty)
        paVystup << TextDruhuKonfliktu(k.Druh) << ';' << k.Cislo1 << ';' << k.Cislo2 << ';' << k.Misto << ';'
                 << k.Kolej << ';' << RealNaText(k.PolohaOd, paOddelovac) << ';'
                 << RealNaText(k.PolohaDo, paOddelovac) << ';' << k.Od << ';' << k.Do << ';'
                 << VUvozovkach(k.Zprava) << '\n';
}

void VypsatKonfliktyText(std::ostream& paVystup, const RVysledekKonfliktu& paKonflikty) {
    // The total includes the conflicts left out of the list: with 200 listed and 15 omitted it
    // says 215, prints 200 messages and ends with a line about the other 15.
    const size_t pocet = paKonflikty.Konflikty.size() + paKonflikty.Vynechano;
    if (pocet == 0) {
        paVystup << "Konflikty: žádné\n";
        return;
    }
    paVystup << "Konflikty: " << pocet << (paKonflikty.Zkraceno ? " a možná další" : "") << '\n';
    for (const RKonflikt& k : paKonflikty.Konflikty)
        paVystup << k.Zprava << '\n';
    if (paKonflikty.Vynechano > 0)
        paVystup << "Dalších " << paKonflikty.Vynechano << " konfliktů se nevypisuje.\n";
}

// The list is read against the line, so that a train over a point the line does not hold is named.
RCteniVlaku NacistSeznam(const std::string& paSoubor, const TTrat& paTrat) {
    // Only a list refused as a whole throws. Single refused records come back in Hlaseni, and the
    // caller reports them and goes on.
    KontrolaCitelnosti(paSoubor, "vlaků");
    RCteniVlaku cteni = NacistVlaky(paSoubor, &paTrat);
    if (!cteni.Uspech)
        throw EChybaVstupu(FormatZpravy("Seznam vlaků se nepodařilo načíst ze souboru %s%s", paSoubor.c_str(),
                                        KonecVety(cteni.Chyba).c_str()));
    return cteni;
}

} // namespace

// Works in a fixed order: the line and the normative are loaded first, then the list is read
// against that line, computed, checked for conflicts and printed, and the picture comes last.
// Problems go to paChyby and the rows to paVystup, so the output can be redirected without the
// warnings. A line loaded only in part does not stop the command but decides its status.
int PrikazVlaky(const RVolbyVlaku& paVolby, std::ostream& paVystup, std::ostream& paChyby) {
    NastavitOddelovacSouboru(paVolby.Oddelovac);
    const RVysledekSouboru nacteni = NacistTrat(paVolby.Trat);
    bool uplne = nacteni.Uspech;
    if (!uplne)
        paChyby << "Varování: trať se ze souboru " << paVolby.Trat << " nepodařilo načíst celou"
                << Duvod(nacteni.Duvod) << "; počítá se s tím, co bylo načteno.\n";
    NacistNormativ(paVolby.Normativ);
    const TTrat& trat = *Main.Trat;

    const RCteniVlaku cteni = NacistSeznam(paVolby.Vlaky, trat);
    const RSeznamVlaku& seznam = cteni.Seznam;
    for (const std::string& h : cteni.Hlaseni)
        paChyby << paVolby.Vlaky << ": " << h << '\n';
    // A record refused is a train missing from the check: the outcome cannot count as whole.
    uplne = uplne && cteni.Hlaseni.empty();
    // Only file names are compared, so a list naming trat.csv fits /data/trat.csv. A list that
    // names no line gives no warning, and a mismatch is only a warning that leaves the status
    // alone.
    const std::string nazevTrati = std::filesystem::path(paVolby.Trat).filename().string();
    if (!seznam.Trat.empty() && seznam.Trat != nazevTrati)
        paChyby << "Varování: seznam vlaků patří k trati " << seznam.Trat << ", počítá se na trati "
                << nazevTrati << ".\n";

    const std::vector<RVypocetVlaku> vypocty = VypocitatVlaky(seznam, trat, *Main.Normativ);
    bool spocitanoVse = true;
    for (const RVypocetVlaku& v : vypocty)
        if (!v.Spocitano()) {
            // The failed run stays in vypocty, which keeps the indices of runs and trains in step
            // for the conflicts, the rows and the picture.
            paChyby << v.Chyba << '\n';
            spocitanoVse = false;
        }

    const RVysledekKonfliktu konflikty = NajitKonflikty(seznam, vypocty, {.Mezidobi = paVolby.Mezidobi});
    // Omitted conflicts count too, so the status does not depend on how many were listed.
    const bool sKonflikty = !konflikty.Konflikty.empty() || konflikty.Vynechano > 0;

    const char oddelovac = Oddelovac();
    if (paVolby.Vystup == EVystup::Text) {
        if (!paVolby.JenKonflikty)
            VypsatRadkyText(paVystup, seznam, vypocty, oddelovac);
        VypsatKonfliktyText(paVystup, konflikty);
    } else {
        if (!paVolby.JenKonflikty)
            VypsatRadkyCsv(paVystup, seznam, vypocty, oddelovac);
        // When only conflicts are asked for, the CSV heading is printed even if there are none, so
        // a reader still gets a table. After the train rows the second table appears only when it
        // has something to say, with an empty line between the two.
        if (paVolby.JenKonflikty || sKonflikty) {
            if (!paVolby.JenKonflikty)
                paVystup << '\n';
            VypsatKonfliktyCsv(paVystup, konflikty, oddelovac);
        }
    }

    // An incomplete result outweighs conflicts: one train that failed and two conflicts among the
    // others give StatusSelhani, because the check did not cover the whole list.
    int status = !uplne || !spocitanoVse ? StatusSelhani : sKonflikty ? StatusKonflikty : StatusUspech;
    if (paVolby.Grafikon) {
        RVolbyZapisu volby;
        // The three input files are named to the writer along with the picture's own path.
        volby.Chranene = {paVolby.Trat, paVolby.Normativ, paVolby.Vlaky};
        const RVysledekZapisu zapis =
            UlozitGrafikonVlaku(*paVolby.Grafikon, trat, seznam, vypocty, konflikty, paVolby.SirkaGrafikonu,
                                paVolby.VyskaGrafikonu, volby);
        if (!zapis.Uspech) {
            // The rows are flushed first so that they come before the error when both streams end
            // in the same place.
            paVystup.flush();
            paChyby << "Grafikon se nepodařilo uložit do souboru " << *paVolby.Grafikon
                    << KonecVety(zapis.Duvod) << "\n";
            // A failed picture replaces even StatusKonflikty, though the rows and the conflicts
            // have been printed in full by now.
            status = StatusSelhani;
        }
    }
    return status;
}

} // namespace cli
