// Seeded random sequences of edits on a line model. After every step the line's invariants hold
// (sides and sections agree, matrices follow the sides and the track numbers and keep their
// values with the tracks they belong to, block posts take one section per side), a refused edit
// leaves the line as it was, and the line written and read back is the same line.
#include "InvariantyTrati.h"
#include "model/clChyba.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clZastavka.h"
#include "storage/dmTrat.h"
#include "test_dmTrat_pomoc.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

using test_trat::RozdilTrati;

// A speed and a last-switch position: the two matrices always change together here.
struct RHodnota {
    // Zero in both fields is what an entry that was never set must hold. NastavitMatici draws only
    // values above zero, so a written entry cannot be mistaken for an unset one.
    std::int32_t Rychlost = 0;
    double Vyhybka = 0;
    // The position is compared exactly: the model only has to carry the stored double along, not
    // recompute it, so no tolerance is needed.
    bool operator==(const RHodnota&) const = default;
};

// Holds a line together with a second record of what its matrices should contain. Krok changes the
// line through one random edit and drops outdated records; KontrolaInvariantu then compares line
// and records, and KontrolaObehu sends the line through the file format. The edits check their own
// outcome on the spot, refused ones included. The records are keyed by object addresses, so they
// are valid only for Trat_ itself and only while Uklidit runs after every edit.
class TZatez {
public:
    // The seed fixes the whole sequence of draws, so with the same standard library a failing seed
    // and step can be replayed. Adding, removing or reordering a draw changes every sequence after
    // that point.
    TZatez(unsigned paSemeno, bool paStejneNazvy) : Nahoda_(paSemeno), StejneNazvy_(paStejneNazvy) {}

    // One random edit; its description for the failure messages.
    std::string Krok() {
        // The numbers are relative weights, not percentages. They add up to 36, so Propojit with 6
        // is drawn in one step of six and OdebratDopravnu with 1 in one of 36.
        static const std::vector<std::pair<int, void (TZatez::*)()>> Operace = {
            {4, &TZatez::VlozitDopravnu},
            {1, &TZatez::OdebratDopravnu},
            {6, &TZatez::Propojit},
            {2, &TZatez::OdebratUsek},
            {3, &TZatez::PridatKolej},
            {2, &TZatez::OdebratKolej},
            {1, &TZatez::PridatNastupisteStanice},
            {1, &TZatez::OdebratNastupisteStanice},
            {1, &TZatez::PrepojitNastupiste},
            {2, &TZatez::NastupisteBezRozvetveni},
            {3, &TZatez::VlozitNavesti},
            {1, &TZatez::OdebratNavesti},
            {2, &TZatez::VlozitZastavku},
            {1, &TZatez::OdebratZastavku},
            {1, &TZatez::OdebratNastupisteZastavky},
            {5, &TZatez::NastavitMatici},
        };
        int soucet = 0;
        for (const auto& o : Operace)
            soucet += o.first;
        // The draw is walked down the table by subtracting weights. For example 12 becomes 8 after
        // the first entry, 7 after the second and 1 after Propojit; 1 is below the weight 2 of
        // OdebratUsek, which then runs.
        int los = Cislo(0, soucet - 1);
        // An edit that finds nothing to work on returns before it writes here, so an empty
        // description means the step changed nothing.
        Popis_.str("");
        for (const auto& o : Operace) {
            if (los < o.first) {
                (this->*o.second)();
                break;
            }
            los -= o.first;
        }
        // This has to follow every edit before the next one can allocate: a new object at a freed
        // address would otherwise be measured against the values of the old one.
        Uklidit();
        return Popis_.str();
    }

    void KontrolaInvariantu() const { KontrolaInvariantu(Trat_, true); }

    // Written and read back, the line is the same line; a line the file cannot hold is refused.
    void KontrolaObehu() const {
        std::string text;
        const bool zapsano = TratDM.ZapsatText(Trat_, text);
        // The prediction is compared in both directions: refusing a line that can be written is as
        // much a failure as writing one that has to be refused. An expected refusal ends the
        // check, since there is no text to read back.
        ASSERT_EQ(zapsano, LzeZapsat()) << TratDM.ChybaUlozeni();
        if (!zapsano)
            return;
        TTrat znovu;
        ASSERT_TRUE(TratDM.NacistText(znovu, text)) << TratDM.ChybaNacteni() << "\n" << text;
        KontrolaInvariantu(znovu, false);
        // The file writes a platform shared by both tracks twice.
        test_trat::RPorovnani porovnani;
        porovnani.SdilenaNastupiste = false;
        const std::string rozdil = RozdilTrati(Trat_, znovu, porovnani);
        ASSERT_TRUE(rozdil.empty()) << rozdil << "\n" << text;
    }

private:
    using TKlicStanice = std::tuple<const TDopravna*, bool, std::size_t, const TTratovaKolej*>;
    using TKlicOdbocky = std::tuple<const TDopravna*, bool, const TTratovaKolej*, bool, const TTratovaKolej*>;

