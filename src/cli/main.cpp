// jizdomer-cli: batch computations and line-file checks on the core, without windows.
#include "cli/Prikazy.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    return cli::Spustit(argumenty, std::cout, std::cerr);
}
