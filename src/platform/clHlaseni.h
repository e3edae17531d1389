#pragma once
// The message service: a message with one OK button, and a yes/no question.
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
};

extern THlaseni Hlaseni;
