/*
 * Files points by name in an open-addressing hash table. Zaradit appends the name to one shared
 * text and a record to an array; a slot keeps the hash and the record's number. Najit tries a few
 * records from the last hit onwards before it probes the slots.
 */
#include "storage/NazvyDopraven.h"

#include "model/clDopravna.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"

#include <functional>

RDopravnaNazvu::RDopravnaNazvu(TDopravna* paDopravna)
    : Dopravna(paDopravna), Stanice(dynamic_cast<TStanice*>(paDopravna)),
      Odbocka(dynamic_cast<TOdbocka*>(paDopravna)) {}

// Linear probing that ends only at a match or a free slot, so the table must be non-empty and
// never full. The mask replaces a modulo and needs a size that is a power of two.
std::size_t TNazvyDopraven::Slot(std::string_view paNazev, std::uint64_t paHash) const {
    const std::size_t maska = Sloty_.size() - 1;
    for (std::size_t i = paHash & maska;; i = (i + 1) & maska) {
        const RSlot& slot = Sloty_[i];
        if (slot.Zaznam == 0)
            return i;
        if (slot.Hash == paHash) {
            const RZaznam& z = Zaznamy_[slot.Zaznam - 1];
            if (std::string_view(Nazvy_).substr(z.Zacatek, z.Delka) == paNazev)
                return i;
        }
    }
}

// Reinserts by the stored hashes without comparing names, which is enough because the filed names
// are distinct.
void TNazvyDopraven::Zvetsit() {
    std::vector<RSlot> stare = std::move(Sloty_);
    Sloty_.assign(stare.empty() ? 64 : stare.size() * 2, RSlot{});
    const std::size_t maska = Sloty_.size() - 1;
    for (const RSlot& slot : stare) {
        if (slot.Zaznam == 0)
            continue;
        std::size_t i = slot.Hash & maska;
        while (Sloty_[i].Zaznam != 0)
            i = (i + 1) & maska;
        Sloty_[i] = slot;
    }
}

bool TNazvyDopraven::Zaradit(const RDopravnaNazvu& paDopravna) {
    // With 64 slots the 33rd point doubles the table. This must come before the slot reference is
    // taken, since growing replaces the array.
    if ((Zaznamy_.size() + 1) * 2 > Sloty_.size())
        Zvetsit();
    const std::string_view nazev = paDopravna.Dopravna->Nazev;
    const std::uint64_t hash = std::hash<std::string_view>{}(nazev);
    RSlot& slot = Sloty_[Slot(nazev, hash)];
    if (slot.Zaznam != 0)
        return false;
    // The name's offset is the length of Nazvy_ before the name is appended, so this line must
    // precede the append.
    Zaznamy_.push_back({paDopravna, Nazvy_.size(), nazev.size()});
    Nazvy_ += nazev;
    slot = {hash, static_cast<std::uint32_t>(Zaznamy_.size())};
    return true;
}

const RDopravnaNazvu* TNazvyDopraven::Najit(std::string_view paNazev) const {
    if (Sloty_.empty())
        return nullptr;
    // Names are unique here, so an entry of that name is the one the slots would give.
    const std::size_t od = Posledni_;
    for (std::size_t i = od; i < Zaznamy_.size() && i <= od + Blizko; ++i) {
        const RZaznam& z = Zaznamy_[i];
        if (std::string_view(Nazvy_).substr(z.Zacatek, z.Delka) == paNazev) {
            Posledni_ = i;
            return &z.Dopravna;
        }
    }
    const RSlot& slot = Sloty_[Slot(paNazev, std::hash<std::string_view>{}(paNazev))];
    if (slot.Zaznam == 0)
        return nullptr;
    Posledni_ = slot.Zaznam - 1;
    return &Zaznamy_[Posledni_].Dopravna;
}
