/*
 * Edits a junction through one window. UpravitOdbocku stores the junction, draws the signals of
 * both sides, sizes the speed grid by the tracks and fills it, then runs modally. Grid edits and
 * the signal and switch dialogs work directly on the junction's own data; name and position are
 * copied back by btnOkClick.
 */
#include "dialogs/fOdbocka.h"

#include "dialogs/Matice.h"
#include "dialogs/Pomocne.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fVyhybky.h"
#include "model/clOdbocka.h"
#include "platform/clHlaseni.h"
#include "storage/Cisla.h"

using namespace dialogy;

TOdbockaForm* OdbockaForm = nullptr;

TOdbockaForm::TOdbockaForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("OdbockaForm"));
    NastavitVelikost(417, 465);

    GroupBox1 = Skupina(this, "GroupBox1", QStringLiteral("Odbočka"), 8, 8, 401, 65);
    ledNazev = PoleNahore(GroupBox1, "ledNazev", QStringLiteral("&Název"), 16, 32, 281, 21);
    ledPoloha = PoleNahore(GroupBox1, "ledPoloha", QStringLiteral("&Poloha"), 304, 32, 81, 21);

    GroupBox2 = Skupina(this, "GroupBox2", QStringLiteral("Rychlosti"), 72, 120, 273, 225);
    stgRychlosti = VytvoritOvladac<TUpravitelnaMrizka>(GroupBox2, "stgRychlosti", 8, 17, 257, 200);
    stgRychlosti->NastavitSirkuSloupcu(30);
    stgRychlosti->PriUpraveBunky = [this](int c, int r, const QString& t) {
        stgRychlostiSetEditText(c, r, t);
    };

    btnVyhybkyL = Tlacitko(this, "btnVyhybkyL", QStringLiteral("Poslední výhybky"), 160, 352, 97, 25);
    btnVyhybkyL->PriKliknuti = [this] { btnVyhybkyLClick(); };

    const RTlacitkaZavreni t = TlacitkaZavreni(this, QStringLiteral("&Uložit a zavřít"),
                                               QStringLiteral("&Cancel"), 256, 336, 432, 75);
    btnOk = t.Ulozit;
    btnCancel = t.Zrusit;
    btnOk->PriKliknuti = [this] { btnOkClick(); };
}

// The pointer is set first because all the drawing steps read it, and the grid is prepared before
// the speeds are put into it.
TVysledek TOdbockaForm::UpravitOdbocku(TOdbocka* paOdbocka) {
    Odbocka = paOdbocka;
    ledNazev->setText(Text(paOdbocka->Nazev));
    ledPoloha->setText(TextReal(paOdbocka->Poloha));
    ZobrazitNavestidla(true);
    ZobrazitNavestidla(false);
    PripravitMrizku();
    ZobrazitRychlosti();
    return ShowModal();
}

void TOdbockaForm::ZobrazitNavestidla(bool paStranaL) {
    Strany.Zobrazit(this, paStranaL, paStranaL ? Odbocka->KolejeL : Odbocka->KolejeS,
                    [this](TBitmapoveTlacitko* t) { NavestidloClick(t); });
}

// The button's Tag tells which side and track it stands for; the lookup turns it back into the
// signal.
void TOdbockaForm::NavestidloClick(TBitmapoveTlacitko* Sender) {
    TKryjiciDopravnu* n = TObrazekStran::NavestidloTlacitka(Sender->Tag, Odbocka->KolejeL, Odbocka->KolejeS);
    KryjiciDopravnuForm->UpravitNavestidlo(n, Text(n->Oznaceni));
}

void TOdbockaForm::PripravitMrizku() {
    PripravitMrizkuOdbocky(*stgRychlosti, Odbocka->KolejeL, Odbocka->KolejeS);
}

void TOdbockaForm::ZobrazitRychlosti() {
    ZobrazitMatici(*stgRychlosti, Odbocka->Rychlosti, [](std::int32_t v) { return TextCele(v); });
}

// Rows are entries with the L tracks first, columns are exits with the S tracks first. With two L
// tracks and one S track, column 1 is allowed in rows 1 and 2, and columns 2 and 3 in row 3. Upper
// bounds are not tested, so the cell must lie within the grid.
bool TOdbockaForm::JePovolena(int ACol, int ARow) const {
    const int nL = static_cast<int>(Odbocka->KolejeL.size()), nS = static_cast<int>(Odbocka->KolejeS.size());
    return ARow >= 1 && ACol >= 1 && ((ARow <= nL && ACol <= nS) || (ARow > nL && ACol > nS));
}

void TOdbockaForm::stgRychlostiSetEditText(int ACol, int ARow, const QString& Value) {
    if (!Odbocka)
        return;
    if (!JePovolena(ACol, ARow)) {
        Hlaseni.Zprava(QStringLiteral("Nepovolená kombinace vstupní a výstupní koleje!"));
        return;
    }
    // A reference into the junction's matrix, so the assignment below changes the speed at once.
    // Text that is not a whole number stores 0.
    std::int32_t& prvek = PrvekMatice(Odbocka->Rychlosti, ACol, ARow);
    std::int32_t v = 0;
    prvek = TextNaCele(Std(Value), v) ? v : 0;
}

void TOdbockaForm::btnVyhybkyLClick() {
    VyhybkyForm->UpravitVyhybkyOdbocky(Odbocka->Vyhybky, Odbocka->KolejeL, Odbocka->KolejeS);
}

void TOdbockaForm::btnOkClick() {
    Odbocka->Nazev = Std(ledNazev->text());
    double poloha = 0;
    // Unlike CistReal, this does not throw: a bad position brings a message and Poloha keeps its
    // value, while the name is already stored.
    if (TextNaReal(Std(ledPoloha->text()), poloha))
        Odbocka->Poloha = poloha;
    else
        Hlaseni.Zprava(HodnotaNeniPlatna(ledPoloha->text()));
}
