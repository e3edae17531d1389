/*
 * Builds and fills the window in which a block post without branching is edited. Upravit stores
 * the post, copies name and position into the fields, lets ZobrazitObrazek draw the signals and
 * platforms, and runs the window modally. Signal buttons pass through UpravitNavestidlo to the
 * separate signal dialog, which writes straight into the model, while the name and position are
 * stored in btnOkClick. All handlers work on Dopravna_, which is null until the first Upravit.
 */
#include "dialogs/fBezRozvetveni.h"

#include "dialogs/Pomocne.h"
#include "dialogs/Znaky.h"
#include "dialogs/fKrytiDopravny.h"
#include "model/clBezRozvetveni.h"
#include "model/clChyba.h"

using namespace dialogy;

namespace {

QLabel* PopisekKoleje(QWidget* paRodic, const char* paJmeno, int x, int y, int w, int h) {
    QLabel* l = Popisek(paRodic, paJmeno, x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Finds the signal of a track counted from 1: track 1 is element 0. A number below 1 or above the
// side's track count throws EChyba, so with one track on the side, 2 is refused. The track keeps
// ownership of the returned signal.
TKryjiciDopravnu* NavestidloKoleje(const TBezRozvetveni& paDopravna, bool paStranaL, int paKolej) {
    const TTratovaKolejArray& strana = paStranaL ? paDopravna.KolejeL : paDopravna.KolejeS;
    if (paKolej < 1 || static_cast<size_t>(paKolej) > strana.size())
        throw EChyba(FormatZpravy("Kolej %i neexistuje!", paKolej));
    const TTratovaKolej* k = strana[static_cast<size_t>(paKolej - 1)];
    return (paStranaL ? k->NavestidloL : k->NavestidloS).get();
}

} // namespace

TBezRozvetveniForm::TBezRozvetveniForm(QWidget* paVlastnik, const char* paJmeno,
                                       const QString& paNadpisSkupiny)
    : TFormularSNastupisti(paVlastnik) {
    setObjectName(QString::fromLatin1(paJmeno));
    NastavitVelikost(417, 465);

    GroupBox1 = Skupina(this, "GroupBox1", paNadpisSkupiny, 8, 8, 401, 65);
    ledNazev = PoleNahore(GroupBox1, "ledNazev", QStringLiteral("&Název"), 16, 32, 281, 21);
    ledPoloha = PoleNahore(GroupBox1, "ledPoloha", QStringLiteral("&Poloha"), 304, 32, 81, 21);

    // Each track has its S signal above its line and its L signal below: for track 1 the line is
    // at 152, with S at 134 and L at 158.
    shpKolej1 = VytvoritOvladac<TCara>(this, "shpKolej1", 8, 152, 401, 1);
    imgNastupiste1 = VytvoritOvladac<TBitmapa>(this, "imgNastupiste1", 128, 128, 161, 17);
    lblNast1Zacatek = PopisekKoleje(this, "lblNast1Zacatek", 96, 104, 49, 17);
    lblNast1Konec = PopisekKoleje(this, "lblNast1Konec", 272, 104, 49, 17);
    chbOdpojit1 = Zaskrtavatko(this, "chbOdpojit1", QStringLiteral("&Odpojit"), 176, 104, 57, 17);
    lblNav1L = PopisekKoleje(this, "lblNav1L", PopisekL, 158, 13, 13);
    bbnNav1L = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNav1L", TlacitkoL, 158, 35, 12);
    lblNav1S = PopisekKoleje(this, "lblNav1S", PopisekS, 134, 13, 13);
    bbnNav1S = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNav1S", TlacitkoS, 134, 35, 12);

    shpKolej2 = VytvoritOvladac<TCara>(this, "shpKolej2", 8, 176, 401, 1);
    imgNastupiste2 = VytvoritOvladac<TBitmapa>(this, "imgNastupiste2", 128, 184, 161, 17);
    lblNast2Zacatek = PopisekKoleje(this, "lblNast2Zacatek", 96, 208, 49, 17);
    lblNast2Konec = PopisekKoleje(this, "lblNast2Konec", 272, 208, 49, 17);
    chbOdpojit2 = Zaskrtavatko(this, "chbOdpojit2", QStringLiteral("O&dpojit"), 176, 208, 57, 17);
    lblNav2L = PopisekKoleje(this, "lblNav2L", PopisekL, 182, 13, 13);
    bbnNav2L = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNav2L", TlacitkoL, 182, 35, 12);
    lblNav2S = PopisekKoleje(this, "lblNav2S", PopisekS, 158, 13, 13);
    bbnNav2S = VytvoritOvladac<TBitmapoveTlacitko>(this, "bbnNav2S", TlacitkoS, 158, 35, 12);
    chbSpolecne = Zaskrtavatko(this, "chbSpolecne", QStringLiteral("Nástupiště &společné pro obě koleje"),
                               104, 232, 201, 17);

    chbOdpojit1->setEnabled(false);
    chbOdpojit2->setEnabled(false);
    // Dopravna_ is still null here; the row function tests it before looking for a platform, so it
    // can run this early.
    ZobrazitRadekKoleje2(false);

    const RTlacitkaZavreni t = TlacitkaZavreni(this, QStringLiteral("&Uložit a zavřít"),
                                               QStringLiteral("&Cancel"), 256, 336, 432, 75);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;

    btnOk->PriKliknuti = [this] { btnOkClick(); };
    imgNastupiste1->PriKliknuti = [this] { imgNastupiste1Click(); };
    imgNastupiste2->PriKliknuti = [this] { imgNastupiste2Click(); };
    bbnNav1L->PriKliknuti = [this] { bbnNav1LClick(); };
    bbnNav1S->PriKliknuti = [this] { bbnNav1SClick(); };
    bbnNav2L->PriKliknuti = [this] { bbnNav2LClick(); };
    bbnNav2S->PriKliknuti = [this] { bbnNav2SClick(); };
}

// Gives the base class the platforms of the current post; valid only once Upravit has set
// Dopravna_.
TNastupisteKoleji& TBezRozvetveniForm::Nastupiste() {
    return Dopravna_->Nastupiste;
}

TVysledek TBezRozvetveniForm::Upravit(TBezRozvetveni* paDopravna) {
    // Must come first, because ZobrazitObrazek and the click handlers read the post from here.
    Dopravna_ = paDopravna;
    ledNazev->setText(Text(paDopravna->Nazev));
    ledPoloha->setText(TextReal(paDopravna->Poloha));
    // The window can be opened repeatedly, and a tick left from an earlier opening would carry
    // over to this post.
    chbOdpojit1->setChecked(false);
    chbOdpojit2->setChecked(false);
    ZobrazitObrazek();
    return ShowModal();
}

// A null platform means an empty place: the start and end texts are cleared, the empty picture is
// loaded, and the detach box is hidden and disabled together.
void TBezRozvetveniForm::ZobrazitNastupisteKoleje(TNastupiste* paNastupiste, QLabel* paPopisZacatek,
                                                  QCheckBox* paOdpojit, TBitmapa* paObrazek,
                                                  QLabel* paPopisKonec) {
    if (paNastupiste) {
        paPopisZacatek->setText(TextReal(paNastupiste->Zacatek));
        paPopisKonec->setText(TextReal(paNastupiste->Konec));
        paObrazek->NacistSoubor(QStringLiteral("images/nastH.bmp"));
        paOdpojit->setVisible(true);
        paOdpojit->setEnabled(true);
    } else {
        paPopisZacatek->clear();
        paPopisKonec->clear();
        paObrazek->NacistSoubor(QStringLiteral("images/nastHIn.bmp"));
        paOdpojit->setEnabled(false);
        paOdpojit->setVisible(false);
    }
}

void TBezRozvetveniForm::ZobrazitRadekKoleje2(bool paZobrazit) {
    Kolej2_ = paZobrazit;
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(shpKolej2), static_cast<QWidget*>(imgNastupiste2),
          static_cast<QWidget*>(lblNast2Zacatek), static_cast<QWidget*>(lblNast2Konec),
          static_cast<QWidget*>(lblNav2L), static_cast<QWidget*>(bbnNav2L), static_cast<QWidget*>(lblNav2S),
          static_cast<QWidget*>(bbnNav2S), static_cast<QWidget*>(chbSpolecne)})
        w->setVisible(paZobrazit);
    // The detach box belongs to the row only while track 2 has a platform.
    chbOdpojit2->setVisible(paZobrazit && Dopravna_ && Dopravna_->Nastupiste[2]);
}

