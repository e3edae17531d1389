/*
 * Converts one line track to and from its text record: a header with two counts, then the marker
 * lines of both directions. Nacist takes the counts from the header and passes each list with its
 * own count to NacistNavesti, which picks the marker's reader by the tag at the start of the line.
 * Ulozit mirrors this, with UlozitNavesti picking the writer by the marker's dynamic type, so a
 * new kind of marker needs a branch in both.
 */
#include "storage/dmTratovaKolej.h"

#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "storage/dmRychlostnik.h"
#include "storage/dmSklonovnik.h"

#include <memory>
#include <vector>

TTratovaKolejDM TratovaKolejDM;

bool TTratovaKolejDM::Nacist(TTratovaKolej& paKolej, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<3>(paVstup.DalsiRadek());
        // Field 0 is the tag; the second argument is the field's position counted from one.
        const std::int32_t a = CeleZPole(pole[1], 2);
        const std::int32_t b = CeleZPole(pole[2], 3);
        // Two separate calls, since joining them with && would skip the second after a failure and
        // leave its lines to the next record.
        const bool l = NacistNavesti(paKolej.NavestiL, a, paVstup);
        const bool s = NacistNavesti(paKolej.NavestiS, b, paVstup);
        return l && s;
    });
}

bool TTratovaKolejDM::Ulozit(const TTratovaKolej& paKolej, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        // With two markers in NavestiL and none in NavestiS this gives "TTratovaKolej;2;0".
        paVystup.PsatRadek("TTratovaKolej;" + TextCele(paKolej.NavestiL.Pocet()) + ";" +
                           TextCele(paKolej.NavestiS.Pocet()));
        paVystup.Vnoreny(UlozitNavesti(paKolej.NavestiL, paVystup), "návěsti směrem ke konci");
        paVystup.Vnoreny(UlozitNavesti(paKolej.NavestiS, paVystup), "návěsti směrem k začátku");
        return true;
    });
}

bool TTratovaKolejDM::NacistNavesti(TSeznamNavesti& paSeznam, std::int32_t paPocet, TVstupniSoubor& paVstup) {
    // One vector for every list read on this thread: a fresh one growing for each list cost more
    // than its markers' own records.
    thread_local std::vector<std::unique_ptr<TUrcujiciVlastnostiTrati>> nove;
    nove.clear();
    const bool uspech = Zaznam(paVstup, [&] {
        // A count of zero or less makes no round.
        for (std::int32_t i = 0; i < paPocet; ++i) {
            // Past the end every line is empty and skipped: one such round stands for the rest.
            const bool zaKoncem = paVstup.JeKonec();
            const std::string_view radek = paVstup.DalsiRadek();
            const std::string_view tag = TPoleRadku(radek).Dalsi();
            if (tag == "TRychlostnik") {
                auto r = std::make_unique<TRychlostnik>();
                // The line is already taken from paVstup, so the marker's reader gets it passed
                // in.
                if (!RychlostnikDM.Nacist(*r, radek, paVstup))
                    return false;
                nove.push_back(std::move(r));
            } else if (tag == "TSklonovnik") {
                auto s = std::make_unique<TSklonovnik>();
                if (!SklonovnikDM.Nacist(*s, radek, paVstup))
                    return false;
                nove.push_back(std::move(s));
            }
            if (zaKoncem)
                break;
        }
        return true;
    });
    // Placed after the Zaznam call so that the early returns inside it cannot bypass the filing.
    ZaraditSerazene(paSeznam.Seznam, nove);
    return uspech;
}

bool TTratovaKolejDM::UlozitNavesti(const TSeznamNavesti& paSeznam, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        for (TUrcujiciVlastnostiTrati* n : PoradiZapisu(paSeznam.Prvky())) {
            if (auto* r = dynamic_cast<TRychlostnik*>(n)) {
                paVystup.Vnoreny(RychlostnikDM.Ulozit(*r, paVystup), "rychlostník");
            } else if (auto* s = dynamic_cast<TSklonovnik*>(n)) {
                paVystup.Vnoreny(SklonovnikDM.Ulozit(*s, paVystup), "sklonovník");
            } else {
                // The count line already promised a record for it.
                throw EChyba(std::string("Návěst druhu ") + n->NazevTridy() + " nelze do souboru zapsat.");
            }
        }
        return true;
    });
}
