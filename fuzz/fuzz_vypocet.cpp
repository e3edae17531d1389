// A whole computation set up as every front end sets it up (PripravitSituaci), on a line file from the
// fuzzer. The input is a header of HLAVICKA bytes that choose the route's ends, the tracks, the stops and the
// train's data, followed by the line file. Reading, the route, the set-up and the run may refuse what they
// get, with an error; they must not crash, leak or run away. A run that succeeds must time every
// row of the route it owes a time, with the departures it owes them (KontrolaCasu), and a line that
// is saved and read again must compute the same rows as before (KontrolaUlozeni).
#include "FuzzPomoc.h"
#include "computation/clCesta.h"
#include "computation/clHledaniCesty.h"
#include "computation/clJizdniRad.h"
#include "computation/clPripravaVypoctu.h"
#include "computation/clVypocet.h"
#include "model/clChyba.h"
#include "model/clMain.h"
#include "model/clSRozvetvenim.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "model/clZastavka.h"
#include "storage/Cisla.h"
#include "storage/dmJizdniRad.h"
#include "storage/dmTrat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Byte layout of the header.
namespace bajt {
constexpr std::size_t Zacatek = 0;  // start: index among the stations and junctions
constexpr std::size_t Konec = 1;    // end: likewise
constexpr std::size_t Priznaky = 2; // bit 0 freight, bit 1 enters at speed, bit 2 leaves at speed,
                                    // bit 3 the decimal point (else the comma)
constexpr std::size_t Vaha = 3;     // 2 bytes
constexpr std::size_t Delka = 5;    // 2 bytes
constexpr std::size_t Rychlost = 7;
constexpr std::size_t Vjezd = 8;
constexpr std::size_t Vyjezd = 9;
constexpr std::size_t Zrychleni = 10;
constexpr std::size_t Zpomaleni = 11;
constexpr std::size_t PobytStanice = 12;
constexpr std::size_t PobytZastavka = 13;
constexpr std::size_t Zastaveni = 14;      // 4 bytes: one bit per stop candidate, repeating
constexpr std::size_t KolejeDopraven = 18; // 8 bytes, repeating over the route's points
constexpr std::size_t KolejeUseku = 26;    // 6 bytes, repeating over the route's sections
} // namespace bajt
constexpr std::size_t HLAVICKA = 32;

class TNicBuf : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

std::int32_t Rychlost(std::uint8_t b) {
    // As the command line takes speeds: anything, but above 160 km/h it is 160.
    return std::min<std::int32_t>(b * 2 - 30, 160);
}

double Desetinne(std::uint8_t b) {
    static constexpr std::array<double, 8> Zvlastni = {0.0,    -0.35,    1e-300, 1e300,
                                                       -1e300, 4.9e-324, 1e-9,   1e9};
    return b < Zvlastni.size() ? Zvlastni[b] : (b - 64) / 100.0;
}

