#include "cli/Prikazy.h"

#include <exception>

#include "cli/Grafikon.h"
#include "cli/Priprava.h"
#include "cli/Vystup.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "storage/Cisla.h"
#include "storage/dmTrat.h"

namespace cli {

namespace {

void NastavitOddelovacSouboru(const std::optional<char>& paOddelovac) {
    NastavitOddelovac(paOddelovac.value_or(RegionalniOddelovac()));
}

// " (reason)" when the line file told what went wrong first.
std::string Duvod(const std::string& paDuvod) { return paDuvod.empty() ? "" : " (" + paDuvod + ")"; }

// The end of a sentence: ": reason" (which brings its own full stop) or just ".".
std::string KonecVety(const std::string& paDuvod) { return paDuvod.empty() ? "." : ": " + paDuvod; }

}  // namespace

int PrikazVypocet(const RVolbyVypoctu& paVolby, std::ostream& paVystup, std::ostream& paChyby) {
    NastavitOddelovacSouboru(paVolby.Oddelovac);
    if (!NacistTrat(paVolby.Trat))
        paChyby << "Varování: trať se ze souboru " << paVolby.Trat << " nepodařilo načíst celou"
                << Duvod(TratDM.ChybaNacteni()) << "; počítá se s tím, co bylo načteno.\n";
    NacistNormativ(paVolby.Normativ);
    const TTrat& trat = *Main.Trat;

    RCesta cesta = SestavitCestu(trat, paVolby);
    StringArray zastaveni = VybratZastaveni(cesta, paVolby);
    if (!paVolby.Osobni) paChyby << "Nákladní vlak bude zastavovat pouze ve stanicích.\n";
    const TSituace situace = VytvoritSituaci(paVolby, trat, *Main.Normativ, std::move(cesta), std::move(zastaveni));

    RJizdniRad jizdniRad;
    std::string chyba;
    bool uspech = true;
    try {
        jizdniRad = VytvoritJizdniRad(trat);
        Vypocet.Vypocitat(situace, jizdniRad);
    } catch (const std::exception& e) {
        uspech = false;
        chyba = e.what();
    }

    // After a failure too: the rows as far as the run filled them.
    if (paVolby.Vystup == EVystup::Csv) VypsatCsv(paVystup, jizdniRad, Oddelovac());
    else VypsatText(paVystup, jizdniRad, Oddelovac());
    int status = StatusUspech;
    if (!uspech) {
        paVystup.flush();
        paChyby << "Nepodařilo se provést výpočet! (" << chyba << ")\n";
        status = StatusSelhani;
    }
    // Like the main window, a failed run is drawn as far as it was filled.
    if (paVolby.Grafikon &&
        !UlozitGrafikon(*paVolby.Grafikon, trat, jizdniRad, situace, paVolby.SirkaGrafikonu, paVolby.VyskaGrafikonu)) {
        paChyby << "Grafikon se nepodařilo uložit do souboru " << *paVolby.Grafikon << ".\n";
        status = StatusSelhani;
    }
    return status;
}

int PrikazKontrola(const RVolbyKontroly& paVolby, std::ostream& paVystup, std::ostream& paChyby) {
    NastavitOddelovacSouboru(paVolby.Oddelovac);
    const bool nacteno = NacistTrat(paVolby.Trat);
    TTrat& trat = *Main.Trat;

    int stanice = 0, odbocky = 0, hradla = 0, hlasky = 0, zastavky = 0;
    for (const TDopravna* d : trat.Dopravny.Prvky()) {
        const std::string trida = d->NazevTridy();
        stanice += trida == "TStanice";
        odbocky += trida == "TOdbocka";
        hradla += trida == "THradlo";
        hlasky += trida == "THlaska";
    }
    for (const TTratovyUsek* u : trat.Useky.Prvky()) zastavky += u->Zastavky.Pocet();
    paVystup << "Stanice: " << stanice << '\n'
             << "Odbočky: " << odbocky << '\n'
             << "Hradla: " << hradla << '\n'
             << "Hlásky: " << hlasky << '\n'
             << "Traťové úseky: " << trat.Useky.Pocet() << '\n'
             << "Zastávky: " << zastavky << '\n';
    if (nacteno) paVystup << "Trať byla načtena ze souboru " << paVolby.Trat << '\n';
    else paVystup << "Trať se ze souboru " << paVolby.Trat << " nepodařilo načíst celou"
                  << KonecVety(TratDM.ChybaNacteni()) << "\n";
    int status = nacteno ? StatusUspech : StatusSelhani;

    if (paVolby.Ulozit) {
        std::string duvod;
        bool ulozeno = false;
        try {
            ulozeno = trat.Ulozit(*paVolby.Ulozit);
            if (!ulozeno) duvod = TratDM.ChybaUlozeni();
        } catch (const std::exception& e) {
            duvod = e.what();
        }
        if (ulozeno) {
            paVystup << "Trať byla uložena do souboru " << *paVolby.Ulozit << '\n';
        } else {
            paVystup.flush();
            paChyby << "Trať se nepodařilo uložit do souboru " << *paVolby.Ulozit << KonecVety(duvod) << "\n";
            status = StatusSelhani;
        }
    }
    return status;
}

int Spustit(const std::vector<std::string>& paArgumenty, std::ostream& paVystup, std::ostream& paChyby) {
    try {
        const RVolby volby = ZpracovatVolby(paArgumenty);
        switch (volby.Prikaz) {
        case EPrikaz::Napoveda:
            paVystup << Napoveda();
            return StatusUspech;
        case EPrikaz::Vypocet:
            return PrikazVypocet(volby.Vypocet, paVystup, paChyby);
        case EPrikaz::Kontrola:
            return PrikazKontrola(volby.Kontrola, paVystup, paChyby);
        }
    } catch (const EChybaVstupu& e) {
        paChyby << e.what() << '\n';
        return StatusChyba;
    } catch (const std::exception& e) {
        // Nothing else is expected to get here; report it rather than abort.
        paChyby << e.what() << '\n';
        return StatusChyba;
    }
    return StatusChyba;
}

}  // namespace cli
