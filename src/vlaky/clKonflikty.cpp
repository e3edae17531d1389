/*
 * Turns computed runs into a sorted, capped list of conflicts with Czech messages. PridatVlak
 * takes a run's occupations, folds them into one day and files them by place, and records
 * platforms that are too short straight away. Projit may sweep only after the last train is in,
 * since it sorts the gathered intervals by place and time and compares those that come close.
 * Findings carry indices into Mista_ and the input, and get names and texts only after they are
 * sorted and cut.
 */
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

// A place conflicts are found at: a line track of a section, a station track, or a platform.
struct RMisto {
    std::string Nazev;
    std::int32_t Kolej = 1;
    double Od = 0; // km
    double Do = 0;
    bool Usek = false;
    const char* DruhMista = ""; // of a platform's point: "stanice", "zastávky", "dopravny"
    std::int64_t DelkaNastupiste = 0;
};

// Places are told apart by the address of the model object, not by name, so two stations of one
// name stay separate, and the runs must point into the same model for their trains to meet.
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

// One occupation within the day: Od in 0..86399. One that passes midnight, with the headway after
// it on a section, is also taken a day earlier (Kopie), to meet the next morning's trains.
struct RInterval {
    std::int32_t Misto;
    std::int32_t Vlak;
    std::int64_t Od;
    // May lie past 86400; a copy has both times a day lower, so its Od is below 0.
    std::int64_t Do;
    bool SmerL;
    bool Kopie;
};

// A conflict before its texts are made: only the ones listed get them.
struct RNalez {
    EDruhKonfliktu Druh;
    std::int32_t Misto;
    std::int32_t Vlak1;
    std::int32_t Vlak2;
    std::int64_t Od;
    std::int64_t Do;
    std::int64_t Uvolneni; // Nasledny: when the first train's end left
    std::int64_t Vjezd;    // Nasledny: when the second train entered
    std::int32_t DelkaVlaku;
};

// Division rounds toward zero, so a negative remainder needs one more day: for -1 the quotient is
// 0, the result is -86400, and the time of day becomes 86399.
std::int64_t ZacatekDne(std::int64_t paCas) {
    std::int64_t d = paCas / Den;
    if (paCas % Den < 0)
        --d;
    return d * Den;
}

// A km the sort can order: a position that is no number counts as 0.
double Km(double paPoloha) {
    return std::isfinite(paPoloha) ? paPoloha : 0;
}

// The name keeps the section's own order of ends while the km go from lower to higher; an end that
// is not set gives an empty name and km 0.
RMisto MistoUseku(const TTratovyUsek& paUsek, std::int32_t paKolej) {
    const TDopravna* a = paUsek.PocatecniDopravna;
    const TDopravna* b = paUsek.KoncovaDopravna;
    const double pa = a ? Km(a->Poloha) : 0;
    const double pb = b ? Km(b->Poloha) : 0;
    RMisto m;
    m.Nazev = (a ? a->Nazev : std::string()) + " – " + (b ? b->Nazev : std::string());
    m.Kolej = paKolej;
    m.Od = std::min(pa, pb);
    m.Do = std::max(pa, pb);
    m.Usek = true;
    return m;
}

RMisto MistoStanice(const TStanice& paStanice, std::int32_t paKolej) {
    RMisto m;
    m.Nazev = paStanice.Nazev;
    m.Kolej = paKolej;
    m.Od = m.Do = Km(paStanice.Poloha);
    return m;
}

std::string Cislo(std::int64_t paHodnota) {
    return std::to_string(paHodnota);
}

