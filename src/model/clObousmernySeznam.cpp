/*
 * Links objects into a doubly linked list around a movable cursor, AktualniPrvek. An insertion
 * leaves the cursor on the new element, a removal on a neighbour of the removed one. Both take a
 * fresh stamp, while iterators keep a position of their own and leave the cursor alone. On an
 * empty list, reading, searching and removing raise an error, whereas inserting starts the list.
 */
#include "model/clObousmernySeznam.h"

#include "model/clChyba.h"

#include <atomic>

bool TIteratorSeznamu::Dalsi(TObjekt*& paData) {
    if (!Prvek)
        return false;
    paData = Prvek->Data;
    // The step is taken before returning, so the caller may remove the element just handed out
    // without breaking the walk.
    Prvek = Prvek->Dalsi;
    return true;
}

bool TIteratorSeznamu::Predchozi(TObjekt*& paData) {
    if (!Prvek)
        return false;
    paData = Prvek->Data;
    Prvek = Prvek->Predchozi;
    return true;
}

std::uint64_t TObousmernySeznam::NoveRazitko() {
    // One counter for the whole process, so that stamps are never reused.
    static std::atomic<std::uint64_t> posledni{0};
    // fetch_add returns the old value, so the first stamp is 1; relaxed order is enough because
    // only uniqueness matters.
    return posledni.fetch_add(1, std::memory_order_relaxed) + 1;
}

TObousmernySeznam::~TObousmernySeznam() {
    while (!JePrazdny())
        delete OdebratPrvni();
}

void TObousmernySeznam::KontrolaNeprazdny() const {
    if (Pocet == 0)
        throw EChyba("Seznam je prázdný!");
}

void TObousmernySeznam::Najit(const TObjekt* paData) {
    KontrolaNeprazdny();
    for (TPrvekSeznamu* p = PrvniPrvek; p; p = p->Dalsi) {
        if (p->Data == paData) {
            AktualniPrvek = p;
            return;
        }
    }
    throw EChyba("Prvek nebyl nalezen.");
}

TObjekt* TObousmernySeznam::OdebratAktualni() {
    KontrolaNeprazdny();
    TPrvekSeznamu* p = AktualniPrvek;
    TObjekt* data = p->Data;
    if (p->Predchozi)
        p->Predchozi->Dalsi = p->Dalsi;
    else
        PrvniPrvek = p->Dalsi;
    if (p->Dalsi)
        p->Dalsi->Predchozi = p->Predchozi;
    else
        PosledniPrvek_ = p->Predchozi;
    // The cursor moves to the next element, or back when the tail goes: removing C from A, B, C
    // leaves it on B. Removing the only element leaves it null.
    AktualniPrvek = p->Dalsi ? p->Dalsi : p->Predchozi;
    delete p;
    --Pocet;
    Razitko_ = NoveRazitko();
    return data;
}

TObjekt* TObousmernySeznam::OdebratPrvni() {
    KontrolaNeprazdny();
    AktualniPrvek = PrvniPrvek;
    return OdebratAktualni();
}

void TObousmernySeznam::VlozitNaZacatek(TObjekt* paData) {
    auto* p = new TPrvekSeznamu{{}, PrvniPrvek, nullptr, paData};
    if (PrvniPrvek)
        PrvniPrvek->Predchozi = p;
    else
        PosledniPrvek_ = p;
    PrvniPrvek = p;
    AktualniPrvek = p;
    ++Pocet;
    Razitko_ = NoveRazitko();
}

void TObousmernySeznam::VlozitZaAktualni(TObjekt* paData) {
    if (JePrazdny()) {
        VlozitNaZacatek(paData);
        return;
    }
    auto* p = new TPrvekSeznamu{{}, AktualniPrvek->Dalsi, AktualniPrvek, paData};
    if (AktualniPrvek->Dalsi)
        AktualniPrvek->Dalsi->Predchozi = p;
    else
        PosledniPrvek_ = p;
    AktualniPrvek->Dalsi = p;
    AktualniPrvek = p;
    ++Pocet;
    Razitko_ = NoveRazitko();
}

void TObousmernySeznam::VlozitPredAktualni(TObjekt* paData) {
    if (JePrazdny() || AktualniPrvek == PrvniPrvek) {
        VlozitNaZacatek(paData);
        return;
    }
    // Inserting before an element is inserting after its predecessor: with A, C and the cursor on
    // C, it steps back to A and B goes in between. The head has no predecessor, hence the branch
    // above.
    AktualniPrvek = AktualniPrvek->Predchozi;
    VlozitZaAktualni(paData);
}

void TObousmernySeznam::VlozitNaKonec(TObjekt* paData) {
    if (JePrazdny()) {
        VlozitNaZacatek(paData);
        return;
    }
    AktualniPrvek = PosledniPrvek_;
    VlozitZaAktualni(paData);
}

TObjekt* TObousmernySeznam::Aktualni() {
    KontrolaNeprazdny();
    return AktualniPrvek->Data;
}

TObjekt* TObousmernySeznam::Prvni() {
    KontrolaNeprazdny();
    AktualniPrvek = PrvniPrvek;
    return AktualniPrvek->Data;
}

TObjekt* TObousmernySeznam::Posledni() {
    KontrolaNeprazdny();
    AktualniPrvek = PosledniPrvek_;
    return AktualniPrvek->Data;
}

TObjekt* TObousmernySeznam::Dalsi() {
    KontrolaNeprazdny();
    if (!AktualniPrvek->Dalsi)
        throw EChyba("Prvek nemá následníka!");
    AktualniPrvek = AktualniPrvek->Dalsi;
    return AktualniPrvek->Data;
}

std::unique_ptr<TIteratorSeznamu> TObousmernySeznam::Iterator(bool paOdZacatku) const {
    KontrolaNeprazdny();
    return std::make_unique<TIteratorSeznamu>(paOdZacatku ? PrvniPrvek : PosledniPrvek_);
}
