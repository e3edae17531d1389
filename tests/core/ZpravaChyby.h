#pragma once
// The message of the EChyba that f throws; empty when it throws none.
#include "model/clChyba.h"

#include <functional>
#include <string>

inline std::string Chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const EChyba& e) {
        return e.what();
    }
    return "";
}
