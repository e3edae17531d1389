#pragma once
// A fresh set of windows per test (PripravaOken), and the mouse of the line editor: moves with or
// without the right button held and left clicks, sent to imgTrat as the window system would.
#include "PripravaOken.h"
#include "ShodaSchematu.h"
#include "editor/fTrat.h"
#include "model/clBezRozvetveni.h"
#include "model/clHlaska.h"
#include "model/clHradlo.h"
#include "model/clOdbocka.h"
#include "model/clStanice.h"
#include "model/clTrat.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QMouseEvent>

inline constexpr QRgb Cerna = 0x000000, Bila = 0xFFFFFF, Zelena = 0x008000, Cervena = 0xFF0000,
                      Olivova = 0x808000;

class EditorTrati : public PripravaOken {
protected:
    void SetUp() override {
        PripravaOken::SetUp();
        ASSERT_NE(TratForm, nullptr);
        E = TratForm;
    }

    // The mouse moves to (x, y) over the picture with paTlacitka held.
    void Pohyb(int paX, int paY, Qt::MouseButtons paTlacitka = Qt::NoButton) {
        const QPointF bod(paX, paY);
        QMouseEvent u(QEvent::MouseMove, bod, E->imgTrat->mapToGlobal(bod), Qt::NoButton, paTlacitka,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(E->imgTrat, &u);
    }

    // The mouse moves to (x, y) and presses and releases paTlacitko there.
    void Klik(int paX, int paY, Qt::MouseButton paTlacitko = Qt::LeftButton) {
        Pohyb(paX, paY);
        const QPointF bod(paX, paY);
        const QPointF globalni = E->imgTrat->mapToGlobal(bod);
        QMouseEvent dolu(QEvent::MouseButtonPress, bod, globalni, paTlacitko, paTlacitko, Qt::NoModifier);
        QCoreApplication::sendEvent(E->imgTrat, &dolu);
        QMouseEvent nahoru(QEvent::MouseButtonRelease, bod, globalni, paTlacitko, Qt::NoButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(E->imgTrat, &nahoru);
    }

    // Clicks into the lower or the upper half of the symbol of point paIndex.
    void KlikDole(int paIndex) {
        const RObrazDopravny& o = E->ObrazyDopraven.at(static_cast<size_t>(paIndex));
        Klik(o.X, o.Y + 5);
    }
    void KlikNahore(int paIndex) {
        const RObrazDopravny& o = E->ObrazyDopraven.at(static_cast<size_t>(paIndex));
        Klik(o.X, o.Y - 5);
    }
    void KlikNa(int paIndex) {
        const RObrazDopravny& o = E->ObrazyDopraven.at(static_cast<size_t>(paIndex));
        Klik(o.X, o.Y);
    }

    // Trať > Editovat with paAkce acting in the open editor; the editor is closed afterwards.
    void Editovat(std::function<void()> paAkce) {
        Skript.PriOkne([this, akce = std::move(paAkce)](TFormular& f) {
            ASSERT_EQ(&f, E) << "expected the line editor, got " << f.objectName().toStdString();
            akce();
            if (E->ModalniVysledek() == TVysledek::Zadny)
                E->close();
        });
        F->miTratEditovat->trigger();
    }

    // Cesta > Editovat with paAkce acting in the editor in route mode; the editor is closed by
    // the close box unless the action ended it.
    void VybiratCestu(std::function<void()> paAkce) {
        Skript.PriOkne([this, akce = std::move(paAkce)](TFormular& f) {
            ASSERT_EQ(&f, E) << "expected the line editor, got " << f.objectName().toStdString();
            akce();
            if (E->ModalniVysledek() == TVysledek::Zadny)
                E->close();
        });
        F->miCestaEditovat->trigger();
    }

    // Index of the place of the point named paNazev.
    int Index(const char* paNazev) const {
        for (size_t i = 0; i < E->ObrazyDopraven.size(); ++i)
            if (E->ObrazyDopraven[i].Dopravna->Nazev == paNazev)
                return static_cast<int>(i);
        ADD_FAILURE() << "no place of " << paNazev;
        return -1;
    }

    // The schematic shows the line of Main (KontrolaShodySchematu).
    void OveritShodu() const { KontrolaShodySchematu(*E, *Main.Trat); }

    // Elements of the current line, made through the model (no dialogs).
    template <class T> T* Vlozit(const char* paNazev, double paPoloha) {
        if (!Main.Trat)
            Main.NovaTrat();
        auto d = std::make_unique<T>();
        d->Nazev = paNazev;
        d->Poloha = paPoloha;
        return static_cast<T*>(Main.Trat->VlozitDopravnu(std::move(d)));
    }
    TTratovyUsek* Spojit(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji = 1) {
        RNavestidlaUseku navestidla;
        return Main.Trat->Propojit(paZacatek, paKonec, paPocetKoleji, navestidla);
    }
    // The line of Main handed to the editor as the main window does after loading it.
    void Rozlozit() { E->NastavitTrat(Main.Trat.get(), true); }

    QRgb Pixel(int paX, int paY) const { return E->imgTrat->Obraz().pixel(paX, paY) & 0xFFFFFF; }

    // The colour of a block post's circle around (x, y): its leftmost pixels on the middle rows.
    QRgb Okraj(int paX, int paY) const {
        for (int y = paY - 2; y <= paY + 2; ++y)
            for (int x = paX - VelikostDopravny - 1; x <= paX - VelikostDopravny + 1; ++x)
                if (Pixel(x, y) != Bila)
                    return Pixel(x, y);
        return Bila;
    }

    TTratForm* E = nullptr;
};
