#include "host/render/draw/Magnification.h"

#include "base/Math.h"

namespace lumenfold::host {
namespace {

/// Up to here the full-size picture weighs most among the mipmaps, and no texel is skipped.
constexpr double kMostTexelsPerPixel = 1.4;

}  // namespace

bool showsTextureMagnified(const DrawCall& call, const DrawList& list) {
    // A shader of the application's own may read the texture anywhere.
    if (!call.texture || call.hasOwnShader()) {
        return false;
    }
    const DrawPass& pass = list.passes[call.pass];
    const auto corner = [&](std::size_t index) -> const Vertex& {
        return list.vertices[list.indices[call.firstIndex + index]];
    };
    for (std::size_t index = 0; index < call.indexCount; ++index) {
        const Vertex& from = corner(index);
        const Vertex& to = corner(index % 3 == 2 ? index - 2 : index + 1);
        const Vec3 inView =
            pass.worldToView.project(to.position()) - pass.worldToView.project(from.position());
        const Vec2 pixels{0.5 * inView.x * pass.viewportSize.x,
                          0.5 * inView.y * pass.viewportSize.y};
        const Vec2 texels{double{to.u - from.u} * call.texture->width(),
                          double{to.v - from.v} * call.texture->height()};
        if (Math::dot(texels, texels) >
            kMostTexelsPerPixel * kMostTexelsPerPixel * Math::dot(pixels, pixels)) {
            return false;
        }
    }
    return true;
}

}  // namespace lumenfold::host
