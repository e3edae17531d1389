/*
 * Builds the station window and passes its edits to the station held in the Stanice pointer.
 * UpravitStanici sets that pointer, fills the lists and the signal pictures from it and runs the
 * window modally, so no handler may run before it. The handlers find the chosen track or platform
 * by the number printed in its list row, change the station or open another dialog on it, and then
 * refill the list. Signals, speeds and last switches are edited by other dialogs straight in the
 * station's own objects.
 */
#include "dialogs/fStanice.h"

#include "dialogs/Pomocne.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fUkonceniKoleje.h"
#include "dialogs/fVyhybky.h"
#include "model/clChyba.h"
#include "model/clStanice.h"
#include "platform/clHlaseni.h"
#include "storage/Cisla.h"

#include <memory>

using namespace dialogy;

TStaniceForm* StaniceForm = nullptr;

// A sizable window: the client area of a 433 × 536 frame.
TStaniceForm::TStaniceForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("StaniceForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(425, 502);

    GroupBox1 = Skupina(this, "GroupBox1", QStringLiteral("Stanice"), 8, 8, 401, 65);
    ledNazev = PoleNahore(GroupBox1, "ledNazev", QStringLiteral("&Název"), 16, 32, 281, 21);
    ledPoloha = PoleNahore(GroupBox1, "ledPoloha", QStringLiteral("&Poloha"), 304, 32, 81, 21);

    GroupBox2 = Skupina(this, "GroupBox2", QStringLiteral("Koleje"), 72, 80, 273, 225);
    clbKoleje = VytvoritOvladac<TSeznam>(GroupBox2, "clbKoleje", 8, 16, 257, 169);
    btnPridatKolej = Tlacitko(GroupBox2, "btnPridatKolej", QStringLiteral("+"), 8, 192, 57, 25);
    btnOdebratKolej = Tlacitko(GroupBox2, "btnOdebratKolej", QStringLiteral("-"), 72, 192, 57, 25);
    btnUpravitKolej = Tlacitko(GroupBox2, "btnUpravitKolej", QStringLiteral("&Editovat"), 144, 192, 121, 25);

    btnRychlostiL = Tlacitko(this, "btnRychlostiL", QStringLiteral("Rychlosti (&L)"), 8, 312, 75, 25);
    btnVyhybkyL = Tlacitko(this, "btnVyhybkyL", QStringLiteral("Poslední výhybky (L)"), 88, 312, 105, 25);
    btnVyhybkyS = Tlacitko(this, "btnVyhybkyS", QStringLiteral("Poslední výhybky (S)"), 224, 312, 105, 25);
    btnRychlostiS = Tlacitko(this, "btnRychlostiS", QStringLiteral("Rychlosti (&S)"), 336, 312, 75, 25);

    GroupBox3 = Skupina(this, "GroupBox3", QStringLiteral("Nástupiště"), 8, 340, 401, 113);
    clbNastupiste = VytvoritOvladac<TSeznam>(GroupBox3, "clbNastupiste", 8, 16, 257, 89);
    btnPridatNastupiste = Tlacitko(GroupBox3, "btnPridatNastupiste", QStringLiteral("+"), 272, 16, 57, 25);
    btnOdebratNastupiste = Tlacitko(GroupBox3, "btnOdebratNastupiste", QStringLiteral("-"), 336, 16, 57, 25);
    btnUpravitNastupiste =
        Tlacitko(GroupBox3, "btnUpravitNastupiste", QStringLiteral("Editovat"), 272, 48, 121, 25);
    btnPriradit =
        Tlacitko(GroupBox3, "btnPriradit", QStringLiteral("Spojit nástupiště s &kolejí"), 272, 80, 121, 25);

    const RTlacitkaZavreni t = TlacitkaZavreni(this, QStringLiteral("&Uložit a zavřít"),
                                               QStringLiteral("&Cancel"), 256, 336, 464, 75);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;

    // btnCancel gets no handler of this form: the name and position are written only in
    // btnOkClick, so leaving without it has nothing to put back.
    btnOk->PriKliknuti = [this] { btnOkClick(); };
    btnPridatKolej->PriKliknuti = [this] { btnPridatKolejClick(); };
    btnOdebratKolej->PriKliknuti = [this] { btnOdebratKolejClick(); };
    btnUpravitKolej->PriKliknuti = [this] { btnUpravitKolejClick(); };
    btnPridatNastupiste->PriKliknuti = [this] { btnPridatNastupisteClick(); };
    btnOdebratNastupiste->PriKliknuti = [this] { btnOdebratNastupisteClick(); };
    btnUpravitNastupiste->PriKliknuti = [this] { btnUpravitNastupisteClick(); };
    btnPriradit->PriKliknuti = [this] { btnPriraditClick(); };
    btnRychlostiL->PriKliknuti = [this] { btnRychlostiLClick(); };
    btnRychlostiS->PriKliknuti = [this] { btnRychlostiSClick(); };
    btnVyhybkyL->PriKliknuti = [this] { btnVyhybkyLClick(); };
    btnVyhybkyS->PriKliknuti = [this] { btnVyhybkySClick(); };
}

