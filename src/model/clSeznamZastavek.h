#pragma once
// Halts of one line section, ascending position.
#include "model/clObousmernySeznam.h"

#include <memory>
#include <string>
#include <vector>

class TZastavka;

class TSeznamZastavek {
public:
    void Vlozit(TZastavka* paZastavka);  // takes ownership
    void Odebrat(TZastavka* paZastavka); // frees it
    TZastavka* Najit(const std::string& paNazev) const;
    bool JePrazdny() const { return Seznam.JePrazdny(); }
    int Pocet() const { return Seznam.Pocet; }
    std::unique_ptr<TIteratorSeznamu> Iterator(bool paOdZacatku) const {
        return Seznam.Iterator(paOdZacatku);
    }
    std::vector<TZastavka*> Prvky() const; // snapshot, first to last

    TObousmernySeznam Seznam;
};
