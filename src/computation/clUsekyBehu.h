#pragma once
// The run segments while a computation runs: the numbers the phases work on in one small record,
// the reasons of the limits beside them in tables. A reason (some 90 bytes) is set far more rarely
// than a segment is copied, cut or moved, so a segment refers to it by index: one board, one
// restriction or one gradient class gives all its segments one entry. The segments with their
// reasons as RUsek are made only when someone asks for them.
#include "computation/clVypocet.h"

#include <cstdint>
#include <vector>

struct RUsekBehu {
    double VstupniRychlost = 0;
    double VystupniRychlost = 0;
    double NejvyssiRychlost = 0;
    double Zacatek = 0;
    double Konec = 0;
    std::int32_t Sklon = 0;
    std::uint32_t Duvod = 0; // index into TUsekyBehu::Duvody
    std::uint32_t Casti = 0; // 1 + index into TUsekyBehu::Casti; 0: not joined from parts
};

// A part of a joined segment, its reason by index.
struct RCastBehu {
    double Zacatek = 0;
    double Konec = 0;
    double NejvyssiRychlost = 0;
    std::uint32_t Duvod = 0;
};

class TUsekyBehu {
public:
    TUsekyBehu();
    // The segments of paUseky with their reasons; paUseky itself is left as it was.
    explicit TUsekyBehu(const RUsekArray& paUseky);
    // The segments as RUsek, each with its reason and parts.
    RUsekArray Vysledek() const;

    // No segments and no reasons, the memory kept for the next run.
    void Vyprazdnit();
    // Only the reasons go (they name the run's model objects); the segments' memory stays.
    void ZapomenoutDuvody();

    std::uint32_t PridatDuvod(const RDuvodOmezeni& paDuvod);
    const RDuvodOmezeni& Duvod(const RUsekBehu& paUsek) const { return Duvody[paUsek.Duvod]; }

    // paKopie has just been copied from another segment: its parts become its own, so that
    // joining more to one of the two does not join them to the other.
    void Osamostatnit(RUsekBehu& paKopie);
    // Before paPred takes over the stretch of paZa: both keep their reasons as parts of the joined one.
    void PripojitCasti(RUsekBehu& paPred, const RUsekBehu& paZa);

    std::vector<RUsekBehu> U;
    // Spare memory for an operation that writes all segments anew beside the old ones.
    std::vector<RUsekBehu> Zaloha;

private:
    std::vector<RDuvodOmezeni> Duvody;
    std::vector<std::vector<RCastBehu>> Casti;
};
