#pragma once
// The one seam through which every modal window, message and file dialog passes. The program
// shows the real windows; a test puts in a script that answers them synchronously.
#include <QString>

class TFormular;
class TDialogSouboru;

// How a modal window was closed. Ne is the third way of a window with three answers (Neukládat).
enum class TVysledek { Zadny, Ok, Zrusit, Ne };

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

// The interface in use. While a TOdkladZprav lives, its messages wait (see there); modal windows and
// file dialogs go through at once.
TRozhrani& Rozhrani();
// Puts paRozhrani (not owned) in place of the real windows; nullptr brings them back.
void NastavitRozhrani(TRozhrani* paRozhrani);
// The real windows, whatever is in place (for a test that needs a real message box).
TRozhrani& SkutecnaOkna();

// While one of these lives, every message waits until control is back in the event loop, and is
// shown from there in its order. A control's change signal (a keystroke in a grid cell, a field's
// focus-lost check) runs its handler under one: a message box opened inside the signal runs an
// event loop of its own, in which the control can be destroyed under its own frame (the editor of
// a grid cell is closed and deleted when the box takes the focus). A handler under it tells; it
// never asks (a question or a modal window cannot wait).
class TOdkladZprav {
public:
    TOdkladZprav();
    ~TOdkladZprav();
    TOdkladZprav(const TOdkladZprav&) = delete;
    TOdkladZprav& operator=(const TOdkladZprav&) = delete;
};

// Shows the messages that wait, oldest first; the event loop calls it by itself. Tests that drive
// controls without an event loop call it where the loop would have run.
void ZobrazitOdlozeneZpravy();
bool CekajiZpravy();
