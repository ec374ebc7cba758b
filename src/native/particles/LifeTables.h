#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "native/particles/ParticleValues.h"

namespace lumenfold::native {

/// Several curves sampled side by side, so that a few vector instructions give a particle all of
/// them at once. `Width` is a multiple of four for the same reason.
template <std::size_t Width>
class CurveTable {
public:
    using Row = std::array<float, Width>;

    /// Channels without a curve are 0.
    explicit CurveTable(const std::array<const Curve*, Width>& curves) {
        for (std::size_t step = 0; step < mSteps.size(); ++step) {
            const double time = static_cast<double>(step) / kIntervals;
            for (std::size_t i = 0; i < Width && curves[i] != nullptr; ++i) {
                const Curve::Sample sample = curves[i]->sample(time);
                mSteps[step].value[i] = static_cast<float>(sample.value);
                mSteps[step].variance[i] = static_cast<float>(sample.variance);
            }
        }
    }

    /// `time` must lie from 0 to 1.
    Row at(float time, const Row& luck) const {
        const float place = time * kIntervals;
        const int index = std::min(static_cast<int>(place), kIntervals - 1);
        const float between = place - static_cast<float>(index);
        const Step& from = mSteps[index];
        const Step& to = mSteps[index + 1];
        Row row;
#pragma GCC unroll 3
        for (std::size_t i = 0; i < Width; ++i) {
            const float first = from.value[i] + from.variance[i] * luck[i];
            const float second = to.value[i] + to.variance[i] * luck[i];
            row[i] = first + (second - first) * between;
        }
        return row;
    }

private:
    static constexpr int kIntervals = 64;

    struct Step {
        Row value{};
        Row variance{};
    };

    std::array<Step, kIntervals + 1> mSteps;
};

/// The curves of a description that run over a particle's life, ready for the inner loops.
struct LifeTables {
    enum MotionChannel {
        kForceX,
        kForceY,
        kForceZ,
        kSpin,
        kDragX,
        kDragY,
        kDragZ,
        kNoise,
        kSeek,
        kSteer,
        kGoalTime,
    };
    enum LookChannel {
        kRed,
        kGreen,
        kBlue,
        kAlpha,
        kSize,
        kYScale,
        kIncandescence,
        kFrame,
        kTumble,
        kDisplacement,
        kUser,
    };

    using Motion = CurveTable<12>;
    using Look = CurveTable<12>;
    /// X, y and z.
    using GoalPath = CurveTable<4>;

    /// Where one particle lies within the variance of each curve, from -1 to 1, all its life.
    struct Luck {
        Motion::Row motion;
        Look::Row look;
        GoalPath::Row goalPath;
    };

    /// Particles share these draws and carry only the number of theirs.
    static const std::array<Luck, 256> kLuck;

    explicit LifeTables(const ParticleValues& values);

    Motion motion;
    Look look;
    GoalPath goalPath;
};

}  // namespace lumenfold::native
