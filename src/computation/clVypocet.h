#pragma once
// The running-time computation: the route is cut into run segments, speed limits and gradients
// are laid onto them, the speeds are made reachable for the train, and the running times are
// written into the timetable rows.
#include "computation/clDuvodUseku.h"
#include "computation/clMnozinaNazvu.h"
#include "computation/clPlochaTabulka.h"
#include "computation/clSituace.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCasovaneHranice;
struct RDataCesty;
class TDopravna;
class TKryjiciDopravnu;
class TNastupiste;
class TRychlostnik;
class TSklonovnik;
class TUsekyBehu;
class TZastavka;

// One run segment; positions in km, speeds in km/h, gradient in per mille (rising = positive).
struct RUsek {
    double VstupniRychlost = 0;
    double VystupniRychlost = 0;
    double NejvyssiRychlost = 0;
    double Zacatek = 0;
    double Konec = 0;
    std::int32_t Sklon = 0;
    // What set NejvyssiRychlost as the line and the train allow it (the passes may lower the
    // limit further to what the train reaches; Duvod.Rychlost keeps the allowed one).
    RDuvodOmezeni Duvod;
    // Filled only once merges have joined segments: each joined part with its own reason.
    RCastiUseku Casti;
};

using RUsekArray = std::vector<RUsek>;

// The timing positions of a run: where it times a row (a point of the route, a stopping halt).
// No merge of segments removes the last boundary lying at one of them.
using RPolohyCasovani = std::vector<double>;

// A restriction through a station or a junction as the line gives it: it begins at a covering
// signal (arrival, junction) or at the stop position (departure) and ends at the stop position
// (arrival) or at a last switch plus the train length (departure, junction).
struct ROmezeniDopravny {
    const TDopravna* Dopravna = nullptr;
    std::int32_t Rychlost = 0;
    double Od = 0;
    double Do = 0;
    const TKryjiciDopravnu* Navestidlo = nullptr; // the signal it begins at, if any
    std::optional<double> Vyhybka;                // the last switch it ends at, as given, if any
    // For the segments' reasons: which way it runs and on which tracks (0: not told).
    ESmerOmezeni Smer = ESmerOmezeni::Vjezd;
    std::int32_t Kolej = 0;
    std::int32_t TratovaKolej = 0;
    std::int32_t TratovaKolej2 = 0;
    double DelkaVlaku = 0; // km added behind the last switch
};

class TVypocet {
public:
    TVypocet();
    ~TVypocet();
    TVypocet(const TVypocet&) = delete;
    TVypocet& operator=(const TVypocet&) = delete;

    // Computes the run of paSituace and writes its times into paJizdniRad (rows of the whole line,
    // sorted by position). Raises EChyba with the reason when it cannot; rows written up to then
    // stay written.
    // paUseky, when given, gets the final segments with their reasons.
    void Vypocitat(const TSituace& paSituace, RJizdniRad& paJizdniRad, RUsekArray* paUseky = nullptr);

    // Where the run stops at or times a traffic point of the route, and a halt where it stops.
    double PolohaZastaveniDopravny(const TDopravna* paDopravna, std::int32_t paKolej, bool paSmerL) const;
    double PolohaZastaveniZastavky(const TZastavka* paZastavka, std::int32_t paKolej, bool paSmerL) const;

    // Cuts segment i at paPoloha; a stop there when paZastavuje.
    static void RozdelitUsek(RUsekArray& paUseky, int i, bool paZastavuje, double paPoloha);
    void VlozitRychlostnik(RUsekArray& paUseky, const TRychlostnik& paRychlostnik, bool paSmerL) const;
    // Restricts the run to paRychlost from paOd to paDo. The segments in between are merged, but
    // never across a boundary at one of paCasovane: each piece between them is restricted on its
    // own. A restriction running past the end of the run ends with it.
    // paDuvod tags the segments whose limit it lowers (none given: a restriction of the speed alone).
    static void OmezitRychlost(RUsekArray& paUseky, std::int32_t paRychlost, double paOd, double paDo,
                               const RPolohyCasovani& paCasovane = {},
                               const RDuvodOmezeni* paDuvod = nullptr);
    // OmezitRychlost for a station's or junction's restriction. Refuses, naming the point and what is
    // wrong, one whose signal or last switch is not given (0) or that ends before it begins.
    static void OmezitRychlostDopravny(RUsekArray& paUseky, const ROmezeniDopravny& paOmezeni, bool paSmerL,
                                       const RPolohyCasovani& paCasovane = {});
    void VlozitSklonovnik(RUsekArray& paUseky, const TSklonovnik& paSklonovnik, bool paSmerL) const;

