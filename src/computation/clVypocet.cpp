#include "computation/clVypocet.h"

#include "computation/clCesta.h"
#include "computation/clPlochaTabulka.h"
#include "computation/clVkladaniZnacek.h"
#include "model/clBezRozvetveni.h"
#include "model/clChyba.h"
#include "model/clMain.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

TVypocet Vypocet;

namespace {

// Element i of an array, or a message instead of reading past its ends.
template <class V> auto& Prvek(V& paPole, long long i) {
    if (i < 0 || static_cast<unsigned long long>(i) >= paPole.size())
        throw EChyba(FormatZpravy("Index %lld je mimo rozsah pole!", i));
    return paPole[static_cast<size_t>(i)];
}

double Konecna(double paPoloha) {
    if (!std::isfinite(paPoloha))
        throw EChyba("Poloha není konečné číslo!");
    return paPoloha;
}

// The line track a route section runs on; the same messages as the model's own track checks.
const TTratovaKolej& KolejUseku(const RUsekCesty& paUsek) {
    if (paUsek.Kolej < 1 || paUsek.Kolej > 2)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paKolej", paUsek.Kolej));
    const TTratovaKolej* k = paUsek.Usek->Koleje[static_cast<size_t>(paUsek.Kolej)].get();
    if (!k)
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paUsek.Kolej));
    return *k;
}

// Index (0-based) of line track paKolej (1-based) on one side of a junction or block post.
size_t KolejNaStrane(const TTratovaKolejArray& paStrana, std::int32_t paKolej) {
    if (paKolej < 1 || static_cast<size_t>(paKolej) > paStrana.size())
        throw EChyba("Špatně zadaná kolej.");
    return static_cast<size_t>(paKolej - 1);
}

// Speed boards and gradient posts of a track, in the direction of travel.
std::vector<TUrcujiciVlastnostiTrati*> NavestiVeSmeru(const TTratovaKolej& paKolej, bool paSmerL) {
    std::vector<TUrcujiciVlastnostiTrati*> v = (paSmerL ? paKolej.NavestiL : paKolej.NavestiS).Prvky();
    if (!paSmerL)
        std::reverse(v.begin(), v.end());
    return v;
}

double Delka(const RUsek& paUsek) {
    return std::fabs(paUsek.Konec - paUsek.Zacatek) * 1000;
}

// Sums of whole seconds, checked instead of overflowing.
std::int32_t Secist(std::int64_t a, std::int64_t b) {
    const std::int64_t s = a + b;
    if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
        throw EChyba("Aritmetické přetečení.");
    return static_cast<std::int32_t>(s);
}

// A hash of a position for the lookups of one run, cheaper than the library's hash of the bytes.
// Keys are given as Klic makes them, so that positions equal under == hash alike.
struct RHashPolohy {
    size_t operator()(double paPoloha) const {
        std::uint64_t b = std::bit_cast<std::uint64_t>(paPoloha);
        b ^= b >> 33;
        b *= 0xff51afd7ed558ccdULL;
        b ^= b >> 33;
        return static_cast<size_t>(b);
    }
};

// The first row with a given position, for lookups repeated over one run. Keys match exactly as
// == does: 0.0 and -0.0 are one key, and NaN finds nothing.
class TPrvniZaznamy {
public:
    template <class FPoloha, class FBere>
    TPrvniZaznamy(const RJizdniRad& paJizdniRad, FPoloha paPoloha, FBere paBere) : Prvni(paJizdniRad.size()) {
        for (size_t i = 0; i < paJizdniRad.size(); ++i)
            if (paBere(i))
                Prvni.Vlozit(Klic(paPoloha(paJizdniRad[i])), static_cast<int>(i));
    }
    template <class FPoloha>
    TPrvniZaznamy(const RJizdniRad& paJizdniRad, FPoloha paPoloha)
        : TPrvniZaznamy(paJizdniRad, paPoloha, [](size_t) { return true; }) {}
    int Najit(double paPoloha) const {
        const int* r = Prvni.Najit(Klic(paPoloha));
        return r ? *r : -1;
    }

private:
    static double Klic(double paPoloha) { return paPoloha == 0 ? 0.0 : paPoloha; }
    TPlochaTabulka<double, int, RHashPolohy> Prvni;
};

bool JeCasovana(const RPolohyCasovani& paCasovane, double paPoloha) {
    return std::find(paCasovane.begin(), paCasovane.end(), paPoloha) != paCasovane.end();
}

// Whether the boundary between segments k and k + 1 must stay: it lies at a timing position that
// no other segment of the run starts or ends at, so that merging the two would leave the point
// untimed. (A segment of no length, or the start of the run, keeps the position by itself.)
bool DrziCasovanyBod(const RUsekArray& paUseky, size_t k, const RPolohyCasovani& paCasovane) {
    const double x = paUseky[k].Konec;
    if (!JeCasovana(paCasovane, x))
        return false;
    for (size_t j = 0; j < paUseky.size(); ++j)
        if ((j != k && paUseky[j].Konec == x) || (j != k + 1 && paUseky[j].Zacatek == x))
            return false;
    return true;
}

// The speed at a timed point kept inside a restricted stretch, between the pieces before and
// after it: no faster than either piece allows, and still 0 at a stop.
void SpojitKusy(RUsek& paPred, RUsek& paZa) {
    const double v = std::min(
        {paPred.VystupniRychlost, paZa.VstupniRychlost, paPred.NejvyssiRychlost, paZa.NejvyssiRychlost});
    paPred.VystupniRychlost = v;
    paZa.VstupniRychlost = v;
}

// Before paPred takes over the stretch of paZa: both keep their reasons as parts of the joined one.
void PripojitCasti(RUsek& paPred, const RUsek& paZa) {
    if (paPred.Casti.empty())
        paPred.Casti.push_back({paPred.Zacatek, paPred.Konec, paPred.NejvyssiRychlost, paPred.Duvod});
    if (paZa.Casti.empty())
        paPred.Casti.push_back({paZa.Zacatek, paZa.Konec, paZa.NejvyssiRychlost, paZa.Duvod});
    else
        paPred.Casti.insert(paPred.Casti.end(), paZa.Casti.begin(), paZa.Casti.end());
}

