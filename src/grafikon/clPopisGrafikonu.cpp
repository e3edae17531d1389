#include "grafikon/clPopisGrafikonu.h"

#include "model/clDopravna.h"
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>
#include <cstring>

namespace {

EDruhBodu DruhDopravny(const TDopravna& paDopravna) {
    // The class decides, by its exact name: a class derived from a station is not drawn as one.
    const char* trida = paDopravna.NazevTridy();
    if (std::strcmp(trida, "TStanice") == 0)
        return EDruhBodu::Stanice;
    if (std::strcmp(trida, "TOdbocka") == 0)
        return EDruhBodu::Odbocka;
    if (std::strcmp(trida, "THradlo") == 0)
        return EDruhBodu::Hradlo;
    if (std::strcmp(trida, "THlaska") == 0)
        return EDruhBodu::Hlaska;
    return EDruhBodu::Dopravna;
}

const char* Pripona(EDruhBodu paDruh) {
    switch (paDruh) {
    case EDruhBodu::Odbocka:
        return " odb";
    case EDruhBodu::Hradlo:
        return " Hr";
    case EDruhBodu::Hlaska:
        return " Hl";
    case EDruhBodu::Zastavka:
        return " z";
    default:
        return "";
    }
}

// Whether the route's points are still points of the line: a route that outlived its elements is
// never read.
bool CestaVTrati(const TTrat& paTrat, const RCesta& paCesta) {
    const auto body = paTrat.Dopravny.Prvky();
    for (const RDopravnaCesty& d : paCesta.Dopravny)
        if (std::find(body.begin(), body.end(), d.Dopravna) == body.end())
            return false;
    return true;
}

// The kind of a timetable row: the row of a traffic point or halt carries its name and position.
EDruhBodu DruhRadku(const RPopisGrafikonu& paPopis, const RZaznamCasu& paZaznam) {
    for (const RRadekGrafikonu& r : paPopis.Radky)
        if (r.Nazev == paZaznam.Nazev && r.Poloha == paZaznam.Poloha)
            return r.Druh;
    return EDruhBodu::Dopravna;
}

} // namespace

const char* NazevDruhu(EDruhBodu paDruh) {
    switch (paDruh) {
    case EDruhBodu::Stanice:
        return "stanice";
    case EDruhBodu::Odbocka:
        return "odbočka";
    case EDruhBodu::Hradlo:
        return "hradlo";
    case EDruhBodu::Hlaska:
        return "hláska";
    case EDruhBodu::Zastavka:
        return "zastávka";
    case EDruhBodu::Dopravna:
        break;
    }
    return "dopravna";
}

std::int32_t RJizdaGrafikonu::Konec() const {
    std::int32_t konec = 0;
    for (const RBodJizdy& b : Body)
        konec = std::max({konec, b.Prijezd, b.Odjezd});
    return konec;
}

double MinutaGrafikonu(int paCas) {
    return (paCas / 60) % 10 + (paCas % 60) / 60.0;
}

RPopisGrafikonu PopsatSit(const TTrat& paTrat, const RJizdniRad& paJizdniRad) {
    RPopisGrafikonu p;
    if (!paJizdniRad.empty()) {
        p.PrvniPoloha = paJizdniRad.front().Poloha;
        p.PosledniPoloha = paJizdniRad.back().Poloha;
    }
    // Departures do not add a frame: only arrivals count.
    std::int32_t nejvetsi = 0;
    for (const RZaznamCasu& z : paJizdniRad)
        nejvetsi = std::max(nejvetsi, z.Prijezd);
    p.PocetHodin = nejvetsi / 3600;

    for (const TDopravna* d : paTrat.Dopravny.Prvky()) {
        RRadekGrafikonu r;
        r.Nazev = d->Nazev;
        r.Druh = DruhDopravny(*d);
        r.Popisek = r.Nazev + Pripona(r.Druh);
        r.Poloha = d->Poloha;
        if (d->Poloha == p.PrvniPoloha || d->Poloha == p.PosledniPoloha)
            r.Cara = ECaraRadku::Zadna;
        else
            r.Cara = r.Druh == EDruhBodu::Stanice ? ECaraRadku::Silna : ECaraRadku::Plna;
        p.Radky.push_back(std::move(r));
    }
    for (const TTratovyUsek* u : paTrat.Useky.Prvky())
        for (const TZastavka* z : u->Zastavky.Prvky())
            p.Radky.push_back({z->Nazev, z->Nazev + Pripona(EDruhBodu::Zastavka), EDruhBodu::Zastavka,
                               z->Poloha, ECaraRadku::Carkovana});
    return p;
}

RPopisGrafikonu PopsatGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad,
                               const TSituace& paSituace) {
    RPopisGrafikonu p = PopsatSit(paTrat, paJizdniRad);
    RJizdaGrafikonu j;
    const RCesta& cesta = paSituace.Cesta;
    if (!cesta.Dopravny.empty() && CestaVTrati(paTrat, cesta))
        j.Dolu = cesta.Dopravny.back().Dopravna->Poloha > cesta.Dopravny.front().Dopravna->Poloha;
    j.Barva = paSituace.Osobni ? BarvaOsobnihoVlaku : BarvaNakladnihoVlaku;

    const auto n = static_cast<std::ptrdiff_t>(paJizdniRad.size());
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const RZaznamCasu& z = paJizdniRad[static_cast<size_t>(j.Dolu ? k : n - 1 - k)];
        if (z.Prijezd >= 0) {
            j.Kroky.push_back({EKrokJizdy::CaraDo, z.Prijezd, z.Poloha});
            if (z.Prijezd != z.Odjezd)
                j.Kroky.push_back(
                    {EKrokJizdy::Minuta, z.Prijezd, z.Poloha, MinutaGrafikonu(z.Prijezd), true, j.Dolu});
        }
        if (z.Odjezd >= 0) {
            if (z.Prijezd <= z.Odjezd)
                j.Kroky.push_back(
                    {EKrokJizdy::Minuta, z.Odjezd, z.Poloha, MinutaGrafikonu(z.Odjezd), false, !j.Dolu});
            j.Kroky.push_back({EKrokJizdy::PresunNa, z.Odjezd, z.Poloha});
        }
        if (z.Prijezd >= 0 || z.Odjezd >= 0)
            j.Body.push_back({z.Nazev, DruhRadku(p, z), z.Poloha, z.Prijezd, z.Odjezd});
    }
    p.Jizdy.push_back(std::move(j));
    return p;
}