std::string Zprava(const RKonflikt& k, const RNalez& n, const RMisto& m, std::int32_t paMezidobi) {
    const std::string kolej = Cislo(k.Kolej);
    switch (k.Druh) {
    case EDruhKonfliktu::Protismerny:
        return "Vlaky " + k.Cislo1 + " a " + k.Cislo2 + " jedou proti sobě po koleji " + kolej + " úseku " +
               k.Misto + " současně od " + TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ".";
    case EDruhKonfliktu::Nasledny:
        // The second train may enter before the first has left, which would make the gap in the
        // other wording negative.
        if (n.Vjezd < n.Uvolneni)
            return "Vlak " + k.Cislo2 + " vjíždí na kolej " + kolej + " oddílu " + k.Misto + " v " +
                   TextCasuDne(n.Vjezd) + ", ještě než ji vlak " + k.Cislo1 + " uvolní v " +
                   TextCasuDne(n.Uvolneni) + ".";
        return "Vlak " + k.Cislo2 + " vjíždí na kolej " + kolej + " oddílu " + k.Misto + " v " +
               TextCasuDne(n.Vjezd) + ", jen " + Cislo(n.Vjezd - n.Uvolneni) + " s poté, co ji vlak " +
               k.Cislo1 + " uvolnil v " + TextCasuDne(n.Uvolneni) + "; nejmenší mezidobí je " +
               Cislo(paMezidobi) + " s.";
    case EDruhKonfliktu::KolejStanice:
        return "Vlaky " + k.Cislo1 + " a " + k.Cislo2 + " jsou současně na koleji " + kolej + " stanice " +
               k.Misto + " od " + TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ".";
    case EDruhKonfliktu::Nastupiste:
        return "Vlak " + k.Cislo1 + " je dlouhý " + Cislo(n.DelkaVlaku) + " m, ale nástupiště u koleje " +
               kolej + " " + m.DruhMista + " " + k.Misto + " měří jen " + Cislo(m.DelkaNastupiste) +
               " m (vlak tam stojí od " + TextCasuDne(k.Od) + " do " + TextCasuDne(k.Do) + ").";
    }
    return {};
}

// Gathers the occupations of every train, then sweeps each track's occupations in time order.
class THledani {
public:
    THledani(const std::vector<RJizdaVlaku>& paJizdy, std::int64_t paMezidobi)
        : Jizdy_(paJizdy), Mezidobi_(paMezidobi) {}

    // Fills the members without clearing them, so one object serves one search. The order is
    // fixed: gather, sweep, sort, then make the texts of the findings that are listed.
    RVysledekKonfliktu Najit() {
        RVysledekKonfliktu vysledek;
        for (std::size_t i = 0; i < Jizdy_.size(); ++i)
            if (!PridatVlak(static_cast<std::int32_t>(i)))
                vysledek.Preskocene.push_back(static_cast<std::int32_t>(i));
        Projit();
        std::sort(Nalezy_.begin(), Nalezy_.end(),
                  [this](const RNalez& a, const RNalez& b) { return Drive(a, b); });
        // With 10500 findings, 10000 are listed and Vynechano is 500.
        const std::size_t vypsano = std::min(Nalezy_.size(), NejvicKonfliktu);
        vysledek.Konflikty.reserve(vypsano);
        for (std::size_t i = 0; i < vypsano; ++i)
            vysledek.Konflikty.push_back(Konflikt(Nalezy_[i]));
        vysledek.Vynechano = Nalezy_.size() - vypsano;
        vysledek.Zkraceno = Zastaveno_;
        return vysledek;
    }

private:
    bool PridatVlak(std::int32_t paVlak) {
        const RJizdaVlaku& j = Jizdy_[static_cast<std::size_t>(paVlak)];
        if (!j.Vysledek)
            return false;
        // Only the time of day counts for a daily train; any departure stays far from overflowing.
        const std::optional<RObsazeniJizdy> o = ObsazeniJizdy(*j.Vysledek, j.Odjezd - ZacatekDne(j.Odjezd));
        if (!o)
            return false;
        for (const RObsazeni& x : o->Koleje) {
            // A section or else a station. For a track already met try_emplace hands back the
            // known index, so its RMisto is made only once.
            const RKlicZdroje klic{x.Usek ? static_cast<const void*>(x.Usek) : x.Stanice, x.Kolej};
            const auto [it, nove] = Indexy_.try_emplace(klic, static_cast<std::int32_t>(Mista_.size()));
            if (nove)
                Mista_.push_back(x.Usek ? MistoUseku(*x.Usek, x.Kolej) : MistoStanice(*x.Stanice, x.Kolej));
            // A dwell before departure can begin the day before: leaving at 60 after standing 120
            // s gives -60 to 60, which is moved to 86340 to 86460. That ends past 86400, so a copy
            // at -60 to 60 goes in too.
            const std::int64_t posun = ZacatekDne(x.Od);
            Intervaly_.push_back({it->second, paVlak, x.Od - posun, x.Do - posun, x.SmerL, false});
            // Held (or, on a section, kept in view for the headway) past midnight: the next
            // morning's trains meet it too.
            if (x.Do - posun + (x.Usek ? Mezidobi_ : 0) > Den)
                Intervaly_.push_back(
                    {it->second, paVlak, x.Od - posun - Den, x.Do - posun - Den, x.SmerL, true});
        }
        for (const RStaniNaNastupisti& n : o->Nastupiste) {
            const double metru = std::fabs(n.Nastupiste->Konec - n.Nastupiste->Zacatek) * 1000;
            if (!(metru < 1e9)) // no number: nothing to compare with
                continue;
            // Rounded to whole metres so that noise in the km does not count: km 12.2 to 12.35
            // gives 150, and a train of 150 m fits while one of 151 m does not.
            const auto delka = static_cast<std::int64_t>(std::nearbyint(metru));
            // Plno is asked last because it sets Zastaveno_; a train that fits must not mark the
            // search as cut short.
            if (o->DelkaVlaku <= delka || Plno())
                continue;
            RMisto m;
            m.Nazev = n.Nazev;
            m.Kolej = n.Kolej;
            m.Od = m.Do = Km(n.Poloha);
            m.DruhMista = n.JeStanice ? "stanice" : n.JeZastavka ? "zastávky" : "dopravny";
            m.DelkaNastupiste = delka;
            // Each finding gets a place of its own, outside Indexy_, since the sweep does not go
            // over platforms.
            Mista_.push_back(std::move(m));
            const std::int64_t posun = ZacatekDne(n.Od);
            Nalezy_.push_back({EDruhKonfliktu::Nastupiste, static_cast<std::int32_t>(Mista_.size() - 1),
                               paVlak, -1, n.Od - posun, n.Do - posun, 0, 0, o->DelkaVlaku});
        }
        return true;
    }

