/*
 * Inserts markers in sorted order and deletes a marker when it is removed.
 */
#include "model/clSeznamNavesti.h"

void TSeznamNavesti::Vlozit(TUrcujiciVlastnostiTrati* paNavesti) {
    seznam::VlozitSerazene(Seznam, paNavesti);
}

void TSeznamNavesti::Odebrat(TUrcujiciVlastnostiTrati* paNavesti) {
    Seznam.Najit(paNavesti);
    delete Seznam.OdebratAktualni();
}
