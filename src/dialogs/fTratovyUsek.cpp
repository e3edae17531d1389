/*
 * Edits one line section: the speed boards and gradient posts on a drawn picture, the halts in a
 * list and the covering signals of its tracks. UpravitUsek sets Usek, builds Navesti, a flat list
 * of drawing records that point to the section's markers, and runs the window. Moving the mouse
 * selects the nearest record and a right click edits its marker. A change goes both to the
 * section's ordered lists and to Navesti, which must stay in step. A record's column stands for
 * its track and direction, and KolejSloupce turns it back into them.
 */
#include "dialogs/fTratovyUsek.h"

#include "dialogs/Pomocne.h"
#include "dialogs/Znaky.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fZastavka.h"
#include "model/clChyba.h"
#include "model/clDopravna.h"
#include "model/clRychlostnik.h"
#include "model/clSklonovnik.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"
#include "platform/clHlaseni.h"

#include <cmath>
#include <memory>

#include <QPalette>

using namespace dialogy;

TTratovyUsekForm* TratovyUsekForm = nullptr;

namespace {

// Height of shpTK1, and its top less the top of imgNavesti.
constexpr int VyskaKoleje = 262;
// The track line starts at 40 and the picture at 24 in the window, so the section begins at row 16
// of the picture. Moving either control in the constructor means changing this too.
constexpr int HorniOkraj = 40 - 24;
const QColor Cerna(0, 0, 0);
const QColor Zelena(0, 128, 0);

TZalamovaciTlacitko* PridavaciTlacitko(QWidget* paRodic, const char* paJmeno, const QString& paText, int x,
                                       int y) {
    auto* t = VytvoritOvladac<TZalamovaciTlacitko>(paRodic, paJmeno, x, y, 121, 41);
    t->setText(paText);
    // Keeps Enter in the dialog from pressing one of the add buttons.
    t->setAutoDefault(false);
    return t;
}

TBitmapoveTlacitko* TlacitkoNavestidla(QWidget* paRodic, const char* paJmeno, bool paNavestidloL, int x,
                                       int y) {
    auto* t = VytvoritOvladac<TBitmapoveTlacitko>(paRodic, paJmeno, x, y, 12, 35);
    t->NastavitZnak(BitmapaSPozadim(ZnakNavestidlaSvisle(paNavestidloL)),
                    paNavestidloL ? QStringLiteral("L") : QStringLiteral("S"));
    return t;
}

// Takes a marker out of its list and puts it in again, so that the list stays in position order.
template <class TSeznam, class T> void Preradit(TSeznam& paSeznam, T* paPrvek) {
    // Najit makes the element the current one, which is the one OdebratAktualni then takes out, so
    // nothing may move the list's position in between. The same pointer is inserted again, so the
    // removal must not free the element.
    paSeznam.Seznam.Najit(paPrvek);
    paSeznam.Seznam.OdebratAktualni();
    paSeznam.Vlozit(paPrvek);
}

} // namespace

