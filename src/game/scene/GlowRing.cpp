#include "game/scene/GlowRing.h"

#include "game/Constants.h"

namespace lumenfold {
namespace {

/// The halo's edge, in heights of the drawing area.
constexpr double kRingSize = 700.0 / 720.0;

}  // namespace

void GlowRing::UpdateSize() {
    const double size = kRingSize * mConstants.ValidDrawHeight;
    for (host::Prop& sprite : mRingSprites) {
        sprite.setLocation(size * -0.5, size * -0.5);
        sprite.setScale(size / kImageSize, size / kImageSize);
    }
}

void GlowRing::Enable(bool on) {
    EnableSprites(on, mRingSprites, "RingGlow");
    if (on) {
        UpdateSize();
    } else {
        SetColor(kBlack);
    }
}

}  // namespace lumenfold
