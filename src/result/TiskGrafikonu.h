#pragma once
// The diagram on paper (a printer or a PDF writer): pages split by time with the axes and names
// on every page, a header with the line file, the train and the date, then the timetable table
// and, for a train list, its conflicts.
#include "grafikon/clKresleniGrafikonu.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <QString>

class QPagedPaintDevice;

struct RHlavickaTisku {
    QString SouborTrate; // the line file's name, empty for a line never saved
    QString Vlak;        // the train's data in one line
    QString Datum;       // as printed
};

// Time per page so that a minute takes at least 3 points; at least ten minutes.
struct RRozdeleniTisku {
    int Stran = 1;       // pages of the diagram
    double NaStranu = 0; // seconds per page
};
RRozdeleniTisku RozdelitTisk(const RPopisGrafikonu& paPopis, const RPohledGrafikonu& paCasy,
                             double paSirkaBodu);

// Draws every page of the time window paCasy (its km window is taken as it is) onto paZarizeni,
// whose page layout is already set, then the timetables of the runs paTabulky names (every run
// when none are named: the single run), then the conflicts of a train list; returns the number
// of pages.
int TisknoutGrafikon(QPagedPaintDevice& paZarizeni, const RPopisGrafikonu& paPopis,
                     const RPohledGrafikonu& paCasy, const RHlavickaTisku& paHlavicka,
                     const std::optional<std::vector<size_t>>& paTabulky = std::nullopt);
