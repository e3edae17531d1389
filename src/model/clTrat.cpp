/*
 * Connects and disconnects sections and traffic points while keeping both lists and the points'
 * own records in agreement. A new section is checked, built, attached to its start and then its
 * end point, and only then stored; removal detaches it from both points before freeing it. A
 * section lies on the S side of its start point and the L side of its end point, which is why the
 * side flag is false for the start and true for the end.
 */
#include "model/clTrat.h"

#include "model/clBezRozvetveni.h"
#include "model/clChyba.h"
#include "model/clSRozvetvenim.h"
#include "storage/dmTrat.h"

namespace {

// A section may name no point at an end (nothing to attach there).
void PridatUsekDopravne(TDopravna* paDopravna, TTratovyUsek* paUsek, bool paStranaL) {
    if (!paDopravna)
        return;
    if (auto* s = paDopravna->SRozvetvenim())
        s->PridatUsek(paUsek, paStranaL);
    else if (auto* b = paDopravna->BezRozvetveni())
        b->PridatUsek(paUsek, paStranaL);
}

// Mirrors the attach, except that a block post is told only the side: with one section there,
// nothing else is needed to find it.
void OdebratUsekDopravne(TDopravna* paDopravna, TTratovyUsek* paUsek, bool paStranaL) {
    if (!paDopravna)
        return;
    if (auto* s = paDopravna->SRozvetvenim())
        s->OdebratUsek(paUsek, paStranaL);
    else if (auto* b = paDopravna->BezRozvetveni())
        b->OdebratUsek(paStranaL);
}

// A block post takes one section per side, and its two sections must agree in track count.
void KontrolaBezRozvetveni(const TTrat& paTrat, TDopravna* paDopravna, bool paJeZacatek, int paPocetKoleji) {
    // Points that can branch accept any number of sections here, so only block posts are examined.
    if (!paDopravna || !paDopravna->BezRozvetveni())
        return;
    // NajitUseky raises when nothing matches; here that is a normal answer and the array just
    // stays empty.
    auto najit = [&](bool zacinajici, TTratovyUsekArray& useky) {
        try {
            paTrat.Useky.NajitUseky(paDopravna->Nazev, zacinajici, useky);
        } catch (const EChyba&) {
            // no section on that side
        }
    };
    TTratovyUsekArray stejnaStrana, druhaStrana;
    najit(paJeZacatek, stejnaStrana);
    if (!stejnaStrana.empty())
        throw EChyba(
            "Tato dopravna neumožňuje rozvětvení! Z tohoto směru již do dopravny jeden úsek vstupuje!");
    // Example: a one-track section ends at the post and a two-track one is to start there. The
    // same side is free, but 1 differs from 2, so the connection is refused.
    najit(!paJeZacatek, druhaStrana);
    if (!druhaStrana.empty() && druhaStrana.front()->PocetKoleji() != paPocetKoleji)
        throw EChyba("Tato dopravna neumožňuje rozvětvení! Vstupující úseky musí mít stejný počet kolejí!");
}

} // namespace

// The points go first, while the tracks they refer to still exist; the section destructor does not
// touch its points.
TTrat::~TTrat() {
    while (!Dopravny.JePrazdny())
        delete Dopravny.Seznam.OdebratPrvni();
    while (!Useky.JePrazdny())
        delete Useky.Seznam.OdebratPrvni();
}

TDopravna* TTrat::VlozitDopravnu(std::unique_ptr<TDopravna> paDopravna) {
    try {
        // The list gets the bare pointer while paDopravna still owns the point, so a failed
        // insertion frees it; release follows only after success.
        Dopravny.Vlozit(paDopravna.get());
    } catch (const std::exception& e) {
        throw EChyba(std::string("Nepodarilo se zaradit dopravnu: ") + e.what());
    }
    return paDopravna.release();
}

TTratovyUsek* TTrat::Propojit(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                              RNavestidlaUseku& paNavestidla) {
    // The checks must precede construction, because the section's constructor moves the signals
    // out of paNavestidla. With no sections yet there is nothing to conflict with.
    if (!Useky.JePrazdny()) {
        KontrolaBezRozvetveni(*this, paZacatek, true, paPocetKoleji);
        KontrolaBezRozvetveni(*this, paKonec, false, paPocetKoleji);
    }
    return PripojitUsek(std::make_unique<TTratovyUsek>(paZacatek, paKonec, paPocetKoleji, paNavestidla));
}

TTratovyUsek* TTrat::PripojitUsek(std::unique_ptr<TTratovyUsek> paUsek) {
    TTratovyUsek* usek = paUsek.get();
    PridatUsekDopravne(usek->PocatecniDopravna, usek, false);
    try {
        PridatUsekDopravne(usek->KoncovaDopravna, usek, true);
    } catch (...) {
        // Leave no tracks of a section that is not kept on the start point.
        OdebratUsekDopravne(usek->PocatecniDopravna, usek, false);
        throw;
    }
    // Ownership passes to the list only after both points have accepted the section; until then
    // paUsek frees it on an exception.
    Useky.Vlozit(paUsek.release());
    return usek;
}

void TTrat::OdebratUsek(TTratovyUsek* paUsek) {
    // Detaching reads the section's tracks, so it has to happen before the list deletes the
    // section.
    OdebratUsekDopravne(paUsek->PocatecniDopravna, paUsek, false);
    OdebratUsekDopravne(paUsek->KoncovaDopravna, paUsek, true);
    Useky.Odebrat(paUsek);
}

void TTrat::OdebratDopravnu(TDopravna* paDopravna) {
    // By identity: a point sharing its name with another must not take the other's sections.
    if (!Useky.JePrazdny()) {
        // Prvky returns a separate vector, so removing sections does not upset the loop. The
        // second pass takes a new one, so a section that both starts and ends here is not visited
        // after being freed.
        for (TTratovyUsek* u : Useky.Prvky())
            if (u->PocatecniDopravna == paDopravna)
                OdebratUsek(u);
    }
    if (!Useky.JePrazdny()) {
        for (TTratovyUsek* u : Useky.Prvky())
            if (u->KoncovaDopravna == paDopravna)
                OdebratUsek(u);
    }
    // The point goes last, since each OdebratUsek above still calls into it.
    Dopravny.Odebrat(paDopravna);
}

bool TTrat::Nacist(const std::string& paSoubor) {
    return TratDM.Nacist(*this, paSoubor);
}

bool TTrat::Ulozit(const std::string& paSoubor) {
    return TratDM.Ulozit(*this, paSoubor);
}

RVysledekSouboru TTrat::NacistSDuvodem(const std::string& paSoubor) {
    return TratDM.NacistSDuvodem(*this, paSoubor);
}

RVysledekSouboru TTrat::UlozitSDuvodem(const std::string& paSoubor) const {
    return TratDM.UlozitSDuvodem(*this, paSoubor);
}
