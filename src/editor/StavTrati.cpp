/*
 * Captures the whole line as text plus the places in its picture, and rebuilds the line from such
 * a state. Zachytit writes the text and checks that it reads back to the same line; Obnovit reads
 * it into a fresh line and moves the elements into the existing TTrat. Id_ ties the two together
 * by giving each element a number that survives rebuilding, from which Obnovit makes a table of
 * old pointers to new ones. Names, identities and places are matched by the order of the elements,
 * so that order must survive the text.
 */
#include "editor/StavTrati.h"

#include "model/clChyba.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "storage/dmTrat.h"

#include <exception>
#include <memory>

namespace {

// Null stands both for a key that is not in the map and for one mapped to null, so callers cannot
// tell the two apart.
template <class K, class V> V* Najit(const std::unordered_map<const K*, V*>& paMapa, const K* paKlic) {
    const auto it = paMapa.find(paKlic);
    return it == paMapa.end() ? nullptr : it->second;
}

// Goes section by section and, within each, halt by halt. Capturing and restoring both use this
// order to pair halts with IdZastavek by index.
std::vector<TZastavka*> Zastavky(const std::vector<TTratovyUsek*>& paUseky) {
    std::vector<TZastavka*> zastavky;
    for (const TTratovyUsek* u : paUseky)
        for (TZastavka* z : u->Zastavky.Prvky())
            zastavky.push_back(z);
    return zastavky;
}

// Hands every element of paZ over to paDo, in their order.
void Presunout(TTrat& paZ, TTrat& paDo) {
    while (!paZ.Useky.JePrazdny()) {
        // The unique_ptr owns the element while it is in neither line: if Vlozit throws, the
        // element is freed, and release() is reached only once the new list has it.
        std::unique_ptr<TObjekt> u(paZ.Useky.Seznam.OdebratPrvni());
        paDo.Useky.Vlozit(static_cast<TTratovyUsek*>(u.get()));
        u.release();
    }
    while (!paZ.Dopravny.JePrazdny()) {
        std::unique_ptr<TObjekt> d(paZ.Dopravny.Seznam.OdebratPrvni());
        paDo.Dopravny.Vlozit(static_cast<TDopravna*>(d.get()));
        d.release();
    }
}

// The points' names for the time of writing, each given back when this ends (also by an
// exception).
class TZastupnaJmena {
public:
    // Three points are written as "#0", "#1" and "#2", which differ even where two real names are
    // equal. The real names travel beside the text in Nazvy.
    explicit TZastupnaJmena(const std::vector<TDopravna*>& paDopravny) : Dopravny_(paDopravny) {
        // With the space reserved, push_back cannot fail after a name has been moved out; the
        // destructor would not run for a constructor that throws.
        Nazvy_.reserve(Dopravny_.size());
        for (size_t i = 0; i < Dopravny_.size(); ++i) {
            Nazvy_.push_back(std::move(Dopravny_[i]->Nazev));
            Dopravny_[i]->Nazev = "#" + std::to_string(i);
        }
    }
    ~TZastupnaJmena() {
        for (size_t i = 0; i < Dopravny_.size(); ++i)
            Dopravny_[i]->Nazev = std::move(Nazvy_[i]);
    }
    TZastupnaJmena(const TZastupnaJmena&) = delete;
    TZastupnaJmena& operator=(const TZastupnaJmena&) = delete;
    const std::vector<std::string>& Nazvy() const { return Nazvy_; }

private:
    // A reference, not a copy: the caller's vector must outlive this object.
    const std::vector<TDopravna*>& Dopravny_;
    std::vector<std::string> Nazvy_;
};

// paStav with the places of the picture, each by the order of its element in the line.
std::optional<RStavTrati> ObrazStavu(RStavTrati paStav, const std::vector<TDopravna*>& paDopravny,
                                     const std::vector<TTratovyUsek*>& paUseky,
                                     const TObrazyDopraven& paObrazyDopraven,
                                     const TObrazyUseku& paObrazyUseku) {
    // Pointers become indexes because a restored line has new elements at other addresses but in
    // the same order.
    std::unordered_map<const TDopravna*, int> poradiDopraven;
    for (size_t i = 0; i < paDopravny.size(); ++i)
        poradiDopraven.emplace(paDopravny[i], static_cast<int>(i));
    std::unordered_map<const TTratovyUsek*, int> poradiUseku;
    for (size_t i = 0; i < paUseky.size(); ++i)
        poradiUseku.emplace(paUseky[i], static_cast<int>(i));
    for (const RObrazDopravny& o : paObrazyDopraven) {
        const auto it = poradiDopraven.find(o.Dopravna);
        if (it == poradiDopraven.end())
            return std::nullopt; // a place of a point the line does not have
        paStav.Mista.push_back({it->second, o.X, o.Y});
    }
    for (const RObrazUseku& o : paObrazyUseku) {
        const auto it = poradiUseku.find(o.Usek);
        if (it == poradiUseku.end())
            return std::nullopt;
        // Zacatek and Konec are taken over unchanged: they are indexes into the places, and Mista
        // keeps the order of paObrazyDopraven.
        paStav.UsekyObrazu.push_back({it->second, o.Zacatek, o.Konec});
    }
    return paStav;
}

} // namespace

