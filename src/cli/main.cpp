// jizdomer-cli: batch computations and line-file checks on the core, without windows. Starts on the
// standard library alone; a command that asks for a picture goes to the drawing program.
#include "cli/PredaniKresleni.h"
#include "cli/Prikazy.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    cli::PredatKresleniJeLiTreba(argumenty);
    return cli::Spustit(argumenty, std::cout, std::cerr);
}