TVysledek TStaniceForm::UpravitStanici(TStanice* paStanice) {
    // Must come first: the filling methods below and the button handlers all read the station
    // through this pointer.
    Stanice = paStanice;
    ledNazev->setText(Text(paStanice->Nazev));
    ledPoloha->setText(TextReal(paStanice->Poloha));
    ZobrazitKoleje();
    ZobrazitNastupiste();
    ZobrazitNavestidla(true);
    ZobrazitNavestidla(false);
    return ShowModal();
}

// Collects the characters between the first "(" and the next ")" and converts them. For "(2) 12,5
// - 12,9" the text is "2" and the result 2; the scan stops at the bracket, so the positions behind
// it are not looked at. A text that does not convert gives -1, which callers have to expect as an
// answer and not as a number.
std::int32_t TStaniceForm::CisloZPolozky(const QString& paPolozka) {
    QString cislo;
    bool uvnitr = false;
    for (const QChar z : paPolozka) {
        // Tested before the character is added, so the closing bracket does not get into the
        // number.
        if (z == QLatin1Char(')'))
            break;
        if (uvnitr)
            cislo += z;
        else if (z == QLatin1Char('('))
            uvnitr = true;
    }
    std::int32_t n = -1;
    return TextNaCele(Std(cislo), n) ? n : -1;
}

// Refills the track list. The index in Koleje is the track number, and empty slots are skipped, so
// a row index is not a track number: with tracks 1 and 3 the second row, index 1, reads "(3) ...".
// That is why the handlers read the number back from the row text; a change of this format has to
// be matched in CisloZPolozky.
void TStaniceForm::ZobrazitKoleje() {
    clbKoleje->Vyprazdnit();
    if (Stanice->PocetKoleji() == 0)
        return;
    for (size_t n = 0; n < Stanice->Koleje.size(); ++n) {
        const TStanicniKolej* k = Stanice->Koleje[n].get();
        if (!k)
            continue;
        clbKoleje->Pridat(QStringLiteral("(") + TextCele(static_cast<std::int32_t>(n)) +
                          QStringLiteral(") ") + TextReal(k->UkonceniS->Poloha) + QStringLiteral(" - ") +
                          TextReal(k->UkonceniL->Poloha));
    }
}

// Refills the platform list. Platforms are shown counted from 1, so slot 0 appears as "(1)", and
// the handlers subtract 1 from the number they read back. Empty slots are skipped but still
// counted: with slot 0 empty, slot 1 is the first row and reads "(2)".
void TStaniceForm::ZobrazitNastupiste() {
    clbNastupiste->Vyprazdnit();
    for (size_t k = 0; k < Stanice->Nastupiste.size(); ++k) {
        const TNastupiste* n = Stanice->Nastupiste[k].get();
        if (!n)
            continue;
        clbNastupiste->Pridat(QStringLiteral("(") + TextCele(static_cast<std::int32_t>(k) + 1) +
                              QStringLiteral(") ") + TextReal(n->Zacatek) + QStringLiteral(" - ") +
                              TextReal(n->Konec));
    }
}

