// Renders the program's icon (icons/jizdomer.svg) into the PNG sizes the desktop menus use:
//   jizdomer_ikony SVG FOLDER   writes FOLDER/jizdomer-16.png … jizdomer-256.png
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Parses the SVG once and draws it anew for every size, so the small icons come from the vectors
// and not from a shrunken bitmap. Wrong usage exits with 2, an unreadable drawing or a failed
// write with 1; PNGs written before a failure stay in the folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Použití: jizdomer_ikony SOUBOR.svg SLOŽKA\n", stderr);
        return 2;
    }
    QGuiApplication aplikace(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "Obrázek %s se nepodařilo načíst.\n", argv[1]);
        return 1;
    }
    for (int velikost : {16, 32, 48, 64, 128, 256}) {
        QImage obraz(velikost, velikost, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so whatever the drawing leaves uncovered would show
        // as noise.
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        const QString cil =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/jizdomer-%1.png").arg(velikost);
        if (!obraz.save(cil)) {
            std::fprintf(stderr, "Soubor %s se nepodařilo zapsat.\n", qPrintable(cil));
            return 1;
        }
    }
    return 0;
}
