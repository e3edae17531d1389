#include "computation/clVkladaniZnacek.h"

#include "computation/clPlochaTabulka.h"
#include "computation/clUsekyBehu.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The segments of a run while markers are laid onto it: Hotove as they now are, followed by the
// segments of Puvodni from Dalsi on, which no marker has cut yet.
class TPoklad {
public:
    TPoklad(TUsekyBehu& paUseky, std::size_t paZnacek, bool paSmerL, bool paRychlosti)
        : Useky(paUseky), Hotove(std::move(paUseky.Zaloha)), Puvodni(std::move(paUseky.U)), SmerL(paSmerL) {
        // Every marker adds one segment.
        Hotove.clear();
        Hotove.reserve(Puvodni.size() + paZnacek);
        if (!paRychlosti)
            return;
        // Segments alike bit for bit in entry speed and limit stay alike under every board.
        struct RKlic {
            std::uint64_t V, N;
            bool operator==(const RKlic&) const = default;
        };
        struct RHash {
            size_t operator()(const RKlic& k) const {
                std::uint64_t b = k.V * 31 + k.N;
                b ^= b >> 33;
                b *= 0xff51afd7ed558ccdULL;
                b ^= b >> 33;
                return static_cast<size_t>(b);
            }
        };
        TPlochaTabulka<RKlic, std::uint32_t, RHash> tridy;
        Trida.reserve(Puvodni.size());
        for (const RUsekBehu& u : Puvodni) {
            RKlic k;
            std::memcpy(&k.V, &u.VstupniRychlost, sizeof k.V);
            std::memcpy(&k.N, &u.NejvyssiRychlost, sizeof k.N);
            const std::uint32_t t = tridy.Vlozit(k, static_cast<std::uint32_t>(Stav.size()));
            if (t == Stav.size())
                Stav.emplace_back(u.VstupniRychlost, u.NejvyssiRychlost);
            Trida.push_back(t);
        }
    }

    // The last segment starting before paPoloha in the direction of travel, 0 when none does: its
    // index among all segments. Written out, with everything before it.
    size_t Pred(double paPoloha) {
        const auto pred = [&](double z) { return SmerL ? z < paPoloha : z > paPoloha; };
        size_t b = 0;
        // Markers come mostly in running order: the end of the untouched segments starting before
        // paPoloha is looked for from the first of them, in steps doubling, then by halves.
        const size_t n = Puvodni.size();
        size_t od = Dalsi;
        size_t po = Dalsi;
        for (size_t krok = 1; po < n && pred(Puvodni[po].Zacatek); krok *= 2) {
            od = po + 1;
            po = std::min(n, po + krok);
        }
        const auto zacatek = Puvodni.begin() + static_cast<std::ptrdiff_t>(Dalsi);
        const auto pp = std::partition_point(Puvodni.begin() + static_cast<std::ptrdiff_t>(od),
                                             Puvodni.begin() + static_cast<std::ptrdiff_t>(po),
                                             [&](const RUsekBehu& u) { return pred(u.Zacatek); });
        if (pp != zacatek) {
            b = Hotove.size() + static_cast<size_t>(pp - zacatek) - 1;
        } else {
            for (size_t i = Hotove.size(); i-- > 0;)
                if (pred(Hotove[i].Zacatek)) {
                    b = i;
                    break;
                }
        }
        while (Hotove.size() <= b)
            Vyzvednout();
        return b;
    }

    // A copy of segment b right after it; returns the index of the copy.
    size_t Zdvojit(size_t b) {
        RUsekBehu kopie = Hotove[b];
        Useky.Osamostatnit(kopie);
        Hotove.insert(Hotove.begin() + static_cast<std::ptrdiff_t>(b) + 1, kopie);
        return b + 1;
    }

