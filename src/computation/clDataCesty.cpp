#include "computation/clDataCesty.h"

#include "computation/clCteniTrati.h"
#include "computation/clDruhObjektu.h"
#include "model/clObousmernySeznam.h"
#include "model/clOdbocka.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <cmath>
#include <optional>

using cteni::KolejUseku;
using cteni::Konecna;
using cteni::Prvek;

void RDataCesty::Vyhodit(std::uint32_t paChyba) const {
    if (paChyba != 0)
        throw EChyba(Chyby[paChyba - 1]);
}

void RDataCesty::Vyprazdnit() {
    Dopravny.clear();
    Zastavky.clear();
    ZastavkyUseku.clear();
    ChybaPrvniKoleje = 0;
    PrvniJeRychlostnik = false;
    PrvniRychlostnik = {};
    Rychlostniky.clear();
    Sklonovniky.clear();
    ChybaZnacek = 0;
    SklonovnikMimo = false;
    Omezeni.clear();
    Chyby.clear();
}

namespace {

// How many elements ahead a stage over the route asks for the object it will read: enough for the
// loads to overlap, few enough to still be in the cache when the stage gets there.
constexpr size_t Dopredu = 16;

template <class T> void Predcist(const std::vector<T>& paPole, size_t i) {
    if (i < paPole.size())
        __builtin_prefetch(paPole[i]);
}

std::uint32_t Zaznamenat(RDataCesty& paData, const EChyba& paChyba) {
    paData.Chyby.emplace_back(paChyba.what());
    return static_cast<std::uint32_t>(paData.Chyby.size());
}

// The objects of many lists at once, one list per section given by its first node in
// paData.Kurzory: every list advances by one node per round, so the loads of a round do not wait
// for each other. They land in paData.Objekty in each list's order (its reverse unless
// paOdZacatku), those of list g at [Zacatky[g], Zacatky[g + 1]).
void ProjitSeznamyNaraz(RDataCesty& paData, bool paOdZacatku) {
    const size_t n = paData.Kurzory.size();
    paData.Aktivni.clear();
    for (size_t g = 0; g < n; ++g)
        if (paData.Kurzory[g])
            paData.Aktivni.push_back(static_cast<std::uint32_t>(g));
    paData.Kola.clear();
    while (!paData.Aktivni.empty()) {
        size_t w = 0;
        const size_t aktivnich = paData.Aktivni.size();
        for (size_t a = 0; a < aktivnich; ++a) {
            if (a + Dopredu < aktivnich)
                __builtin_prefetch(paData.Kurzory[paData.Aktivni[a + Dopredu]]);
            const std::uint32_t g = paData.Aktivni[a];
            const TPrvekSeznamu* p = paData.Kurzory[g];
            paData.Kola.push_back({g, p->Data});
            paData.Kurzory[g] = p->Dalsi;
            if (p->Dalsi)
                paData.Aktivni[w++] = g;
        }
        paData.Aktivni.resize(w);
    }
    paData.Zacatky.assign(n + 1, 0);
    for (const RDataCesty::RSeznamBehu& k : paData.Kola)
        ++paData.Zacatky[k.Useku + 1];
    for (size_t g = 0; g < n; ++g)
        paData.Zacatky[g + 1] += paData.Zacatky[g];
    paData.Zapsano.assign(n, 0);
    paData.Objekty.resize(paData.Kola.size());
    for (const RDataCesty::RSeznamBehu& k : paData.Kola) {
        const std::uint32_t i = paData.Zapsano[k.Useku]++;
        const std::uint32_t z = paData.Zacatky[k.Useku];
        const std::uint32_t pocet = paData.Zacatky[k.Useku + 1] - z;
        paData.Objekty[paOdZacatku ? z + i : z + pocet - 1 - i] = k.Data;
    }
}

} // namespace

