/*
 * Makes additive sprites when a glow is first enabled, then moves their shared colour toward a
 * target by a fixed share per pass. The sprites belong to the caller, which passes them in on each
 * call, while the deck and colour they share live here. Later enablings only change visibility.
 */
#include "game/scene/Glow.h"

#include "base/Math.h"
#include "game/scene/Stage.h"
#include "host/render/Prop.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

/// The share of the way to the target colour that a pass goes.
constexpr double kColorEasing = 0.03;

}  // namespace

void Glow::EnableSprites(bool on, std::span<host::Prop> sprites, std::string_view frame,
                         std::span<const Vec2> hull, FrameHull::Gradients gradients) {
    mIsEnabled = on;
    if (on && !mHasSprites) {
        mImageDeck.strip = hull;
        mImageDeck.shadeWith(gradients);
        CreateSprites(sprites, frame);
    }
    for (host::Prop& sprite : sprites) {
        sprite.setVisible(on);
    }
}

void Glow::EaseColor(std::span<host::Prop> sprites) {
    // From 0 toward 1 the first pass gives 0.03 and the second 0.0591. This runs while disabled
    // too, without touching the sprites.
    mColor = Math::lerp(mColor, mTargetColor, kColorEasing).withAlpha(mColor.a);
    if (mIsEnabled) {
        for (host::Prop& sprite : sprites) {
            sprite.setColor(mColor);
        }
    }
}

void Glow::CreateSprites(std::span<host::Prop> sprites, std::string_view frame) {
    mHasSprites = true;
    const auto sheet = mGraphics.loadSpriteSheet("Images/misc", true);
    mImageDeck.sheet = sheet;
    for (host::Prop& sprite : sprites) {
        CVCommon::showFrame(sprite, sheet.get(), frame);
        sprite.setDeck(&mImageDeck);
        sprite.setColor(mColor);
        sprite.setBlendMode(host::kBlendAdd);
        mStage.mUILayer.insertProp(sprite);
    }
}

}  // namespace lumenfold
