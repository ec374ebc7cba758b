#include "host/render/Camera.h"

#include <cmath>

#include "base/Math.h"

namespace lumenfold::host {

double Camera::focalLength(double width) const {
    // The cotangent of the half angle by way of the whole, which is exact for a right angle.
    const double angle = Math::toRadians(fieldOfView);
    return width * 0.5 * (1.0 + std::cos(angle)) / std::sin(angle);
}

Matrix Camera::worldToView(const Viewport& viewport) const {
    // Into the units of the viewport, with depths from -1 at the near plane to 1 at the far one.
    const double depth = farPlane - nearPlane;
    Matrix lens;
    if (projection == Projection::Perspective) {
        lens.m[0] = lens.m[5] = focalLength(viewport.size.x);
        lens.m[10] = -(farPlane + nearPlane) / depth;
        lens.m[11] = -1.0;
        lens.m[14] = -2.0 * farPlane * nearPlane / depth;
        lens.m[15] = 0.0;
    } else {
        lens.m[10] = -2.0 / depth;
        lens.m[14] = -(farPlane + nearPlane) / depth;
    }
    return viewport.unitsToView() * lens * localToWorld().inverse();
}

}  // namespace lumenfold::host
