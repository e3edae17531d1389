/*
 * Keeps traffic points in an owning list: new ones go to the end, removal also deletes, and a
 * failed lookup by name raises EChyba instead of returning null.
 */
#include "model/clSeznamDopraven.h"

#include "model/clChyba.h"
#include "model/clDopravna.h"

void TSeznamDopraven::Vlozit(TDopravna* paDopravna) {
    Seznam.VlozitNaKonec(paDopravna);
}

void TSeznamDopraven::Odebrat(TDopravna* paDopravna) {
    // OdebratAktualni takes no argument, so this search must first select the item.
    Seznam.Najit(paDopravna);
    delete Seznam.OdebratAktualni();
}

TDopravna* TSeznamDopraven::Najit(const std::string& paNazev) const {
    if (TDopravna* d = seznam::NajitPodleNazvu<TDopravna>(Seznam, paNazev))
        return d;
    throw EChyba(FormatZpravy("Dopravna %s nebyla nalezena!", paNazev.c_str()));
}

std::vector<TDopravna*> TSeznamDopraven::Prvky() const {
    return seznam::Prvky<TDopravna>(Seznam);
}
