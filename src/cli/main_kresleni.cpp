// jizdomer-cli-kresleni: jizdomer-cli with its pictures (Qt Gui), started by jizdomer-cli for a
// command that asks for one. The same commands, options, streams and exit statuses.
#include "cli/Prikazy.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    return cli::Spustit(argumenty, std::cout, std::cerr);
}
