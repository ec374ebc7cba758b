#pragma once

#include <array>

#include "native/particles/Float4.h"
#include "native/particles/ParticleValues.h"

namespace lumenfold::native {

/// Four curves sampled side by side, so that a few instructions give a particle all of them.
class CurveTable {
public:
    /// A time on the curves, worked out once for all the tables that are read at it.
    struct Place {
        /// `time` must lie from 0 to 1.
        explicit Place(float time)
            : step(static_cast<int>(time * kIntervals)),
              beyond(time * kIntervals - static_cast<float>(step)) {}

        int step;
        float beyond;
    };

    /// Lanes without a curve are 0.
    explicit CurveTable(const std::array<const Curve*, 4>& curves);

    Float4 at(Place place, Float4 luck) const {
        const Step& from = mSteps[place.step];
        const Step& to = mSteps[place.step + 1];
        const Float4 first = from.value + from.variance * luck;
        return first + (to.value + to.variance * luck - first) * place.beyond;
    }

private:
    static constexpr int kIntervals = 64;

    struct Step {
        Float4 value{};
        Float4 variance{};
    };

    /// With one to spare, for the time 1.
    std::array<Step, kIntervals + 2> mSteps;
};

/// The curves of a description that run over a particle's life, ready for the inner loops.
struct LifeTables {
    // The lanes of the tables, where they are not x, y, z or red, green, blue.
    static constexpr int kSpin = 3;
    static constexpr int kNoise = 3;
    static constexpr int kAlpha = 3;
    enum SeekingLane { kSeek, kSteer, kGoalTime };
    enum SpriteLane { kSize, kYScale, kIncandescence, kFrame };
    enum DetailLane { kTumble, kDisplacement, kUser };

    /// Where one particle lies within the variance of each curve, from -1 to 1, all its life.
    struct Luck {
        Float4 forceAndSpin;
        Float4 dragAndNoise;
        Float4 seeking;
        Float4 goalPath;
        Float4 color;
        Float4 sprite;
        Float4 detail;
    };

    /// Particles share these draws and carry only the number of theirs.
    static const std::array<Luck, 256> kLuck;

    explicit LifeTables(const ParticleValues& values);

    CurveTable forceAndSpin;
    CurveTable dragAndNoise;
    CurveTable seeking;
    CurveTable goalPath;
    CurveTable color;
    CurveTable sprite;
    CurveTable detail;
};

}  // namespace lumenfold::native
