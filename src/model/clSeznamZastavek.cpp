/*
 * Keeps halts sorted on insertion, deletes a halt when it is removed, and raises EChyba when no
 * halt has the requested name.
 */
#include "model/clSeznamZastavek.h"

#include "model/clChyba.h"
#include "model/clZastavka.h"

void TSeznamZastavek::Vlozit(TZastavka* paZastavka) {
    seznam::VlozitSerazene(Seznam, paZastavka);
}

void TSeznamZastavek::Odebrat(TZastavka* paZastavka) {
    // The search selects the item that OdebratAktualni then takes out for deletion.
    Seznam.Najit(paZastavka);
    delete Seznam.OdebratAktualni();
}

TZastavka* TSeznamZastavek::Najit(const std::string& paNazev) const {
    if (TZastavka* z = seznam::NajitPodleNazvu<TZastavka>(Seznam, paNazev))
        return z;
    throw EChyba(FormatZpravy("Zastávka %s nebyla nalezena!", paNazev.c_str()));
}

std::vector<TZastavka*> TSeznamZastavek::Prvky() const {
    return seznam::Prvky<TZastavka>(Seznam);
}
