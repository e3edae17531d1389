#pragma once
// Doubly linked list with a cursor of its own; owns the objects it stores.
#include "model/BlokyPameti.h"
#include "model/clObjekt.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TPrvekSeznamu : TPametZBloku {
    TPrvekSeznamu* Dalsi = nullptr;
    TPrvekSeznamu* Predchozi = nullptr;
    TObjekt* Data = nullptr;
};

// Walks the list without moving its cursor; stands on no element once it has run off an end.
class TIteratorSeznamu : public TPametZBloku {
public:
    explicit TIteratorSeznamu(TPrvekSeznamu* paPrvek) : Prvek(paPrvek) {}
    bool Dalsi(TObjekt*& paData);
    bool Predchozi(TObjekt*& paData);

    // Typed convenience over Dalsi/Predchozi; the caller knows what the list stores.
    template <class T> bool Dalsi(T*& paData) {
        TObjekt* o = nullptr;
        if (!Dalsi(o))
            return false;
        paData = static_cast<T*>(o);
        return true;
    }
    template <class T> bool Predchozi(T*& paData) {
        TObjekt* o = nullptr;
        if (!Predchozi(o))
            return false;
        paData = static_cast<T*>(o);
        return true;
    }

    TPrvekSeznamu* Prvek;
};

class TObousmernySeznam {
public:
    TObousmernySeznam() = default;
    ~TObousmernySeznam();
    TObousmernySeznam(const TObousmernySeznam&) = delete;
    TObousmernySeznam& operator=(const TObousmernySeznam&) = delete;

    bool JePrazdny() const { return Pocet == 0; }
    void Najit(const TObjekt* paData);
    // Unlink and hand back the object unfreed.
    TObjekt* OdebratAktualni();
    TObjekt* OdebratPrvni();
    void VlozitNaZacatek(TObjekt* paData);
    void VlozitZaAktualni(TObjekt* paData);
    void VlozitPredAktualni(TObjekt* paData);
    void VlozitNaKonec(TObjekt* paData);
    TObjekt* Aktualni();
    TObjekt* Prvni();
    TObjekt* Posledni();
    TObjekt* Dalsi();
    std::unique_ptr<TIteratorSeznamu> Iterator(bool paOdZacatku) const;

    // Changes with every insertion and removal, and no two lists ever share one (also a list
    // allocated where a freed one lay): an equal stamp means this very list with the same
    // elements in the same order. Moving the cursor keeps it.
    std::uint64_t Razitko() const { return Razitko_; }

    TPrvekSeznamu* PrvniPrvek = nullptr;
    TPrvekSeznamu* AktualniPrvek = nullptr;
    int Pocet = 0;

private:
    void KontrolaNeprazdny() const;
    // Tail kept beside the head so that appending does not walk the list.
    TPrvekSeznamu* PosledniPrvek_ = nullptr;
    static std::uint64_t NoveRazitko();
    std::uint64_t Razitko_ = NoveRazitko();
};

// Helpers shared by the typed lists.
namespace seznam {

// Every stored object, first to last, as T (a snapshot; the list keeps ownership).
template <class T> std::vector<T*> Prvky(const TObousmernySeznam& paSeznam) {
    std::vector<T*> out;
    out.reserve(static_cast<size_t>(paSeznam.Pocet));
    for (TPrvekSeznamu* p = paSeznam.PrvniPrvek; p; p = p->Dalsi)
        out.push_back(static_cast<T*>(p->Data));
    return out;
}

// Sorted insertion by Poloha: a new object goes before every object with an equal position.
template <class T> void VlozitSerazene(TObousmernySeznam& paSeznam, T* paData) {
    if (paSeznam.JePrazdny()) {
        paSeznam.VlozitNaZacatek(paData);
        return;
    }
    if (static_cast<T*>(paSeznam.Posledni())->Poloha < paData->Poloha) {
        paSeznam.VlozitNaKonec(paData);
        return;
    }
    T* aktualni = static_cast<T*>(paSeznam.Prvni());
    while (!(aktualni->Poloha >= paData->Poloha))
        aktualni = static_cast<T*>(paSeznam.Dalsi());
    paSeznam.VlozitPredAktualni(paData);
}

// First object whose Nazev equals paNazev exactly; nullptr when none. Empty list raises.
template <class T> T* NajitPodleNazvu(const TObousmernySeznam& paSeznam, const std::string& paNazev) {
    auto it = paSeznam.Iterator(true);
    T* data = nullptr;
    while (it->Dalsi(data))
        if (data->Nazev == paNazev)
            return data;
    return nullptr;
}

} // namespace seznam
