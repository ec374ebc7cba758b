#pragma once

#include <span>
#include <string_view>

#include "base/Color.h"
#include "game/scene/FrameHull.h"

namespace lumenfold {

namespace host {
class Prop;
}

namespace CVCommon {
class Graphics;
}

struct Stage;

/// What the glows have in common: sprites that add their light to the UI layer, in a colour that
/// eases toward the one that the look has set.
class Glow {
public:
    /// The colour to ease toward. Its alpha is not used.
    void SetColor(Color color) { mTargetColor = color; }
    bool IsEnabled() const { return mIsEnabled; }
    Color CurrentColor() const { return mColor; }

protected:
    /// The edge of a glow's picture.
    static constexpr double kImageSize = 256.0;

    Glow(Stage& stage, CVCommon::Graphics& graphics) : mStage(stage), mGraphics(graphics) {}

    void ResetColor(Color color) { mColor = mTargetColor = color; }
    /// Shows or hides the sprites. The first enabling makes them, from a frame of the atlas
    /// that is black outside the strip `hull`. A frame that is only a product of two gradients
    /// names them, and is drawn from them.
    void EnableSprites(bool on, std::span<host::Prop> sprites, std::string_view frame,
                       std::span<const Vec2> hull, FrameHull::Gradients gradients = {});
    /// One pass of the easing, which the sprites follow while the glow is enabled.
    void EaseColor(std::span<host::Prop> sprites);

private:
    void CreateSprites(std::span<host::Prop> sprites, std::string_view frame);

    Stage& mStage;
    CVCommon::Graphics& mGraphics;
    FrameHull mImageDeck;
    Color mColor;
    Color mTargetColor;
    bool mIsEnabled = false;
    bool mHasSprites = false;
};

}  // namespace lumenfold