TTratovyUsekForm::TTratovyUsekForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("TratovyUsekForm"));
    NastavitVelikost(425, 497);

    imgNavesti = VytvoritOvladac<TObrazekSMysi>(this, "imgNavesti", 168, 24, 89, 294);
    // The height must equal VyskaKoleje, or the markers would no longer line up with the ends of
    // the track line.
    shpTK1 = VytvoritOvladac<TCara>(this, "shpTK1", 232, 40, 1, 262);
    shpTK1->setToolTip(QStringLiteral("1.TK"));
    shpTK2 = VytvoritOvladac<TCara>(this, "shpTK2", 192, 40, 1, 262);
    shpTK2->setToolTip(QStringLiteral("2.TK"));
    shpTK2->hide();
    bbnNav1S = TlacitkoNavestidla(this, "bbnNav1S", false, 244, 8);
    bbnNav2S = TlacitkoNavestidla(this, "bbnNav2S", false, 204, 8);
    bbnNav1L = TlacitkoNavestidla(this, "bbnNav1L", true, 209, 302);
    bbnNav2L = TlacitkoNavestidla(this, "bbnNav2L", true, 169, 302);

    const QString rychlostnikL = QStringLiteral("Přidat rychlostník směrem ke konci");
    const QString sklonovnikL = QStringLiteral("Přidat skolnovník směrem ke konci");
    const QString rychlostnikS = QStringLiteral("Přidat rychlostník směrem k začátku");
    const QString sklonovnikS = QStringLiteral("Přidat skolnovník směrem k začátku");
    btnRychlostnik1L = PridavaciTlacitko(this, "btnRychlostnik1L", rychlostnikL, 296, 40);
    btnSklonovnik1L = PridavaciTlacitko(this, "btnSklonovnik1L", sklonovnikL, 296, 88);
    btnRychlostnik1S = PridavaciTlacitko(this, "btnRychlostnik1S", rychlostnikS, 296, 216);
    btnSklonovnik1S = PridavaciTlacitko(this, "btnSklonovnik1S", sklonovnikS, 296, 264);
    btnRychlostnik2L = PridavaciTlacitko(this, "btnRychlostnik2L", rychlostnikL, 8, 40);
    btnSklonovnik2L = PridavaciTlacitko(this, "btnSklonovnik2L", sklonovnikL, 8, 88);
    btnRychlostnik2S = PridavaciTlacitko(this, "btnRychlostnik2S", rychlostnikS, 8, 216);
    btnSklonovnik2S = PridavaciTlacitko(this, "btnSklonovnik2S", sklonovnikS, 8, 264);

    GroupBox3 = Skupina(this, "GroupBox3", QStringLiteral("Zastávky"), 8, 340, 409, 113);
    clbZastavky = VytvoritOvladac<TSeznam>(GroupBox3, "clbZastavky", 8, 16, 329, 89);
    btnPridatZastavku = Tlacitko(GroupBox3, "btnPridatZastavku", QStringLiteral("+"), 344, 16, 57, 25);
    btnOdebratZastavku = Tlacitko(GroupBox3, "btnOdebratZastavku", QStringLiteral("-"), 344, 48, 57, 25);
    btnUpravitZastavku =
        Tlacitko(GroupBox3, "btnUpravitZastavku", QStringLiteral("Editovat"), 344, 80, 57, 25);

    const RTlacitkaZavreni t = TlacitkaZavreni(this, QStringLiteral("&Uložit a zavřít"),
                                               QStringLiteral("&Cancel"), 264, 344, 464, 75);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;

    // No section is set yet, so this leaves the controls of the second track hidden.
    NastavitKoleje();

    imgNavesti->PriPohybuMysi = [this](int x, int y) { imgNavestiMouseMove(x, y); };
    imgNavesti->PriStiskuMysi = [this](Qt::MouseButton b, int x, int y) { imgNavestiMouseDown(b, x, y); };
    btnRychlostnik1L->PriKliknuti = [this] { btnRychlostnik1LClick(); };
    btnRychlostnik1S->PriKliknuti = [this] { btnRychlostnik1SClick(); };
    btnRychlostnik2L->PriKliknuti = [this] { btnRychlostnik2LClick(); };
    btnRychlostnik2S->PriKliknuti = [this] { btnRychlostnik2SClick(); };
    btnSklonovnik1L->PriKliknuti = [this] { btnSklonovnik1LClick(); };
    btnSklonovnik1S->PriKliknuti = [this] { btnSklonovnik1SClick(); };
    btnSklonovnik2L->PriKliknuti = [this] { btnSklonovnik2LClick(); };
    btnSklonovnik2S->PriKliknuti = [this] { btnSklonovnik2SClick(); };
    btnPridatZastavku->PriKliknuti = [this] { btnPridatZastavkuClick(); };
    btnOdebratZastavku->PriKliknuti = [this] { btnOdebratZastavkuClick(); };
    btnUpravitZastavku->PriKliknuti = [this] { btnUpravitZastavkuClick(); };
    bbnNav1S->PriKliknuti = [this] { bbnNav1SClick(); };
    bbnNav1L->PriKliknuti = [this] { bbnNav1LClick(); };
    bbnNav2S->PriKliknuti = [this] { bbnNav2SClick(); };
    bbnNav2L->PriKliknuti = [this] { bbnNav2LClick(); };
}

