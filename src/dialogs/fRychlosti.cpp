/*
 * Edits a station's speed matrix in a grid that belongs to one side. UpravitRychlosti keeps a
 * pointer to the caller's matrix, prepares and fills the grid, and runs modally; each cell edit
 * then goes straight into that matrix.
 */
#include "dialogs/fRychlosti.h"

#include "dialogs/Matice.h"
#include "dialogs/Pomocne.h"
#include "storage/Cisla.h"

using namespace dialogy;

TRychlostiForm* RychlostiForm = nullptr;

TRychlostiForm::TRychlostiForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("RychlostiForm"));
    setWindowTitle(QStringLiteral("Rychlosti"));
    NastavitVelikost(417, 305);
    stgRychlosti = VytvoritOvladac<TUpravitelnaMrizka>(this, "stgRychlosti", 8, 8, 401, 257);
    stgRychlosti->NastavitSirkuSloupcu(30);
    stgRychlosti->PriUpraveBunky = [this](int c, int r, const QString& t) {
        stgRychlostiSetEditText(c, r, t);
    };
    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 336, 272, 75, 25);
    btnOk->setText(QStringLiteral("&Uložit a zavřít"));
    btnOk->setDefault(true);
    btnOk->Vysledek = TVysledek::Ok;
}

TVysledek TRychlostiForm::UpravitRychlosti(Integer2DArray& paRychlosti, const TTratovaKolejArray& paKoleje,
                                           bool paStranaL, const TStanicniKolejArray& paStanicniKoleje) {
    // Only the address is kept, so the matrix must outlive the editing. It is set before
    // ZobrazitHodnoty, which dereferences it.
    Rychlosti = &paRychlosti;
    setWindowTitle(paStranaL ? QStringLiteral("Rychlosti (L)") : QStringLiteral("Rychlosti (S)"));
    PripravitMrizkuStanice(*stgRychlosti, paKoleje, paStranaL, paStanicniKoleje);
    ZobrazitHodnoty();
    return ShowModal();
}

void TRychlostiForm::ZobrazitHodnoty() {
    ZobrazitMatici(*stgRychlosti, *Rychlosti, [](std::int32_t v) { return TextCele(v); });
}

void TRychlostiForm::stgRychlostiSetEditText(int ACol, int ARow, const QString& Value) {
    // Edits arriving before the first opening have no matrix to go to.
    if (!Rychlosti)
        return;
    std::int32_t& prvek = PrvekMatice(*Rychlosti, ACol, ARow);
    std::int32_t v = 0;
    // Text that is not a whole number stores 0.
    prvek = TextNaCele(Std(Value), v) ? v : 0;
}

void TRychlostiForm::resizeEvent(QResizeEvent* paUdalost) {
    TFormular::resizeEvent(paUdalost);
    // Skips a resize that comes while either control is still null.
    if (!stgRychlosti || !btnOk)
        return;
    // The grid follows the window's edges.
    stgRychlosti->setGeometry(8, 8, width() - 16, height() - 48);
}
