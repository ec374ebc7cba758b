#pragma once

#include "base/Color.h"
#include "base/Vec3.h"

namespace lumenfold::native {

enum class DrawMode {
    /// The whole band between the radii; an inner radius of 0 fills it.
    DrawModeCircle,
    /// That band from the start angle to the end angle.
    DrawModeArc,
    /// Two diagonal bars that reach the outer radius, the thicker the more the radii differ.
    DrawModeX,
    /// A square with its corners on the outer radius, whose sides cave in toward the inner one.
    DrawModeInvertedQuad,
    /// An hourglass: two triangles that point at the centre, from the outer radius to the inner.
    DrawModeDoubleTriangle,
    /// Five points on the outer radius, one of them toward -y, with notches on the inner radius.
    DrawModeStar,
    /// The band between two diamonds with their corners on the radii.
    DrawModeDiamond,
};

/// One ring, arc or figure of a `ShapeProp`.
struct Shape {
    /// An outline of this many sides or more is meant to be round, and gets as many segments as its
    /// size on the screen calls for.
    static constexpr int kRoundSides = 16;

    DrawMode mode = DrawMode::DrawModeCircle;
    int sides = kRoundSides;
    double innerRadius = 0.0;
    double outerRadius = 1.0;
    /// Radians from +x toward +y.
    double arcStart = 0.0;
    double arcEnd = 0.0;
    Color color = kWhite;
    /// Relative to the prop.
    Vec3 position;
    /// Degrees about the shape's centre.
    Vec3 rotation;
    bool visible = true;
};

}  // namespace lumenfold::native