TVysledek TTratovyUsekForm::UpravitUsek(TTratovyUsek* paUsek) {
    Usek = paUsek;
    // The index belonged to the records of the last section and means nothing in the new one.
    VybranaNavest = -1;
    NastavitKoleje();
    ZobrazitZastavky();
    // Has to precede the drawing, which works only from the records built here.
    SestavitNavesti();
    KresliNavesti();
    return ShowModal();
}

// Hides everything of the second track, then shows it again if the section has one. Hiding first
// matters because the form is reused: after a section with two tracks, one with a single track
// must not keep the old buttons. Usek may be null here, as in the call from the constructor.
void TTratovyUsekForm::NastavitKoleje() {
    QWidget* kolej2[] = {shpTK2,           bbnNav2S,        bbnNav2L,       btnRychlostnik2L,
                         btnRychlostnik2S, btnSklonovnik2L, btnSklonovnik2S};
    for (QWidget* w : kolej2)
        w->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(shpTK1), static_cast<QWidget*>(bbnNav1S), static_cast<QWidget*>(bbnNav1L)})
        w->show();
    if (Usek && Usek->Koleje[2])
        for (QWidget* w : kolej2)
            w->show();
}

void TTratovyUsekForm::ZobrazitZastavky() {
    clbZastavky->Vyprazdnit();
    if (Usek->Zastavky.JePrazdny())
        return;
    for (const TZastavka* z : Usek->Zastavky.Prvky())
        clbZastavky->Pridat(Text(z->Nazev));
}

// Maps a position to a row of the picture, linearly from the first station (row 16) to the last
// (row 278). With stations at 10 and 20, position 15 gives 0.5 * 262 + 16 = 147. It also works
// when positions fall along the section: from 20 to 10, position 15 is again row 147.
int TTratovyUsekForm::RadekPolohy(double paPoloha) const {
    const double pZ = Usek->PocatecniDopravna->Poloha, pK = Usek->KoncovaDopravna->Poloha;
    // Stations at the same position would make the division below one by zero; all markers then
    // share the top row.
    if (pK == pZ)
        return HorniOkraj;
    const double y = std::nearbyint((paPoloha - pZ) / (pK - pZ) * VyskaKoleje + HorniOkraj);
    // Far outside the section the row only has to stay out of sight, and within an int.
    constexpr double Mez = 1e6;
    // Written as a negation so that a NaN, for which every comparison is false, ends here too.
    // Converting a NaN or a value beyond the range of int would be undefined.
    if (!(y > -Mez))
        return static_cast<int>(-Mez);
    if (!(y < Mez))
        return static_cast<int>(Mez);
    return static_cast<int>(y);
}

// The row is computed once and stored, so drawing and mouse search use the same point. The record
// does not own the marker.
void TTratovyUsekForm::PridatNavest(int paX, TUrcujiciVlastnostiTrati* paNavest) {
    Navesti.push_back({paNavest, paX, RadekPolohy(paNavest->Poloha)});
}

// Rebuilds all records from the section, giving each of the four lists its own column. The first
// track must exist, as it is read without a test; the second is optional.
void TTratovyUsekForm::SestavitNavesti() {
    Navesti.clear();
    auto pridat = [this](const TSeznamNavesti& paSeznam, int paX) {
        for (TUrcujiciVlastnostiTrati* n : paSeznam.Prvky())
            PridatNavest(paX, n);
    };
    pridat(Usek->Koleje[1]->NavestiL, X1L);
    pridat(Usek->Koleje[1]->NavestiS, X1S);
    if (Usek->Koleje[2]) {
        pridat(Usek->Koleje[2]->NavestiL, X2L);
        pridat(Usek->Koleje[2]->NavestiS, X2S);
    }
}

