/*
 * Turns lines, dots and rectangle outlines into triangles with soft edges: a core of even
 * coverage, and round it a rim that fades to nothing. Offsets are worked out in pixels and turned
 * into world steps at each point's own distance, so a stroke keeps its width on the screen under
 * perspective. Lines and dots describe their corners and leave the triangles to `fillConvex`,
 * while a frame lays its own bands.
 */
#include "host/render/draw/Stroker.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "host/render/draw/Quads.h"

namespace lumenfold::host {
namespace {

/// The width of the rim, in pixels. Half of it lies within the stroke's width.
constexpr double kFeather = 1.0;
/// Lines are cut off this far before a camera, where they still have a place on the screen.
constexpr double kNearestDistance = 0.01;
constexpr std::size_t kDotSides = 16;
/// Keeps the corners of a rectangle seen nearly edge-on from growing into spikes.
constexpr double kMinCornerSine = 0.25;

/// Joins two outlines of `count` vertices each into a closed band.
std::span<std::uint32_t> joinBand(std::span<std::uint32_t> room, std::uint32_t inner,
                                  std::uint32_t outer, std::uint32_t count) {
    // Takes six indices for each of the `count` corners; the remainder leads the last corner back
    // to the first.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        room = joinQuad(room, inner + i, outer + i, outer + next, inner + next);
    }
    return room;
}

}  // namespace

// A width of 3 gives a core radius of 1 and a rim from 1 to 2, whose middle lies at 1.5, half the
// width. A width of 0.4 leaves no core, and the stroke is thinned to a coverage of 0.4 instead.
// With a width of zero or less nothing shows.
Stroker::Stroker(DrawList& list, const PixelSpace& pixels, BlendMode blendMode, double width)
    : mList(list),
      mPixels(pixels),
      mState{.blendMode = blendMode},
      mCoreRadius(std::max(width - kFeather, 0.0) * 0.5),
      mCoverage(std::min(width / kFeather, 1.0)) {}

void Stroker::line(Point from, Point to) {
    // With the nearer end first, only `from` can need cutting. Without a perspective camera both
    // distances are 1, and nothing is swapped or cut.
    if (mPixels.distance(from.position) > mPixels.distance(to.position)) {
        std::swap(from, to);
    }
    const double nearer = mPixels.distance(from.position);
    const double farther = mPixels.distance(to.position);
    if (farther <= kNearestDistance || !(shows(from.color) || shows(to.color))) {
        return;
    }
    if (nearer < kNearestDistance) {
        // For distances of -0.99 and 1.01 the cut is 1.0 / 2.0, halfway along. The divisor can't
        // be zero, because `farther` lies beyond the limit and `nearer` before it.
        const double cut = (kNearestDistance - nearer) / (farther - nearer);
        from = {Math::lerp(from.position, to.position, cut), Math::lerp(from.color, to.color, cut)};
    }

    const auto [along, length] =
        Math::normalizeGetLength(mPixels.toPixels(to.position) - mPixels.toPixels(from.position));
    // A line seen end-on has no direction to set its sides by. Put this way round, the test also
    // stops a length that is not a number.
    if (!(length > 0.0)) {
        return;
    }
    const Vec2 across{-along.y, along.x};
    const Vec2 coreSide = across * mCoreRadius;
    const Vec2 rimSide = across * (mCoreRadius + kFeather);
    const Vec2 coreEnd = along * (std::min(kFeather, length) * 0.5);
    const Vec2 rimEnd = along * (kFeather * 0.5);
    // Counter-clockwise on the screen, as a front face must be.
    fillConvex(std::array{Corner{from, coreEnd - coreSide, -rimEnd - rimSide},
                          Corner{to, -coreEnd - coreSide, rimEnd - rimSide},
                          Corner{to, -coreEnd + coreSide, rimEnd + rimSide},
                          Corner{from, coreEnd + coreSide, -rimEnd + rimSide}});
}

void Stroker::dot(const Point& center) {
    if (mPixels.distance(center.position) <= kNearestDistance || !shows(center.color)) {
        return;
    }
    std::array<Corner, kDotSides> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 outward = Vec2::polar(Math::twoPi * static_cast<double>(i) / kDotSides);
        corners[i] = {center, outward * mCoreRadius, outward * (mCoreRadius + kFeather)};
    }
    fillConvex(corners);
}

