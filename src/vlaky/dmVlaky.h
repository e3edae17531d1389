#pragma once
// The train list file. Text with ";" fields like the line file (UTF-8 with CR LF written; a line
// in Windows-1250 read as such; numbers with the program's decimal separator):
//   JizdomerVlaky;1
//   trat;<file name of the line>
//   vlak;<number>;<kind>;<departure s>;<weight t>;<length m>;<speed km/h>;<acceleration>;
//        <deceleration>;<entry km/h>;<exit km/h>;<dwell station s>;<dwell halt s>;<#RRGGBB>;<style>;
//        then per point <name>;<dwell s>;<station track>;<line track to the next point>
// Empty point fields take their defaults. One record per train.
#include "model/clChyba.h"
#include "vlaky/clVlak.h"

#include <string>
#include <vector>

class TTrat;

inline constexpr const char* HlavickaVlaku = "JizdomerVlaky";
inline constexpr int VerzeVlaku = 1;

struct RCteniVlaku {
    // False when the file was refused as a whole (Chyba says why) and nothing was read.
    bool Uspech = false;
    std::string Chyba;
    RSeznamVlaku Seznam;
    // One Czech message per refused record ("Řádek 7: …") and per train that runs through points
    // the line does not hold (such a train is kept). The other trains read.
    std::vector<std::string> Hlaseni;
};

// paObsah is the file's bytes. With paTrat, every train's points are looked up on it.
RCteniVlaku NacistVlakyText(std::string paObsah, const TTrat* paTrat = nullptr);
// A file that is not a plain file, cannot be read or is over 64 MiB is refused as a whole.
RCteniVlaku NacistVlaky(const std::string& paSoubor, const TTrat* paTrat = nullptr);

// The text of the file; a train that could not be read back is refused with its number in the
// reason and nothing is written.
RVysledekSouboru ZapsatVlakyText(const RSeznamVlaku& paSeznam, std::string& paObsah);
// Writes through ZapsatSouborBezpecne: a failure keeps the previous file.
RVysledekSouboru UlozitVlaky(const RSeznamVlaku& paSeznam, const std::string& paSoubor);
