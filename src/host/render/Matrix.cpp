/*
 * Builds, multiplies and inverts 4 by 4 matrices stored column by column, with glm doing the
 * product and the inverse. In a product the right-hand matrix applies first, so a parent's matrix
 * stands on the left.
 */
#include "host/render/Matrix.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "base/Math.h"

namespace lumenfold::host {
namespace {

Matrix fromGlm(const glm::dmat4& source) {
    Matrix matrix;
    std::copy_n(glm::value_ptr(source), matrix.m.size(), matrix.m.begin());
    return matrix;
}

/// The cosine and the sine. Most props are turned about one axis at most, which costs nothing here.
Vec2 turn(double degrees) {
    return degrees == 0.0 ? Vec2{1.0, 0.0} : Vec2::polar(Math::toRadians(degrees));
}

}  // namespace

// Scales first, then turns about x, y and z in that order, then moves. Turning 90 degrees about z
// alone makes the first column (0, scale.x, 0).
Matrix Matrix::compose(Vec3 location, Vec3 degrees, Vec3 scale) {
    const auto [cx, sx] = turn(degrees.x);
    const auto [cy, sy] = turn(degrees.y);
    const auto [cz, sz] = turn(degrees.z);
    const Vec3 x = Vec3(cy * cz, cy * sz, -sy) * scale.x;
    const Vec3 y = Vec3(sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy) * scale.y;
    const Vec3 z = Vec3(cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy) * scale.z;
    return {{x.x, x.y, x.z, 0.0, y.x, y.y, y.z, 0.0, z.x, z.y, z.z, 0.0, location.x, location.y,
             location.z, 1.0}};
}

Matrix Matrix::operator*(const Matrix& other) const {
    return fromGlm(glm::make_mat4(m.data()) * glm::make_mat4(other.m.data()));
}

Matrix Matrix::inverse() const {
    const glm::dmat4 source = glm::make_mat4(m.data());
    // A scale of 0 makes the determinant 0, which has no inverse; the default matrix is returned
    // then, and also when the determinant is subnormal, infinite or not a number.
    return std::isnormal(glm::determinant(source)) ? fromGlm(glm::inverse(source)) : Matrix{};
}

Vec3 Matrix::project(Vec3 point) const {
    return transformPoint(point) / divisor(point);
}

}  // namespace lumenfold::host
