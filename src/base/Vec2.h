#pragma once

#include <cmath>

namespace lumenfold {

/// A point or a direction in the plane.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr bool operator==(const Vec2&) const = default;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }

    /// The point at `radius` from the origin and `angle` radians from +x toward +y.
    static Vec2 polar(double angle, double radius = 1.0) {
        return {std::cos(angle) * radius, std::sin(angle) * radius};
    }

    /// The radians from +x toward +y, in [-π, π].
    double angle() const { return std::atan2(y, x); }
};

constexpr Vec2 operator*(double factor, Vec2 vector) {
    return vector * factor;
}

}  // namespace lumenfold