// Redraws everything from the model and can be called repeatedly. Dopravna_ must be set, and every
// track shown must have its signal, since the designations are read without a null test.
void TBezRozvetveniForm::ZobrazitObrazek() {
    const TBezRozvetveni& d = *Dopravna_;
    // Back to the places as drawn, because an earlier call may have left the two sides changed
    // over. Only x changes; y keeps each control in its track's row.
    for (QLabel* l : {lblNav1L, lblNav2L})
        l->move(PopisekL, l->y());
    for (QLabel* l : {lblNav1S, lblNav2S})
        l->move(PopisekS, l->y());
    for (TBitmapoveTlacitko* b : {bbnNav1L, bbnNav2L})
        b->move(TlacitkoL, b->y());
    for (TBitmapoveTlacitko* b : {bbnNav1S, bbnNav2S})
        b->move(TlacitkoS, b->y());
    bbnNav2L->NastavitZnak(BitmapaSPozadim(ZnakNavestidla(true)), QStringLiteral("L"));
    bbnNav2S->NastavitZnak(BitmapaSPozadim(ZnakNavestidla(false)), QStringLiteral("S"));

    // Signals need a track on both sides. With one L track and no S track, both buttons turn grey
    // and cannot be clicked, so NavestidloKoleje is not asked for a missing track.
    if (d.KolejeL.empty() || d.KolejeS.empty()) {
        bbnNav1L->NacistZnak(QStringLiteral("images/Lin.bmp"));
        bbnNav1S->NacistZnak(QStringLiteral("images/Sin.bmp"));
        bbnNav1L->setEnabled(false);
        bbnNav1S->setEnabled(false);
        lblNav1L->clear();
        lblNav1S->clear();
        ZobrazitKolej(1);
    } else {
        const TKryjiciDopravnu* l = d.KolejeL[0]->NavestidloL.get();
        const TKryjiciDopravnu* s = d.KolejeS[0]->NavestidloS.get();
        lblNav1L->setText(Text(l->Oznaceni));
        lblNav1S->setText(Text(s->Oznaceni));
        bbnNav1L->NastavitZnak(BitmapaSPozadim(ZnakNavestidla(true)), QStringLiteral("L"));
        bbnNav1S->NastavitZnak(BitmapaSPozadim(ZnakNavestidla(false)), QStringLiteral("S"));
        bbnNav1L->setEnabled(true);
        bbnNav1S->setEnabled(true);
        ZobrazitKolej(1);
        // The first track's signals decide for both rows; equal positions stay as drawn. The L
        // button goes from 60 to 299 and its label from 96 to 335, the S button from 321 to 82 and
        // its label from 304 to 65. Both rows must move together: bbnNav1L and bbnNav2S share y
        // 158, and an L button at 299, 35 wide, would cover an S button left at 321.
        if (l->Poloha > s->Poloha) {
            for (QLabel* p : {lblNav1L, lblNav2L})
                p->move(PopisekL + Prehozeni, p->y());
            for (QLabel* p : {lblNav1S, lblNav2S})
                p->move(PopisekS - Prehozeni, p->y());
            for (TBitmapoveTlacitko* b : {bbnNav1L, bbnNav2L})
                b->move(TlacitkoL + Prehozeni, b->y());
            for (TBitmapoveTlacitko* b : {bbnNav1S, bbnNav2S})
                b->move(TlacitkoS - Prehozeni, b->y());
        }
    }

    // Track 2 counts only when both sides have it; two L tracks against one S track leave the row
    // hidden.
    if (d.KolejeL.size() >= 2 && d.KolejeS.size() >= 2) {
        lblNav2L->setText(Text(d.KolejeL[1]->NavestidloL->Oznaceni));
        lblNav2S->setText(Text(d.KolejeS[1]->NavestidloS->Oznaceni));
        ZobrazitKolej(2);
        // Called after the track's platform is drawn, so that the row function has the last word
        // on whether the detach box shows.
        ZobrazitRadekKoleje2(true);
    } else {
        lblNav2L->clear();
        lblNav2S->clear();
        ZobrazitRadekKoleje2(false);
    }
}

// The fields are stored before the detaching; if storing them throws, no platform is detached.
void TBezRozvetveniForm::btnOkClick() {
    UlozitNazevAPolohu(Dopravna_->Nazev, Dopravna_->Poloha);
    Odpojit();
}

// The signal's current designation serves as the caption. KryjiciDopravnuForm must already exist,
// as its pointer starts null.
void TBezRozvetveniForm::UpravitNavestidlo(bool paStranaL, int paKolej) {
    TKryjiciDopravnu* n = NavestidloKoleje(*Dopravna_, paStranaL, paKolej);
    KryjiciDopravnuForm->UpravitNavestidlo(n, Text(n->Oznaceni));
}

void TBezRozvetveniForm::bbnNav1LClick() {
    UpravitNavestidlo(true, 1);
}
void TBezRozvetveniForm::bbnNav1SClick() {
    UpravitNavestidlo(false, 1);
}
void TBezRozvetveniForm::bbnNav2LClick() {
    UpravitNavestidlo(true, 2);
}
void TBezRozvetveniForm::bbnNav2SClick() {
    UpravitNavestidlo(false, 2);
}
