#pragma once
// Line sections of a line, in the order they were connected.
#include "model/clObousmernySeznam.h"

#include <memory>
#include <string>
#include <vector>

class TTratovyUsek;
using TTratovyUsekArray = std::vector<TTratovyUsek*>;

class TSeznamTratovychUseku {
public:
    void Vlozit(TTratovyUsek* paUsek);  // appends, takes ownership
    void Odebrat(TTratovyUsek* paUsek); // frees it
    // Every section starting (paZacinajici) or ending at the point named paNazev, in list order.
    // No match raises and leaves paUseky as it was.
    void NajitUseky(const std::string& paNazev, bool paZacinajici, TTratovyUsekArray& paUseky) const;
    bool JePrazdny() const { return Seznam.JePrazdny(); }
    int Pocet() const { return Seznam.Pocet; }
    TTratovyUsek* Posledni();
    std::unique_ptr<TIteratorSeznamu> Iterator(bool paOdZacatku) const {
        return Seznam.Iterator(paOdZacatku);
    }
    std::vector<TTratovyUsek*> Prvky() const; // snapshot, first to last

    TObousmernySeznam Seznam;
};
