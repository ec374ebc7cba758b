#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

#include "base/Color.h"
#include "base/Random.h"
#include "base/Rect.h"
#include "base/Vec2.h"
#include "base/Vec3.h"

/// Stateless numeric helpers.
namespace lumenfold::Math {

inline constexpr double pi = std::numbers::pi;
inline constexpr double quarterPi = pi * 0.25;
inline constexpr double halfPi = pi * 0.5;
inline constexpr double twoPi = pi * 2.0;
inline constexpr double sixPi = pi * 6.0;

constexpr double toRadians(double degrees) {
    return degrees * (pi / 180.0);
}

constexpr double toDegrees(double radians) {
    return radians * 180.0 / pi;
}

/// Halves move up, toward +∞: 2.5 gives 3 and -2.5 gives -2.
inline double round(double value) {
    return std::floor(value + 0.5);
}

double round(double value, int decimalPlaces);

/// The remainder of a division rounded down: it has the sign of `divisor`.
inline double mod(double value, double divisor) {
    return value - std::floor(value / divisor) * divisor;
}

/// `value` clamped between two bounds, given in either order.
constexpr double pin(double value, double low, double high) {
    return low > high ? std::clamp(value, high, low) : std::clamp(value, low, high);
}

constexpr double pinPct(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// `t` is not clamped: outside [0, 1] the result is extrapolated.
constexpr double lerp(double a, double b, double t) {
    return a * (1.0 - t) + b * t;
}

constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

constexpr Vec3 lerp(Vec3 a, Vec3 b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

constexpr Color lerp(Color a, Color b, double t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// `value` moved toward `target` by `step` at most. It arrives exactly.
constexpr double approach(double value, double target, double step) {
    return std::clamp(target, value - step, value + step);
}

/// 1 for zero too.
constexpr double sign(double value) {
    return value >= 0.0 ? 1.0 : -1.0;
}

/// Whether `a` lies strictly within `tolerance` of `b`.
constexpr bool nearby(double a, double b, double tolerance) {
    return b - tolerance < a && a < b + tolerance;
}

/// One draw, uniform in [lower, upper).
constexpr double randomFloat(Random& random, double lower, double upper) {
    return lower + (upper - lower) * random.next();
}

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The z of the cross product of two vectors of the plane.
constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr double lengthSquared(Vec2 vector) {
    return dot(vector, vector);
}

inline double length(Vec2 vector) {
    return std::sqrt(lengthSquared(vector));
}

inline double length3d(Vec3 vector) {
    return std::sqrt(dot(vector, vector));
}

constexpr double distance2DSquared(Vec2 a, Vec2 b) {
    return lengthSquared(b - a);
}

inline double distance2D(Vec2 a, Vec2 b) {
    return length(b - a);
}

/// Between two points; with one, from the origin.
constexpr double distanceSquared(Vec2 a, Vec2 b = {}) {
    return distance2DSquared(a, b);
}

constexpr double distanceSquared(Vec3 a, Vec3 b) {
    return dot(b - a, b - a);
}

/// Between two points; with one, from the origin.
inline double distance(Vec2 a, Vec2 b = {}) {
    return distance2D(a, b);
}

inline double distance(Vec3 a, Vec3 b) {
    return length3d(b - a);
}

/// A vector taken apart. The zero vector has the direction zero.
template <typename Vector>
struct Normalized {
    Vector direction;
    double length = 0.0;
};

inline Normalized<Vec2> normalizeGetLength(Vec2 vector) {
    const double size = length(vector);
    return {size == 0.0 ? Vec2{} : vector / size, size};
}

inline Normalized<Vec3> normalize3DGetLength(Vec3 vector) {
    const double size = length3d(vector);
    return {size == 0.0 ? Vec3{} : vector / size, size};
}

inline Vec2 normalize(Vec2 vector) {
    return normalizeGetLength(vector).direction;
}

inline Vec3 normalize3D(Vec3 vector) {
    return normalize3DGetLength(vector).direction;
}

/// The degrees from `first` to `second`; not wrapped, so between -360 and 360.
double getAngleBetween(Vec2 first, Vec2 second);

/// Rectangles that only touch do not overlap.
constexpr bool overlaps(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && a.x1 > b.x0 && a.y0 < b.y1 && a.y1 > b.y0;
}

/// A point on the border is inside.
constexpr bool pointIn(Vec2 point, const Rect& rect) {
    return rect.x0 <= point.x && point.x <= rect.x1 && rect.y0 <= point.y && point.y <= rect.y1;
}

/// Multiplies `values` in place and returns them.
std::span<double> scaleValueTable(std::span<double> values, double factor);

/// Adds `addends`, which must be as many at least, to `values` in place and returns those.
std::span<double> addValueTables(std::span<double> values, std::span<const double> addends);

/// Adds `addends` times `weight` to `values` in place.
void accumulate(std::span<double> values, std::span<const double> addends, double weight);

/// `defaults` with as many of its first elements replaced as `vector` has.
template <std::size_t Size>
constexpr std::array<double, Size> sanitizeVector(std::span<const double> vector,
                                                  std::array<double, Size> defaults) {
    std::copy_n(vector.begin(), std::min(vector.size(), Size), defaults.begin());
    return defaults;
}

}  // namespace lumenfold::Math
