/*
 * Turns bands, outlines and drops into triangles in the canvas' model space, by two routes. A
 * hollow or open band becomes a row of ribs, two vertices each, whose fades go to the shader in u
 * and v. Other figures, discs included, go through `fill`, which makes a fan about a centre and a
 * fringe whose alpha falls to 0. Both routes reserve exact counts of vertices and indices, which
 * their loops must match.
 */
#include "native/shapes/ShapePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/Math.h"
#include "host/render/Camera.h"
#include "host/render/Canvas.h"

namespace lumenfold::native {
namespace {

/// The pixels by which a segment may fall short of its circle; the feather hides as much.
constexpr double kRoundTolerance = 0.2;
constexpr int kFewestRoundSegments = 6;
// This also sizes `Outline`: a drop has up to 161 corners on its head and one at its tail.
constexpr int kMaxSegments = 160;
/// A plane seen edge-on would need a feather without end.
constexpr double kLeastForeshortening = 0.05;
/// In feathers; it keeps the fringe of a sharp tip from growing into a needle.
constexpr double kLongestMiter = 3.0;
/// The vertices across a band: its inner and its outer edge, where the feathers are clear.
constexpr int kRibSize = 2;

/// Appends triangles to the room that a canvas has handed out.
class IndexWriter {
public:
    explicit IndexWriter(const host::Canvas::Triangles& room)
        : mNext(room.indices.begin()), mFirst(room.firstIndex) {}

    void triangle(int a, int b, int c) {
        for (const int vertex : {a, b, c}) {
            *mNext++ = mFirst + static_cast<std::uint32_t>(vertex);
        }
    }

