#include "computation/clVypocet.h"

#include "computation/clCasovaneHranice.h"
#include "computation/clCesta.h"
#include "computation/clDruhObjektu.h"
#include "computation/clIndexPoloh.h"
#include "computation/clOmezovani.h"
#include "computation/clPlochaTabulka.h"
#include "computation/clUsekyBehu.h"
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
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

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

// The objects of a model list in running order (first to last when paOdZacatku), without a copy.
template <class T, class F> void ProjitSeznam(const TObousmernySeznam& paSeznam, bool paOdZacatku, F paKrok) {
    if (paOdZacatku) {
        for (const TPrvekSeznamu* p = paSeznam.PrvniPrvek; p; p = p->Dalsi)
            paKrok(static_cast<const T*>(p->Data));
        return;
    }
    const TPrvekSeznamu* p = paSeznam.PrvniPrvek;
    while (p && p->Dalsi)
        p = p->Dalsi;
    for (; p; p = p->Predchozi)
        paKrok(static_cast<const T*>(p->Data));
}

// Speed boards and gradient posts of a track, in the direction of travel.
template <class F> void NavestiVeSmeru(const TTratovaKolej& paKolej, bool paSmerL, F paKrok) {
    ProjitSeznam<TUrcujiciVlastnostiTrati>((paSmerL ? paKolej.NavestiL : paKolej.NavestiS).Seznam, paSmerL,
                                           paKrok);
}

double Delka(const RUsekBehu& paUsek) {
    return std::fabs(paUsek.Konec - paUsek.Zacatek) * 1000;
}

// Sums of whole seconds, checked instead of overflowing.
std::int32_t Secist(std::int64_t a, std::int64_t b) {
    const std::int64_t s = a + b;
    if (s < std::numeric_limits<std::int32_t>::min() || s > std::numeric_limits<std::int32_t>::max())
        throw EChyba("Aritmetické přetečení.");
    return static_cast<std::int32_t>(s);
}

void ZrusitNeznamyDruh() {
    throw EChyba("Neznámý druh dopravny.");
}

// Segments merged away by a pass, removed in one sweep when it ends, also when it fails.
class TSlucovani {
public:
    explicit TSlucovani(std::vector<RUsekBehu>& paUseky) : Useky(paUseky) {}
    ~TSlucovani() {
        if (Vypustene.empty())
            return;
        size_t w = 0;
        for (size_t i = 0; i < Useky.size(); ++i)
            if (!Vypustene[i]) {
                if (w != i)
                    Useky[w] = Useky[i];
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
    std::vector<RUsekBehu>& Useky;
    std::vector<bool> Vypustene;
};

// Runs paFaze on the segments of paUseky as the run holds them, and gives them back as RUsek,
// also as a failure left them.
template <class F> void NaUsecichBehu(RUsekArray& paUseky, F paFaze) {
    TUsekyBehu b(paUseky);
    try {
        paFaze(b);
    } catch (...) {
        paUseky = b.Vysledek();
        throw;
    }
    paUseky = b.Vysledek();
}

// Cuts segment i at paPoloha; a stop there when paZastavuje.
void RozdelitUsekBehu(TUsekyBehu& paUseky, int i, bool paZastavuje, double paPoloha) {
    RUsekBehu& u = Prvek(paUseky.U, i);
    RUsekBehu novy = u;
    paUseky.Osamostatnit(novy);
    novy.Zacatek = paPoloha;
    novy.VstupniRychlost = paZastavuje ? 0 : u.NejvyssiRychlost;
    u.Konec = paPoloha;
    u.VystupniRychlost = paZastavuje ? 0 : u.NejvyssiRychlost;
    paUseky.U.insert(paUseky.U.begin() + i + 1, novy);
}

// One board at a time: every segment from it on is copied one place on and gets its limit.
void VlozitRychlostnikBehu(TUsekyBehu& paUseky, double p, std::int32_t paRychlost, std::int32_t paStanovena,
                           std::int32_t paDelkaVlaku, bool paSmerL) {
    std::vector<RUsekBehu>& useky = paUseky.U;
    const double r = paRychlost;
    const double r2 = std::min<double>(paStanovena, paRychlost);
    const int n = static_cast<int>(useky.size());
    int b = 0;
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? useky[static_cast<size_t>(i)].Zacatek < p : useky[static_cast<size_t>(i)].Zacatek > p) {
            b = i;
            break;
        }
    // A higher limit counts only once the whole train has passed the board; the reason says so.
    RDuvodOmezeni duvod;
    duvod.Rychlost = static_cast<std::int32_t>(r2);
    if (paRychlost < paStanovena)
        duvod.Druh = EDuvodOmezeni::Rychlostnik;
    duvod.Poloha = p;
    duvod.Platnost = p;
    if (!(useky[static_cast<size_t>(b)].NejvyssiRychlost > r2) && paDelkaVlaku != 0) {
        duvod.DelkaVlaku = paDelkaVlaku / 1000.0;
        duvod.Platnost = paSmerL ? p + duvod.DelkaVlaku : p - duvod.DelkaVlaku;
    }
    const std::uint32_t d = paUseky.PridatDuvod(duvod);

    // Every segment from the board on gets its limit; a stop keeps its zero entry speed.
    useky.emplace_back();
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        useky[c] = useky[c - 1];
        RUsekBehu& kopie = useky[c];
        const double stara = kopie.NejvyssiRychlost;
        kopie.NejvyssiRychlost = r2;
        kopie.Duvod = d;
        kopie.VstupniRychlost = kopie.VstupniRychlost == stara ? r2 : std::min(kopie.VstupniRychlost, r);
        if (c + 1 < useky.size())
            kopie.VystupniRychlost = useky[c + 1].VstupniRychlost;
    }
    paUseky.Osamostatnit(useky[static_cast<size_t>(b) + 1]);

