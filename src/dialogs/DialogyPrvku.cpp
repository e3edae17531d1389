#include "dialogs/DialogyPrvku.h"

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

namespace {

// Makes the dialog and points its global at it.
template <class T> void Vytvorit(std::unique_ptr<T>& paVlastnik, T*& paGlobal, QWidget* paRodic) {
    paVlastnik = std::make_unique<T>(paRodic);
    paGlobal = paVlastnik.get();
}

} // namespace

TDialogyPrvku::TDialogyPrvku(QWidget* paVlastnik) {
    Vytvorit(Stanice_, StaniceForm, paVlastnik);
    Vytvorit(UkoncujiciKolej_, UkoncujiciKolejForm, paVlastnik);
    Vytvorit(Rychlostnik_, RychlostnikForm, paVlastnik);
    Vytvorit(Sklonovnik_, SklonovnikForm, paVlastnik);
    Vytvorit(KryjiciDopravnu_, KryjiciDopravnuForm, paVlastnik);
    Vytvorit(StanicniKolej_, StanicniKolejForm, paVlastnik);
    Vytvorit(Nastupiste_, NastupisteForm, paVlastnik);
    Vytvorit(Rychlosti_, RychlostiForm, paVlastnik);
    Vytvorit(Odbocka_, OdbockaForm, paVlastnik);
    Vytvorit(Hradlo_, HradloForm, paVlastnik);
    Vytvorit(Hlaska_, HlaskaForm, paVlastnik);
    Vytvorit(TratovyUsek_, TratovyUsekForm, paVlastnik);
    Vytvorit(Zastavka_, ZastavkaForm, paVlastnik);
    Vytvorit(Vyhybky_, VyhybkyForm, paVlastnik);
}

TDialogyPrvku::~TDialogyPrvku() {
    // The globals go first, so that nothing reaches a dialog being destroyed.
    VyhybkyForm = nullptr;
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
    StaniceForm = nullptr;
    Vyhybky_.reset();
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
    Stanice_.reset();
}
