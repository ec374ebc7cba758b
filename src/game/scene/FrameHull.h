#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/render/Deck.h"

namespace lumenfold {

namespace CVCommon {
class SpriteSheet;
}

/// Shows the frames of a sprite sheet only within a strip of triangles, so that the empty parts of
/// a large picture cost nothing to draw.
class FrameHull final : public host::Deck {
public:
    /// A shade of grey at a place along a gradient, both from 0 to 1.
    struct GradientStop {
        double offset = 0.0;
        double shade = 0.0;
    };

    /// A picture whose shade is that of one gradient from left to right times that of another from
    /// bottom to top, as the frame's picture is.
    struct Gradients {
        std::span<const GradientStop> across;
        std::span<const GradientStop> along;
    };

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    /// Draws the gradients in the colours of vertices in place of the frame's picture, which a
    /// software renderer fills in half the time. The strip must be set first, and outline a convex
    /// shape with its even points on one side and its odd points on the other.
    void shadeWith(Gradients gradients);

    /// Of quads; null shows nothing.
    std::shared_ptr<const CVCommon::SpriteSheet> sheet;
    /// Each point makes a triangle with the two before it. They run from 0 to 1 over the frame's
    /// rectangle.
    std::span<const Vec2> strip;

private:
    struct ShadedPoint {
        Vec2 at;
        double shade = 0.0;
    };

    /// Its index in `mShades`, where it is added unless it is there already.
    std::uint32_t shadedPoint(Vec2 at, Gradients gradients);
    void drawShades(host::Canvas& canvas, const Rect& rect) const;

    std::vector<ShadedPoint> mShades;
    /// Into `mShades`, three for each triangle.
    std::vector<std::uint32_t> mShadedTriangles;
};

}  // namespace lumenfold
