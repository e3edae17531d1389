/*
 * Runs dialogs that close with a TVysledek instead of Qt's own result code. Accepting and
 * rejecting both lead to NastavitModalniVysledek, which stores the result and ends the loop that
 * SpustitModalne waits in. Showing a window also centres it.
 */
#include "platform/Formular.h"

#include <QGuiApplication>
#include <QScreen>

TFormular::TFormular(QWidget* paVlastnik) : QDialog(paVlastnik) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
}

TVysledek TFormular::ShowModal() {
    Vysledek_ = TVysledek::Zadny;
    return Rozhrani().UkazatModalne(*this);
}

TVysledek TFormular::SpustitModalne() {
    // The window is reused, so the result of its previous showing must not survive.
    Vysledek_ = TVysledek::Zadny;
    exec();
    return Vysledek_;
}

void TFormular::NastavitModalniVysledek(TVysledek paVysledek) {
    Vysledek_ = paVysledek;
    // The base done() is called directly, because accept() and reject() would come back here.
    if (paVysledek == TVysledek::Ok)
        QDialog::done(QDialog::Accepted);
    else if (paVysledek != TVysledek::Zadny)
        QDialog::done(QDialog::Rejected);
}

void TFormular::reject() {
    NastavitModalniVysledek(TVysledek::Zrusit);
}

void TFormular::accept() {
    NastavitModalniVysledek(TVysledek::Ok);
}

void TFormular::NastavitVelikost(int paSirka, int paVyska) {
    setFixedSize(paSirka, paVyska);
}

void TFormular::showEvent(QShowEvent* paUdalost) {
    VycentrovatNaObrazovce(this);
    QDialog::showEvent(paUdalost);
}

void VycentrovatNaObrazovce(QWidget* paOkno) {
    QScreen* obrazovka = paOkno->screen() ? paOkno->screen() : QGuiApplication::primaryScreen();
    if (!obrazovka)
        return;
    const QRect plocha = obrazovka->availableGeometry();
    // The frame includes the title bar, so the window is centred as the user sees it.
    QRect r = paOkno->frameGeometry();
    r.moveCenter(plocha.center());
    paOkno->move(r.topLeft());
}
