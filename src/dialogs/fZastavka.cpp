/*
 * Edits one halt in a dialog that draws its platforms beside one or two track lines.
 * UpravitZastavku stores the halt and whether there is a second track, refreshes the controls and
 * runs the dialog modally. The inherited platform code reaches this state through the overrides
 * Nastupiste and ZobrazenaKolej2. The form object outlives a single opening, so whatever depends
 * on the halt has to be set again each time.
 */
#include "dialogs/fZastavka.h"

#include "dialogs/Pomocne.h"
#include "model/clZastavka.h"

using namespace dialogy;

TZastavkaForm* ZastavkaForm = nullptr;

TZastavkaForm::TZastavkaForm(QWidget* paVlastnik) : TFormularSNastupisti(paVlastnik) {
    setObjectName(QStringLiteral("ZastavkaForm"));
    setWindowTitle(QStringLiteral("Zastávka"));
    NastavitVelikost(217, 361);

    ledNazev = PoleNahore(this, "ledNazev", QStringLiteral("&Název"), 8, 24, 145, 21);
    ledPoloha = PoleNahore(this, "ledPoloha", QStringLiteral("&Poloha"), 160, 24, 49, 21);

    shpKolej1 = VytvoritOvladac<TCara>(this, "shpKolej1", 112, 78, 1, 179);
    imgNastupiste1 = VytvoritOvladac<TBitmapa>(this, "imgNastupiste1", 120, 88, 17, 161);
    lblNast1Zacatek = Popisek(this, "lblNast1Zacatek", 120, 64, 49, 17);
    lblNast1Konec = Popisek(this, "lblNast1Konec", 120, 256, 49, 17);
    chbOdpojit1 = Zaskrtavatko(this, "chbOdpojit1", QStringLiteral("&Odpojit"), 144, 160, 57, 17);

    shpKolej2 = VytvoritOvladac<TCara>(this, "shpKolej2", 104, 78, 1, 179);
    imgNastupiste2 = VytvoritOvladac<TBitmapa>(this, "imgNastupiste2", 80, 88, 17, 161);
    lblNast2Zacatek = Popisek(this, "lblNast2Zacatek", 48, 64, 49, 17);
    lblNast2Konec = Popisek(this, "lblNast2Konec", 48, 256, 49, 17);
    chbOdpojit2 = Zaskrtavatko(this, "chbOdpojit2", QStringLiteral("O&dpojit"), 16, 160, 57, 17);
    chbSpolecne = Zaskrtavatko(this, "chbSpolecne", QStringLiteral("Nástupiště &společné pro obě koleje"), 8,
                               280, 201, 17);
    // The start of track 2's platform is written flush right, against its picture.
    lblNast2Zacatek->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblNast2Konec->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // A detach box is enabled by ZobrazitNastupisteKoleje only once there is a platform to detach.
    chbOdpojit1->setEnabled(false);
    chbOdpojit2->setEnabled(false);
    // The casts give the braced list a single element type; with the mixed pointer types the loop
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(shpKolej2), static_cast<QWidget*>(imgNastupiste2),
                       static_cast<QWidget*>(lblNast2Zacatek), static_cast<QWidget*>(lblNast2Konec),
                       static_cast<QWidget*>(chbOdpojit2), static_cast<QWidget*>(chbSpolecne)})
        w->setVisible(false);

    const RTlacitkaZavreni t =
        TlacitkaZavreni(this, QStringLiteral("&Uložit"), QStringLiteral("&Zrušit"), 80, 144, 320, 57);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;
    btnOk->PriKliknuti = [this] { btnOkClick(); };
    imgNastupiste1->PriKliknuti = [this] { imgNastupiste1Click(); };
    imgNastupiste2->PriKliknuti = [this] { imgNastupiste2Click(); };
}

// Dereferences Zastavka, so the inherited code may call it only after UpravitZastavku has set the
// halt.
TNastupisteKoleji& TZastavkaForm::Nastupiste() {
    return Zastavka->Nastupiste;
}

TVysledek TZastavkaForm::UpravitZastavku(TZastavka* paZastavka, int paPocetKoleji) {
    Zastavka = paZastavka;
    // With a count of 1 the second line, its platform picture, labels and detach box are hidden,
    // and so is the box for a shared platform, which makes sense only with two tracks.
    Kolej2_ = paPocetKoleji > 1;
    for (QWidget* w : {static_cast<QWidget*>(shpKolej2), static_cast<QWidget*>(imgNastupiste2),
                       static_cast<QWidget*>(lblNast2Zacatek), static_cast<QWidget*>(lblNast2Konec),
                       static_cast<QWidget*>(chbOdpojit2), static_cast<QWidget*>(chbSpolecne)})
        w->setVisible(Kolej2_);
    ledNazev->setText(Text(paZastavka->Nazev));
    ledPoloha->setText(TextReal(paZastavka->Poloha));
    // Ticks left from an earlier opening are cleared; otherwise saving could detach a platform of
    // a different halt.
    chbOdpojit1->setChecked(false);
    chbOdpojit2->setChecked(false);
    // Comes after Zastavka and Kolej2_ are set, since the inherited code can ask for both through
    // the overrides.
    ZobrazitKolej(1);
    ZobrazitKolej(2);
    return ShowModal();
}

// One routine serves both tracks, with the controls of the track passed in. A null paNastupiste
// means there is no platform: the labels are emptied, the other picture is loaded and the detach
// box is disabled.
void TZastavkaForm::ZobrazitNastupisteKoleje(TNastupiste* paNastupiste, QLabel* paPopisZacatek,
                                             QCheckBox* paOdpojit, TBitmapa* paObrazek,
                                             QLabel* paPopisKonec) {
    if (paNastupiste) {
        paPopisZacatek->setText(TextReal(paNastupiste->Zacatek));
        paPopisKonec->setText(TextReal(paNastupiste->Konec));
        paObrazek->NacistSoubor(QStringLiteral("images/nast.bmp"));
        paOdpojit->setEnabled(true);
    } else {
        paPopisZacatek->clear();
        paPopisKonec->clear();
        paObrazek->NacistSoubor(QStringLiteral("images/nastIn.bmp"));
        paOdpojit->setEnabled(false);
    }
}

void TZastavkaForm::FormShow() {
    ledNazev->setFocus(Qt::OtherFocusReason);
}

// Qt sends this event whenever the window is shown, so each opening starts in the name field and
// not in the control used last.
void TZastavkaForm::showEvent(QShowEvent* paUdalost) {
    TFormularSNastupisti::showEvent(paUdalost);
    FormShow();
}

// Detaching comes last, so an exception while the name and position are being stored leaves the
// platforms attached.
void TZastavkaForm::btnOkClick() {
    UlozitNazevAPolohu(Zastavka->Nazev, Zastavka->Poloha);
    Odpojit();
}
