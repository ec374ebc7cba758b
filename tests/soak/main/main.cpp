/*
 * Runs one soak from the command line; after a failure the session still stands, so its state is
 * printed with the reason.
 */
#include <cstdlib>
#include <iostream>

#include "playtest/State.h"
#include "soak/Soak.h"

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, so such minutes are refused as well.
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::cerr << "usage: soak SEED MINUTES\n";
        return EXIT_FAILURE;
    }
    lumenfold::playtest::Soak soak(std::strtoull(argv[1], nullptr, 10), std::cout);
    if (const auto result = soak.run(std::atoi(argv[2])); !result) {
        std::cout << "FAILED: " << result.reason() << '\n' << readState(soak.session()) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
