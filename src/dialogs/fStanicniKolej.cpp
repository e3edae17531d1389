/*
 * Shows one station track with its two ends and its platform, and lets the user choose its number.
 * UpravitKolej loads the track into the reused controls, runs the window and reads the number only
 * after OK. The ends are edited through UkoncujiciKolejForm directly in the track, while the
 * platform is detached in btnOkClick, so that waits for the save button.
 */
#include "dialogs/fStanicniKolej.h"

#include "dialogs/Pomocne.h"
#include "dialogs/Znaky.h"
#include "dialogs/fUkonceniKoleje.h"
#include "model/clChyba.h"
#include "model/clStanicniKolej.h"

using namespace dialogy;

TStanicniKolejForm* StanicniKolejForm = nullptr;

namespace {
// Position and mark of an end: position 12,5 and mark S1 give "12,5 (S1)".
QString PopisKonce(const TUkoncujiciKolej& paKonec) {
    return TextReal(paKonec.Poloha) + QStringLiteral(" (") + Text(paKonec.Oznaceni) + QStringLiteral(")");
}
} // namespace

TStanicniKolejForm::TStanicniKolejForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("StanicniKolejForm"));
    setWindowTitle(QStringLiteral("Staniční kolej"));
    NastavitVelikost(153, 353);

    ledCislo = PoleNahore(this, "ledCislo", QStringLiteral("Čí&slo koleje"), 16, 24, 121, 21);
    bbnNavS = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNavS", 25, 51, 12, 35);
    bbnNavS->NastavitZnak(BitmapaSPozadim(ZnakNavestidlaSvisle(false)), QStringLiteral("S"));
    bbnNavS->PriKliknuti = [this] { bbnNavSClick(); };
    lblNavS = Popisek(this, "lblNavS", 40, 64, 97, 17);
    shpKolej = VytvoritOvladac<TCara>(this, "shpKolej", 24, 86, 1, 179);
    imgNastupiste = VytvoritOvladac<TBitmapa>(this, "imgNastupiste", 32, 96, 17, 161);
    lblNastZacatek = Popisek(this, "lblNastZacatek", 56, 96, 49, 17);
    chbOdpojit = Zaskrtavatko(this, "chbOdpojit", QStringLiteral("&Odpojit"), 56, 136, 57, 17);
    // Stays off until UpravitKolej loads a track that has a platform.
    chbOdpojit->setEnabled(false);
    lblNastKonec = Popisek(this, "lblNastKonec", 56, 240, 49, 17);
    lblNavL = Popisek(this, "lblNavL", 40, 272, 97, 17);
    bbnNavL = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNavL", 12, 266, 12, 35);
    bbnNavL->NastavitZnak(BitmapaSPozadim(ZnakNavestidlaSvisle(true)), QStringLiteral("L"));
    bbnNavL->PriKliknuti = [this] { bbnNavLClick(); };

    const RTlacitkaZavreni t =
        TlacitkaZavreni(this, QStringLiteral("&Uložit"), QStringLiteral("&Zrušit"), 16, 80, 312, 57);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;
    btnOk->PriKliknuti = [this] { btnOkClick(); };
}

// Needs Kolej set and both its ends present, as they are dereferenced without a test.
void TStanicniKolejForm::ZobrazitKonce() {
    lblNavS->setText(PopisKonce(*Kolej->UkonceniS));
    lblNavL->setText(PopisKonce(*Kolej->UkonceniL));
}

// Fills every control on both branches, because the form is used again and would otherwise still
// show the platform of the track opened before.
TVysledek TStanicniKolejForm::UpravitKolej(TStanicniKolej* paKolej, std::int32_t& paCislo) {
    Kolej = paKolej;
    ZobrazitKonce();
    if (const TNastupiste* n = paKolej->Nastupiste) {
        imgNastupiste->NacistSoubor(QStringLiteral("images/nast.bmp"));
        lblNastZacatek->setText(TextReal(n->Zacatek));
        lblNastKonec->setText(TextReal(n->Konec));
        chbOdpojit->setEnabled(true);
    } else {
        imgNastupiste->NacistSoubor(QStringLiteral("images/nastIn.bmp"));
        lblNastZacatek->clear();
        lblNastKonec->clear();
        chbOdpojit->setEnabled(false);
    }
    // A tick left from the last opening would detach the platform of this track on save.
    chbOdpojit->setChecked(false);
    ledCislo->setText(TextCele(paCislo));

    const TVysledek vysledek = ShowModal();
    if (vysledek == TVysledek::Ok) {
        const std::int32_t cislo = CistCele(ledCislo->text(), "Číslo koleje");
        // Both bounds are allowed: 0 and 65535 pass, -1 and 65536 throw. The caller's number is
        // assigned only after this test, so it is untouched when the test fails.
        if (cislo < 0 || cislo > NejvyssiCislo)
            throw EChyba(FormatZpravy("Číslo koleje %i je mimo rozsah 0 až %i.", cislo, NejvyssiCislo));
        paCislo = cislo;
    }
    return vysledek;
}

void TStanicniKolejForm::FormShow() {
    ledCislo->setFocus(Qt::OtherFocusReason);
}

void TStanicniKolejForm::showEvent(QShowEvent* paUdalost) {
    TFormular::showEvent(paUdalost);
    FormShow();
}

// Detaching with no platform is kept out by the disabled, unticked box.
void TStanicniKolejForm::btnOkClick() {
    if (chbOdpojit->isChecked())
        Kolej->OdpojitNastupiste();
}

void TStanicniKolejForm::bbnNavSClick() {
    // The end is edited in place, so only the label has to be refreshed. The text passed is a
    // caption and does not choose the end; the pointer does.
    if (UkoncujiciKolejForm->UpravitUkonceni(Kolej->UkonceniS.get(), QStringLiteral("Návěstidlo Sx")) ==
        TVysledek::Ok)
        ZobrazitKonce();
}

void TStanicniKolejForm::bbnNavLClick() {
    if (UkoncujiciKolejForm->UpravitUkonceni(Kolej->UkonceniL.get(), QStringLiteral("Návěstidlo Lx")) ==
        TVysledek::Ok)
        ZobrazitKonce();
}
