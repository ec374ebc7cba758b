#pragma once

#include "game/scene/AmbientLayer.h"
#include "native/ambient/GridDeck.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The springy lattice in the background, which the inputs and struck notes press in.
class Grid : public AmbientLayer<native::GridDeck> {
public:
    Grid(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    void Init();
    /// Changes the spacing only; the number of points follows the visual quality.
    void UpdateSize();
    void VisualQualityChange();
    void Update();
    /// Dropped while the grid is disabled.
    void AddImpression(Vec2 place, double size);

private:
    const Constants& mConstants;
    Stage& mStage;
    /// The cells across the screen.
    double mTileSize = 1.0;
    double mSpacing = 1.0;
};

}  // namespace lumenfold
