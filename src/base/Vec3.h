/*
 * Does component by component arithmetic on three doubles, and moves between plane and space by
 * adding or dropping z. The compound operators assign the result of the plain ones, so a change to
 * one carries over to the other.
 */
#pragma once

#include "base/Vec2.h"

namespace lumenfold {

/// A point or a direction in space.
struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // Declared because the constructors below would otherwise suppress it; it gives the zero
    // vector.
    constexpr Vec3() = default;
    constexpr Vec3(double x, double y, double z) : x(x), y(y), z(z) {}
    constexpr Vec3(Vec2 point, double z) : x(point.x), y(point.y), z(z) {}

    // Compares exactly, without a tolerance: 0.1 + 0.2 does not equal 0.3.
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(double by) const { return {x / by, y / by, z / by}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(double factor) { return *this = *this * factor; }

    constexpr Vec2 xy() const { return {x, y}; }
};

constexpr Vec3 operator*(double factor, Vec3 vector) {
    return vector * factor;
}

}  // namespace lumenfold
