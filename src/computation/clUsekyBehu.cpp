/*
 * Converts run segments between RUsek, which carries its reasons, and the small records that refer
 * to them by index, and keeps the tables behind those indexes. Copying and joining segments only
 * append to the tables, so the indexes held by segments stay valid until Vyprazdnit or
 * ZapomenoutDuvody cuts the tables back.
 */
#include "computation/clUsekyBehu.h"

// Entry 0 is the reason of a segment nobody has tagged: the set speed, as RDuvodOmezeni{} says.
TUsekyBehu::TUsekyBehu() : Duvody(1) {}

TUsekyBehu::TUsekyBehu(const RUsekArray& paUseky) {
    U.reserve(paUseky.size());
    Duvody.reserve(paUseky.size() + 1);
    // Entry 0 stays the default reason here too, so the first segment's reason gets index 1.
    Duvody.emplace_back();
    for (const RUsek& u : paUseky) {
        RUsekBehu b;
        b.VstupniRychlost = u.VstupniRychlost;
        b.VystupniRychlost = u.VystupniRychlost;
        b.NejvyssiRychlost = u.NejvyssiRychlost;
        b.Zacatek = u.Zacatek;
        b.Konec = u.Konec;
        b.Sklon = u.Sklon;
        b.Duvod = PridatDuvod(u.Duvod);
        if (!u.Casti.empty()) {
            std::vector<RCastBehu> c;
            c.reserve(u.Casti.size());
            for (const RCastUseku& k : u.Casti)
                c.push_back({k.Zacatek, k.Konec, k.NejvyssiRychlost, PridatDuvod(k.Duvod)});
            Casti.push_back(std::move(c));
            // The size after the push is the index plus one: the first list gets 1, and 0 stays
            // free to mean no parts.
            b.Casti = static_cast<std::uint32_t>(Casti.size());
        }
        U.push_back(b);
    }
}

RUsekArray TUsekyBehu::Vysledek() const {
    RUsekArray v;
    v.reserve(U.size());
    for (const RUsekBehu& b : U) {
        RUsek& u = v.emplace_back();
        u.VstupniRychlost = b.VstupniRychlost;
        u.VystupniRychlost = b.VystupniRychlost;
        u.NejvyssiRychlost = b.NejvyssiRychlost;
        u.Zacatek = b.Zacatek;
        u.Konec = b.Konec;
        u.Sklon = b.Sklon;
        u.Duvod = Duvody[b.Duvod];
        if (b.Casti != 0) {
            const std::vector<RCastBehu>& c = Casti[b.Casti - 1];
            u.Casti.reserve(c.size());
            for (const RCastBehu& k : c)
                u.Casti.push_back({k.Zacatek, k.Konec, k.NejvyssiRychlost, Duvody[k.Duvod]});
        }
    }
    return v;
}

void TUsekyBehu::Vyprazdnit() {
    U.clear();
    Zaloha.clear();
    Duvody.resize(1);
    Duvody[0] = RDuvodOmezeni{};
    Casti.clear();
}

// Segments still in U keep their old indexes, so their reasons must not be read after this.
void TUsekyBehu::ZapomenoutDuvody() {
    Duvody.resize(1);
    Duvody[0] = RDuvodOmezeni{};
}

std::uint32_t TUsekyBehu::PridatDuvod(const RDuvodOmezeni& paDuvod) {
    Duvody.push_back(paDuvod);
    return static_cast<std::uint32_t>(Duvody.size() - 1);
}

void TUsekyBehu::Osamostatnit(RUsekBehu& paKopie) {
    if (paKopie.Casti == 0)
        return;
    std::vector<RCastBehu> c = Casti[paKopie.Casti - 1];
    Casti.push_back(std::move(c));
    paKopie.Casti = static_cast<std::uint32_t>(Casti.size());
}

void TUsekyBehu::PripojitCasti(RUsekBehu& paPred, const RUsekBehu& paZa) {
    if (paPred.Casti == 0) {
        Casti.push_back({{paPred.Zacatek, paPred.Konec, paPred.NejvyssiRychlost, paPred.Duvod}});
        paPred.Casti = static_cast<std::uint32_t>(Casti.size());
    }
    // Taken only after the push above, which can move the lists in memory.
    std::vector<RCastBehu>& p = Casti[paPred.Casti - 1];
    if (paZa.Casti == 0)
        p.push_back({paZa.Zacatek, paZa.Konec, paZa.NejvyssiRychlost, paZa.Duvod});
    else {
        // The two segments must not share one list, as a vector cannot insert a range of itself;
        // Osamostatnit keeps copies apart.
        const std::vector<RCastBehu>& z = Casti[paZa.Casti - 1];
        p.insert(p.end(), z.begin(), z.end());
    }
}
