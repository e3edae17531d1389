#include "app/Okna.h"

#include "app/fCisloKoleje.h"
#include "app/fMain.h"
#include "dialogs/fHlaska.h"
#include "dialogs/fHradlo.h"
#include "dialogs/fKrytiDopravny.h"
#include "dialogs/fNastupiste.h"
#include "dialogs/fOdbocka.h"
#include "dialogs/fRychlosti.h"
#include "dialogs/fRychlostnik.h"
#include "dialogs/fSklonovnik.h"
#include "dialogs/fStanice.h"
#include "dialogs/fStanicniKolej.h"
#include "dialogs/fTratovyUsek.h"
#include "dialogs/fUkonceniKoleje.h"
#include "dialogs/fVyhybky.h"
#include "dialogs/fZastavka.h"
#include "editor/fTrat.h"
#include "normative/fNormativ.h"

// The windows of the line editor and of the element dialogs take their places in this order as
// they come: main window, station, line editor, track end, speed board, gradient post, covering
// signal, station track, platform, speeds, junction, block posts, section, halt, normative,
// track number, last switches.
TOkna::TOkna() {
    Main_ = std::make_unique<TMainForm>();
    MainForm = Main_.get();
    Stanice_ = std::make_unique<TStaniceForm>(Main_.get());
    StaniceForm = Stanice_.get();
    Trat_ = std::make_unique<TTratForm>(Main_.get());
    TratForm = Trat_.get();
    UkoncujiciKolej_ = std::make_unique<TUkoncujiciKolejForm>(Main_.get());
    UkoncujiciKolejForm = UkoncujiciKolej_.get();
    Rychlostnik_ = std::make_unique<TRychlostnikForm>(Main_.get());
    RychlostnikForm = Rychlostnik_.get();
    Sklonovnik_ = std::make_unique<TSklonovnikForm>(Main_.get());
    SklonovnikForm = Sklonovnik_.get();
    KryjiciDopravnu_ = std::make_unique<TKryjiciDopravnuForm>(Main_.get());
    KryjiciDopravnuForm = KryjiciDopravnu_.get();
    StanicniKolej_ = std::make_unique<TStanicniKolejForm>(Main_.get());
    StanicniKolejForm = StanicniKolej_.get();
    Nastupiste_ = std::make_unique<TNastupisteForm>(Main_.get());
    NastupisteForm = Nastupiste_.get();
    Rychlosti_ = std::make_unique<TRychlostiForm>(Main_.get());
    RychlostiForm = Rychlosti_.get();
    Odbocka_ = std::make_unique<TOdbockaForm>(Main_.get());
    OdbockaForm = Odbocka_.get();
    Hradlo_ = std::make_unique<THradloForm>(Main_.get());
    HradloForm = Hradlo_.get();
    Hlaska_ = std::make_unique<THlaskaForm>(Main_.get());
    HlaskaForm = Hlaska_.get();
    TratovyUsek_ = std::make_unique<TTratovyUsekForm>(Main_.get());
    TratovyUsekForm = TratovyUsek_.get();
    Zastavka_ = std::make_unique<TZastavkaForm>(Main_.get());
    ZastavkaForm = Zastavka_.get();
    Normativ_ = std::make_unique<TNormativForm>(Main_.get());
    NormativForm = Normativ_.get();
    CisloKoleje_ = std::make_unique<TCisloKolejeForm>(Main_.get());
    CisloKolejeForm = CisloKoleje_.get();
    Vyhybky_ = std::make_unique<TVyhybkyForm>(Main_.get());
    VyhybkyForm = Vyhybky_.get();
}

TOkna::~TOkna() {
    VyhybkyForm = nullptr;
    CisloKolejeForm = nullptr;
    NormativForm = nullptr;
    ZastavkaForm = nullptr;
    TratovyUsekForm = nullptr;
    HlaskaForm = nullptr;
    HradloForm = nullptr;
    OdbockaForm = nullptr;
    RychlostiForm = nullptr;
    NastupisteForm = nullptr;
    StanicniKolejForm = nullptr;
    KryjiciDopravnuForm = nullptr;
    SklonovnikForm = nullptr;
    RychlostnikForm = nullptr;
    UkoncujiciKolejForm = nullptr;
    TratForm = nullptr;
    StaniceForm = nullptr;
    MainForm = nullptr;
    Vyhybky_.reset();
    CisloKoleje_.reset();
    Normativ_.reset();
    Zastavka_.reset();
    TratovyUsek_.reset();
    Hlaska_.reset();
    Hradlo_.reset();
    Odbocka_.reset();
    Rychlosti_.reset();
    Nastupiste_.reset();
    StanicniKolej_.reset();
    KryjiciDopravnu_.reset();
    Sklonovnik_.reset();
    Rychlostnik_.reset();
    UkoncujiciKolej_.reset();
    Trat_.reset();
    Stanice_.reset();
    Main_.reset();
}
