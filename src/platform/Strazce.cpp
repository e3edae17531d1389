#include "platform/Strazce.h"

#include "platform/Rozhrani.h"

#include <cstdio>
#include <stdexcept>

#include <QString>

std::string TextVyjimky(std::exception_ptr paVyjimka) {
    try {
        std::rethrow_exception(paVyjimka);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Došlo k neznámé chybě.";
    }
}

void OhlasitVyjimku(std::exception_ptr paVyjimka) noexcept {
    try {
        Rozhrani().Zprava(QString::fromStdString(TextVyjimky(paVyjimka)));
    } catch (...) {
        // Reporting itself failed (out of memory, a throwing test script): nothing is left to show
        // it with, and nothing may escape into Qt's frames.
        std::fputs("jizdomer: chybu se nepodařilo ohlásit\n", stderr);
    }
}
