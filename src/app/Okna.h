#pragma once
// Every window of the program, each made once and hidden, in the order of start-up; the main
// window first. Their globals (MainForm, …) point at them while this object lives.
#include <memory>

class TMainForm;
class TStaniceForm;
class TTratForm;
class TUkoncujiciKolejForm;
class TRychlostnikForm;
class TSklonovnikForm;
class TKryjiciDopravnuForm;
class TStanicniKolejForm;
class TNastupisteForm;
class TRychlostiForm;
class TOdbockaForm;
class THradloForm;
class THlaskaForm;
class TTratovyUsekForm;
class TZastavkaForm;
class TNormativForm;
class TCisloKolejeForm;
class TVyhybkyForm;

class TOkna {
public:
    TOkna();
    ~TOkna();
    TOkna(const TOkna&) = delete;
    TOkna& operator=(const TOkna&) = delete;

private:
    std::unique_ptr<TMainForm> Main_;
    std::unique_ptr<TStaniceForm> Stanice_;
    std::unique_ptr<TTratForm> Trat_;
    std::unique_ptr<TUkoncujiciKolejForm> UkoncujiciKolej_;
    std::unique_ptr<TRychlostnikForm> Rychlostnik_;
    std::unique_ptr<TSklonovnikForm> Sklonovnik_;
    std::unique_ptr<TKryjiciDopravnuForm> KryjiciDopravnu_;
    std::unique_ptr<TStanicniKolejForm> StanicniKolej_;
    std::unique_ptr<TNastupisteForm> Nastupiste_;
    std::unique_ptr<TRychlostiForm> Rychlosti_;
    std::unique_ptr<TOdbockaForm> Odbocka_;
    std::unique_ptr<THradloForm> Hradlo_;
    std::unique_ptr<THlaskaForm> Hlaska_;
    std::unique_ptr<TTratovyUsekForm> TratovyUsek_;
    std::unique_ptr<TZastavkaForm> Zastavka_;
    std::unique_ptr<TNormativForm> Normativ_;
    std::unique_ptr<TCisloKolejeForm> CisloKoleje_;
    std::unique_ptr<TVyhybkyForm> Vyhybky_;
};
