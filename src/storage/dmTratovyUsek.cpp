/*
 * Converts a section between memory and its record, whose parts are told apart by their order
 * alone, so Nacist and Ulozit must keep the same sequence. Nacist collects the covering signals
 * first because the section's constructor takes them, then fills the tracks the section already
 * holds and adds the halts. The end points stay mere names, which the caller looks up and
 * attaches.
 */
#include "storage/dmTratovyUsek.h"

#include "model/clChyba.h"
#include "model/clDopravna.h"
#include "model/clZastavka.h"
#include "storage/dmKryjiciDopravnu.h"
#include "storage/dmTratovaKolej.h"
#include "storage/dmZastavka.h"

#include <vector>

TTratovyUsekDM TratovyUsekDM;

bool TTratovyUsekDM::Nacist(TVstupniSoubor& paVstup, std::unique_ptr<TTratovyUsek>& paUsek,
                            std::string& paZacatek, std::string& paKonec) {
    paUsek.reset();
    return Zaznam(paVstup, [&] {
        // The caller has already consumed the tag line, so field 0 is the track count here.
        const auto pole = PoleZaznamu<4>(paVstup.DalsiRadek());
        const std::int32_t koleji = CeleZPole(pole[0], 1);
        // Checked before reading on, because this number decides how many signals and track
        // records follow.
        if (koleji != 1 && koleji != 2) {
            // Chooses the Czech plural by absolute value: -1 gives "kolej", 3 "koleje", 0 and 5
            // "kolejí". Widened to 64 bits first, as negating the lowest 32-bit value would
            // overflow.
            const std::int64_t pocet = koleji < 0 ? -std::int64_t{koleji} : koleji;
            const char* tvar = pocet == 1 ? "kolej" : pocet >= 2 && pocet <= 4 ? "koleje" : "kolejí";
            throw EChyba(FormatZpravy("Úsek nemůže mít %i %s.", koleji, tvar));
        }
        // Views, not copies: the text behind them must stay valid until the names are copied at
        // the end.
        const std::string_view zacatek = pole[1];
        const std::string_view konec = pole[2];
        const std::int32_t zastavek = CeleZPole(pole[3], 4);
        bool uspech = true;

        RNavestidlaUseku navestidla;
        navestidla.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
        navestidla.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
        // The call stands left of && so that it runs even after an earlier failure and the
        // following parts are still read from their own lines.
        uspech = KryjiciDopravnuDM.Nacist(*navestidla.Navestidlo1L, paVstup) && uspech;
        uspech = KryjiciDopravnuDM.Nacist(*navestidla.Navestidlo1S, paVstup) && uspech;
        if (koleji == 2) {
            navestidla.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
            navestidla.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
            uspech = KryjiciDopravnuDM.Nacist(*navestidla.Navestidlo2L, paVstup) && uspech;
            uspech = KryjiciDopravnuDM.Nacist(*navestidla.Navestidlo2S, paVstup) && uspech;
        }
        auto usek = std::make_unique<TTratovyUsek>(nullptr, nullptr, koleji, navestidla);
        for (int k = 1; k <= koleji; ++k)
            uspech = TratovaKolejDM.Nacist(*usek->Koleje[static_cast<std::size_t>(k)], paVstup) && uspech;

        // Reused from section to section, as the marker lists' vector is.
        thread_local std::vector<std::unique_ptr<TZastavka>> zastavky;
        zastavky.clear();
        // A failed halt does not stop the loop: with three halts and the second one bad, the third
        // is still read, but the whole section is then dropped.
        for (std::int32_t i = 0; i < zastavek; ++i) {
            // Past the end a halt cannot be read, nor can any further one: one round stands for all.
            const bool zaKoncem = paVstup.JeKonec();
            auto zastavka = std::make_unique<TZastavka>();
            if (ZastavkaDM.Nacist(*zastavka, paVstup))
                zastavky.push_back(std::move(zastavka));
            else
                uspech = false;
            if (zaKoncem)
                break;
        }
        ZaraditSerazene(usek->Zastavky.Seznam, zastavky);

        if (!uspech)
            return false;
        // The outputs are set only here, so after a failure both name strings keep what the caller
        // had in them.
        paUsek = std::move(usek);
        paZacatek = zacatek;
        paKonec = konec;
        return true;
    });
}

bool TTratovyUsekDM::Ulozit(const TTratovyUsek& paUsek, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        // The record refers to its points by name, so both must exist before they are dereferenced
        // below.
        if (!paUsek.PocatecniDopravna || !paUsek.KoncovaDopravna)
            throw EChyba("Úsek nemá obě dopravny.");
        const std::string& zacatek = paUsek.PocatecniDopravna->Nazev;
        const std::string& konec = paUsek.KoncovaDopravna->Nazev;
        // A semicolon in a name would shift the fields after it: "1;A;B;C;0" would read as end
        // point "B" and halt count "C".
        KontrolaTextu(zacatek, "Název dopravny");
        KontrolaTextu(konec, "Název dopravny");
        const std::string kdo = "Úsek „" + zacatek + "“ – „" + konec + "“";
        const int koleji = paUsek.PocetKoleji();
        paVystup.PsatRadek(TextCele(koleji) + ";" + zacatek + ";" + konec + ";" +
                           TextCele(paUsek.Zastavky.Pocet()));
        // The signals of all tracks come before the first track record; merging this loop with the
        // next would break the order Nacist expects for two tracks.
        for (int k = 1; k <= koleji; ++k) {
            const TTratovaKolej& kolej = *paUsek.Koleje[static_cast<std::size_t>(k)];
            const std::string cislo = TextCele(k);
            paVystup.Vnoreny(KryjiciDopravnuDM.Ulozit(*kolej.NavestidloL, paVystup),
                             kdo + ", návěstidlo " + cislo + "L");
            paVystup.Vnoreny(KryjiciDopravnuDM.Ulozit(*kolej.NavestidloS, paVystup),
                             kdo + ", návěstidlo " + cislo + "S");
        }
        for (int k = 1; k <= koleji; ++k)
            paVystup.Vnoreny(TratovaKolejDM.Ulozit(*paUsek.Koleje[static_cast<std::size_t>(k)], paVystup),
                             kdo + ", kolej " + TextCele(k));
        for (TZastavka* z : PoradiZapisu(paUsek.Zastavky.Prvky()))
            paVystup.Vnoreny(ZastavkaDM.Ulozit(*z, paVystup), kdo);
        return true;
    });
}
