#pragma once
// The seam answered at random: every modal window that opens gets a few random actions on its
// controls (texts valid and not, grid cells, buttons, lists, pictures, the line editor's commands
// at random places) and is closed in a random way; questions are answered both ways; file
// dialogs choose a copy of a sample file, a damaged file, a missing one, a place to save or
// Cancel; messages are recorded, some of them shown in a real message box closed by Enter or OK.
// Everything is drawn from one seed, so that a run can be repeated.
#include "platform/DialogSouboru.h"
#include "platform/Formular.h"
#include "platform/Rozhrani.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QString>

class QWidget;
class TTratForm;

class TNahodnaOkna : public TRozhrani {
public:
    // paSlozka: a scratch folder with copies of the sample files, where saves go.
    TNahodnaOkna(unsigned paSemeno, const QString& paSlozka);
    ~TNahodnaOkna() override;

    TVysledek UkazatModalne(TFormular& paFormular) override;
    void Zprava(const QString& paText) override;
    bool VybratSoubor(TDialogSouboru& paDialog) override;

    // One random action in the main window (a menu command, a field left, a stop ticked, …).
    void KrokHlavnihoOkna();

    // Runs after every action inside a window (the checks of the caller).
    std::function<void()> PoAkci;

    // What was done, the latest last, for the report of a finding.
    std::string Zaznam() const;
    int PocetZprav() const { return PocetZprav_; }
    // How often each window was opened (objectName), for judging how far a run got.
    std::map<std::string, int> OtevrenaOkna;

    int Cislo(int paOd, int paDo) { return std::uniform_int_distribution<int>(paOd, paDo)(Nahoda_); }
    bool Nahodou(int paZ) { return Cislo(1, paZ) == 1; }

private:
    void Zapsat(const std::string& paCo);
    QString NahodnyText();
    // A few random actions on the controls of a dialog.
    void AkceVOkne(TFormular& paFormular);
    bool AkceOvladace(QWidget* paOvladac);
    void AkceEditoru(TTratForm& paEditor);
    void Zavrit(TFormular& paFormular);
    void SkutecnyBox(const QString& paText);
    // The event loop's turn: waiting messages shown, closed cell editors deleted.
    void Udalosti();

    std::mt19937 Nahoda_;
    QString Slozka_;
    std::deque<std::string> Zaznam_;
    int Hloubka_ = 0;
    int PocetZprav_ = 0;
    int Ulozeni_ = 0;
};
