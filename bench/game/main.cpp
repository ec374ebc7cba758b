// Measures the whole game against its targets. docs/testing.md tells how.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "game/HitDelay.h"
#include "game/Report.h"

int main() {
    using namespace lumenfold::bench;
    try {
        // Other processes come first, while this one has no threads and shares no pages with them.
        Measurements measured;
        fmt::print(stderr, "Starting the game and the empty window...\n");
        measured.programs = measurePrograms();
        fmt::print(stderr, "Looking for the busiest moments...\n");
        measured.survey = surveyLevels();
        fmt::print(stderr, "Showing them...\n");
        measured.moments = showMoments(measured.survey);
        measured.hitDelay = measureHitDelay();
        return printReport(measured) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "game_bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