    RUsekBehu& pred = useky[static_cast<size_t>(b)];
    RUsekBehu& za = useky[static_cast<size_t>(b) + 1];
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
        const double delka = paDelkaVlaku / 1000.0;
        const double x = paSmerL ? p + delka : p - delka;
        pred.Konec = x;
        za.Zacatek = x;
    }
}

// One post at a time: every segment from the train's middle over it on gets its gradient.
void VlozitSklonovnikBehu(TUsekyBehu& paUseky, double paPoloha, std::int32_t paSklon,
                          std::int32_t paDelkaVlaku, bool paSmerL) {
    std::vector<RUsekBehu>& useky = paUseky.U;
    const double polovina = paDelkaVlaku / 2000.0;
    const double x = paSmerL ? paPoloha + polovina : paPoloha - polovina;
    const int n = static_cast<int>(useky.size());
    int b = 0;
    for (int i = n - 1; i >= 0; --i)
        if (paSmerL ? x > useky[static_cast<size_t>(i)].Zacatek : x < useky[static_cast<size_t>(i)].Zacatek) {
            b = i;
            break;
        }
    useky.emplace_back();
    for (int i = n - 1; i >= b; --i) {
        const size_t c = static_cast<size_t>(i) + 1;
        useky[c] = useky[c - 1];
        useky[c].Sklon = paSklon;
    }
    paUseky.Osamostatnit(useky[static_cast<size_t>(b) + 1]);
    RUsekBehu& pred = useky[static_cast<size_t>(b)];
    RUsekBehu& za = useky[static_cast<size_t>(b) + 1];
    za.Zacatek = x;
    pred.Konec = x;
    za.VstupniRychlost = za.NejvyssiRychlost;
    pred.VystupniRychlost = za.NejvyssiRychlost;
}

} // namespace

TVypocet::TVypocet() = default;
TVypocet::~TVypocet() = default;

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
            // The kept reasons name points of this run's line, which may be freed before the
            // next run.
            if (V.UsekyBehu_)
                V.UsekyBehu_->ZapomenoutDuvody();
        }
    } behem{*this};
    ZastaveniBehem_ = TMnozinaNazvu(paSituace.Zastaveni);
    PripravitNormativ();
    Bezi_ = true;

    const TTrat* trat = paSituace.Trat ? paSituace.Trat : Main.Trat.get();
    if (!trat)
        throw EChyba("Cesta nepatří k žádné trati.");
    OveritCestu(*trat, paSituace.Cesta);

    std::vector<bool> casovane(paJizdniRad.size(), false);
    if (!UsekyBehu_)
        UsekyBehu_ = std::make_unique<TUsekyBehu>();
    TUsekyBehu& useky = *UsekyBehu_;
    useky.Vyprazdnit();
    RozdelitCestu(useky, paJizdniRad, casovane);
    const RPolohyCasovani polohy = PolohyCasovani(paJizdniRad, casovane);
    PolozitOmezeni(useky, polohy);
    for (const RUsekBehu& u : useky.U) {
        Konecna(u.Zacatek);
        Konecna(u.Konec);
    }
    NormativniPruchod(useky);
    // Both passes merge only; what the first leaves counted holds for the second.
    TCasovaneHranice hranice(useky.U, polohy);
    ZpetnyPruchod(useky, hranice);
    DoprednyPruchod(useky, hranice);
    CasovyPruchod(useky, paJizdniRad, casovane);
    if (paUseky)
        *paUseky = useky.Vysledek();
}

