/*
 * Asks for one track number in a modal window that is reused for every question. The two public
 * entry points record whether a station or a section is asked about, show its name and pass the
 * offered number on to the shared Zadat. OK then checks the typed number against that same object
 * and closes the window only when it is accepted.
 */
#include "app/fCisloKoleje.h"

#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "platform/clHlaseni.h"
#include "storage/Cisla.h"

#include <algorithm>

TCisloKolejeForm* CisloKolejeForm = nullptr;

// The window is 161 × 132 with its frame; the client area leaves room for a common one.
TCisloKolejeForm::TCisloKolejeForm(QWidget* paVlastnik) : TFormular(paVlastnik) {
    setObjectName(QStringLiteral("CisloKolejeForm"));
    NastavitVelikost(153, 105);

    // Height 0 and hidden for now; UkazatMisto gives the label its real size before each question.
    lblMisto = VytvoritOvladac<QLabel>(this, "lblMisto", 8, 6, 137, 0);
    lblMisto->setWordWrap(true);
    lblMisto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMisto->hide();

    ledCisloKoleje = VytvoritOvladac<TPopsanePole>(this, "ledCisloKoleje", 16, 32, 121, 21);
    ledCisloKoleje->NastavitPopisek(QStringLiteral("Číslo koleje"), TPopsanePole::TPolohaPopisku::Nahore);

    btnOk = VytvoritOvladac<TTlacitko>(this, "btnOk", 16, 64, 57, 25);
    btnOk->setText(QStringLiteral("&OK"));
    btnOk->setDefault(true);
    // OK has no fixed result, unlike Cancel, because btnOkClick must be able to refuse the number
    // and leave the window open.
    btnOk->PriKliknuti = [this] { btnOkClick(); };

    btnCancel = VytvoritOvladac<TTlacitko>(this, "btnCancel", 80, 64, 57, 25);
    btnCancel->setText(QStringLiteral("&Cancel"));
    btnCancel->setAutoDefault(false);
    btnCancel->Vysledek = TVysledek::Zrusit;
}

TVysledek TCisloKolejeForm::Zadat(std::int32_t paCislo) {
    // Cislo holds the offered number from the start and changes only on an accepted OK, so after
    // Cancel it still equals paCislo.
    Cislo = paCislo;
    ledCisloKoleje->setText(QString::fromStdString(CeleNaText(paCislo)));
    ledCisloKoleje->selectAll();
    ledCisloKoleje->setFocus();
    return ShowModal();
}

TVysledek TCisloKolejeForm::ZadatKolejStanice(TStanice* paStanice, std::int32_t paCislo) {
    Stanice = paStanice;
    // The other pointer must be cleared: the window is reused, and btnOkClick would otherwise find
    // two objects and test the station, whichever was asked about.
    Usek = nullptr;
    UkazatMisto(paStanice ? QStringLiteral("Stanice: ") + QString::fromStdString(paStanice->Nazev)
                          : QString());
    return Zadat(paCislo);
}

TVysledek TCisloKolejeForm::ZadatKolejUseku(TTratovyUsek* paUsek, std::int32_t paCislo) {
    Usek = paUsek;
    Stanice = nullptr;
    QString misto;
    // Both names are read through the end points, so a section lacking either one is asked about
    // without a label.
    if (paUsek && paUsek->PocatecniDopravna && paUsek->KoncovaDopravna)
        misto = QStringLiteral("Úsek: ") + QString::fromStdString(paUsek->PocatecniDopravna->Nazev) +
                QStringLiteral(" – ") + QString::fromStdString(paUsek->KoncovaDopravna->Nazev);
    UkazatMisto(misto);
    return Zadat(paCislo);
}

void TCisloKolejeForm::UkazatMisto(const QString& paMisto) {
    constexpr int Sirka = 153, Vyska = 105, Okraj = 8, NejsirsiText = 360;
    lblMisto->setText(paMisto);
    lblMisto->setVisible(!paMisto.isEmpty());
    int posun = 0, sirka = Sirka;
    if (!paMisto.isEmpty()) {
        // The label is 137 to 360 wide. A text of 200 gives 202 and a window of 218; one of 100 is
        // raised to 137, which keeps the window at 153; one of 500 is cut to 360 and wraps.
        const int sirkaTextu = std::clamp(lblMisto->fontMetrics().horizontalAdvance(paMisto) + 2,
                                          Sirka - 2 * Okraj, NejsirsiText);
        lblMisto->setGeometry(Okraj, 6, sirkaTextu, lblMisto->heightForWidth(sirkaTextu));
        sirka = sirkaTextu + 2 * Okraj;
        posun = lblMisto->height();
    }
    // Positions are computed from the base layout, not from the current one, so repeated questions
    // do not push the controls further down and an empty text restores the original size.
    ledCisloKoleje->move(16, 32 + posun);
    btnOk->move(16, 64 + posun);
    btnCancel->move(80, 64 + posun);
    NastavitVelikost(sirka, Vyska + posun);
}

void TCisloKolejeForm::btnOkClick() {
    std::int32_t cislo = 0;
    // Each refusal returns without setting a modal result, so the user can correct the entry.
    if (!TextNaCele(ledCisloKoleje->text().toStdString(), cislo)) {
        Hlaseni.Zprava(QStringLiteral("Není zadané platné číslo."));
        return;
    }
    if (Stanice) {
        if (!Stanice->ExistujeKolej(cislo)) {
            Hlaseni.Zprava(QStringLiteral("V této stanici není kolej s tímto číslem."));
            return;
        }
    } else if (Usek) {
        // A section accepts only 1 or 2, and only if it has that track. With neither object set,
        // any number that parses is accepted.
        if (!((cislo == 1 || cislo == 2) && Usek->ExistujeKolej(cislo))) {
            Hlaseni.Zprava(QStringLiteral("V tomto úseku není kolej s tímto číslem."));
            return;
        }
    }
    Cislo = cislo;
    NastavitModalniVysledek(TVysledek::Ok);
}
