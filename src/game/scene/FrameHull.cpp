/*
 * Draws a frame of a sprite sheet through a strip of triangles, in one of two ways. By default
 * each strip point is mapped into the frame's rectangle and its texture quad. After shadeWith,
 * untextured triangles with coloured vertices are drawn instead, computed once by cutting a grid
 * of gradient cells to the strip's outline. Both work in coordinates from 0 to 1 that are scaled
 * on drawing. The stored triangles do not follow a later change of the strip, which needs another
 * shadeWith.
 */
#include "game/scene/FrameHull.h"

#include <algorithm>
#include <ranges>

#include "base/Math.h"
#include "host/render/Canvas.h"
#include "host/render/Prop.h"
#include "library/assets/SpriteSheet.h"

namespace lumenfold {
namespace {

using Outline = std::vector<Vec2>;

/// Between the stops, as a picture's gradient is painted.
double shadeAt(std::span<const FrameHull::GradientStop> stops, double offset) {
    // The stops must be in ascending order and not empty. With shade 0 at 0.2 and shade 1 at 0.6,
    // an offset of 0.3 gives 0.25, while offsets outside the stops take the nearest one's shade.
    // The strict comparison keeps the divisor below above zero, even where two stops share an
    // offset.
    const auto next = std::ranges::find_if(
        stops, [offset](const FrameHull::GradientStop& stop) { return stop.offset > offset; });
    if (next == stops.begin()) {
        return stops.front().shade;
    }
    if (next == stops.end()) {
        return stops.back().shade;
    }
    const FrameHull::GradientStop& before = *(next - 1);
    return Math::lerp(before.shade, next->shade,
                      (offset - before.offset) / (next->offset - before.offset));
}

/// The strip's outline, counter-clockwise.
Outline outlineOf(std::span<const Vec2> strip) {
    Outline outline;
    for (std::size_t i = 0; i < strip.size(); i += 2) {
        outline.push_back(strip[i]);
    }
    // Returns along the odd points, so a strip of 5 gives the order 0, 2, 4, 3, 1. After 1 the
    // unsigned index wraps to a huge value, which ends the loop.
    for (std::size_t i = strip.size() - 1 - strip.size() % 2; i < strip.size(); i -= 2) {
        outline.push_back(strip[i]);
    }
    // Twice the signed area. It is negative for a clockwise outline, which must be reversed
    // because clipAgainst keeps what lies to the left of each edge.
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Math::cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0.0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

/// What of a convex polygon lies to the left of the line from `from` to `to`.
Outline clipAgainst(const Outline& polygon, Vec2 from, Vec2 to) {
    Outline kept;
    const auto side = [&](Vec2 point) { return Math::cross(to - from, point - from); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 point = polygon[i];
        const Vec2 next = polygon[(i + 1) % polygon.size()];
        if (side(point) >= 0.0) {
            kept.push_back(point);
        }
        // The edge crosses the line. Sides of 3 and -1 put the cut three quarters of the way to
        // the next corner; as the signs differ, the divisor is not zero.
        if ((side(point) < 0.0) != (side(next) < 0.0)) {
            kept.push_back(Math::lerp(point, next, side(point) / (side(point) - side(next))));
        }
    }
    return kept;
}

std::vector<double> offsetsOf(std::span<const FrameHull::GradientStop> stops) {
    std::vector<double> offsets;
    for (const FrameHull::GradientStop& stop : stops) {
        // Stops beyond the ends land on 0 or 1, where breaksOf merges them with its own limits.
        offsets.push_back(std::clamp(stop.offset, 0.0, 1.0));
    }
    return offsets;
}

/// Sorted, each once, from 0 to 1.
std::vector<double> breaksOf(std::vector<double> offsets) {
    offsets.push_back(0.0);
    offsets.push_back(1.0);
    std::ranges::sort(offsets);
    // Not std::ranges::unique, which Clang 14 cannot compile with the standard library of GCC 12.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

}  // namespace

void FrameHull::shadeWith(Gradients gradients) {
    // With no shades stored, draw falls back to the picture, which is also the outcome of the
    // early return below.
    mShades.clear();
    mShadedTriangles.clear();
    if (strip.size() < 3 || gradients.across.empty() || gradients.along.empty()) {
        return;
    }
    // Within each cell between the stops the shade is so nearly flat that the triangles show it
    // as the picture does. Each is cut to the outline.
    const Outline outline = outlineOf(strip);
    const std::vector<double> rows = breaksOf(offsetsOf(gradients.along));
    const std::vector<double> columns = breaksOf(offsetsOf(gradients.across));
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const double left = columns[column - 1];
            const double right = columns[column];
            const double bottom = rows[row - 1];
            const double top = rows[row];
            Outline cell{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            // Cutting by every edge in turn leaves the part inside only because the outline is
            // convex. Fewer than three corners mean that nothing of the cell is left.
            for (std::size_t i = 0; i < outline.size() && cell.size() >= 3; ++i) {
                cell = clipAgainst(cell, outline[i], outline[(i + 1) % outline.size()]);
            }
            // A fan from the first corner: a cell of 5 corners gives 3 triangles.
            for (std::size_t i = 2; i < cell.size(); ++i) {
                for (const Vec2 corner : {cell[0], cell[i - 1], cell[i]}) {
                    mShadedTriangles.push_back(shadedPoint(corner, gradients));
                }
            }
        }
    }
}

std::uint32_t FrameHull::shadedPoint(Vec2 at, Gradients gradients) {
    // Neighbouring cells share their corners, which makes fewer vertices for each frame to move.
    constexpr double kSamePoint = 1e-9;
    // Clipping may reach the same corner with different rounding, hence the tolerance. Sharing is
    // sound because the shade depends on the place alone.
    const auto same = std::ranges::find_if(mShades, [at](const ShadedPoint& point) {
        return Math::length(point.at - at) < kSamePoint;
    });
    // For a new point this equals the size of mShades, the very index it gets when added. It is
    // computed first because push_back may invalidate the iterator.
    const auto index = static_cast<std::uint32_t>(std::ranges::distance(mShades.begin(), same));
    if (same == mShades.end()) {
        mShades.push_back({at, shadeAt(gradients.across, at.x) * shadeAt(gradients.along, at.y)});
    }
    return index;
}

void FrameHull::draw(host::Canvas& canvas, const host::Prop& prop) const {
    const auto* frame = sheet ? entryAt(sheet->quads().entries, prop.index()) : nullptr;
    if (frame == nullptr || strip.size() < 3) {
        return;
    }
    if (!mShades.empty()) {
        drawShades(canvas, frame->rect);
        return;
    }
    const int count = static_cast<int>(strip.size());
    const host::Triangles room = canvas.addTriangles(sheet->texture.get(), count, 3 * (count - 2));
    const Rect& rect = frame->rect;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = frame->uvQuad;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        const auto [x, y] = strip[i];
        // The texture place starts at the bottom left and goes x along the bottom edge and y up
        // the left one, so a quad that lies turned in the texture works too.
        room.vertices[i] = host::Vertex::at(
            {Math::lerp(rect.x0, rect.x1, x), Math::lerp(rect.y0, rect.y1, y), 0.0},
            bottomLeft + (bottomRight - bottomLeft) * x + (topLeft - bottomLeft) * y);
    }
    for (std::uint32_t i = 0; i < room.indices.size(); ++i) {
        // Successive triangles use points 0, 1, 2, then 1, 2, 3, and so on.
        room.indices[i] = room.firstIndex + i / 3 + i % 3;
    }
}

void FrameHull::drawShades(host::Canvas& canvas, const Rect& rect) const {
    const host::Triangles room = canvas.addTriangles(nullptr, static_cast<int>(mShades.size()),
                                                     static_cast<int>(mShadedTriangles.size()));
    for (std::size_t i = 0; i < mShades.size(); ++i) {
        const auto [at, shade] = mShades[i];
        room.vertices[i] = host::Vertex::at(
            {Math::lerp(rect.x0, rect.x1, at.x), Math::lerp(rect.y0, rect.y1, at.y), 0.0}, {},
            host::PackedColor::of(Color{shade, shade, shade}));
    }
    for (std::size_t i = 0; i < mShadedTriangles.size(); ++i) {
        // The stored indices count from 0 in mShades, so they are shifted to where the canvas
        // placed these vertices.
        room.indices[i] = room.firstIndex + mShadedTriangles[i];
    }
}

std::optional<Box> FrameHull::bounds(int index) const {
    // The sheet's bounds, not narrowed to the strip.
    return sheet ? sheet->bounds(index) : std::nullopt;
}

}  // namespace lumenfold