void TStaniceForm::ZobrazitNavestidla(bool paStranaL) {
    // The side flag and the track array have to name the same side. The callback gives the buttons
    // of both sides one common handler.
    Strany.Zobrazit(this, paStranaL, paStranaL ? Stanice->KolejeL : Stanice->KolejeS,
                    [this](TBitmapoveTlacitko* t) { NavestidloClick(t); });
}

// The button's Tag is enough to find its signal among the tracks of both sides, so the handler
// need not know which side was clicked. The signal stays in the station and is edited in place;
// its present mark goes along as the second argument.
void TStaniceForm::NavestidloClick(TBitmapoveTlacitko* Sender) {
    TKryjiciDopravnu* n = TObrazekStran::NavestidloTlacitka(Sender->Tag, Stanice->KolejeL, Stanice->KolejeS);
    KryjiciDopravnuForm->UpravitNavestidlo(n, Text(n->Oznaceni));
}

void TStaniceForm::FormShow() {
    ledNazev->setFocus(Qt::OtherFocusReason);
}

// Runs each time the window is shown, so every opening starts in the name field, wherever the
// focus was left the last time.
void TStaniceForm::showEvent(QShowEvent* paUdalost) {
    TFormular::showEvent(paUdalost);
    FormShow();
}

void TStaniceForm::btnOkClick() {
    Stanice->Nazev = Std(ledNazev->text());
    double poloha = 0;
    // The number is parsed into a local first, so a text that is not a number leaves the station's
    // position as it was and only brings up a message. The name has been stored by then.
    if (TextNaReal(Std(ledPoloha->text()), poloha))
        Stanice->Poloha = poloha;
    else
        Hlaseni.Zprava(HodnotaNeniPlatna(ledPoloha->text()));
}

// Creates a track in three dialogs: the S end, the L end, then the track itself with its number.
// Until PridatKolej takes it, the track belongs to this method, so leaving the third dialog
// without OK frees the track together with both ends.
void TStaniceForm::btnPridatKolejClick() {
    auto konecL = std::make_unique<TUkoncujiciKolej>();
    auto konecS = std::make_unique<TUkoncujiciKolej>();
    // Whatever these two dialogs end with, the ends keep what they hold.
    UkoncujiciKolejForm->UpravitUkonceni(konecS.get(), QStringLiteral("S-návěstidlo"));
    UkoncujiciKolejForm->UpravitUkonceni(konecL.get(), QStringLiteral("L-návěstidlo"));
    // The constructor takes over both ends, L before S, although the user is asked for S first.
    // Both have the same type, so the compiler would not notice a swap.
    auto kolej = std::make_unique<TStanicniKolej>(std::move(konecL), std::move(konecS));
    // The number offered in the dialog; after OK it holds the one typed.
    std::int32_t cislo = 0;
    if (StanicniKolejForm->UpravitKolej(kolej.get(), cislo) != TVysledek::Ok)
        return;
    // A number that is taken raises here and the new track is freed.
    Stanice->PridatKolej(kolej, cislo);
    ZobrazitKoleje();
}

void TStaniceForm::btnOdebratKolejClick() {
    const int i = clbKoleje->Vybrana();
    if (i < 0)
        return;
    // The number comes from the row text, as the row index differs from it once a slot is empty.
    Stanice->OdebratKolej(CisloZPolozky(clbKoleje->Text(i)));
    ZobrazitKoleje();
}

void TStaniceForm::btnUpravitKolejClick() {
    const int i = clbKoleje->Vybrana();
    if (i < 0)
        return;
    const std::int32_t n = CisloZPolozky(clbKoleje->Text(i));
    // Also catches the -1 of a row text that could not be read, before the number is used as an
    // index.
    if (!Stanice->ExistujeKolej(n))
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", n));
    // A copy, because UpravitKolej writes the typed number into it; n keeps the real one for the
    // comparison below.
    std::int32_t cislo = n;
    const TVysledek v = StanicniKolejForm->UpravitKolej(Stanice->Koleje[static_cast<size_t>(n)].get(), cislo);
    // Refilled whatever the result, since the ends can be changed inside that dialog even when it
    // is then cancelled.
    ZobrazitKoleje();
    // The track keeps its number (its rows of the speed and last-switch matrices go with the
    // number); a new number typed here is not applied, and the user is told so.
    if (v == TVysledek::Ok && cislo != n)
        Hlaseni.Zprava(
            Text(FormatZpravy("Číslo existující koleje se nemění; kolej zůstává pod číslem %i.", n)));
}