// Before a merge takes the lower of the two limits: the reason goes with it.
void DuvodNizsiho(RUsek& paUsek, const RUsek& paDalsi) {
    if (paDalsi.NejvyssiRychlost < paUsek.NejvyssiRychlost)
        paUsek.Duvod = paDalsi.Duvod;
}

// Before a restriction to paRychlost lowers the limit of paUsek.
void DuvodOmezeni(RUsek& paUsek, double paRychlost, const RDuvodOmezeni* paDuvod) {
    if (paDuvod && paRychlost < paUsek.NejvyssiRychlost)
        paUsek.Duvod = *paDuvod;
}

void ZrusitNeznamyDruh() {
    throw EChyba("Neznámý druh dopravny.");
}

// DrziCasovanyBod for the passes, in constant time: how many segments start and end at every
// timing position, kept up to date as the pass merges.
class TCasovaneHranice {
public:
    TCasovaneHranice(const RUsekArray& paUseky, const RPolohyCasovani& paCasovane)
        : Pocty(paCasovane.size()) {
        for (double x : paCasovane)
            if (!std::isnan(x))
                Pocty.Vlozit(Klic(x), RPocty{});
        if (Pocty.JePrazdna())
            return;
        for (const RUsek& u : paUseky) {
            if (RPocty* p = Pocty.Najit(Klic(u.Zacatek)))
                ++p->Zacatku;
            if (RPocty* p = Pocty.Najit(Klic(u.Konec)))
                ++p->Koncu;
        }
    }
    // Whether the boundary between paPred and paZa, the segment right after it, must stay.
    bool Drzi(const RUsek& paPred, const RUsek& paZa) const {
        if (Pocty.JePrazdna())
            return false;
        const double x = paPred.Konec;
        const RPocty* p = Pocty.Najit(Klic(x));
        if (!p)
            return false;
        return p->Koncu == 1 && p->Zacatku == (paZa.Zacatek == x ? 1 : 0);
    }
    // paZa is about to be merged into paPred: the boundary between them goes.
    void Sloucit(const RUsek& paPred, const RUsek& paZa) {
        if (Pocty.JePrazdna())
            return;
        if (RPocty* p = Pocty.Najit(Klic(paPred.Konec)))
            --p->Koncu;
        if (RPocty* p = Pocty.Najit(Klic(paZa.Zacatek)))
            --p->Zacatku;
    }

private:
    struct RPocty {
        long long Zacatku = 0;
        long long Koncu = 0;
    };
    // Positions match as == matches them: 0.0 and -0.0 are one (NaN is never a key).
    static double Klic(double x) { return x == 0 ? 0.0 : x; }
    TPlochaTabulka<double, RPocty, RHashPolohy> Pocty;
};

// Segments merged away by a pass, removed in one sweep when it ends, also when it fails.
class TSlucovani {
public:
    explicit TSlucovani(RUsekArray& paUseky) : Useky(paUseky) {}
    ~TSlucovani() {
        if (Vypustene.empty())
            return;
        size_t w = 0;
        for (size_t i = 0; i < Useky.size(); ++i)
            if (!Vypustene[i]) {
                if (w != i)
                    Useky[w] = std::move(Useky[i]); // a segment moved onto itself would lose its parts
                ++w;
            }
        Useky.resize(w);
    }
    void Vypustit(size_t i) {
        if (Vypustene.empty())
            Vypustene.assign(Useky.size(), false);
        Vypustene[i] = true;
    }

private:
    RUsekArray& Useky;
    std::vector<bool> Vypustene;
};

} // namespace

const TSituace& TVypocet::S() const {
    if (!Situace)
        throw EChyba("Není zadána situace výpočtu.");
    return *Situace;
}

// The phases read the route without checks of their own: Vypocitat has checked it against the line.
// Its shape is checked here again so that a phase called on its own cannot read past its arrays.
bool TVypocet::SmerL() const {
    const RCesta& c = S().Cesta;
    if (c.Useky.empty() || c.Dopravny.size() != c.Useky.size() + 1)
        throw EChyba("Cesta není souvislá: počet dopraven neodpovídá počtu úseků.");
    return SmerCestyL(c);
}

void TVypocet::Vypocitat(const TSituace& paSituace, RJizdniRad& paJizdniRad, RUsekArray* paUseky) {
    Situace = &paSituace;
    // The stop names as a set while this run lasts: the run asks for every point and halt. When it
    // ends, the long-lived computation lets go of the caller's situation, which it must not
    // outlive as a reference.
    struct RBehem {
        TVypocet& V;
        ~RBehem() {
            V.ZastaveniBehem_ = decltype(V.ZastaveniBehem_)();
            V.Bezi_ = false;
            V.Situace = nullptr;
        }
    } behem{*this};
    ZastaveniBehem_ = decltype(ZastaveniBehem_)(paSituace.Zastaveni.size());
    for (const std::string& nazev : paSituace.Zastaveni)
        ZastaveniBehem_.Vlozit(nazev, true);
    Bezi_ = true;

    const TTrat* trat = paSituace.Trat ? paSituace.Trat : Main.Trat.get();
    if (!trat)
        throw EChyba("Cesta nepatří k žádné trati.");
    OveritCestu(*trat, paSituace.Cesta);

    std::vector<bool> casovane(paJizdniRad.size(), false);
    RUsekArray useky = RozdelitCestu(paJizdniRad, casovane);
    const RPolohyCasovani polohy = PolohyCasovani(paJizdniRad, casovane);
    PolozitOmezeni(useky, polohy);
    for (const RUsek& u : useky) {
        Konecna(u.Zacatek);
        Konecna(u.Konec);
    }
    NormativniPruchod(useky);
    ZpetnyPruchod(useky, polohy);
    DoprednyPruchod(useky, polohy);
    CasovyPruchod(useky, paJizdniRad, casovane);
    if (paUseky)
        *paUseky = std::move(useky);
}

