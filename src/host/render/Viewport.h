#pragma once

#include "base/Vec2.h"
#include "base/Watch.h"
#include "host/render/Matrix.h"

namespace lumenfold::host {

/// The part of a render target that a layer draws into, and the units in which it is measured.
/// It begins at the target's corner where both view axes are -1, and may reach beyond the target.
struct Viewport : Watchable {
    /// In pixels.
    Vec2 size{1.0, 1.0};
    /// The units that it spans without a perspective camera: centred on the origin, y upward.
    /// Through a perspective camera the picture shrinks by the ratio of this to the size.
    Vec2 scale{1.0, 1.0};
    /// Shifts the picture, in view units: each axis runs from -1 to 1.
    Vec2 offset;

    /// From its units to the view, with the offset. Depths pass through as they are.
    Matrix unitsToView() const {
        return Matrix::compose({offset, 0.0}, {}, {2.0 / scale.x, 2.0 / scale.y, 1.0});
    }
};

}  // namespace lumenfold::host
