#pragma once
#include <QImage>

#include "computation/clSituace.h"

class TTrat;

namespace stary {
QImage NakreslitGrafikon(const TTrat& paTrat, const RJizdniRad& paJizdniRad, const TSituace& paSituace,
                         int paSirka, int paVyska);
}
