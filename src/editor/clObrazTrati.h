#pragma once
// The schematic of a line in the editor: a place in the picture for every traffic point and a
// pick point for every line section. The model knows positions in km only; these places are the
// editor's own and are never stored.
#include <unordered_map>
#include <vector>

class TDopravna;
class TTratovyUsek;

struct RObrazDopravny {
    TDopravna* Dopravna = nullptr; // not owned
    int X = 0;                     // centre of the symbol, picture pixels
    int Y = 0;
};

struct RObrazUseku {
    TTratovyUsek* Usek = nullptr; // not owned
    int X = 0;                    // pick point: the midpoint of the two ends
    int Y = 0;
    int Zacatek = -1; // index of the place of PocatecniDopravna
    int Konec = -1;   // index of the place of KoncovaDopravna
};

using TObrazyDopraven = std::vector<RObrazDopravny>;
using TObrazyUseku = std::vector<RObrazUseku>;

// (paA + paB) / 2 to the nearest whole number, halves to the even neighbour.
int Stred(int paA, int paB);

// Index of the entry nearest to (paX, paY) by the squared distance to its X, Y; the first of
// equally near entries; -1 when there is none.
int NajitNejblizsi(const TObrazyDopraven& paObrazy, int paX, int paY);
int NajitNejblizsi(const TObrazyUseku& paObrazy, int paX, int paY);

// Index of the place of paDopravna (by identity), -1 when it has none.
int IndexDopravny(const TObrazyDopraven& paObrazy, const TDopravna* paDopravna);

// The same for many points at once: the places by their point, each point with its first place.
using TIndexyDopraven = std::unordered_map<const TDopravna*, int>;
TIndexyDopraven IndexyDopraven(const TObrazyDopraven& paObrazy);
int IndexDopravny(const TIndexyDopraven& paIndexy, const TDopravna* paDopravna);

// Sets the pick point of paObraz from the places of its two ends.
void PrepocitatStred(RObrazUseku& paObraz, const TObrazyDopraven& paDopravny);

// Takes a removed place paIndex out of the indexes of the sections: every index above it moves
// down by one. The sections of paIndex itself must be gone already.
void PosunoutIndexy(TObrazyUseku& paUseky, int paIndex);
