#pragma once

#include "host/render/Matrix.h"
#include "host/render/Transform.h"
#include "host/render/Viewport.h"

namespace lumenfold::host {

/// Looks along its own -z with its +y upward; a negative y scale mirrors the picture.
class Camera : public Transform {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    /// Horizontal, in degrees.
    double fieldOfView = 60.0;
    double nearPlane = 1.0;
    double farPlane = 10000.0;

    /// The distance at which the view spans `width`.
    double focalLength(double width) const;

    /// From world space to the view units of `viewport`.
    Matrix worldToView(const Viewport& viewport) const;
};

}  // namespace lumenfold::host
