/*
 * Finds the first place where two line models differ, builds small lines for tests, and gives them
 * a scratch folder. RozdilTrati hands both lines to TPorovnani, which labels the line tracks, then
 * walks the points and after them the sections, keeping its outcome in one string that also stops
 * further recording. The lines are separate object graphs, so links are compared by index or
 * label, not by address. The builders for points, sections and halts return raw pointers for
 * further changes, and both end points must exist before Usek joins them. SouborovyTest swaps the
 * decimal separator in SetUp and restores it in TearDown.
 */
#include "test_dmTrat_pomoc.h"

#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clZastavka.h"
#include "storage/Cisla.h"

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace test_trat {

// For the descriptions of differing matrix rows.
std::ostream& operator<<(std::ostream& s, const std::vector<int>& v) {
    for (int x : v)
        s << x << ' ';
    return s;
}

std::ostream& operator<<(std::ostream& s, const std::vector<double>& v) {
    // Seventeen significant digits tell any two different doubles apart, so two rows that compare
    // unequal don't print alike.
    s.precision(17);
    for (double x : v)
        s << x << ' ';
    return s;
}

namespace {

// Every comparison appends to a path of where it is; the first difference ends the walk.
class TPorovnani {
public:
    // Only references to the lines are kept and the maps hold raw track pointers, so both lines
    // must outlive this object and stay unchanged while it works.
    TPorovnani(const TTrat& a, const TTrat& b, const RPorovnani& p) : A_(a), B_(b), P_(p) {
        IndexyKoleji(A_, KolejeA_);
        IndexyKoleji(B_, KolejeB_);
    }

    std::string Vysledek() {
        Trat();
        return Rozdil_;
    }

private:
    using TKoleje = std::map<const TTratovaKolej*, std::string>;

    // A line track is known by its section's index and its number, the same in both lines.
    static void IndexyKoleji(const TTrat& t, TKoleje& m) {
        // Tracks sit in slots 1 and 2, and an empty slot is passed over. The second track of the
        // first section gets the label "úsek 0/2". Sections without tracks still advance the
        // index.
        int i = 0;
        for (const TTratovyUsek* u : t.Useky.Prvky()) {
            for (int k = 1; k <= 2; ++k)
                if (u->Koleje[static_cast<size_t>(k)])
                    m[u->Koleje[static_cast<size_t>(k)].get()] =
                        "úsek " + std::to_string(i) + "/" + std::to_string(k);
            ++i;
        }
    }

    // True only when the values are equal and nothing differed earlier, so a caller that returns
    // on false also stops after an older difference. Arguments are evaluated even then, so a
    // caller must leave before dereferencing anything that a failed check has not confirmed. For
    // doubles == applies: 0 equals -0, and NaN differs even from itself.
    template <class T> bool Stejne(const std::string& co, const T& a, const T& b) {
        if (!Rozdil_.empty())
            return false;
        if (a == b)
            return true;
        std::ostringstream s;
        s.precision(17);
        // For vectors this uses the two operators above, which must stay declared before this
        // template: argument-dependent lookup for a std::vector<int> would search only std.
        s << co << ": " << a << " != " << b;
        Rozdil_ = s.str();
        return false;
    }

    void Trat() {
        const auto da = A_.Dopravny.Prvky(), db = B_.Dopravny.Prvky();
        if (!Stejne<size_t>("počet dopraven", da.size(), db.size()))
            return;
        // Dopravna returns nothing, so the loop looks at Rozdil_ itself to end at the first point
        // that differs.
        for (size_t i = 0; i < da.size() && Rozdil_.empty(); ++i)
            Dopravna("dopravna " + std::to_string(i), *da[i], *db[i]);
        const auto ua = A_.Useky.Prvky(), ub = B_.Useky.Prvky();
        if (!Stejne<size_t>("počet úseků", ua.size(), ub.size()))
            return;
        for (size_t i = 0; i < ua.size() && Rozdil_.empty(); ++i)
            Usek("úsek " + std::to_string(i), *ua[i], *ub[i]);
    }

    // Gives a point's place in its own line, which can be compared across lines where pointers
    // can't. A null pointer or a point that the line doesn't hold gives -1, so two sections both
    // lacking an end count as equal there.
    int IndexDopravny(const TTrat& t, const TDopravna* d) {
        int i = 0;
        for (const TDopravna* x : t.Dopravny.Prvky()) {
            if (x == d)
                return i;
            ++i;
        }
        return -1;
    }

    void Strana(const std::string& co, const TTratovaKolejArray& a, const TTratovaKolejArray& b) {
        if (!Stejne<size_t>(co + " počet", a.size(), b.size()))
            return;
        // The tracks must come in the same order on both sides. A track that belongs to no section
        // of its line isn't in the map; operator[] then adds it with an empty label, so two such
        // tracks compare equal. That insertion is also why the maps can't be const here.
        for (size_t i = 0; i < a.size(); ++i)
            Stejne(co + "[" + std::to_string(i) + "]", KolejeA_[a[i]], KolejeB_[b[i]]);
    }

    void NastupisteHodnoty(const std::string& co, const TNastupiste* a, const TNastupiste* b) {
        // Once both sides agree on existence, a null a means b is null too and there are no values
        // left to compare.
        if (!Stejne(co + " existuje", a != nullptr, b != nullptr) || !a)
            return;
        Stejne(co + ".Zacatek", a->Zacatek, b->Zacatek);
        Stejne(co + ".Konec", a->Konec, b->Konec);
    }

    void NastupisteKoleji(const std::string& co, const TNastupisteKoleji& a, const TNastupisteKoleji& b) {
        NastupisteHodnoty(co + " nástupiště 1", a[1], b[1]);
        NastupisteHodnoty(co + " nástupiště 2", a[2], b[2]);
        // With the option off, one platform serving both tracks matches two separate platforms
        // with the same ends, because the checks above look only at the values found under each
        // track.
        if (P_.SdilenaNastupiste)
            Stejne(co + " společné nástupiště", a.JeSpolecne(), b.JeSpolecne());
    }

    template <class T>
    void Matice(const std::string& co, const std::vector<std::vector<T>>& a,
                const std::vector<std::vector<T>>& b) {
        if (!Stejne<size_t>(co + " řádků", a.size(), b.size()))
            return;
        // Whole rows are compared, so a differing number of columns shows up as a difference of
        // that row.
        for (size_t i = 0; i < a.size(); ++i)
            Stejne(co + "[" + std::to_string(i) + "]", a[i], b[i]);
    }

    template <class T>
    void Radek(const std::string& co, const std::vector<std::vector<T>>& m1,
               const std::vector<std::vector<T>>& m2, size_t i) {
        // A row missing from both matrices counts as equal, a row missing from one is a
        // difference. With 3 rows against 2, row 1 is compared by content and row 2 is reported as
        // existing on one side only.
        const bool ma = i < m1.size(), mb = i < m2.size();
        if (!Stejne(co + " řádek existuje", ma, mb) || !ma)
            return;
        Stejne(co + "[" + std::to_string(i) + "]", m1[i], m2[i]);
    }

    void Stanice(const std::string& co, const TStanice& a, const TStanice& b) {
        // Koleje is indexed by track number and may have gaps: with tracks 1 and 3 present this
        // gives {1, 3}, in ascending order.
        const auto koleje = [](const TStanice& s) {
            std::vector<int> c;
            for (size_t i = 0; i < s.Koleje.size(); ++i)
                if (s.Koleje[i])
                    c.push_back(static_cast<int>(i));
            return c;
        };
        // Empty entries are skipped, so platforms are matched by their order among those still
        // present; a list with a gap before its only platform equals a list with just that
        // platform.
        const auto nastupiste = [](const TStanice& s) {
            std::vector<const TNastupiste*> n;
            for (const auto& p : s.Nastupiste)
                if (p)
                    n.push_back(p.get());
            return n;
        };
        const auto ka = koleje(a), kb = koleje(b);
        if (!Stejne(co + " čísla kolejí", ka, kb))
            return;
        const auto na = nastupiste(a), nb = nastupiste(b);
        if (!Stejne<size_t>(co + " počet nástupišť", na.size(), nb.size()))
            return;
        for (size_t i = 0; i < na.size(); ++i)
            NastupisteHodnoty(co + " nástupiště " + std::to_string(i), na[i], nb[i]);
        // Turns a track's platform pointer into its rank in the station's list: 0 and up when
        // found, -1 for no platform, -2 for a platform the list doesn't hold. The last two stay
        // distinct so that one can't pass for the other.
        const auto poradi = [](const std::vector<const TNastupiste*>& n, const TNastupiste* p) {
            for (size_t i = 0; i < n.size(); ++i)
                if (n[i] == p)
                    return static_cast<int>(i);
            return p ? -2 : -1;
        };
        // The number lists have matched by now, so both stations have a track in each slot
        // visited.
        for (int c : ka) {
            const std::string k = co + " kolej " + std::to_string(c);
            const TStanicniKolej& x = *a.Koleje[static_cast<size_t>(c)];
            const TStanicniKolej& y = *b.Koleje[static_cast<size_t>(c)];
            Stejne(k + " UkonceniL.Poloha", x.UkonceniL->Poloha, y.UkonceniL->Poloha);
            Stejne(k + " UkonceniL.Oznaceni", x.UkonceniL->Oznaceni, y.UkonceniL->Oznaceni);
            Stejne(k + " UkonceniS.Poloha", x.UkonceniS->Poloha, y.UkonceniS->Poloha);
            Stejne(k + " UkonceniS.Oznaceni", x.UkonceniS->Oznaceni, y.UkonceniS->Oznaceni);
            Stejne(k + " nástupiště", poradi(na, x.Nastupiste), poradi(nb, y.Nastupiste));
            // Matrix rows are indexed by track number as well, so the same c picks the track and
            // its four rows.
            const size_t i = static_cast<size_t>(c);
            Radek(k + " RychlostiL", a.RychlostiL, b.RychlostiL, i);
            Radek(k + " VyhybkyL", a.VyhybkyL, b.VyhybkyL, i);
            Radek(k + " RychlostiS", a.RychlostiS, b.RychlostiS, i);
            Radek(k + " VyhybkyS", a.VyhybkyS, b.VyhybkyS, i);
        }
        // Rows between existing tracks, and row 0, are written too and must come back.
        if (!ka.empty()) {
            // The last entry of ka is the highest track number because the list ascends. With
            // tracks 1 and 3 this visits rows 0 to 3, repeating rows 1 and 3, which changes
            // nothing as they have been found equal or a difference is already stored.
            for (size_t i = 0; i <= static_cast<size_t>(ka.back()); ++i) {
                Radek(co + " RychlostiL", a.RychlostiL, b.RychlostiL, i);
                Radek(co + " VyhybkyL", a.VyhybkyL, b.VyhybkyL, i);
                Radek(co + " RychlostiS", a.RychlostiS, b.RychlostiS, i);
                Radek(co + " VyhybkyS", a.VyhybkyS, b.VyhybkyS, i);
            }
        }
    }

    void Dopravna(const std::string& co0, const TDopravna& a, const TDopravna& b) {
        const std::string co = co0 + " (" + a.Nazev + ")";
        // Naming std::string compares the class names as text, whatever type NazevTridy returns.
        // The casts of b further down are valid only because a mismatch leaves here.
        if (!Stejne<std::string>(co + " třída", a.NazevTridy(), b.NazevTridy()))
            return;
        Stejne(co + " Nazev", a.Nazev, b.Nazev);
        Stejne(co + " Poloha", a.Poloha, b.Poloha);
        // The blocks are independent tests, not alternatives, so a point that matches several of
        // these types has the members of each compared.
        if (const auto* sa = dynamic_cast<const TSRozvetvenim*>(&a)) {
            const auto* sb = dynamic_cast<const TSRozvetvenim*>(&b);
            Strana(co + " KolejeL", sa->KolejeL, sb->KolejeL);
            Strana(co + " KolejeS", sa->KolejeS, sb->KolejeS);
        }
        if (const auto* ba = dynamic_cast<const TBezRozvetveni*>(&a)) {
            const auto* bb = dynamic_cast<const TBezRozvetveni*>(&b);
            Strana(co + " KolejeL", ba->KolejeL, bb->KolejeL);
            Strana(co + " KolejeS", ba->KolejeS, bb->KolejeS);
            NastupisteKoleji(co, ba->Nastupiste, bb->Nastupiste);
        }
        if (const auto* s = dynamic_cast<const TStanice*>(&a))
            Stanice(co, *s, dynamic_cast<const TStanice&>(b));
        if (const auto* o = dynamic_cast<const TOdbocka*>(&a)) {
            const auto& p = dynamic_cast<const TOdbocka&>(b);
            Matice(co + " Rychlosti", o->Rychlosti, p.Rychlosti);
            Matice(co + " Vyhybky", o->Vyhybky, p.Vyhybky);
        }
    }

    void Navesti(const std::string& co, const TSeznamNavesti& a, const TSeznamNavesti& b) {
        const auto na = a.Prvky(), nb = b.Prvky();
        if (!Stejne<size_t>(co + " počet", na.size(), nb.size()))
            return;
        for (size_t i = 0; i < na.size(); ++i) {
            const std::string n = co + "[" + std::to_string(i) + "]";
            // Equal class names at the same place are what lets the casts of nb[i] below be
            // dereferenced without a null check.
            if (!Stejne<std::string>(n + " třída", na[i]->NazevTridy(), nb[i]->NazevTridy()))
                return;
            Stejne(n + " Poloha", na[i]->Poloha, nb[i]->Poloha);
            if (const auto* r = dynamic_cast<const TRychlostnik*>(na[i]))
                Stejne(n + " Rychlost", r->Rychlost, dynamic_cast<const TRychlostnik*>(nb[i])->Rychlost);
            if (const auto* s = dynamic_cast<const TSklonovnik*>(na[i]))
                Stejne(n + " Sklon", s->Sklon, dynamic_cast<const TSklonovnik*>(nb[i])->Sklon);
        }
    }

    void Usek(const std::string& co, const TTratovyUsek& a, const TTratovyUsek& b) {
        Stejne(co + " začátek", IndexDopravny(A_, a.PocatecniDopravna),
               IndexDopravny(B_, b.PocatecniDopravna));
        Stejne(co + " konec", IndexDopravny(A_, a.KoncovaDopravna), IndexDopravny(B_, b.KoncovaDopravna));
        if (!Stejne(co + " počet kolejí", a.PocetKoleji(), b.PocetKoleji()))
            return;
        // A section reporting n tracks must hold them in slots 1 to n, each with both signals,
        // since they are dereferenced unchecked.
        for (int k = 1; k <= a.PocetKoleji(); ++k) {
            const std::string n = co + " kolej " + std::to_string(k);
            const TTratovaKolej& x = *a.Koleje[static_cast<size_t>(k)];
            const TTratovaKolej& y = *b.Koleje[static_cast<size_t>(k)];
            Stejne(n + " NavestidloL.Poloha", x.NavestidloL->Poloha, y.NavestidloL->Poloha);
            Stejne(n + " NavestidloL.Oznaceni", x.NavestidloL->Oznaceni, y.NavestidloL->Oznaceni);
            Stejne(n + " NavestidloS.Poloha", x.NavestidloS->Poloha, y.NavestidloS->Poloha);
            Stejne(n + " NavestidloS.Oznaceni", x.NavestidloS->Oznaceni, y.NavestidloS->Oznaceni);
            Navesti(n + " NavestiL", x.NavestiL, y.NavestiL);
            Navesti(n + " NavestiS", x.NavestiS, y.NavestiS);
        }
        const auto za = a.Zastavky.Prvky(), zb = b.Zastavky.Prvky();
        if (!Stejne<size_t>(co + " počet zastávek", za.size(), zb.size()))
            return;
        for (size_t i = 0; i < za.size(); ++i) {
            const std::string n = co + " zastávka " + std::to_string(i);
            Stejne(n + " Nazev", za[i]->Nazev, zb[i]->Nazev);
            Stejne(n + " Poloha", za[i]->Poloha, zb[i]->Poloha);
            NastupisteKoleji(n, za[i]->Nastupiste, zb[i]->Nastupiste);
        }
    }

    const TTrat& A_;
    const TTrat& B_;
    RPorovnani P_;
    TKoleje KolejeA_, KolejeB_;
    // Both the result and the stop flag: empty while no difference has been met, and not
    // overwritten once set.
    std::string Rozdil_;
};

std::unique_ptr<TKryjiciDopravnu> Kryjici(double poloha, const std::string& oznaceni) {
    auto n = std::make_unique<TKryjiciDopravnu>();
    n->Poloha = poloha;
    n->Oznaceni = oznaceni;
    return n;
}

} // namespace

std::string RozdilTrati(const TTrat& paA, const TTrat& paB, const RPorovnani& paPorovnani) {
    return TPorovnani(paA, paB, paPorovnani).Vysledek();
}

TStanice* Stanice(TTrat& paTrat, const std::string& paNazev, double paPoloha,
                  const std::vector<int>& paKoleje) {
    auto s = std::make_unique<TStanice>();
    s->Nazev = paNazev;
    s->Poloha = paPoloha;
    // Each track gets its own pair of end signals. For a station at 10, track 2 ends with "L2" at
    // 10.3 and "S2" at 9.7.
    for (int c : paKoleje) {
        auto l = std::make_unique<TUkoncujiciKolej>();
        l->Poloha = paPoloha + 0.3;
        l->Oznaceni = "L" + std::to_string(c);
        auto z = std::make_unique<TUkoncujiciKolej>();
        z->Poloha = paPoloha - 0.3;
        z->Oznaceni = "S" + std::to_string(c);
        auto k = std::make_unique<TStanicniKolej>(std::move(l), std::move(z));
        s->PridatKolej(k, c);
    }
    // s is empty after the move, so the caller's only way to the station is the pointer that comes
    // back. The cast relies on it being the object just handed in.
    return static_cast<TStanice*>(paTrat.VlozitDopravnu(std::move(s)));
}

// Shared by the point builders that need just a name and a position. T must derive from TDopravna,
// or the cast back wouldn't compile.
template <class T> static T* Bod(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    auto d = std::make_unique<T>();
    d->Nazev = paNazev;
    d->Poloha = paPoloha;
    return static_cast<T*>(paTrat.VlozitDopravnu(std::move(d)));
}

TOdbocka* Odbocka(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    return Bod<TOdbocka>(paTrat, paNazev, paPoloha);
}
THradlo* Hradlo(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    return Bod<THradlo>(paTrat, paNazev, paPoloha);
}
THlaska* Hlaska(TTrat& paTrat, const std::string& paNazev, double paPoloha) {
    return Bod<THlaska>(paTrat, paNazev, paPoloha);
}

TTratovyUsek* Usek(TTrat& paTrat, TDopravna* paZacatek, TDopravna* paKonec, int paKoleji) {
    // All four signals are made even for a single-track section. Between points at 0 and 5.2, the
    // L signals stand at 5.2 and the S signals at 0; a test that needs other positions moves them
    // afterwards.
    RNavestidlaUseku n;
    n.Navestidlo1L = Kryjici(paKonec->Poloha, "1L");
    n.Navestidlo1S = Kryjici(paZacatek->Poloha, "1S");
    n.Navestidlo2L = Kryjici(paKonec->Poloha, "2L");
    n.Navestidlo2S = Kryjici(paZacatek->Poloha, "2S");
    return paTrat.Propojit(paZacatek, paKonec, paKoleji, n);
}

void Rychlostnik(TTratovyUsek* paUsek, int paKolej, bool paSmerL, double paPoloha, int paRychlost) {
    auto r = std::make_unique<TRychlostnik>();
    r->Poloha = paPoloha;
    r->Rychlost = paRychlost;
    // release() gives up ownership at the call, so nothing in this function frees the board any
    // more.
    paUsek->VlozitNavesti(paKolej, paSmerL, r.release());
}

void Sklonovnik(TTratovyUsek* paUsek, int paKolej, bool paSmerL, double paPoloha, int paSklon) {
    auto s = std::make_unique<TSklonovnik>();
    s->Poloha = paPoloha;
    s->Sklon = paSklon;
    paUsek->VlozitNavesti(paKolej, paSmerL, s.release());
}

TZastavka* Zastavka(TTratovyUsek* paUsek, const std::string& paNazev, double paPoloha) {
    auto z = std::make_unique<TZastavka>();
    z->Nazev = paNazev;
    z->Poloha = paPoloha;
    // The unique_ptr keeps the halt until the insertion has returned, so an exception thrown there
    // would still free it. Only then is it released and the pointer passed on for adding
    // platforms.
    paUsek->VlozitZastavku(z.get());
    return z.release();
}

TNastupiste* Nastupiste(double paZacatek, double paKonec) {
    auto* n = new TNastupiste;
    n->Zacatek = paZacatek;
    n->Konec = paKonec;
    return n;
}

std::string Crlf(const std::string& paText) {
    std::string out;
    // The text must hold bare line feeds: one that already has CR LF would come out as CR CR LF.
    for (char c : paText) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string PrecistSoubor(const std::filesystem::path& paCesta) {
    // Binary mode keeps line ends as they are on disk, which byte comparisons need. A file that
    // can't be opened yields an empty string, the same as an empty file.
    std::ifstream f(paCesta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void ZapsatSoubor(const std::filesystem::path& paCesta, const std::string& paObsah) {
    std::ofstream f(paCesta, std::ios::binary | std::ios::trunc);
    f.write(paObsah.data(), static_cast<std::streamsize>(paObsah.size()));
}

void SouborovyTest::SetUp() {
    // The old separator has to be saved before the comma replaces it, otherwise TearDown would
    // have nothing to go back to.
    PuvodniOddelovac_ = Oddelovac();
    NastavitOddelovac(',');
    std::random_device r;
    // The random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    Slozka = std::filesystem::temp_directory_path() /
             ("jizdomer-dmtrat-" + std::to_string(r()) + std::to_string(r()));
    std::filesystem::create_directories(Slozka);
}

void SouborovyTest::TearDown() {
    NastavitOddelovac(PuvodniOddelovac_);
    std::error_code ec;
    // A test may have taken rights away from the folder, and without them its contents couldn't be
    // deleted. The error_code overloads keep a failed cleanup from throwing out of TearDown.
    std::filesystem::permissions(Slozka, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(Slozka, ec);
}

} // namespace test_trat