void TVypocet::SebratDataCesty(RDataCesty& paData) const {
    const std::vector<RDopravnaCesty>& P = S().Cesta.Dopravny;
    const std::vector<RUsekCesty>& U = S().Cesta.Useky;
    const bool smerL = SmerL();
    const size_t n = U.size();
    RDataCesty& D = paData;
    D.Vyprazdnit();

    // The points: what they are, then their names in the stop set, then where the run stops.
    D.Dopravny.resize(n + 1);
    D.Nazvy.resize(n + 1);
    for (size_t g = 0; g <= n; ++g) {
        if (g + Dopredu <= n)
            __builtin_prefetch(P[g + Dopredu].Dopravna);
        RDopravnaCestyBehu& b = D.Dopravny[g];
        const TDopravna* d = P[g].Dopravna;
        b.Dopravna = d;
        b.Stanice = JakoDopravna<TStanice>(d) != nullptr;
        b.Odbocka = !b.Stanice && JakoDopravna<TOdbocka>(d) != nullptr;
        b.Nazev = &d->Nazev;
        b.Poloha = d->Poloha;
        D.Nazvy[g] = d->Nazev;
    }
    D.Zastavuji.resize(n + 1);
    ZastavujeNaraz(D.Nazvy.data(), n + 1, D.Zastavuji.data());
    for (size_t g = 0; g <= n; ++g)
        D.Dopravny[g].Zastavuje = D.Zastavuji[g] != 0;
    for (size_t g = 0; g <= n; ++g) {
        RDopravnaCestyBehu& b = D.Dopravny[g];
        try {
            b.Zastaveni = PolohaZastaveniDopravny(b.Dopravna, P[g].Kolej, smerL, b.Zastavuje);
        } catch (const EChyba& e) {
            b.Chyba = Zaznamenat(D, e);
        }
    }

    // The sections: their tracks, and where a board counts as inside the section.
    D.Koleje.assign(n, nullptr);
    D.Hranice.resize(n);
    D.HlavyZastavek.resize(n);
    std::uint32_t chybaKoleje = 0;
    size_t prvniBezKoleje = n;
    for (size_t g = 0; g < n; ++g) {
        if (g + Dopredu < n)
            __builtin_prefetch(U[g + Dopredu].Usek);
        try {
            D.Koleje[g] = &KolejUseku(U[g]);
        } catch (const EChyba& e) {
            if (prvniBezKoleje == n) {
                prvniBezKoleje = g;
                chybaKoleje = Zaznamenat(D, e);
            }
            if (g == 0)
                D.ChybaPrvniKoleje = chybaKoleje;
        }
        // Where a board counts as inside the section: at its own first point, read from the points
        // already gathered when it is one of them.
        const TTratovyUsek& usek = *U[g].Usek;
        const TDopravna* hranice = smerL ? usek.PocatecniDopravna : usek.KoncovaDopravna;
        D.Hranice[g] = hranice == D.Dopravny[g].Dopravna       ? D.Dopravny[g].Poloha
                       : hranice == D.Dopravny[g + 1].Dopravna ? D.Dopravny[g + 1].Poloha
                                                               : hranice->Poloha;
        // A section whose list says it holds no halt is read as having none, as the list says.
        D.HlavyZastavek[g] = usek.Zastavky.JePrazdny() ? nullptr : usek.Zastavky.Seznam.PrvniPrvek;
    }

    // The markers of the sections read until a track is missing, list by list at once.
    D.Kurzory.assign(prvniBezKoleje, nullptr);
    for (size_t g = 0; g < prvniBezKoleje; ++g) {
        Predcist(D.Koleje, g + Dopredu);
        D.Kurzory[g] = (smerL ? D.Koleje[g]->NavestiL : D.Koleje[g]->NavestiS).Seznam.PrvniPrvek;
    }
    ProjitSeznamyNaraz(D, smerL);
    if (prvniBezKoleje > 0 && D.Zacatky[1] > 0)
        if (const auto* r =
                JakoNavest<TRychlostnik>(static_cast<const TUrcujiciVlastnostiTrati*>(D.Objekty[0]))) {
            D.PrvniJeRychlostnik = true;
            D.PrvniRychlostnik = {r->Poloha, r->Rychlost};
        }
    for (size_t g = 0; g < prvniBezKoleje && D.ChybaZnacek == 0; ++g) {
        for (std::uint32_t i = D.Zacatky[g]; i < D.Zacatky[g + 1]; ++i) {
            Predcist(D.Objekty, i + Dopredu);
            const auto* m = static_cast<const TUrcujiciVlastnostiTrati*>(D.Objekty[i]);
            if (const auto* r = JakoNavest<TRychlostnik>(m)) {
                if (!std::isfinite(r->Poloha)) {
                    D.ChybaZnacek = Zaznamenat(D, EChyba("Poloha není konečné číslo!"));
                    break;
                }
                if (smerL ? r->Poloha > D.Hranice[g] : r->Poloha < D.Hranice[g])
                    D.Rychlostniky.push_back({r->Poloha, r->Rychlost});
            } else if (const auto* s = JakoNavest<TSklonovnik>(m)) {
                D.Sklonovniky.push_back({s->Poloha, s->Sklon});
                if (!std::isfinite(s->Poloha))
                    D.SklonovnikMimo = true;
            }
        }
    }
    if (D.ChybaZnacek == 0 && prvniBezKoleje < n)
        D.ChybaZnacek = chybaKoleje;

    // The halts where a passenger train stops, list by list at once.
    if (S().Osobni) {
        D.Kurzory = D.HlavyZastavek;
        ProjitSeznamyNaraz(D, smerL);
        // Each halt read once: its name, position and platforms.
        const size_t zastavek = D.Objekty.size();
        D.Nazvy.resize(zastavek);
        D.Zastavky.resize(zastavek);
        D.NastupisteZastavek.resize(zastavek);
        for (size_t i = 0; i < zastavek; ++i) {
            Predcist(D.Objekty, i + Dopredu);
            const auto* z = static_cast<const TZastavka*>(D.Objekty[i]);
            D.Nazvy[i] = z->Nazev;
            D.Zastavky[i].Nazev = &z->Nazev;
            D.Zastavky[i].Poloha = z->Poloha;
            D.NastupisteZastavek[i] = {z->Nastupiste[1], z->Nastupiste[2]};
        }
        D.Zastavuji.resize(zastavek);
        ZastavujeNaraz(D.Nazvy.data(), zastavek, D.Zastavuji.data());
        // Only the stopping ones stay, each with where the train stops at it (the platform at its
        // track; a track that cannot have one, or a missing platform, is asked of the halt itself
        // for its message).
        D.ZastavkyUseku.assign(n + 1, 0);
        size_t w = 0;
        size_t gDopredu = 0; // the section of halt i + Dopredu, whose platform is asked for ahead
        for (size_t g = 0; g < n; ++g) {
            const std::int32_t k = U[g].Kolej;
            for (std::uint32_t i = D.Zacatky[g]; i < D.Zacatky[g + 1]; ++i) {
                if (const size_t j = i + Dopredu; j < zastavek && D.Zastavuji[j]) {
                    while (D.Zacatky[gDopredu + 1] <= j)
                        ++gDopredu;
                    const std::int32_t kd = U[gDopredu].Kolej;
                    if (kd == 1 || kd == 2)
                        __builtin_prefetch(D.NastupisteZastavek[j][static_cast<size_t>(kd - 1)]);
                }
                if (!D.Zastavuji[i])
                    continue;
                RZastavkaCestyBehu h = D.Zastavky[i];
                const TNastupiste* nastupiste =
                    k == 1 || k == 2 ? D.NastupisteZastavek[i][static_cast<size_t>(k - 1)] : nullptr;
                if (nastupiste) {
                    h.Zastaveni = PolohaNaNastupisti(nastupiste, smerL);
                } else {
                    try {
                        h.Zastaveni = PolohaZastaveniZastavky(static_cast<const TZastavka*>(D.Objekty[i]), k,
                                                              smerL, true);
                    } catch (const EChyba& e) {
                        h.Chyba = Zaznamenat(D, e);
                    }
                }
                D.Zastavky[w++] = h;
            }
            D.ZastavkyUseku[g + 1] = static_cast<std::uint32_t>(w);
        }
        D.Zastavky.resize(w);
    } else {
        D.ZastavkyUseku.assign(n + 1, 0);
    }

    // The restrictions through junctions and stations, read only when the markers could all be:
    // otherwise the run never gets to them. 0 (not set) and 160 and more impose nothing.
    if (D.ChybaZnacek != 0)
        return;
    const double delka = S().DelkaVlaku / 1000.0;
    const auto omezuje = [](std::int32_t r) { return 0 < r && r < 160; };
    const auto omezit = [&](const ROmezeniDopravny& paOmezeni) { D.Omezeni.push_back({paOmezeni, 0}); };
    // Only junctions and stations are read again, the next ones asked for ahead: the object first,
    // then the arrays it points to.
    D.Omezujici.clear();
    for (size_t g = 0; g <= n; ++g)
        if (D.Dopravny[g].Odbocka || D.Dopravny[g].Stanice)
            D.Omezujici.push_back(static_cast<std::uint32_t>(g));
    const size_t omezujicich = D.Omezujici.size();
    try {
        for (size_t a = 0; a < omezujicich; ++a) {
            if (a + 2 * Dopredu < omezujicich)
                __builtin_prefetch(D.Dopravny[D.Omezujici[a + 2 * Dopredu]].Dopravna);
            if (a + Dopredu < omezujicich) {
                const RDopravnaCestyBehu& b = D.Dopravny[D.Omezujici[a + Dopredu]];
                const auto* r = static_cast<const TSRozvetvenim*>(b.Dopravna);
                __builtin_prefetch(r->KolejeL.data());
                __builtin_prefetch(r->KolejeS.data());
                if (b.Odbocka) {
                    __builtin_prefetch(static_cast<const TOdbocka*>(r)->Rychlosti.data());
                } else {
                    const auto* st = static_cast<const TStanice*>(r);
                    __builtin_prefetch(st->RychlostiL.data());
                    __builtin_prefetch(st->RychlostiS.data());
                }
            }
            if (a + Dopredu / 2 < omezujicich) {
                // The rows of the speed matrix the point can be asked for.
                const size_t h = D.Omezujici[a + Dopredu / 2];
                if (D.Dopravny[h].Odbocka) {
                    const Integer2DArray& m = static_cast<const TOdbocka*>(D.Dopravny[h].Dopravna)->Rychlosti;
                    for (size_t i = 0; i < m.size() && i < 4; ++i)
                        __builtin_prefetch(m[i].data());
                } else {
                    const auto* st = static_cast<const TStanice*>(D.Dopravny[h].Dopravna);
                    const size_t k = static_cast<size_t>(P[h].Kolej);
                    for (const Integer2DArray* m : {&st->RychlostiL, &st->RychlostiS})
                        if (k < m->size())
                            __builtin_prefetch((*m)[k].data());
                }
            }
            const size_t g = D.Omezujici[a];
            const TDopravna* d = P[g].Dopravna;
            if (const auto* o = D.Dopravny[g].Odbocka ? JakoDopravna<TOdbocka>(d) : nullptr) {
                if (g == 0 || g == n)
                    continue;
                const TTratovaKolej* prichozi = D.Koleje[g - 1];
                const TTratovaKolej* odchozi = D.Koleje[g];
                const long long nL = static_cast<long long>(o->KolejeL.size());
                const long long nS = static_cast<long long>(o->KolejeS.size());
                if (smerL) {
                    const int m = o->NajitKolej(o->KolejeL, prichozi);
                    const int v = o->NajitKolej(o->KolejeS, odchozi);
                    const std::int32_t r = Prvek(Prvek(o->Rychlosti, m), v);
                    if (omezuje(r)) {
                        const TKryjiciDopravnu* navestidlo = Prvek(o->KolejeL, m)->NavestidloL.get();
                        const double vyhybka = Prvek(Prvek(o->Vyhybky, m), v);
                        omezit({o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka + delka), navestidlo,
                                vyhybka, ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej, U[g].Kolej, delka});
                    }
                } else {
                    const int m = o->NajitKolej(o->KolejeS, prichozi);
                    const int v = o->NajitKolej(o->KolejeL, odchozi);
                    const std::int32_t r = Prvek(Prvek(o->Rychlosti, nL + m), nS + v);
                    if (omezuje(r)) {
                        const TKryjiciDopravnu* navestidlo = Prvek(o->KolejeS, m)->NavestidloS.get();
                        const double vyhybka = Prvek(Prvek(o->Vyhybky, nL + m), nS + v);
                        omezit({o, r, Konecna(navestidlo->Poloha), Konecna(vyhybka - delka), navestidlo,
                                vyhybka, ESmerOmezeni::Prujezd, 0, U[g - 1].Kolej, U[g].Kolej, delka});
                    }
                }
            } else if (const auto* s = D.Dopravny[g].Stanice ? JakoDopravna<TStanice>(d) : nullptr) {
                const std::int32_t K = P[g].Kolej;
                D.Vyhodit(D.Dopravny[g].Chyba);
                const double z = D.Dopravny[g].Zastaveni;
                if (g > 0) {
                    const TTratovaKolej* prichozi = D.Koleje[g - 1];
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
                    const TTratovaKolej* odchozi = D.Koleje[g];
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
    } catch (const EChyba& e) {
        D.Omezeni.push_back({{}, Zaznamenat(D, e)});
    }
}
