#pragma once

#include <array>

#include "base/Vec3.h"

namespace lumenfold::host {

/// A 4 by 4 matrix that acts on column vectors: `a * b` applies `b` first.
struct Matrix {
    /// Column by column.
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    bool operator==(const Matrix&) const = default;

    /// Scales, then turns by `degrees` about x, y and z in that order, then moves to `location`.
    static Matrix compose(Vec3 location, Vec3 degrees, Vec3 scale);

    Matrix operator*(const Matrix& other) const;
    /// The identity for a matrix that has no inverse.
    Matrix inverse() const;

    Vec3 xAxis() const { return {m[0], m[1], m[2]}; }
    Vec3 yAxis() const { return {m[4], m[5], m[6]}; }
    Vec3 zAxis() const { return {m[8], m[9], m[10]}; }
    Vec3 translation() const { return {m[12], m[13], m[14]}; }

    Vec3 transformVector(Vec3 v) const { return xAxis() * v.x + yAxis() * v.y + zAxis() * v.z; }
    Vec3 transformPoint(Vec3 point) const { return transformVector(point) + translation(); }
    /// What the perspective divides a point by: its distance before a camera, or 1 without one.
    double divisor(Vec3 p) const { return m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]; }
    /// With the perspective division.
    Vec3 project(Vec3 point) const;
};

}  // namespace lumenfold::host