double TVypocet::PolohaZastaveniDopravny(const TDopravna* paDopravna, std::int32_t paKolej,
                                         bool paSmerL) const {
    const bool zastavuje = Zastavuje(paDopravna->Nazev);
    const bool osobni = S().Osobni;
    if (dynamic_cast<const TSRozvetvenim*>(paDopravna)) {
        if (const auto* o = dynamic_cast<const TOdbocka*>(paDopravna)) {
            const TTratovaKolejArray& strana = paSmerL ? o->KolejeL : o->KolejeS;
            const TTratovaKolej* k = strana[KolejNaStrane(strana, paKolej)];
            return paSmerL ? k->NavestidloL->Poloha : k->NavestidloS->Poloha;
        }
        const auto* s = dynamic_cast<const TStanice*>(paDopravna);
        if (!s)
            ZrusitNeznamyDruh();
        if (!s->ExistujeKolej(paKolej))
            throw EChyba(FormatZpravy("Kolej %i neexistuje!", paKolej));
        const TStanicniKolej& t = *s->Koleje[static_cast<size_t>(paKolej)];
        const double konec = paSmerL ? t.UkonceniL->Poloha : t.UkonceniS->Poloha;
        if (!zastavuje)
            return konec;
        if (osobni && t.Nastupiste)
            return paSmerL ? std::min(konec, t.Nastupiste->Konec) - 0.01
                           : std::max(konec, t.Nastupiste->Zacatek) + 0.01;
        return paSmerL ? konec - 0.01 : konec + 0.01;
    }
    const auto* b = dynamic_cast<const TBezRozvetveni*>(paDopravna);
    if (!b)
        ZrusitNeznamyDruh();
    const TTratovaKolejArray& strana = paSmerL ? b->KolejeL : b->KolejeS;
    const TTratovaKolej* k = strana[KolejNaStrane(strana, paKolej)];
    if (osobni && zastavuje) {
        if (const TNastupiste* n = b->Nastupiste[paKolej])
            return paSmerL ? n->Konec - 0.01 : n->Zacatek + 0.01;
    }
    return paSmerL ? k->NavestidloL->Poloha : k->NavestidloS->Poloha;
}

double TVypocet::PolohaZastaveniZastavky(const TZastavka* paZastavka, std::int32_t paKolej,
                                         bool paSmerL) const {
    if (!(S().Osobni && Zastavuje(paZastavka->Nazev)))
        return -1;
    const TNastupiste* n = paZastavka->Nastupiste[paKolej];
    if (!n)
        throw EChyba(
            FormatZpravy("Zastávka %s nemá nástupiště u koleje %i!", paZastavka->Nazev.c_str(), paKolej));
    return paSmerL ? n->Konec - 0.01 : n->Zacatek + 0.01;
}

void TVypocet::RozdelitUsek(RUsekArray& paUseky, int i, bool paZastavuje, double paPoloha) {
    RUsek& u = Prvek(paUseky, i);
    RUsek novy;
    novy.Zacatek = paPoloha;
    novy.Konec = u.Konec;
    novy.VystupniRychlost = u.VystupniRychlost;
    novy.NejvyssiRychlost = u.NejvyssiRychlost;
    novy.Sklon = u.Sklon;
    novy.Duvod = u.Duvod;
    novy.Casti = u.Casti;
    novy.VstupniRychlost = paZastavuje ? 0 : u.NejvyssiRychlost;
    u.Konec = paPoloha;
    u.VystupniRychlost = paZastavuje ? 0 : u.NejvyssiRychlost;
    paUseky.insert(paUseky.begin() + i + 1, novy);
}

void TVypocet::VlozitRychlostnik(RUsekArray& paUseky, const TRychlostnik& paRychlostnik, bool paSmerL) const {
    const double p = paRychlostnik.Poloha;
    const double r = paRychlostnik.Rychlost;
    const double r2 = std::min<double>(S().StanovenaRychlost, paRychlostnik.Rychlost);
    const int n = static_cast<int>(paUseky.size());
    int b = 0;
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? paUseky[static_cast<size_t>(i)].Zacatek < p
                    : paUseky[static_cast<size_t>(i)].Zacatek > p) {
            b = i;
            break;
        }
    // A higher limit counts only once the whole train has passed the board; the reason says so.
    RDuvodOmezeni duvod;
    duvod.Rychlost = static_cast<std::int32_t>(r2);
    if (paRychlostnik.Rychlost < S().StanovenaRychlost)
        duvod.Druh = EDuvodOmezeni::Rychlostnik;
    duvod.Poloha = p;
    duvod.Platnost = p;
    if (!(paUseky[static_cast<size_t>(b)].NejvyssiRychlost > r2) && S().DelkaVlaku != 0) {
        duvod.DelkaVlaku = S().DelkaVlaku / 1000.0;
        duvod.Platnost = paSmerL ? p + duvod.DelkaVlaku : p - duvod.DelkaVlaku;
    }

    // Every segment from the board on gets its limit; a stop keeps its zero entry speed.
    paUseky.emplace_back();
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        paUseky[c] = paUseky[c - 1];
        RUsek& kopie = paUseky[c];
        const double stara = kopie.NejvyssiRychlost;
        kopie.NejvyssiRychlost = r2;
        kopie.Duvod = duvod;
        kopie.VstupniRychlost = kopie.VstupniRychlost == stara ? r2 : std::min(kopie.VstupniRychlost, r);
        if (c + 1 < paUseky.size())
            kopie.VystupniRychlost = paUseky[c + 1].VstupniRychlost;
    }

    RUsek& pred = paUseky[static_cast<size_t>(b)];
    RUsek& za = paUseky[static_cast<size_t>(b) + 1];
    za.Zacatek = p;
    za.Sklon = pred.Sklon;
    pred.Konec = p;
    if (pred.NejvyssiRychlost > za.NejvyssiRychlost) {
        // The train is down to the lower speed when its front reaches the board.
        pred.VystupniRychlost = za.NejvyssiRychlost;
        za.VstupniRychlost = za.NejvyssiRychlost;
    } else {
        // The higher speed counts once the end of the train has passed the board.
        pred.VystupniRychlost = pred.NejvyssiRychlost;
        za.VstupniRychlost = pred.NejvyssiRychlost;
        const double delka = S().DelkaVlaku / 1000.0;
        const double x = paSmerL ? p + delka : p - delka;
        pred.Konec = x;
        za.Zacatek = x;
    }
}

