// libFuzzer's entry points. FUZZ_TARGET names the target, and its seeds are written to the folder
// FUZZ_CORPUS. Without a target the program lists them all.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "fuzz/Targets.h"

namespace lumenfold::fuzz {
namespace {

const Target& chooseTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const Target& target : targets()) {
        if (name == nullptr) {
            std::cout << target.name << '\n';
        } else if (target.name == name) {
            return target;
        }
    }
    if (name != nullptr) {
        std::cerr << "There is no fuzz target " << name << ".\n";
    }
    std::exit(name == nullptr ? EXIT_SUCCESS : EXIT_FAILURE);
}

const Target& chosenTarget() {
    static const Target& target = chooseTarget();
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const Target& target = chosenTarget();
    if (const char* corpus = std::getenv("FUZZ_CORPUS")) {
        int number = 0;
        for (const std::string& seed : target.seeds()) {
            std::ofstream(std::string(corpus) + "/seed-" + std::to_string(++number)) << seed;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget().read({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace lumenfold::fuzz
