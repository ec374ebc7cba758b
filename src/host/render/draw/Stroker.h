#pragma once

#include <array>
#include <span>

#include "base/Color.h"
#include "base/Rect.h"
#include "host/render/draw/DrawList.h"
#include "host/render/draw/PixelSpace.h"

namespace lumenfold::host {

/// Turns strokes of a width in pixels into triangles. A solid core is surrounded by a rim of one
/// pixel that fades out, which is as smooth as multisampling at a small part of its cost.
class Stroker {
public:
    /// A place in the world, and the colour of the stroke there.
    struct Point {
        Vec3 position;
        Color color;
    };

    Stroker(DrawList& list, const PixelSpace& pixels, BlendMode blendMode, double width);

    /// It ends square at its two points.
    void line(Point from, Point to);
    void dot(const Point& center);
    /// The outline of a rectangle of a model, with sharp corners that are covered only once.
    void frame(const Rect& rect, const Matrix& model, Color color);

private:
    /// A corner of a convex shape: its steps from a point, in pixels, to the core and to the rim.
    struct Corner {
        Point point;
        Vec2 toCore;
        Vec2 toRim;
    };

    void fillConvex(std::span<const Corner> corners);
    Vertex coreVertex(const Point& point, Vec2 pixels) const;
    Vertex rimVertex(const Point& point, Vec2 pixels) const;
    Color faded(Color color, double coverage) const;
    bool shows(Color color) const;

    DrawList& mList;
    const PixelSpace& mPixels;
    DrawState mState;
    /// From the middle of the stroke to the end of its core, in pixels.
    double mCoreRadius;
    /// Below 1 for a stroke thinner than a pixel, which is fainter instead.
    double mCoverage;
};

}  // namespace lumenfold::host
