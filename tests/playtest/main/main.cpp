/*
 * Plays one script, from the file given as the argument or else from standard input. States go to
 * standard output and errors to standard error, and a script that fails makes the exit status a
 * failure.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/Driver.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: playtest [SCRIPT]\n";
        return EXIT_FAILURE;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "playtest: cannot read " << argv[1] << '\n';
            return EXIT_FAILURE;
        }
    }
    lumenfold::playtest::Driver driver(std::cout, {});
    if (const auto result = driver.run(argc == 2 ? file : std::cin); !result) {
        std::cerr << "playtest: " << result.reason() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
