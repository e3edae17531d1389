#include "computation/clVypocet.h"

#include "computation/clCasovaneHranice.h"
#include "computation/clCesta.h"
#include "computation/clCteniTrati.h"
#include "computation/clDataCesty.h"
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

using cteni::KolejNaStrane;
using cteni::Konecna;
using cteni::Prvek;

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
            if (V.DataCesty_)
                V.DataCesty_->Vyprazdnit();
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
    // What the cutting and the limits read of the line, gathered once (clDataCesty.h).
    if (!DataCesty_)
        DataCesty_ = std::make_unique<RDataCesty>();
    RDataCesty& data = *DataCesty_;
    SebratDataCesty(data);
    RozdelitCestu(useky, data, paJizdniRad, casovane);
    const RPolohyCasovani polohy = PolohyCasovani(paJizdniRad, casovane);
    PolozitOmezeni(useky, data, polohy);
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
    return PolohaNaNastupisti(n, paSmerL);
}

double TVypocet::PolohaNaNastupisti(const TNastupiste* paNastupiste, bool paSmerL) {
    return paSmerL ? paNastupiste->Konec - 0.01 : paNastupiste->Zacatek + 0.01;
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
    RDataCesty data;
    SebratDataCesty(data);
    TUsekyBehu useky;
    RozdelitCestu(useky, data, paJizdniRad, paCasovane);
    return useky.Vysledek();
}

