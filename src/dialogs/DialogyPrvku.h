#pragma once
// Every element dialog, each made once and hidden, owned by paVlastnik's lifetime: the dialogs
// open each other through their globals (StaniceForm, …), which point at them while this object
// lives. The program makes them at start-up; the dialog tests make them without the windows above.
#include <memory>

class QWidget;
class TStaniceForm;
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
class TVyhybkyForm;

class TDialogyPrvku {
public:
    explicit TDialogyPrvku(QWidget* paVlastnik);
    ~TDialogyPrvku();
    TDialogyPrvku(const TDialogyPrvku&) = delete;
    TDialogyPrvku& operator=(const TDialogyPrvku&) = delete;

private:
    std::unique_ptr<TStaniceForm> Stanice_;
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
    std::unique_ptr<TVyhybkyForm> Vyhybky_;
};