    // A board's limit r2 (r as posted) for every segment from c on, as VlozitRychlostnik gives it,
    // with the board as their reason.
    void Omezit(size_t c, double r, double r2, std::uint32_t paDuvod) {
        const bool ocas = Dalsi < Puvodni.size();
        if (ocas) {
            Duvod = paDuvod;
            for (auto& [v, n] : Stav) {
                const double stara = n;
                n = r2;
                v = v == stara ? r2 : std::min(v, r);
            }
            Zmeneno = true;
        }
        for (size_t i = Hotove.size(); i-- > c;) {
            RUsekBehu& u = Hotove[i];
            const double stara = u.NejvyssiRychlost;
            u.NejvyssiRychlost = r2;
            u.Duvod = paDuvod;
            u.VstupniRychlost = u.VstupniRychlost == stara ? r2 : std::min(u.VstupniRychlost, r);
            if (i + 1 < Hotove.size())
                u.VystupniRychlost = Hotove[i + 1].VstupniRychlost;
            else if (ocas)
                Navazano = true; // the entry speed of the next one, known when it is written out
        }
    }

    // A post's gradient for every segment from c on.
    void Sklonit(size_t c, std::int32_t paSklon) {
        if (Dalsi < Puvodni.size())
            Sklon = paSklon;
        for (size_t i = c; i < Hotove.size(); ++i)
            Hotove[i].Sklon = paSklon;
    }

    RUsekBehu& operator[](size_t i) { return Hotove[i]; }
    std::uint32_t PridatDuvod(const RDuvodOmezeni& paDuvod) { return Useky.PridatDuvod(paDuvod); }

    void Dokoncit() {
        while (Dalsi < Puvodni.size())
            Vyzvednout();
        Useky.U = std::move(Hotove);
        Useky.Zaloha = std::move(Puvodni);
    }

private:
    void Vyzvednout() {
        RUsekBehu u = Puvodni[Dalsi]; // only the starts of the segments not yet written out are read
        if (Zmeneno) {
            u.Duvod = Duvod;
            const auto& [v, n] = Stav[Trida[Dalsi]];
            if (Navazano)
                Hotove.back().VystupniRychlost = v;
            u.VstupniRychlost = v;
            u.NejvyssiRychlost = n;
            // Every board since made its exit speed the entry speed of the next; the last one of the
            // run keeps its own.
            if (Dalsi + 1 < Puvodni.size())
                u.VystupniRychlost = Stav[Trida[Dalsi + 1]].first;
            Navazano = Dalsi + 1 < Puvodni.size();
        }
        if (Sklon)
            u.Sklon = *Sklon;
        Hotove.push_back(u);
        ++Dalsi;
    }

    TUsekyBehu& Useky;
    std::vector<RUsekBehu> Hotove;
    std::vector<RUsekBehu> Puvodni;
    size_t Dalsi = 0;
    bool SmerL;
    // Boards: the class of every segment of Puvodni, the entry speed and limit of each class now,
    // whether a board has reached them, and whether the exit speed of the last of Hotove is the
    // entry speed of the first of them.
    std::vector<std::uint32_t> Trida;
    std::vector<std::pair<double, double>> Stav;
    bool Zmeneno = false;
    bool Navazano = false;
    std::uint32_t Duvod = 0; // of the last board
    // Posts: the gradient given to them.
    std::optional<std::int32_t> Sklon;
};

} // namespace

namespace {

template <class TU> bool ZacatkyVeSmeruT(const std::vector<TU>& paUseky, bool paSmerL) {
    for (size_t i = 0; i < paUseky.size(); ++i) {
        const double z = paUseky[i].Zacatek;
        if (std::isnan(z))
            return false;
        if (i > 0 && (paSmerL ? z < paUseky[i - 1].Zacatek : z > paUseky[i - 1].Zacatek))
            return false;
    }
    return true;
}

} // namespace

bool ZacatkyVeSmeru(const RUsekArray& paUseky, bool paSmerL) {
    return ZacatkyVeSmeruT(paUseky, paSmerL);
}

bool ZacatkyVeSmeru(const std::vector<RUsekBehu>& paUseky, bool paSmerL) {
    return ZacatkyVeSmeruT(paUseky, paSmerL);
}

