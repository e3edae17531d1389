/*
 * Turns a request for a run into a checked situation, and that into computed timetable rows.
 * PripravitSituaci works on copies of the route and the stops: it lays the track choices on the
 * route, picks the stops from its candidates and checks the dwells last, because they are compared
 * with the picked stops. A choice that does not fit raises EChybaZadani. ProvestVypocet runs the
 * set-up and the computation in two separate try blocks, so the stage that failed decides the
 * result code and the exception's text becomes the message.
 */
#include "computation/clPripravaVypoctu.h"

#include "computation/clCesta.h"
#include "computation/clJizdniRad.h"
#include "computation/clVypocet.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"

#include <exception>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The first point of the route with a name, for every name at once: thousands of track choices
// must not walk the route once each.
class TDopravnyCesty {
public:
    // The keys are views of the points' own names, not copies, so the table holds only while the
    // points of paCesta live and keep their names.
    explicit TDopravnyCesty(RCesta& paCesta) : Cesta(paCesta) {
        Poradi.reserve(paCesta.Dopravny.size());
        // emplace leaves an existing key alone: on a route A, B, A the name A stays at index 0.
        for (size_t i = 0; i < paCesta.Dopravny.size(); ++i)
            Poradi.emplace(paCesta.Dopravny[i].Dopravna->Nazev, i);
    }
    RDopravnaCesty& Najit(const std::string& paNazev) const {
        const auto it = Poradi.find(paNazev);
        if (it == Poradi.end())
            throw EChybaZadani(FormatZpravy("Dopravna %s neleží na cestě.", paNazev.c_str()));
        return Cesta.Dopravny[it->second];
    }

private:
    RCesta& Cesta;
    std::unordered_map<std::string_view, size_t> Poradi;
};

const TStanice* Stanice(const TDopravna* paDopravna) {
    return dynamic_cast<const TStanice*>(paDopravna);
}

void NastavitKoleje(const RZadaniVypoctu& paZadani, RCesta& paCesta) {
    for (const RKolejUseku& k : paZadani.KolejeUseku) {
        // Section numbers start at 1, so a route of three sections takes 1 to 3 and uses indexes 0
        // to 2. Zero needs the first test: it would pass the second one and wrap to a huge index.
        if (k.Poradi < 1 || static_cast<size_t>(k.Poradi) > paCesta.Useky.size())
            throw EChybaZadani(FormatZpravy("Cesta nemá úsek číslo %i (má jich %i).", k.Poradi,
                                            static_cast<int>(paCesta.Useky.size())));
        RUsekCesty& usek = paCesta.Useky[static_cast<size_t>(k.Poradi - 1)];
        if (!usek.Usek->ExistujeKolej(k.Kolej))
            throw EChybaZadani(
                FormatZpravy("V tomto úseku není kolej s tímto číslem. (úsek %i, %s - %s, kolej %i)",
                             k.Poradi, usek.Usek->PocatecniDopravna->Nazev.c_str(),
                             usek.Usek->KoncovaDopravna->Nazev.c_str(), k.Kolej));
        usek.Kolej = k.Kolej;
    }
    // Even without point choices the tracks have to be derived, and only after the section tracks
    // above are set.
    if (paZadani.KolejeDopraven.empty()) {
        NastavitKolejeCesty(*paZadani.Trat, paCesta);
        return;
    }
    const TDopravnyCesty dopravny(paCesta);
    // Stations first: the junction and block-post tracks derive from the sections, and a choice
    // made by hand at such a point must win over what the route implies.
    for (const RKolejDopravny& k : paZadani.KolejeDopraven) {
        // The lookup comes before the station test, so a name that is not on the route raises
        // here, before any track is derived.
        RDopravnaCesty& bod = dopravny.Najit(k.Nazev);
        const TStanice* stanice = Stanice(bod.Dopravna);
        if (!stanice)
            continue;
        if (!stanice->ExistujeKolej(k.Kolej))
            throw EChybaZadani(FormatZpravy("V této stanici není kolej s tímto číslem. (%s, kolej %i)",
                                            k.Nazev.c_str(), k.Kolej));
        bod.Kolej = k.Kolej;
    }
    NastavitKolejeCesty(*paZadani.Trat, paCesta);
    for (const RKolejDopravny& k : paZadani.KolejeDopraven) {
        RDopravnaCesty& bod = dopravny.Najit(k.Nazev);
        if (!Stanice(bod.Dopravna))
            bod.Kolej = k.Kolej;
    }
}

