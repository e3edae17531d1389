#include "vlaky/clVypocetVlaku.h"

#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "model/clChyba.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// The places of a line by name, made once for a whole list of trains: thousands of trains must
// not walk the line once per point.
class TMistaTrati {
public:
    explicit TMistaTrati(const TTrat& paTrat) : Useky(paTrat.Useky.Prvky()) {
        for (TDopravna* d : paTrat.Dopravny.Prvky())
            Dopravny_.emplace(d->Nazev, d); // the first of a name, as the line's own search
        for (TTratovyUsek* u : Useky) {
            for (TZastavka* z : u->Zastavky.Prvky())
                Zastavky_.emplace(z->Nazev, RZastavka{z, u});
            if (u->PocatecniDopravna && u->KoncovaDopravna) {
                Vychozi_[0][u->PocatecniDopravna].push_back(u);
                Vychozi_[1][u->KoncovaDopravna].push_back(u);
            }
        }
    }
    TDopravna* Dopravna(const std::string& paNazev) const {
        const auto it = Dopravny_.find(paNazev);
        return it == Dopravny_.end() ? nullptr : it->second;
    }
    struct RZastavka {
        const TZastavka* Zastavka = nullptr;
        TTratovyUsek* Usek = nullptr; // the section it lies on
    };
    std::optional<RZastavka> Zastavka(const std::string& paNazev) const {
        const auto it = Zastavky_.find(paNazev);
        return it == Zastavky_.end() ? std::nullopt : std::optional<RZastavka>(it->second);
    }

    // The one section leaving paBod in the walking direction, when there is exactly one.
    TTratovyUsek* JedinyVychozi(const TDopravna* paBod, bool paVpred) const {
        const auto& vychozi = Vychozi_[paVpred ? 0 : 1];
        const auto it = vychozi.find(paBod);
        return it != vychozi.end() && it->second.size() == 1 ? it->second.front() : nullptr;
    }

    const TTratovyUsekArray Useky;

private:
    std::unordered_map<const TDopravna*, std::vector<TTratovyUsek*>> Vychozi_[2]; // forwards, backwards
    std::unordered_map<std::string_view, TDopravna*> Dopravny_;
    std::unordered_map<std::string_view, RZastavka> Zastavky_;
};

// Where a point of the chain lies on the joined route: a traffic point at Dopravny[Index], a halt
// on Useky[Index].
struct RPoloha {
    bool Zastavka = false;
    size_t Index = 0;
};

struct RCestaVlaku {
    RCesta Cesta;
    std::vector<RPoloha> Body; // one per point of the chain
};

const char* Nazev(const TDopravna* paDopravna) {
    return paDopravna->Nazev.c_str();
}

// Appends the route search's way from the route's last point to paKam.
void Pripojit(RCesta& paCesta, TDopravna* paKam, const TMistaTrati& paMista, bool paVpred) {
    TDopravna* odkud = paCesta.Dopravny.back().Dopravna;
    if (odkud == paKam)
        return;
    // A point with a single way on in this direction, leading straight to the next point: the
    // search could find nothing else. A chain that names every point of its route (a train taken
    // over from a picked route) then costs no search over the whole line per point.
    if (TTratovyUsek* jediny = paMista.JedinyVychozi(odkud, paVpred);
        jediny && (paVpred ? jediny->KoncovaDopravna : jediny->PocatecniDopravna) == paKam) {
        paCesta.Useky.push_back({jediny, 1});
        paCesta.Dopravny.push_back({paKam, 1});
        return;
    }
    RCesta usek;
    if (!HledatCestu(odkud, paKam, paMista.Useky, paVpred, usek) || usek.Useky.empty())
        throw EChybaZadani(
            FormatZpravy("Cesta z %s do %s se nenašla (vlak jede celou cestu jedním směrem, %s).",
                         Nazev(odkud), Nazev(paKam), paVpred ? "ke konci trati" : "k začátku trati"));
    paCesta.Useky.insert(paCesta.Useky.end(), usek.Useky.begin(), usek.Useky.end());
    paCesta.Dopravny.insert(paCesta.Dopravny.end(), usek.Dopravny.begin() + 1, usek.Dopravny.end());
}

