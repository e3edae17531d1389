/*
 * Gathers the list window's trains, their computed runs and their conflicts into one description
 * for the diagram.
 */
#include "app/GrafikonVlaku.h"

#include "app/fVlaky.h"
#include "grafikon/clGrafikonVlaku.h"

RVysledekVlaku PopisVlakuOkna(const TVlakyForm& paOkno, const TTrat& paTrat, const QString& paSouborTrate,
                              std::optional<size_t> paZvyrazneny) {
    const RSeznamVlaku& seznam = paOkno.Seznam();
    std::vector<RVlakGrafikonu> vlaky;
    vlaky.reserve(seznam.Vlaky.size());
    static const RVysledekVypoctu Nespocitany; // ChybneZadani: no rows
    for (size_t i = 0; i < seznam.Vlaky.size(); ++i) {
        // Null for a train without a run; it still gets an entry, with the empty result, so
        // positions in vlaky match those in the list and an index into one fits the other.
        const RVypocetVlaku* v = paOkno.Vypocet(i);
        // The departure of the list: a moved train keeps its run, shifted whole.
        vlaky.push_back(VlakGrafikonu(paTrat, seznam.Vlaky[i], v ? v->Vysledek : Nespocitany));
    }
    RVysledekVlaku r;
    r.Popis = PopsatVlaky(paTrat, vlaky, ZnackyKonfliktu(paOkno.Konflikty()), paZvyrazneny);
    r.SouborTrate = paSouborTrate.toStdString();
    r.SouborVlaku = paOkno.SouborVlaku().toStdString();
    return r;
}
