#pragma once
// The line section dialog: the speed boards and gradient posts of its one or two line tracks in a
// picture of the section (start at the top), the covering signals at both ends of each track, and
// the halts. Every change acts on the section at once; both closing buttons only close.
#include "platform/Bitmapy.h"
#include "platform/Formular.h"
#include "platform/Ovladace.h"
#include "platform/Seznam.h"

#include <vector>

#include <QColor>
#include <QGroupBox>

class TTratovyUsek;
class TUrcujiciVlastnostiTrati;

// One marker drawn in the picture.
struct RNavestObrazku {
    TUrcujiciVlastnostiTrati* Navest; // not owned
    int X;                            // the marker's column: 57, 71 (track 1), 17, 31 (track 2)
    int Y;                            // its row, from its position when it was put in the table
};

class TTratovyUsekForm : public TFormular {
public:
    explicit TTratovyUsekForm(QWidget* paVlastnik = nullptr);

    // Edits paUsek (the caption is the caller's).
    TVysledek UpravitUsek(TTratovyUsek* paUsek);

    void NastavitKoleje();
    void ZobrazitZastavky();
    void SestavitNavesti();
    void PridatNavest(int paX, TUrcujiciVlastnostiTrati* paNavest);
    void OdebratNavest(int paIndex);
    void KresliNavesti();
    void KresliNavest(int paIndex, const QColor& paBarva);
    int NajitNejblizsi(int paX, int paY) const;
    // The row of a position: the section's start at row 16, its end at row 278. A section whose
    // ends share one position puts every marker at row 16.
    int RadekPolohy(double paPoloha) const;
    void UpravitVybranyRychlostnik();
    void UpravitVybranySklonovnik();

    void imgNavestiMouseMove(int X, int Y);
    void imgNavestiMouseDown(Qt::MouseButton Button, int X, int Y);
    void btnRychlostnik1LClick();
    void btnRychlostnik1SClick();
    void btnRychlostnik2LClick();
    void btnRychlostnik2SClick();
    void btnSklonovnik1LClick();
    void btnSklonovnik1SClick();
    void btnSklonovnik2LClick();
    void btnSklonovnik2SClick();
    void btnPridatZastavkuClick();
    void btnOdebratZastavkuClick();
    void btnUpravitZastavkuClick();
    void bbnNav1SClick();
    void bbnNav1LClick();
    void bbnNav2SClick();
    void bbnNav2LClick();

    // Columns of the picture per track and direction.
    static constexpr int X1L = 57, X1S = 71, X2L = 17, X2S = 31;

    TObrazekSMysi* imgNavesti;
    TCara* shpTK1;
    TCara* shpTK2;
    TBitmapoveTlacitko* bbnNav1S;
    TBitmapoveTlacitko* bbnNav2S;
    TBitmapoveTlacitko* bbnNav1L;
    TBitmapoveTlacitko* bbnNav2L;
    TZalamovaciTlacitko* btnRychlostnik1L;
    TZalamovaciTlacitko* btnSklonovnik1L;
    TZalamovaciTlacitko* btnRychlostnik1S;
    TZalamovaciTlacitko* btnSklonovnik1S;
    TZalamovaciTlacitko* btnRychlostnik2L;
    TZalamovaciTlacitko* btnSklonovnik2L;
    TZalamovaciTlacitko* btnRychlostnik2S;
    TZalamovaciTlacitko* btnSklonovnik2S;
    QGroupBox* GroupBox3;
    TSeznam* clbZastavky;
    TTlacitko* btnPridatZastavku;
    TTlacitko* btnOdebratZastavku;
    TTlacitko* btnUpravitZastavku;
    TTlacitko* btnOk;
    TTlacitko* btnCancel;

    TTratovyUsek* Usek = nullptr; // not owned; the section of the last opening
    std::vector<RNavestObrazku> Navesti;
    int VybranaNavest = -1;

private:
    // Adds a new speed board or gradient post to a track and direction through its dialog.
    void PridatNovouNavest(bool paRychlostnik, int paKolej, bool paSmerL, int paX);
    // The track and direction a column stands for.
    static void KolejSloupce(int paX, int& paKolej, bool& paSmerL);
    // After an edit: a negative position removes the marker; otherwise its list is put back in
    // position order.
    void PoUpraveNavesti(int paIndex);
    void UpravitNavestidlo(int paKolej, bool paNavestidloL);
};

extern TTratovyUsekForm* TratovyUsekForm;