TNastupiste* TStaniceForm::NastupisteSlotu(std::int32_t paSlot) const {
    // The negative test has to stand before the cast: -1 as size_t would be a huge index. A row
    // text that cannot be read arrives here as slot -2, that is -1 less the 1 taken off by the
    // caller, and is refused.
    if (paSlot < 0 || static_cast<size_t>(paSlot) >= Stanice->Nastupiste.size() ||
        !Stanice->Nastupiste[static_cast<size_t>(paSlot)])
        throw EChyba(FormatZpravy("Nástupiště %i neexistuje!", paSlot));
    return Stanice->Nastupiste[static_cast<size_t>(paSlot)].get();
}

void TStaniceForm::btnPridatNastupisteClick() {
    auto nastupiste = std::make_unique<TNastupiste>();
    if (NastupisteForm->UpravitNastupiste(nastupiste.get()) != TVysledek::Ok)
        return;
    // The platform passes to the station here; on any result but OK it is freed with the local
    // pointer.
    Stanice->PridatNastupiste(std::move(nastupiste));
    ZobrazitNastupiste();
}

void TStaniceForm::btnOdebratNastupisteClick() {
    const int i = clbNastupiste->Vybrana();
    if (i < 0)
        return;
    // Back from the shown number to the slot: the row "(1)" stands for slot 0.
    Stanice->OdebratNastupiste(CisloZPolozky(clbNastupiste->Text(i)) - 1);
    ZobrazitNastupiste();
}

void TStaniceForm::btnUpravitNastupisteClick() {
    const int i = clbNastupiste->Vybrana();
    if (i < 0)
        return;
    NastupisteForm->UpravitNastupiste(NastupisteSlotu(CisloZPolozky(clbNastupiste->Text(i)) - 1));
    // Refilled without looking at the result; the rows are simply built again from the station.
    ZobrazitNastupiste();
}

// Joins the chosen platform to the chosen track. Both lists need a selected row, and both numbers
// are checked before anything is changed.
void TStaniceForm::btnPriraditClick() {
    const int k = clbKoleje->Vybrana(), n = clbNastupiste->Vybrana();
    if (k < 0 || n < 0) {
        Hlaseni.Zprava(QStringLiteral("Nebyla vybrána kolej současně s nástupištěm."));
        return;
    }
    const std::int32_t cislo = CisloZPolozky(clbKoleje->Text(k));
    if (!Stanice->ExistujeKolej(cislo))
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", cislo));
    TNastupiste* nastupiste = NastupisteSlotu(CisloZPolozky(clbNastupiste->Text(n)) - 1);
    // The platform still belongs to the station's own slot; the track only gets a pointer to it.
    Stanice->Koleje[static_cast<size_t>(cislo)]->PripojitNastupiste(nastupiste);
}

// Hands over the station's own matrix, not a copy. Matrix, line tracks and flag must all be of one
// side, here L; the three handlers below follow the same rule.
void TStaniceForm::btnRychlostiLClick() {
    RychlostiForm->UpravitRychlosti(Stanice->RychlostiL, Stanice->KolejeL, true, Stanice->Koleje);
}

void TStaniceForm::btnRychlostiSClick() {
    RychlostiForm->UpravitRychlosti(Stanice->RychlostiS, Stanice->KolejeS, false, Stanice->Koleje);
}

void TStaniceForm::btnVyhybkyLClick() {
    VyhybkyForm->UpravitVyhybkyStanice(Stanice->VyhybkyL, Stanice->KolejeL, true, Stanice->Koleje);
}

void TStaniceForm::btnVyhybkySClick() {
    VyhybkyForm->UpravitVyhybkyStanice(Stanice->VyhybkyS, Stanice->KolejeS, false, Stanice->Koleje);
}
