#pragma once

#include <memory>
#include <span>

#include "host/render/Deck.h"

namespace lumenfold {

namespace CVCommon {
class SpriteSheet;
}

/// Shows the frames of a sprite sheet only within a strip of triangles, so that the empty parts of
/// a large picture cost nothing to draw.
class FrameHull final : public host::Deck {
public:
    void draw(host::Canvas& canvas, const host::Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    /// Of quads; null shows nothing.
    std::shared_ptr<const CVCommon::SpriteSheet> sheet;
    /// Each point makes a triangle with the two before it. They run from 0 to 1 over the frame's
    /// rectangle.
    std::span<const Vec2> strip;
};

}  // namespace lumenfold
