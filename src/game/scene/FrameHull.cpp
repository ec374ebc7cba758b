#include "game/scene/FrameHull.h"

#include "base/Math.h"
#include "host/render/Canvas.h"
#include "host/render/Prop.h"
#include "library/assets/SpriteSheet.h"

namespace lumenfold {

void FrameHull::draw(host::Canvas& canvas, const host::Prop& prop) const {
    const auto* frame = sheet ? entryAt(sheet->quads().entries, prop.index()) : nullptr;
    if (frame == nullptr || strip.size() < 3) {
        return;
    }
    const int count = static_cast<int>(strip.size());
    const host::Triangles room = canvas.addTriangles(sheet->texture.get(), count, 3 * (count - 2));
    const Rect& rect = frame->rect;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = frame->uvQuad;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        const auto [x, y] = strip[i];
        room.vertices[i] = host::Vertex::at(
            {Math::lerp(rect.x0, rect.x1, x), Math::lerp(rect.y0, rect.y1, y), 0.0},
            bottomLeft + (bottomRight - bottomLeft) * x + (topLeft - bottomLeft) * y);
    }
    for (std::uint32_t i = 0; i < room.indices.size(); ++i) {
        room.indices[i] = room.firstIndex + i / 3 + i % 3;
    }
}

std::optional<Box> FrameHull::bounds(int index) const {
    return sheet ? sheet->bounds(index) : std::nullopt;
}

}  // namespace lumenfold
