#pragma once
// The one way every file of the programs is written (line, normative, pictures, exports): the
// new content goes into an unnamed file in the target's folder, with the target's permissions,
// reaches the disk, and only then takes the target's place. A save that fails or is killed leaves
// the old file as it was and nothing beside it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct RVysledekZapisu {
    bool Uspech = false;
    // A Czech sentence naming the file and the reason; empty on success.
    std::string Duvod;
    // The reason alone, for callers that name the file themselves ("je to složka",
    // "soubor se nepodařilo zapsat celý: na disku není volné místo; zůstal, jaký byl").
    std::string Proc;
    // False when the target was refused before anything was written (a folder, a FIFO, a
    // read-only file, a missing folder, no permission, …); true when writing began and failed.
    bool ZapisZapocat = false;
};

struct RVolbyZapisu {
    // Files the target must not be, compared by device and inode through links: the inputs of a
    // run, which a mistyped output name would otherwise replace.
    std::vector<std::string> Chranene;
    // The way of file systems without unnamed files (a named temporary file, removed on every
    // way out that can run); taken where the unnamed one fails, and by tests on purpose.
    bool PojmenovanyDocasny = false;
    // Called after every written piece with the bytes written so far; tests stop a save there.
    std::function<void(std::size_t)> Prubeh;
};

// Writes paObsah to paCesta as described above. A link keeps pointing at the saved file, which
// keeps its permissions, owner and group (where the system allows). Targets that are no regular
// file, read-only files (no write permission for anyone, whoever runs the program), dangling
// links and files of paVolby.Chranene are refused with nothing changed.
RVysledekZapisu ZapsatSouborBezpecne(const std::string& paCesta, std::string_view paObsah,
                                     const RVolbyZapisu& paVolby = {});

// The same checks of the target without writing anything: a success when
// ZapsatSouborBezpecne would start writing.
RVysledekZapisu OveritCilZapisu(const std::string& paCesta, const RVolbyZapisu& paVolby = {});

// The system's error number in Czech words, e.g. "chybí oprávnění" for EACCES.
std::string PopisChybySystemu(int paCislo);
