#pragma once
// The element dialogs made once per test, the scripted seam in place, and small lines to edit.
#include "Skript.h"
#include "model/clTrat.h"
#include "platform/Mrizka.h"
#include "platform/Ovladace.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QString>

class TDialogyPrvku;
class QWidget;
class TStanice;
class TOdbocka;
class THradlo;
class THlaska;
class TDopravna;
class TTratovyUsek;
class TZastavka;
class TNastupiste;

// The element dialogs as the start-up makes them, owned by a window of their own in place of the
// main window: the dialog tests need nothing above the dialogs' layer.
class TDialogyTestu {
public:
    TDialogyTestu();
    ~TDialogyTestu();

private:
    std::unique_ptr<QWidget> Vlastnik_;
    std::unique_ptr<TDialogyPrvku> Dialogy_;
};

// Types paText into cell (paSloupec, paRadek) key by key, the cell emptied first; then the messages
// the keystrokes left waiting are shown, as the event loop would.
void PsatDoBunky(TUpravitelnaMrizka& paMrizka, int paSloupec, int paRadek, const QString& paText);
// A key pressed in the editor of the cell being edited, and its messages shown.
void KlavesaVBunce(TUpravitelnaMrizka& paMrizka, Qt::Key paKlavesa);

class PripravaDialogu : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points of the line under test.
    TStanice* Stanice(const char* paNazev, double paPoloha);
    TOdbocka* Odbocka(const char* paNazev, double paPoloha);
    THradlo* Hradlo(const char* paNazev, double paPoloha);
    THlaska* Hlaska(const char* paNazev, double paPoloha);
    // A section with its signals named "<track><L|S>" + paPripona, the L signals at the end point,
    // the S signals at the start point.
    TTratovyUsek* Propojit(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                           const std::string& paPripona = "");
    // Adds a station track with its ends at the given positions and designations.
    void PridatKolej(TStanice* paStanice, int paCislo, double paS, double paL);
    TNastupiste* PridatNastupiste(TStanice* paStanice, double paZacatek, double paKonec);

    // The next modal window: paAkce runs in it, then paForm is closed by its save or cancel button.
    template <class TForm> void ZavritPoAkci(TForm* paForm, std::function<void()> paAkce, bool paUlozit) {
        Skript.PriOkne([paForm, paAkce = std::move(paAkce), paUlozit](TFormular&) {
            if (paAkce)
                paAkce();
            (paUlozit ? paForm->btnOk : paForm->btnCancel)->click();
        });
    }

    // A two-field dialog: types the two texts and presses its save button.
    static void Vyplnit(TFormular& paFormular, const QString& paPrvni, const QString& paDruhe);
    void ZadatNastupiste(const QString& paZacatek, const QString& paKonec);
    void ZrusitOkno();
    void UlozitOkno();

    TSkript Skript; // outlives the windows
    std::unique_ptr<TDialogyTestu> Dialogy;
    TTrat Trat;
};

// Controls of a class of ours under paOkno (findChildren cannot tell apart classes without their own
// meta-object).
template <class T> int PocetOvladacu(const QWidget* paOkno) {
    int n = 0;
    for (const QWidget* w : paOkno->findChildren<QWidget*>())
        if (dynamic_cast<const T*>(w))
            ++n;
    return n;
}

// The controls of a dialog with their system names, places and captions.
struct RPrvekOkna {
    const char* Jmeno;
    QRect Misto;
    const char* Text; // nullptr: not checked
};
void KontrolaRozmisteni(QWidget* paOkno, const std::vector<RPrvekOkna>& paPrvky);