void Stroker::frame(const Rect& rect, const Matrix& model, Color color) {
    if (!shows(color)) {
        return;
    }
    // Four outlines: the inner rim, both edges of the core, and the outer rim.
    constexpr std::uint32_t kCorners = 4;
    constexpr std::uint32_t kBands = 3;
    // Comes to 16 vertices and 72 indices.
    const Triangles room =
        mList.add(mState, (kBands + 1) * kCorners, kBands * kCorners * kQuadIndexCount);

    // The box puts the corners in order, so that they match `outwards` even if the rectangle is
    // given the wrong way round.
    const std::array corners = cornersOf(boxOf(rect).xy());
    const std::array outwards = cornersOf({-1.0, -1.0, 1.0, 1.0});
    for (std::uint32_t i = 0; i < kCorners; ++i) {
        const Point point{model.transformPoint({corners[i], 0.0}), color};
        // Measured afresh at each corner, since perspective may turn the same axis differently
        // there.
        const auto onScreen = [&](Vec3 axis) {
            return Math::normalize(mPixels.toPixels(point.position + Math::normalize3D(axis)) -
                                   mPixels.toPixels(point.position));
        };
        const Vec2 x = onScreen(model.xAxis()) * outwards[i].x;
        const Vec2 y = onScreen(model.yAxis()) * outwards[i].y;
        // Moves the corner so that both sides shift by one pixel. At a right angle the sine is 1
        // and the miter is as long as the diagonal, about 1.41.
        const Vec2 miter = (x + y) / std::max(std::abs(Math::cross(x, y)), kMinCornerSine);
        // For a core radius of 1 the outlines lie at -2, -1, 1 and 2 miters, from the inside out,
        // so each band joins one outline to the next.
        room.vertices[i] = rimVertex(point, miter * -(mCoreRadius + kFeather));
        room.vertices[kCorners + i] = coreVertex(point, miter * -mCoreRadius);
        room.vertices[2 * kCorners + i] = coreVertex(point, miter * mCoreRadius);
        room.vertices[3 * kCorners + i] = rimVertex(point, miter * (mCoreRadius + kFeather));
    }

    std::span<std::uint32_t> indices = room.indices;
    for (std::uint32_t band = 0; band < kBands; ++band) {
        const std::uint32_t inner = room.firstIndex + band * kCorners;
        indices = joinBand(indices, inner, inner + kCorners, kCorners);
    }
}

// The first half of the vertices is the core and the second half the rim. A dot of 16 corners
// takes 32 vertices, with 42 indices for the fan and 96 for the band. The corners must be convex,
// since the core is filled as a fan.
void Stroker::fillConvex(std::span<const Corner> corners) {
    const auto count = static_cast<std::uint32_t>(corners.size());
    const Triangles room =
        mList.add(mState, 2 * corners.size(), fanIndexCount(count) + count * kQuadIndexCount);
    for (std::uint32_t i = 0; i < count; ++i) {
        room.vertices[i] = coreVertex(corners[i].point, corners[i].toCore);
        room.vertices[count + i] = rimVertex(corners[i].point, corners[i].toRim);
    }
    joinBand(joinFan(room.indices, room.firstIndex, count), room.firstIndex,
             room.firstIndex + count, count);
}

Vertex Stroker::coreVertex(const Point& point, Vec2 pixels) const {
    return Vertex::at(point.position + mPixels.step(point.position, pixels), {},
                      PackedColor::of(faded(point.color, mCoverage)));
}

// The coverage applied again in `coreVertex` leaves an alpha of zero at zero.
Vertex Stroker::rimVertex(const Point& point, Vec2 pixels) const {
    return coreVertex({point.position, faded(point.color, 0.0)}, pixels);
}

// At a coverage of 0.4 an alpha of 0.5 becomes 0.2. Where the blend mode multiplies by alpha, the
// colour itself is kept, or it would be weighed twice.
Color Stroker::faded(Color color, double coverage) const {
    // A blend mode that doesn't weigh the colour by its alpha needs it weighed here.
    const bool blendWeighs = mState.blendMode.source == BlendFactor::SourceAlpha;
    return color.scaled(blendWeighs ? 1.0 : coverage).withAlpha(color.a * coverage);
}

// A colour with no alpha is skipped only if the blend mode hides it, since in other modes it may
// still change the picture.
bool Stroker::shows(Color color) const {
    return mCoverage > 0.0 && (color.a > 0.0 || !mState.blendMode.hidesTransparent());
}

}  // namespace lumenfold::host