    // Both bounds are included, and paOd must not exceed paDo; callers that index a container
    // therefore rule out an empty one first.
    int Cislo(int paOd, int paDo) { return std::uniform_int_distribution<int>(paOd, paDo)(Nahoda_); }
    bool Nahodou(int paZ) { return Cislo(1, paZ) == 1; }
    template <class T> T* Vybrat(const std::vector<T*>& v) {
        // An empty list gives null without using up a random number, so each caller must test the
        // result before using it.
        return v.empty() ? nullptr : v[static_cast<size_t>(Cislo(0, static_cast<int>(v.size()) - 1))];
    }

    // Positions of markers and halts differ from each other, so that their order after reading is
    // the order before writing; thousandths, so that the file's 15 digits hold them exactly.
    double NovaPoloha() {
        // Draws again until the number is new, giving 0 to 99.999 km. Numbers are not handed back
        // when a marker or halt is removed, but a step takes at most one of the 100,000, so the
        // loop finds a free one quickly.
        int p = 0;
        do
            p = Cislo(0, 99999);
        while (!Polohy_.insert(p).second);
        return p / 1000.0;
    }

    // Positions derived from others, as thousandths too.
    static double Km(long long paTisiciny) { return paTisiciny / 1000.0; }
    // Rounding to the nearest whole number removes the representation error of the stored
    // kilometres. Offsets are then added as integers: 12.3 km gives 12300, plus 300 is 12600, and
    // Km returns the double nearest to 12.6.
    static long long Tisiciny(double paKm) { return std::llround(paKm * 1000); }

    std::string NovyNazev(const char* paDruh) {
        // With four names for up to twelve points, repeats are frequent, also between points of
        // different kinds. In the other mode the running number keeps every name unique.
        if (StejneNazvy_)
            return "D" + std::to_string(Cislo(1, 4)); // whatever the kind
        return std::string(paDruh) + std::to_string(++Cislovani_);
    }

    template <class T> std::vector<T*> Dopravny() const {
        std::vector<T*> out;
        // The cast also accepts a base class as T, which is how the callers get all block posts or
        // all points with matrices in one list. The pointers are borrowed and end with the next
        // removal.
        for (TDopravna* d : Trat_.Dopravny.Prvky())
            if (auto* t = dynamic_cast<T*>(d))
                out.push_back(t);
        return out;
    }

    // ---- the edits ----

    void VlozitDopravnu() {
        // At the limit the step does nothing. The small number of points makes the sections drawn
        // by Propojit meet at the same points again and again.
        if (Trat_.Dopravny.Pocet() >= 12)
            return;
        std::unique_ptr<TDopravna> d;
        switch (Cislo(0, 3)) {
        case 0:
            d = std::make_unique<TStanice>();
            d->Nazev = NovyNazev("S");
            break;
        case 1:
            d = std::make_unique<TOdbocka>();
            d->Nazev = NovyNazev("O");
            break;
        case 2:
            d = std::make_unique<THradlo>();
            d->Nazev = NovyNazev("H");
            break;
        default:
            d = std::make_unique<THlaska>();
            d->Nazev = NovyNazev("K");
            break;
        }
        // Tenths of a kilometre from 0 to 50, without the uniqueness of NovaPoloha: two points may
        // share a position.
        d->Poloha = Cislo(0, 500) / 10.0;
        Popis_ << "VlozitDopravnu " << d->NazevTridy() << " " << d->Nazev;
        Trat_.VlozitDopravnu(std::move(d));
    }

    void OdebratDopravnu() {
        TDopravna* d = Vybrat(Trat_.Dopravny.Prvky());
        if (!d)
            return;
        // The name is read before the removal, because d must not be used once the line has
        // dropped the point.
        Popis_ << "OdebratDopravnu " << d->Nazev;
        Trat_.OdebratDopravnu(d);
    }