    // Besides answering, notes that the search was stopped, which Najit passes on as Zkraceno.
    bool Plno() {
        if (Nalezy_.size() < NejvicNalezu)
            return false;
        Zastaveno_ = true;
        return true;
    }

    // Within a place the occupations come by start, so each needs comparing only with the earlier
    // ones still active, and a starts no later than b. Copies start below 0 and originals at 0 or
    // later, so a copy comes before the originals of its place.
    void Projit() {
        std::sort(Intervaly_.begin(), Intervaly_.end(), [](const RInterval& a, const RInterval& b) {
            return std::tie(a.Misto, a.Od, a.Vlak, a.Kopie) < std::tie(b.Misto, b.Od, b.Vlak, b.Kopie);
        });
        std::vector<std::size_t> aktivni;
        for (std::size_t z = 0; z < Intervaly_.size();) {
            const std::int32_t misto = Intervaly_[z].Misto;
            const bool usek = Mista_[static_cast<std::size_t>(misto)].Usek;
            // A section track keeps an occupation in view for the headway after it ends.
            const std::int64_t dosah = usek ? Mezidobi_ : 0;
            aktivni.clear();
            for (; z < Intervaly_.size() && Intervaly_[z].Misto == misto; ++z) {
                const RInterval& b = Intervaly_[z];
                // Later occupations start no earlier than b, so one dropped here can meet none of
                // them. With a headway of 120, one that ended at 1000 goes once b starts at 1120.
                std::erase_if(aktivni, [&](std::size_t i) { return Intervaly_[i].Do + dosah <= b.Od; });
                for (const std::size_t i : aktivni) {
                    const RInterval& a = Intervaly_[i];
                    // A train does not conflict with itself or its own copy, and two copies would
                    // only repeat the meeting of their originals a day earlier.
                    if (a.Vlak == b.Vlak || (a.Kopie && b.Kopie))
                        continue;
                    if (!usek) {
                        if (b.Od < a.Do)
                            Pridat(EDruhKonfliktu::KolejStanice, a, b, std::min(a.Do, b.Do));
                    } else if (a.SmerL == b.SmerL) {
                        // Leaving at 1000 and entering at 1100 with a headway of 120 is a conflict
                        // that lasts until 1120; entering at 1120 is none.
                        if (b.Od < a.Do + Mezidobi_)
                            Pridat(EDruhKonfliktu::Nasledny, a, b, a.Do + Mezidobi_);
                    } else if (b.Od < a.Do) {
                        // The headway does not count here, though it kept a in view: only a true
                        // overlap is reported.
                        Pridat(EDruhKonfliktu::Protismerny, a, b, std::min(a.Do, b.Do));
                    }
                    if (Plno())
                        return;
                }
                aktivni.push_back(z);
            }
        }
    }

