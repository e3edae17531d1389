#include "app/Okna.h"

#include "app/fCisloKoleje.h"
#include "app/fMain.h"
#include "app/fNormativ.h"
#include "app/fVlaky.h"
#include "dialogs/DialogyPrvku.h"
#include "editor/fTrat.h"

TOkna::TOkna() {
    Main_ = std::make_unique<TMainForm>();
    MainForm = Main_.get();
    Dialogy_ = std::make_unique<TDialogyPrvku>(Main_.get());
    Trat_ = std::make_unique<TTratForm>(Main_.get());
    TratForm = Trat_.get();
    // The editor only announces what it removes; the main window lets go of a route over it.
    Trat_->PriOdebraniPrvku = [m = Main_.get()](const TDopravna* paDopravna,
                                                const TTratovyUsekArray& paUseky) {
        m->ZapomenoutCestu(paDopravna, paUseky);
    };
    Trat_->PriObnoveni = [m = Main_.get()](const RPrekladPrvku& paPreklad) { m->PrelozitCestu(paPreklad); };
    // The main window's Úpravy speaks for the editor's history.
    for (QAction* a : {Trat_->miZpet, Trat_->miZnovu})
        QObject::connect(a, &QAction::changed, Main_.get(), [m = Main_.get()] { m->ObnovitUpravy(); });
    Main_->ObnovitUpravy();
    Normativ_ = std::make_unique<TNormativForm>(Main_.get());
    NormativForm = Normativ_.get();
    CisloKoleje_ = std::make_unique<TCisloKolejeForm>(Main_.get());
    CisloKolejeForm = CisloKoleje_.get();
    Vlaky_ = std::make_unique<TVlakyForm>(Main_.get());
    VlakyForm = Vlaky_.get();
    // The list takes its trains from the main window and hands them back to it to be edited.
    Vlaky_->ZHlavnihoOkna = [m = Main_.get()](RVlak& paVlak) { return m->VlakZOkna(paVlak); };
    Vlaky_->PriUprave = [m = Main_.get()](const RVlak& paVlak) { return m->NastavitVlak(paVlak); };
    Vlaky_->SouborTrate = [m = Main_.get()] { return m->TratJeVSouboru ? m->SouborTrate : QString(); };
}

TOkna::~TOkna() {
    VlakyForm = nullptr;
    CisloKolejeForm = nullptr;
    NormativForm = nullptr;
    TratForm = nullptr;
    MainForm = nullptr;
    Vlaky_.reset();
    CisloKoleje_.reset();
    Normativ_.reset();
    Trat_.reset();
    Dialogy_.reset();
    Main_.reset();
}
