/*
 * Stores the inputs of one run as given, with no check or conversion. The route and the stops are
 * taken by value and moved in, so a caller that moves them here pays for no copy; Trat and Pobyty
 * are set afterwards.
 */
#include "computation/clSituace.h"

#include <utility>

TSituace::TSituace(std::int32_t paVaha, std::int32_t paDelkaVlaku, std::int32_t paStanovenaRychlost,
                   bool paOsobni, double paZrychleni, double paZpomaleni, std::int32_t paPocatecniRychlost,
                   std::int32_t paKoncovaRychlost, std::int32_t paPobytStanice, std::int32_t paPobytZastavka,
                   const TNormativ* paNormativ, RCesta paCesta, StringArray paZastaveni)
    : Zrychleni(paZrychleni), Zpomaleni(paZpomaleni), Vaha(paVaha), DelkaVlaku(paDelkaVlaku),
      StanovenaRychlost(paStanovenaRychlost), PocatecniRychlost(paPocatecniRychlost),
      KoncovaRychlost(paKoncovaRychlost), PobytStanice(paPobytStanice), PobytZastavka(paPobytZastavka),
      Normativ(paNormativ), Cesta(std::move(paCesta)), Zastaveni(std::move(paZastaveni)), Osobni(paOsobni) {}