RCestaVlaku NajitCestuVlaku(const RVlak& paVlak, const TMistaTrati& paMista) {
    const std::vector<RBodVlaku>& body = paVlak.Body;
    if (body.size() < 2)
        throw EChybaZadani("Vlak musí mít alespoň počáteční a koncový bod.");
    for (const RBodVlaku& b : body)
        if (!paMista.Dopravna(b.Nazev) && !paMista.Zastavka(b.Nazev))
            throw EChybaZadani(FormatZpravy("Vlak jede přes „%s“, které na trati není.", b.Nazev.c_str()));
    TDopravna* prvni = paMista.Dopravna(body.front().Nazev);
    TDopravna* posledni = paMista.Dopravna(body.back().Nazev);
    if (!prvni || !posledni)
        throw EChybaZadani(FormatZpravy("Vlak musí začínat i končit v dopravně; „%s“ je zastávka.",
                                        (prvni ? body.back() : body.front()).Nazev.c_str()));
    if (prvni == posledni)
        throw EChybaZadani(FormatZpravy("Vlak začíná i končí v dopravně %s.", Nazev(prvni)));
    const bool vpred = prvni->Poloha < posledni->Poloha;

    RCestaVlaku out;
    RCesta& cesta = out.Cesta;
    cesta.Dopravny.push_back({prvni, 1});
    out.Body.push_back({false, 0});
    for (size_t i = 1; i < body.size(); ++i) {
        if (TDopravna* d = paMista.Dopravna(body[i].Nazev)) {
            Pripojit(cesta, d, paMista, vpred);
            out.Body.push_back({false, cesta.Dopravny.size() - 1});
            continue;
        }
        const TMistaTrati::RZastavka z = *paMista.Zastavka(body[i].Nazev);
        TTratovyUsek* usek = z.Usek;
        const bool naStejnemUseku = !cesta.Useky.empty() && cesta.Useky.back().Usek == usek;
        if (naStejnemUseku) {
            // Only a halt before it on the same section leaves the train still on it.
            const RBodVlaku& minuly = body[i - 1];
            const std::optional<TMistaTrati::RZastavka> m =
                out.Body.back().Zastavka ? paMista.Zastavka(minuly.Nazev) : std::nullopt;
            if (!m ||
                (vpred ? m->Zastavka->Poloha > z.Zastavka->Poloha : m->Zastavka->Poloha < z.Zastavka->Poloha))
                throw EChybaZadani(
                    FormatZpravy("Zastávku %s vlak projede dřív než %s; body musí jít v pořadí jízdy.",
                                 body[i].Nazev.c_str(), minuly.Nazev.c_str()));
        } else {
            TDopravna* vstup = vpred ? usek->PocatecniDopravna : usek->KoncovaDopravna;
            TDopravna* vystup = vpred ? usek->KoncovaDopravna : usek->PocatecniDopravna;
            Pripojit(cesta, vstup, paMista, vpred);
            cesta.Useky.push_back({usek, 1});
            cesta.Dopravny.push_back({vystup, 1});
        }
        out.Body.push_back({true, cesta.Useky.size() - 1});
    }
    // Each leg runs one way only, but the chain could still lead back over a point it has passed.
    std::unordered_set<const TDopravna*> projete;
    for (const RDopravnaCesty& d : cesta.Dopravny)
        if (!projete.insert(d.Dopravna).second)
            throw EChybaZadani(FormatZpravy("Cesta vlaku vede dopravnou %s dvakrát.", Nazev(d.Dopravna)));
    return out;
}

// The line tracks the chain chooses, each section of the route once.
std::vector<RKolejUseku> KolejeUseku(const RVlak& paVlak, const RCestaVlaku& paCesta) {
    std::vector<RKolejUseku> out;
    std::vector<std::optional<std::int32_t>> zvolene(paCesta.Cesta.Useky.size());
    for (size_t i = 0; i + 1 < paVlak.Body.size(); ++i) {
        if (!paVlak.Body[i].KolejUseku)
            continue;
        const std::int32_t kolej = *paVlak.Body[i].KolejUseku;
        const RPoloha& od = paCesta.Body[i];
        const RPoloha& k = paCesta.Body[i + 1];
        // The sections from this point to the next; a halt's own section counts on both sides.
        const size_t konec = k.Zastavka ? k.Index + 1 : k.Index;
        for (size_t u = od.Index; u < konec; ++u) {
            if (zvolene[u] && *zvolene[u] != kolej) {
                const TTratovyUsek* usek = paCesta.Cesta.Useky[u].Usek;
                throw EChybaZadani(FormatZpravy("Úsek %s - %s má zadané dvě různé traťové koleje (%i a %i).",
                                                Nazev(usek->PocatecniDopravna), Nazev(usek->KoncovaDopravna),
                                                *zvolene[u], kolej));
            }
            if (!zvolene[u]) {
                zvolene[u] = kolej;
                out.push_back({static_cast<std::int32_t>(u + 1), kolej});
            }
        }
    }
    return out;
}