TDopravna* RPrekladPrvku::Dopravna(const TDopravna* paDopravna) const {
    return Najit(Dopravny, paDopravna);
}

TTratovyUsek* RPrekladPrvku::Usek(const TTratovyUsek* paUsek) const {
    return Najit(Useky, paUsek);
}

TZastavka* RPrekladPrvku::Zastavka(const TZastavka* paZastavka) const {
    return Najit(Zastavky, paZastavka);
}

// Entries are repointed, not removed, so an element without a counterpart in the restored line
// leaves a null pointer in the route.
void PrelozitCestu(RCesta& paCesta, const RPrekladPrvku& paPreklad) {
    for (RDopravnaCesty& d : paCesta.Dopravny)
        d.Dopravna = paPreklad.Dopravna(d.Dopravna);
    for (RUsekCesty& u : paCesta.Useky)
        u.Usek = paPreklad.Usek(u.Usek);
}

// A known address keeps its number, a new one takes the next. With A = 1 and B = 2 in Id_ and
// DalsiId_ at 3, removing B and adding C gives A = 1 and C = 3 in paNove; 2 is not used again.
std::uint64_t TStavyTrati::Id(const void* paPrvek, std::unordered_map<const void*, std::uint64_t>& paNove) {
    const auto it = Id_.find(paPrvek);
    const std::uint64_t id = it != Id_.end() ? it->second : DalsiId_++;
    paNove.emplace(paPrvek, id);
    return id;
}

