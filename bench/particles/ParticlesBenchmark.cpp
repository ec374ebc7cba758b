#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

constexpr int kParticles = 20'000;

/// Adds endless effects of one shipped description until they keep 20,000 particles alive, then
/// times whole frames: the step, the vertices in the draw list, and the reaper.
void stepAndBuild(benchmark::State& state, const char* path) {
    test::TestEffects scene;
    const auto particleCount = [&scene] {
        int count = 0;
        for (const EffectHandle& effect : scene.manager.activeEffects()) {
            count += effect->getProp()->particleCount();
        }
        return count;
    };
    const auto add = [&](int copies) {
        for (int i = 0; i < copies; ++i) {
            scene.effects.CreateEffect(path, nullptr, {}, {}, std::nullopt);
        }
        scene.play(200);
    };
    add(10);
    add(10 * kParticles / particleCount() - 9);

    const bench::AllocationCounter allocations;
    for ([[maybe_unused]] auto frame : state) {
        scene.play();
    }
    const auto allocated = static_cast<double>(allocations.count());
    state.counters["allocations"] = allocated;
    state.counters["particles"] = particleCount();
    state.counters["drawCalls"] = scene.screen.device.frameStats().drawCalls;
}

// Sprites that only grow and fade, streaks in a noise field, and sprites with force and spin.
BENCHMARK_CAPTURE(stepAndBuild, stars, "Effects/Particles/Backgrounds/BlinkingStars")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepAndBuild, waves, "Effects/Particles/Backgrounds/Waves")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepAndBuild, squares, "Effects/Particles/Backgrounds/Squares")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenfold
