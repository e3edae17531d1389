/*
 * Keeps line sections in the order they were added, deletes a section on removal, and collects
 * those that start or end at a named point.
 */
#include "model/clSeznamTratovychUseku.h"

#include "model/clChyba.h"
#include "model/clDopravna.h"
#include "model/clTratovyUsek.h"

void TSeznamTratovychUseku::Vlozit(TTratovyUsek* paUsek) {
    Seznam.VlozitNaKonec(paUsek);
}

void TSeznamTratovychUseku::Odebrat(TTratovyUsek* paUsek) {
    Seznam.Najit(paUsek);
    delete Seznam.OdebratAktualni();
}

TTratovyUsek* TSeznamTratovychUseku::Posledni() {
    return static_cast<TTratovyUsek*>(Seznam.Posledni());
}

void TSeznamTratovychUseku::NajitUseky(const std::string& paNazev, bool paZacinajici,
                                       TTratovyUsekArray& paUseky) const {
    auto it = Seznam.Iterator(true);
    // Matches gather locally first, so the raise below cannot disturb the caller's array; on
    // success the move replaces its old contents.
    TTratovyUsekArray nalezene;
    TTratovyUsek* usek = nullptr;
    while (it->Dalsi(usek)) {
        // A section without a point at this end never matches, whatever the name.
        const TDopravna* d = paZacinajici ? usek->PocatecniDopravna : usek->KoncovaDopravna;
        if (d && d->Nazev == paNazev)
            nalezene.push_back(usek);
    }
    if (nalezene.empty())
        throw EChyba(FormatZpravy("Úsek ústící do dopravny %s nebyl nalezen!", paNazev.c_str()));
    paUseky = std::move(nalezene);
}

std::vector<TTratovyUsek*> TSeznamTratovychUseku::Prvky() const {
    return seznam::Prvky<TTratovyUsek>(Seznam);
}
