#pragma once
// Speed restrictions (TVypocet::OmezitRychlost) laid one after another onto the run segments
// without walking or moving the whole array for each.
//
// A restriction finds its anchor (the first segment ending where it ends, else the first starting
// where it begins), merges the segments from there, and cuts one in two. The segments are held
// with a gap at the last place cut or merged: the restrictions of a run follow it in running
// order, so the gap moves little and a cut or merge costs no shifting of the rest. As long as the
// starts and the ends of all segments run one way (as RozdelitCestu and the markers make them) the
// anchor is found by binary search; once a cut breaks that order, by walking from the first
// segment, as always. Whether a timing position holds a boundary is counted (TCasovaneHranice).
#include "computation/clCasovaneHranice.h"
#include "computation/clUsekyBehu.h"

#include <cstdint>
#include <vector>

class TOmezovani {
public:
    TOmezovani(TUsekyBehu& paUseky, const RPolohyCasovani& paCasovane);
    // The segments go back to paUseky, also when a restriction has failed.
    ~TOmezovani();
    TOmezovani(const TOmezovani&) = delete;
    TOmezovani& operator=(const TOmezovani&) = delete;

    // The run restricted to paRychlost from paOd to paDo, as TVypocet::OmezitRychlost says.
    void Omezit(std::int32_t paRychlost, double paOd, double paDo, const RDuvodOmezeni* paDuvod);

private:
    long long Pocet() const { return static_cast<long long>(Data.size() - (M1 - M0)); }
    // Segment i in running order, or the message of reading outside the array.
    RUsekBehu& U(long long i);
    void Vlozit(long long i, const RUsekBehu& paUsek);
    void Vypustit(long long i);
    void PresunoutMezeru(size_t i);
    // The first segment whose start (or end) is paPoloha, -1: none.
    long long Prvni(double RUsekBehu::*paKraj, double paPoloha);
    long long PrvniSKoncem(double paPoloha) { return Prvni(&RUsekBehu::Konec, paPoloha); }
    long long PrvniSeZacatkem(double paPoloha) { return Prvni(&RUsekBehu::Zacatek, paPoloha); }
    bool Drzi(long long k);
    // Segment i has just been cut at paPoloha into i and i + 1.
    void Rozdeleno(long long i, double paPoloha);
    bool PredVeSmeru(double a, double b) const { return Smer > 0 ? a < b : a > b; }

    TUsekyBehu& Useky;
    std::vector<RUsekBehu> Data; // the segments, with the gap [M0, M1)
    size_t M0 = 0;
    size_t M1 = 0;
    TCasovaneHranice Hranice;
    // 1: starts and ends rise along the array, -1: they fall, 0: neither (or a NaN among them).
    int Smer = 0;
};
