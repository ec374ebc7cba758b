#include "native/ambient/DotBrush.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Math.h"
#include "host/render/Texture.h"

namespace lumenfold::native {
namespace {

constexpr int kTextureSize = 16;
/// The share of a dot's radius that is solid.
constexpr double kCoreShare = 0.5;
/// A dot's quad is so many times its width, and so many pixels more. With a narrower rim a small
/// dot would flicker as it moves.
constexpr double kQuadPerWidth = 1.35;
constexpr double kRimPixels = 2.5;
/// The strongest channel of an excited dot rises to this, which stays behind the notes.
constexpr double kExcitedBrightness = 0.55;
/// A limit, so that a colour which is faded to black still takes its dots with it.
constexpr double kMostBrightening = 7.0;

constexpr std::array<Vec2, 4> kCorners{{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}};

host::Image softDisc() {
    host::Image image{kTextureSize, kTextureSize, {}};
    constexpr double kMiddle = (kTextureSize - 1) * 0.5;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const double radius = Math::length({x - kMiddle, y - kMiddle}) / kMiddle;
            const double t = Math::pinPct((1.0 - radius) / (1.0 - kCoreShare));
            const auto alpha = static_cast<std::uint8_t>(255.0 * t * t * (3.0 - 2.0 * t));
            image.pixels.insert(image.pixels.end(), {255, 255, 255, alpha});
        }
    }
    return image;
}

}  // namespace

DotBrush::DotBrush() : mTexture(std::make_shared<host::Texture>()) {
    mTexture->setImage(softDisc());
    mTexture->setFilter(host::TextureFilter::Linear, host::TextureFilter::Linear);
}

DotBrush::Paint DotBrush::mix(const host::Canvas& canvas, Color color) {
    const double strongest =
        std::max({color.r, color.g, color.b, kExcitedBrightness / kMostBrightening});
    return {color, color.scaled(std::max(kExcitedBrightness / strongest, 1.0)),
            canvas.pixelSize({})};
}

void DotBrush::write(std::span<host::Vertex, 4> quad, const Dot& dot, const Paint& paint) {
    // A dot that is thinner than a pixel fades instead of shrinking.
    const double side = std::max(dot.width, paint.pixel) * kQuadPerWidth + kRimPixels * paint.pixel;
    Color color = Math::lerp(paint.calm, paint.excited, dot.excitement);
    color.a *= dot.opacity * std::min(dot.width / paint.pixel, 1.0);
    const auto packed = host::PackedColor::of(color);
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Vec2 uv = kCorners[corner];
        const Vec2 place = dot.position.xy() + (uv - Vec2{0.5, 0.5}) * side;
        quad[corner] = {static_cast<float>(place.x),        static_cast<float>(place.y),
                        static_cast<float>(dot.position.z), static_cast<float>(uv.x),
                        static_cast<float>(uv.y),           packed};
    }
}

}  // namespace lumenfold::native
