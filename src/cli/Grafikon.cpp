/*
 * Builds each picture as bytes in memory and hands them to ZapsatExport, whose result goes back to
 * the caller. A function that draws first holds a TAplikaceKresleni for its whole body, because
 * drawing text needs a Gui application, and then picks the format with FormatPodleJmena.
 * UlozitGrafikon only describes its run and passes it on to UlozitPopisGrafikonu; the train list
 * and the speed profile make their own descriptions.
 */
#include "cli/Grafikon.h"

#include "grafikon/clExportGrafikonu.h"
#include "grafikon/clGrafikon.h"
#include "grafikon/clGrafikonVlaku.h"
#include "grafikon/clProfilRychlosti.h"
#include "grafikon/clZapisExportu.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include <QBuffer>
#include <QGuiApplication>
#include <QtGlobal>

namespace cli {

namespace {

// Qt's notes about the environment (no runtime folder, say) are not the user's business on a
// command line; fatal messages still go through.
void TichaHlaseniQt(QtMsgType paTyp, const QMessageLogContext&, const QString& paText) {
    // Debug, info and warning messages are dropped, critical ones pass like the fatal. After a
    // fatal message Qt still aborts once this handler returns.
    if (paTyp == QtCriticalMsg || paTyp == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(paText));
}

// Fonts need a Gui application; a command-line run has none of its own. Lives while drawing.
class TAplikaceKresleni {
public:
    // Puvodni_ is initialised before the body runs, so the quiet handler is already in place when
    // the application starts and its start-up notes are filtered too.
    TAplikaceKresleni() : Puvodni_(qInstallMessageHandler(TichaHlaseniQt)) {
        // An application that already exists is used as it is and the environment stays untouched.
        // A platform set in QT_QPA_PLATFORM is respected; offscreen only fills in for an unset or
        // empty one.
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // A display scale is no business of a picture of a given pixel size: under one Qt draws
            // the names without hinting, and the same run would give another file.
            for (const char* promenna :
                 {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
                qunsetenv(promenna);
            // The variables above have to be settled by now, because QGuiApplication reads them
            // while it is constructed.
            Aplikace_.emplace(Argc_, Argv_);
        }
    }
    // The application is ended by hand while the quiet handler still holds. Left to the member
    // destructors, it would go only after the old handler was back, and its closing notes would be
    // printed.
    ~TAplikaceKresleni() {
        Aplikace_.reset();
        qInstallMessageHandler(Puvodni_);
    }
    TAplikaceKresleni(const TAplikaceKresleni&) = delete;
    TAplikaceKresleni& operator=(const TAplikaceKresleni&) = delete;

private:
    QtMessageHandler Puvodni_;
    // QGuiApplication keeps a reference to Argc_ and uses Argv_ for as long as it lives, so these
    // are members declared before Aplikace_ and therefore destroyed after it.
    int Argc_ = 1;
    // Twelve characters and the closing zero make 13. It is an array of its own because argv needs
    // writable text.
    char Nazev_[13] = "jizdomer-cli";
    char* Argv_[2] = {Nazev_, nullptr};
    std::optional<QGuiApplication> Aplikace_;
};

} // namespace

RVysledekZapisu UlozitPopisGrafikonu(const std::string& paSoubor, const RPopisGrafikonu& paPopis, int paSirka,
                                     int paVyska, const RVolbyZapisu& paVolby) {
    const TAplikaceKresleni aplikace;
    const QString soubor = QString::fromStdString(paSoubor);
    QByteArray obsah;
    const EFormatGrafikonu format = FormatPodleJmena(soubor);
    if (format == EFormatGrafikonu::Png) {
        // The main window's picture, pixel for pixel.
        QImage obrazek(std::max(1, paSirka), std::max(1, paVyska), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background has to be filled before drawing.
        // Its sides were raised to at least 1, as a side of 0 would give a null image.
        obrazek.fill(Qt::white);
        TPlatno platno(&obrazek);
        KresliGrafikon(platno, paPopis);
        // The PNG is encoded into obsah, so a failed encoding returns before ZapsatExport is
        // called.
        QBuffer buffer(&obsah);
        buffer.open(QIODevice::WriteOnly);
        if (!obrazek.save(&buffer, "PNG"))
            return {false, "Obrázek grafikonu se nepodařilo převést do formátu PNG.",
                    "obrázek nelze převést do PNG", false};
    } else {
        // Vector output: the scalable diagram, the size in pixels (SVG) or points (PDF).
        const QString nadpis = QStringLiteral("Grafikon jízdy");
        // Any format other than PNG and SVG ends up as PDF here. The size is passed on as given,
        // without the lower bound the PNG branch applies.
        obsah = format == EFormatGrafikonu::Svg
                    ? GrafikonSvg(paPopis, CelyPohled(paPopis), QSize(paSirka, paVyska), nadpis)
                    : GrafikonPdf(paPopis, CelyPohled(paPopis), QSizeF(paSirka, paVyska), nadpis);
    }
    return ZapsatExport(soubor, obsah, paVolby);
}

RVysledekZapisu UlozitGrafikon(const std::string& paSoubor, const TTrat& paTrat,
                               const RJizdniRad& paJizdniRad, const TSituace& paSituace, int paSirka,
                               int paVyska, const RVolbyZapisu& paVolby) {
    return UlozitPopisGrafikonu(paSoubor, PopsatGrafikon(paTrat, paJizdniRad, paSituace), paSirka, paVyska,
                                paVolby);
}

RVysledekZapisu UlozitGrafikonVlaku(const std::string& paSoubor, const TTrat& paTrat,
                                    const RSeznamVlaku& paSeznam, const std::vector<RVypocetVlaku>& paVypocty,
                                    const RVysledekKonfliktu& paKonflikty, int paSirka, int paVyska,
                                    const RVolbyZapisu& paVolby) {
    const TAplikaceKresleni aplikace;
    std::vector<RVlakGrafikonu> vlaky;
    vlaky.reserve(paVypocty.size());
    // No run is skipped, not even a failed one, so entry i of vlaky stays train i of the list,
    // which is how the conflicts refer to trains. With lists of unequal length the shorter one
    // decides: 3 runs and 2 trains give 2 entries.
    for (size_t i = 0; i < paVypocty.size() && i < paSeznam.Vlaky.size(); ++i)
        vlaky.push_back(VlakGrafikonu(paTrat, paSeznam.Vlaky[i], paVypocty[i].Vysledek));
    const RPopisGrafikonu popis = PopsatVlaky(paTrat, vlaky, ZnackyKonfliktu(paKonflikty));
    const QString soubor = QString::fromStdString(paSoubor);
    const QByteArray obsah = ExportGrafikonu(popis, FormatPodleJmena(soubor), QSize(paSirka, paVyska),
                                             QStringLiteral("Grafikon vlaků"));
    return ZapsatExport(soubor, obsah, paVolby);
}

RVysledekZapisu UlozitProfil(const std::string& paSoubor, const TSituace& paSituace,
                             const RUsekArray& paUseky, const RJizdniRad& paJizdniRad,
                             const RVolbyZapisu& paVolby) {
    const TAplikaceKresleni aplikace;
    const QString soubor = QString::fromStdString(paSoubor);
    const RPopisProfilu popis = PopsatProfil(paSituace, paUseky, paJizdniRad);
    const QString nadpis = QStringLiteral("Rychlostní profil jízdy");
    QByteArray obsah;
    // The size is fixed at 1000 × 500 for all three formats; the title goes only into SVG and PDF.
    switch (FormatPodleJmena(soubor)) {
    case EFormatGrafikonu::Png:
        obsah = ProfilPng(popis, QSize(1000, 500));
        break;
    case EFormatGrafikonu::Svg:
        obsah = ProfilSvg(popis, QSize(1000, 500), nadpis);
        break;
    case EFormatGrafikonu::Pdf:
        obsah = ProfilPdf(popis, QSizeF(1000, 500), nadpis);
        break;
    }
    return ZapsatExport(soubor, obsah, paVolby);
}

} // namespace cli
