#pragma once

#include "base/Vec2.h"
#include "base/Vec3.h"

namespace lumenfold {

/// An axis-aligned rectangle from the corner (x0, y0) to the corner (x1, y1).
struct Rect {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;

    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect centered(Vec2 center, Vec2 halfSize) {
        return {center.x - halfSize.x, center.y - halfSize.y, center.x + halfSize.x,
                center.y + halfSize.y};
    }

    constexpr double width() const { return x1 - x0; }
    constexpr double height() const { return y1 - y0; }
    constexpr Vec2 center() const { return {(x0 + x1) * 0.5, (y0 + y1) * 0.5}; }
};

/// An axis-aligned box.
struct Box {
    Vec3 min;
    Vec3 max;

    constexpr bool operator==(const Box&) const = default;

    /// The smallest box that holds this one and `point`.
    constexpr Box including(Vec3 point) const {
        const auto lower = [](double a, double b) { return b < a ? b : a; };
        const auto upper = [](double a, double b) { return b > a ? b : a; };
        return {{lower(min.x, point.x), lower(min.y, point.y), lower(min.z, point.z)},
                {upper(max.x, point.x), upper(max.y, point.y), upper(max.z, point.z)}};
    }

    constexpr Rect xy() const { return {min.x, min.y, max.x, max.y}; }
};

}  // namespace lumenfold
