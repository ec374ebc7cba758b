#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

/// A full pool of notes that the beam sweeps past without striking one, frame included.
void SteadyPass(benchmark::State& state) {
    constexpr double kForever = 1e9;
    test::TestPlay game;
    game.startGame();
    std::vector<test::TestNote> notes;
    for (int i = 0; i < NotePools::mNumBits; ++i) {
        notes.push_back({.kind = static_cast<BitType>(i % 3),
                         .at = {0.08 * (i - 7), -0.5},
                         .lifetime = kForever});
    }
    game.startPattern(kForever, notes);
    game.score.GoodHit(30);
    // Long enough for everything that happens only once, the achievement for a long game included.
    game.passFor(301.0);

    double sway = 0.3;
    long allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const bench::AllocationCounter counter;
        sway = -sway;
        game.steer({-1.0, sway}, {1.0, sway});
        game.pass();
        allocations += counter.count();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["drawCalls"] = game.screen.drawFrame().drawCalls;
}
BENCHMARK(SteadyPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenfold
