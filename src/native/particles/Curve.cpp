/*
 * Reads curves from lists and evaluates them. fromValue() sorts the keyframes by time, and the
 * search in sample() relies on that order and on there being at least one. Value and variance are
 * blended separately, and at() joins them for one particle.
 */
#include "native/particles/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"

namespace lumenfold::native {
namespace {

/// Products of several such numbers still fit a `float`.
constexpr double kLargestNumber = 1e7;

}  // namespace

std::optional<std::vector<double>> readNumbers(const Value& list) {
    std::vector<double> numbers;
    for (const Value& item : list.items()) {
        const std::optional<double> number = item.number();
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // rejected too.
        if (!number || !(std::abs(*number) <= kLargestNumber)) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers.empty() ? std::nullopt : std::optional(numbers);
}

std::optional<Curve> Curve::fromValue(const Value& list) {
    if (const auto constant = readNumbers(list); constant && constant->size() == 1) {
        return Curve(constant->front());
    }
    Curve curve;
    curve.mKeyframes.clear();
    for (const Value& item : list.items()) {
        const auto numbers = readNumbers(item);
        if (!numbers) {
            return std::nullopt;
        }
        const auto parts = Math::sanitizeVector<4>(*numbers, {});
        curve.mKeyframes.push_back({parts[0], parts[1], parts[2], parts[3]});
    }
    // A stable sort keeps keyframes of equal time in the order of the list, which makes a jump
    // from the first to the last of them.
    std::ranges::stable_sort(curve.mKeyframes, {}, &Keyframe::time);
    return curve.mKeyframes.empty() ? std::nullopt : std::optional(curve);
}

Curve::Sample Curve::sample(double time) const {
    // Finds the first keyframe later than `time`, so `length` below is never 0, and at a jump the
    // last keyframe of that time wins.
    const auto next = std::ranges::upper_bound(mKeyframes, time, {}, &Keyframe::time);
    if (next == mKeyframes.begin()) {
        return {next->value, next->variance};
    }
    const Keyframe& from = *std::prev(next);
    if (next == mKeyframes.end()) {
        return {from.value, from.variance};
    }
    const double length = next->time - from.time;
    const double t = (time - from.time) / length;
    const double eased = t * t * (3.0 - 2.0 * t);
    // Tangents are slopes per unit of time, hence the factor `length`. From 0 to 10 over a length
    // of 1, with tangents 4 and 0, t = 0.25 gives 1.5625 eased plus 0.5625 of bend, so 2.125.
    const double bend = length * t * (1.0 - t) * (from.tangent * (1.0 - t) - next->tangent * t);
    return {from.value + (next->value - from.value) * eased + bend,
            from.variance + (next->variance - from.variance) * eased};
}

double Curve::at(double time, double luck) const {
    const Sample found = sample(time);
    return found.value + found.variance * luck;
}

double Curve::peak() const {
    // Tangents carry a cubic past its keyframes by 4/27 of their rise at most.
    constexpr double kOvershoot = 4.0 / 27.0;
    double highest = mKeyframes.front().value + std::abs(mKeyframes.front().variance);
    for (std::size_t i = 1; i < mKeyframes.size(); ++i) {
        const Keyframe& from = mKeyframes[i - 1];
        const Keyframe& to = mKeyframes[i];
        // This gives an upper bound, which the curve need not reach. Values 0 and 10 with tangents
        // 4 and 0 over a length of 1 give 10 + 4 * 4/27, about 10.59.
        const double rise = (std::abs(from.tangent) + std::abs(to.tangent)) * (to.time - from.time);
        const double variance = std::max(std::abs(from.variance), std::abs(to.variance));
        highest = std::max(highest, std::max(from.value, to.value) + rise * kOvershoot + variance);
    }
    return highest;
}

bool Curve::isZero() const {
    return std::ranges::all_of(mKeyframes, [](const Keyframe& key) {
        // Tangents count as well, since they bend the curve away from 0 between two keyframes of
        // value 0.
        return key.value == 0.0 && key.tangent == 0.0 && key.variance == 0.0;
    });
}

}  // namespace lumenfold::native