// The normative's speed for every gradient class of the train's weight, once per run; a class
// the table does not give is left to MaximalniRychlost and its message.
void TVypocet::PripravitNormativ() {
    NormativBehu_.fill(-1);
    const int sloupec = SloupecVahy(S().Vaha);
    if (sloupec < 0)
        return;
    for (std::int32_t sklon = -30; sklon <= 30; ++sklon) {
        const std::vector<std::int32_t>& radek =
            S().Normativ->Tabulka[static_cast<size_t>(TridaSklonu(sklon))];
        if (static_cast<size_t>(sloupec) < radek.size() && radek[static_cast<size_t>(sloupec)] >= 0)
            NormativBehu_[static_cast<size_t>(sklon + 30)] = radek[static_cast<size_t>(sloupec)];
    }
}

std::int32_t TVypocet::RychlostNormativu(std::int32_t paSklon) const {
    if (Bezi_ && paSklon >= -30 && paSklon <= 30) {
        const std::int32_t v = NormativBehu_[static_cast<size_t>(paSklon + 30)];
        if (v >= 0)
            return v;
    }
    return MaximalniRychlost(paSklon, S().Vaha);
}

double TVypocet::PolohaZastaveniDopravny(const TDopravna* paDopravna, std::int32_t paKolej,
                                         bool paSmerL) const {
    return PolohaZastaveniDopravny(paDopravna, paKolej, paSmerL, Zastavuje(paDopravna->Nazev));
}

double TVypocet::PolohaZastaveniDopravny(const TDopravna* paDopravna, std::int32_t paKolej, bool paSmerL,
                                         bool paZastavuje) const {
    const bool zastavuje = paZastavuje;
    const bool osobni = S().Osobni;
    if (JakoDopravna<TSRozvetvenim>(paDopravna)) {
        if (const auto* o = JakoDopravna<TOdbocka>(paDopravna)) {
            const TTratovaKolejArray& strana = paSmerL ? o->KolejeL : o->KolejeS;
            const TTratovaKolej* k = strana[KolejNaStrane(strana, paKolej)];
            return paSmerL ? k->NavestidloL->Poloha : k->NavestidloS->Poloha;
        }
        const auto* s = JakoDopravna<TStanice>(paDopravna);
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
    const auto* b = JakoDopravna<TBezRozvetveni>(paDopravna);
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
    return PolohaZastaveniZastavky(paZastavka, paKolej, paSmerL, Zastavuje(paZastavka->Nazev));
}

double TVypocet::PolohaZastaveniZastavky(const TZastavka* paZastavka, std::int32_t paKolej, bool paSmerL,
                                         bool paZastavuje) const {
    if (!(S().Osobni && paZastavuje))
        return -1;
    const TNastupiste* n = paZastavka->Nastupiste[paKolej];
    if (!n)
        throw EChyba(
            FormatZpravy("Zastávka %s nemá nástupiště u koleje %i!", paZastavka->Nazev.c_str(), paKolej));
    return paSmerL ? n->Konec - 0.01 : n->Zacatek + 0.01;
}

void TVypocet::RozdelitUsek(RUsekArray& paUseky, int i, bool paZastavuje, double paPoloha) {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) { RozdelitUsekBehu(b, i, paZastavuje, paPoloha); });
}

void TVypocet::VlozitRychlostnik(RUsekArray& paUseky, const TRychlostnik& paRychlostnik, bool paSmerL) const {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        VlozitRychlostnikBehu(b, paRychlostnik.Poloha, paRychlostnik.Rychlost, S().StanovenaRychlost,
                              S().DelkaVlaku, paSmerL);
    });
}

