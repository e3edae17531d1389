#pragma once
// The application object: Qt's event loop with our look and font. An exception that escaped every
// guard is shown here as the last net, and the loop goes on.
#include <QApplication>

class TAplikace : public QApplication {
public:
    TAplikace(int& argc, char** argv);
    bool notify(QObject* paPrijemce, QEvent* paUdalost) override;

    // Whether a windowing system can be reached: a display, or a platform chosen explicitly
    // (QT_QPA_PLATFORM, e.g. offscreen). Checked before the application object is made, because
    // Qt aborts when it finds none.
    static bool JeDisplej();
};
