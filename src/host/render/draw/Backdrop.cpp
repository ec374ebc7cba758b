#include "host/render/draw/Backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Math.h"
#include "host/render/draw/Quads.h"

namespace lumenfold::host {
namespace {

using Quad = std::array<Vec2, 4>;

constexpr Quad kView = cornersOf({-1.0, -1.0, 1.0, 1.0});
/// A quad that ends this close to the edge of the view, far less than a pixel, reaches it.
constexpr double kEdgeTolerance = 1e-5;
/// Painting round a quad is worth it only while this much of the view, at most, lies beyond any
/// of its sides.
constexpr double kMaxBareDepth = 0.5;

/// The frame's first four vertices, if they are a quad of one opaque colour on a cleared screen.
std::optional<std::span<const Vertex>> findPlainQuad(const DrawList& list) {
    if (!list.screen.clearColor || list.calls.empty()) {
        return std::nullopt;
    }
    const DrawCall& call = list.calls.front();
    const DrawPass& pass = list.passes.front();
    const Vec2 screenSize{static_cast<double>(list.screen.size.width),
                          static_cast<double>(list.screen.size.height)};
    constexpr std::array<std::uint32_t, kQuadIndexCount> kFirstQuad{0, 1, 2, 0, 2, 3};
    if (call.pass != 0 || pass.target || pass.viewportSize != screenSize || call.texture ||
        call.material || call.builtinShader != BuiltinShader::Line ||
        call.blendMode != kBlendAlpha || call.indexCount < kQuadIndexCount ||
        !std::equal(kFirstQuad.begin(), kFirstQuad.end(), list.indices.begin())) {
        return std::nullopt;
    }
    const std::span<const Vertex> quad = std::span(list.vertices).first(4);
    const auto isPlain = [quad](const Vertex& vertex) {
        return vertex.color == quad[0].color && vertex.color.a == 255;
    };
    return std::ranges::all_of(quad, isPlain) ? std::optional(quad) : std::nullopt;
}

/// The corners in the view, counter-clockwise, if they are convex and between the camera's planes.
std::optional<Quad> projectConvex(std::span<const Vertex> vertices, const Matrix& worldToView) {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec3 inView = worldToView.project(vertices[i].position());
        if (!(worldToView.divisor(vertices[i].position()) > 0.0 && std::abs(inView.z) < 1.0)) {
            return std::nullopt;
        }
        quad[i] = inView.xy();
    }
    const auto turnAt = [&quad](std::size_t i) {
        return Math::cross(quad[i] - quad[(i + 3) % 4], quad[(i + 1) % 4] - quad[i]);
    };
    if (turnAt(0) < 0.0) {
        std::ranges::reverse(quad);
    }
    const bool convex = turnAt(0) > 0.0 && turnAt(1) > 0.0 && turnAt(2) > 0.0 && turnAt(3) > 0.0;
    return convex ? std::optional(quad) : std::nullopt;
}

/// What lies beyond one side of a quad.
struct BareStrip {
    /// The point of the side's line that is nearest to the centre of the view.
    Vec2 foot;
    Vec2 outward;
    /// How far the view reaches beyond the side.
    double depth = 0.0;
};

BareStrip stripBeyond(Vec2 from, Vec2 to) {
    const Vec2 outward = Math::normalize(Vec2{to.y - from.y, from.x - to.x});
    const double distance = Math::dot(from, outward);
    return {outward * distance, outward, std::abs(outward.x) + std::abs(outward.y) - distance};
}

/// Adds a call that paints the strips; they may overlap, and reach out of the view.
void paintStrips(DrawList& list, std::span<const BareStrip> strips, PackedColor color) {
    constexpr double kHalfLength = 2.0;
    const DrawState opaque{.blendMode = {BlendFactor::One, BlendFactor::Zero}};
    for (const BareStrip& strip : strips) {
        if (strip.depth <= kEdgeTolerance) {
            continue;
        }
        const Vec2 along = Vec2{-strip.outward.y, strip.outward.x} * kHalfLength;
        const Triangles room = list.add(opaque, 4, kQuadIndexCount);
        for (std::size_t i = 0; i < kView.size(); ++i) {
            const Vec2 corner =
                strip.foot + along * kView[i].x + strip.outward * (kView[i].y + 1.0);
            room.vertices[i] = Vertex::at({corner, 0.0}, {}, color);
        }
        joinFan(room.indices, room.firstIndex, 4);
    }
}

/// Makes the last pass, which has one call, the first.
void moveLastPassToFront(DrawList& list) {
    std::rotate(list.passes.begin(), list.passes.end() - 1, list.passes.end());
    std::rotate(list.calls.begin(), list.calls.end() - 1, list.calls.end());
    for (DrawCall& call : list.calls) {
        call.pass = (call.pass + 1) % list.passes.size();
    }
}

}  // namespace

void clearToBackdrop(DrawList& list) {
    const auto vertices = findPlainQuad(list);
    const auto quad =
        vertices ? projectConvex(*vertices, list.passes.front().worldToView) : std::nullopt;
    if (!quad) {
        return;
    }
    std::array<BareStrip, 4> strips;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        strips[i] = stripBeyond((*quad)[i], (*quad)[(i + 1) % 4]);
    }
    const double deepest = std::ranges::max(strips, {}, &BareStrip::depth).depth;
    if (deepest > kMaxBareDepth) {
        return;
    }

    const PackedColor bareColor = PackedColor::of(*list.screen.clearColor);
    list.screen.clearColor = vertices->front().color.unpacked();
    list.calls.front().firstIndex += kQuadIndexCount;
    list.calls.front().indexCount -= kQuadIndexCount;
    if (list.calls.front().indexCount == 0) {
        list.calls.erase(list.calls.begin());
    }
    if (deepest > kEdgeTolerance) {
        list.passes.push_back({.viewportSize = list.passes.front().viewportSize});
        paintStrips(list, strips, bareColor);
        moveLastPassToFront(list);
    }
}

}  // namespace lumenfold::host
