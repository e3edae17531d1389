#pragma once
// A railway line: its traffic points and the sections between them. The only place where
// sections are attached to and detached from traffic points, so both stay consistent.
#include "model/clChyba.h"
#include "model/clDopravna.h"
#include "model/clSeznamDopraven.h"
#include "model/clSeznamTratovychUseku.h"
#include "model/clTratovyUsek.h"

#include <memory>
#include <string>

class TTrat {
public:
    TTrat() = default;
    ~TTrat();
    TTrat(const TTrat&) = delete;
    TTrat& operator=(const TTrat&) = delete;

    TDopravna* VlozitDopravnu(std::unique_ptr<TDopravna> paDopravna);
    // Connects two points of the line by a new section. When a check refuses, nothing changes and
    // the signals stay in paNavestidla.
    TTratovyUsek* Propojit(TDopravna* paZacatek, TDopravna* paKonec, int paPocetKoleji,
                           RNavestidlaUseku& paNavestidla);
    // Attaches a section that already names its points and takes it over. When a point refuses,
    // the section is freed and nothing stays attached.
    TTratovyUsek* PripojitUsek(std::unique_ptr<TTratovyUsek> paUsek);
    void OdebratUsek(TTratovyUsek* paUsek);
    void OdebratDopravnu(TDopravna* paDopravna);

    bool Nacist(const std::string& paSoubor);
    bool Ulozit(const std::string& paSoubor);
    // The same with the reason of a failure (TTratDM::NacistSDuvodem, UlozitSDuvodem).
    RVysledekSouboru NacistSDuvodem(const std::string& paSoubor);
    RVysledekSouboru UlozitSDuvodem(const std::string& paSoubor) const;

    // Declared in this order so that the points are freed before the sections.
    TSeznamTratovychUseku Useky;
    TSeznamDopraven Dopravny;
};
