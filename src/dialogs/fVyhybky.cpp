/*
 * Shows a matrix of numbers in an editable grid and writes each edited cell straight back into the
 * caller's matrix. The two opening methods differ in how the grid is laid out; both set Polohy
 * first, which the display and the edit handler then share. The button has no values left to save,
 * and the matrix must stay alive for as long as the grid can be edited.
 */
#include "dialogs/fVyhybky.h"

#include "dialogs/Matice.h"
#include "dialogs/Pomocne.h"
#include "storage/Cisla.h"

using namespace dialogy;

TVyhybkyForm* VyhybkyForm = nullptr;

// A sizable window: the client area of a 400 × 340 frame.
TVyhybkyForm::TVyhybkyForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("VyhybkyForm"));
    setWindowTitle(QStringLiteral("Poslední výhybky"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(392, 306);
    setMinimumSize(160, 100);
    stgPolohy = VytvoritOvladac<TUpravitelnaMrizka>(this, "stgPolohy", 8, 8, 370, 257);
    stgPolohy->NastavitSirkuSloupcu(50);
    stgPolohy->PriUpraveBunky = [this](int c, int r, const QString& t) { stgPolohySetEditText(c, r, t); };
    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 303, 272, 75, 25);
    btnOk->setText(QStringLiteral("&Uložit a zavřít"));
    btnOk->setDefault(true);
    btnOk->Vysledek = TVysledek::Ok;
}

TVysledek TVyhybkyForm::UpravitVyhybkyStanice(Double2DArray& paPolohy, const TTratovaKolejArray& paKoleje,
                                              bool paStranaL, const TStanicniKolejArray& paStanicniKoleje) {
    Polohy = &paPolohy;
    setWindowTitle(paStranaL ? QStringLiteral("Poslední výhybky (L)")
                             : QStringLiteral("Poslední výhybky (S)"));
    PripravitMrizkuStanice(*stgPolohy, paKoleje, paStranaL, paStanicniKoleje);
    return Zobrazit();
}

TVysledek TVyhybkyForm::UpravitVyhybkyOdbocky(Double2DArray& paPolohy, const TTratovaKolejArray& paKolejeL,
                                              const TTratovaKolejArray& paKolejeS) {
    Polohy = &paPolohy;
    setWindowTitle(QStringLiteral("Poslední výhybky"));
    PripravitMrizkuOdbocky(*stgPolohy, paKolejeL, paKolejeS);
    return Zobrazit();
}

// Needs Polohy set and the grid laid out by the opening method, because ZobrazitHodnoty
// dereferences the pointer without a check.
TVysledek TVyhybkyForm::Zobrazit() {
    ZobrazitHodnoty();
    return ShowModal();
}

void TVyhybkyForm::ZobrazitHodnoty() {
    ZobrazitMatici(*stgPolohy, *Polohy, [](double v) { return TextReal(v); });
}

void TVyhybkyForm::stgPolohySetEditText(int ACol, int ARow, const QString& Value) {
    if (!Polohy)
        return;
    double& prvek = PrvekMatice(*Polohy, ACol, ARow);
    double v = 0;
    // Text that TextNaReal rejects overwrites the earlier number with 0 instead of keeping it.
    prvek = TextNaReal(Std(Value), v) ? v : 0.0;
}

void TVyhybkyForm::resizeEvent(QResizeEvent* paUdalost) {
    TFormular::resizeEvent(paUdalost);
    // Both pointers start as null, so a resize that arrives before the constructor has made the
    // children is ignored.
    if (!stgPolohy || !btnOk)
        return;
    // The grid follows the window's edges, the button keeps to the bottom right corner.
    stgPolohy->setGeometry(8, 8, width() - 22, height() - 49);
    // The offsets repeat the constructor's layout: at 392 × 306 the button lands at 392 - 89 = 303
    // and 306 - 34 = 272, and the grid measures 370 × 257.
    btnOk->move(width() - 89, height() - 34);
}
