#include "app/Okna.h"

#include "app/fCisloKoleje.h"
#include "app/fMain.h"
#include "editor/fTrat.h"
#include "normative/fNormativ.h"

// The windows of the line editor and of the element dialogs take their places in this order as
// they come: main window, station, line editor, track end, speed board, gradient post, covering
// signal, station track, platform, speeds, junction, block posts, section, halt, normative,
// track number, last switches.
TOkna::TOkna() {
    Main_ = std::make_unique<TMainForm>();
    MainForm = Main_.get();
    Trat_ = std::make_unique<TTratForm>(Main_.get());
    TratForm = Trat_.get();
    Normativ_ = std::make_unique<TNormativForm>(Main_.get());
    NormativForm = Normativ_.get();
    CisloKoleje_ = std::make_unique<TCisloKolejeForm>(Main_.get());
    CisloKolejeForm = CisloKoleje_.get();
}

TOkna::~TOkna() {
    CisloKolejeForm = nullptr;
    NormativForm = nullptr;
    TratForm = nullptr;
    MainForm = nullptr;
    CisloKoleje_.reset();
    Normativ_.reset();
    Trat_.reset();
    Main_.reset();
}
