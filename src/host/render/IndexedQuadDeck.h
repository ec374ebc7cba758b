#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/render/Deck.h"
#include "host/render/Texture.h"

namespace lumenfold::host {

/// Many rectangles of one texture.
class IndexedQuadDeck final : public Deck {
public:
    struct Entry {
        Rect rect{-0.5, -0.5, 0.5, 0.5};
        /// At (x0, y1), (x1, y1), (x1, y0) and (x0, y0): clockwise from the upper left.
        std::array<Vec2, 4> uvQuad{{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}};
    };

    void draw(Canvas& canvas, const Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    std::shared_ptr<Texture> texture;
    /// Index 1 is the first.
    std::vector<Entry> entries;
};

}  // namespace lumenfold::host
