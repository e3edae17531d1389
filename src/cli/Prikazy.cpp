#include "cli/Prikazy.h"

#include "cli/Grafikon.h"
#include "cli/Vstupy.h"
#include "computation/clHledaniCesty.h"
#include "computation/clPripravaVypoctu.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"

#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

void NastavitOddelovacSouboru(const std::optional<char>& paOddelovac) {
    NastavitOddelovac(paOddelovac.value_or(RegionalniOddelovac()));
}

// " (reason)" when the line file told what went wrong first.
std::string Duvod(const std::string& paDuvod) {
    return paDuvod.empty() ? "" : " (" + paDuvod + ")";
}

// The end of a sentence: ": reason" (which brings its own full stop) or just ".".
std::string KonecVety(const std::string& paDuvod) {
    return paDuvod.empty() ? "." : ": " + paDuvod;
}

// Opened without waiting: a FIFO or a device would otherwise block here before any reader could
// refuse it.
void KontrolaCitelnosti(const std::string& paSoubor, const char* paCo) {
    const int fd = open(paSoubor.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EChybaVstupu(FormatZpravy("Soubor %s „%s“ nelze otevřít.", paCo, paSoubor.c_str()));
    struct stat stav {};
    const bool obycejny = fstat(fd, &stav) == 0 && S_ISREG(stav.st_mode);
    close(fd);
    if (!obycejny)
        throw EChybaVstupu(
            FormatZpravy("Soubor %s „%s“ není obyčejný soubor (je to složka, roura nebo zařízení).", paCo,
                         paSoubor.c_str()));
}

// Makes a new current line (Main.Trat) and reads paSoubor into it; the reader's result.
RVysledekSouboru NacistTrat(const std::string& paSoubor) {
    KontrolaCitelnosti(paSoubor, "trati");
    Main.NovaTrat();
    try {
        return Main.Trat->NacistSDuvodem(paSoubor);
    } catch (const std::exception& e) {
        throw EChybaVstupu(e.what());
    }
}

// Makes a new current normative (Main.Normativ) and reads paSoubor into it.
void NacistNormativ(const std::string& paSoubor) {
    KontrolaCitelnosti(paSoubor, "normativu");
    Main.NovyNormativ();
    const RVysledekSouboru v = Main.Normativ->NacistSDuvodem(paSoubor);
    if (!v.Uspech)
        throw EChybaVstupu(FormatZpravy("Normativ se nepodařilo načíst ze souboru %s%s.", paSoubor.c_str(),
                                        Duvod(v.Duvod).c_str()));
}

namespace {

TDopravna* NajitDopravnu(const TTrat& paTrat, const std::string& paNazev) {
    try {
        return paTrat.Dopravny.Najit(paNazev);
    } catch (const EChyba&) {
        // An empty line says "Seznam je prázdný!"; the name is what the user needs to hear.
        throw EChybaVstupu(FormatZpravy("Dopravna %s nebyla nalezena!", paNazev.c_str()));
    }
}

// The route from --z to --do as the route search finds it, with the tracks and stops the options
// choose and the train they describe.
RZadaniVypoctu Zadani(const TTrat& paTrat, const TNormativ& paNormativ, const RVolbyVypoctu& paVolby) {
    RZadaniVypoctu z;
    z.Trat = &paTrat;
    z.Normativ = &paNormativ;
    TDopravna* zacatek = NajitDopravnu(paTrat, paVolby.Z);
    TDopravna* konec = NajitDopravnu(paTrat, paVolby.Do);
    try {
        z.Cesta = VybratCestu(paTrat, zacatek, konec);
    } catch (const EChyba& e) {
        throw EChybaVstupu(e.Zprava());
    }
    z.KolejeDopraven = paVolby.KolejeDopraven;
    z.KolejeUseku = paVolby.KolejeUseku;
    z.Zastavuje = paVolby.Zastavuje;
    z.Vlak = {.Vaha = paVolby.Vaha,
              .DelkaVlaku = paVolby.DelkaVlaku,
              .StanovenaRychlost = paVolby.StanovenaRychlost,
              .Osobni = paVolby.Osobni,
              .Zrychleni = paVolby.Zrychleni,
              .Zpomaleni = paVolby.Zpomaleni,
              .PocatecniRychlost = paVolby.Vjezd.value_or(0),
              .KoncovaRychlost = paVolby.Vyjezd.value_or(0),
              .PobytStanice = paVolby.PobytStanice,
              .PobytZastavka = paVolby.PobytZastavka};
    return z;
}

} // namespace

int PrikazVypocet(const RVolbyVypoctu& paVolby, std::ostream& paVystup, std::ostream& paChyby) {
    NastavitOddelovacSouboru(paVolby.Oddelovac);
    const RVysledekSouboru nacteni = NacistTrat(paVolby.Trat);
    const bool nacteno = nacteni.Uspech;
    if (!nacteno)
        paChyby << "Varování: trať se ze souboru " << paVolby.Trat << " nepodařilo načíst celou"
                << Duvod(nacteni.Duvod) << "; počítá se s tím, co bylo načteno.\n";
    NacistNormativ(paVolby.Normativ);
    const TTrat& trat = *Main.Trat;

    RVysledekVypoctu vysledek = ProvestVypocet(Zadani(trat, *Main.Normativ, paVolby));
    if (vysledek.Vysledek == EVysledekVypoctu::ChybneZadani)
        throw EChybaVstupu(vysledek.Zprava);
    if (!paVolby.Osobni)
        paChyby << UpozorneniNakladniVlak << '\n';
    const RJizdniRad& jizdniRad = vysledek.JizdniRad;
    const bool uspech = vysledek.Vysledek == EVysledekVypoctu::Spocitano;

    // After a failure too: the rows as far as the run filled them.
    if (paVolby.Vystup == EVystup::Csv)
        VypsatCsv(paVystup, jizdniRad, Oddelovac());
    else if (paVolby.Vystup == EVystup::Text)
        VypsatText(paVystup, jizdniRad, Oddelovac());
    else {
        // A failed run has no final segments: the header alone.
        TVypocet vysvetleni;
        vysvetleni.Situace = vysledek.Situace.get();
        VypsatUseky(paVystup,
                    uspech ? VysvetlitUseky(vysvetleni, vysledek.Useky) : std::vector<RVysvetleniUseku>{},
                    Oddelovac());
    }
    // Times of a line read in part are no times of the line in the file: they are printed, as
    // after a failed run, but the run does not count as done.
    int status = nacteno ? StatusUspech : StatusSelhani;
    if (!uspech) {
        paVystup.flush();
        paChyby << vysledek.Zprava << '\n';
        status = StatusSelhani;
    }
    // Like the main window, a failed run is drawn as far as it was filled.
    // A mistyped name must not turn the line or the normative into a picture.
    if (paVolby.Grafikon) {
        RVolbyZapisu volby;
        volby.Chranene = {paVolby.Trat, paVolby.Normativ};
        const RVysledekZapisu zapis = UlozitGrafikon(*paVolby.Grafikon, trat, jizdniRad, *vysledek.Situace,
                                                     paVolby.SirkaGrafikonu, paVolby.VyskaGrafikonu, volby);
        if (!zapis.Uspech) {
            paChyby << "Grafikon se nepodařilo uložit do souboru " << *paVolby.Grafikon
                    << KonecVety(zapis.Duvod) << "\n";
            status = StatusSelhani;
        }
    }
    // The profile needs the final segments, which only a run that succeeded has.
    if (paVolby.Profil) {
        RVolbyZapisu volby;
        volby.Chranene = {paVolby.Trat, paVolby.Normativ};
        if (!uspech) {
            paChyby << "Rychlostní profil se nekreslí: výpočet se nepodařil.\n";
        } else if (const RVysledekZapisu zapis =
                       UlozitProfil(*paVolby.Profil, *vysledek.Situace, vysledek.Useky, jizdniRad, volby);
                   !zapis.Uspech) {
            paChyby << "Rychlostní profil se nepodařilo uložit do souboru " << *paVolby.Profil
                    << KonecVety(zapis.Duvod) << "\n";
            status = StatusSelhani;
        }
    }
    return status;
}

int PrikazKontrola(const RVolbyKontroly& paVolby, std::ostream& paVystup, std::ostream& paChyby) {
    NastavitOddelovacSouboru(paVolby.Oddelovac);
    const RVysledekSouboru nacteni = NacistTrat(paVolby.Trat);
    const bool nacteno = nacteni.Uspech;
    TTrat& trat = *Main.Trat;

    int stanice = 0, odbocky = 0, hradla = 0, hlasky = 0, zastavky = 0;
    for (const TDopravna* d : trat.Dopravny.Prvky()) {
        const std::string trida = d->NazevTridy();
        stanice += trida == "TStanice";
        odbocky += trida == "TOdbocka";
        hradla += trida == "THradlo";
        hlasky += trida == "THlaska";
    }
    for (const TTratovyUsek* u : trat.Useky.Prvky())
        zastavky += u->Zastavky.Pocet();
    paVystup << "Stanice: " << stanice << '\n'
             << "Odbočky: " << odbocky << '\n'
             << "Hradla: " << hradla << '\n'
             << "Hlásky: " << hlasky << '\n'
             << "Traťové úseky: " << trat.Useky.Pocet() << '\n'
             << "Zastávky: " << zastavky << '\n';
    if (nacteno)
        paVystup << "Trať byla načtena ze souboru " << paVolby.Trat << '\n';
    else
        paVystup << "Trať se ze souboru " << paVolby.Trat << " nepodařilo načíst celou"
                 << KonecVety(nacteni.Duvod) << "\n";
    int status = nacteno ? StatusUspech : StatusSelhani;

    // A line read in part would replace the whole file with that part.
    if (paVolby.Ulozit && !nacteno && !paVolby.UlozitNeuplnou) {
        paVystup.flush();
        paChyby << "Trať se do souboru " << *paVolby.Ulozit
                << " neukládá: nenačetla se celá a uložením by se ztratilo, co se nenačetlo. "
                   "Volba --i-neuplnou ji uloží i tak.\n";
        return StatusSelhani;
    }
    if (paVolby.Ulozit) {
        std::string duvod;
        bool ulozeno = false;
        try {
            const RVysledekSouboru v = trat.UlozitSDuvodem(*paVolby.Ulozit);
            ulozeno = v.Uspech;
            duvod = v.Duvod;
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
        case EPrikaz::Verze:
            paVystup << Verze();
            return StatusUspech;
        case EPrikaz::Vypocet:
            return PrikazVypocet(volby.Vypocet, paVystup, paChyby);
        case EPrikaz::Vlaky:
            return PrikazVlaky(volby.Vlaky, paVystup, paChyby);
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

} // namespace cli
