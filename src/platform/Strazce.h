#pragma once
// The guard that every event handler of ours runs in. Debian's Qt is built without exception
// tables, so an exception must never unwind through Qt's frames: it is caught here, inside our
// own code, and its text is shown in a message box. The command that raised it is abandoned at
// that point; the program goes on.
#include <exception>
#include <string>
#include <utility>

// Shows the text of the exception being handled (call only inside a catch block).
void OhlasitVyjimku(std::exception_ptr paVyjimka) noexcept;

// The text shown for an exception (its what(), UTF-8), or a general Czech text for a foreign one.
std::string TextVyjimky(std::exception_ptr paVyjimka);

template <class F> void Chranit(F&& paAkce) noexcept {
    try {
        std::forward<F>(paAkce)();
    } catch (...) {
        OhlasitVyjimku(std::current_exception());
    }
}