void VlozitRychlostnikyNaraz(TUsekyBehu& paUseky, const std::vector<RVkladanyRychlostnik>& paRychlostniky,
                             bool paSmerL, std::int32_t paStanovenaRychlost, std::int32_t paDelkaVlaku) {
    if (paRychlostniky.empty() || paUseky.U.empty())
        return;
    TPoklad useky(paUseky, paRychlostniky.size(), paSmerL, true);
    const double delka = paDelkaVlaku / 1000.0;
    for (const RVkladanyRychlostnik& rychlostnik : paRychlostniky) {
        const double p = rychlostnik.Poloha;
        const double r = rychlostnik.Rychlost;
        const double r2 = std::min<double>(paStanovenaRychlost, rychlostnik.Rychlost);
        const size_t b = useky.Pred(p);
        // A higher limit counts only once the whole train has passed the board; the reason says so.
        RDuvodOmezeni duvod;
        duvod.Rychlost = static_cast<std::int32_t>(r2);
        if (rychlostnik.Rychlost < paStanovenaRychlost)
            duvod.Druh = EDuvodOmezeni::Rychlostnik;
        duvod.Poloha = p;
        duvod.Platnost = p;
        if (!(useky[b].NejvyssiRychlost > r2) && paDelkaVlaku != 0) {
            duvod.DelkaVlaku = paDelkaVlaku / 1000.0;
            duvod.Platnost = paSmerL ? p + duvod.DelkaVlaku : p - duvod.DelkaVlaku;
        }
        const size_t c = useky.Zdvojit(b);
        useky.Omezit(c, r, r2, useky.PridatDuvod(duvod));
        RUsekBehu& pred = useky[b];
        RUsekBehu& za = useky[c];
        za.Zacatek = p;
        za.Sklon = pred.Sklon;
        pred.Konec = p;
        if (pred.NejvyssiRychlost > za.NejvyssiRychlost) {
            pred.VystupniRychlost = za.NejvyssiRychlost;
            za.VstupniRychlost = za.NejvyssiRychlost;
        } else {
            pred.VystupniRychlost = pred.NejvyssiRychlost;
            za.VstupniRychlost = pred.NejvyssiRychlost;
            const double x = paSmerL ? p + delka : p - delka;
            pred.Konec = x;
            za.Zacatek = x;
        }
    }
    useky.Dokoncit();
}

void VlozitSklonovnikyNaraz(TUsekyBehu& paUseky, const std::vector<RVkladanySklonovnik>& paSklonovniky,
                            bool paSmerL, std::int32_t paDelkaVlaku) {
    if (paSklonovniky.empty() || paUseky.U.empty())
        return;
    TPoklad useky(paUseky, paSklonovniky.size(), paSmerL, false);
    const double polovina = paDelkaVlaku / 2000.0;
    for (const RVkladanySklonovnik& sklonovnik : paSklonovniky) {
        const double x = paSmerL ? sklonovnik.Poloha + polovina : sklonovnik.Poloha - polovina;
        const size_t b = useky.Pred(x);
        const size_t c = useky.Zdvojit(b);
        useky.Sklonit(c, sklonovnik.Sklon);
        RUsekBehu& pred = useky[b];
        RUsekBehu& za = useky[c];
        za.Zacatek = x;
        pred.Konec = x;
        za.VstupniRychlost = za.NejvyssiRychlost;
        pred.VystupniRychlost = za.NejvyssiRychlost;
    }
    useky.Dokoncit();
}

void VlozitRychlostnikyNaraz(RUsekArray& paUseky, const std::vector<RVkladanyRychlostnik>& paRychlostniky,
                             bool paSmerL, std::int32_t paStanovenaRychlost, std::int32_t paDelkaVlaku) {
    TUsekyBehu b(paUseky);
    VlozitRychlostnikyNaraz(b, paRychlostniky, paSmerL, paStanovenaRychlost, paDelkaVlaku);
    paUseky = b.Vysledek();
}

void VlozitSklonovnikyNaraz(RUsekArray& paUseky, const std::vector<RVkladanySklonovnik>& paSklonovniky,
                            bool paSmerL, std::int32_t paDelkaVlaku) {
    TUsekyBehu b(paUseky);
    VlozitSklonovnikyNaraz(b, paSklonovniky, paSmerL, paDelkaVlaku);
    paUseky = b.Vysledek();
}