    // The refusal the line owes a block post. Its sections are looked up by the point's name, so
    // a point of the same name counts as the block post itself: that can refuse more, never less.
    std::string OcekavaneOdmitnuti(const TDopravna* paZacatek, const TDopravna* paKonec, int paKoleji) const {
        if (Trat_.Useky.JePrazdny())
            return {};
        // A block post accepts one section on the side being connected, and the section on its
        // other side must have the same number of tracks. With A - H in two tracks, H - B in one
        // track is refused for the count and in two tracks accepted; a further H - C is then
        // refused because a section already starts at H.
        const auto kontrola = [&](const TDopravna* d, bool jeZacatek) -> std::string {
            if (!dynamic_cast<const TBezRozvetveni*>(d))
                return {};
            const TTratovyUsek* druha = nullptr;
            for (const TTratovyUsek* u : Trat_.Useky.Prvky()) {
                // This refusal returns at once, even if an opposite section with a different
                // number of tracks was found earlier in the loop, so it takes precedence over the
                // message about the count.
                if ((jeZacatek ? u->PocatecniDopravna : u->KoncovaDopravna)->Nazev == d->Nazev)
                    return "Tato dopravna neumožňuje rozvětvení! Z tohoto směru již do dopravny jeden úsek "
                           "vstupuje!";
                if (!druha && (jeZacatek ? u->KoncovaDopravna : u->PocatecniDopravna)->Nazev == d->Nazev)
                    druha = u;
            }
            if (druha && druha->PocetKoleji() != paKoleji)
                return "Tato dopravna neumožňuje rozvětvení! Vstupující úseky musí mít stejný počet kolejí!";
            return {};
        };
        // The start is examined first and its message wins when both ends would refuse. Propojit
        // compares the text exactly, so this order is part of what the line must keep.
        std::string z = kontrola(paZacatek, true);
        return z.empty() ? kontrola(paKonec, false) : z;
    }

    void Propojit() {
        const auto dopravny = Trat_.Dopravny.Prvky();
        if (dopravny.empty())
            return;
        TDopravna* a = Vybrat(dopravny);
        // One draw in twenty deliberately connects a point to itself, and the ordinary draw can
        // also hit the same point twice.
        TDopravna* b = Nahodou(20) ? a : Vybrat(dopravny);
        // Sections normally run towards rising positions. One reversed pair in five is left as
        // drawn, so sections against the direction of the line occur too.
        if (b->Poloha < a->Poloha && !Nahodou(5))
            std::swap(a, b);
        const int koleji = Cislo(1, 2);
        Popis_ << "Propojit " << a->Nazev << " - " << b->Nazev << " (" << koleji << ")";
        RNavestidlaUseku n;
        n.Navestidlo1L = std::make_unique<TKryjiciDopravnu>();
        n.Navestidlo1S = std::make_unique<TKryjiciDopravnu>();
        n.Navestidlo2L = std::make_unique<TKryjiciDopravnu>();
        n.Navestidlo2S = std::make_unique<TKryjiciDopravnu>();
        // The L signals stand at the end point and the S signals at the start point. All four are
        // made even for a single track; whatever the section does not take stays in n and is freed
        // with it.
        n.Navestidlo1L->Poloha = b->Poloha;
        n.Navestidlo1L->Oznaceni = "1L";
        n.Navestidlo1S->Poloha = a->Poloha;
        n.Navestidlo1S->Oznaceni = "1S";
        n.Navestidlo2L->Poloha = b->Poloha;
        n.Navestidlo2L->Oznaceni = "2L";
        n.Navestidlo2S->Poloha = a->Poloha;
        n.Navestidlo2S->Oznaceni = "2S";

        // Expectation and fingerprint must be taken before the call: a successful connection adds
        // a section, which would change the answer of both.
        const std::string ocekavano = OcekavaneOdmitnuti(a, b, koleji);
        const std::string pred = Otisk();
        std::string odmitnuti;
        try {
            TTratovyUsek* u = Trat_.Propojit(a, b, koleji, n);
            EXPECT_EQ(u->PocetKoleji(), koleji);
            // Track 1 exists with either number of tracks, so its two signals must have been moved
            // out. Nothing is asserted about the second pair, which a single track has no place
            // for.
            EXPECT_FALSE(n.Navestidlo1L || n.Navestidlo1S) << "the section took over its signals";
        } catch (const EChyba& e) {
            odmitnuti = e.what();
        }
        // An empty text stands for acceptance on both sides, so this one comparison catches a
        // missing refusal, an unexpected one and a wrong message.
        EXPECT_EQ(odmitnuti, ocekavano);
        if (!odmitnuti.empty()) {
            EXPECT_EQ(Otisk(), pred) << "a refused connection changed the line";
            EXPECT_TRUE(n.Navestidlo1L && n.Navestidlo1S && n.Navestidlo2L && n.Navestidlo2S)
                << "a refused connection took the caller's signals";
        }
    }

