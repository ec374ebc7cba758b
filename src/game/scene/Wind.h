#pragma once

#include "game/scene/AmbientLayer.h"
#include "native/ambient/WindDeck.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The points that drift through the play field.
class Wind : public AmbientLayer<native::WindDeck> {
public:
    Wind(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    void Init();
    /// Releases the points all over the drawing area again.
    void UpdateSize();
    void VisualQualityChange();
    void Update();
    /// The wind starts on the game layer, and stays where it is put.
    void SetLayer(host::Layer& layer);

private:
    const Constants& mConstants;
    Stage& mStage;
};

}  // namespace lumenfold