// A restriction through a station or junction needs its signal and its last switch, 0 meaning "not
// given", and must end after it begins in the direction of travel. Otherwise it would run from or
// to km 0 over the whole run, or backwards over the segments already cut; the user is told what
// to fill in.
RDuvodOmezeni TVypocet::OveritOmezeniDopravny(const ROmezeniDopravny& paOmezeni, bool paSmerL) {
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
    return duvod;
}

void TVypocet::OmezitRychlostDopravny(RUsekArray& paUseky, const ROmezeniDopravny& paOmezeni, bool paSmerL,
                                      const RPolohyCasovani& paCasovane) {
    const RDuvodOmezeni duvod = OveritOmezeniDopravny(paOmezeni, paSmerL);
    OmezitRychlost(paUseky, paOmezeni.Rychlost, paOmezeni.Od, paOmezeni.Do, paCasovane, &duvod);
}

void TVypocet::OmezitRychlost(RUsekArray& paUseky, std::int32_t paRychlost, double paOd, double paDo,
                              const RPolohyCasovani& paCasovane, const RDuvodOmezeni* paDuvod) {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        TOmezovani omezovani(b, paCasovane);
        omezovani.Omezit(paRychlost, paOd, paDo, paDuvod);
    });
}

void TVypocet::VlozitSklonovnik(RUsekArray& paUseky, const TSklonovnik& paSklonovnik, bool paSmerL) const {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        VlozitSklonovnikBehu(b, paSklonovnik.Poloha, paSklonovnik.Sklon, S().DelkaVlaku, paSmerL);
    });
}

RUsekArray TVypocet::RozdelitCestu(RJizdniRad& paJizdniRad, std::vector<bool>& paCasovane) const {
    TUsekyBehu useky;
    RozdelitCestu(useky, paJizdniRad, paCasovane);
    return useky.Vysledek();
}

