#pragma once

#include <optional>

#include "game/play/GameInput.h"
#include "game/records/entry/GlyphGrid.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

/// The two rings of the grid entry: a spinning arc that marks the input, and one that closes round
/// a glyph while the input is held on it.
class HoverRings {
public:
    HoverRings(const Lettering& lettering, const GlyphGrid& grid)
        : mConstants(lettering.constants), mStage(lettering.stage), mGrid(grid) {}

    /// Puts both on the UI layer, hidden.
    void Create();
    void Remove();
    void Hide();

    void UpdatePointer(const GameInput& input);
    /// `remaining` is the share of the hold that is left, from 1 down to 0.
    void UpdateHold(double remaining, std::optional<std::size_t> hovered);

    const native::ShapeProp& Pointer() const { return mPointerProp; }
    const native::ShapeProp& Hold() const { return mHoldTimerProp; }

private:
    const Constants& mConstants;
    Stage& mStage;
    const GlyphGrid& mGrid;
    native::ShapeProp mHoldTimerProp;
    native::ShapeProp mPointerProp;
    /// Where the pointer's arc begins.
    double mPointerPropMinRad = 0.0;
};

}  // namespace lumenfold
