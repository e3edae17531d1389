#include "storage/dmStanice.h"

#include "model/clChyba.h"
#include "storage/dmNastupiste.h"
#include "storage/dmStanicniKolej.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

TStaniceDM StaniceDM;

namespace {

// Joins the station tracks listed in a platform's track-number line to the platform.
void PripojitKoleje(TStanice& paStanice, TNastupiste* paNastupiste, std::string_view paRadek) {
    TPoleRadku pole(paRadek);
    for (unsigned k = 1; k <= 255; ++k) {
        const std::string_view text = pole.Dalsi();
        if (text.empty())
            break;
        const std::int32_t cislo = CeleZPole(text, static_cast<std::uint8_t>(k));
        if (!paStanice.ExistujeKolej(cislo))
            throw EChyba(FormatZpravy("Kolej %i neexistuje!", cislo));
        paStanice.Koleje[static_cast<std::size_t>(cislo)]->PripojitNastupiste(paNastupiste);
    }
}

// Row paRadek of a block into row paI of paMatice (or, beyond it, only checked).
template <class T, class Prevod>
void NacistRadek(std::vector<std::vector<T>>& paMatice, std::int32_t paI, std::int32_t paC,
                 std::string_view paRadek, std::optional<std::size_t> paSloupcuNavic, Prevod paPrevod) {
    if (paC > static_cast<std::int32_t>(limity::SloupcuMatice))
        throw EChyba(FormatZpravy("Matice má %i sloupců, víc než 255.", paC));
    const auto i = static_cast<std::size_t>(paI);
    std::vector<T>* radek = nullptr;
    std::size_t sloupcu = 0;
    if (i < paMatice.size()) {
        radek = &paMatice[i];
        sloupcu = radek->size();
    } else if (paSloupcuNavic) {
        sloupcu = *paSloupcuNavic;
    } else {
        throw EChyba(FormatZpravy("Matice v souboru má víc řádků než dopravna (%i).",
                                  static_cast<int>(paMatice.size())));
    }
    TPoleRadku pole(paRadek);
    for (std::int32_t j = 1; j <= paC; ++j) {
        const auto sloupec = static_cast<std::size_t>(j - 1);
        const std::string_view text = pole.Dalsi();
        if (sloupec >= sloupcu)
            throw EChyba(FormatZpravy("Matice v souboru má víc sloupců než dopravna (%i).",
                                      static_cast<int>(sloupcu)));
        const T hodnota = paPrevod(text, static_cast<std::uint8_t>(j));
        if (radek)
            (*radek)[sloupec] = hodnota;
    }
}

template <class T> std::string TextRadku(const std::vector<T>& paRadek, std::string (*paText)(T)) {
    std::string text;
    for (std::size_t j = 0; j < paRadek.size(); ++j) {
        if (j > 0)
            text += ';';
        text += paText(paRadek[j]);
    }
    return text;
}

std::string TextRychlosti(std::int32_t paHodnota) {
    return TextCele(paHodnota);
}
std::string TextVyhybky(double paHodnota) {
    return TextReal(paHodnota, "poslední výhybka");
}

} // namespace

std::size_t PlatnychRadku(const TStanice& paStanice) {
    std::size_t n = paStanice.Koleje.size();
    while (n > 0 && !paStanice.Koleje[n - 1])
        --n;
    return n;
}

