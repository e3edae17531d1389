#pragma once
// Speed boards and gradient posts of one direction of one line track, ascending position.
#include "model/clObousmernySeznam.h"
#include "model/clUrcujiciVlastnostiTrati.h"

#include <memory>
#include <vector>

class TSeznamNavesti {
public:
    void Vlozit(TUrcujiciVlastnostiTrati* paNavesti);  // takes ownership
    void Odebrat(TUrcujiciVlastnostiTrati* paNavesti); // frees it
    bool JePrazdny() const { return Seznam.JePrazdny(); }
    int Pocet() const { return Seznam.Pocet; }
    TUrcujiciVlastnostiTrati* Prvni() { return static_cast<TUrcujiciVlastnostiTrati*>(Seznam.Prvni()); }
    TUrcujiciVlastnostiTrati* Posledni() { return static_cast<TUrcujiciVlastnostiTrati*>(Seznam.Posledni()); }
    std::unique_ptr<TIteratorSeznamu> Iterator(bool paOdZacatku) const {
        return Seznam.Iterator(paOdZacatku);
    }
    std::vector<TUrcujiciVlastnostiTrati*> Prvky() const {
        return seznam::Prvky<TUrcujiciVlastnostiTrati>(Seznam);
    }

    TObousmernySeznam Seznam;
};
