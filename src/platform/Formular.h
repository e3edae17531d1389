#pragma once
// The base of every modal window: a modal result, ShowModal through the seam, a fixed client area
// and a place in the centre of the screen. Each window is made once and keeps its state between
// showings.
#include "platform/Rozhrani.h"

#include <QDialog>

class TFormular : public QDialog {
public:
    explicit TFormular(QWidget* paVlastnik = nullptr);

    // Shows the window modally (through the seam) and returns how it was closed.
    TVysledek ShowModal();
    // The real modal run: the window's own event loop until a result closes it.
    TVysledek SpustitModalne();

    TVysledek ModalniVysledek() const { return Vysledek_; }
    // Any result but Zadny closes the window with it; Zadny leaves it open.
    void NastavitModalniVysledek(TVysledek paVysledek);

    // Fixed client area of this size (the window cannot be resized).
    void NastavitVelikost(int paSirka, int paVyska);

protected:
    void showEvent(QShowEvent* paUdalost) override;
    // The close box and Esc close the window with Zrusit.
    void reject() override;
    void accept() override;

private:
    TVysledek Vysledek_ = TVysledek::Zadny;
};

// Puts a top-level window into the middle of its screen.
void VycentrovatNaObrazovce(QWidget* paOkno);
