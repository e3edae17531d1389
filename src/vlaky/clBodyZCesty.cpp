/*
 * Walks the route point by point and makes a chain entry for each, followed by the halts of the
 * section after it when the train carries passengers. Two local functions settle the dwell:
 * zastavuje asks the stop list, and pobyt prefers the train's earlier chain to the default it is
 * given. A route whose points and sections do not match in number gives an empty chain.
 */
#include "vlaky/clBodyZCesty.h"

#include "computation/clCesta.h"
#include "model/clStanice.h"
#include "model/clTratovyUsek.h"
#include "model/clZastavka.h"

#include <algorithm>

std::vector<RBodVlaku> BodyZCesty(const RCesta& paCesta, const StringArray& paZastavuje,
                                  const RDataVlaku& paData, const std::vector<RBodVlaku>& paPuvodni) {
    std::vector<RBodVlaku> body;
    if (paCesta.Useky.empty() || paCesta.Dopravny.size() != paCesta.Useky.size() + 1)
        return body;
    auto zastavuje = [&](const std::string& paNazev) {
        return std::find(paZastavuje.begin(), paZastavuje.end(), paNazev) != paZastavuje.end();
    };
    // Takes the first dwell above 0 given to this name; a 0 there meant passing, so it must not
    // turn a new stop back into a pass.
    auto pobyt = [&](const std::string& paNazev, std::optional<std::int32_t> paDruhu) {
        for (const RBodVlaku& b : paPuvodni)
            if (b.Nazev == paNazev && b.Pobyt && *b.Pobyt > 0)
                return b.Pobyt;
        return paDruhu;
    };
    const bool smerL = SmerCestyL(paCesta);
    const size_t posledni = paCesta.Dopravny.size() - 1;
    for (size_t i = 0; i <= posledni; ++i) {
        const RDopravnaCesty& d = paCesta.Dopravny[i];
        const bool stanice = dynamic_cast<const TStanice*>(d.Dopravna) != nullptr;
        RBodVlaku b;
        b.Nazev = d.Dopravna->Nazev;
        if (i > 0 && i < posledni)
            b.Pobyt = !zastavuje(b.Nazev)
                          ? std::optional<std::int32_t>(0)
                          : pobyt(b.Nazev,
                                  stanice ? std::nullopt : std::optional<std::int32_t>(paData.PobytZastavka));
        if (stanice)
            b.Kolej = d.Kolej;
        // The last point has no section after it, so Useky[i] must not be read for it.
        if (i == posledni) {
            body.push_back(std::move(b));
            break;
        }
        const RUsekCesty& u = paCesta.Useky[i];
        b.KolejUseku = u.Kolej;
        body.push_back(std::move(b));
        // A freight train stops only at traffic points: its halts are nothing to the chain.
        if (!paData.Osobni)
            continue;
        std::vector<TZastavka*> zastavky = u.Usek->Zastavky.Prvky();
        // The section's halts are kept in the order of direction L; the list is a local copy, so
        // turning it leaves the model as it was.
        if (!smerL)
            std::reverse(zastavky.begin(), zastavky.end());
        for (const TZastavka* z : zastavky) {
            RBodVlaku h;
            h.Nazev = z->Nazev;
            h.Pobyt = zastavuje(h.Nazev) ? pobyt(h.Nazev, std::nullopt) : std::optional<std::int32_t>(0);
            h.KolejUseku = u.Kolej;
            body.push_back(std::move(h));
        }
    }
    return body;
}
