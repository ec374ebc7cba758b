#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Value.h"

namespace lumenfold::native {

/// A number that changes over a stretch of time which runs from 0 to 1, and that may differ from
/// particle to particle. Between keyframes it is a cubic; outside them it keeps the nearest value.
class Curve {
public:
    struct Keyframe {
        double time = 0.0;
        double value = 0.0;
        /// The slope at the keyframe. With 0 the curve eases in and out of it.
        double tangent = 0.0;
        /// How far a particle's value may lie to either side.
        double variance = 0.0;

        bool operator==(const Keyframe&) const = default;
    };

    struct Sample {
        double value = 0.0;
        double variance = 0.0;
    };

    Curve() : Curve(0.0) {}
    explicit Curve(double constant) : mKeyframes{{.value = constant}} {}

    /// Reads a list of keyframes, in any order, or a list that holds one number alone.
    static std::optional<Curve> fromValue(const Value& list);

    bool operator==(const Curve&) const = default;

    Sample sample(double time) const;
    /// The value for one particle, whose `luck` from -1 to 1 picks its place within the variance.
    double at(double time, double luck = 0.0) const;

    /// The highest value that any particle can get.
    double peak() const;
    bool isZero() const;

    /// In the order of time; never empty.
    std::span<const Keyframe> keyframes() const { return mKeyframes; }

private:
    std::vector<Keyframe> mKeyframes;
};

/// The numbers of a list, when it holds nothing else and each is small enough to simulate with.
std::optional<std::vector<double>> readNumbers(const Value& list);

}  // namespace lumenfold::native
