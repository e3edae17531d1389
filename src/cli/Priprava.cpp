/*
 * Turns parsed option values into what one computation takes: a loaded line and normative, a route
 * with its tracks, the stop names and a TSituace. The two loaders replace the objects held in
 * Main, and the other functions get them as parameters, so loading has to come first. The route
 * must exist before the stops are picked, because stop names are matched against it, and both then
 * move into the situation. Input faults found on the way are raised as EChybaVstupu with a text
 * for the user.
 */
#include "cli/Priprava.h"

#include <algorithm>
#include <exception>
#include <fstream>

#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "model/clMain.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"

namespace cli {

namespace {

// Opens the file only to learn whether that works; the stream closes on return. The loaders call
// it before they touch Main, so a path that cannot be opened leaves the current line or normative
// in place.
void KontrolaCitelnosti(const std::string& paSoubor, const char* paCo) {
    std::ifstream soubor(paSoubor, std::ios::binary);
    if (!soubor) throw EChybaVstupu(FormatZpravy("Soubor %s „%s“ nelze otevřít.", paCo, paSoubor.c_str()));
}

TDopravna* NajitDopravnu(const TTrat& paTrat, const std::string& paNazev) {
    try {
        return paTrat.Dopravny.Najit(paNazev);
    } catch (const EChyba&) {
        // An empty line says "Seznam je prázdný!"; the name is what the user needs to hear.
        throw EChybaVstupu(FormatZpravy("Dopravna %s nebyla nalezena!", paNazev.c_str()));
    }
}

// Returns a pointer into paCesta.Dopravny so that the caller can set the track through it; the
// vector must not grow meanwhile. The first point with the name wins, and a missing one throws, so
// the result is never null.
RDopravnaCesty* DopravnaNaCeste(RCesta& paCesta, const std::string& paNazev) {
    for (RDopravnaCesty& d : paCesta.Dopravny)
        if (d.Dopravna->Nazev == paNazev) return &d;
    throw EChybaVstupu(FormatZpravy("Dopravna %s neleží na cestě.", paNazev.c_str()));
}

bool JeStanice(const TDopravna* paDopravna) { return dynamic_cast<const TStanice*>(paDopravna) != nullptr; }

}  // namespace

bool NacistTrat(const std::string& paSoubor) {
    KontrolaCitelnosti(paSoubor, "trati");
    Main.NovaTrat();
    try {
        // A false result goes back to the caller as it is; only exceptions become EChybaVstupu.
        // Main.Trat is the new line in either case.
        return Main.Trat->Nacist(paSoubor);
    } catch (const std::exception& e) {
        throw EChybaVstupu(e.what());
    }
}

void NacistNormativ(const std::string& paSoubor) {
    KontrolaCitelnosti(paSoubor, "normativu");
    Main.NovyNormativ();
    // Unlike in NacistTrat, a false result is an error here.
    if (!Main.Normativ->Nacist(paSoubor))
        throw EChybaVstupu(FormatZpravy("Normativ se nepodařilo načíst ze souboru %s.", paSoubor.c_str()));
}

RCesta SestavitCestu(const TTrat& paTrat, const RVolbyVypoctu& paVolby) {
    TDopravna* zacatek = NajitDopravnu(paTrat, paVolby.Z);
    TDopravna* konec = NajitDopravnu(paTrat, paVolby.Do);
    RCesta cesta;
    try {
        cesta = VybratCestu(paTrat, zacatek, konec);
    } catch (const EChyba& e) {
        throw EChybaVstupu(e.Zprava());
    }

    for (const RKolejUseku& k : paVolby.KolejeUseku) {
        // Sections count from 1: with three on the route, 1 to 3 pass and 3 becomes index 2. The
        // test for less than 1 comes first, so the cast sees only positive numbers.
        if (k.Poradi < 1 || static_cast<size_t>(k.Poradi) > cesta.Useky.size())
            throw EChybaVstupu(FormatZpravy("Cesta nemá úsek číslo %i (má jich %i).", k.Poradi,
                                            static_cast<int>(cesta.Useky.size())));
        RUsekCesty& usek = cesta.Useky[static_cast<size_t>(k.Poradi - 1)];
        if (!usek.Usek->ExistujeKolej(k.Kolej))
            throw EChybaVstupu(FormatZpravy("V tomto úseku není kolej s tímto číslem. (úsek %i, %s - %s, kolej %i)",
                                            k.Poradi, usek.Usek->PocatecniDopravna->Nazev.c_str(),
                                            usek.Usek->KoncovaDopravna->Nazev.c_str(), k.Kolej));
        usek.Kolej = k.Kolej;
    }

    // Stations first: the junction and block-post tracks derive from the sections, and an
    // explicit --kolej at such a point must win over what the route implies.
    for (const RKolejDopravny& k : paVolby.KolejeDopraven) {
        RDopravnaCesty* bod = DopravnaNaCeste(cesta, k.Nazev);
        if (!JeStanice(bod->Dopravna)) continue;
        // The cast relies on the JeStanice test just above.
        if (!static_cast<const TStanice*>(bod->Dopravna)->ExistujeKolej(k.Kolej))
            throw EChybaVstupu(FormatZpravy("V této stanici není kolej s tímto číslem. (%s, kolej %i)",
                                            k.Nazev.c_str(), k.Kolej));
        bod->Kolej = k.Kolej;
    }
    NastavitKolejeCesty(paTrat, cesta);
    for (const RKolejDopravny& k : paVolby.KolejeDopraven) {
        RDopravnaCesty* bod = DopravnaNaCeste(cesta, k.Nazev);
        if (!JeStanice(bod->Dopravna)) bod->Kolej = k.Kolej;
    }
    return cesta;
}

StringArray VybratZastaveni(const RCesta& paCesta, const RVolbyVypoctu& paVolby) {
    const StringArray kandidati = KandidatiZastaveni(paCesta);
    for (const std::string& nazev : paVolby.Zastavuje)
        if (std::find(kandidati.begin(), kandidati.end(), nazev) == kandidati.end())
            throw EChybaVstupu(FormatZpravy("Dopravna ani zastávka %s neleží na cestě.", nazev.c_str()));
    // In the order of the candidate list, as the main window collects its ticked items.
    StringArray zastaveni;
    // Walking the candidates fixes the order, and the second search drops repeats: candidates A,
    // B, A with B and A requested give A, B.
    for (const std::string& nazev : kandidati) {
        const bool zaskrtnuto =
            std::find(paVolby.Zastavuje.begin(), paVolby.Zastavuje.end(), nazev) != paVolby.Zastavuje.end();
        if (zaskrtnuto && std::find(zastaveni.begin(), zastaveni.end(), nazev) == zastaveni.end())
            zastaveni.push_back(nazev);
    }
    return zastaveni;
}

// A missing entry or exit speed becomes 0, a train that starts from rest or ends standing. The
// situation keeps the address of paTrat, so the line must outlive it.
TSituace VytvoritSituaci(const RVolbyVypoctu& paVolby, const TTrat& paTrat, const TNormativ& paNormativ,
                         RCesta paCesta, StringArray paZastaveni) {
    TSituace situace(paVolby.Vaha, paVolby.DelkaVlaku, paVolby.StanovenaRychlost, paVolby.Osobni,
                     paVolby.Zrychleni, paVolby.Zpomaleni, paVolby.Vjezd.value_or(0), paVolby.Vyjezd.value_or(0),
                     paVolby.PobytStanice, paVolby.PobytZastavka, &paNormativ, std::move(paCesta),
                     std::move(paZastaveni));
    situace.Trat = &paTrat;
    return situace;
}

}  // namespace cli