// Returns nothing when the line cannot be written, does not read back the same, or the picture
// names an element outside it. Id_ is brought up to date before these checks, so even a refused
// capture changes it.
std::optional<RStavTrati> TStavyTrati::Zachytit(TTrat& paTrat, const TObrazyDopraven& paObrazyDopraven,
                                                const TObrazyUseku& paObrazyUseku,
                                                const RStavTrati* paZnamy) {
    RStavTrati s;
    const std::vector<TDopravna*> dopravny = paTrat.Dopravny.Prvky();
    const std::vector<TTratovyUsek*> useky = paTrat.Useky.Prvky();
    const std::vector<TZastavka*> zastavky = Zastavky(useky);
    // Only the elements alive now keep an identity, so that a later element at a freed address
    // is not taken for the one that was there.
    std::unordered_map<const void*, std::uint64_t> nove;
    for (const TDopravna* d : dopravny)
        s.IdDopraven.push_back(Id(d, nove));
    for (const TTratovyUsek* u : useky)
        s.IdUseku.push_back(Id(u, nove));
    for (const TZastavka* z : zastavky)
        s.IdZastavek.push_back(Id(z, nove));
    Id_ = std::move(nove);

    try {
        {
            // The inner block ends the placeholder names as soon as the text is written, and the
            // early return gives the real names back too.
            const TZastupnaJmena jmena(dopravny);
            s.Nazvy = jmena.Nazvy();
            TTratDM zapis; // of its own: the shared one keeps the reason of the last real save
            if (!zapis.ZapsatText(paTrat, s.Text))
                return std::nullopt;
        }
        // paZnamy is expected to be a state captured earlier, whose text has already passed the
        // check below, so an equal text need not be read again. Only the number of identities is
        // compared: an element removed and added again can give the same text under a new
        // identity.
        const bool znamy = paZnamy && paZnamy->Text == s.Text && paZnamy->Nazvy == s.Nazvy &&
                           paZnamy->IdDopraven.size() == s.IdDopraven.size() &&
                           paZnamy->IdUseku.size() == s.IdUseku.size() &&
                           paZnamy->IdZastavek.size() == s.IdZastavek.size();
        // The picture may have changed while the text did not, so the places are still taken from
        // the current one.
        if (znamy)
            return ObrazStavu(std::move(s), dopravny, useky, paObrazyDopraven, paObrazyUseku);
        // Read back, the text must give the same line again, element for element.
        TTrat kontrola;
        TTratDM cteni;
        if (!cteni.NacistText(kontrola, s.Text))
            return std::nullopt;
        const std::vector<TTratovyUsek*> usekyKontroly = kontrola.Useky.Prvky();
        if (kontrola.Dopravny.Pocet() != paTrat.Dopravny.Pocet() || usekyKontroly.size() != useky.size() ||
            Zastavky(usekyKontroly).size() != zastavky.size())
            return std::nullopt;
        // Equal counts would not reveal a changed value, so the line read back is written once
        // more and the two texts are compared.
        std::string znovu;
        if (!TTratDM().ZapsatText(kontrola, znovu) || znovu != s.Text)
            return std::nullopt;
    } catch (const std::exception&) {
        // An exception during writing or reading counts as a line that cannot be captured;
        // unwinding has already given the points their names back.
        return std::nullopt;
    }

    return ObrazStavu(std::move(s), dopravny, useky, paObrazyDopraven, paObrazyUseku);
}

