#include "storage/dmTrat.h"

#include "model/clChyba.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"
#include "storage/BezpecnyZapis.h"
#include "storage/NazvyDopraven.h"
#include "storage/dmHlaska.h"
#include "storage/dmHradlo.h"
#include "storage/dmOdbocka.h"
#include "storage/dmStanice.h"
#include "storage/dmTextovySoubor.h"
#include "storage/dmTratovyUsek.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_set>

TTratDM TratDM;

namespace fs = std::filesystem;

namespace {

// Trat and Soubor of TratDM name the line and file only while a call runs.
class TBehem {
public:
    TBehem(TTratDM& paDM, const TTrat& paTrat, const std::string& paSoubor) : DM_(paDM) {
        DM_.Trat = &paTrat;
        DM_.Soubor = paSoubor;
    }
    ~TBehem() {
        DM_.Trat = nullptr;
        DM_.Soubor.clear();
    }
    TBehem(const TBehem&) = delete;
    TBehem& operator=(const TBehem&) = delete;

private:
    TTratDM& DM_;
};

// A point read from the record after its tag; Dopravna stays empty for a tag of no point.
struct RNactenaDopravna {
    std::unique_ptr<TDopravna> Dopravna;
    bool Uspech = false;
    TStanice* Stanice = nullptr; // Dopravna as what it was made, for the table of names
    TOdbocka* Odbocka = nullptr;
};

template <class T, class DM> RNactenaDopravna Precist(DM& paDM, TVstupniSoubor& paVstup) {
    auto dopravna = std::make_unique<T>();
    const bool uspech = paDM.Nacist(*dopravna, paVstup);
    RNactenaDopravna nactena{nullptr, uspech};
    if constexpr (std::is_same_v<T, TStanice>)
        nactena.Stanice = dopravna.get();
    if constexpr (std::is_same_v<T, TOdbocka>)
        nactena.Odbocka = dopravna.get();
    nactena.Dopravna = std::move(dopravna);
    return nactena;
}

RNactenaDopravna NacistDopravnu(std::string_view paTag, TVstupniSoubor& paVstup) {
    if (paTag == "TStanice")
        return Precist<TStanice>(StaniceDM, paVstup);
    if (paTag == "TOdbocka")
        return Precist<TOdbocka>(OdbockaDM, paVstup);
    if (paTag == "THradlo")
        return Precist<THradlo>(HradloDM, paVstup);
    if (paTag == "THlaska")
        return Precist<THlaska>(HlaskaDM, paVstup);
    return {};
}

// One reading of a line file into a line.
class TCteni {
public:
    TCteni(TTrat& paTrat, TVstupniSoubor& paVstup) : Trat_(paTrat), Vstup_(paVstup) {
        for (TDopravna* d : Trat_.Dopravny.Prvky())
            Nazvy_.Zaradit(d);
    }

    bool Cist() {
        bool uspech = true;
        try {
            while (!Vstup_.JeKonec()) {
                const std::string_view tag = TPoleRadku(Vstup_.DalsiRadek()).Dalsi();
                RNactenaDopravna nactena = NacistDopravnu(tag, Vstup_);
                if (nactena.Dopravna || tag == "TTratovyUsek" || tag == "rozvetveni")
                    NaselZaznam_ = true;
                if (nactena.Dopravna) {
                    if (nactena.Uspech) {
                        TDopravna* vlozena = Trat_.VlozitDopravnu(std::move(nactena.Dopravna));
                        // The first of a name stays: sections and branching records name their
                        // points, so a second one could neither get its own nor be written.
                        if (!Nazvy_.Zaradit(RDopravnaNazvu(vlozena, nactena.Stanice, nactena.Odbocka))) {
                            Vstup_.Selhani("Dvě dopravny mají stejný název „" + vlozena->Nazev +
                                           "“; úseky a rozvětvení se vztahují k té první.");
                            uspech = false;
                        }
                    } else {
                        uspech = false;
                    }
                } else if (tag == "TTratovyUsek") {
                    uspech = CistUsek() && uspech;
                } else if (tag == "rozvetveni") {
                    const int pocet = Trat_.Dopravny.Pocet();
                    for (int i = 0; i < pocet; ++i) {
                        // Past the end every line is empty and skipped.
                        const bool zaKoncem = Vstup_.JeKonec();
                        uspech = CistRozvetveni(Vstup_.DalsiRadek()) && uspech;
                        if (zaKoncem)
                            break;
                    }
                }
            }
        } catch (const std::exception& e) {
            // A name that no point has, or a section the line refuses: the reading ends here.
            Vstup_.Selhani(e.what());
            uspech = false;
        }
        return uspech;
    }

    // Whether any line was a record of the line file, as opposed to a text of some other kind.
    bool NaselZaznam() const { return NaselZaznam_; }

private:
    // The first point of that name, as the line's own lookup finds it, without walking the list
    // for every section: a file with many points and sections would otherwise take hours.
    // The first point of that name. Every point of the line is filed here, so a name missing here
    // is one the line's own lookup does not find either, and it raises with its message.
    const RDopravnaNazvu& Najit(std::string_view paNazev) const {
        if (const RDopravnaNazvu* d = Nazvy_.Najit(paNazev))
            return *d;
        Trat_.Dopravny.Najit(std::string(paNazev)); // raises with the list's own message
        throw EChyba(FormatZpravy("Dopravna %s nebyla nalezena!", std::string(paNazev).c_str()));
    }

    bool CistUsek() {
        std::unique_ptr<TTratovyUsek> usek;
        std::string zacatek, konec;
        if (!TratovyUsekDM.Nacist(Vstup_, usek, zacatek, konec))
            return false;
        const RDopravnaNazvu& pocatecni = Najit(zacatek);
        const RDopravnaNazvu& koncova = Najit(konec);
        usek->PocatecniDopravna = pocatecni.Dopravna;
        usek->KoncovaDopravna = koncova.Dopravna;
        ZauctovatPripojeni(*usek, pocatecni, koncova);
        Trat_.PripojitUsek(std::move(usek));
        return true;
    }

    // Books what attaching the section makes the matrices of its points grow by, before they do.
    // A junction's matrix grows quadratically and costs as much to reshape; past 255 tracks its
    // block could not be read anyway.
    void ZauctovatPripojeni(const TTratovyUsek& paUsek, const RDopravnaNazvu& paPocatecni,
                            const RDopravnaNazvu& paKoncova) {
        const std::uint64_t koleji = static_cast<std::uint64_t>(paUsek.PocetKoleji());
        const auto zauctovat = [&](const RDopravnaNazvu& paDopravna, std::uint64_t paJizPridano) {
            if (TStanice* s = paDopravna.Stanice) {
                Vstup_.CerpatPolozky(static_cast<std::uint64_t>(s->Koleje.size()) * koleji);
            } else if (TOdbocka* o = paDopravna.Odbocka) {
                const std::uint64_t n = o->KolejeL.size() + o->KolejeS.size() + paJizPridano;
                if (n + koleji > limity::SloupcuMatice)
                    throw EChyba(
                        FormatZpravy("Odbočka %s by měla víc než 255 traťových kolejí.", o->Nazev.c_str()));
                Vstup_.CerpatPolozky((n + koleji) * (n + koleji) - n * n);
            }
        };
        zauctovat(paPocatecni, 0);
        zauctovat(paKoncova, paUsek.KoncovaDopravna == paUsek.PocatecniDopravna ? koleji : 0);
    }

    // One line of the branching part: a header "TStanice;name" or "TOdbocka;name" with the
    // point's matrices after it; a line without a name is skipped.
    bool CistRozvetveni(std::string_view paHlavicka) {
        const auto pole = PoleZaznamu<2>(paHlavicka);
        const std::string_view druh = pole[0];
        const std::string_view nazev = pole[1];
        const bool jeHlavicka = druh == "TStanice" || druh == "TOdbocka";
        const RDopravnaNazvu* dopravna = nullptr;
        if (!nazev.empty()) {
            dopravna = &Najit(nazev);
        } else if (jeHlavicka && paHlavicka.size() > druh.size()) {
            // A point without a name is written "TStanice;" as well; skipping it would drop its
            // matrices.
            dopravna = Nazvy_.Najit(std::string_view());
        }
        if (!dopravna || !jeHlavicka)
            return true;
        if (druh == "TStanice") {
            if (dopravna->Stanice)
                return StaniceDM.NacistRozvetveni(*dopravna->Stanice, Vstup_);
        } else if (dopravna->Odbocka) {
            return OdbockaDM.NacistRozvetveni(*dopravna->Odbocka, Vstup_);
        }
        Vstup_.Selhani("Dopravna " + std::string(nazev) + " není " +
                       (druh == "TStanice" ? "stanice." : "odbočka."));
        return false;
    }

    TTrat& Trat_;
    TVstupniSoubor& Vstup_;
    TNazvyDopraven Nazvy_;
    bool NaselZaznam_ = false;
};

// Why a file holding something but no record of the line file is no line file, judged by its
// bytes; empty when it holds nothing but line ends, which reads as an empty line.
std::string ProcNeniTrat(const std::string& paObsah) {
    // Only line ends, perhaps behind a byte order mark: nothing is lost by reading no line.
    const std::size_t zacatek = paObsah.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (paObsah.find_first_not_of("\r\n", zacatek) == std::string::npos)
        return {};
    if (paObsah.compare(0, 2, "\xFF\xFE") == 0 || paObsah.compare(0, 2, "\xFE\xFF") == 0 ||
        paObsah.find('\0') != std::string::npos)
        return "Soubor není soubor trati: je zřejmě v kódování UTF-16 (obsahuje nulové bajty); trať se čte "
               "jen "
               "v UTF-8 nebo Windows-1250.";
    if (paObsah.find('\r') != std::string::npos && paObsah.find('\n') == std::string::npos)
        return "Soubor není soubor trati: jeho řádky končí samotným znakem CR; trať má řádky ukončené CR LF "
               "nebo LF.";
    return "Soubor není soubor trati: žádný jeho řádek není záznamem trati.";
}

// What the file cannot hold faithfully however its records are written: refused before any.
void KontrolaTrate(const TTrat& paTrat) {
    std::unordered_set<std::string> nazvy;
    std::uint64_t polozek = 0;
    for (const TDopravna* d : paTrat.Dopravny.Prvky()) {
        // Sections and branching records name their points; a second point of a name would
        // read back as the first.
        if (!nazvy.insert(d->Nazev).second)
            throw EChyba("Dvě dopravny mají stejný název „" + d->Nazev +
                         "“; v souboru by se nedaly rozlišit.");
        if (const auto* s = dynamic_cast<const TStanice*>(d)) {
            polozek += PlatnychRadku(*s) * (limity::PolozekRadku + s->KolejeL.size() + s->KolejeS.size());
        } else if (const auto* o = dynamic_cast<const TOdbocka*>(d)) {
            const std::uint64_t n = o->KolejeL.size() + o->KolejeS.size();
            polozek += n * n;
        }
    }
    if (polozek > limity::PolozekMatic)
        throw EChyba(
            FormatZpravy("Stanice a odbočky trati jsou pro soubor příliš rozsáhlé: mají dohromady přes %i "
                         "staničních kolejí a položek matic rychlostí a výhybek.",
                         static_cast<int>(limity::PolozekMatic)));
}

bool ZapsatDopravnu(const TDopravna& paDopravna, TVystupniSoubor& paVystup) {
    if (const auto* s = dynamic_cast<const TStanice*>(&paDopravna)) {
        paVystup.PsatRadek("TStanice");
        return StaniceDM.Ulozit(*s, paVystup);
    }
    if (const auto* o = dynamic_cast<const TOdbocka*>(&paDopravna)) {
        paVystup.PsatRadek("TOdbocka");
        return OdbockaDM.Ulozit(*o, paVystup);
    }
    if (const auto* h = dynamic_cast<const THradlo*>(&paDopravna)) {
        paVystup.PsatRadek("THradlo");
        return HradloDM.Ulozit(*h, paVystup);
    }
    if (const auto* h = dynamic_cast<const THlaska*>(&paDopravna)) {
        paVystup.PsatRadek("THlaska");
        return HlaskaDM.Ulozit(*h, paVystup);
    }
    paVystup.Selhani(std::string("Dopravnu druhu ") + paDopravna.NazevTridy() + " nelze do souboru zapsat.");
    return false;
}

bool ZapsatRozvetveni(const TDopravna& paDopravna, TVystupniSoubor& paVystup) {
    if (const auto* s = dynamic_cast<const TStanice*>(&paDopravna)) {
        paVystup.PsatRadek("TStanice;" + s->Nazev);
        return StaniceDM.UlozitRozvetveni(*s, paVystup);
    }
    if (const auto* o = dynamic_cast<const TOdbocka*>(&paDopravna)) {
        paVystup.PsatRadek("TOdbocka;" + o->Nazev);
        return OdbockaDM.UlozitRozvetveni(*o, paVystup);
    }
    return true;
}

// The whole text; stops at the first refused record, since nothing of a refused line is kept.
bool ZapsatTrat(const TTrat& paTrat, TVystupniSoubor& paVystup) {
    if (!Zaznam(paVystup, [&] {
            KontrolaTrate(paTrat);
            return true;
        }))
        return false;
    const auto dopravny = paTrat.Dopravny.Prvky();
    for (const TDopravna* d : dopravny)
        if (!ZapsatDopravnu(*d, paVystup))
            return false;
    for (const TTratovyUsek* u : paTrat.Useky.Prvky()) {
        paVystup.PsatRadek("TTratovyUsek");
        if (!TratovyUsekDM.Ulozit(*u, paVystup))
            return false;
    }
    paVystup.PsatRadek("rozvetveni");
    for (const TDopravna* d : dopravny)
        if (!ZapsatRozvetveni(*d, paVystup))
            return false;
    return true;
}

} // namespace

bool TTratDM::Nacist(TTrat& paTrat, const std::string& paSoubor) {
    ChybaNacteni_.clear();
    const TBehem behem(*this, paTrat, paSoubor);
    const fs::path cesta(paSoubor);
    std::error_code ec;
    // Only a plain file: a FIFO would block the program and a device might never end.
    if (!fs::is_regular_file(cesta, ec))
        throw EChyba(FormatZpravy("Soubor %s nelze otevřít pro čtení.", paSoubor.c_str()));
    std::ifstream soubor(cesta, std::ios::binary);
    if (!soubor)
        throw EChyba(FormatZpravy("Soubor %s nelze otevřít pro čtení.", paSoubor.c_str()));

    // Read in pieces, never trusting a size told beforehand: the file may grow meanwhile. The size
    // only saves growing the text on the way.
    std::string obsah;
    const std::uintmax_t velikost = fs::file_size(cesta, ec);
    if (!ec)
        obsah.reserve(static_cast<std::size_t>(std::min(velikost, limity::VelikostSouboru + 1)));
    char kus[1 << 16];
    while (soubor) {
        soubor.read(kus, sizeof kus);
        obsah.append(kus, static_cast<std::size_t>(soubor.gcount()));
        if (obsah.size() > limity::VelikostSouboru) {
            ChybaNacteni_ = FormatZpravy("Soubor %s je větší než 64 MiB; tak velká trať to být nemůže.",
                                         paSoubor.c_str());
            return false;
        }
    }
    if (soubor.bad()) {
        ChybaNacteni_ = FormatZpravy("Soubor %s se nepodařilo přečíst.", paSoubor.c_str());
        return false;
    }
    return NacistText(paTrat, std::move(obsah));
}

RVysledekSouboru TTratDM::NacistSDuvodem(TTrat& paTrat, const std::string& paSoubor) {
    return Nacist(paTrat, paSoubor) ? RVysledekSouboru::Ok() : RVysledekSouboru::Chyba(ChybaNacteni_);
}

RVysledekSouboru TTratDM::UlozitSDuvodem(const TTrat& paTrat, const std::string& paSoubor) {
    return Ulozit(paTrat, paSoubor) ? RVysledekSouboru::Ok() : RVysledekSouboru::Chyba(ChybaUlozeni_);
}

bool TTratDM::NacistText(TTrat& paTrat, std::string paObsah) {
    ChybaNacteni_.clear();
    if (paObsah.size() > limity::VelikostSouboru) {
        ChybaNacteni_ = "Obsah souboru je větší než 64 MiB; tak velká trať to být nemůže.";
        return false;
    }
    const std::string neniTrat = ProcNeniTrat(paObsah);
    TVstupniSoubor vstup(DekodovatText(std::move(paObsah)));
    TCteni cteni(paTrat, vstup);
    const bool uspech = cteni.Cist();
    if (!cteni.NaselZaznam()) {
        // Some other text (UTF-16, CR line ends, anything else) is no empty line.
        ChybaNacteni_ = neniTrat;
        return neniTrat.empty();
    }
    if (!uspech)
        ChybaNacteni_ =
            vstup.Chyba().empty() ? std::string("Soubor se nepodařilo načíst celý.") : vstup.Chyba();
    return uspech;
}

bool TTratDM::ZapsatText(const TTrat& paTrat, std::string& paObsah) {
    ChybaUlozeni_.clear();
    TVystupniSoubor vystup;
    if (!ZapsatTrat(paTrat, vystup)) {
        ChybaUlozeni_ = vystup.Chyba().empty() ? std::string("Trať se nepodařilo zapsat.") : vystup.Chyba();
        return false;
    }
    if (vystup.Text().size() > limity::VelikostSouboru) {
        // The reader would refuse it unread.
        ChybaUlozeni_ =
            "Trať je pro soubor příliš rozsáhlá: zapsaná by měla přes 64 MiB a nedala by se znovu načíst.";
        return false;
    }
    paObsah = vystup.Text();
    return true;
}

bool TTratDM::Ulozit(const TTrat& paTrat, const std::string& paSoubor) {
    const TBehem behem(*this, paTrat, paSoubor);
    std::string text;
    if (!ZapsatText(paTrat, text))
        return false;
    const RVysledekZapisu zapis = ZapsatSouborBezpecne(paSoubor, text);
    if (zapis.Uspech)
        return true;
    // A target refused before anything was written is the file system's error, raised.
    if (!zapis.ZapisZapocat)
        throw EChyba(zapis.Duvod);
    ChybaUlozeni_ = zapis.Duvod;
    return false;
}