void TVypocet::RozdelitCestu(TUsekyBehu& paUseky, RJizdniRad& paJizdniRad,
                             std::vector<bool>& paCasovane) const {
    const std::vector<RDopravnaCesty>& P = S().Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = S().Cesta.Useky;
    const bool smerL = SmerL();
    paCasovane.resize(paJizdniRad.size(), false);
    // The row of a point of the route gets its timing position and takes part in the timing.
    // Rows are found as NajitZaznam finds them, through an index of the first row of a position.
    std::vector<double> polohyRadku;
    polohyRadku.reserve(paJizdniRad.size());
    for (const RZaznamCasu& z : paJizdniRad)
        polohyRadku.push_back(z.Poloha);
    const TIndexPoloh radky(std::move(polohyRadku));
    // Several rows may share a position (two halts at one km): the element's own row is the one
    // of its name among them, so that a stop's times never land on a neighbour it passes.
    const auto casovat = [&](double paPoloha, const std::string& paNazev,
                             double paPolohaZastaveni) -> size_t {
        int r = radky.Najit(paPoloha);
        if (r == -1)
            throw EChyba("Index nenalezen.");
        for (size_t i = static_cast<size_t>(r); i < paJizdniRad.size() && paJizdniRad[i].Poloha == paPoloha;
             ++i)
            if (paJizdniRad[i].Nazev == paNazev) {
                r = static_cast<int>(i);
                break;
            }
        paCasovane[static_cast<size_t>(r)] = true;
        paJizdniRad[static_cast<size_t>(r)].PolohaZastaveni = paPolohaZastaveni;
        return static_cast<size_t>(r);
    };

    // The dwell of a stop: its own when the situation gives one, else the one of its kind.
    std::unordered_map<std::string_view, std::int32_t> pobyty;
    for (const RPobytMista& p : S().Pobyty)
        pobyty.emplace(p.Nazev, p.Pobyt);
    const auto pobyt = [&pobyty](const std::string& paNazev, std::int32_t paDruhu) {
        const auto it = pobyty.find(paNazev);
        return it == pobyty.end() ? paDruhu : it->second;
    };

    std::vector<RUsekBehu>& useky = paUseky.U;
    useky.assign(1, RUsekBehu{});
    useky.reserve(2 * P.size());
    if (!JakoDopravna<TStanice>(P.front().Dopravna))
        throw EChyba("Chybně zadaná počáteční dopravna!");
    useky[0].Zacatek = Konecna(PolohaZastaveniDopravny(P.front().Dopravna, P.front().Kolej, smerL));
    paJizdniRad[casovat(P.front().Dopravna->Poloha, P.front().Dopravna->Nazev, useky[0].Zacatek)].Odjezd = 0;

    if (!JakoDopravna<TStanice>(P.back().Dopravna))
        throw EChyba("Chybně zadaná koncová dopravna!");
    useky[0].Konec = Konecna(PolohaZastaveniDopravny(P.back().Dopravna, P.back().Kolej, smerL));
    casovat(P.back().Dopravna->Poloha, P.back().Dopravna->Nazev, useky[0].Konec);

    // The line speed at the start: the first marker of the first section, when it is a speed board.
    std::int32_t e = 160;
    const TRychlostnik* prvniRychlostnik = nullptr;
    const TUrcujiciVlastnostiTrati* prvni = nullptr;
    NavestiVeSmeru(KolejUseku(U.front()), smerL, [&](const TUrcujiciVlastnostiTrati* m) {
        if (!prvni)
            prvni = m;
    });
    if (prvni)
        if (const auto* rychlostnik = JakoNavest<TRychlostnik>(prvni)) {
            e = rychlostnik->Rychlost;
            prvniRychlostnik = rychlostnik;
        }
    const std::int32_t st = S().StanovenaRychlost;
    RDuvodOmezeni duvod;
    useky[0].NejvyssiRychlost = std::min(st, e);
    duvod.Rychlost = std::min(st, e);
    if (prvniRychlostnik && e < st) {
        duvod.Druh = EDuvodOmezeni::Rychlostnik;
        duvod.Poloha = prvniRychlostnik->Poloha;
        duvod.Platnost = prvniRychlostnik->Poloha;
    }
    useky[0].Duvod = paUseky.PridatDuvod(duvod);
    useky[0].VstupniRychlost = std::min({e, st, S().PocatecniRychlost});
    useky[0].VystupniRychlost = std::min({e, st, S().KoncovaRychlost});
    useky[0].Sklon = 0;

    int f = 0;
    for (size_t g = 0; g < U.size(); ++g) {
        if (g > 0) {
            const TDopravna* d = P[g].Dopravna;
            const bool s = Zastavuje(d->Nazev);
            const double x = Konecna(PolohaZastaveniDopravny(d, P[g].Kolej, smerL, s));
            RozdelitUsekBehu(paUseky, f, s, x);
            RZaznamCasu& radek = paJizdniRad[casovat(d->Poloha, d->Nazev, x)];
            if (s)
                radek.Odjezd =
                    pobyt(d->Nazev, JakoDopravna<TStanice>(d) ? S().PobytStanice : S().PobytZastavka);
            ++f;
        }
        const TTratovyUsek* usek = U[g].Usek;
        if (S().Osobni && !usek->Zastavky.JePrazdny()) {
            ProjitSeznam<TZastavka>(usek->Zastavky.Seznam, smerL, [&](const TZastavka* z) {
                if (!Zastavuje(z->Nazev))
                    return;
                const double x = Konecna(PolohaZastaveniZastavky(z, U[g].Kolej, smerL, true));
                RozdelitUsekBehu(paUseky, f, true, x);
                const size_t r = casovat(z->Poloha, z->Nazev, x);
                // A halt on the first or the last row is timed as a point passed.
                if (r > 0 && r + 1 < paJizdniRad.size())
                    paJizdniRad[r].Odjezd = pobyt(z->Nazev, S().PobytZastavka);
                ++f;
            });
        }
    }
}

RPolohyCasovani TVypocet::PolohyCasovani(const RJizdniRad& paJizdniRad, const std::vector<bool>& paCasovane) {
    RPolohyCasovani polohy;
    for (size_t i = 0; i < paJizdniRad.size() && i < paCasovane.size(); ++i)
        if (paCasovane[i])
            polohy.push_back(paJizdniRad[i].PolohaZastaveni);
    return polohy;
}

void TVypocet::PolozitOmezeni(RUsekArray& paUseky, const RPolohyCasovani& paPolohy) const {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) { PolozitOmezeni(b, paPolohy); });
}

