/*
 * Builds a station track from two end signals, creating a blank one wherever a null pointer is
 * passed.
 */
#include "model/clStanicniKolej.h"

TStanicniKolej::TStanicniKolej(std::unique_ptr<TUkoncujiciKolej> paUkonceniL,
                               std::unique_ptr<TUkoncujiciKolej> paUkonceniS)
    : UkonceniL(paUkonceniL ? std::move(paUkonceniL) : std::make_unique<TUkoncujiciKolej>()),
      UkonceniS(paUkonceniS ? std::move(paUkonceniS) : std::make_unique<TUkoncujiciKolej>()) {}
