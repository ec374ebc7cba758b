#pragma once

#include <memory>

#include "host/render/Deck.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// One textured rectangle.
class QuadDeck final : public Deck {
public:
    void draw(Canvas& canvas, const Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    std::shared_ptr<Texture> texture;
    Rect rect{-0.5, -0.5, 0.5, 0.5};
    /// The texture coordinates at the same corners of `rect`. By default a picture, or a frame
    /// buffer, stands upright where y grows upward.
    Rect uvRect{0.0, 1.0, 1.0, 0.0};
};

}  // namespace lumenfold::host
