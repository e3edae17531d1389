#pragma once
// Platform record: "TNastupiste;Zacatek;Konec".
#include "model/clNastupiste.h"
#include "storage/dmTextovySoubor.h"

class TNastupisteDM {
public:
    bool Nacist(TNastupiste& paNastupiste, TVstupniSoubor& paVstup);
    bool Ulozit(const TNastupiste& paNastupiste, TVystupniSoubor& paVystup);
};

extern TNastupisteDM NastupisteDM;

// The platforms of tracks 1 and 2 of a halt or block post, as their records count them: 2 with a
// platform at track 2, else 1 with one at track 1, else 0. A platform at track 2 without one at
// track 1 has no such count: raises with paKdo ("Hradlo „H1“") in the description.
int PocetNastupistKoleji(const TNastupisteKoleji& paNastupiste, const std::string& paKdo);
// Writes the platform records of tracks 1..paPocet; a shared platform is written for each track.
void UlozitNastupisteKoleji(const TNastupisteKoleji& paNastupiste, int paPocet, TVystupniSoubor& paVystup);
// Reads paPocet platform records into tracks 1..paPocet. More than 2 raises before anything is
// read; a failed platform makes the result False and the others are still read.
bool NacistNastupisteKoleji(TNastupisteKoleji& paNastupiste, std::int32_t paPocet, TVstupniSoubor& paVstup);
