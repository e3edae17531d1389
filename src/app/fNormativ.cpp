/*
 * Fills a grid from a normative's table and shows it in a modal window; the constructor builds the
 * controls once, and each ZobrazitNormativ call resizes and refills the grid before showing it.
 */
#include "app/fNormativ.h"

#include "normative/clNormativ.h"
#include "storage/Cisla.h"

TNormativForm* NormativForm = nullptr;

namespace {
const char* const Tridy[16] = {"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                               "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV",  "XVI"};
}

// The window is 634 × 516 with its frame; the client area leaves room for a common one.
TNormativForm::TNormativForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("NormativForm"));
    setWindowTitle(QStringLiteral("NormativForm"));
    NastavitVelikost(626, 489);

    stgTabulka = VytvoritOvladac<TMrizka>(this, "stgTabulka", 16, 16, 597, 428);
    stgTabulka->NastavitSirkuSloupcu(32);
    stgTabulka->NastavitRozmer(5, 17);

    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 536, 448, 75, 25);
    btnOk->setText(QStringLiteral("&Zavřít"));
    btnOk->Vysledek = TVysledek::Ok;
    btnOk->PriKliknuti = [this] { btnOkClick(); };
}

// Needs a non-null paNormativ whose table has at least rows 0 to 16.
void TNormativForm::ZobrazitNormativ(const TNormativ* paNormativ) {
    Normativ = paNormativ;
    const auto& tabulka = paNormativ->Tabulka;
    // Row 0 sets the width of the whole grid: 4 values there give 5 columns, the first for the
    // Roman numerals.
    const int sloupcu = static_cast<int>(tabulka[0].size());
    stgTabulka->NastavitRozmer(sloupcu + 1, 17);
    for (int r = 1; r <= 16; ++r)
        stgTabulka->NastavitBunku(0, r, QString::fromLatin1(Tridy[r - 1]));
    for (int r = 0; r <= 16; ++r) {
        const auto& radek = tabulka[static_cast<size_t>(r)];
        // A shorter row stops early: 2 values under a 4-value row 0 write columns 1 and 2 only.
        // Values beyond row 0's width are not shown.
        for (int c = 1; c <= sloupcu && static_cast<size_t>(c - 1) < radek.size(); ++c)
            stgTabulka->NastavitBunku(c, r,
                                      QString::fromStdString(CeleNaText(radek[static_cast<size_t>(c - 1)])));
    }
    ShowModal();
}