// In the order of the candidates, each name once. Sets, because a long line has thousands of
// candidates and the run itself is linear.
StringArray VybratZastaveni(const RCesta& paCesta, const StringArray& paZastavuje) {
    const StringArray kandidati = KandidatiZastaveni(paCesta);
    const std::unordered_set<std::string> mozne(kandidati.begin(), kandidati.end());
    for (const std::string& nazev : paZastavuje)
        if (!mozne.contains(nazev))
            throw EChybaZadani(FormatZpravy("Dopravna ani zastávka %s neleží na cestě.", nazev.c_str()));
    // erase gives 1 only the first time a name is met, so candidates A, B, A with A and B wanted
    // give A, B.
    std::unordered_set<std::string> vybrane(paZastavuje.begin(), paZastavuje.end());
    StringArray zastaveni;
    for (const std::string& nazev : kandidati)
        if (vybrane.erase(nazev) > 0)
            zastaveni.push_back(nazev);
    return zastaveni;
}

// Each name once and a stop of the run: a dwell where the train does not stop would be lost unseen.
void KontrolaPobytu(const StringArray& paZastaveni, const std::vector<RPobytMista>& paPobyty) {
    if (paPobyty.empty())
        return;
    const std::unordered_set<std::string_view> zastavuje(paZastaveni.begin(), paZastaveni.end());
    std::unordered_set<std::string_view> zadane;
    for (const RPobytMista& p : paPobyty) {
        if (!zastavuje.contains(p.Nazev))
            throw EChybaZadani(
                FormatZpravy("Pobyt je zadán v místě %s, kde vlak nezastavuje.", p.Nazev.c_str()));
        if (p.Pobyt < 0)
            throw EChybaZadani(FormatZpravy("Pobyt v místě %s nesmí být záporný.", p.Nazev.c_str()));
        if (!zadane.insert(p.Nazev).second)
            throw EChybaZadani(FormatZpravy("Pobyt v místě %s je zadán dvakrát.", p.Nazev.c_str()));
    }
}

// Turns the exception of OveritCestu into an answer. Exceptions outside EChyba, such as running
// out of memory, pass through instead of counting as a foreign route.
bool PatriKTrati(const TTrat& paTrat, const RCesta& paCesta) {
    try {
        OveritCestu(paTrat, paCesta);
        return true;
    } catch (const EChyba&) {
        return false;
    }
}

} // namespace

TSituace PripravitSituaci(const RZadaniVypoctu& paZadani) {
    if (!paZadani.Trat)
        throw EChybaZadani("Není vytvořena trať!");
    if (!paZadani.Normativ)
        throw EChybaZadani("Není vybrán normativ!");
    RCesta cesta = paZadani.Cesta;
    // For a route that does not belong to the line these stay as requested, neither ordered nor
    // checked.
    StringArray zastaveni = paZadani.Zastavuje;
    // The names of a route whose elements are gone cannot be read; the computation refuses it.
    if (PatriKTrati(*paZadani.Trat, cesta)) {
        NastavitKoleje(paZadani, cesta);
        zastaveni = VybratZastaveni(cesta, paZadani.Zastavuje);
        KontrolaPobytu(zastaveni, paZadani.Pobyty);
    }
    const RDataVlaku& v = paZadani.Vlak;
    TSituace situace(v.Vaha, v.DelkaVlaku, v.StanovenaRychlost, v.Osobni, v.Zrychleni, v.Zpomaleni,
                     v.PocatecniRychlost, v.KoncovaRychlost, v.PobytStanice, v.PobytZastavka,
                     paZadani.Normativ, std::move(cesta), std::move(zastaveni));
    // The constructor takes neither of these. With Trat left null the run would check the route
    // against the current line of Main instead of the requested one.
    situace.Trat = paZadani.Trat;
    situace.Pobyty = paZadani.Pobyty;
    return situace;
}

RVysledekVypoctu ProvestVypocet(const RZadaniVypoctu& paZadani) {
    RVysledekVypoctu v;
    try {
        v.Situace = std::make_unique<TSituace>(PripravitSituaci(paZadani));
    } catch (const std::exception& e) {
        v.Vysledek = EVysledekVypoctu::ChybneZadani;
        v.Zprava = e.what();
        return v;
    }
    // Trat cannot be null here, since PripravitSituaci has checked it. The situation is already in
    // the result, so a refusal below leaves it there, along with the rows filled so far.
    try {
        v.JizdniRad = VytvoritJizdniRad(*paZadani.Trat);
        Vypocet.Vypocitat(*v.Situace, v.JizdniRad, &v.Useky);
        v.Vysledek = EVysledekVypoctu::Spocitano;
    } catch (const std::exception& e) {
        v.Vysledek = EVysledekVypoctu::Nespocitano;
        v.Zprava = std::string("Nepodařilo se provést výpočet! (") + e.what() + ")";
    }
    return v;
}
