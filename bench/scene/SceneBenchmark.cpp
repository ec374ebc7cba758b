/*
 * Times single passes of separate parts of the scene: grid, charge field, wind, batched shapes and
 * text. Each benchmark makes a scene of its own, prepares one part and hands the work of a pass to
 * `measure`. That plays the pass many times untimed, then once for each iteration, and reports
 * allocations and triangles.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/scene/TestScene.h"

namespace lumenfold::bench {
namespace {

/// Times a pass and the building of its frame, once the draw list and the wind have filled up.
void measure(benchmark::State& state, test::TestScene& game, const std::function<void()>& pass) {
    game.play(120, pass);
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const AllocationCounter counter;
        game.play(1, pass);
        allocations += counter.count();
    }
    // A total over all iterations and not an average, so even a single allocation shows. The
    // triangles are those of the last frame.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["triangles"] = game.screen.device.frameStats().triangles;
}

Vec2 circlingInput(const test::TestScene& game) {
    // The elapsed time serves as the angle, so the input moves along the ring from pass to pass
    // and presses on new places.
    return Vec2::polar(game.core.scheduler.elapsedTime(), game.constants.GameRingRadius);
}

void gridUnderTwoInputs(benchmark::State& state) {
    test::TestScene game;
    Grid& grid = game.scene.grid;
    grid.Enable(true);
    measure(state, game, [&] {
        grid.AddImpression(circlingInput(game), 96.0);
        // The negated position lies opposite on the ring, which keeps the two inputs a full
        // diameter apart.
        grid.AddImpression(-circlingInput(game), 96.0);
        grid.Update();
    });
}

void chargeFieldUnderTwoInputs(benchmark::State& state) {
    test::TestScene game;
    ChargeField& field = game.scene.chargeField;
    field.Enable(true);
    measure(state, game, [&] {
        field.AddImpression(circlingInput(game), 76.8);
        field.AddImpression(-circlingInput(game), 76.8);
    });
}

void fullWind(benchmark::State& state) {
    test::TestScene game;
    Wind& wind = game.scene.wind;
    wind.Enable(true);
    wind.Deck().SetPointWidth(12.0);
    measure(state, game, [&] { wind.Update(); });
}

/// About what the ring and a full pattern of notes come to.
void ringsAndNotes(benchmark::State& state) {
    constexpr int kRings = 7;
    constexpr int kDiscs = 30;
    test::TestScene game;
    ZelShape& batch =
        *game.scene.shapes.CreateNewShapeBatch(native::DrawMode::DrawModeCircle, kRings + kDiscs);
    // Batch indices start at 1. Indices 1 to 7 become rings, 12 wide from the game ring's radius
    // outwards; 8 to 37 have an inner radius of 0 and so become discs of radius 12.
    for (int index = 1; index <= kRings + kDiscs; ++index) {
        const double inner = index <= kRings ? game.constants.GameRingRadius : 0.0;
        batch.SetBatchIndex(index);
        batch.SetRadii(inner, inner + 12.0);
    }
    // The shapes stay as they are, so the pass has no work of its own and the time is that of the
    // frame.
    measure(state, game, {});
}

void textLinesComingAndGoing(benchmark::State& state) {
    test::TestScene game;
    TextManager& text = game.scene.textManager;
    text.SetFadeAttributes(0.1, 0.1);
    measure(state, game, [&] {
        // A new line in every pass gives the text manager fresh and older lines to handle
        // together.
        text.AddLine("10.in.a.row!", 0.0, 0.0, 0.5);
        text.Update();
    });
}

BENCHMARK(gridUnderTwoInputs)->Unit(benchmark::kMicrosecond);
BENCHMARK(chargeFieldUnderTwoInputs)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullWind)->Unit(benchmark::kMicrosecond);
BENCHMARK(ringsAndNotes)->Unit(benchmark::kMicrosecond);
BENCHMARK(textLinesComingAndGoing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenfold::bench