// A restriction through a station or junction needs its signal and its last switch, 0 meaning "not
// given", and must end after it begins in the direction of travel. Otherwise it would run from or
// to km 0 over the whole run, or backwards over the segments already cut; the user is told what
// to fill in.
void TVypocet::OmezitRychlostDopravny(RUsekArray& paUseky, const ROmezeniDopravny& paOmezeni, bool paSmerL,
                                      const RPolohyCasovani& paCasovane) {
    const std::string navestidlo = paOmezeni.Navestidlo && !paOmezeni.Navestidlo->Oznaceni.empty()
                                       ? " " + paOmezeni.Navestidlo->Oznaceni
                                       : "";
    const auto zrusit = [&](const std::string& paProc) {
        throw EChyba(FormatZpravy("Omezení rychlosti %i km/h v dopravně %s %s", paOmezeni.Rychlost,
                                  paOmezeni.Dopravna->Nazev.c_str(), paProc.c_str()));
    };
    if (paOmezeni.Navestidlo && paOmezeni.Navestidlo->Poloha == 0)
        zrusit("nelze spočítat: poloha návěstidla" + navestidlo + " není zadána.");
    if (paOmezeni.Vyhybka && *paOmezeni.Vyhybka == 0)
        zrusit("nelze spočítat: poloha poslední výhybky není zadána.");
    if (paSmerL ? paOmezeni.Do < paOmezeni.Od : paOmezeni.Do > paOmezeni.Od) {
        if (!paOmezeni.Vyhybka)
            zrusit("končí dřív, než začíná: návěstidlo" + navestidlo + " leží za místem zastavení.");
        if (paOmezeni.Navestidlo)
            zrusit("končí dřív, než začíná: poslední výhybka leží před návěstidlem" + navestidlo + ".");
        zrusit("končí dřív, než začíná: poslední výhybka leží před místem zastavení.");
    }
    RDuvodOmezeni duvod;
    duvod.Druh = EDuvodOmezeni::Dopravna;
    duvod.Rychlost = paOmezeni.Rychlost;
    duvod.Poloha = paOmezeni.Od;
    duvod.Platnost = paOmezeni.Do;
    duvod.DelkaVlaku = paOmezeni.DelkaVlaku;
    duvod.Dopravna = paOmezeni.Dopravna;
    duvod.Smer = paOmezeni.Smer;
    duvod.Kolej = paOmezeni.Kolej;
    duvod.TratovaKolej = paOmezeni.TratovaKolej;
    duvod.TratovaKolej2 = paOmezeni.TratovaKolej2;
    duvod.Vyhybka = paOmezeni.Vyhybka.value_or(0);
    OmezitRychlost(paUseky, paOmezeni.Rychlost, paOmezeni.Od, paOmezeni.Do, paCasovane, &duvod);
}