void TVypocet::PolozitOmezeni(TUsekyBehu& paUseky, const RPolohyCasovani& paPolohy) const {
    const std::vector<RDopravnaCesty>& P = S().Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = S().Cesta.Useky;
    const bool smerL = SmerL();
    const double delka = S().DelkaVlaku / 1000.0;
    const size_t n = U.size();

    // The boards in running order, laid all at once (or one at a time where the batch cannot be
    // used, with the same result). The posts are gathered on the same walk and laid last.
    std::vector<RVkladanyRychlostnik> rychlostniky;
    std::vector<const TSklonovnik*> vsechnySklonovniky;
    for (const RUsekCesty& ru : U) {
        const TTratovyUsek& usek = *ru.Usek;
        NavestiVeSmeru(KolejUseku(ru), smerL, [&](const TUrcujiciVlastnostiTrati* m) {
            const auto* rychlostnik = JakoNavest<TRychlostnik>(m);
            if (!rychlostnik) {
                if (const auto* sklonovnik = JakoNavest<TSklonovnik>(m))
                    vsechnySklonovniky.push_back(sklonovnik);
                return;
            }
            Konecna(rychlostnik->Poloha);
            const bool uvnitr = smerL ? rychlostnik->Poloha > usek.PocatecniDopravna->Poloha
                                      : rychlostnik->Poloha < usek.KoncovaDopravna->Poloha;
            if (uvnitr)
                rychlostniky.push_back({rychlostnik->Poloha, rychlostnik->Rychlost});
        });
    }
    if (ZacatkyVeSmeru(paUseky.U, smerL)) {
        VlozitRychlostnikyNaraz(paUseky, rychlostniky, smerL, S().StanovenaRychlost, S().DelkaVlaku);
    } else {
        for (const RVkladanyRychlostnik& m : rychlostniky)
            VlozitRychlostnikBehu(paUseky, m.Poloha, m.Rychlost, S().StanovenaRychlost, S().DelkaVlaku,
                                  smerL);
    }

    // Restrictions through junctions and stations; 0 (not set) and 160 and more impose nothing.
    // The segments are held for restricting only once the first restriction comes.
    std::optional<TOmezovani> omezovani;
    const auto omezit = [&](const ROmezeniDopravny& paOmezeni) {
        const RDuvodOmezeni duvod = OveritOmezeniDopravny(paOmezeni, smerL);
        if (!omezovani)
            omezovani.emplace(paUseky, paPolohy);
        omezovani->Omezit(paOmezeni.Rychlost, paOmezeni.Od, paOmezeni.Do, &duvod);
    };
    const auto omezuje = [](std::int32_t r) { return 0 < r && r < 160; };
    for (size_t g = 0; g <= n; ++g) {
        const TDopravna* d = P[g].Dopravna;
        if (const auto* o = JakoDopravna<TOdbocka>(d)) {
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
                    omezit({o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka + delka), navestidlo, vyhybka,
                            ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej, U[g].Kolej, delka});
                }
            } else {
                const int m = o->NajitKolej(o->KolejeS, prichozi);
                const int v = o->NajitKolej(o->KolejeL, odchozi);
                const std::int32_t r = Prvek(Prvek(o->Rychlosti, nL + m), nS + v);
                if (omezuje(r)) {
                    const TKryjiciDopravnu* navestidlo = Prvek(o->KolejeS, m)->NavestidloS.get();
                    const double vyhybka = Prvek(Prvek(o->Vyhybky, nL + m), nS + v);
                    omezit({o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka - delka), navestidlo, vyhybka,
                            ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej, U[g].Kolej, delka});
                }
            }
        } else if (const auto* s = JakoDopravna<TStanice>(d)) {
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
                    omezit({s, r, Konecna(navestidlo.Poloha), z, &navestidlo, std::nullopt,
                            ESmerOmezeni::Vjezd, K, U[g - 1].Kolej, 0, 0});
            }
            if (g < n) {
                const TTratovaKolej* odchozi = &KolejUseku(U[g]);
                const TTratovaKolejArray& strana = smerL ? s->KolejeS : s->KolejeL;
                const int m = s->NajitKolej(strana, odchozi);
                const std::int32_t r = Prvek(Prvek(smerL ? s->RychlostiS : s->RychlostiL, K), m);
                if (omezuje(r)) {
                    const double vyhybka = Prvek(Prvek(smerL ? s->VyhybkyS : s->VyhybkyL, K), m);
                    omezit({s, r, z, Konecna(smerL ? vyhybka + delka : vyhybka - delka), nullptr, vyhybka,
                            ESmerOmezeni::Odjezd, K, U[g].Kolej, 0, delka});
                }
            }
        }
    }
    omezovani.reset();

    const double zacatek = paUseky.U.front().Zacatek;
    std::vector<RVkladanySklonovnik> sklonovniky;
    for (const TSklonovnik* sklonovnik : vsechnySklonovniky) {
        Konecna(sklonovnik->Poloha);
        if (smerL ? sklonovnik->Poloha >= zacatek : sklonovnik->Poloha <= zacatek)
            sklonovniky.push_back({sklonovnik->Poloha, sklonovnik->Sklon});
    }
    if (ZacatkyVeSmeru(paUseky.U, smerL)) {
        VlozitSklonovnikyNaraz(paUseky, sklonovniky, smerL, S().DelkaVlaku);
    } else {
        for (const RVkladanySklonovnik& m : sklonovniky)
            VlozitSklonovnikBehu(paUseky, m.Poloha, m.Sklon, S().DelkaVlaku, smerL);
    }
}

