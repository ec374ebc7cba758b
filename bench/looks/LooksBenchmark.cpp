/*
 * Times the looks of each style in three phases, once for the pass alone and once with the picture
 * captured. Each benchmark builds its own game, whose constructor starts it, chooses the look and
 * plays it in before any timing. The timed loop then carries the same animation on by one step for
 * each iteration.
 */
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/looks/TestLooks.h"

namespace lumenfold {
namespace {

/// The style and phase of the benchmark's arguments, some seconds in and at full intensity.
struct RunningLook : test::TestLooks {
    explicit RunningLook(const benchmark::State& state) {
        constexpr int kSettlingPasses = 300;
        constants.AudioSpectrumAverage = 0.05;
        startGame();
        score.Update(1.0);
        show("level" + std::to_string(state.range(0)), static_cast<LookPhase>(state.range(1)));
        for (int settled = 0; settled < kSettlingPasses; ++settled) {
            beat();
        }
    }

    void beat() {
        beats += constants.FrameStep / Constants::BeatDuration;
        // Twice the distance to the nearest whole beat, so it is 0 on a beat and 1 halfway between
        // two: at 2.25 beats it is 0.5, and at 2.5 it is 1.
        constants.Heartbeat = 2.0 * std::abs(beats - std::round(beats));
        animate();
    }

    double beats = 0.0;
};

/// A pass and its draw list.
void LookPass(benchmark::State& state) {
    RunningLook game(state);
    long allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const bench::AllocationCounter counter;
        game.beat();
        allocations += counter.count();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // This extra frame is drawn after the loop, so it counts neither as time nor as allocations.
    state.counters["drawCalls"] = game.screen.drawFrame().drawCalls;
}

/// The same, rasterised at 1280 by 720 and read back.
void LookFrame(benchmark::State& state) {
    RunningLook game(state);
    game.screen.render();
    for ([[maybe_unused]] const auto iteration : state) {
        game.beat();
        benchmark::DoNotOptimize(game.screen.capture());
    }
}

void EveryPhase(benchmark::internal::Benchmark* family) {
    family->ArgNames({"style", "phase"});
    for (int style = 1; style <= Constants::NumGameLevels; ++style) {
        for (const LookPhase phase : {LookPhase::Start, LookPhase::Build, LookPhase::Bonus}) {
            family->Args({style, static_cast<int>(phase)});
        }
    }
}

// A fixed number of iterations makes each run time the same stretch of the animation.
BENCHMARK(LookPass)->Apply(EveryPhase)->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(LookFrame)
    ->Apply(EveryPhase)
    ->Iterations(56)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfold
