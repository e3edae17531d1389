#pragma once
// Setting up one computation from the options, as the main window's compute command does it:
// the line and the normative, the route with its tracks, the stops and the situation.
#include <string>

#include "cli/Volby.h"
#include "computation/clSituace.h"

class TNormativ;
class TTrat;

namespace cli {

// Makes a new current line (Main.Trat) and reads paSoubor into it; the reader's result.
// A file that cannot be opened raises EChybaVstupu.
bool NacistTrat(const std::string& paSoubor);

// Makes a new current normative (Main.Normativ) and reads paSoubor into it; EChybaVstupu when
// it does not load.
void NacistNormativ(const std::string& paSoubor);

// The route from --z to --do found by the route search over the line's sections, with every
// Kolej 1 except what the options give. Station and section tracks from the options are checked
// as the track question checks them; junction and block-post tracks follow from the route and
// may then be overridden by --kolej. Every fault raises EChybaVstupu.
RCesta SestavitCestu(const TTrat& paTrat, const RVolbyVypoctu& paVolby);

// The names the train stops at: the stop candidates of the route (its points and the halts of
// its sections, in running order) that --zastavuje names. A name that is no candidate raises
// EChybaVstupu.
StringArray VybratZastaveni(const RCesta& paCesta, const RVolbyVypoctu& paVolby);

TSituace VytvoritSituaci(const RVolbyVypoctu& paVolby, const TTrat& paTrat, const TNormativ& paNormativ,
                         RCesta paCesta, StringArray paZastaveni);

}  // namespace cli
