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

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// Every cache line of the first paBajtu bytes of an object, asked for ahead: the pools place
// objects on 8-byte steps, so what a stage reads of one often spans two lines.
inline void PredcistObjekt(const void* paObjekt, size_t paBajtu) {
    if (!paObjekt)
        return;
    const char* p = static_cast<const char*>(paObjekt);
    for (size_t i = 0; i < paBajtu; i += 64)
        __builtin_prefetch(p + i);
    __builtin_prefetch(p + paBajtu - 1);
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
            __builtin_prefetch(p->Data);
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
    D.Dopravny.resize(n + 1);
    D.Koleje.assign(n, nullptr);
    D.Hranice.resize(n);
    D.HlavyZastavek.resize(n);
    D.ZastavkyUseku.assign(n + 1, 0);

    // The points [paOd, paDo): what they are, then their names in the stop set.
    const auto dopravny = [&](size_t paOd, size_t paDo) {
        D.Nazvy.resize(paDo - paOd);
        for (size_t g = paOd; g < paDo; ++g) {
            if (g + Dopredu <= n)
                PredcistObjekt(P[g + Dopredu].Dopravna, sizeof(TSRozvetvenim));
            RDopravnaCestyBehu& b = D.Dopravny[g];
            const TDopravna* d = P[g].Dopravna;
            b.Dopravna = d;
            b.Stanice = JakoDopravna<TStanice>(d) != nullptr;
            b.Odbocka = !b.Stanice && JakoDopravna<TOdbocka>(d) != nullptr;
            b.Nazev = &d->Nazev;
            b.Poloha = d->Poloha;
            D.Nazvy[g - paOd] = d->Nazev;
        }
        D.Zastavuji.resize(paDo - paOd);
        ZastavujeNaraz(D.Nazvy.data(), paDo - paOd, D.Zastavuji.data());
        for (size_t g = paOd; g < paDo; ++g)
            D.Dopravny[g].Zastavuje = D.Zastavuji[g - paOd] != 0;
    };
    // Where the run stops at the points [paOd, paDo).
    // What it reads of point g, asked for ahead one link per step: paKrok 0 the array of tracks,
    // 1 the track, 2 what the track holds.
    const auto predcistZastaveni = [&](size_t g, int paKrok) {
        const RDopravnaCestyBehu& b = D.Dopravny[g];
        const std::int32_t kolej = P[g].Kolej;
        if (b.Stanice) {
            const auto* s = static_cast<const TStanice*>(b.Dopravna);
            if (kolej < 0 || static_cast<size_t>(kolej) >= s->Koleje.size())
                return;
            if (paKrok == 0)
                __builtin_prefetch(s->Koleje.data() + kolej);
            else if (const TStanicniKolej* t = s->Koleje[static_cast<size_t>(kolej)].get(); paKrok == 1)
                __builtin_prefetch(t);
            else if (t) {
                __builtin_prefetch(smerL ? t->UkonceniL.get() : t->UkonceniS.get());
                __builtin_prefetch(t->Nastupiste);
            }
            return;
        }
        const TTratovaKolejArray* strana = nullptr;
        if (b.Odbocka) {
            const auto* o = static_cast<const TOdbocka*>(b.Dopravna);
            strana = smerL ? &o->KolejeL : &o->KolejeS;
        } else if (const auto* h = JakoDopravna<TBezRozvetveni>(b.Dopravna)) {
            strana = smerL ? &h->KolejeL : &h->KolejeS;
        }
        if (!strana || kolej < 1 || static_cast<size_t>(kolej) > strana->size())
            return;
        if (paKrok == 0)
            __builtin_prefetch(strana->data() + kolej - 1);
        else if (const TTratovaKolej* k = (*strana)[static_cast<size_t>(kolej - 1)]; paKrok == 1)
            __builtin_prefetch(k);
        else if (k)
            __builtin_prefetch(smerL ? k->NavestidloL.get() : k->NavestidloS.get());
    };
    const auto zastaveniDopraven = [&](size_t paOd, size_t paDo) {
        for (size_t g = paOd; g < paDo; ++g) {
            if (g + 3 * Dopredu / 2 < paDo)
                predcistZastaveni(g + 3 * Dopredu / 2, 0);
            if (g + Dopredu < paDo)
                predcistZastaveni(g + Dopredu, 1);
            if (g + Dopredu / 2 < paDo)
                predcistZastaveni(g + Dopredu / 2, 2);
            RDopravnaCestyBehu& b = D.Dopravny[g];
            try {
                b.Zastaveni = PolohaZastaveniDopravny(b.Dopravna, P[g].Kolej, smerL, b.Zastavuje);
            } catch (const EChyba& e) {
                b.Chyba = Zaznamenat(D, e);
            }
        }
    };

    // The sections [paOd, paDo): their tracks, and where a board counts as inside the section.
    std::uint32_t chybaKoleje = 0;
    size_t prvniBezKoleje = n;
    const auto useky = [&](size_t paOd, size_t paDo) {
        for (size_t g = paOd; g < paDo; ++g) {
            if (g + Dopredu < n)
                PredcistObjekt(U[g + Dopredu].Usek, sizeof(TTratovyUsek));
            if (const size_t h = g + Dopredu / 2; h < n && (U[h].Kolej == 1 || U[h].Kolej == 2))
                PredcistObjekt(U[h].Usek->Koleje[static_cast<size_t>(U[h].Kolej)].get(),
                               sizeof(TTratovaKolej));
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
            // Where a board counts as inside the section: at its own first point, read from the
            // points already gathered when it is one of them.
            const TTratovyUsek& usek = *U[g].Usek;
            const TDopravna* hranice = smerL ? usek.PocatecniDopravna : usek.KoncovaDopravna;
            D.Hranice[g] = hranice == D.Dopravny[g].Dopravna       ? D.Dopravny[g].Poloha
                           : hranice == D.Dopravny[g + 1].Dopravna ? D.Dopravny[g + 1].Poloha
                                                                   : hranice->Poloha;
            // A section whose list says it holds no halt is read as having none, as the list says.
            D.HlavyZastavek[g] = usek.Zastavky.JePrazdny() ? nullptr : usek.Zastavky.Seznam.PrvniPrvek;
        }
    };

    // The markers of the sections [paOd, paDo), all of them with their tracks, list by list at once.
    const auto znacky = [&](size_t paOd, size_t paDo) {
        D.Kurzory.resize(paDo - paOd);
        for (size_t g = paOd; g < paDo; ++g) {
            Predcist(D.Koleje, g + Dopredu);
            D.Kurzory[g - paOd] = (smerL ? D.Koleje[g]->NavestiL : D.Koleje[g]->NavestiS).Seznam.PrvniPrvek;
        }
        ProjitSeznamyNaraz(D, smerL);
        if (paOd == 0 && paDo > 0 && D.Zacatky[1] > 0)
            if (const auto* r =
                    JakoNavest<TRychlostnik>(static_cast<const TUrcujiciVlastnostiTrati*>(D.Objekty[0]))) {
                D.PrvniJeRychlostnik = true;
                D.PrvniRychlostnik = {r->Poloha, r->Rychlost};
            }
        for (size_t g = paOd; g < paDo && D.ChybaZnacek == 0; ++g) {
            for (std::uint32_t i = D.Zacatky[g - paOd]; i < D.Zacatky[g - paOd + 1]; ++i) {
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
    };

    // The halts of the sections [paOd, paDo) where a passenger train stops, list by list at once.
    const auto zastavky = [&](size_t paOd, size_t paDo) {
        D.Kurzory.assign(D.HlavyZastavek.begin() + static_cast<std::ptrdiff_t>(paOd),
                         D.HlavyZastavek.begin() + static_cast<std::ptrdiff_t>(paDo));
        ProjitSeznamyNaraz(D, smerL);
        // Each halt read once: its name, position and platforms.
        const size_t zastavek = D.Objekty.size();
        const size_t zaklad = D.Zastavky.size();
        D.Nazvy.resize(zastavek);
        D.Zastavky.resize(zaklad + zastavek);
        D.NastupisteZastavek.resize(zastavek);
        for (size_t i = 0; i < zastavek; ++i) {
            Predcist(D.Objekty, i + Dopredu);
            const auto* z = static_cast<const TZastavka*>(D.Objekty[i]);
            D.Nazvy[i] = z->Nazev;
            D.Zastavky[zaklad + i].Nazev = &z->Nazev;
            D.Zastavky[zaklad + i].Poloha = z->Poloha;
            D.NastupisteZastavek[i] = {z->Nastupiste[1], z->Nastupiste[2]};
        }
        D.Zastavuji.resize(zastavek);
        ZastavujeNaraz(D.Nazvy.data(), zastavek, D.Zastavuji.data());
        // Only the stopping ones stay, each with where the train stops at it (the platform at its
        // track; a track that cannot have one, or a missing platform, is asked of the halt itself
        // for its message).
        size_t w = zaklad;
        size_t gDopredu = 0; // the section of halt i + Dopredu, whose platform is asked for ahead
        for (size_t g = paOd; g < paDo; ++g) {
            const std::int32_t k = U[g].Kolej;
            for (std::uint32_t i = D.Zacatky[g - paOd]; i < D.Zacatky[g - paOd + 1]; ++i) {
                if (const size_t j = i + Dopredu; j < zastavek && D.Zastavuji[j]) {
                    while (D.Zacatky[gDopredu + 1] <= j)
                        ++gDopredu;
                    const std::int32_t kd = U[paOd + gDopredu].Kolej;
                    if (kd == 1 || kd == 2)
                        __builtin_prefetch(D.NastupisteZastavek[j][static_cast<size_t>(kd - 1)]);
                }
                if (!D.Zastavuji[i])
                    continue;
                RZastavkaCestyBehu h = D.Zastavky[zaklad + i];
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
    };

    // The restrictions through the junctions and stations among the points [paOd, paDo), whose
    // sections on both sides are gathered. 0 (not set) and 160 and more impose nothing. Returns
    // false once reading one has failed: the list ends there.
    const double delka = S().DelkaVlaku / 1000.0;
    const auto omezuje = [](std::int32_t r) { return 0 < r && r < 160; };
    const auto omezit = [&](const ROmezeniDopravny& paOmezeni) { D.Omezeni.push_back({paOmezeni, 0}); };
    const auto omezeni = [&](size_t paOd, size_t paDo) -> bool {
        // Only junctions and stations are read again, the next ones asked for ahead: the object
        // first, then the arrays it points to.
        D.Omezujici.clear();
        for (size_t g = paOd; g < paDo; ++g)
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
                        const Integer2DArray& m =
                            static_cast<const TOdbocka*>(D.Dopravny[h].Dopravna)->Rychlosti;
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
                            omezit({s, r, z, Konecna(smerL ? vyhybka + delka : vyhybka - delka), nullptr,
                                    vyhybka, ESmerOmezeni::Odjezd, K, U[g].Kolej, 0, delka});
                        }
                    }
                }
            }
        } catch (const EChyba& e) {
            D.Omezeni.push_back({{}, Zaznamenat(D, e)});
            return false;
        }
        return true;
    };

    // The route in batches of sections, each batch through every stage before the next: the
    // objects a stage reads stay in the cache for the stages after it, however long the route.
    // The points of a batch are those its sections begin at, the last one also where it ends; a
    // point's restrictions wait for the section after it.
    const size_t davka = std::max<size_t>(1, UsekuVDavceSberu);
    size_t bodu = 0;          // points gathered
    size_t omezenychBodu = 0; // points whose restrictions are read
    bool omezeniDal = true;   // no restriction failed to be read
    for (size_t od = 0;; od += davka) {
        const size_t po = std::min(n, od + davka);
        dopravny(bodu, po + 1);
        useky(od, po);
        zastaveniDopraven(bodu, po + 1);
        bodu = po + 1;
        // The markers are read until a track is missing or a board is not at a finite position.
        if (D.ChybaZnacek == 0) {
            znacky(od, std::min(po, prvniBezKoleje));
            if (D.ChybaZnacek == 0 && prvniBezKoleje < po)
                D.ChybaZnacek = chybaKoleje;
        }
        if (S().Osobni)
            zastavky(od, po);
        // The restrictions are read only when the markers all could be: otherwise the run never
        // gets to them. Until the markers are all read that is not known; then they are dropped.
        if (D.ChybaZnacek == 0 && omezeniDal) {
            const size_t doBodu = po == n ? n + 1 : po;
            omezeniDal = omezeni(omezenychBodu, doBodu);
            omezenychBodu = doBodu;
        }
        if (po == n)
            break;
    }
    if (D.ChybaZnacek != 0)
        D.Omezeni.clear();
}
