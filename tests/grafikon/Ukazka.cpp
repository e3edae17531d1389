/*
 * Computes one run on the sample line for the tests. Spocitat lets the caller alter a default
 * request, loads the line and normative into the global Main, finds the path, computes, and moves
 * the results into an RVypocet. Popis then describes that run as a diagram. Trat in the result is
 * a plain pointer to the line Main owns, so the result is usable only while Main keeps that line.
 */
#include "Ukazka.h"

#include "computation/clHledaniCesty.h"
#include "model/clMain.h"
#include "model/clTrat.h"
#include "normative/clNormativ.h"

#include <stdexcept>

namespace ukazka {

// Dereferences Trat and Situace, so it needs a result filled by Spocitat, not a
// default-constructed one.
RPopisGrafikonu RVypocet::Popis() const {
    return PopsatGrafikon(*Trat, JizdniRad, *Situace);
}

RVypocet Spocitat(const std::function<void(RZadani&)>& paZmena) {
    RZadani z;
    if (paZmena)
        paZmena(z);
    Main.NovaTrat();
    if (!Main.Trat->Nacist(Zdroje + "/routes/lesna_kamenec.csv"))
        throw std::runtime_error("sample line");
    Main.NovyNormativ();
    if (!Main.Normativ->Nacist(Zdroje + "/normatives/zakladni.csv"))
        throw std::runtime_error("normative");
    RZadaniVypoctu zadani;
    zadani.Trat = Main.Trat.get();
    zadani.Normativ = Main.Normativ.get();
    zadani.Cesta = VybratCestu(*Main.Trat, Main.Trat->Dopravny.Najit(z.Z), Main.Trat->Dopravny.Najit(z.Do));
    zadani.Zastavuje = z.Zastavuje;
    zadani.Vlak = z.Vlak;
    RVysledekVypoctu v = ProvestVypocet(zadani);
    // Only a wrong request throws. Other failures return with Uspech false, because the picture
    // test also draws a failed run from the rows it filled.
    if (v.Vysledek == EVysledekVypoctu::ChybneZadani)
        throw std::runtime_error(v.Zprava);
    RVypocet r;
    r.Trat = Main.Trat.get();
    r.Situace = std::move(v.Situace);
    r.JizdniRad = std::move(v.JizdniRad);
    r.Useky = std::move(v.Useky);
    r.Uspech = v.Vysledek == EVysledekVypoctu::Spocitano;
    return r;
}

} // namespace ukazka
