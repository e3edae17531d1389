#include "computation/clCesta.h"

#include "computation/clPlochaTabulka.h"
#include "model/clBezRozvetveni.h"
#include "model/clChyba.h"
#include "model/clOdbocka.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Whether every point and section of the route is still on the line: the route's own objects
// in a table, the line's lists walked once marking them, nothing of the line copied or hashed.
void OveritClenstvi(const TTrat& paTrat, const RCesta& paCesta) {
    TPlochaTabulka<const TDopravna*, bool, RHashUkazatele> dopravny(paCesta.Dopravny.size());
    TPlochaTabulka<const TTratovyUsek*, bool, RHashUkazatele> useky(paCesta.Useky.size());
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        dopravny.Vlozit(d.Dopravna, false);
    for (const RUsekCesty& u : paCesta.Useky)
        useky.Vlozit(u.Usek, false);
    // Both lists walked side by side: each step waits for the next element of two lists at once.
    const TPrvekSeznamu* d = paTrat.Dopravny.Seznam.PrvniPrvek;
    const TPrvekSeznamu* u = paTrat.Useky.Seznam.PrvniPrvek;
    while (d || u) {
        if (d) {
            if (bool* b = dopravny.Najit(static_cast<const TDopravna*>(d->Data)))
                *b = true;
            d = d->Dalsi;
        }
        if (u) {
            if (bool* b = useky.Najit(static_cast<const TTratovyUsek*>(u->Data)))
                *b = true;
            u = u->Dalsi;
        }
    }
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        if (!d.Dopravna || !*dopravny.Najit(d.Dopravna))
            throw EChyba("Dopravna cesty již není na trati.");
    for (const RUsekCesty& u : paCesta.Useky)
        if (!u.Usek || !*useky.Najit(u.Usek))
            throw EChyba("Úsek cesty již není na trati.");
}

// The last route found whole on a line, so that checking it again before every run does not walk
// the line: while both of the line's lists keep their stamps, they hold the same elements, and a
// route naming the same elements is still on it. The pointers are compared one by one, never
// dereferenced, so a route left over from a freed line is safe to compare.
class TPosledniOvereni {
public:
    bool Plati(const TTrat& paTrat, const RCesta& paCesta) const {
        if (paTrat.Dopravny.Seznam.Razitko() != RazitkoDopraven_ ||
            paTrat.Useky.Seznam.Razitko() != RazitkoUseku_ || paCesta.Dopravny.size() != Dopravny_.size() ||
            paCesta.Useky.size() != Useky_.size())
            return false;
        for (size_t i = 0; i < Dopravny_.size(); ++i)
            if (paCesta.Dopravny[i].Dopravna != Dopravny_[i])
                return false;
        for (size_t i = 0; i < Useky_.size(); ++i)
            if (paCesta.Useky[i].Usek != Useky_[i])
                return false;
        return true;
    }
    void Zapamatovat(const TTrat& paTrat, const RCesta& paCesta) {
        RazitkoDopraven_ = paTrat.Dopravny.Seznam.Razitko();
        RazitkoUseku_ = paTrat.Useky.Seznam.Razitko();
        Dopravny_.clear();
        for (const RDopravnaCesty& d : paCesta.Dopravny)
            Dopravny_.push_back(d.Dopravna);
        Useky_.clear();
        for (const RUsekCesty& u : paCesta.Useky)
            Useky_.push_back(u.Usek);
    }

private:
    std::uint64_t RazitkoDopraven_ = 0; // no list has stamp 0
    std::uint64_t RazitkoUseku_ = 0;
    std::vector<const TDopravna*> Dopravny_;
    std::vector<const TTratovyUsek*> Useky_;
};

// One per thread: lines are not shared between threads, and each keeps its own answer.
thread_local TPosledniOvereni PosledniOvereni;

} // namespace

