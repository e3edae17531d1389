// jizdomer-cli: batch computations and line-file checks on the core, without windows. Starts on the
// standard library alone; a command that asks for a picture goes to the drawing program.
#include "cli/PredaniKresleni.h"
#include "cli/Prikazy.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    cli::PredatKresleniJeLiTreba(argumenty);
    // Nothing here writes through C stdio, so the standard streams need not keep in step with it.
    std::ios::sync_with_stdio(false);
    const int status = cli::Spustit(argumenty, std::cout, std::cerr);
    // Every file is written and closed by now. What is left is the line and the normative (Main):
    // freeing a large line block by block takes milliseconds, and the system takes it back at once.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(status);
}
