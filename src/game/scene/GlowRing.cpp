#include "game/scene/GlowRing.h"

#include "base/Math.h"
#include "game/Constants.h"

namespace lumenfold {
namespace {

/// The halo's edge, in heights of the drawing area.
constexpr double kRingSize = 700.0 / 720.0;

/// The band of the picture in which the halo lies.
const auto kHull = [] {
    constexpr std::size_t kSides = 16;
    constexpr std::array kRadii{0.26, 0.5};
    std::array<Vec2, 2 * (kSides + 1)> strip;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        const double turns = static_cast<double>(i / 2 % kSides) / kSides;
        strip[i] = Vec2{0.5, 0.5} + Vec2::polar(Math::twoPi * turns, kRadii[i % 2]);
    }
    return strip;
}();

}  // namespace

void GlowRing::UpdateSize() {
    const double size = kRingSize * mConstants.ValidDrawHeight;
    for (host::Prop& sprite : mRingSprites) {
        sprite.setLocation(size * -0.5, size * -0.5);
        sprite.setScale(size / kImageSize, size / kImageSize);
    }
}

void GlowRing::Enable(bool on) {
    EnableSprites(on, mRingSprites, "RingGlow", kHull);
    if (on) {
        UpdateSize();
    } else {
        SetColor(kBlack);
    }
}

}  // namespace lumenfold
