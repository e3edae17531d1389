/*
 * Computes several trains on one shared copy of the sample line, so that they can be drawn in one
 * diagram. SpocitatVlaky loads the line and normative into Main once, then computes each train in
 * list order and turns its result into a diagram train. Popis passes those trains on together with
 * conflict marks and an optional highlighted train. The diagram trains point into the stored
 * results, and Trat points to Main's line, so both must outlive any use of them.
 */
#include "UkazkaVlaku.h"

#include "Ukazka.h"
#include "computation/clHledaniCesty.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "normative/clNormativ.h"

#include <stdexcept>

namespace ukazka {

RPopisGrafikonu RVlakyUkazky::Popis(std::vector<RZnackaKonfliktu> paKonflikty,
                                    std::optional<size_t> paZvyrazneny) const {
    return PopsatVlaky(*Trat, Vlaky, std::move(paKonflikty), paZvyrazneny);
}

// Departures are seconds since midnight, for example 7 * 3600 + 5 * 60 = 25500 for 7:05. The order
// matters, since KrizovaniUkazky refers to trains by their index here.
std::vector<RVlakUkazky> CtyriVlaky() {
    std::vector<RVlakUkazky> v(4);
    v[0] = {"Os 5201", "Horní Lesná", "Kamenice", {"Bukovec", "Stará Ves", "Kamenec"}, 7 * 3600};
    v[1] = {"Os 5202", "Kamenice", "Horní Lesná", {"Kamenec"}, 7 * 3600 + 5 * 60};
    v[2] = {"Pn 6201", "Horní Lesná", "Kamenice", {}, 7 * 3600 + 10 * 60, false};
    v[2].Styl = EStylCary::Carkovana;
    v[3] = {"Os 5301", "Horní Lesná", "Lomnička", {"Dolní Žleby"}, 7 * 3600 + 30 * 60};
    v[3].Barva = "#00A000";
    v[3].Styl = EStylCary::Teckovana;
    return v;
}

std::unique_ptr<RVlakyUkazky> SpocitatVlaky(const std::vector<RVlakUkazky>& paVlaky) {
    Main.NovaTrat();
    if (!Main.Trat->Nacist(Zdroje + "/routes/lesna_kamenec.csv"))
        throw std::runtime_error("sample line");
    Main.NovyNormativ();
    if (!Main.Normativ->Nacist(Zdroje + "/normatives/zakladni.csv"))
        throw std::runtime_error("normative");
    auto r = std::make_unique<RVlakyUkazky>();
    r->Trat = Main.Trat.get();
    r->Vysledky.reserve(paVlaky.size()); // the rows are pointed at: no reallocation
    for (const RVlakUkazky& u : paVlaky) {
        RZadaniVypoctu z;
        z.Trat = Main.Trat.get();
        z.Normativ = Main.Normativ.get();
        z.Cesta = VybratCestu(*Main.Trat, Main.Trat->Dopravny.Najit(u.Z), Main.Trat->Dopravny.Najit(u.Do));
        z.Zastavuje = u.Zastavuje;
        z.Vlak.Osobni = u.Osobni;
        // The result goes into its final place first, and only then is the diagram train built
        // from back(); built from a local result, its rows would point to an object that ends with
        // this pass.
        r->Vysledky.push_back(ProvestVypocet(z));
        RVlak vlak;
        vlak.Cislo = u.Cislo;
        vlak.Odjezd = u.Odjezd;
        vlak.Data = z.Vlak;
        vlak.Barva = u.Barva;
        vlak.Styl = u.Styl;
        r->Vlaky.push_back(VlakGrafikonu(*Main.Trat, vlak, r->Vysledky.back()));
    }
    // Handing out a unique_ptr keeps the object in one place. A copy of the struct would have its
    // own Vysledky, while its Vlaky still pointed into the original's.
    return r;
}

// The mark covers 7:08 to 7:11 (25680 to 25860 s) and positions 7.8 to 9.4. Jizdy {0, 1} are Os
// 5201 and Os 5202 in the order of CtyriVlaky, so the mark fits only a list that starts with those
// two.
RZnackaKonfliktu KrizovaniUkazky() {
    RZnackaKonfliktu k;
    k.Druh = "Křižování na jednokolejném úseku";
    k.Vlaky = "Os 5201, Os 5202";
    k.Misto = "Bukovec – Stará Ves";
    k.Zprava = "Vlaky Os 5201 a Os 5202 jedou proti sobě po jedné koleji úseku Bukovec – Stará Ves.";
    k.OdCasu = 7 * 3600 + 8 * 60;
    k.DoCasu = 7 * 3600 + 11 * 60;
    k.OdPolohy = 7.8;
    k.DoPolohy = 9.4;
    k.Jizdy = {0, 1};
    return k;
}

} // namespace ukazka