void OveritCestu(const TTrat& paTrat, const RCesta& paCesta) {
    if (paCesta.Useky.empty())
        throw EChyba("Cesta neobsahuje žádný úsek.");
    if (paCesta.Dopravny.size() != paCesta.Useky.size() + 1)
        throw EChyba("Cesta není souvislá: počet dopraven neodpovídá počtu úseků.");

    const bool overena = PosledniOvereni.Plati(paTrat, paCesta);
    if (!overena)
        OveritClenstvi(paTrat, paCesta);

    for (size_t i = 0; i < paCesta.Useky.size(); ++i) {
        const TTratovyUsek* u = paCesta.Useky[i].Usek;
        const TDopravna* a = paCesta.Dopravny[i].Dopravna;
        const TDopravna* b = paCesta.Dopravny[i + 1].Dopravna;
        const bool spojuje = (u->PocatecniDopravna == a && u->KoncovaDopravna == b) ||
                             (u->PocatecniDopravna == b && u->KoncovaDopravna == a);
        if (!spojuje)
            throw EChyba(FormatZpravy("Cesta není souvislá: úsek %s - %s nespojuje dopravny %s a %s.",
                                      u->PocatecniDopravna->Nazev.c_str(), u->KoncovaDopravna->Nazev.c_str(),
                                      a->Nazev.c_str(), b->Nazev.c_str()));
    }
    if (!overena)
        PosledniOvereni.Zapamatovat(paTrat, paCesta);
}

bool SmerCestyL(const RCesta& paCesta) {
    return paCesta.Dopravny.back().Dopravna->Poloha > paCesta.Dopravny.front().Dopravna->Poloha;
}

bool NastavitKolejeCesty(const TTrat& paTrat, RCesta& paCesta) {
    try {
        OveritCestu(paTrat, paCesta);
    } catch (const EChyba&) {
        return false;
    }
    const bool smerL = SmerCestyL(paCesta);
    for (size_t i = 1; i < paCesta.Dopravny.size(); ++i) {
        RDopravnaCesty& bod = paCesta.Dopravny[i];
        const RUsekCesty& prichozi = paCesta.Useky[i - 1];
        if (const auto* o = dynamic_cast<const TOdbocka*>(bod.Dopravna)) {
            if (!prichozi.Usek->ExistujeKolej(prichozi.Kolej))
                continue;
            const TTratovaKolej* kolej = prichozi.Usek->Koleje[static_cast<size_t>(prichozi.Kolej)].get();
            const TTratovaKolejArray& strana = smerL ? o->KolejeL : o->KolejeS;
            for (size_t k = 0; k < strana.size(); ++k)
                if (strana[k] == kolej) {
                    bod.Kolej = static_cast<std::int32_t>(k + 1);
                    break;
                }
        } else if (dynamic_cast<const TBezRozvetveni*>(bod.Dopravna)) {
            bod.Kolej = prichozi.Kolej;
        }
    }
    return true;
}

const std::string& RMistoZastaveni::Nazev() const {
    return Dopravna ? Dopravna->Nazev : Zastavka->Nazev;
}

std::vector<RMistoZastaveni> MistaZastaveni(const RCesta& paCesta) {
    std::vector<RMistoZastaveni> out;
    for (size_t i = 0; i < paCesta.Useky.size(); ++i) {
        out.push_back({paCesta.Dopravny[i].Dopravna, nullptr});
        for (const TZastavka* z : paCesta.Useky[i].Usek->Zastavky.Prvky())
            out.push_back({nullptr, z});
    }
    if (!paCesta.Useky.empty() && paCesta.Dopravny.size() > paCesta.Useky.size())
        out.push_back({paCesta.Dopravny.back().Dopravna, nullptr});
    return out;
}

StringArray KandidatiZastaveni(const RCesta& paCesta) {
    StringArray out;
    for (const RMistoZastaveni& m : MistaZastaveni(paCesta))
        out.push_back(m.Nazev());
    return out;
}

bool CestaPouziva(const RCesta& paCesta, const TDopravna* paDopravna, const TTratovyUsekArray& paUseky) {
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        if (paDopravna && d.Dopravna == paDopravna)
            return true;
    for (const RUsekCesty& u : paCesta.Useky)
        if (std::find(paUseky.begin(), paUseky.end(), u.Usek) != paUseky.end())
            return true;
    return false;
}
