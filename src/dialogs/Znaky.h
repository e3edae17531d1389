#pragma once
// The small pictures of the element dialogs, drawn pixel by pixel. The bitmap files of images/
// are made from these (scripts/make-images.sh); the glyphs that the dialogs keep in themselves
// (the upright signals and the block post's ordinary signal) come straight from here.
//
// Every picture has a background colour at its edges; the bottom-left pixel carries it, and the
// controls leave that colour out (see platform/Bitmapy.h).
#include <vector>

#include <QImage>
#include <QString>

// A covering signal lying, 35 × 12: on the L side (paStranaL) its head points right, into the
// traffic point; on the S side left. An inactive signal (a side without a line track) is grey.
QImage ZnakNavestidla(bool paStranaL, bool paAktivni = true);
// The same standing upright, 12 × 35: an L signal (at the end of a section, trains running down)
// has its head at the bottom, an S signal at the top.
QImage ZnakNavestidlaSvisle(bool paStranaL);
// A platform, or the empty place of one: 161 × 17 lying, 17 × 161 upright.
QImage ObrazekNastupiste(bool paSvisle, bool paExistuje);

struct RSouborObrazku {
    QString Jmeno; // file name in images/
    QImage Obraz;
};
// The eight files of images/ with their pictures.
std::vector<RSouborObrazku> ObrazkySlozky();
