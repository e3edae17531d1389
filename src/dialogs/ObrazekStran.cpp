#include "dialogs/ObrazekStran.h"

#include "dialogs/Pomocne.h"
#include "model/clChyba.h"

#include <algorithm>

using namespace dialogy;

void TObrazekStran::Zobrazit(QWidget* paOkno, bool paStranaL, const TTratovaKolejArray& paKoleje,
                             const std::function<void(TBitmapoveTlacitko*)>& paKlik) {
    const int s = Strana(paStranaL);
    Cary[s].clear();
    Tlacitka[s].clear();
    Popisky[s].clear();
    const QString strana = paStranaL ? QStringLiteral("L") : QStringLiteral("S");
    const QString znak = paStranaL ? QStringLiteral("images/L.bmp") : QStringLiteral("images/S.bmp");
    // The numbers of the buttons tell the sides apart, so a side shows at most 100 tracks.
    const size_t pocet = std::min(paKoleje.size(), static_cast<size_t>(ZnackaStranyS));
    for (size_t i = 0; i < pocet; ++i) {
        const int k = static_cast<int>(i);
        const int y = 16 * k;
        const QString cislo = TextCele(k);

        auto cara = std::make_unique<TCara>(paOkno);
        cara->setObjectName(QStringLiteral("shpKolej") + strana + cislo);
        cara->setGeometry(paStranaL ? 8 : 400, 120 + y, 9, 1);

        auto tlacitko = std::make_unique<TBitmapoveTlacitko>(paOkno);
        tlacitko->setObjectName(QStringLiteral("bbnNavestidlo") + strana + cislo);
        tlacitko->setGeometry(paStranaL ? 19 : 364, (paStranaL ? 120 : 112) + y, 35, 12);
        tlacitko->NacistZnak(znak);
        tlacitko->Tag = paStranaL ? k : ZnackaStranyS + k;
        TBitmapoveTlacitko* t = tlacitko.get();
        tlacitko->PriKliknuti = [paKlik, t] { paKlik(t); };

        auto popisek = std::make_unique<QLabel>(paOkno);
        popisek->setObjectName(QStringLiteral("lblNavestidlo") + strana + cislo);
        popisek->setGeometry(paStranaL ? 54 : 349, (paStranaL ? 118 : 110) + y, 12, 13);
        const TTratovaKolej* kolej = paKoleje[i];
        popisek->setText(Text((paStranaL ? kolej->NavestidloL : kolej->NavestidloS)->Oznaceni));

        for (QWidget* w : {static_cast<QWidget*>(cara.get()), static_cast<QWidget*>(tlacitko.get()),
                           static_cast<QWidget*>(popisek.get())})
            w->show();
        Cary[s].push_back(std::move(cara));
        Tlacitka[s].push_back(std::move(tlacitko));
        Popisky[s].push_back(std::move(popisek));
    }
}

TKryjiciDopravnu* TObrazekStran::NavestidloTlacitka(int paTag, const TTratovaKolejArray& paKolejeL,
                                                    const TTratovaKolejArray& paKolejeS) {
    const bool stranaL = paTag < TObrazekStran::ZnackaStranyS;
    const TTratovaKolejArray& koleje = stranaL ? paKolejeL : paKolejeS;
    const int i = stranaL ? paTag : paTag - TObrazekStran::ZnackaStranyS;
    // The tracks may have changed since the picture was made; a stale button opens nothing.
    if (i < 0 || static_cast<size_t>(i) >= koleje.size())
        throw EChyba("Index mimo rozsah!");
    TTratovaKolej* k = koleje[static_cast<size_t>(i)];
    return (stranaL ? k->NavestidloL : k->NavestidloS).get();
}
