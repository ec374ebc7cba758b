#pragma once

#include <optional>
#include <span>

#include "base/Color.h"
#include "base/Vec3.h"
#include "host/render/Matrix.h"
#include "host/render/Vertex.h"

namespace lumenfold::host {
class Canvas;
}

namespace lumenfold::native {

/// Paints flat figures of one colour in a plane of a canvas' model space. Every edge fades out over
/// one pixel, which smooths it without multisampling, and no pixel is covered twice. It draws with
/// the `Shape` shader, which holds for the rest of the prop.
class ShapePainter {
public:
    /// A part of the band between two regular polygons about the plane's origin.
    struct Band {
        /// To the corners. An inner radius of 0 fills a closed band.
        double innerRadius = 0.0;
        double outerRadius = 0.0;
        double startAngle = 0.0;
        /// Radians; a full turn or more closes the band.
        double sweep = 0.0;
        int segments = 1;
    };

    /// The plane has its origin at `position` and is turned by `degrees` about it.
    ShapePainter(host::Canvas& canvas, Vec3 position, Vec3 degrees, Color color);

    /// The fewest segments with which `sweep` radians of a circle look round.
    int roundSegments(double radius, double sweep) const;

    void band(const Band& band) const;
    /// The outline runs from +x toward +y round `center`, from where all of it can be seen.
    void polygon(std::span<const Vec2> outline, Vec2 center = {}) const {
        fill(outline, center, 1.0);
    }
    /// A round head at the origin that tapers to the end of its tail. A long tail fades out.
    void drop(double radius, Vec2 tail) const;

private:
    /// How far to go along `normal` from a point of an edge to move one pixel off that edge.
    double featherAt(Vec2 point, Vec2 normal) const;
    /// `fades` are for the `Shape` shader; none by default.
    host::Vertex vertexAt(Vec2 point, double coverage, Vec2 fades = {}) const;
    void writeRib(std::span<host::Vertex> rib, const Band& band, Vec2 direction, double miter,
                  double coverage) const;
    void disc(const Band& band) const;
    void fill(std::span<const Vec2> outline, Vec2 center, double firstCornerCoverage) const;

    host::Canvas& mCanvas;
    host::Matrix mPlane;
    host::PackedColor mColor;
    /// The units that a pixel spans at the plane's origin.
    double mPixel;
    /// The camera's place in model space, known only for a plane that is seen at a slant.
    std::optional<Vec3> mEye;
};

}  // namespace lumenfold::native
