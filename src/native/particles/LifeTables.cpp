#include "native/particles/LifeTables.h"

#include "base/Math.h"
#include "base/Random.h"

namespace lumenfold::native {
namespace {

constexpr auto drawLuck() {
    Random random(0x1ac4);
    const auto fill = [&random](auto& row) {
        for (float& luck : row) {
            luck = static_cast<float>(Math::randomFloat(random, -1.0, 1.0));
        }
    };
    std::array<LifeTables::Luck, 256> all{};
    for (LifeTables::Luck& luck : all) {
        fill(luck.motion);
        fill(luck.look);
        fill(luck.goalPath);
        // One draw for a colour keeps it on a line between two colours, and one for the drag keeps
        // a flight straight.
        luck.look[LifeTables::kGreen] = luck.look[LifeTables::kBlue] = luck.look[LifeTables::kRed];
        luck.motion[LifeTables::kDragY] = luck.motion[LifeTables::kDragX];
        luck.motion[LifeTables::kDragZ] = luck.motion[LifeTables::kDragX];
    }
    return all;
}

}  // namespace

constinit const std::array<LifeTables::Luck, 256> LifeTables::kLuck = drawLuck();

LifeTables::LifeTables(const ParticleValues& values)
    : motion({&values.globalForceX, &values.globalForceY, &values.globalForceZ,
              &values.rotationSpeed, &values.globalDragX, &values.globalDragY, &values.globalDragZ,
              &values.noiseMagnitude, &values.seekGoalPosition, &values.seekGoalOrientation,
              &values.goalCurveT}),
      look({&values.colorR, &values.colorG, &values.colorB, &values.alpha, &values.size,
            &values.yScaleFactor, &values.incandescence, &values.animationTime,
            &values.rotation3DFactor, &values.uvDisplacementFactor, &values.userCurve}),
      goalPath({&values.goalCurveX, &values.goalCurveY, &values.goalCurveZ}) {}

}  // namespace lumenfold::native
