#pragma once
// Station record and a station's branching record (its L and S matrix blocks); the matrix block
// is shared with the junctions.
#include "model/clSRozvetvenim.h"
#include "model/clStanice.h"
#include "storage/dmTextovySoubor.h"

#include <cstddef>
#include <optional>

class TStaniceDM {
public:
    bool Nacist(TStanice& paStanice, TVstupniSoubor& paVstup);
    bool Ulozit(const TStanice& paStanice, TVystupniSoubor& paVystup);

    // Both blocks are read even when the first fails.
    bool NacistRozvetveni(TStanice& paStanice, TVstupniSoubor& paVstup);
    bool UlozitRozvetveni(const TStanice& paStanice, TVystupniSoubor& paVystup);

    // One matrix block into matrices that already have their size. A block larger than them fails
    // and so does one of more than 255 columns; either way the block is read to its end, so that
    // the next branching record is found. Cells the block does not reach keep their values.
    // With paSloupcuNavic, rows beyond the matrices are accepted when they fit that many columns:
    // a station keeps rows for a removed highest track, and older files carry them.
    bool NacistMatice(Integer2DArray& paRychlosti, Double2DArray& paVyhybky, TVstupniSoubor& paVstup,
                      std::optional<std::size_t> paSloupcuNavic = std::nullopt);
    // The first paRadku rows of the matrices (all when not given).
    bool UlozitMatice(const Integer2DArray& paRychlosti, const Double2DArray& paVyhybky,
                      TVystupniSoubor& paVystup, std::optional<std::size_t> paRadku = std::nullopt);
};

extern TStaniceDM StaniceDM;

// Rows of a station's matrices that mean anything: up to its highest existing track.
std::size_t PlatnychRadku(const TStanice& paStanice);
