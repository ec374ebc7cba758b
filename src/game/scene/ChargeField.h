#pragma once

#include "game/scene/AmbientLayer.h"
#include "native/ambient/ChargeFieldDeck.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The lattice in the background whose points swell round the inputs.
class ChargeField : public AmbientLayer<native::ChargeFieldDeck> {
public:
    ChargeField(const Constants& constants, Stage& stage, const host::Scheduler& clock)
        : AmbientLayer(clock), mConstants(constants), mStage(stage) {}

    void Init();
    /// Changes the spacing only; the number of points follows the visual quality.
    void UpdateSize();
    void VisualQualityChange();
    /// The field recovers by the clock, so a pass has nothing to do for it.
    void Update() {}
    /// Dropped while the field is disabled.
    void AddImpression(Vec2 place, double size);

private:
    const Constants& mConstants;
    Stage& mStage;
    /// The cells across the screen.
    double mTileSize = 1.0;
};

}  // namespace lumenfold
