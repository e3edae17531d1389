#pragma once
// Where the program's own files (images/, routes/, normatives/) are: beside the executable, as the
// build leaves them, or in ../share/jizdomer/ beside an installed bin/.
#include <QString>

// paCesta ("images/L.bmp", "routes/") under paSlozkaProgramu, else under its ../share/jizdomer/;
// when neither holds it, the place beside the program, so that a missing file is reported there.
QString NajitDataProgramu(const QString& paSlozkaProgramu, const QString& paCesta);

// The same for the folder of the running program.
QString CestaKDatum(const QString& paCesta);
