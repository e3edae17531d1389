/*
 * Builds a section with one or two line tracks, owns its halts, and passes marker changes to the
 * chosen track after checking its number.
 */
#include "model/clTratovyUsek.h"

#include "model/clChyba.h"
#include "model/clZastavka.h"

TTratovyUsek::TTratovyUsek(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                           RNavestidlaUseku& paNavestidla)
    : PocatecniDopravna(paZacatek), KoncovaDopravna(paKonec) {
    Koleje[1] = std::make_unique<TTratovaKolej>(std::move(paNavestidla.Navestidlo1L),
                                                std::move(paNavestidla.Navestidlo1S));
    // Any count above 1 gives two tracks, and anything lower, even 0, gives one.
    if (paPocetKoleji > 1)
        Koleje[2] = std::make_unique<TTratovaKolej>(std::move(paNavestidla.Navestidlo2L),
                                                    std::move(paNavestidla.Navestidlo2S));
}

TTratovyUsek::~TTratovyUsek() {
    // Halts first, then track 2, then track 1.
    while (!Zastavky.JePrazdny())
        delete Zastavky.Seznam.OdebratPrvni();
    Koleje[2].reset();
    Koleje[1].reset();
}

// The range check comes before indexing and also rejects the unused slot 0. On a one-track
// section, 2 is in range but its slot is null, so the second check raises.
TTratovaKolej& TTratovyUsek::KontrolovanaKolej(int paKolej) {
    if (paKolej < 1 || paKolej > 2)
        throw EChyba(FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paKolej", paKolej));
    if (!Koleje[static_cast<size_t>(paKolej)])
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paKolej));
    return *Koleje[static_cast<size_t>(paKolej)];
}

void TTratovyUsek::VlozitNavesti(int paKolej, bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti) {
    // A bad track number raises before the marker is handed on, so the caller still owns it.
    KontrolovanaKolej(paKolej).VlozitNavesti(paSmerL, paNavesti);
}

void TTratovyUsek::OdebratNavesti(int paKolej, bool paSmerL, TUrcujiciVlastnostiTrati* paNavesti) {
    KontrolovanaKolej(paKolej).OdebratNavesti(paSmerL, paNavesti);
}

void TTratovyUsek::VlozitZastavku(TZastavka* paZastavka) {
    Zastavky.Vlozit(paZastavka);
}

void TTratovyUsek::OdebratZastavku(TZastavka* paZastavka) {
    // An empty list is refused before any search or deletion.
    if (Zastavky.JePrazdny())
        throw EChyba("Na úseku nejsou žádné zastávky!");
    Zastavky.Odebrat(paZastavka);
}
