/*
 * Splits a segment into phases of constant acceleration and gives the speed inside one. FazeUseku
 * tries reaching the running speed, holding it and braking; if these need more than the length, it
 * solves for a peak speed instead. Distances are metres from the segment's start until stored as
 * kilometre positions.
 */
#include "computation/clFazeJizdy.h"

#include <algorithm>
#include <cmath>

double RFazeJizdy::Rychlost(double paPoloha) const {
    if (Zrychleni == 0 || Do == Od)
        return V1;
    // Absolute differences serve both running directions; the clamp gives a place outside the
    // phase the speed at its nearer end.
    const double s =
        std::clamp(std::fabs(paPoloha - Od) / std::fabs(Do - Od), 0.0, 1.0) * std::fabs(Do - Od) * 1000;
    const double v1 = V1 / 3.6;
    return 3.6 * std::sqrt(std::max(0.0, v1 * v1 + 2 * Zrychleni * s));
}

// The cases of TVypocet::DobaJizdyUseku, giving the places instead of the times.
std::vector<RFazeJizdy> FazeUseku(const TVypocet& paVypocet, const RUsek& u) {
    std::vector<RFazeJizdy> f;
    const double L = std::fabs(u.Konec - u.Zacatek) * 1000;
    if (L == 0 || !paVypocet.Situace)
        return f;
    const TSituace& s = *paVypocet.Situace;
    const double smer = u.Konec > u.Zacatek ? 1 : -1;
    // Running from km 12 to km 10, 500 m gives 11.5.
    const auto poloha = [&](double paMetru) { return u.Zacatek + smer * paMetru / 1000; };
    const auto pridat = [&](double paOd, double paDo, double paV1, double paV2, double paA) {
        // Drops phases of no length, such as the steady one when s1 + s3 equals L.
        if (paDo > paOd)
            f.push_back({poloha(paOd), poloha(paDo), paV1, paV2, paA});
    };

    const double vN = paVypocet.MaximalniRychlost(u.Sklon, s.Vaha);
    const double vi = u.VstupniRychlost, vo = u.VystupniRychlost, vl = u.NejvyssiRychlost;
    const double sklon = u.Sklon / 100.0;
    const bool zrychluje = vi < vl;
    const bool brzdi = vo < vl;
    const bool vNormativu = vl <= vN;
    const double a = s.Zrychleni - sklon;
    const double d = s.Zpomaleni + sklon;
    const double v = vNormativu ? vl : vN;

    const double s1 = zrychluje    ? TVypocet::DrahaZrychleni(vi, v, a)
                      : vNormativu ? 0
                                   : TVypocet::DrahaBrzdeni(vl, v, sklon);
    const double s3 = brzdi ? TVypocet::DrahaBrzdeni(v, vo, d) : 0;
    if (L >= s1 + s3) {
        if (zrychluje)
            pridat(0, s1, vi, v, a);
        else if (!vNormativu)
            pridat(0, s1, vl, v, -sklon);
        pridat(s1, L - s3, v, v, 0);
        if (brzdi)
            pridat(L - s3, L, v, vo, -d);
        return f;
    }
    // Too short: accelerating up to the speed where braking to vo just fits, then braking.
    const double e = vi / 3.6, x = vo / 3.6;
    if (a + d == 0 || a == 0 || d == 0)
        return f;
    // Solves (p - e²)/2a + (p - x²)/2d = L for the squared peak p: with a = d = 0.5, e = x = 10
    // and L = 100, p is 150 and sz 50 m.
    const double vrchol2 = (2 * a * d * L + d * e * e + a * x * x) / (a + d);
    const double vrchol = std::sqrt(std::max(vrchol2, std::max(e * e, x * x)));
    const double sz = (vrchol * vrchol - e * e) / (2 * a);
    pridat(0, std::clamp(sz, 0.0, L), vi, vrchol * 3.6, a);
    pridat(std::clamp(sz, 0.0, L), L, vrchol * 3.6, vo, -d);
    return f;
}
