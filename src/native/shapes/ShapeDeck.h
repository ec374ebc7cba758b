#pragma once

#include "host/render/Deck.h"

namespace lumenfold::native {

/// Draws the shapes of any `ShapeProp`, and nothing for a prop of another kind. It keeps no state,
/// so one deck serves every prop.
class ShapeDeck final : public host::Deck {
public:
    void draw(host::Canvas& canvas, const host::Prop& prop) const override;
};

}  // namespace lumenfold::native
