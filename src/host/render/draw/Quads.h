#pragma once

#include <array>
#include <cstddef>

#include "base/Rect.h"
#include "host/render/Canvas.h"

namespace lumenfold::host {

/// (x0, y1), (x1, y1), (x1, y0) and (x0, y0): clockwise from the upper left where y grows upward.
constexpr std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x0, rect.y1}, {rect.x1, rect.y1}, {rect.x1, rect.y0}, {rect.x0, rect.y0}}};
}

/// The box of a rectangle in the plane z = 0, whichever way round its corners are.
constexpr Box boxOf(const Rect& rect) {
    const Vec3 corner{rect.x0, rect.y0, 0.0};
    return Box{corner, corner}.including({rect.x1, rect.y1, 0.0});
}

/// Draws a rectangle whose corners, in the order of `cornersOf`, have these texture coordinates.
inline void drawQuad(Canvas& canvas, const Texture* texture, const Rect& rect,
                     const std::array<Vec2, 4>& uvs, PackedColor color = {}) {
    const std::array<Vec2, 4> corners = cornersOf(rect);
    const std::span<Vertex> vertices = canvas.addQuads(texture, 1);
    // Backward, since an outline that runs counter-clockwise is a front face.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[corners.size() - 1 - i] = Vertex::at({corners[i], 0.0}, uvs[i], color);
    }
}

}  // namespace lumenfold::host