    // a must be the earlier occupation: its end becomes the leaving time, and b's start both the
    // entry and the start of the conflict. That start lies in 0..86399, because a pair whose b is
    // a copy has a copy as a too and is skipped.
    void Pridat(EDruhKonfliktu paDruh, const RInterval& a, const RInterval& b, std::int64_t paDo) {
        Nalezy_.push_back({paDruh, a.Misto, a.Vlak, b.Vlak, b.Od, paDo, a.Do, b.Od, 0});
    }

    // Compares what the places hold rather than their indices, which depend on the order of the
    // trains. Track, kind and trains come last, to settle findings of the same time and place.
    bool Drive(const RNalez& a, const RNalez& b) const {
        const RMisto& ma = Mista_[static_cast<std::size_t>(a.Misto)];
        const RMisto& mb = Mista_[static_cast<std::size_t>(b.Misto)];
        if (std::tie(a.Od, ma.Od, ma.Do) != std::tie(b.Od, mb.Od, mb.Do))
            return std::tie(a.Od, ma.Od, ma.Do) < std::tie(b.Od, mb.Od, mb.Do);
        if (a.Misto != b.Misto && ma.Nazev != mb.Nazev)
            return ma.Nazev < mb.Nazev;
        return std::tie(ma.Kolej, a.Druh, a.Vlak1, a.Vlak2, a.Do) <
               std::tie(mb.Kolej, b.Druh, b.Vlak1, b.Vlak2, b.Do);
    }

    RKonflikt Konflikt(const RNalez& n) const {
        const RMisto& m = Mista_[static_cast<std::size_t>(n.Misto)];
        RKonflikt k;
        k.Druh = n.Druh;
        k.Vlak1 = n.Vlak1;
        k.Vlak2 = n.Vlak2;
        k.Cislo1 = Jizdy_[static_cast<std::size_t>(n.Vlak1)].Cislo;
        // A platform finding has no second train, so Cislo2 stays empty.
        if (n.Vlak2 >= 0)
            k.Cislo2 = Jizdy_[static_cast<std::size_t>(n.Vlak2)].Cislo;
        k.Misto = m.Nazev;
        k.Kolej = m.Kolej;
        k.PolohaOd = m.Od;
        k.PolohaDo = m.Do;
        k.Od = n.Od;
        k.Do = n.Do;
        k.Zprava = Zprava(k, n, m, static_cast<std::int32_t>(Mezidobi_));
        return k;
    }

    const std::vector<RJizdaVlaku>& Jizdy_;
    const std::int64_t Mezidobi_;
    std::vector<RMisto> Mista_;
    std::unordered_map<RKlicZdroje, std::int32_t, RHashZdroje> Indexy_;
    std::vector<RInterval> Intervaly_;
    std::vector<RNalez> Nalezy_;
    bool Zastaveno_ = false;
};

} // namespace

// Any day folds into 0..86399, so two digits are enough for the hours: 90061 gives 3661, which is
// 01:01:01, and -1 gives 23:59:59.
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
    // A negative headway counts as 0, which leaves only true overlaps.
    return THledani(paJizdy, std::max<std::int32_t>(0, paNastaveni.Mezidobi)).Najit();
}

// An entry is made even for a train without a run, so that the indices in the result are indices
// into paSeznam.Vlaky. The entries point into paVypocty, which must stay unchanged during the
// call.
RVysledekKonfliktu NajitKonflikty(const RSeznamVlaku& paSeznam, const std::vector<RVypocetVlaku>& paVypocty,
                                  const RNastaveniKonfliktu& paNastaveni) {
    std::vector<RJizdaVlaku> jizdy;
    jizdy.reserve(paSeznam.Vlaky.size());
    for (std::size_t i = 0; i < paSeznam.Vlaky.size(); ++i) {
        const RVlak& v = paSeznam.Vlaky[i];
        jizdy.push_back({v.Cislo, v.Odjezd, i < paVypocty.size() ? &paVypocty[i].Vysledek : nullptr});
    }
    return NajitKonflikty(jizdy, paNastaveni);
}
