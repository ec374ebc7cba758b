#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"

namespace lumenfold::playtest {

/// A place of the beam: the angles of its two ends on a ring of radius 1. They are never wrapped,
/// so the difference of two chords also says which way round each thumb goes.
struct Chord {
    /// The chord whose ends lie `spread` radians to either side of `middle`.
    static Chord around(double middle, double spread) {
        return {{middle - spread, middle + spread}};
    }

    double middle() const { return (ends[0] + ends[1]) / 2.0; }
    double spread() const { return (ends[1] - ends[0]) / 2.0; }

    /// The distance of a point from the beam's line. Its sign changes only when the beam passes
    /// over the point.
    double offset(Vec2 point) const {
        return Math::dot(point, Vec2::polar(middle())) - std::cos(spread());
    }

    /// The radians of the thumb that has farther to go.
    double distanceTo(const Chord& goal) const {
        return std::max(std::abs(goal.ends[0] - ends[0]), std::abs(goal.ends[1] - ends[1]));
    }

    /// Up to `radians` nearer to the goal, on the way by which both ends arrive together.
    Chord toward(const Chord& goal, double radians) const {
        const double distance = distanceTo(goal);
        const double share = distance > radians ? radians / distance : 1.0;
        return {
            {Math::lerp(ends[0], goal.ends[0], share), Math::lerp(ends[1], goal.ends[1], share)}};
    }

    std::array<double, 2> ends{};
};

}  // namespace lumenfold::playtest
