#pragma once
// The one seam through which every modal window, message and file dialog passes. The program
// shows the real windows; a test puts in a script that answers them synchronously.
#include <QString>

class TFormular;
class TDialogSouboru;

// How a modal window was closed.
enum class TVysledek { Zadny, Ok, Zrusit };

class TRozhrani {
public:
    virtual ~TRozhrani() = default;
    // Shows the form modally and returns how it was closed.
    virtual TVysledek UkazatModalne(TFormular& paFormular) = 0;
    // A message with one OK button.
    virtual void Zprava(const QString& paText) = 0;
    // An open or save dialog (paDialog.Druh); on True paDialog.Soubor holds the chosen path.
    virtual bool VybratSoubor(TDialogSouboru& paDialog) = 0;
};

TRozhrani& Rozhrani();
// Puts paRozhrani (not owned) in place of the real windows; nullptr brings them back.
void NastavitRozhrani(TRozhrani* paRozhrani);