RZadaniVypoctu Zadani(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ,
                      const TMistaTrati& paMista) {
    KontrolaVlaku(paVlak);
    RCestaVlaku cesta = NajitCestuVlaku(paVlak, paMista);
    RZadaniVypoctu z;
    z.Trat = &paTrat;
    z.Normativ = &paNormativ;
    z.Vlak = paVlak.Data;
    const RDataVlaku& data = paVlak.Data;

    std::unordered_map<std::string_view, std::int32_t> pobytyRetezce;
    for (size_t i = 0; i < paVlak.Body.size(); ++i) {
        const RBodVlaku& b = paVlak.Body[i];
        if (b.Kolej) {
            if (cesta.Body[i].Zastavka)
                throw EChybaZadani(FormatZpravy(
                    "Zastávka %s nemá staniční koleje; kolej se zadává jen v dopravně.", b.Nazev.c_str()));
            z.KolejeDopraven.push_back({b.Nazev, *b.Kolej});
        }
        // The first and the last point have no dwell: the run starts and ends there.
        if (b.Pobyt && i > 0 && i + 1 < paVlak.Body.size()) {
            if (cesta.Body[i].Zastavka && !data.Osobni && *b.Pobyt > 0)
                throw EChybaZadani(FormatZpravy("Nákladní vlak nezastavuje v zastávce %s.", b.Nazev.c_str()));
            pobytyRetezce[b.Nazev] = *b.Pobyt;
        }
    }
    z.KolejeUseku = KolejeUseku(paVlak, cesta);

    const std::string& zacatek = paVlak.Body.front().Nazev;
    const std::string& konec = paVlak.Body.back().Nazev;
    for (const RMistoZastaveni& m : MistaZastaveni(cesta.Cesta)) {
        const std::string& nazev = m.Nazev();
        if (nazev == zacatek || nazev == konec) {
            z.Zastavuje.push_back(nazev);
            continue;
        }
        if (m.Zastavka && !data.Osobni)
            continue;
        const bool stanice = m.Dopravna && dynamic_cast<const TStanice*>(m.Dopravna);
        const std::int32_t druhu = stanice ? data.PobytStanice : m.Zastavka ? data.PobytZastavka : 0;
        const auto it = pobytyRetezce.find(nazev);
        const std::int32_t pobyt = it == pobytyRetezce.end() ? druhu : it->second;
        if (pobyt <= 0)
            continue;
        z.Zastavuje.push_back(nazev);
        // The kind's dwell of a traffic point that is no station is the halt's one.
        const std::int32_t vypoctu = stanice ? data.PobytStanice : data.PobytZastavka;
        if (pobyt != vypoctu)
            z.Pobyty.push_back({nazev, pobyt});
    }
    z.Cesta = std::move(cesta.Cesta);
    return z;
}

// The timed rows in running order, at the time of day.
RJizdniRad CasyDne(const RVysledekVypoctu& paVysledek, std::int32_t paOdjezd) {
    RJizdniRad out;
    for (const RZaznamCasu& r : paVysledek.JizdniRad)
        if (r.Prijezd >= 0 || r.Odjezd >= 0) {
            RZaznamCasu c = r;
            if (c.Prijezd >= 0)
                c.Prijezd += paOdjezd;
            if (c.Odjezd >= 0)
                c.Odjezd += paOdjezd;
            out.push_back(std::move(c));
        }
    if (!SmerCestyL(paVysledek.Situace->Cesta))
        std::reverse(out.begin(), out.end());
    return out;
}

RVypocetVlaku Vypocitat(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ,
                        const TMistaTrati& paMista) {
    RVypocetVlaku v;
    try {
        v.Vysledek = ProvestVypocet(Zadani(paVlak, paTrat, paNormativ, paMista));
    } catch (const std::exception& e) {
        v.Vysledek.Vysledek = EVysledekVypoctu::ChybneZadani;
        v.Vysledek.Zprava = e.what();
    }
    if (v.Spocitano())
        v.Casy = CasyDne(v.Vysledek, paVlak.Odjezd);
    else
        v.Chyba = FormatZpravy("Vlak %s nelze spočítat: %s", paVlak.Cislo.c_str(), v.Vysledek.Zprava.c_str());
    return v;
}

} // namespace

RCesta CestaVlaku(const RVlak& paVlak, const TTrat& paTrat) {
    return NajitCestuVlaku(paVlak, TMistaTrati(paTrat)).Cesta;
}

RZadaniVypoctu ZadaniVlaku(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ) {
    return Zadani(paVlak, paTrat, paNormativ, TMistaTrati(paTrat));
}

RVypocetVlaku VypocitatVlak(const RVlak& paVlak, const TTrat& paTrat, const TNormativ& paNormativ) {
    return Vypocitat(paVlak, paTrat, paNormativ, TMistaTrati(paTrat));
}

std::vector<RVypocetVlaku> VypocitatVlaky(const RSeznamVlaku& paSeznam, const TTrat& paTrat,
                                          const TNormativ& paNormativ) {
    const TMistaTrati mista(paTrat);
    std::vector<RVypocetVlaku> out;
    out.reserve(paSeznam.Vlaky.size());
    for (const RVlak& vlak : paSeznam.Vlaky)
        out.push_back(Vypocitat(vlak, paTrat, paNormativ, mista));
    return out;
}
