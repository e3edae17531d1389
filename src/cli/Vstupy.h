#pragma once
// What every command of jizdomer-cli reads first: the decimal separator of the files, the line and
// the normative, each refused with a Czech message (EChybaVstupu) when it is no readable file.
#include "cli/Volby.h"
#include "model/clChyba.h"

#include <optional>
#include <string>

namespace cli {

// The option's separator, else the regional one.
void NastavitOddelovacSouboru(const std::optional<char>& paOddelovac);

// " (reason)" when a reader told what went wrong first; "" without a reason.
std::string Duvod(const std::string& paDuvod);
// The end of a sentence: ": reason" (which brings its own full stop) or just ".".
std::string KonecVety(const std::string& paDuvod);

// Refuses (EChybaVstupu) a file that cannot be opened or is no regular file; paCo names it in the
// message ("trati", "normativu", …). Never waits on a FIFO.
void KontrolaCitelnosti(const std::string& paSoubor, const char* paCo);

// Makes a new current line (Main.Trat) and reads paSoubor into it; the reader's result.
RVysledekSouboru NacistTrat(const std::string& paSoubor);
// Makes a new current normative (Main.Normativ) and reads paSoubor into it, or refuses.
void NacistNormativ(const std::string& paSoubor);

} // namespace cli
