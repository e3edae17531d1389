// A program on the standard library alone that prints a version line: the floor the start-up of
// jizdomer-cli is measured against.
#include <iostream>

int main() {
    std::cout << "holy_program 1.0.0\n";
    return 0;
}
