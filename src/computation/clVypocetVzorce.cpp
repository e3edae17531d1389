// The small operations of the computation: kinematics of uniform motion, the running time of one
// segment, the rounding of times, and the lookups in the rows, the stop list and the normative.
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "normative/clNormativ.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Whole number nearest to paHodnota (halves to even), or paZprava when it is not finite or does
// not fit: converting such a value would be undefined.
std::int32_t CeleCislo(double paHodnota, const char* paZprava) {
    // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(paHodnota);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused along with infinities.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw EChyba(paZprava);
    return static_cast<std::int32_t>(r);
}

} // namespace

// Dividing by 3.6 turns km/h into m/s: from 72 to 36 km/h at 0.5 m/s² is (20 - 10) / 0.5 = 20 s.
// The deceleration is passed as a positive number.
double TVypocet::DobaBrzdeni(double paRychlost1, double paRychlost2, double paZpomaleni) {
    if (paZpomaleni == 0)
        throw EChyba("Zpomalení nesmí být nulové!");
    return (paRychlost1 / 3.6 - paRychlost2 / 3.6) / paZpomaleni;
}

// At 90 km/h, which is 25 m/s, 1000 m take 40 s. A zero speed raises even when the distance is
// zero too.
double TVypocet::DobaJizdy(double paRychlost, double paDraha) {
    if (paRychlost == 0)
        throw EChyba("Rychlost nesmí být nulová!");
    return paDraha / (paRychlost / 3.6);
}

double TVypocet::DobaZrychleni(double paRychlost1, double paRychlost2, double paZrychleni) {
    if (paZrychleni == 0)
        throw EChyba("Zrychlení nesmí být nulové!");
    return (paRychlost2 / 3.6 - paRychlost1 / 3.6) / paZrychleni;
}

// The numerator reduces to wz² - wk², so this is the usual (wz² - wk²) / 2d. From 72 to 36 km/h at
// 0.5 m/s²: (2 * 20 * 10 - 100) / 1 = 300 m.
double TVypocet::DrahaBrzdeni(double paRychlost1, double paRychlost2, double paZpomaleni) {
    if (paZpomaleni == 0)
        throw EChyba("Zpomalení nesmí být nulové!");
    const double wz = paRychlost1 / 3.6;
    const double wk = paRychlost2 / 3.6;
    return (2 * wz * (wz - wk) - (wz - wk) * (wz - wk)) / (2 * paZpomaleni);
}

// Mirror of DrahaBrzdeni: the numerator reduces to wk² - wz², so 36 to 72 km/h at 0.5 m/s² also
// takes 300 m.
double TVypocet::DrahaZrychleni(double paRychlost1, double paRychlost2, double paZrychleni) {
    if (paZrychleni == 0)
        throw EChyba("Zrychlení nesmí být nulové!");
    const double wz = paRychlost1 / 3.6;
    const double wk = paRychlost2 / 3.6;
    return ((wk - wz) * (wk - wz) + 2 * wz * (wk - wz)) / (2 * paZrychleni);
}

// Inverse of DrahaZrychleni: starting at 36 km/h with 0.5 m/s² over 300 m gives sqrt(100 + 300) =
// 20 m/s, which is 72 km/h.
double TVypocet::DosazenaRychlost(double paRychlost1, double paZrychleni, double paDraha) {
    if (paZrychleni == 0)
        throw EChyba("Zrychlení nesmí být nulové!");
    const double w = paRychlost1 / 3.6;
    return 3.6 * std::sqrt(w * w + 2 * paZrychleni * paDraha);
}

std::int32_t TVypocet::DobaJizdyUseku(const RUsek& paUsek) const {
    return DobaJizdyUseku(paUsek.Zacatek, paUsek.Konec, paUsek.VstupniRychlost, paUsek.VystupniRychlost,
                          paUsek.NejvyssiRychlost, paUsek.Sklon);
}

// Models the segment as up to three stretches: reaching v, holding it, and braking to the exit
// speed. When the first and last do not fit into the length, a quadratic gives the peak the train
// turns at instead. A segment of zero length takes no time and returns before the situation is
// needed.
std::int32_t TVypocet::DobaJizdyUseku(double paZacatek, double paKonec, double paVstupni, double paVystupni,
                                      double paNejvyssi, std::int32_t paSklon) const {
    if (paKonec - paZacatek == 0)
        return 0;
    if (!Situace)
        throw EChyba("Není zadána situace výpočtu.");
    const double vN = RychlostNormativu(paSklon);
    const double vi = paVstupni;
    const double vo = paVystupni;
    const double vl = paNejvyssi;
    // Gradient as an acceleration in m/s², with g taken as 10: 10 per mille gives 0.1. A rise
    // therefore weakens acceleration and helps braking, and a fall does the opposite.
    const double sklon = paSklon / 100.0;

    const bool zrychluje = vi < vl;
    const bool brzdi = vo < vl;
    const bool vNormativu = vl <= vN;
    const double a = Situace->Zrychleni - sklon;
    const double d = Situace->Zpomaleni + sklon;
    // Whole metres. The absolute value is needed because positions decrease when the train runs
    // against the kilometre count.
    const double L = CeleCislo(std::fabs(paKonec - paZacatek) * 1000, "Délka úseku je mimo rozsah!");
    const double v = vNormativu ? vl : vN;

    // Entering above the normative speed, the train slows down to it by the gradient alone.
    const double s1 = zrychluje ? DrahaZrychleni(vi, v, a) : vNormativu ? 0 : DrahaBrzdeni(vl, v, sklon);
    const double s3 = brzdi ? DrahaBrzdeni(v, vo, d) : 0;
    // The train can reach v and still brake in time; what is left between the two stretches is run
    // at v.
    if (L >= s1 + s3) {
        const double t1 = zrychluje ? DobaZrychleni(vi, v, a) : vNormativu ? 0 : DobaBrzdeni(vl, v, sklon);
        const double t3 = brzdi ? DobaBrzdeni(v, vo, d) : 0;
        const double t2 = DobaJizdy(v, L - s1 - s3);
        // The parts are rounded once as a sum, so their fractions do not add up to an error of
        // several seconds.
        return CeleCislo(t1 + t2 + t3, "Doba jízdy úseku je mimo rozsah!");
    }

    // Too short to reach v: accelerate for t1, then brake for t3 down to vo, covering exactly L.
    const double e = vi / 3.6;
    const double x = vo / 3.6;
    // Braking from the peak e + a*t1 to x must cover what accelerating leaves of L: (e + a*t1)² -
    // x² = 2d(L - e*t1 - a*t1²/2). Collected by powers of t1, this gives A, B and C. From stop to
    // stop over 100 m with a = d = 0.5: A = 0.5, B = 0, C = -100, so t1 and t3 are both about
    // 14.14 s and the result is 28 s.
    const double A = (d + a) * a;
    const double B = 2 * e * (d + a);
    const double C = e * e - x * x - 2 * d * L;
    const double D = B * B - 4 * A * C;
    if (D < 0)
        throw EChyba("Není řešení v reálných číslech.");
    if (A == 0 || d == 0)
        throw EChyba("Dělení nulou.");
    const double t1 = (std::sqrt(D) - B) / (2 * A);
    const double t3 = (e - x + a * t1) / d;
    return CeleCislo(t1 + t3, "Doba jízdy úseku je mimo rozsah!");
}

// Exact half minutes stay as they are: 60 remains 60, 61 becomes 90 and 95 becomes 120. The sum is
// made in 64 bits so that a time near the top of the range can be checked before it is narrowed.
std::int32_t TVypocet::ZaokrouhlitCas(std::int32_t paCas) {
    const std::int64_t cas = paCas;
    const std::int64_t r = cas % 60;
    std::int64_t out = cas;
    if (r > 30)
        out = cas - r + 60;
    else if (r > 0)
        out = cas - r + 30;
    if (out > std::numeric_limits<std::int32_t>::max())
        throw EChyba("Aritmetické přetečení.");
    return static_cast<std::int32_t>(out);
}

bool TVypocet::Zastavuje(const std::string& paNazev) const {
    if (!Situace)
        return false;
    // During a run the prepared set answers; outside it the set is not valid, so the list of the
    // situation is searched.
    if (Bezi_)
        return ZastaveniBehem_.Obsahuje(paNazev);
    const StringArray& z = Situace->Zastaveni;
    return std::find(z.begin(), z.end(), paNazev) != z.end();
}

// Gives the same answers as Zastavuje, one byte for each name, so paVysledky must have room for
// paPocet results.
void TVypocet::ZastavujeNaraz(const std::string_view* paNazvy, size_t paPocet,
                              std::uint8_t* paVysledky) const {
    if (Situace && Bezi_) {
        ZastaveniBehem_.ObsahujeNaraz(paNazvy, paPocet, paVysledky);
        return;
    }
    for (size_t i = 0; i < paPocet; ++i) {
        const StringArray* z = Situace ? &Situace->Zastaveni : nullptr;
        paVysledky[i] = z && std::find(z->begin(), z->end(), paNazvy[i]) != z->end();
    }
}

// Positions are compared exactly, so paPoloha has to be the very value held by the row, not one
// recalculated with a rounding difference. The first match wins and -1 means none.
int TVypocet::NajitZaznam(const RJizdniRad& paJizdniRad, double paPoloha) {
    for (size_t i = 0; i < paJizdniRad.size(); ++i)
        if (paJizdniRad[i].Poloha == paPoloha)
            return static_cast<int>(i);
    return -1;
}

// Same exact search as NajitZaznam, but by the position where the run stops or is timed.
int TVypocet::NajitZaznamVypoctu(const RJizdniRad& paJizdniRad, double paPoloha) {
    for (size_t i = 0; i < paJizdniRad.size(); ++i)
        if (paJizdniRad[i].PolohaZastaveni == paPoloha)
            return static_cast<int>(i);
    return -1;
}

// The class is a row index into the normative table, whose row 0 holds the weights, so classes
// start at 1. Gradients outside -30 to 30 have none.
int TVypocet::TridaSklonu(std::int32_t paSklon) {
    if (paSklon > 30 || paSklon < -30)
        return -1;
    if (paSklon <= -26)
        return 4;
    if (paSklon <= -17)
        return 3;
    if (paSklon <= -11)
        return 2;
    if (paSklon <= -1)
        return 1;
    // From level upwards, each class covers two gradients: 0 and 1 give 1, 2 and 3 give 2, and 30
    // alone gives 16. Class 1 is shared with the gentle falls of -1 to -10.
    return (paSklon + 2) / 2;
}

// Picks the first column whose weight is at least that of the train; the headings must ascend for
// this to be the nearest one. With 400 and 500, a train of 450 gets the column of 500. A train
// heavier than every heading gets -1.
int TVypocet::SloupecVahy(std::int32_t paVaha) const {
    if (!Situace || !Situace->Normativ)
        return -1;
    const std::vector<std::int32_t>& vahy = Situace->Normativ->Tabulka[0];
    for (size_t c = 0; c < vahy.size(); ++c)
        if (vahy[c] >= paVaha)
            return static_cast<int>(c);
    return -1;
}

std::int32_t TVypocet::MaximalniRychlost(std::int32_t paSklon, std::int32_t paVaha) const {
    const int trida = TridaSklonu(paSklon);
    const int sloupec = SloupecVahy(paVaha);
    // Passing this test also proves that Situace and its Normativ are set, since SloupecVahy
    // returns -1 without them.
    if (trida == -1 || sloupec == -1)
        throw EChyba("Nepodařilo se přiřadit maximální možnou rychlost.");
    // A table filled by hand may have rows shorter than the heading row.
    const std::vector<std::int32_t>& radek = Situace->Normativ->Tabulka[static_cast<size_t>(trida)];
    if (static_cast<size_t>(sloupec) >= radek.size())
        throw EChyba(FormatZpravy("Index %i je mimo rozsah pole!", sloupec));
    return radek[static_cast<size_t>(sloupec)];
}

// Unlike MaximalniRychlost this does not raise when no class or column fits: the -1 is stored in
// the reason and VahaSloupce keeps its default.
RDuvodOmezeni TVypocet::DuvodNormativu(std::int32_t paSklon, std::int32_t paRychlost) const {
    RDuvodOmezeni d;
    d.Druh = EDuvodOmezeni::Normativ;
    d.Rychlost = paRychlost;
    d.Sklon = paSklon;
    d.Vaha = Situace ? Situace->Vaha : 0;
    d.TridaSklonu = TridaSklonu(paSklon);
    d.SloupecVahy = SloupecVahy(d.Vaha);
    if (d.SloupecVahy >= 0)
        d.VahaSloupce = Situace->Normativ->Tabulka[0][static_cast<size_t>(d.SloupecVahy)];
    return d;
}