void TVypocet::NormativniPruchod(RUsekArray& paUseky) const {
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) { NormativniPruchod(b); });
}

void TVypocet::NormativniPruchod(TUsekyBehu& paUseky) const {
    // One reason per gradient class and speed: every segment the normative limits refers to it.
    struct RDuvodTridy {
        std::int32_t Sklon;
        std::int32_t Rychlost;
        std::uint32_t Duvod;
    };
    std::vector<RDuvodTridy> duvody;
    const auto duvodNormativu = [&](std::int32_t paSklon, std::int32_t paRychlost) {
        for (const RDuvodTridy& d : duvody)
            if (d.Sklon == paSklon && d.Rychlost == paRychlost)
                return d.Duvod;
        const std::uint32_t i = paUseky.PridatDuvod(DuvodNormativu(paSklon, paRychlost));
        duvody.push_back({paSklon, paRychlost, i});
        return i;
    };
    std::vector<RUsekBehu>& useky = paUseky.U;
    bool omezen = false;
    for (size_t g = 0; g < useky.size(); ++g) {
        RUsekBehu& u = useky[g];
        if (g > 0 && omezen)
            u.VstupniRychlost = useky[g - 1].VystupniRychlost;
        const double v = RychlostNormativu(u.Sklon);
        omezen = v < u.NejvyssiRychlost;
        if (!omezen)
            continue;
        u.Duvod = duvodNormativu(u.Sklon, static_cast<std::int32_t>(v));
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
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        TCasovaneHranice hranice(b.U, paPolohy);
        ZpetnyPruchod(b, hranice);
    });
}

void TVypocet::ZpetnyPruchod(TUsekyBehu& paUseky, TCasovaneHranice& paHranice) const {
    // A merged segment is only marked and the array compacted once at the end: every segment not
    // yet visited lies before g, so the marks never shift what the pass reads.
    std::vector<RUsekBehu>& useky = paUseky.U;
    TSlucovani slucovani(useky);
    long long g = static_cast<long long>(useky.size()) - 1;
    while (g >= 0) {
        RUsekBehu& u = useky[static_cast<size_t>(g)];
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
        RUsekBehu& p = useky[static_cast<size_t>(g) - 1];
        const double a = S().Zrychleni - p.Sklon / 100.0;
        if (Delka(p) < DrahaZrychleni(p.VstupniRychlost, p.NejvyssiRychlost, a) &&
            u.VstupniRychlost < p.NejvyssiRychlost && p.Sklon == u.Sklon && !paHranice.Drzi(p, u)) {
            paHranice.Sloucit(p, u);
            paUseky.PripojitCasti(p, u);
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
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        TCasovaneHranice hranice(b.U, paPolohy);
        DoprednyPruchod(b, hranice);
    });
}

