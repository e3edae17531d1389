#pragma once
#include "model/clObjekt.h"

#include <array>

class TNastupiste : public TObjekt {
public:
    const char* NazevTridy() const override { return "TNastupiste"; }
    const char* NazevRodice() const override { return "TObjekt"; }

    double Zacatek = 0; // lower end, km
    double Konec = 0;   // higher end, km
};

// The platforms at line track 1 and 2 of a halt or block post, indexed 1..2. Both entries may
// hold the same platform (shared by both tracks); it is then freed once, with the last entry.
class TNastupisteKoleji {
public:
    TNastupisteKoleji() = default;
    ~TNastupisteKoleji();
    TNastupisteKoleji(const TNastupisteKoleji&) = delete;
    TNastupisteKoleji& operator=(const TNastupisteKoleji&) = delete;

    TNastupiste* operator[](int paKolej) const { return Entry(paKolej); }
    bool JeSpolecne() const { return p_[1] && p_[1] == p_[2]; }

    // Fills an empty entry and takes ownership (true); an occupied entry stays as it is and the
    // caller keeps the platform (false).
    bool Pridat(TNastupiste* paNastupiste, int paKolej);
    // Empties the entry; frees the platform unless the other entry holds it too.
    void Odebrat(int paKolej);

private:
    TNastupiste* Entry(int paKolej) const;
    std::array<TNastupiste*, 3> p_{}; // [0] unused: tracks are numbered from 1
};
