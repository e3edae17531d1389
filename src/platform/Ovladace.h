#pragma once
// The controls the windows are built of. Each event handler runs inside the guard (Strazce.h).
#include "platform/Rozhrani.h"
#include "platno/Platno.h"

#include <functional>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

// Makes a child control with its system name, place and size.
template <class T>
T* VytvoritOvladac(QWidget* paRodic, const char* paJmeno, int paX, int paY, int paSirka, int paVyska) {
    T* o = new T(paRodic);
    o->setObjectName(QString::fromLatin1(paJmeno));
    o->setGeometry(paX, paY, paSirka, paVyska);
    return o;
}

// A one-line edit. PriOpusteni runs when the focus moves to another control of the window; not
// when the window merely loses activation (a menu or another window opens), so text typed into
// a field and left for the menu is not checked. Its messages wait until the focus has moved
// (TOdkladZprav); it asks no questions.
class TPole : public QLineEdit {
public:
    explicit TPole(QWidget* paRodic = nullptr);
    std::function<void()> PriOpusteni;

protected:
    void focusOutEvent(QFocusEvent* paUdalost) override;
    bool event(QEvent* paUdalost) override;
};

// An edit with its label to the left or above it; a "&" in the label gives the edit an accelerator.
class TPopsanePole : public TPole {
public:
    enum class TPolohaPopisku { Vlevo, Nahore };
    explicit TPopsanePole(QWidget* paRodic = nullptr);

    void NastavitPopisek(const QString& paText, TPolohaPopisku paPoloha);
    QLabel* Popisek() const { return Popisek_; }

    static constexpr int MezeraPopisku = 3;

protected:
    void moveEvent(QMoveEvent* paUdalost) override;
    void resizeEvent(QResizeEvent* paUdalost) override;
    void changeEvent(QEvent* paUdalost) override;

private:
    void UmistitPopisek();
    QLabel* Popisek_;
    TPolohaPopisku Poloha_ = TPolohaPopisku::Nahore;
};

// A push button: PriKliknuti runs first; when it ends without an exception and Vysledek is not
// Zadny, the button's window closes with Vysledek.
class TTlacitko : public QPushButton {
public:
    explicit TTlacitko(QWidget* paRodic = nullptr);
    std::function<void()> PriKliknuti;
    TVysledek Vysledek = TVysledek::Zadny;

private:
    void Kliknuti();
};

// A list whose items carry check boxes.
class TSeznamVoleb : public QListWidget {
public:
    explicit TSeznamVoleb(QWidget* paRodic = nullptr);

    void Pridat(const QString& paText, bool paZaskrtnuto = false);
    void Vyprazdnit() { clear(); }
    int Pocet() const { return count(); }
    QString Text(int paIndex) const;
    bool Zaskrtnuto(int paIndex) const;
    void NastavitZaskrtnuti(int paIndex, bool paZaskrtnuto);
    void NastavitVyskuPolozky(int paVyska);

private:
    int VyskaPolozky_ = 13;
};

// A picture with a drawing surface. Empty until it is drawn on: the first access to Platno()
// makes a white picture of the control's size.
class TObrazek : public QWidget {
public:
    explicit TObrazek(QWidget* paRodic = nullptr);

    TPlatno& Platno();
    bool JePrazdny() const { return Obraz_.isNull(); }
    // Back to an empty picture; the next Platno() starts a new one.
    void Vycistit();
    const QImage& Obraz() const { return Obraz_; }

protected:
    void paintEvent(QPaintEvent* paUdalost) override;

private:
    QImage Obraz_;
    std::unique_ptr<TPlatno> Platno_;
};

// A grid of texts with one fixed heading row and one fixed heading column.
class TMrizka : public QTableWidget {
public:
    explicit TMrizka(QWidget* paRodic = nullptr);

    virtual void NastavitRozmer(int paSloupcu, int paRadku);
    int PocetSloupcu() const { return columnCount(); }
    int PocetRadku() const { return rowCount(); }
    QString Bunka(int paSloupec, int paRadek) const;
    void NastavitBunku(int paSloupec, int paRadek, const QString& paText);
    void NastavitSirkuSloupcu(int paSirka);
    void NastavitVyskuRadku(int paVyska);

protected:
    // The cell, created if missing, with the flags of a heading or of a cell of content;
    // nullptr for a cell outside the grid.
    QTableWidgetItem* PripravitBunku(int paSloupec, int paRadek);
    // What a cell outside the headings allows.
    Qt::ItemFlags PriznakyObsahu_ = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

private:
    int SirkaSloupce_ = 64;
    int VyskaRadku_ = 24;
};
