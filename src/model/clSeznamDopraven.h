#pragma once
// Traffic points of a line, in insertion order.
#include "model/clObousmernySeznam.h"

#include <memory>
#include <string>
#include <vector>

class TDopravna;

class TSeznamDopraven {
public:
    void Vlozit(TDopravna* paDopravna);  // appends, takes ownership
    void Odebrat(TDopravna* paDopravna); // frees it
    TDopravna* Najit(const std::string& paNazev) const;
    bool JePrazdny() const { return Seznam.JePrazdny(); }
    int Pocet() const { return Seznam.Pocet; }
    std::unique_ptr<TIteratorSeznamu> Iterator(bool paOdZacatku) const {
        return Seznam.Iterator(paOdZacatku);
    }
    std::vector<TDopravna*> Prvky() const; // snapshot, first to last

    TObousmernySeznam Seznam;
};
