#pragma once
// Building small lines in tests: a point at a position, a section between two points with no
// signals of its own, a halt on a section.
#include "model/clTrat.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <memory>
#include <string>

template <class T> inline T* Pridat(TTrat& t, const std::string& nazev, double poloha = 0) {
    auto d = std::make_unique<T>();
    d->Nazev = nazev;
    d->Poloha = poloha;
    return static_cast<T*>(t.VlozitDopravnu(std::move(d)));
}

inline TTratovyUsek* Propojit(TTrat& t, TDopravna* a, TDopravna* b, int koleji = 1) {
    RNavestidlaUseku n;
    return t.Propojit(a, b, koleji, n);
}

inline void Zastavka(TTratovyUsek* u, const std::string& nazev, double poloha) {
    auto* z = new TZastavka;
    z->Nazev = nazev;
    z->Poloha = poloha;
    u->VlozitZastavku(z); // takes ownership
}
