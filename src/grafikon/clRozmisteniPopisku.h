#pragma once
// Names beside the rows of a diagram, moved apart where they would overlap: each label wants to
// stand centred on its row; crowded labels form a group centred on the mean of their rows, and
// where the room is too small for all of them, the least important are left out. Pure geometry.
#include <vector>

struct RPopisekKRozmisteni {
    double Y = 0;     // the row it belongs to (the wanted centre)
    double Vyska = 0; // > 0
    int Priorita = 0; // a larger number is left out later
};

struct RUmisteniPopisku {
    bool Viditelny = false;
    double Y = 0; // the centre it got
};

// Centres within [paHorni, paDolni] such that no two visible labels overlap (labels of equal
// position keep their order). One result per label, in the order given.
std::vector<RUmisteniPopisku> RozmistitPopisky(const std::vector<RPopisekKRozmisteni>& paPopisky,
                                               double paHorni, double paDolni);
