#pragma once
// Every window of the program, each made once and hidden, in the order of start-up: the main
// window, the element dialogs (TDialogyPrvku), the line editor, the normative window, the
// track-number window and the train list. Their globals (MainForm, …) point at them while this object lives.
#include <memory>

class TMainForm;
class TDialogyPrvku;
class TTratForm;
class TNormativForm;
class TCisloKolejeForm;
class TVlakyForm;

class TOkna {
public:
    TOkna();
    ~TOkna();
    TOkna(const TOkna&) = delete;
    TOkna& operator=(const TOkna&) = delete;

private:
    std::unique_ptr<TMainForm> Main_;
    std::unique_ptr<TDialogyPrvku> Dialogy_;
    std::unique_ptr<TTratForm> Trat_;
    std::unique_ptr<TNormativForm> Normativ_;
    std::unique_ptr<TCisloKolejeForm> CisloKoleje_;
    std::unique_ptr<TVlakyForm> Vlaky_;
};