    // The phases of Vypocitat, in the order it runs them. paCasovane marks the rows the run times:
    // only they take part in the lookups of the timing pass.
    RUsekArray RozdelitCestu(RJizdniRad& paJizdniRad, std::vector<bool>& paCasovane) const;
    // The timing positions of the rows RozdelitCestu marked. The phases that merge segments keep
    // every boundary at one of paPolohy (none given: they merge as the segments alone allow).
    static RPolohyCasovani PolohyCasovani(const RJizdniRad& paJizdniRad, const std::vector<bool>& paCasovane);
    void PolozitOmezeni(RUsekArray& paUseky, const RPolohyCasovani& paPolohy = {}) const;
    void NormativniPruchod(RUsekArray& paUseky) const;
    void ZpetnyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy = {}) const;
    void DoprednyPruchod(RUsekArray& paUseky, const RPolohyCasovani& paPolohy = {}) const;
    void CasovyPruchod(const RUsekArray& paUseky, RJizdniRad& paJizdniRad,
                       const std::vector<bool>& paCasovane) const;

    // Uniform motion; speeds in km/h, accelerations in m/s², distances in m, times in s.
    static double DobaBrzdeni(double paRychlost1, double paRychlost2, double paZpomaleni);
    static double DobaJizdy(double paRychlost, double paDraha);
    static double DobaZrychleni(double paRychlost1, double paRychlost2, double paZrychleni);
    static double DrahaBrzdeni(double paRychlost1, double paRychlost2, double paZpomaleni);
    static double DrahaZrychleni(double paRychlost1, double paRychlost2, double paZrychleni);
    static double DosazenaRychlost(double paRychlost1, double paZrychleni, double paDraha);

    // Running time of one segment in whole seconds.
    std::int32_t DobaJizdyUseku(const RUsek& paUsek) const;
    // Up to the next half minute.
    static std::int32_t ZaokrouhlitCas(std::int32_t paCas);
    bool Zastavuje(const std::string& paNazev) const;
    static int NajitZaznam(const RJizdniRad& paJizdniRad, double paPoloha);
    static int NajitZaznamVypoctu(const RJizdniRad& paJizdniRad, double paPoloha);

    // Lookups in the normative of the situation.
    static int TridaSklonu(std::int32_t paSklon);
    int SloupecVahy(std::int32_t paVaha) const;
    std::int32_t MaximalniRychlost(std::int32_t paSklon, std::int32_t paVaha) const;
    // The reason of a limit paRychlost that the normative sets on gradient paSklon for the train's weight.
    RDuvodOmezeni DuvodNormativu(std::int32_t paSklon, std::int32_t paRychlost) const;

    // How many sections of the route the gathering of its data (clDataCesty.h) takes through all
    // its stages together: enough for the reads of a stage to overlap, few enough for what they
    // bring to stay in the cache for the next stage. The result does not depend on it; tests set
    // it low so that short routes cross the borders between batches.
    size_t UsekuVDavceSberu = 256;

    // The run in progress (not owned). Vypocitat sets it and clears it again when it returns or
    // fails; the other operations read the situation set here.
    const TSituace* Situace = nullptr;

private:
    const TSituace& S() const;
    bool SmerL() const;

    // The phases as Vypocitat runs them, on the run's own segments (clUsekyBehu.h); the public
    // ones above hand their RUsek over to these and take them back.
    // Zastavuje for each of paNazvy, asked all at once.
    void ZastavujeNaraz(const std::string_view* paNazvy, size_t paPocet, std::uint8_t* paVysledky) const;
    // The route's data as the cutting and the limits read them, gathered once (clDataCesty.cpp).
    void SebratDataCesty(RDataCesty& paData) const;
    void RozdelitCestu(TUsekyBehu& paUseky, const RDataCesty& paData, RJizdniRad& paJizdniRad,
                       std::vector<bool>& paCasovane) const;
    void PolozitOmezeni(TUsekyBehu& paUseky, const RDataCesty& paData, const RPolohyCasovani& paPolohy) const;
    void NormativniPruchod(TUsekyBehu& paUseky) const;
    void ZpetnyPruchod(TUsekyBehu& paUseky, TCasovaneHranice& paHranice) const;
    void DoprednyPruchod(TUsekyBehu& paUseky, TCasovaneHranice& paHranice) const;
    void CasovyPruchod(const TUsekyBehu& paUseky, RJizdniRad& paJizdniRad,
                       const std::vector<bool>& paCasovane) const;
    std::int32_t DobaJizdyUseku(double paZacatek, double paKonec, double paVstupni, double paVystupni,
                                double paNejvyssi, std::int32_t paSklon) const;
    // The reason of a station's or junction's restriction, or the message why it cannot be laid.
    static RDuvodOmezeni OveritOmezeniDopravny(const ROmezeniDopravny& paOmezeni, bool paSmerL);
    // PolohaZastaveni* with Zastavuje already asked.
    double PolohaZastaveniDopravny(const TDopravna* paDopravna, std::int32_t paKolej, bool paSmerL,
                                   bool paZastavuje) const;
    double PolohaZastaveniZastavky(const TZastavka* paZastavka, std::int32_t paKolej, bool paSmerL,
                                   bool paZastavuje) const;
    // Where a passenger train stopping at a halt stops on its platform.
    static double PolohaNaNastupisti(const TNastupiste* paNastupiste, bool paSmerL);
    // MaximalniRychlost for the train's weight, from a table made once per run while Vypocitat runs.
    void PripravitNormativ();
    std::int32_t RychlostNormativu(std::int32_t paSklon) const;

    // Situace.Zastaveni as a set, valid only while Vypocitat runs.
    TMnozinaNazvu ZastaveniBehem_;
    bool Bezi_ = false;
    std::array<std::int32_t, 61> NormativBehu_{}; // by gradient + 30; -1: ask MaximalniRychlost
    // The segments of the last run, kept so that the next one reuses their memory.
    std::unique_ptr<TUsekyBehu> UsekyBehu_;
    // The route's data of the run in progress; only the memory is kept for the next one.
    std::unique_ptr<RDataCesty> DataCesty_;
};

extern TVypocet Vypocet;