// The reverse of the column choice in SestavitNavesti. Any column but the two of track 1 counts as
// track 2, so a new column constant has to be added here as well.
void TTratovyUsekForm::KolejSloupce(int paX, int& paKolej, bool& paSmerL) {
    paKolej = paX == X1L || paX == X1S ? 1 : 2;
    paSmerL = paX == X1L || paX == X2L;
}

void TTratovyUsekForm::OdebratNavest(int paIndex) {
    if (paIndex < 0 || static_cast<size_t>(paIndex) >= Navesti.size()) {
        Hlaseni.Zprava(QStringLiteral("Index mimo rozsah!"));
        return;
    }
    // A copy, since the element itself is erased below.
    const RNavestObrazku zaznam = Navesti[static_cast<size_t>(paIndex)];
    int kolej = 1;
    bool smerL = true;
    KolejSloupce(zaznam.X, kolej, smerL);
    // The section lets go of the marker first, then its record goes. Drawing comes last, when no
    // record points to the removed marker any more.
    Usek->OdebratNavesti(kolej, smerL, zaznam.Navest);
    Navesti.erase(Navesti.begin() + paIndex);
    KresliNavesti();
}

// Clears the picture and draws all the markers in black. The green of a selected marker is lost by
// this and returns with the next mouse move.
void TTratovyUsekForm::KresliNavesti() {
    TPlatno& p = imgNavesti->Platno();
    p.BarvaStetce = palette().color(QPalette::Button);
    p.FillRect(0, 0, p.Sirka(), p.Vyska());
    for (size_t i = 0; i < Navesti.size(); ++i)
        KresliNavest(static_cast<int>(i), Cerna);
}

void TTratovyUsekForm::KresliNavest(int paIndex, const QColor& paBarva) {
    // Callers pass VybranaNavest unchecked: it is -1 when nothing is selected and can lie past the
    // end after a removal. Both are simply not drawn.
    if (paIndex < 0 || static_cast<size_t>(paIndex) >= Navesti.size())
        return;
    const RNavestObrazku& n = Navesti[static_cast<size_t>(paIndex)];
    TPlatno& p = imgNavesti->Platno();
    p.BarvaPera = paBarva;
    p.SirkaPera = 1;
    p.StylPera = TStylPera::Plne;
    p.BarvaStetce = Qt::white;
    const int x = n.X, y = n.Y;
    // The last digit of the column picks the symbol, so the S columns must end in 1 and the L
    // columns must not. For an S marker at row 100 the board spans rows 97 to 100 and the post
    // goes down to 103; the L symbol is its mirror image.
    if (n.X % 10 == 1) {
        // S symbol: the board above the point, the post and its foot below.
        p.Rectangle(x - 3, y - 3, x + 3, y);
        p.MoveTo(x, y);
        p.LineTo(x, y + 3);
        p.MoveTo(x - 2, y + 3);
        p.LineTo(x + 2, y + 3);
    } else {
        // L symbol: the board below the point, the post and its foot above.
        p.Rectangle(x - 3, y, x + 3, y + 3);
        p.MoveTo(x, y);
        p.LineTo(x, y - 3);
        p.MoveTo(x - 2, y - 3);
        p.LineTo(x + 2, y - 3);
    }
}

