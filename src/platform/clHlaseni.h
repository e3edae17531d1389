#pragma once
// The message service: a message with one OK button, a yes/no question, and the question whether
// to save changes.
#include "platform/Rozhrani.h"

#include <string>

#include <QString>

class QWidget;

class THlaseni {
public:
    void Zprava(const QString& paText);
    void Zprava(const std::string& paText); // UTF-8
    // Asks in a new TDotazForm owned by paVlastnik; True for "&Ano", False for "&Ne" or for
    // closing the window in any other way. The window is destroyed before this returns.
    bool Dotaz(const QString& paNadpis, const QString& paText, QWidget* paVlastnik);
    // Asks in a new TUlozitZmenyForm whether changes are to be saved: Ok for "&Uložit", Ne for
    // "&Neukládat", Zrusit for "Zrušit" or for closing the window.
    TVysledek UlozitZmeny(const QString& paText, QWidget* paVlastnik);
};

extern THlaseni Hlaseni;
