#include "platform/Aplikace.h"

#include "platform/Strazce.h"

#include <cstdlib>

#include <QFont>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// Fusion with a narrower gap between a radio button or check box and its caption.
class TStyl : public QProxyStyle {
public:
    TStyl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric paMetrika, const QStyleOption* paVolba,
                    const QWidget* paOvladac) const override {
        if (paMetrika == PM_RadioButtonLabelSpacing || paMetrika == PM_CheckBoxLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(paMetrika, paVolba, paOvladac);
    }
};

} // namespace

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: Qt would add it to every window's caption, and the captions are the
    // windows' own.
    setApplicationName(QStringLiteral("jizdomer"));
    // The settings live in ~/.config/jizdomer/jizdomer.conf.
    setOrganizationName(QStringLiteral("jizdomer"));
    // Qt's own texts (file dialogs, the fields' context menu) in Czech like ours, whatever the
    // user's language; without the translation installed they stay English.
    auto* preklad = new QTranslator(this);
    if (preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(preklad);
    // One look on every machine: the controls' fixed places and sizes assume a small font.
    setStyle(new TStyl);
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(11);
    pismo.setStretch(82); // the captions must fit the places the windows give them
    setFont(pismo);
    // Group captions sit on the frame's top line, so that the contents keep their places.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                       " left: 7px; padding: 0px 2px; }"));
}

bool TAplikace::notify(QObject* paPrijemce, QEvent* paUdalost) {
    try {
        return QApplication::notify(paPrijemce, paUdalost);
    } catch (...) {
        OhlasitVyjimku(std::current_exception());
        return false;
    }
}

bool TAplikace::JeDisplej() {
    auto nastaveno = [](const char* paJmeno) {
        const char* h = std::getenv(paJmeno);
        return h && *h;
    };
    return nastaveno("QT_QPA_PLATFORM") || nastaveno("DISPLAY") || nastaveno("WAYLAND_DISPLAY");
}
