/*
 * Declares the drawing routine whose picture test_popis.cpp compares pixel for pixel with that of
 * the global NakreslitGrafikon; the namespace lets both be called with the same arguments.
 */
#pragma once
#include "computation/clSituace.h"

#include <QImage>

class TTrat;

namespace stary {
QImage NakreslitGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace,
                         int paSirka, int paVyska);
}
