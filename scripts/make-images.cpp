// Writes the bitmaps of the element dialogs into a folder (images/ of the repository):
//   jizdomer_obrazky DIR
// The pictures are drawn by src/dialogs/Znaky.cpp, which the dialogs use for their built-in
// glyphs too; the tests check that the files in images/ are what it draws.
#include "dialogs/Znaky.h"

#include <cstdio>

#include <QDir>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("jizdomer_obrazky SLOZKA\n", stderr);
        return 2;
    }
    const QDir slozka(QString::fromLocal8Bit(argv[1]));
    if (!slozka.exists() && !QDir().mkpath(slozka.path())) {
        std::fprintf(stderr, "jizdomer_obrazky: složku %s nelze vytvořit\n", argv[1]);
        return 1;
    }
    for (const RSouborObrazku& o : ObrazkySlozky()) {
        const QString cesta = slozka.filePath(o.Jmeno);
        // 24 bits a pixel, the plain kind every reader knows.
        if (!o.Obraz.convertToFormat(QImage::Format_RGB888).save(cesta, "BMP")) {
            std::fprintf(stderr, "jizdomer_obrazky: %s nelze zapsat\n", cesta.toLocal8Bit().constData());
            return 1;
        }
        std::printf("%s\n", cesta.toLocal8Bit().constData());
    }
    return 0;
}