void TVypocet::DoprednyPruchod(TUsekyBehu& paUseky, TCasovaneHranice& paHranice) const {
    // The segments between g and j are merged away (marked, compacted once at the end); j is the
    // next one the pass has not touched.
    std::vector<RUsekBehu>& useky = paUseky.U;
    TSlucovani slucovani(useky);
    const size_t pocet = useky.size();
    size_t g = 0;
    size_t j = 1;
    const auto dalsi = [&] {
        g = j;
        j = g + 1;
    };
    while (g < pocet) {
        RUsekBehu& u = useky[g];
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
        RUsekBehu& n = useky[j];
        const double d = S().Zpomaleni + n.Sklon / 100.0;
        if (Delka(n) < DrahaBrzdeni(n.VstupniRychlost, n.NejvyssiRychlost, d) &&
            u.VystupniRychlost < n.NejvyssiRychlost && u.Sklon == n.Sklon && !paHranice.Drzi(u, n)) {
            paHranice.Sloucit(u, n);
            paUseky.PripojitCasti(u, n);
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
    CasovyPruchod(TUsekyBehu(paUseky), paJizdniRad, paCasovane);
}

void TVypocet::CasovyPruchod(const TUsekyBehu& paUseky, RJizdniRad& paJizdniRad,
                             const std::vector<bool>& paCasovane) const {
    const std::vector<RUsekBehu>& useky = paUseky.U;
    if (useky.empty() || paJizdniRad.empty())
        return;
    const bool smerL = SmerL();
    const size_t posledni = paJizdniRad.size() - 1;
    // Only the rows this run times take part: the others keep PolohaZastaveni 0 and must not be
    // taken for a point at km 0.
    std::vector<double> polohyCasovanych;
    std::vector<int> radkyCasovanych;
    for (size_t i = 0; i < paJizdniRad.size() && i < paCasovane.size(); ++i)
        if (paCasovane[i]) {
            polohyCasovanych.push_back(paJizdniRad[i].PolohaZastaveni);
            radkyCasovanych.push_back(static_cast<int>(i));
        }
    const TIndexPoloh indexCasovanych(std::move(polohyCasovanych));
    const struct {
        const TIndexPoloh& Index;
        const std::vector<int>& Radky;
        int Najit(double paPoloha) const {
            const int k = Index.Najit(paPoloha);
            return k < 0 ? -1 : Radky[static_cast<size_t>(k)];
        }
    } casovane{indexCasovanych, radkyCasovanych};
    // The row where the run ends. Segments of no length may follow the one that reaches it (a
    // speed board right at the last timing position), and that one must not give the last station
    // a departure.
    const int radekKonce = casovane.Najit(useky.back().Konec);
    std::int64_t T = 0;
    // Where the stretch being timed began, and its row (-1: none). A segment starting where the
    // one before ended has the row of that end: the position is one under ==.
    int r0 = casovane.Najit(useky.front().Zacatek);
    int riPredchoziho = -1;
    for (size_t g = 0; g < useky.size(); ++g) {
        const RUsekBehu& u = useky[g];
        const int rz = g > 0 && u.Zacatek == useky[g - 1].Konec ? riPredchoziho : casovane.Najit(u.Zacatek);
        if (rz != -1)
            r0 = rz;
        T = Secist(T, DobaJizdyUseku(u.Zacatek, u.Konec, u.VstupniRychlost, u.VystupniRychlost,
                                     u.NejvyssiRychlost, u.Sklon));
        const int ri = casovane.Najit(u.Konec);
        riPredchoziho = ri;
        if (ri == -1)
            continue;
        const size_t r = static_cast<size_t>(ri);
        if ((smerL && r == 0) || (!smerL && r == posledni))
            continue;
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
            g + 1 == useky.size() || ri == radekKonce || (smerL && r == posledni) || (!smerL && r == 0);
        if (!konec)
            radek.Odjezd = radek.Odjezd == -1 ? radek.Prijezd : Secist(radek.Odjezd, radek.Prijezd);
        T = 0;
    }
    // Stops of one timing position (two halts at one km) are one stop of the train: a row behind
    // the first of its position takes that one's times instead of keeping its planned dwell.
    for (size_t k = 0; k < radkyCasovanych.size(); ++k) {
        const int prvni =
            casovane.Najit(paJizdniRad[static_cast<size_t>(radkyCasovanych[k])].PolohaZastaveni);
        if (prvni != -1 && prvni != radkyCasovanych[k]) {
            RZaznamCasu& radek = paJizdniRad[static_cast<size_t>(radkyCasovanych[k])];
            radek.Prijezd = paJizdniRad[static_cast<size_t>(prvni)].Prijezd;
            radek.Odjezd = paJizdniRad[static_cast<size_t>(prvni)].Odjezd;
        }
    }
}
