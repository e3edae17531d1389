#pragma once
// The question for one track number: a station track or a line track of a section.
#include "platform/Formular.h"
#include "platform/Ovladace.h"

#include <cstdint>

#include <QLabel>

class TStanice;
class TTratovyUsek;

class TCisloKolejeForm : public TFormular {
public:
    explicit TCisloKolejeForm(QWidget* paVlastnik = nullptr);

    // Offers paCislo for a track of paStanice / paUsek and shows the window modally; after Ok,
    // Cislo holds the accepted number.
    TVysledek ZadatKolejStanice(TStanice* paStanice, std::int32_t paCislo);
    TVysledek ZadatKolejUseku(TTratovyUsek* paUsek, std::int32_t paCislo);

    void btnOkClick();

    // The point asked about ("Stanice: …", "Úsek: … – …"), in the window itself: the narrow
    // window's caption cuts longer names.
    QLabel* lblMisto;
    TPopsanePole* ledCisloKoleje;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;

    TStanice* Stanice = nullptr;  // not owned; set for a station question
    TTratovyUsek* Usek = nullptr; // not owned; set for a section question
    std::int32_t Cislo = 0;

private:
    TVysledek Zadat(std::int32_t paCislo);
    // Shows paMisto above the field; the window grows (wider, then taller) as far as it needs.
    void UkazatMisto(const QString& paMisto);
};

extern TCisloKolejeForm* CisloKolejeForm;
