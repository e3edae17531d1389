#pragma once
// The one error type of the system: it carries the Czech text shown to the user.
#include <stdexcept>
#include <string>
#include <utility>

class EChyba : public std::runtime_error {
public:
    explicit EChyba(const std::string& paZprava) : std::runtime_error(paZprava) {}
    std::string Zprava() const { return what(); }
};

// printf-style formatting of messages such as "Kolej %i neexistuje!" (only %s and %i/%d are used).
std::string FormatZpravy(const char* paVzor, ...) __attribute__((format(printf, 1, 2)));

// What loading or saving a file ended with: success, or failure with the Czech reason (empty when
// the reader or writer knows none). The reason travels with the result, so that nobody has to ask
// a reader afterwards what went wrong.
struct RVysledekSouboru {
    bool Uspech = false;
    std::string Duvod;

    static RVysledekSouboru Ok() { return {true, {}}; }
    static RVysledekSouboru Chyba(std::string paDuvod) { return {false, std::move(paDuvod)}; }
};