void TVypocet::OmezitRychlost(RUsekArray& paUseky, std::int32_t paRychlost, double paOd, double paDo,
                              const RPolohyCasovani& paCasovane, const RDuvodOmezeni* paDuvod) {
    const double r = paRychlost;
    const bool rostouci = paOd < paDo;
    const bool klesajici = paOd > paDo;
    // a lies before b in the direction of the restriction.
    const auto pred = [&](double a, double b) { return (rostouci && a < b) || (klesajici && a > b); };
    const auto u = [&paUseky](long long i) -> RUsek& { return Prvek(paUseky, i); };
    const auto pocet = [&paUseky] { return static_cast<long long>(paUseky.size()); };
    const auto drzi = [&](long long k) {
        return DrziCasovanyBod(paUseky, static_cast<size_t>(k), paCasovane);
    };
    const long long n = pocet();

    long long i = -1;
    bool odKonce = false;
    for (long long k = 0; k < n && i < 0; ++k)
        if (u(k).Konec == paDo) {
            i = k;
            odKonce = true;
        }
    for (long long k = 0; k < n && i < 0; ++k)
        if (u(k).Zacatek == paOd)
            i = k;
    if (i < 0)
        throw EChyba("Nepodařilo se najít odpovídající úsek!");

    // Pieces kept apart by timed points inside the stretch; their boundaries are joined at the end.
    long long kusu = 0;
    if (!odKonce) {
        const long long prvni = i;
        for (;;) {
            while (pred(u(i).Konec, paDo) && i + 1 < pocet() && !drzi(i)) {
                RUsek& dalsi = u(i + 1);
                RUsek& s = u(i);
                PripojitCasti(s, dalsi);
                DuvodNizsiho(s, dalsi);
                s.VystupniRychlost = dalsi.VystupniRychlost;
                s.Konec = dalsi.Konec;
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, dalsi.NejvyssiRychlost);
                paUseky.erase(paUseky.begin() + i + 1);
            }
            if (!pred(u(i).Konec, paDo)) {
                const RUsek kopieI = u(i);
                paUseky.insert(paUseky.begin() + i + 1, kopieI);
                RUsek& s = u(i);
                RUsek& kopie = u(i + 1);
                kopie.Zacatek = paDo;
                kopie.Sklon = s.Sklon;
                s.Konec = paDo;
                DuvodOmezeni(s, r, paDuvod);
                s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
                s.VystupniRychlost = std::min(kopie.NejvyssiRychlost, r);
                kopie.VstupniRychlost = s.NejvyssiRychlost;
                break;
            }
            RUsek& s = u(i);
            DuvodOmezeni(s, r, paDuvod);
            s.NejvyssiRychlost = std::min(s.NejvyssiRychlost, r);
            if (i + 1 == pocet()) {
                // Past the end of the run: the restriction ends with the run.
                s.VystupniRychlost = std::min(s.VystupniRychlost, s.NejvyssiRychlost);
                break;
            }
            ++i;
            ++kusu;
        }
        if (prvni > 0) {
            RUsek& p = u(prvni - 1);
            RUsek& s = u(prvni);
            if (p.NejvyssiRychlost > s.NejvyssiRychlost) {
                const double v = std::min(s.NejvyssiRychlost, p.VystupniRychlost);
                p.VystupniRychlost = v;
                s.VstupniRychlost = v;
            } else {
                const double v = std::min(p.NejvyssiRychlost, p.VystupniRychlost);
                s.VstupniRychlost = v;
                p.VystupniRychlost = v;
            }
        }
        for (long long k = prvni; k < prvni + kusu; ++k)
            SpojitKusy(u(k), u(k + 1));
        return;
    }

    for (;;) {
        while (i > 0 && pred(paOd, u(i).Zacatek) && !drzi(i - 1)) {
            RUsek& p = u(i - 1);
            const RUsek& s = u(i);
            PripojitCasti(p, s);
            DuvodNizsiho(p, s);
            p.VystupniRychlost = s.VystupniRychlost;
            p.Konec = s.Konec;
            p.NejvyssiRychlost = std::min(p.NejvyssiRychlost, s.NejvyssiRychlost);
            paUseky.erase(paUseky.begin() + i);
            --i;
        }
        if (!(i > 0 && pred(paOd, u(i).Zacatek)))
            break;
        RUsek& s = u(i);
        DuvodOmezeni(s, r, paDuvod);
        s.NejvyssiRychlost = std::min(r, s.NejvyssiRychlost);
        s.VystupniRychlost = std::min(r, s.VystupniRychlost);
        --i;
        ++kusu;
    }
    const RUsek kopieI = u(i);
    paUseky.insert(paUseky.begin() + i + 1, kopieI);
    ++i;
    RUsek& p = u(i - 1);
    RUsek& kopie = u(i);
    kopie.Zacatek = paOd;
    kopie.Sklon = p.Sklon;
    p.Konec = paOd;
    DuvodOmezeni(kopie, r, paDuvod);
    kopie.NejvyssiRychlost = std::min(r, p.NejvyssiRychlost);
    kopie.VstupniRychlost = kopie.NejvyssiRychlost;
    kopie.VystupniRychlost = std::min(r, kopie.VystupniRychlost);
    p.VystupniRychlost = kopie.VstupniRychlost;
    const long long posledni = i + kusu;
    if (posledni + 1 < pocet()) {
        RUsek& s = u(posledni);
        RUsek& dalsi = u(posledni + 1);
        if (s.NejvyssiRychlost > dalsi.NejvyssiRychlost) {
            const double v = std::min(dalsi.NejvyssiRychlost, s.VystupniRychlost);
            s.VystupniRychlost = v;
            dalsi.VstupniRychlost = v;
        } else {
            const double v = std::min(s.NejvyssiRychlost, s.VystupniRychlost);
            dalsi.VstupniRychlost = v;
            s.VystupniRychlost = v;
        }
    }
    for (long long k = i; k < posledni; ++k)
        SpojitKusy(u(k), u(k + 1));
}

void TVypocet::VlozitSklonovnik(RUsekArray& paUseky, const TSklonovnik& paSklonovnik, bool paSmerL) const {
    const double polovina = S().DelkaVlaku / 2000.0;
    const double x = paSmerL ? paSklonovnik.Poloha + polovina : paSklonovnik.Poloha - polovina;
    const int n = static_cast<int>(paUseky.size());
    int b = 0;
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? x > paUseky[static_cast<size_t>(i)].Zacatek
                    : x < paUseky[static_cast<size_t>(i)].Zacatek) {
            b = i;
            break;
        }
    paUseky.emplace_back();
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        paUseky[c] = paUseky[c - 1];
        paUseky[c].Sklon = paSklonovnik.Sklon;
    }
    RUsek& pred = paUseky[static_cast<size_t>(b)];
    RUsek& za = paUseky[static_cast<size_t>(b) + 1];
    za.Zacatek = x;
    pred.Konec = x;
    za.VstupniRychlost = za.NejvyssiRychlost;
    pred.VystupniRychlost = za.NejvyssiRychlost;
}

