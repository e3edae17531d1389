#include "vlaky/clKonflikty.h"

#include "model/clNastupiste.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "vlaky/clObsazeni.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::int64_t Den = 86400;
// Pairs gathered before the list is sorted and cut to NejvicKonfliktu; past it the sweep stops,
// so that a list where everything meets everything cannot run for long.
constexpr std::size_t NejvicNalezu = 10 * NejvicKonfliktu;

// A track of the line: a line track of a section or a station track.
struct RZdroj {
    const TTratovyUsek* Usek = nullptr;
    const TStanice* Stanice = nullptr;
    std::int32_t Kolej = 1;
};

struct RKlicZdroje {
    const void* Prvek;
    std::int32_t Kolej;
    bool operator==(const RKlicZdroje&) const = default;
};
struct RHashZdroje {
    std::size_t operator()(const RKlicZdroje& k) const {
        return std::hash<const void*>()(k.Prvek) * 31 + static_cast<std::size_t>(k.Kolej);
    }
};

// One occupation within the day: Od in 0..86399. One that passes midnight is also taken a day
// earlier (Kopie), to meet the next morning's trains.
struct RInterval {
    std::int32_t Zdroj;
    std::int32_t Vlak;
    std::int64_t Od;
    std::int64_t Do;
    bool SmerL;
    bool Kopie;
};

struct RNalez {
    EDruhKonfliktu Druh;
    std::size_t Prvni; // intervals
    std::size_t Druhy;
    std::int64_t Od;
    std::int64_t Do;
};

std::int64_t ZacatekDne(std::int64_t paCas) {
    std::int64_t d = paCas / Den;
    if (paCas % Den < 0)
        --d;
    return d * Den;
}

struct RMisto {
    std::string Nazev;
    double Od = 0;
    double Do = 0;
};

RMisto MistoZdroje(const RZdroj& paZdroj) {
    if (paZdroj.Usek) {
        const TDopravna* a = paZdroj.Usek->PocatecniDopravna;
        const TDopravna* b = paZdroj.Usek->KoncovaDopravna;
        const double pa = a ? a->Poloha : 0;
        const double pb = b ? b->Poloha : 0;
        return {(a ? a->Nazev : std::string()) + " – " + (b ? b->Nazev : std::string()), std::min(pa, pb),
                std::max(pa, pb)};
    }
    return {paZdroj.Stanice->Nazev, paZdroj.Stanice->Poloha, paZdroj.Stanice->Poloha};
}

std::string Cislo(std::int64_t paHodnota) {
    return std::to_string(paHodnota);
}

std::string ZpravaKonfliktu(const RKonflikt& k, const RInterval& a, const RInterval& b,
                            std::int32_t paMezidobi) {
    const std::string kolej = Cislo(k.Kolej);
    switch (k.Druh) {
    case EDruhKonfliktu::Protismerny:
        return "Vlaky " + k.Cislo1 + " a " + k.Cislo2 + " jedou proti sobě po koleji " + kolej + " úseku " +
               k.Misto + " současně od " + TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ".";
    case EDruhKonfliktu::Nasledny:
        if (b.Od < a.Do)
            return "Vlak " + k.Cislo2 + " vjíždí na kolej " + kolej + " oddílu " + k.Misto + " v " +
                   TextCasuDne(b.Od) + ", ještě než ji vlak " + k.Cislo1 + " uvolní v " + TextCasuDne(a.Do) +
                   ".";
        return "Vlak " + k.Cislo2 + " vjíždí na kolej " + kolej + " oddílu " + k.Misto + " v " +
               TextCasuDne(b.Od) + ", jen " + Cislo(b.Od - a.Do) + " s poté, co ji vlak " + k.Cislo1 +
               " uvolnil v " + TextCasuDne(a.Do) + "; nejmenší mezidobí je " + Cislo(paMezidobi) + " s.";
    case EDruhKonfliktu::KolejStanice:
        return "Vlaky " + k.Cislo1 + " a " + k.Cislo2 + " jsou současně na koleji " + kolej + " stanice " +
               k.Misto + " od " + TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ".";
    case EDruhKonfliktu::Nastupiste:
        break;
    }
    return {};
}

} // namespace