RPrekladPrvku TStavyTrati::Obnovit(const RStavTrati& paStav, TTrat& paTrat, TObrazyDopraven& paObrazyDopraven,
                                   TObrazyUseku& paObrazyUseku) {
    // The new line is read and checked in full before paTrat is touched, so a state that is
    // refused by an exception leaves the line, its picture and Id_ as they were.
    auto nova = std::make_unique<TTrat>();
    TTratDM cteni;
    if (!cteni.NacistText(*nova, paStav.Text))
        throw EChyba("Dřívější stav trati nelze obnovit: " + cteni.ChybaNacteni());
    const std::vector<TDopravna*> dopravny = nova->Dopravny.Prvky();
    const std::vector<TTratovyUsek*> useky = nova->Useky.Prvky();
    const std::vector<TZastavka*> zastavky = Zastavky(useky);
    // The code below indexes by these numbers without further checks. With three places in Mista,
    // for example, both ends of a section must lie between 0 and 2.
    bool celistvy = dopravny.size() == paStav.Nazvy.size() && dopravny.size() == paStav.IdDopraven.size() &&
                    useky.size() == paStav.IdUseku.size() && zastavky.size() == paStav.IdZastavek.size();
    for (const RStavTrati::RMisto& m : paStav.Mista)
        celistvy = celistvy && m.Dopravna >= 0 && static_cast<size_t>(m.Dopravna) < dopravny.size();
    for (const RStavTrati::RUsekObrazu& u : paStav.UsekyObrazu)
        celistvy = celistvy && u.Usek >= 0 && static_cast<size_t>(u.Usek) < useky.size() && u.Zacatek >= 0 &&
                   static_cast<size_t>(u.Zacatek) < paStav.Mista.size() && u.Konec >= 0 &&
                   static_cast<size_t>(u.Konec) < paStav.Mista.size();
    if (!celistvy)
        throw EChyba("Dřívější stav trati nelze obnovit.");
    // The text carries placeholders, so the real names are put back by index.
    for (size_t i = 0; i < dopravny.size(); ++i)
        dopravny[i]->Nazev = paStav.Nazvy[i];

    RPrekladPrvku preklad;
    {
        std::unordered_map<std::uint64_t, void*> podleId;
        for (size_t i = 0; i < dopravny.size(); ++i)
            podleId.emplace(paStav.IdDopraven[i], dopravny[i]);
        for (size_t i = 0; i < useky.size(); ++i)
            podleId.emplace(paStav.IdUseku[i], useky[i]);
        for (size_t i = 0; i < zastavky.size(); ++i)
            podleId.emplace(paStav.IdZastavek[i], zastavky[i]);
        // Goes from an old pointer through Id_ to its number and through podleId to the new
        // element. If an old section has number 7 and IdUseku holds 7 at index 2, the result is
        // useky[2]; an element the state does not have gives null. Points, sections and halts
        // share one counter, so a number belongs to one kind and the casts from void* return the
        // type that was stored.
        const auto novy = [&](const void* paStary) -> void* {
            const auto id = Id_.find(paStary);
            if (id == Id_.end())
                return nullptr;
            const auto it = podleId.find(id->second);
            return it == podleId.end() ? nullptr : it->second;
        };
        const std::vector<TTratovyUsek*> stareUseky = paTrat.Useky.Prvky();
        for (const TDopravna* d : paTrat.Dopravny.Prvky())
            preklad.Dopravny.emplace(d, static_cast<TDopravna*>(novy(d)));
        for (const TTratovyUsek* u : stareUseky)
            preklad.Useky.emplace(u, static_cast<TTratovyUsek*>(novy(u)));
        for (const TZastavka* z : Zastavky(stareUseky))
            preklad.Zastavky.emplace(z, static_cast<TZastavka*>(novy(z)));
    }

    // The line object stays (everyone holds it); its elements are the new ones, the old ones go.
    {
        // The table must be complete by now, because the old elements go with stara at the end of
        // this block. After that their pointers serve only as keys for lookup. The new elements
        // are moved, not copied, so dopravny, useky and zastavky stay valid.
        TTrat stara;
        Presunout(paTrat, stara);
        Presunout(*nova, paTrat);
    }
    // The numbers come from the state, so a later undo or redo can still match these elements.
    // DalsiId_ is not turned back, which keeps new elements from taking a number that a stored
    // state already uses.
    Id_.clear();
    for (size_t i = 0; i < dopravny.size(); ++i)
        Id_.emplace(dopravny[i], paStav.IdDopraven[i]);
    for (size_t i = 0; i < useky.size(); ++i)
        Id_.emplace(useky[i], paStav.IdUseku[i]);
    for (size_t i = 0; i < zastavky.size(); ++i)
        Id_.emplace(zastavky[i], paStav.IdZastavek[i]);

    // The places of the points are rebuilt before the sections, since PrepocitatStred needs them.
    paObrazyDopraven.clear();
    for (const RStavTrati::RMisto& m : paStav.Mista)
        paObrazyDopraven.push_back({dopravny[static_cast<size_t>(m.Dopravna)], m.X, m.Y});
    paObrazyUseku.clear();
    for (const RStavTrati::RUsekObrazu& u : paStav.UsekyObrazu) {
        // The state does not hold the two values set to 0 here; PrepocitatStred gets the section
        // and the points' places to work them out.
        RObrazUseku o{useky[static_cast<size_t>(u.Usek)], 0, 0, u.Zacatek, u.Konec};
        PrepocitatStred(o, paObrazyDopraven);
        paObrazyUseku.push_back(o);
    }
    return preklad;
}

// Until the next capture or restore fills Id_ again, Obnovit would map every old element to null.
// The counter runs on, so numbers in states still held are not given out twice.
void TStavyTrati::Zapomenout() {
    Id_.clear();
}