RUsekArray TVypocet::RozdelitCestu(RJizdniRad& paJizdniRad, std::vector<bool>& paCasovane) const {
    const std::vector<RDopravnaCesty>& P = S().Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = S().Cesta.Useky;
    const bool smerL = SmerL();
    paCasovane.resize(paJizdniRad.size(), false);
    // The row of a point of the route gets its timing position and takes part in the timing.
    // Rows are found as NajitZaznam finds them, through an index of the first row of a position.
    const TPrvniZaznamy radky(paJizdniRad, [](const RZaznamCasu& z) { return z.Poloha; });
    const auto casovat = [&](double paPoloha, double paPolohaZastaveni) -> size_t {
        const int r = radky.Najit(paPoloha);
        if (r == -1)
            throw EChyba("Index nenalezen.");
        paCasovane[static_cast<size_t>(r)] = true;
        paJizdniRad[static_cast<size_t>(r)].PolohaZastaveni = paPolohaZastaveni;
        return static_cast<size_t>(r);
    };

    RUsekArray useky(1);
    if (!dynamic_cast<const TStanice*>(P.front().Dopravna))
        throw EChyba("Chybně zadaná počáteční dopravna!");
    useky[0].Zacatek = Konecna(PolohaZastaveniDopravny(P.front().Dopravna, P.front().Kolej, smerL));
    paJizdniRad[casovat(P.front().Dopravna->Poloha, useky[0].Zacatek)].Odjezd = 0;

    if (!dynamic_cast<const TStanice*>(P.back().Dopravna))
        throw EChyba("Chybně zadaná koncová dopravna!");
    useky[0].Konec = Konecna(PolohaZastaveniDopravny(P.back().Dopravna, P.back().Kolej, smerL));
    casovat(P.back().Dopravna->Poloha, useky[0].Konec);

    // The line speed at the start: the first marker of the first section, when it is a speed board.
    std::int32_t e = 160;
    const TRychlostnik* prvniRychlostnik = nullptr;
    const std::vector<TUrcujiciVlastnostiTrati*> prvni = NavestiVeSmeru(KolejUseku(U.front()), smerL);
    if (!prvni.empty())
        if (const auto* rychlostnik = dynamic_cast<const TRychlostnik*>(prvni.front())) {
            e = rychlostnik->Rychlost;
            prvniRychlostnik = rychlostnik;
        }
    const std::int32_t st = S().StanovenaRychlost;
    useky[0].NejvyssiRychlost = std::min(st, e);
    useky[0].Duvod.Rychlost = std::min(st, e);
    if (prvniRychlostnik && e < st) {
        useky[0].Duvod.Druh = EDuvodOmezeni::Rychlostnik;
        useky[0].Duvod.Poloha = prvniRychlostnik->Poloha;
        useky[0].Duvod.Platnost = prvniRychlostnik->Poloha;
    }
    useky[0].VstupniRychlost = std::min({e, st, S().PocatecniRychlost});
    useky[0].VystupniRychlost = std::min({e, st, S().KoncovaRychlost});
    useky[0].Sklon = 0;

    int f = 0;
    for (size_t g = 0; g < U.size(); ++g) {
        if (g > 0) {
            const TDopravna* d = P[g].Dopravna;
            const double x = Konecna(PolohaZastaveniDopravny(d, P[g].Kolej, smerL));
            const bool s = Zastavuje(d->Nazev);
            RozdelitUsek(useky, f, s, x);
            RZaznamCasu& radek = paJizdniRad[casovat(d->Poloha, x)];
            if (s)
                radek.Odjezd = dynamic_cast<const TStanice*>(d) ? S().PobytStanice : S().PobytZastavka;
            ++f;
        }
        const TTratovyUsek* usek = U[g].Usek;
        if (S().Osobni && !usek->Zastavky.JePrazdny()) {
            std::vector<TZastavka*> zastavky = usek->Zastavky.Prvky();
            if (!smerL)
                std::reverse(zastavky.begin(), zastavky.end());
            for (const TZastavka* z : zastavky) {
                if (!Zastavuje(z->Nazev))
                    continue;
                const double x = Konecna(PolohaZastaveniZastavky(z, U[g].Kolej, smerL));
                RozdelitUsek(useky, f, true, x);
                const size_t r = casovat(z->Poloha, x);
                // A halt on the first or the last row is timed as a point passed.
                if (r > 0 && r + 1 < paJizdniRad.size())
                    paJizdniRad[r].Odjezd = S().PobytZastavka;
                ++f;
            }
        }
    }
    return useky;
}

RPolohyCasovani TVypocet::PolohyCasovani(const RJizdniRad& paJizdniRad, const std::vector<bool>& paCasovane) {
    RPolohyCasovani polohy;
    for (size_t i = 0; i < paJizdniRad.size() && i < paCasovane.size(); ++i)
        if (paCasovane[i])
            polohy.push_back(paJizdniRad[i].PolohaZastaveni);
    return polohy;
}

