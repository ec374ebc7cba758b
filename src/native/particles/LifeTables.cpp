/*
 * Samples the curves of a description at even steps, so that the inner loops blend two table
 * entries instead of evaluating curves. Value and variance stay apart in each entry, and a
 * particle's row of kLuck scales the variance when the table is read. The order of the curves
 * given to each table must match the lane constants and enumerations of LifeTables, since readers
 * pick lanes by number.
 */
#include "native/particles/LifeTables.h"

#include "base/Math.h"
#include "base/Random.h"

namespace lumenfold::native {
namespace {

constexpr std::array<LifeTables::Luck, 256> drawAllLuck() {
    Random random(0x1ac4);
    // The fixed seed and the order of the draws decide the whole table. Braces evaluate from left
    // to right, so an added or moved draw changes the luck of everything after it.
    const auto draw = [&random] { return static_cast<float>(Math::randomFloat(random, -1, 1)); };
    const auto apart = [&draw] { return Float4{draw(), draw(), draw(), draw()}; };
    // One draw for a colour keeps it on a line between two colours, and one for the drag keeps a
    // flight straight.
    const auto threeAlike = [&draw] {
        const float shared = draw();
        return Float4{shared, shared, shared, draw()};
    };
    std::array<LifeTables::Luck, 256> all{};
    for (LifeTables::Luck& luck : all) {
        luck = {.forceAndSpin = apart(),
                .dragAndNoise = threeAlike(),
                .seeking = apart(),
                .goalPath = apart(),
                .color = threeAlike(),
                .sprite = apart(),
                .detail = apart()};
    }
    return all;
}

}  // namespace

CurveTable::CurveTable(const std::array<const Curve*, 4>& curves) {
    // The first null ends the loop, so curves must stand at the front. The lanes behind them keep
    // the 0 that Step starts with.
    for (std::size_t lane = 0; lane < curves.size() && curves[lane] != nullptr; ++lane) {
        // Step 32 samples at 32 / 64 = 0.5. The last one, step 65, lies just past 1.
        for (std::size_t step = 0; step < mSteps.size(); ++step) {
            const Curve::Sample sample =
                curves[lane]->sample(static_cast<double>(step) / kIntervals);
            mSteps[step].value[lane] = static_cast<float>(sample.value);
            mSteps[step].variance[lane] = static_cast<float>(sample.variance);
        }
    }
}

constinit const std::array<LifeTables::Luck, 256> LifeTables::kLuck = drawAllLuck();

LifeTables::LifeTables(const ParticleValues& values)
    : forceAndSpin({&values.globalForceX, &values.globalForceY, &values.globalForceZ,
                    &values.rotationSpeed}),
      dragAndNoise(
          {&values.globalDragX, &values.globalDragY, &values.globalDragZ, &values.noiseMagnitude}),
      seeking({&values.seekGoalPosition, &values.seekGoalOrientation, &values.goalCurveT}),
      goalPath({&values.goalCurveX, &values.goalCurveY, &values.goalCurveZ}),
      color({&values.colorR, &values.colorG, &values.colorB, &values.alpha}),
      sprite({&values.size, &values.yScaleFactor, &values.incandescence, &values.animationTime}),
      detail({&values.rotation3DFactor, &values.uvDisplacementFactor, &values.userCurve}) {}

}  // namespace lumenfold::native