std::int32_t Cele16(const std::uint8_t* h, std::size_t i, std::int32_t paModulo) {
    const auto v = static_cast<std::int16_t>(h[i] | (h[i + 1] << 8));
    if (v == std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v == std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return v % paModulo;
}

std::int32_t Pobyt(std::uint8_t b) {
    return b == 0xFF ? std::numeric_limits<std::int32_t>::max() : b * 4 - 60;
}

// A row of the route, in running order, and the dwell it owes when the train stops there.
struct RBodCesty {
    std::size_t Radek;
    std::int32_t Pobyt;
};

// Whether the run's segments, once cut and limited, follow each other in the direction of travel
// (segments of no length included). Data can lay them over each other in ways the computation
// leaves open: a cut that the train length carries past the next boundary, a speed board before
// the start of the run. Such a run owes its rows nothing that can be checked here.
bool UsekyVPoradi(const TSituace& paSituace, bool paSmerL) {
    RJizdniRad rady = VytvoritJizdniRad(*paSituace.Trat);
    std::vector<bool> casovane;
    RUsekArray useky;
    Vypocet.Situace = &paSituace;
    try {
        useky = Vypocet.RozdelitCestu(rady, casovane);
        Vypocet.PolozitOmezeni(useky, TVypocet::PolohyCasovani(rady, casovane));
    } catch (const EChyba&) {
        useky.clear();
    }
    Vypocet.Situace = nullptr;
    if (useky.empty())
        return false;
    for (std::size_t i = 0; i < useky.size(); ++i) {
        if (paSmerL ? useky[i].Konec < useky[i].Zacatek : useky[i].Konec > useky[i].Zacatek)
            return false;
        if (i > 0 && useky[i - 1].Konec != useky[i].Zacatek)
            return false;
    }
    return true;
}

// What a computation that succeeded owes its rows: the first station departs at 0, a point or halt
// passed without a stop departs when it arrives, one where the train stops after its dwell, and
// the last station has no departure. Judged only where the rows cannot be mistaken for each other:
// each route point and stopping halt has a row of its own, positions and timing positions run
// strictly in the direction of travel, and so do the run's segments. Then every point of the
// route and every stopping halt after the first station has an arrival.
void KontrolaCasu(const TSituace& paSituace, const RJizdniRad& paRady) {
    const RCesta& c = paSituace.Cesta;
    const bool smerL = SmerCestyL(c);
    if (!UsekyVPoradi(paSituace, smerL))
        return;
    const auto radek = [&](double paPoloha) -> std::optional<std::size_t> {
        std::optional<std::size_t> prvni;
        for (std::size_t i = 0; i < paRady.size(); ++i) {
            if (paRady[i].Poloha != paPoloha)
                continue;
            if (prvni)
                return std::nullopt; // shared with another point or halt
            prvni = i;
        }
        return prvni;
    };
    const auto zastavuje = [&](const std::string& paNazev) {
        return std::find(paSituace.Zastaveni.begin(), paSituace.Zastaveni.end(), paNazev) !=
               paSituace.Zastaveni.end();
    };
    std::vector<RBodCesty> body;
    for (std::size_t g = 0; g < c.Dopravny.size(); ++g) {
        const TDopravna* d = c.Dopravny[g].Dopravna;
        const auto r = radek(d->Poloha);
        if (!r)
            return;
        const bool stanice = dynamic_cast<const TStanice*>(d) != nullptr;
        body.push_back(
            {*r, zastavuje(d->Nazev) ? (stanice ? paSituace.PobytStanice : paSituace.PobytZastavka) : 0});
        if (g == c.Useky.size() || !paSituace.Osobni)
            continue;
        std::vector<TZastavka*> zastavky = c.Useky[g].Usek->Zastavky.Prvky();
        if (!smerL)
            std::reverse(zastavky.begin(), zastavky.end());
        for (const TZastavka* z : zastavky) {
            if (!zastavuje(z->Nazev))
                continue;
            const auto rz = radek(z->Poloha);
            if (!rz)
                return;
            body.push_back({*rz, paSituace.PobytZastavka});
        }
    }
    const auto poradi = [smerL](double a, double b) { return smerL ? a < b : a > b; };
    for (std::size_t i = 1; i < body.size(); ++i) {
        const RZaznamCasu& a = paRady[body[i - 1].Radek];
        const RZaznamCasu& b = paRady[body[i].Radek];
        if (!poradi(a.Poloha, b.Poloha) || !poradi(a.PolohaZastaveni, b.PolohaZastaveni))
            return;
    }

    const RZaznamCasu& prvni = paRady[body.front().Radek];
    if (prvni.Prijezd != -1 || prvni.Odjezd != 0)
        fuzz::Selhani("První stanice cesty nemá odjezd 0", prvni.Nazev);
    const RZaznamCasu& posledni = paRady[body.back().Radek];
    if (posledni.Odjezd != -1)
        fuzz::Selhani("Poslední stanice cesty má odjezd", posledni.Nazev);
    for (std::size_t i = 1; i < body.size(); ++i)
        if (paRady[body[i].Radek].Prijezd == -1)
            fuzz::Selhani("Bod cesty nemá příjezd", paRady[body[i].Radek].Nazev);
    for (std::size_t i = 1; i + 1 < body.size(); ++i) {
        const RZaznamCasu& r = paRady[body[i].Radek];
        if (static_cast<std::int64_t>(r.Odjezd) != static_cast<std::int64_t>(r.Prijezd) + body[i].Pobyt)
            fuzz::Selhani("Odjezd se nerovná příjezdu s pobytem", r.Nazev + ": " + std::to_string(r.Prijezd) +
                                                                      " + " + std::to_string(body[i].Pobyt) +
                                                                      " != " + std::to_string(r.Odjezd));
    }
}

// The outcome of one set-up and run: whether it was set up, the reason it was refused, the rows.
struct RVysledek {
    bool Pripraveno = false;
    std::string Chyba;
    RJizdniRad Rady;
};

// The run the header chooses on paTrat; nothing when the line has fewer than two ends. A run that
// succeeds is checked with KontrolaCasu when paKontrola.
std::optional<RVysledek> Spocitat(TTrat& trat, const std::array<std::uint8_t, HLAVICKA>& h, bool paKontrola) {
    std::vector<TDopravna*> konce;
    for (TDopravna* d : trat.Dopravny.Prvky())
        if (JeSRozvetvenim(d))
            konce.push_back(d);
    if (konce.size() < 2)
        return std::nullopt;

    RZadaniVypoctu zadani;
    zadani.Trat = &trat;
    zadani.Normativ = Main.Normativ.get();
    TDopravna* z = konce[h[bajt::Zacatek] % konce.size()];
    TDopravna* k = konce[h[bajt::Konec] % konce.size()];
    RVysledek vysledek;
    RDataVlaku& vlak = zadani.Vlak;
    vlak.Osobni = !(h[bajt::Priznaky] & 1);
    if (h[bajt::Priznaky] & 2)
        vlak.PocatecniRychlost = Rychlost(h[bajt::Vjezd]);
    if (h[bajt::Priznaky] & 4)
        vlak.KoncovaRychlost = Rychlost(h[bajt::Vyjezd]);
    vlak.Vaha = Cele16(h.data(), bajt::Vaha, 3000);
    vlak.DelkaVlaku = Cele16(h.data(), bajt::Delka, 30000);
    vlak.StanovenaRychlost = Rychlost(h[bajt::Rychlost]);
    vlak.Zrychleni = Desetinne(h[bajt::Zrychleni]);
    vlak.Zpomaleni = Desetinne(h[bajt::Zpomaleni]);
    vlak.PobytStanice = Pobyt(h[bajt::PobytStanice]);
    vlak.PobytZastavka = Pobyt(h[bajt::PobytZastavka]);

    try {
        // The route as found, to learn which tracks and stops there are to choose from.
        zadani.Cesta = VybratCestu(trat, z, k);
        const RCesta& nalezena = zadani.Cesta;
        for (std::size_t i = 0; i < nalezena.Dopravny.size(); ++i) {
            const TDopravna* d = nalezena.Dopravny[i].Dopravna;
            const std::uint8_t b = h[bajt::KolejeDopraven + i % 8];
            if (const auto* s = dynamic_cast<const TStanice*>(d)) {
                std::vector<std::int32_t> cisla;
                for (std::size_t c = 0; c < s->Koleje.size(); ++c)
                    if (s->Koleje[c])
                        cisla.push_back(static_cast<std::int32_t>(c));
                if (!cisla.empty())
                    zadani.KolejeDopraven.push_back({d->Nazev, cisla[b % cisla.size()]});
            } else if (b & 0x80) {
                // Junction and block-post tracks may be given by hand, also wrongly.
                zadani.KolejeDopraven.push_back({d->Nazev, b & 3});
            }
        }
        for (std::size_t i = 0; i < nalezena.Useky.size(); ++i)
            if ((h[bajt::KolejeUseku + i % 6] & 1) && nalezena.Useky[i].Usek->ExistujeKolej(2))
                zadani.KolejeUseku.push_back({static_cast<std::int32_t>(i + 1), 2});

        const StringArray kandidati = KandidatiZastaveni(nalezena);
        for (std::size_t i = 0; i < kandidati.size(); ++i) {
            const std::size_t bit = i % 32;
            if (h[bajt::Zastaveni + bit / 8] & (1u << (bit % 8)))
                zadani.Zastavuje.push_back(kandidati[i]);
        }
        const TSituace situace = PripravitSituaci(zadani);
        vysledek.Pripraveno = true;
        vysledek.Rady = VytvoritJizdniRad(trat);
        try {
            Vypocet.Vypocitat(situace, vysledek.Rady);
        } catch (const EChyba& e) {
            // A refused run still shows its rows as far as they were filled.
            vysledek.Chyba = e.what();
        }
        if (vysledek.Chyba.empty() && paKontrola)
            KontrolaCasu(situace, vysledek.Rady);
        TNicBuf nic;
        std::ostream vystup(&nic);
        VypsatCsv(vystup, vysledek.Rady, ',');
        VypsatText(vystup, vysledek.Rady, ',');
    } catch (const EChyba& e) {
        // A route that cannot be found or set up is the user's fault, told in a message.
        vysledek.Chyba = e.what();
    } catch (const std::exception& e) {
        // Anything else (out of range, bad allocation, a logic error) is a fault of the program.
        fuzz::Selhani("Výjimka jiného druhu než EChyba", e.what());
    }
    return vysledek;
}

std::string Popis(const RVysledek& v) {
    std::string s = (v.Pripraveno ? "spočítáno" : "nepřipraveno") + std::string(": ") + v.Chyba;
    for (const RZaznamCasu& r : v.Rady)
        s += " | " + r.Nazev + " " + RealNaText(r.PolohaZastaveni) + " " + std::to_string(r.Prijezd) + " " +
             std::to_string(r.Odjezd);
    return s;
}

bool Stejne(const RVysledek& a, const RVysledek& b) {
    if (a.Pripraveno != b.Pripraveno || a.Chyba != b.Chyba || a.Rady.size() != b.Rady.size())
        return false;
    for (std::size_t i = 0; i < a.Rady.size(); ++i) {
        const RZaznamCasu& x = a.Rady[i];
        const RZaznamCasu& y = b.Rady[i];
        if (x.Nazev != y.Nazev || x.Poloha != y.Poloha || x.PolohaZastaveni != y.PolohaZastaveni ||
            x.Prijezd != y.Prijezd || x.Odjezd != y.Odjezd)
            return false;
    }
    return true;
}

// The line as the program holds it after reading a file (positions of up to 15 digits, as the
// file writes them), saved and read again: the same run gives the same rows.
void KontrolaUlozeni(const TTrat& paTrat, const std::array<std::uint8_t, HLAVICKA>& h) {
    std::string text;
    if (!TratDM.ZapsatText(paTrat, text))
        return; // a line the file cannot hold is refused
    TTrat nactena;
    if (!TratDM.NacistText(nactena, text))
        fuzz::Selhani("Zapsaná trať se nenačetla", TratDM.ChybaNacteni());
    std::string text2;
    if (!TratDM.ZapsatText(nactena, text2))
        fuzz::Selhani("Načtená trať se nezapsala", TratDM.ChybaUlozeni());
    TTrat znovu;
    if (!TratDM.NacistText(znovu, text2))
        fuzz::Selhani("Zapsaná trať se nenačetla", TratDM.ChybaNacteni());
    const std::optional<RVysledek> pred = Spocitat(nactena, h, false);
    const std::optional<RVysledek> po = Spocitat(znovu, h, false);
    if (pred.has_value() != po.has_value() || (pred && !Stejne(*pred, *po)))
        fuzz::Selhani("Uložená a znovu načtená trať počítá jinak",
                      (pred ? Popis(*pred) : "-") + "\n  !=\n" + (po ? Popis(*po) : "-"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NastavitOddelovac(',');
    Main.NovyNormativ();
    if (!Main.Normativ->Nacist(JIZDOMER_SOURCE_DIR "/normatives/zakladni.csv"))
        fuzz::Selhani("Normativ se nenačetl", "normatives/zakladni.csv");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paVelikost) {
    std::array<std::uint8_t, HLAVICKA> h{};
    std::copy_n(paData, std::min<std::size_t>(paVelikost, HLAVICKA), h.begin());
    if (paVelikost <= HLAVICKA)
        return 0;

    NastavitOddelovac(h[bajt::Priznaky] & 8 ? '.' : ',');
    TTrat trat;
    TratDM.NacistText(trat, fuzz::Text(paData + HLAVICKA, paVelikost - HLAVICKA));
    if (!Spocitat(trat, h, true))
        return 0;
    KontrolaUlozeni(trat, h);
    return 0;
}
