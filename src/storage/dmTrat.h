#pragma once
// The line file: traffic points, sections, then after "rozvetveni" the branching records of the
// stations and junctions.
#include "model/clChyba.h"

#include <string>

class TTrat;

class TTratDM {
public:
    // Reads paSoubor into paTrat (which the caller creates empty); True when every record was
    // read. A file that cannot be opened raises EChyba and leaves the line as it was. A file over
    // 64 MiB or one that cannot be read to its end gives False with nothing read, and so does a
    // file that holds something but no record of the line file (UTF-16, CR line ends, any other
    // text); one of nothing but line ends is an empty line.
    bool Nacist(TTrat& paTrat, const std::string& paSoubor);
    // Writes paTrat to paSoubor, UTF-8 with CR LF, through ZapsatSouborBezpecne: a failure never
    // costs the previous file. A line that the file cannot hold faithfully (a name with ";", a
    // platform at track 2 alone, …), or whose text would be larger than the reader accepts, is
    // refused before anything is written: False, and ChybaUlozeni says why; so does a write that
    // fails on the way. A target that cannot be created (a folder, a read-only file, a missing
    // folder, …) raises EChyba with the reason.
    bool Ulozit(const TTrat& paTrat, const std::string& paSoubor);

    // Nacist and Ulozit with the reason of a failure in their result (what ChybaNacteni and
    // ChybaUlozeni would say afterwards). They raise as Nacist and Ulozit do.
    RVysledekSouboru NacistSDuvodem(TTrat& paTrat, const std::string& paSoubor);
    RVysledekSouboru UlozitSDuvodem(const TTrat& paTrat, const std::string& paSoubor);

    // The same on a file's content in memory: paObsah is the file's bytes, decoded here.
    bool NacistText(TTrat& paTrat, std::string paObsah);
    bool ZapsatText(const TTrat& paTrat, std::string& paObsah);

    // Czech description of the first thing that went wrong in the last Nacist (with its line)
    // or Ulozit; empty after a success.
    const std::string& ChybaNacteni() const { return ChybaNacteni_; }
    const std::string& ChybaUlozeni() const { return ChybaUlozeni_; }

    // The line and the file being read or written, during a call only.
    const TTrat* Trat = nullptr;
    std::string Soubor;

private:
    std::string ChybaNacteni_;
    std::string ChybaUlozeni_;
};

extern TTratDM TratDM;