bool TStaniceDM::Nacist(TStanice& paStanice, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const auto pole = PoleZaznamu<4>(paVstup.DalsiRadek());
        paStanice.Nazev = NazevZPole(pole[0], "Název dopravny");
        paStanice.Poloha = RealZPole(pole[1], 2);
        const std::int32_t koleji = CeleZPole(pole[2], 3);
        const std::int32_t nastupist = CeleZPole(pole[3], 4);
        bool uspech = true;
        // Tracks are mostly numbered 1 to the count: room for their rows at once instead of
        // growing five arrays track by track (at most a small number, whatever the file says).
        if (koleji > 0 && paStanice.Koleje.empty()) {
            const auto radku = static_cast<std::size_t>(std::min(koleji, std::int32_t{63})) + 1;
            paStanice.Koleje.reserve(radku);
            for (auto* m : {&paStanice.RychlostiL, &paStanice.RychlostiS})
                m->reserve(radku);
            for (auto* m : {&paStanice.VyhybkyL, &paStanice.VyhybkyS})
                m->reserve(radku);
        }

        // Every round reads its lines; past the end they are empty and the round fails, as would
        // every further one, so one such round stands for the rest however large the count.
        for (std::int32_t i = 0; i < koleji; ++i) {
            const bool zaKoncem = paVstup.JeKonec();
            const std::string_view hlavicka = paVstup.DalsiRadek();
            auto kolej = std::make_unique<TStanicniKolej>(std::make_unique<TUkoncujiciKolej>(),
                                                          std::make_unique<TUkoncujiciKolej>());
            if (StanicniKolejDM.Nacist(*kolej, paVstup)) {
                const std::int32_t cislo = CeleZPole(PoleZaznamu<2>(hlavicka)[1], 2);
                if (cislo >= 0 && static_cast<std::size_t>(cislo) >= paStanice.Koleje.size()) {
                    // The rows the number brings are booked before the station grows by them.
                    const std::uint64_t radku =
                        static_cast<std::uint64_t>(cislo) + 1 - paStanice.Koleje.size();
                    paVstup.CerpatPolozky(
                        radku * (limity::PolozekRadku + paStanice.KolejeL.size() + paStanice.KolejeS.size()));
                }
                paStanice.PridatKolej(kolej, cislo);
            } else {
                uspech = false;
            }
            if (zaKoncem)
                break;
        }

        if (nastupist > 0 && paStanice.Nastupiste.empty())
            paStanice.Nastupiste.reserve(static_cast<std::size_t>(std::min(nastupist, std::int32_t{64})));
        for (std::int32_t i = 0; i < nastupist; ++i) {
            const bool zaKoncem = paVstup.JeKonec();
            auto nastupiste = std::make_unique<TNastupiste>();
            TNastupiste* novy = nullptr;
            if (NastupisteDM.Nacist(*nastupiste, paVstup)) {
                novy = nastupiste.get();
                // What PridatNastupiste does on a station being read, which has no free entry:
                // append, without looking for one each time.
                paStanice.Nastupiste.push_back(std::move(nastupiste));
            } else {
                uspech = false;
            }
            const std::string_view koleje = paVstup.DalsiRadek();
            if (uspech)
                PripojitKoleje(paStanice, novy, koleje);
            if (zaKoncem)
                break;
        }
        return uspech;
    });
}

bool TStaniceDM::Ulozit(const TStanice& paStanice, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        KontrolaTextu(paStanice.Nazev, "Název dopravny");
        const std::string kdo = "Stanice „" + paStanice.Nazev + "“";
        const std::string poloha = TextReal(paStanice.Poloha, kdo);
        int nastupist = 0;
        for (const auto& n : paStanice.Nastupiste)
            if (n)
                ++nastupist;
        paVystup.PsatRadek(paStanice.Nazev + ";" + poloha + ";" + TextCele(paStanice.PocetKoleji()) + ";" +
                           TextCele(nastupist));

        for (std::size_t c = 0; c < paStanice.Koleje.size(); ++c) {
            const auto& kolej = paStanice.Koleje[c];
            if (!kolej)
                continue;
            paVystup.PsatRadek("TStanicniKolej;" + TextCele(static_cast<std::int64_t>(c)));
            paVystup.Vnoreny(StanicniKolejDM.Ulozit(*kolej, paVystup),
                             kdo + ", kolej " + TextCele(static_cast<std::int64_t>(c)));
        }

        // The track-number line of every platform, from one pass over the tracks.
        struct RKoleje {
            std::string Radek;
            int Pocet = 0;
        };
        std::unordered_map<const TNastupiste*, RKoleje> kolejeNastupist;
        for (std::size_t c = 0; c < paStanice.Koleje.size(); ++c) {
            const auto& kolej = paStanice.Koleje[c];
            if (!kolej || !kolej->Nastupiste)
                continue;
            RKoleje& k = kolejeNastupist[kolej->Nastupiste];
            k.Radek += TextCele(static_cast<std::int64_t>(c)) + ";";
            ++k.Pocet;
        }
        int poradi = 0;
        for (const auto& nastupiste : paStanice.Nastupiste) {
            if (!nastupiste)
                continue;
            ++poradi;
            paVystup.Vnoreny(NastupisteDM.Ulozit(*nastupiste, paVystup),
                             kdo + ", nástupiště " + TextCele(poradi));
            const auto k = kolejeNastupist.find(nastupiste.get());
            if (k == kolejeNastupist.end()) {
                paVystup.PsatRadek("");
                continue;
            }
            // The reader takes at most 255 numbers from the line.
            if (k->second.Pocet > 255)
                throw EChyba(kdo + ": nástupiště " + TextCele(poradi) +
                             " slouží víc než 255 kolejím; to soubor neumí zapsat.");
            paVystup.PsatRadek(k->second.Radek);
        }
        return true;
    });
}

bool TStaniceDM::NacistRozvetveni(TStanice& paStanice, TVstupniSoubor& paVstup) {
    return Zaznam(paVstup, [&] {
        const bool l =
            NacistMatice(paStanice.RychlostiL, paStanice.VyhybkyL, paVstup, paStanice.KolejeL.size());
        const bool s =
            NacistMatice(paStanice.RychlostiS, paStanice.VyhybkyS, paVstup, paStanice.KolejeS.size());
        return l && s;
    });
}

bool TStaniceDM::UlozitRozvetveni(const TStanice& paStanice, TVystupniSoubor& paVystup) {
    return Zaznam(paVystup, [&] {
        // Rows past the highest existing track carry nothing once that track is gone, and the
        // station read back would have no rows for them.
        const std::size_t radku = PlatnychRadku(paStanice);
        const std::string kdo = "Stanice „" + paStanice.Nazev + "“";
        paVystup.Vnoreny(UlozitMatice(paStanice.RychlostiL, paStanice.VyhybkyL, paVystup, radku),
                         kdo + ", strana L");
        paVystup.Vnoreny(UlozitMatice(paStanice.RychlostiS, paStanice.VyhybkyS, paVystup, radku),
                         kdo + ", strana S");
        return true;
    });
}

bool TStaniceDM::NacistMatice(Integer2DArray& paRychlosti, Double2DArray& paVyhybky, TVstupniSoubor& paVstup,
                              std::optional<std::size_t> paSloupcuNavic) {
    return Zaznam(paVstup, [&] {
        const auto hlavicka = PoleZaznamu<2>(paVstup.DalsiRadek());
        const std::int32_t r = CeleZPole(hlavicka[0], 1);
        const std::int32_t c = CeleZPole(hlavicka[1], 2);
        if (c == 0)
            return true;
        bool uspech = true;
        const auto radky = [&](auto& paMatice, auto paPrevod) {
            for (std::int32_t i = 0; i < r; ++i) {
                const bool zaKoncem = paVstup.JeKonec();
                const std::string_view radek = paVstup.DalsiRadek();
                // After a failure the rest of the block is still read, so that the lines after it
                // are the next header and not taken for one.
                if (uspech)
                    uspech = Zaznam(paVstup, [&] {
                        NacistRadek(paMatice, i, c, radek, paSloupcuNavic, paPrevod);
                        return true;
                    });
                // Past the end every line is empty and every round ends as this one did.
                if (zaKoncem)
                    break;
            }
        };
        radky(paRychlosti,
              [](std::string_view paPole, std::uint8_t paIndex) { return CeleZPole(paPole, paIndex); });
        radky(paVyhybky,
              [](std::string_view paPole, std::uint8_t paIndex) { return RealZPole(paPole, paIndex); });
        return uspech;
    });
}

bool TStaniceDM::UlozitMatice(const Integer2DArray& paRychlosti, const Double2DArray& paVyhybky,
                              TVystupniSoubor& paVystup, std::optional<std::size_t> paRadku) {
    return Zaznam(paVystup, [&] {
        const std::size_t r = paRadku ? std::min(*paRadku, paRychlosti.size()) : paRychlosti.size();
        const std::size_t c = r == 0 ? 0 : paRychlosti[0].size();
        if (paVyhybky.size() < r)
            throw EChyba("Matice rychlostí a posledních výhybek nemají stejný počet řádků.");
        for (std::size_t i = 0; i < r; ++i)
            if (paRychlosti[i].size() != c || paVyhybky[i].size() != c)
                throw EChyba("Řádky matice rychlostí a posledních výhybek nemají stejnou délku.");
        if (c > limity::SloupcuMatice)
            throw EChyba(FormatZpravy("Matice má %i sloupců; soubor jich umí zapsat nejvýš 255.",
                                      static_cast<int>(c)));
        paVystup.PsatRadek(TextCele(static_cast<std::int64_t>(r)) + ";" +
                           TextCele(static_cast<std::int64_t>(c)));
        if (c == 0)
            return true;
        for (std::size_t i = 0; i < r; ++i)
            paVystup.PsatRadek(TextRadku(paRychlosti[i], TextRychlosti));
        for (std::size_t i = 0; i < r; ++i)
            paVystup.PsatRadek(TextRadku(paVyhybky[i], TextVyhybky));
        return true;
    });
}