void TVypocet::PolozitOmezeni(RUsekArray& paUseky, const RPolohyCasovani& paPolohy) const {
    const std::vector<RDopravnaCesty>& P = S().Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = S().Cesta.Useky;
    const bool smerL = SmerL();
    const double delka = S().DelkaVlaku / 1000.0;
    const size_t n = U.size();

    // The boards in running order, laid all at once (or one at a time where the batch cannot be
    // used, with the same result).
    std::vector<const TRychlostnik*> rychlostniky;
    for (const RUsekCesty& ru : U) {
        const TTratovyUsek& usek = *ru.Usek;
        for (const TUrcujiciVlastnostiTrati* m : NavestiVeSmeru(KolejUseku(ru), smerL)) {
            const auto* rychlostnik = dynamic_cast<const TRychlostnik*>(m);
            if (!rychlostnik)
                continue;
            Konecna(rychlostnik->Poloha);
            const bool uvnitr = smerL ? rychlostnik->Poloha > usek.PocatecniDopravna->Poloha
                                      : rychlostnik->Poloha < usek.KoncovaDopravna->Poloha;
            if (uvnitr)
                rychlostniky.push_back(rychlostnik);
        }
    }
    if (ZacatkyVeSmeru(paUseky, smerL)) {
        std::vector<RVkladanyRychlostnik> r;
        r.reserve(rychlostniky.size());
        for (const TRychlostnik* m : rychlostniky)
            r.push_back({m->Poloha, m->Rychlost});
        VlozitRychlostnikyNaraz(paUseky, r, smerL, S().StanovenaRychlost, S().DelkaVlaku);
    } else {
        for (const TRychlostnik* m : rychlostniky)
            VlozitRychlostnik(paUseky, *m, smerL);
    }

    // Restrictions through junctions and stations; 0 (not set) and 160 and more impose nothing.
    const auto omezuje = [](std::int32_t r) { return 0 < r && r < 160; };
    for (size_t g = 0; g <= n; ++g) {
        const TDopravna* d = P[g].Dopravna;
        if (const auto* o = dynamic_cast<const TOdbocka*>(d)) {
            if (g == 0 || g == n)
                continue;
            const TTratovaKolej* prichozi = &KolejUseku(U[g - 1]);
            const TTratovaKolej* odchozi = &KolejUseku(U[g]);
            const long long nL = static_cast<long long>(o->KolejeL.size());
            const long long nS = static_cast<long long>(o->KolejeS.size());
            if (smerL) {
                const int m = o->NajitKolej(o->KolejeL, prichozi);
                const int v = o->NajitKolej(o->KolejeS, odchozi);
                const std::int32_t r = Prvek(Prvek(o->Rychlosti, m), v);
                if (omezuje(r)) {
                    const TKryjiciDopravnu* navestidlo = Prvek(o->KolejeL, m)->NavestidloL.get();
                    const double vyhybka = Prvek(Prvek(o->Vyhybky, m), v);
                    OmezitRychlostDopravny(paUseky,
                                           {o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka + delka),
                                            navestidlo, vyhybka, ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej,
                                            U[g].Kolej, delka},
                                           smerL, paPolohy);
                }
            } else {
                const int m = o->NajitKolej(o->KolejeS, prichozi);
                const int v = o->NajitKolej(o->KolejeL, odchozi);
                const std::int32_t r = Prvek(Prvek(o->Rychlosti, nL + m), nS + v);
                if (omezuje(r)) {
                    const TKryjiciDopravnu* navestidlo = Prvek(o->KolejeS, m)->NavestidloS.get();
                    const double vyhybka = Prvek(Prvek(o->Vyhybky, nL + m), nS + v);
                    OmezitRychlostDopravny(paUseky,
                                           {o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka - delka),
                                            navestidlo, vyhybka, ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej,
                                            U[g].Kolej, delka},
                                           smerL, paPolohy);
                }
            }
        } else if (const auto* s = dynamic_cast<const TStanice*>(d)) {
            const std::int32_t K = P[g].Kolej;
            const double z = PolohaZastaveniDopravny(s, K, smerL);
            if (g > 0) {
                const TTratovaKolej* prichozi = &KolejUseku(U[g - 1]);
                const TTratovaKolejArray& strana = smerL ? s->KolejeL : s->KolejeS;
                const int m = s->NajitKolej(strana, prichozi);
                const std::int32_t r = Prvek(Prvek(smerL ? s->RychlostiL : s->RychlostiS, K), m);
                const TKryjiciDopravnu& navestidlo =
                    smerL ? *Prvek(strana, m)->NavestidloL : *Prvek(strana, m)->NavestidloS;
                if (omezuje(r))
                    OmezitRychlostDopravny(paUseky,
                                           {s, r, Konecna(navestidlo.Poloha), z, &navestidlo, std::nullopt,
                                            ESmerOmezeni::Vjezd, K, U[g - 1].Kolej, 0, 0},
                                           smerL, paPolohy);
            }
            if (g < n) {
                const TTratovaKolej* odchozi = &KolejUseku(U[g]);
                const TTratovaKolejArray& strana = smerL ? s->KolejeS : s->KolejeL;
                const int m = s->NajitKolej(strana, odchozi);
                const std::int32_t r = Prvek(Prvek(smerL ? s->RychlostiS : s->RychlostiL, K), m);
                if (omezuje(r)) {
                    const double vyhybka = Prvek(Prvek(smerL ? s->VyhybkyS : s->VyhybkyL, K), m);
                    OmezitRychlostDopravny(paUseky,
                                           {s, r, z, Konecna(smerL ? vyhybka + delka : vyhybka - delka),
                                            nullptr, vyhybka, ESmerOmezeni::Odjezd, K, U[g].Kolej, 0, delka},
                                           smerL, paPolohy);
                }
            }
        }
    }

    const double zacatek = paUseky.front().Zacatek;
    std::vector<const TSklonovnik*> sklonovniky;
    for (const RUsekCesty& ru : U) {
        for (const TUrcujiciVlastnostiTrati* m : NavestiVeSmeru(KolejUseku(ru), smerL)) {
            const auto* sklonovnik = dynamic_cast<const TSklonovnik*>(m);
            if (!sklonovnik)
                continue;
            Konecna(sklonovnik->Poloha);
            if (smerL ? sklonovnik->Poloha >= zacatek : sklonovnik->Poloha <= zacatek)
                sklonovniky.push_back(sklonovnik);
        }
    }
    if (ZacatkyVeSmeru(paUseky, smerL)) {
        std::vector<RVkladanySklonovnik> k;
        k.reserve(sklonovniky.size());
        for (const TSklonovnik* m : sklonovniky)
            k.push_back({m->Poloha, m->Sklon});
        VlozitSklonovnikyNaraz(paUseky, k, smerL, S().DelkaVlaku);
    } else {
        for (const TSklonovnik* m : sklonovniky)
            VlozitSklonovnik(paUseky, *m, smerL);
    }
}

void TVypocet::NormativniPruchod(RUsekArray& paUseky) const {
    bool omezen = false;
    for (size_t g = 0; g < paUseky.size(); ++g) {
        RUsek& u = paUseky[g];
        if (g > 0 && omezen)
            u.VstupniRychlost = paUseky[g - 1].VystupniRychlost;
        const double v = MaximalniRychlost(u.Sklon, S().Vaha);
        omezen = v < u.NejvyssiRychlost;
        if (!omezen)
            continue;
        u.Duvod = DuvodNormativu(u.Sklon, static_cast<std::int32_t>(v));
        u.VystupniRychlost = std::min(u.VystupniRychlost, v);
        if (u.VstupniRychlost == u.VystupniRychlost && u.VstupniRychlost > 0)
            u.NejvyssiRychlost = u.VystupniRychlost;
        else if (u.NejvyssiRychlost > u.VstupniRychlost && u.NejvyssiRychlost > u.VystupniRychlost) {
            u.NejvyssiRychlost = std::max(u.VystupniRychlost, u.VstupniRychlost);
            // From a stop to a stop no speed is left over: the train may run at the normative speed.
            if (u.NejvyssiRychlost == 0 && v > 0)
                u.NejvyssiRychlost = v;
        }
    }
}