void TVypocet::RozdelitCestu(TUsekyBehu& paUseky, const RDataCesty& paData, RJizdniRad& paJizdniRad,
                             std::vector<bool>& paCasovane) const {
    const std::vector<RDopravnaCestyBehu>& P = paData.Dopravny;
    const size_t n = P.size() - 1;
    paCasovane.resize(paJizdniRad.size(), false);
    // The row of a point of the route gets its timing position and takes part in the timing.
    // Rows are found as NajitZaznam finds them, through an index of the first row of a position.
    std::vector<double> polohyRadku;
    polohyRadku.reserve(paJizdniRad.size());
    for (const RZaznamCasu& z : paJizdniRad)
        polohyRadku.push_back(z.Poloha);
    const TIndexPoloh radky(std::move(polohyRadku));
    // Several rows may share a position (two halts at one km): the element's own row is the one
    // of its name among them, so that a stop's times never land on a neighbour it passes. A row
    // alone at its position is the element's whatever its name, so names are compared only there.
    const auto casovat = [&](double paPoloha, const std::string& paNazev,
                             double paPolohaZastaveni) -> size_t {
        int r = radky.Najit(paPoloha);
        if (r == -1)
            throw EChyba("Index nenalezen.");
        const size_t prvni = static_cast<size_t>(r);
        if (prvni + 1 < paJizdniRad.size() && paJizdniRad[prvni + 1].Poloha == paPoloha)
            for (size_t i = prvni; i < paJizdniRad.size() && paJizdniRad[i].Poloha == paPoloha; ++i)
                if (paJizdniRad[i].Nazev == paNazev) {
                    r = static_cast<int>(i);
                    break;
                }
        paCasovane[static_cast<size_t>(r)] = true;
        paJizdniRad[static_cast<size_t>(r)].PolohaZastaveni = paPolohaZastaveni;
        return static_cast<size_t>(r);
    };
    const auto zastaveni = [&paData](const RDopravnaCestyBehu& paBod) {
        paData.Vyhodit(paBod.Chyba);
        return paBod.Zastaveni;
    };

    // The dwell of a stop: its own when the situation gives one, else the one of its kind.
    std::unordered_map<std::string_view, std::int32_t> pobyty;
    for (const RPobytMista& p : S().Pobyty)
        pobyty.emplace(p.Nazev, p.Pobyt);
    const auto pobyt = [&pobyty](const std::string& paNazev, std::int32_t paDruhu) {
        if (pobyty.empty())
            return paDruhu;
        const auto it = pobyty.find(paNazev);
        return it == pobyty.end() ? paDruhu : it->second;
    };

    std::vector<RUsekBehu>& useky = paUseky.U;
    useky.assign(1, RUsekBehu{});
    useky.reserve(2 * P.size() + paData.Zastavky.size());
    if (!P.front().Stanice)
        throw EChyba("Chybně zadaná počáteční dopravna!");
    useky[0].Zacatek = Konecna(zastaveni(P.front()));
    paJizdniRad[casovat(P.front().Poloha, *P.front().Nazev, useky[0].Zacatek)].Odjezd = 0;

    if (!P.back().Stanice)
        throw EChyba("Chybně zadaná koncová dopravna!");
    useky[0].Konec = Konecna(zastaveni(P.back()));
    casovat(P.back().Poloha, *P.back().Nazev, useky[0].Konec);

    // The line speed at the start: the first marker of the first section, when it is a speed board.
    paData.Vyhodit(paData.ChybaPrvniKoleje);
    std::int32_t e = 160;
    if (paData.PrvniJeRychlostnik)
        e = paData.PrvniRychlostnik.Rychlost;
    const std::int32_t st = S().StanovenaRychlost;
    RDuvodOmezeni duvod;
    useky[0].NejvyssiRychlost = std::min(st, e);
    duvod.Rychlost = std::min(st, e);
    if (paData.PrvniJeRychlostnik && e < st) {
        duvod.Druh = EDuvodOmezeni::Rychlostnik;
        duvod.Poloha = paData.PrvniRychlostnik.Poloha;
        duvod.Platnost = paData.PrvniRychlostnik.Poloha;
    }
    useky[0].Duvod = paUseky.PridatDuvod(duvod);
    useky[0].VstupniRychlost = std::min({e, st, S().PocatecniRychlost});
    useky[0].VystupniRychlost = std::min({e, st, S().KoncovaRychlost});
    useky[0].Sklon = 0;

    int f = 0;
    for (size_t g = 0; g < n; ++g) {
        if (g > 0) {
            const RDopravnaCestyBehu& d = P[g];
            const bool s = d.Zastavuje;
            const double x = Konecna(zastaveni(d));
            RozdelitUsekBehu(paUseky, f, s, x);
            RZaznamCasu& radek = paJizdniRad[casovat(d.Poloha, *d.Nazev, x)];
            if (s)
                radek.Odjezd = pobyt(*d.Nazev, d.Stanice ? S().PobytStanice : S().PobytZastavka);
            ++f;
        }
        for (std::uint32_t i = paData.ZastavkyUseku[g]; i < paData.ZastavkyUseku[g + 1]; ++i) {
            const RZastavkaCestyBehu& z = paData.Zastavky[i];
            paData.Vyhodit(z.Chyba);
            const double x = Konecna(z.Zastaveni);
            RozdelitUsekBehu(paUseky, f, true, x);
            const size_t r = casovat(z.Poloha, *z.Nazev, x);
            // A halt on the first or the last row is timed as a point passed.
            if (r > 0 && r + 1 < paJizdniRad.size())
                paJizdniRad[r].Odjezd = pobyt(*z.Nazev, S().PobytZastavka);
            ++f;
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
    NaUsecichBehu(paUseky, [&](TUsekyBehu& b) {
        RDataCesty data;
        SebratDataCesty(data);
        PolozitOmezeni(b, data, paPolohy);
    });
}

void TVypocet::PolozitOmezeni(TUsekyBehu& paUseky, const RDataCesty& paData,
                              const RPolohyCasovani& paPolohy) const {
    const bool smerL = SmerL();

    // The boards in running order, laid all at once (or one at a time where the batch cannot be
    // used, with the same result).
    paData.Vyhodit(paData.ChybaZnacek);
    if (ZacatkyVeSmeru(paUseky.U, smerL)) {
        VlozitRychlostnikyNaraz(paUseky, paData.Rychlostniky, smerL, S().StanovenaRychlost, S().DelkaVlaku);
    } else {
        for (const RVkladanyRychlostnik& m : paData.Rychlostniky)
            VlozitRychlostnikBehu(paUseky, m.Poloha, m.Rychlost, S().StanovenaRychlost, S().DelkaVlaku,
                                  smerL);
    }

    // Restrictions through junctions and stations. The segments are held for restricting only
    // once the first restriction comes.
    std::optional<TOmezovani> omezovani;
    for (const ROmezeniCestyBehu& o : paData.Omezeni) {
        paData.Vyhodit(o.Chyba);
        const RDuvodOmezeni duvod = OveritOmezeniDopravny(o.Omezeni, smerL);
        if (!omezovani)
            omezovani.emplace(paUseky, paPolohy);
        omezovani->Omezit(o.Omezeni.Rychlost, o.Omezeni.Od, o.Omezeni.Do, &duvod);
    }
    omezovani.reset();

    // The posts last, from where the run begins.
    if (paData.SklonovnikMimo)
        throw EChyba("Poloha není konečné číslo!");
    const double zacatek = paUseky.U.front().Zacatek;
    std::vector<RVkladanySklonovnik> sklonovniky;
    sklonovniky.reserve(paData.Sklonovniky.size());
    for (const RVkladanySklonovnik& m : paData.Sklonovniky)
        if (smerL ? m.Poloha >= zacatek : m.Poloha <= zacatek)
            sklonovniky.push_back(m);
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