std::string TextCasuDne(std::int64_t paCas) {
    const std::int64_t s = paCas - ZacatekDne(paCas);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                  static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
    return text;
}

const char* TextDruhuKonfliktu(EDruhKonfliktu paDruh) {
    switch (paDruh) {
    case EDruhKonfliktu::Protismerny:
        return "protisměr";
    case EDruhKonfliktu::Nasledny:
        return "následné mezidobí";
    case EDruhKonfliktu::KolejStanice:
        return "kolej stanice";
    case EDruhKonfliktu::Nastupiste:
        return "nástupiště";
    }
    return "";
}

RVysledekKonfliktu NajitKonflikty(const std::vector<RJizdaVlaku>& paJizdy,
                                  const RNastaveniKonfliktu& paNastaveni) {
    RVysledekKonfliktu vysledek;
    const std::int64_t mezidobi = std::max<std::int32_t>(0, paNastaveni.Mezidobi);
    std::vector<RZdroj> zdroje;
    std::unordered_map<RKlicZdroje, std::int32_t, RHashZdroje> indexy;
    std::vector<RInterval> intervaly;
    std::vector<RKonflikt> konflikty;
    std::size_t nalezeno = 0;

    for (std::size_t i = 0; i < paJizdy.size(); ++i) {
        const RJizdaVlaku& j = paJizdy[i];
        const auto vlak = static_cast<std::int32_t>(i);
        std::optional<RObsazeniJizdy> o;
        if (j.Vysledek)
            o = ObsazeniJizdy(*j.Vysledek, j.Odjezd);
        if (!o) {
            vysledek.Preskocene.push_back(vlak);
            continue;
        }
        for (const RObsazeni& x : o->Koleje) {
            const RKlicZdroje klic{x.Usek ? static_cast<const void*>(x.Usek) : x.Stanice, x.Kolej};
            const auto [it, nove] = indexy.try_emplace(klic, static_cast<std::int32_t>(zdroje.size()));
            if (nove)
                zdroje.push_back({x.Usek, x.Stanice, x.Kolej});
            const std::int64_t posun = ZacatekDne(x.Od);
            intervaly.push_back({it->second, vlak, x.Od - posun, x.Do - posun, x.SmerL, false});
            if (x.Do - posun > Den)
                intervaly.push_back(
                    {it->second, vlak, x.Od - posun - Den, x.Do - posun - Den, x.SmerL, true});
        }
        for (const RStaniNaNastupisti& n : o->Nastupiste) {
            const auto delka = static_cast<std::int64_t>(
                std::nearbyint(std::fabs(n.Nastupiste->Konec - n.Nastupiste->Zacatek) * 1000));
            if (o->DelkaVlaku <= delka)
                continue;
            ++nalezeno;
            if (konflikty.size() >= NejvicNalezu)
                continue;
            RKonflikt k;
            k.Druh = EDruhKonfliktu::Nastupiste;
            k.Vlak1 = vlak;
            k.Cislo1 = j.Cislo;
            k.Misto = n.Nazev;
            k.Kolej = n.Kolej;
            k.PolohaOd = k.PolohaDo = n.Poloha;
            const std::int64_t posun = ZacatekDne(n.Od);
            k.Od = n.Od - posun;
            k.Do = n.Do - posun;
            const char* druhMista = n.JeStanice ? "stanice" : n.JeZastavka ? "zastávky" : "dopravny";
            k.Zprava = "Vlak " + j.Cislo + " je dlouhý " + std::to_string(o->DelkaVlaku) +
                       " m, ale nástupiště u koleje " + std::to_string(n.Kolej) + " " + druhMista + " " +
                       n.Nazev + " měří jen " + std::to_string(delka) + " m (vlak tam stojí od " +
                       TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ").";
            konflikty.push_back(std::move(k));
        }
    }

    std::sort(intervaly.begin(), intervaly.end(), [](const RInterval& a, const RInterval& b) {
        return std::tie(a.Zdroj, a.Od, a.Vlak, a.Kopie) < std::tie(b.Zdroj, b.Od, b.Vlak, b.Kopie);
    });
    std::vector<RNalez> nalezy;
    std::vector<std::size_t> aktivni;
    bool zastaveno = false;
    for (std::size_t z = 0; z < intervaly.size() && !zastaveno;) {
        const std::int32_t zdroj = intervaly[z].Zdroj;
        const bool usek = zdroje[static_cast<std::size_t>(zdroj)].Usek != nullptr;
        // A section track keeps an occupation in view for the headway after it ends.
        const std::int64_t dosah = usek ? mezidobi : 0;
        aktivni.clear();
        for (; z < intervaly.size() && intervaly[z].Zdroj == zdroj; ++z) {
            const RInterval& b = intervaly[z];
            std::erase_if(aktivni, [&](std::size_t i) { return intervaly[i].Do + dosah <= b.Od; });
            for (const std::size_t i : aktivni) {
                const RInterval& a = intervaly[i];
                if (a.Vlak == b.Vlak || (a.Kopie && b.Kopie))
                    continue;
                std::optional<RNalez> n;
                if (!usek) {
                    if (b.Od < a.Do)
                        n = RNalez{EDruhKonfliktu::KolejStanice, i, z, b.Od, std::min(a.Do, b.Do)};
                } else if (a.SmerL == b.SmerL) {
                    if (b.Od < a.Do + mezidobi)
                        n = RNalez{EDruhKonfliktu::Nasledny, i, z, b.Od, a.Do + mezidobi};
                } else if (b.Od < a.Do) {
                    n = RNalez{EDruhKonfliktu::Protismerny, i, z, b.Od, std::min(a.Do, b.Do)};
                }
                if (!n)
                    continue;
                ++nalezeno;
                nalezy.push_back(*n);
                if (nalezy.size() + konflikty.size() >= NejvicNalezu) {
                    zastaveno = true;
                    break;
                }
            }
            if (zastaveno)
                break;
            aktivni.push_back(z);
        }
    }

    for (const RNalez& n : nalezy) {
        const RInterval& a = intervaly[n.Prvni];
        const RInterval& b = intervaly[n.Druhy];
        const RZdroj& zdroj = zdroje[static_cast<std::size_t>(a.Zdroj)];
        RKonflikt k;
        k.Druh = n.Druh;
        k.Vlak1 = a.Vlak;
        k.Vlak2 = b.Vlak;
        k.Cislo1 = paJizdy[static_cast<std::size_t>(a.Vlak)].Cislo;
        k.Cislo2 = paJizdy[static_cast<std::size_t>(b.Vlak)].Cislo;
        RMisto m = MistoZdroje(zdroj);
        k.Misto = std::move(m.Nazev);
        k.PolohaOd = m.Od;
        k.PolohaDo = m.Do;
        k.Kolej = zdroj.Kolej;
        k.Od = n.Od;
        k.Do = n.Do;
        k.Zprava = ZpravaKonfliktu(k, a, b, static_cast<std::int32_t>(mezidobi));
        konflikty.push_back(std::move(k));
    }
    std::sort(konflikty.begin(), konflikty.end(), [](const RKonflikt& a, const RKonflikt& b) {
        return std::tie(a.Od, a.PolohaOd, a.PolohaDo, a.Misto, a.Kolej, a.Druh, a.Vlak1, a.Vlak2, a.Do) <
               std::tie(b.Od, b.PolohaOd, b.PolohaDo, b.Misto, b.Kolej, b.Druh, b.Vlak1, b.Vlak2, b.Do);
    });
    if (konflikty.size() > NejvicKonfliktu)
        konflikty.resize(NejvicKonfliktu);
    vysledek.Vynechano = nalezeno - konflikty.size();
    vysledek.Zkraceno = zastaveno;
    vysledek.Konflikty = std::move(konflikty);
    return vysledek;
}