void TVypocet::ZpetnyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy) const {
    // A merged segment is only marked and the array compacted once at the end: every segment not
    // yet visited lies before g, so the marks never shift what the pass reads.
    TCasovaneHranice hranice(paUseky, paPolohy);
    TSlucovani slucovani(paUseky);
    long long g = static_cast<long long>(paUseky.size()) - 1;
    while (g >= 0) {
        RUsek& u = paUseky[static_cast<size_t>(g)];
        if (u.VystupniRychlost >= u.NejvyssiRychlost) {
            --g;
            continue;
        }
        const double d = S().Zpomaleni + u.Sklon / 100.0;
        if (Delka(u) >= DrahaBrzdeni(u.VstupniRychlost, u.VystupniRychlost, d)) {
            --g;
            continue;
        }
        u.NejvyssiRychlost = DosazenaRychlost(u.VystupniRychlost, d, Delka(u));
        u.VstupniRychlost = std::min(u.VstupniRychlost, u.NejvyssiRychlost);
        if (g == 0)
            break;
        RUsek& p = paUseky[static_cast<size_t>(g) - 1];
        const double a = S().Zrychleni - p.Sklon / 100.0;
        if (Delka(p) < DrahaZrychleni(p.VstupniRychlost, p.NejvyssiRychlost, a) &&
            u.VstupniRychlost < p.NejvyssiRychlost && p.Sklon == u.Sklon && !hranice.Drzi(p, u)) {
            hranice.Sloucit(p, u);
            PripojitCasti(p, u);
            p.VystupniRychlost = u.VystupniRychlost;
            p.Konec = u.Konec;
            slucovani.Vypustit(static_cast<size_t>(g));
            g -= 2;
        } else {
            p.VystupniRychlost = u.VstupniRychlost;
            --g;
        }
    }
}

void TVypocet::DoprednyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy) const {
    // The segments between g and j are merged away (marked, compacted once at the end); j is the
    // next one the pass has not touched.
    TCasovaneHranice hranice(paUseky, paPolohy);
    TSlucovani slucovani(paUseky);
    const size_t pocet = paUseky.size();
    size_t g = 0;
    size_t j = 1;
    const auto dalsi = [&] {
        g = j;
        j = g + 1;
    };
    while (g < pocet) {
        RUsek& u = paUseky[g];
        if (u.VstupniRychlost >= u.NejvyssiRychlost) {
            dalsi();
            continue;
        }
        const double a = S().Zrychleni - u.Sklon / 100.0;
        if (Delka(u) >= DrahaZrychleni(u.VstupniRychlost, u.NejvyssiRychlost, a)) {
            dalsi();
            continue;
        }
        u.NejvyssiRychlost = DosazenaRychlost(u.VstupniRychlost, a, Delka(u));
        u.VystupniRychlost = std::min(u.VystupniRychlost, u.NejvyssiRychlost);
        if (j >= pocet)
            break;
        RUsek& n = paUseky[j];
        const double d = S().Zpomaleni + n.Sklon / 100.0;
        if (Delka(n) < DrahaBrzdeni(n.VstupniRychlost, n.NejvyssiRychlost, d) &&
            u.VystupniRychlost < n.NejvyssiRychlost && u.Sklon == n.Sklon && !hranice.Drzi(u, n)) {
            hranice.Sloucit(u, n);
            PripojitCasti(u, n);
            u.VystupniRychlost = n.VystupniRychlost;
            u.Konec = n.Konec;
            slucovani.Vypustit(j);
            ++j;
        } else {
            n.VstupniRychlost = u.VystupniRychlost;
            dalsi();
        }
    }
}

void TVypocet::CasovyPruchod(const RUsekArray& paUseky, RJizdniRad& paJizdniRad,
                             const std::vector<bool>& paCasovane) const {
    if (paUseky.empty() || paJizdniRad.empty())
        return;
    const bool smerL = SmerL();
    const size_t posledni = paJizdniRad.size() - 1;
    // Only the rows this run times take part: the others keep PolohaZastaveni 0 and must not be
    // taken for a point at km 0.
    const TPrvniZaznamy casovane(
        paJizdniRad, [](const RZaznamCasu& z) { return z.PolohaZastaveni; },
        [&paCasovane](size_t i) { return i < paCasovane.size() && paCasovane[i]; });
    // The row where the run ends. Segments of no length may follow the one that reaches it (a
    // speed board right at the last timing position), and that one must not give the last station
    // a departure.
    const int radekKonce = casovane.Najit(paUseky.back().Konec);
    std::int64_t T = 0;
    double s0 = paUseky.front().Zacatek;
    for (size_t g = 0; g < paUseky.size(); ++g) {
        const RUsek& u = paUseky[g];
        if (casovane.Najit(u.Zacatek) != -1)
            s0 = u.Zacatek;
        T = Secist(T, DobaJizdyUseku(u));
        const int ri = casovane.Najit(u.Konec);
        if (ri == -1)
            continue;
        const size_t r = static_cast<size_t>(ri);
        if ((smerL && r == 0) || (!smerL && r == posledni))
            continue;
        const int r0 = casovane.Najit(s0);
        if (r0 == -1)
            throw EChyba("Index nenalezen.");
        // A stretch that ends where it began arrives nowhere new: a rising speed board whose cut
        // the train length moves exactly onto a timed point leaves a segment of no length there,
        // and timing that point again would add its departure to itself.
        if (static_cast<size_t>(r0) == r)
            continue;
        RZaznamCasu& radek = paJizdniRad[r];
        radek.Prijezd =
            Secist(paJizdniRad[static_cast<size_t>(r0)].Odjezd, ZaokrouhlitCas(static_cast<std::int32_t>(T)));
        const bool konec =
            g + 1 == paUseky.size() || ri == radekKonce || (smerL && r == posledni) || (!smerL && r == 0);
        if (!konec)
            radek.Odjezd = radek.Odjezd == -1 ? radek.Prijezd : Secist(radek.Odjezd, radek.Prijezd);
        T = 0;
    }
}
