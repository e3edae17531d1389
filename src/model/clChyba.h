#pragma once
// The one error type of the system: it carries the Czech text shown to the user.
#include <stdexcept>
#include <string>

class EChyba : public std::runtime_error {
public:
    explicit EChyba(const std::string& paZprava) : std::runtime_error(paZprava) {}
    std::string Zprava() const { return what(); }
};

// printf-style formatting of messages such as "Kolej %i neexistuje!" (only %s and %i/%d are used).
std::string FormatZpravy(const char* paVzor, ...) __attribute__((format(printf, 1, 2)));