    // The corners must follow one another round the quad, which is split from `a` to `c`.
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

private:
    std::span<std::uint32_t>::iterator mNext;
    std::uint32_t mFirst;
};

// Adds the angle of `turn`, which must have length 1: (1, 0) turned by (0, 1) gives (0, 1).
Vec2 turned(Vec2 vector, Vec2 turn) {
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// The corners of a round figure, on the stack.
class Outline {
public:
    void add(Vec2 corner) { mCorners[mCount++] = corner; }

    // `count` is of corners: an open arc of n segments needs n + 1, a closed circle n.
    void addArc(double radius, double startAngle, double step, int count) {
        const Vec2 turn = Vec2::polar(step);
        for (Vec2 corner = Vec2::polar(startAngle, radius); count > 0; --count) {
            add(corner);
            corner = turned(corner, turn);
        }
    }

    std::span<const Vec2> corners() const { return {mCorners.data(), mCount}; }

private:
    std::array<Vec2, kMaxSegments + 2> mCorners;
    std::size_t mCount = 0;
};

// Points outward only if the outline runs from +x toward +y: the side from (1, 0) to (0, 1) gives
// (1, 1), normalised.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    return Math::normalize(Vec2{to.y - from.y, from.x - to.x});
}

}  // namespace

ShapePainter::ShapePainter(host::Canvas& canvas, Vec3 position, Vec3 degrees, Color color)
    : mCanvas(canvas),
      mPlane(host::Matrix::compose(position, degrees, {1.0, 1.0, 1.0})),
      mColor(host::PackedColor::of(color)),
      mPixel(canvas.pixelSize(position)) {
    canvas.setBuiltinShader(host::BuiltinShader::Shape);
    // A turn about z alone tilts nothing, so one pixel size serves the whole plane and `mEye`
    // stays empty.
    if ((degrees.x != 0.0 || degrees.y != 0.0) && canvas.camera() != nullptr) {
        mEye = canvas.model().inverse().transformPoint(canvas.camera()->worldLocation());
    }
}

int ShapePainter::roundSegments(double radius, double sweep) const {
    // A segment of angle a falls short by r × (1 - cos(a / 2)), which is nearly r × a² / 8.
    const double wholeTurn = Math::pi * std::sqrt(radius / (2.0 * kRoundTolerance * mPixel));
    // The bounds hold for a whole turn, so a short arc may get fewer. A radius of 40 pixels gives
    // 31.4, thus 32 segments for a full circle and 16 for half. `fmax` also replaces a NaN, as
    // from 0 / 0, before the cast.
    const double bounded = std::fmin(std::fmax(wholeTurn, kFewestRoundSegments), kMaxSegments);
    return static_cast<int>(std::ceil(bounded * std::min(sweep / Math::twoPi, 1.0)));
}

void ShapePainter::band(const Band& band) const {
    const bool closed = band.sweep >= Math::twoPi;
    if (closed && band.innerRadius <= 0.0) {
        disc(band);
        return;
    }
    const double step = std::min(band.sweep, Math::twoPi) / band.segments;
    // A rib runs through a corner, where moving one pixel off the sides takes 1 / cos(step / 2)
    // pixels: 1.41 for a full turn in four segments.
    const double miter = 1.0 / std::max(std::cos(step * 0.5), 1.0 / kLongestMiter);
    // An open band has one clear rib more at each end, which feathers it there.
    const int ribCount = closed ? band.segments : band.segments + 3;
    const int spanCount = closed ? ribCount : ribCount - 1;
    const auto room = mCanvas.addTriangles(nullptr, ribCount * kRibSize, spanCount * 6);
    std::size_t written = 0;
    // The indices join each rib to the one written after it, so ribs must be added in order of
    // their angle.
    const auto addRib = [&](Vec2 direction, double coverage) {
        writeRib(room.vertices.subspan(written, kRibSize), band, direction, miter, coverage);
        written += kRibSize;
    };

    const double middle = (band.innerRadius + band.outerRadius) * 0.5;
    // Half of each end's feather lies within the sweep. A sweep shorter than the feather gets
    // fainter: with 0.01 against 0.02, the inset is 0.005, the solid ribs coincide and the
    // coverage is 0.5.
    const double endFeather = closed ? 0.0 : std::min(mPixel / middle, Math::quarterPi);
    const double inset = std::min(endFeather, band.sweep) * 0.5;
    const double coverage = closed ? 1.0 : std::min(band.sweep / endFeather, 1.0);
    if (!closed) {
        addRib(Vec2::polar(band.startAngle + inset - endFeather), 0.0);
    }
    const Vec2 turn = Vec2::polar(step - 2.0 * inset / band.segments);
    Vec2 direction = Vec2::polar(band.startAngle + inset);
    for (int rib = 0; rib < band.segments + (closed ? 0 : 1); ++rib) {
        addRib(direction, coverage);
        direction = turned(direction, turn);
    }
    if (!closed) {
        addRib(Vec2::polar(band.startAngle + band.sweep - inset + endFeather), 0.0);
    }

    IndexWriter indices(room);
    for (int rib = 0; rib < spanCount; ++rib) {
        const int here = rib * kRibSize;
        const int next = (rib + 1) % ribCount * kRibSize;
        indices.quad(here, here + 1, next + 1, next);
    }
}

void ShapePainter::drop(double radius, Vec2 tail) const {
    const double length = Math::length(tail);
    if (length <= radius) {
        disc({.outerRadius = radius, .segments = roundSegments(radius, Math::twoPi)});
        return;
    }
    // The tail's sides touch the head this far round from the tail.
    const double tangent = std::acos(radius / length);
    const double sweep = Math::twoPi - 2.0 * tangent;
    const int segments = roundSegments(radius, sweep);
    Outline outline;
    // The tail goes first because `fill` gives its last argument to the first corner. With a tail
    // twice the radius, the head keeps 240 degrees and the tip a coverage of 0.25.
    outline.add(tail);
    outline.addArc(radius, tail.angle() + tangent, sweep / segments, segments + 1);
    fill(outline.corners(), {}, radius * radius / (length * length));
}

inline double ShapePainter::featherAt(Vec2 point, Vec2 normal) const {
    if (!mEye) {
        return mPixel;
    }
    const Vec3 place = mPlane.transformPoint({point, 0.0});
    const Vec3 edge = mPlane.transformVector({-normal.y, normal.x, 0.0});
    // This is the direction in which the edge shifts on the screen. The share of `normal` along it
    // is 1 when seen face-on and 0.5 when tilted by 60 degrees about the edge, which doubles the
    // feather.
    const Vec3 acrossOnScreen = Math::normalize3D(Math::cross(edge, place - *mEye));
    const double foreshortening =
        std::abs(Math::dot(mPlane.transformVector({normal, 0.0}), acrossOnScreen));
    return mCanvas.pixelSize(place) / std::max(foreshortening, kLeastForeshortening);
}

[[gnu::always_inline]] inline host::Vertex ShapePainter::vertexAt(Vec2 point, double coverage,
                                                                  Vec2 fades) const {
    const Vec3 place = mPlane.transformPoint({point, 0.0});
    // Only alpha carries the coverage, which must stay within 0 to 1 to fit a byte. The cast drops
    // the fraction: half of 255 becomes 127.
    const auto alpha = static_cast<std::uint8_t>(coverage * mColor.a);
    return {.x = static_cast<float>(place.x),
            .y = static_cast<float>(place.y),
            .z = static_cast<float>(place.z),
            .u = static_cast<float>(fades.x),
            .v = static_cast<float>(fades.y),
            .color = {mColor.r, mColor.g, mColor.b, alpha}};
}

// With radii of 10 and 20 and a feather of 1, the solid part reaches from 10.5 to 19.5 and the rib
// from 9.5 to 20.5, where the fades are (1, -10) and (-10, 1).
void ShapePainter::writeRib(std::span<host::Vertex> rib, const Band& band, Vec2 direction,
                            double miter, double coverage) const {
    const double width = band.outerRadius - band.innerRadius;
    const double middle = band.innerRadius + width * 0.5;
    const double feather = featherAt(direction * middle, direction) * miter;
    // A band thinner than a pixel is drawn a pixel wide, and so much fainter.
    const double solid = std::max(width - feather, 0.0) * 0.5;
    const double strength = coverage * std::min(width / feather, 1.0);
    // The feathers into which a radius reaches, inward and outward of the solid part.
    const auto fadesAt = [&](double radius) {
        return Vec2{middle - solid - radius, radius - middle - solid} / feather;
    };
    // A small ring's feather would reach past the centre; the fade is then taken at the radius
    // where it is cut.
    const double inner = std::max(middle - solid - feather, 0.0);
    const double outer = middle + solid + feather;
    rib[0] = vertexAt(direction * inner, strength, fadesAt(inner));
    rib[1] = vertexAt(direction * outer, strength, fadesAt(outer));
}

void ShapePainter::disc(const Band& band) const {
    const int segments = std::min(band.segments, kMaxSegments);
    Outline outline;
    outline.addArc(band.outerRadius, band.startAngle, Math::twoPi / segments, segments);
    polygon(outline.corners());
}

void ShapePainter::fill(std::span<const Vec2> outline, Vec2 center,
                        double firstCornerCoverage) const {
    const int count = static_cast<int>(outline.size());
    // Each corner has a solid and a clear vertex, and the centre comes last. A corner adds one
    // triangle to the fan and two to the fringe, so 9 indices.
    const auto room = mCanvas.addTriangles(nullptr, count * 2 + 1, count * 9);
    room.vertices.back() = vertexAt(center, 1.0);

    IndexWriter indices(room);
    Vec2 normalBefore = outwardNormal(outline.back(), outline.front());
    for (int here = 0; here < count; ++here) {
        const int next = (here + 1) % count;
        const Vec2 corner = outline[here];
        const Vec2 normalAfter = outwardNormal(corner, outline[next]);
        // The sum of two unit normals is as long as twice the cosine of half the angle between
        // them: 1.41 at a square's corner, where the miter is 1.41 too. Half of the feather goes
        // to either side of the outline.
        const auto [bisector, spread] = Math::normalizeGetLength(normalBefore + normalAfter);
        const double miter = 1.0 / std::max(spread * 0.5, 1.0 / kLongestMiter);
        const double reach = featherAt(corner, bisector) * miter * 0.5;
        // The solid part of a figure smaller than its feather must not turn inside out.
        const double inward = std::min(reach, Math::distance2D(corner, center));
        room.vertices[here * 2] =
            vertexAt(corner - bisector * inward, here == 0 ? firstCornerCoverage : 1.0);
        room.vertices[here * 2 + 1] = vertexAt(corner + bisector * reach, 0.0);

        indices.triangle(count * 2, here * 2, next * 2);
        indices.quad(here * 2, here * 2 + 1, next * 2 + 1, next * 2);
        normalBefore = normalAfter;
    }
}

}  // namespace lumenfold::native
