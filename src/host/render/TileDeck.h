#pragma once

#include <memory>

#include "host/render/Deck.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// A texture cut into equal tiles, which count from 1 along its rows, the top row first.
class TileDeck final : public Deck {
public:
    void draw(Canvas& canvas, const Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    std::shared_ptr<Texture> texture;
    int columns = 1;
    int rows = 1;
    /// Every tile is drawn into it, upright where y grows upward.
    Rect rect{-0.5, -0.5, 0.5, 0.5};

private:
    bool hasTile(int index) const;
};

}  // namespace lumenfold::host