// Returns the index of the record closest to the point, or -1. Squared distances are compared,
// which gives the same order without a root: from (60, 100) a marker at (61, 103) counts 1 + 9 =
// 10. On a tie the earlier record wins, because the comparison is strict.
int TTratovyUsekForm::NajitNejblizsi(int paX, int paY) const {
    if (Navesti.empty())
        return -1;
    // Equals a distance of 100000 pixels. Markers that RadekPolohy put at row 1000000 or -1000000
    // are farther than that, so the mouse over the picture cannot select them.
    long long nejlepsi = 10000000000LL;
    int index = -1;
    for (size_t i = 0; i < Navesti.size(); ++i) {
        // Widened before the subtraction, as the square of a million does not fit a 32-bit int.
        const long long dx = static_cast<long long>(paX) - Navesti[i].X,
                        dy = static_cast<long long>(paY) - Navesti[i].Y;
        const long long d = dx * dx + dy * dy;
        if (d < nejlepsi) {
            nejlepsi = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

void TTratovyUsekForm::imgNavestiMouseMove(int X, int Y) {
    // The old marker has to go back to black before the index is overwritten; afterwards nothing
    // would tell which one was green.
    KresliNavest(VybranaNavest, Cerna);
    VybranaNavest = NajitNejblizsi(X, Y);
    KresliNavest(VybranaNavest, Zelena);
}

// Opens the dialog of the marker last selected by a mouse move; the click's own coordinates are
// not used. Other buttons do nothing.
void TTratovyUsekForm::imgNavestiMouseDown(Qt::MouseButton Button, int, int) {
    if (Button != Qt::RightButton)
        return;
    if (VybranaNavest < 0 || static_cast<size_t>(VybranaNavest) >= Navesti.size())
        return;
    // The class name decides which static_cast follows, so the text must match what NazevTridy
    // returns. Whatever is not a TRychlostnik is treated as a TSklonovnik, and a third kind of
    // marker would need its own branch.
    if (std::string(Navesti[static_cast<size_t>(VybranaNavest)].Navest->NazevTridy()) == "TRychlostnik")
        UpravitVybranyRychlostnik();
    else
        UpravitVybranySklonovnik();
}

// Brings the section's lists into line after a marker was edited. It is called whatever the dialog
// returned: a negative position removes the marker, any other has it sorted in again, which
// changes nothing in the order if the position is the same.
void TTratovyUsekForm::PoUpraveNavesti(int paIndex) {
    const RNavestObrazku& zaznam = Navesti[static_cast<size_t>(paIndex)];
    if (zaznam.Navest->Poloha < 0) {
        OdebratNavest(paIndex);
        // The reference above is no longer valid once the record is erased, so nothing may use it
        // past this point.
        return;
    }
    // The computation reads the lists in position order; a moved marker takes its place again.
    int kolej = 1;
    bool smerL = true;
    KolejSloupce(zaznam.X, kolej, smerL);
    TTratovaKolej& k = *Usek->Koleje[static_cast<size_t>(kolej)];
    Preradit(smerL ? k.NavestiL : k.NavestiS, zaznam.Navest);
}

void TTratovyUsekForm::UpravitVybranyRychlostnik() {
    const int i = VybranaNavest;
    RychlostnikForm->UpravitRychlostnik(static_cast<TRychlostnik*>(Navesti[static_cast<size_t>(i)].Navest));
    PoUpraveNavesti(i);
}

void TTratovyUsekForm::UpravitVybranySklonovnik() {
    const int i = VybranaNavest;
    SklonovnikForm->UpravitSklonovnik(static_cast<TSklonovnik*>(Navesti[static_cast<size_t>(i)].Navest));
    PoUpraveNavesti(i);
}

// Creates a marker, has it edited and adds it to the section and the picture. The column must be
// the one that belongs to paKolej and paSmerL, because later edits and removals work out the track
// and direction from the column alone.
void TTratovyUsekForm::PridatNovouNavest(bool paRychlostnik, int paKolej, bool paSmerL, int paX) {
    std::unique_ptr<TUrcujiciVlastnostiTrati> navest;
    TVysledek v;
    if (paRychlostnik) {
        auto r = std::make_unique<TRychlostnik>();
        v = RychlostnikForm->UpravitRychlostnik(r.get());
        navest = std::move(r);
    } else {
        auto s = std::make_unique<TSklonovnik>();
        v = SklonovnikForm->UpravitSklonovnik(s.get());
        navest = std::move(s);
    }
    if (v != TVysledek::Ok)
        return;
    TUrcujiciVlastnostiTrati* n = navest.get();
    // The smart pointer lets go only after the insertion, so if that throws, the marker is still
    // freed. From the release on it is the section's, and n only serves the drawing record.
    Usek->VlozitNavesti(paKolej, paSmerL, n);
    navest.release();
    PridatNavest(paX, n);
    KresliNavesti();
}

// The eight handlers differ only in their arguments: kind of marker, track, direction and the
// matching column, such as track 1 towards L with X1L.
void TTratovyUsekForm::btnRychlostnik1LClick() {
    PridatNovouNavest(true, 1, true, X1L);
}
void TTratovyUsekForm::btnRychlostnik1SClick() {
    PridatNovouNavest(true, 1, false, X1S);
}
void TTratovyUsekForm::btnRychlostnik2LClick() {
    PridatNovouNavest(true, 2, true, X2L);
}
void TTratovyUsekForm::btnRychlostnik2SClick() {
    PridatNovouNavest(true, 2, false, X2S);
}
void TTratovyUsekForm::btnSklonovnik1LClick() {
    PridatNovouNavest(false, 1, true, X1L);
}
void TTratovyUsekForm::btnSklonovnik1SClick() {
    PridatNovouNavest(false, 1, false, X1S);
}
void TTratovyUsekForm::btnSklonovnik2LClick() {
    PridatNovouNavest(false, 2, true, X2L);
}
void TTratovyUsekForm::btnSklonovnik2SClick() {
    PridatNovouNavest(false, 2, false, X2S);
}

void TTratovyUsekForm::btnPridatZastavkuClick() {
    auto zastavka = std::make_unique<TZastavka>();
    // The dialog is told how many tracks the section has. On any result but OK the new halt is
    // freed here.
    if (ZastavkaForm->UpravitZastavku(zastavka.get(), Usek->PocetKoleji()) != TVysledek::Ok)
        return;
    // The section takes over the halt with this call.
    Usek->VlozitZastavku(zastavka.release());
    ZobrazitZastavky();
}

void TTratovyUsekForm::btnOdebratZastavkuClick() {
    const int i = clbZastavky->Vybrana();
    if (i < 0)
        return;
    // The rows show nothing but names, so the halt is looked up by the name in the row.
    Usek->OdebratZastavku(Usek->Zastavky.Najit(Std(clbZastavky->Text(i))));
    ZobrazitZastavky();
}

void TTratovyUsekForm::btnUpravitZastavkuClick() {
    const int i = clbZastavky->Vybrana();
    if (i < 0)
        return;
    // Looked up before the dialog opens, since the name may be changed there and the row text
    // would then no longer find it.
    TZastavka* z = Usek->Zastavky.Najit(Std(clbZastavky->Text(i)));
    ZastavkaForm->UpravitZastavku(z, Usek->PocetKoleji());
    // The computation reads the halts in position order; a moved halt takes its place again.
    Preradit(Usek->Zastavky, z);
    ZobrazitZastavky();
}

// Edits the covering signal of one track in place; true picks the L signal, false the S signal. A
// track the section does not have throws before its slot is dereferenced. The buttons of track 2
// are hidden in that case, so this is a second guard.
void TTratovyUsekForm::UpravitNavestidlo(int paKolej, bool paNavestidloL) {
    if (!Usek->ExistujeKolej(paKolej))
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paKolej));
    TTratovaKolej& k = *Usek->Koleje[static_cast<size_t>(paKolej)];
    TKryjiciDopravnu* n = (paNavestidloL ? k.NavestidloL : k.NavestidloS).get();
    KryjiciDopravnuForm->UpravitNavestidlo(n, Text(n->Oznaceni));
}

void TTratovyUsekForm::bbnNav1SClick() {
    UpravitNavestidlo(1, false);
}
void TTratovyUsekForm::bbnNav1LClick() {
    UpravitNavestidlo(1, true);
}
void TTratovyUsekForm::bbnNav2SClick() {
    UpravitNavestidlo(2, false);
}
void TTratovyUsekForm::bbnNav2LClick() {
    UpravitNavestidlo(2, true);
}