    void OdebratUsek() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        Popis_ << "OdebratUsek " << u->PocatecniDopravna->Nazev << " - " << u->KoncovaDopravna->Nazev;
        Trat_.OdebratUsek(u);
    }

    void PridatKolej() {
        TStanice* s = Vybrat(Dopravny<TStanice>());
        if (!s)
            return;
        // One number in thirty is negative to reach the range check; the others run from 0 to 7,
        // few enough to hit occupied numbers as well. Zero counts as a valid track number.
        const int cislo = Nahodou(30) ? -Cislo(1, 3) : Cislo(0, 7);
        Popis_ << "PridatKolej " << s->Nazev << " " << cislo;
        auto l = std::make_unique<TUkoncujiciKolej>();
        // The L end lies 300 m above the station's position and the S end 300 m below: a station
        // at 12.3 km gets 12.6 and 12.0.
        l->Poloha = Km(Tisiciny(s->Poloha) + 300);
        l->Oznaceni = "L" + std::to_string(cislo);
        auto z = std::make_unique<TUkoncujiciKolej>();
        z->Poloha = Km(Tisiciny(s->Poloha) - 300);
        z->Oznaceni = "S" + std::to_string(cislo);
        auto kolej = std::make_unique<TStanicniKolej>(std::move(l), std::move(z));
        // Must be asked before the call, because after a success the track exists in any case.
        const bool obsazena = s->ExistujeKolej(cislo);
        const std::string pred = Otisk();
        try {
            // The pointer is handed over without std::move, so its state afterwards tells who owns
            // the track: empty when the station took it, still filled after a refusal.
            s->PridatKolej(kolej, cislo);
            EXPECT_TRUE(cislo >= 0 && !obsazena);
            EXPECT_FALSE(kolej) << "the station did not take the track";
            EXPECT_TRUE(s->ExistujeKolej(cislo));
        } catch (const EChyba& e) {
            EXPECT_EQ(e.what(), cislo < 0 ? FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paCislo", cislo)
                                          : FormatZpravy("Kolej %i již existuje!", cislo));
            EXPECT_TRUE(kolej) << "a refused track was not left to the caller";
            EXPECT_EQ(Otisk(), pred);
        }
    }

    void OdebratKolej() {
        TStanice* s = Vybrat(Dopravny<TStanice>());
        if (!s)
            return;
        // The range goes one past the highest number PridatKolej can give, so 8 always asks for a
        // track that is not there.
        const int cislo = Cislo(0, 8);
        Popis_ << "OdebratKolej " << s->Nazev << " " << cislo;
        const bool existuje = s->ExistujeKolej(cislo);
        // Separates the two refusals. If Koleje has four slots and only slot 3 is filled, number 1
        // is a gap and does not exist, while number 8 is out of range.
        const bool vRozsahu = static_cast<size_t>(cislo) < s->Koleje.size();
        try {
            s->OdebratKolej(cislo);
            EXPECT_TRUE(existuje);
            EXPECT_FALSE(s->ExistujeKolej(cislo));
        } catch (const EChyba& e) {
            EXPECT_FALSE(existuje);
            EXPECT_EQ(e.what(), vRozsahu
                                    ? FormatZpravy("Kolej %i neexistuje!", cislo)
                                    : FormatZpravy("Parametr %s (%i) je mimo rozsah!", "paCislo", cislo));
        }
    }

    std::vector<size_t> KolejeStanice(const TStanice& s) const {
        std::vector<size_t> c;
        // The index is the track number and unused numbers are null slots, so the numbers are
        // collected instead of assuming that they are consecutive.
        for (size_t i = 0; i < s.Koleje.size(); ++i)
            if (s.Koleje[i])
                c.push_back(i);
        return c;
    }

    void PridatNastupisteStanice() {
        TStanice* s = Vybrat(Dopravny<TStanice>());
        if (!s)
            return;
        auto n = std::make_unique<TNastupiste>();
        // Both distances are at least one metre, so the start always lies below the end and the
        // platform is 2 to 400 m long.
        n->Zacatek = Km(Tisiciny(s->Poloha) - Cislo(1, 200));
        n->Konec = Km(Tisiciny(s->Poloha) + Cislo(1, 200));
        // The plain pointer is kept because n is empty after the move; it serves to check the
        // returned index and to link tracks to the platform, which now belongs to the station.
        TNastupiste* p = n.get();
        const int index = s->PridatNastupiste(std::move(n));
        Popis_ << "PridatNastupiste " << s->Nazev << " -> " << index;
        ASSERT_EQ(s->Nastupiste.at(static_cast<size_t>(index)).get(), p);
        for (size_t c : KolejeStanice(*s))
            if (Nahodou(2))
                s->Koleje[c]->PripojitNastupiste(p);
    }

    void OdebratNastupisteStanice() {
        TStanice* s = Vybrat(Dopravny<TStanice>());
        if (!s || s->Nastupiste.empty())
            return;
        // Draws a slot, not a platform: a slot may be null, and removing from it must be refused
        // with the message for a missing platform.
        const int index = Cislo(0, static_cast<int>(s->Nastupiste.size()) - 1);
        Popis_ << "OdebratNastupiste " << s->Nazev << " " << index;
        const bool existuje = s->Nastupiste[static_cast<size_t>(index)] != nullptr;
        try {
            s->OdebratNastupiste(index);
            EXPECT_TRUE(existuje);
        } catch (const EChyba& e) {
            EXPECT_FALSE(existuje);
            EXPECT_EQ(e.what(), FormatZpravy("Nástupiště %i neexistuje!", index));
        }
    }

    void PrepojitNastupiste() {
        TStanice* s = Vybrat(Dopravny<TStanice>());
        if (!s)
            return;
        const auto koleje = KolejeStanice(*s);
        if (koleje.empty())
            return;
        TStanicniKolej& k =
            *s->Koleje[koleje[static_cast<size_t>(Cislo(0, static_cast<int>(koleje.size()) - 1))]];
        std::vector<TNastupiste*> nastupiste;
        for (const auto& n : s->Nastupiste)
            if (n)
                nastupiste.push_back(n.get());
        // A station without platforms always takes this branch. The chosen track may have no
        // platform linked; unlinking must accept that, since an exception here is not caught and
        // would fail the run.
        if (nastupiste.empty() || Nahodou(3)) {
            Popis_ << "OdpojitNastupiste " << s->Nazev;
            k.OdpojitNastupiste();
        } else {
            Popis_ << "PripojitNastupiste " << s->Nazev;
            k.PripojitNastupiste(Vybrat(nastupiste));
        }
    }

    // Adds or removes a platform at track 1 or 2 of a block post; sometimes one shared by both.
    void NastupisteKoleji(TNastupisteKoleji& paNastupiste, double paPoloha) {
        const int kolej = Cislo(1, 2);
        // A filled slot is emptied about half the time. Otherwise control goes on to the ordinary
        // addition below, which then has to be refused because the slot is taken.
        if (paNastupiste[kolej] && Nahodou(2)) {
            Popis_ << " odebrat " << kolej;
            paNastupiste.Odebrat(kolej);
            EXPECT_EQ(paNastupiste[kolej], nullptr);
            return;
        }
        if (Nahodou(3) && !paNastupiste[1] && !paNastupiste[2]) {
            Popis_ << " společné";
            auto n = std::make_unique<TNastupiste>();
            n->Zacatek = Km(Tisiciny(paPoloha) - 50);
            n->Konec = Km(Tisiciny(paPoloha) + 50);
            // The first call only lends the pointer, and ownership is given up with the second. If
            // the first addition fails, the assertion returns while n still owns the platform and
            // frees it.
            ASSERT_TRUE(paNastupiste.Pridat(n.get(), 1));
            ASSERT_TRUE(paNastupiste.Pridat(n.release(), 2));
            EXPECT_TRUE(paNastupiste.JeSpolecne());
            return;
        }
        Popis_ << " přidat " << kolej;
        auto n = std::make_unique<TNastupiste>();
        n->Zacatek = Km(Tisiciny(paPoloha) - Cislo(1, 100));
        n->Konec = Km(Tisiciny(paPoloha) + Cislo(1, 100));
        const bool volne = paNastupiste[kolej] == nullptr;
        const TNastupiste* pred = paNastupiste[kolej];
        // The return value decides ownership: true means the slot took the platform and n must let
        // go, or it would be deleted twice; false leaves it with n, which frees it.
        if (paNastupiste.Pridat(n.get(), kolej)) {
            EXPECT_TRUE(volne);
            n.release();
        } else {
            EXPECT_FALSE(volne);
            EXPECT_EQ(paNastupiste[kolej], pred);
        }
    }

    void NastupisteBezRozvetveni() {
        TBezRozvetveni* b = Vybrat(Dopravny<TBezRozvetveni>());
        if (!b)
            return;
        Popis_ << "Nastupiste " << b->Nazev;
        NastupisteKoleji(b->Nastupiste, b->Poloha);
    }

    void VlozitNavesti() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        // Drawn without regard to the number of tracks, so a single-track section is asked for
        // track 2 about half the time and must refuse it.
        const int kolej = Cislo(1, 2);
        const bool smerL = Nahodou(2);
        std::unique_ptr<TUrcujiciVlastnostiTrati> n;
        if (Nahodou(2)) {
            auto r = std::make_unique<TRychlostnik>();
            r->Rychlost = Cislo(1, 16) * 10;
            n = std::move(r);
        } else {
            auto s = std::make_unique<TSklonovnik>();
            s->Sklon = Cislo(-30, 30);
            n = std::move(s);
        }
        n->Poloha = NovaPoloha();
        Popis_ << "VlozitNavesti " << n->NazevTridy() << " kolej " << kolej << (smerL ? " L" : " S");
        try {
            // The pointer is released only after the call has returned. If the section throws, n
            // still owns the marker and destroys it.
            u->VlozitNavesti(kolej, smerL, n.get());
            n.release();
            EXPECT_TRUE(u->ExistujeKolej(kolej));
        } catch (const EChyba& e) {
            EXPECT_FALSE(u->ExistujeKolej(kolej));
            EXPECT_EQ(e.what(), FormatZpravy("Kolej %i neexistuje!", kolej));
        }
    }

    void OdebratNavesti() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        // Only existing tracks are drawn here, so the slot read below is filled. Track numbers
        // index Koleje directly, starting at 1.
        const int kolej = Cislo(1, u->PocetKoleji());
        const bool smerL = Nahodou(2);
        TTratovaKolej& k = *u->Koleje[static_cast<size_t>(kolej)];
        TUrcujiciVlastnostiTrati* n = Vybrat((smerL ? k.NavestiL : k.NavestiS).Prvky());
        if (!n)
            return;
        Popis_ << "OdebratNavesti kolej " << kolej << (smerL ? " L" : " S");
        // The count is taken before the removal, after which n must not be used any more.
        const int pocet = (smerL ? k.NavestiL : k.NavestiS).Pocet();
        u->OdebratNavesti(kolej, smerL, n);
        EXPECT_EQ((smerL ? k.NavestiL : k.NavestiS).Pocet(), pocet - 1);
    }

    void VlozitZastavku() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        auto z = std::make_unique<TZastavka>();
        z->Nazev = "Z" + std::to_string(++Cislovani_);
        z->Poloha = NovaPoloha();
        Popis_ << "VlozitZastavku " << z->Nazev;
        // The count is drawn once and gives up to three platform changes on the halt before it
        // joins the section. They may cancel each other or be refused, so the halt can still
        // arrive without a platform.
        for (int i = Cislo(0, 3); i > 0; --i)
            NastupisteKoleji(z->Nastupiste, z->Poloha);
        u->VlozitZastavku(z.release());
    }

    void OdebratZastavku() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        TZastavka* z = Vybrat(u->Zastavky.Prvky());
        if (!z)
            return;
        Popis_ << "OdebratZastavku " << z->Nazev;
        u->OdebratZastavku(z);
    }

    void OdebratNastupisteZastavky() {
        TTratovyUsek* u = Vybrat(Trat_.Useky.Prvky());
        if (!u)
            return;
        TZastavka* z = Vybrat(u->Zastavky.Prvky());
        if (!z)
            return;
        Popis_ << "Nastupiste zastávky " << z->Nazev;
        // Goes through the same random change as a block post, so it can add a platform to the
        // halt as well as remove one.
        NastupisteKoleji(z->Nastupiste, z->Poloha);
    }

    // Sets one entry of a station's or a junction's matrices, and remembers it with the tracks
    // of its row and column.
    void NastavitMatici() {
        std::vector<TSRozvetvenim*> body = Dopravny<TSRozvetvenim>();
        TSRozvetvenim* d = Vybrat(body);
        if (!d)
            return;
        const RHodnota h{Cislo(1, 159), Cislo(1, 99999) / 1000.0};
        if (auto* s = dynamic_cast<TStanice*>(d)) {
            const bool l = Nahodou(2);
            const TTratovaKolejArray& strana = l ? s->KolejeL : s->KolejeS;
            if (strana.empty() || s->Koleje.empty())
                return;
            // Any row may be drawn, including one whose track number is a gap: the matrices have a
            // row for each slot of Koleje.
            const size_t r = static_cast<size_t>(Cislo(0, static_cast<int>(s->Koleje.size()) - 1));
            const size_t m = static_cast<size_t>(Cislo(0, static_cast<int>(strana.size()) - 1));
            Popis_ << "Matice " << s->Nazev << (l ? " L[" : " S[") << r << "][" << m << "]";
            (l ? s->RychlostiL : s->RychlostiS).at(r).at(m) = h.Rychlost;
            (l ? s->VyhybkyL : s->VyhybkyS).at(r).at(m) = h.Vyhybka;
            // The key holds the row number but the address of the line track. If a removed section
            // shifts that track from column 2 to column 1, the value must move with it; removing a
            // station track leaves the value expected in its row.
            Stanice_[{s, l, r, strana[m]}] = h;
        } else {
            // The cast relies on VlozitDopravnu creating only stations and junctions among the
            // points with matrices; a third kind would need its own branch here.
            auto* o = static_cast<TOdbocka*>(d);
            const size_t nL = o->KolejeL.size(), n = nL + o->KolejeS.size();
            if (n == 0)
                return;
            const size_t r = static_cast<size_t>(Cislo(0, static_cast<int>(n) - 1));
            const size_t c = static_cast<size_t>(Cislo(0, static_cast<int>(n) - 1));
            Popis_ << "Matice " << o->Nazev << " [" << r << "][" << c << "]";
            o->Rychlosti.at(r).at(c) = h.Rychlost;
            o->Vyhybky.at(r).at(c) = h.Vyhybka;
            Odbocky_[KlicOdbocky(*o, r, c)] = h;
        }
    }

    // Row r of a junction: KolejeL, then KolejeS; column c: KolejeS, then KolejeL.
    static TKlicOdbocky KlicOdbocky(const TOdbocka& o, size_t r, size_t c) {
        // With two tracks in KolejeL and one in KolejeS, row 2 is KolejeS[0], column 0 is
        // KolejeS[0] and columns 1 and 2 are KolejeL[0] and KolejeL[1]. The side goes into the key
        // too, so a track standing in both lists does not share one entry.
        const size_t nL = o.KolejeL.size(), nS = o.KolejeS.size();
        const bool radekL = r < nL, sloupecL = c >= nS;
        return {&o, radekL, radekL ? o.KolejeL[r] : o.KolejeS[r - nL], sloupecL,
                sloupecL ? o.KolejeL[c - nS] : o.KolejeS[c]};
    }

    // Forgets the remembered entries of points and tracks that left the line, before their
    // addresses can be reused.
    void Uklidit() {
        // The set is built anew from the line's current contents, so an edit need not report what
        // it removed, nor what disappeared along with it.
        std::unordered_set<const void*> zive;
        for (const TDopravna* d : Trat_.Dopravny.Prvky())
            zive.insert(d);
        for (const TTratovyUsek* u : Trat_.Useky.Prvky())
            for (int k = 1; k <= u->PocetKoleji(); ++k)
                zive.insert(u->Koleje[static_cast<size_t>(k)].get());
        std::erase_if(Stanice_, [&](const auto& e) {
            return !zive.contains(std::get<0>(e.first)) || !zive.contains(std::get<3>(e.first));
        });
        // A junction entry belongs to two tracks, and losing either of them ends it. What survives
        // must still be found in the matrix, wherever its row and column have moved.
        std::erase_if(Odbocky_, [&](const auto& e) {
            return !zive.contains(std::get<0>(e.first)) || !zive.contains(std::get<2>(e.first)) ||
                   !zive.contains(std::get<4>(e.first));
        });
    }

    // ---- checks ----

    bool LzeZapsat() const {
        std::set<std::string> nazvy;
        // A platform at track 2 alone is what makes a line unwritable here. One shared by both
        // tracks fills both slots and passes.
        const auto jenDvojka = [](const TNastupisteKoleji& n) { return n[2] && !n[1]; };
        for (const TDopravna* d : Trat_.Dopravny.Prvky()) {
            // Names are compared across all kinds of points. Halts need no such check, as their
            // running numbers do not repeat.
            if (!nazvy.insert(d->Nazev).second)
                return false;
            if (const auto* b = dynamic_cast<const TBezRozvetveni*>(d); b && jenDvojka(b->Nastupiste))
                return false;
        }
        for (const TTratovyUsek* u : Trat_.Useky.Prvky())
            for (const TZastavka* z : u->Zastavky.Prvky())
                if (jenDvojka(z->Nastupiste))
                    return false;
        return true;
    }

    RHodnota Zapamatovano(const TKlicStanice& k) const {
        const auto it = Stanice_.find(k);
        // An entry that was never set must read as zero. New rows and columns are checked by this
        // as well: a value left over from a removed track would show up.
        return it == Stanice_.end() ? RHodnota{} : it->second;
    }
    RHodnota Zapamatovano(const TKlicOdbocky& k) const {
        const auto it = Odbocky_.find(k);
        return it == Odbocky_.end() ? RHodnota{} : it->second;
    }

    // paHodnoty: compare the matrix entries with the remembered ones (only for this line's own
    // objects, not for one read back).
    void KontrolaInvariantu(const TTrat& t, bool paHodnoty) const {
        // The structural check comes first and a fatal failure ends the comparison, so the
        // unchecked indexing below does not run on a line that has already failed it.
        ASSERT_NO_FATAL_FAILURE(invarianty::KontrolaTrati(t));
        if (!paHodnoty)
            return;
        for (const TDopravna* d : t.Dopravny.Prvky()) {
            SCOPED_TRACE(d->Nazev);
            if (const auto* s = dynamic_cast<const TStanice*>(d)) {
                for (const bool l : {true, false}) {
                    const TTratovaKolejArray& strana = l ? s->KolejeL : s->KolejeS;
                    for (size_t r = 0; r < s->Koleje.size(); ++r)
                        for (size_t m = 0; m < strana.size(); ++m) {
                            const RHodnota h{(l ? s->RychlostiL : s->RychlostiS)[r][m],
                                             (l ? s->VyhybkyL : s->VyhybkyS)[r][m]};
                            // Each entry is compared, not only the remembered ones, so a value
                            // that turns up in the wrong place is found as surely as one that was
                            // lost.
                            ASSERT_EQ(h, Zapamatovano(TKlicStanice{s, l, r, strana[m]}))
                                << (l ? "L" : "S") << " matrix entry [" << r << "][" << m
                                << "] lost its track";
                        }
                }
            }
            if (const auto* o = dynamic_cast<const TOdbocka*>(d)) {
                const size_t n = o->KolejeL.size() + o->KolejeS.size();
                for (size_t r = 0; r < n; ++r)
                    for (size_t c = 0; c < n; ++c)
                        ASSERT_EQ((RHodnota{o->Rychlosti[r][c], o->Vyhybky[r][c]}),
                                  Zapamatovano(KlicOdbocky(*o, r, c)))
                            << "junction matrix entry [" << r << "][" << c << "] lost its tracks";
            }
        }
    }

    // What a refused edit must leave as it was: the points and sections, the sides and the shape
    // of every matrix.
    std::string Otisk() const {
        std::ostringstream s;
        for (const TDopravna* d : Trat_.Dopravny.Prvky()) {
            // Objects are identified by address. The text is therefore only good for comparing the
            // same line before and after one call, but it also reveals an object replaced by an
            // equal one.
            s << d << ':';
            const auto strana = [&](const TTratovaKolejArray& k) {
                for (const TTratovaKolej* x : k)
                    s << x << ',';
                s << '|';
            };
            if (const auto* b = dynamic_cast<const TBezRozvetveni*>(d)) {
                strana(b->KolejeL);
                strana(b->KolejeS);
            }
            if (const auto* r = dynamic_cast<const TSRozvetvenim*>(d)) {
                strana(r->KolejeL);
                strana(r->KolejeS);
            }
            if (const auto* st = dynamic_cast<const TStanice*>(d)) {
                s << st->Koleje.size() << 'x';
                // Only row lengths go in; the values are compared with the remembered ones in
                // KontrolaInvariantu after the step.
                for (const auto* m : {&st->RychlostiL, &st->RychlostiS})
                    for (const auto& radek : *m)
                        s << radek.size() << ',';
            }
            if (const auto* o = dynamic_cast<const TOdbocka*>(d))
                for (const auto& radek : o->Rychlosti)
                    s << radek.size() << ',';
            s << ';';
        }
        for (const TTratovyUsek* u : Trat_.Useky.Prvky())
            s << u << ',';
        return s.str();
    }

    TTrat Trat_;
    // Only the edits draw from it. The checks are const and use no random numbers, so running them
    // more or less often leaves the sequence of edits as it is.
    std::mt19937 Nahoda_;
    bool StejneNazvy_;
    // Shared by points and halts, so numbers in the names have gaps within one kind.
    int Cislovani_ = 0;
    // Thousandths already given to markers and halts, kept for the whole sequence.
    std::set<int> Polohy_;
    // Expected values of the station matrices; an entry missing here stands for zero.
    std::map<TKlicStanice, RHodnota> Stanice_;
    std::map<TKlicOdbocky, RHodnota> Odbocky_;
    std::ostringstream Popis_;
};

// Every fourth sequence draws its point names from a small pool, so that names repeat: the file
// must then refuse the line, and the model must still keep its invariants. The invariants are
// checked after every step, the round trip through the file after every third and the last.
TEST(ZatezModelu, NahodneUpravyZachovavajiInvariantyAObehSouborem) {
    constexpr unsigned Posloupnosti = 250;
    constexpr int Kroku = 40;
    for (unsigned semeno = 1; semeno <= Posloupnosti; ++semeno) {
        TZatez z(semeno, semeno % 4 == 0);
        for (int krok = 1; krok <= Kroku; ++krok) {
            SCOPED_TRACE(testing::Message() << "seed " << semeno << ", step " << krok);
            const std::string popis = z.Krok();
            SCOPED_TRACE(popis);
            ASSERT_NO_FATAL_FAILURE(z.KontrolaInvariantu());
            // With 40 steps this gives 14 round trips: after steps 3, 6 and so on up to 39, and
            // after step 40.
            if (krok % 3 == 0 || krok == Kroku) {
                ASSERT_NO_FATAL_FAILURE(z.KontrolaObehu());
            }
            // The edits report mostly with EXPECT, which lets the step run on, and the fatal
            // checks above do not see those failures. Stopping here keeps later steps from piling
            // up messages on a line that is already wrong.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace
