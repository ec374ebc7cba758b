/*
 * Keeps one particle trail per stick and moves each to its input on every update. Trails are
 * created as a pair and may lose their prop later, so each is checked before it is moved.
 */
#include "game/play/InputVisuals.h"

#include <algorithm>

#include "game/scene/effects/ZelEffects.h"

namespace lumenfold {
namespace {

// Both the handle and its prop are tested, since an effect can still be held when its prop is
// gone.
bool IsAlive(const EffectHandle& effect) {
    return effect && effect->getProp() != nullptr;
}

}  // namespace

void InputVisuals::Init() {
    ClearFingerEffects();
    Reset();
    mUseAltGameScale = false;
}

void InputVisuals::SetFingerEffects(std::string_view path, bool useAccumLayer,
                                    std::optional<Color> color) {
    ClearFingerEffects();
    for (EffectHandle& effect : mFingerEffects) {
        effect = mEffects.NewFingerEffect(path, useAccumLayer, color);
        if (effect) {
            effect->setTargetProp(effect->getProp());
            effect->setVisible(true);
        }
    }
}

void InputVisuals::ClearFingerEffects() {
    for (EffectHandle& effect : mFingerEffects) {
        if (effect) {
            effect->stop(false);
            effect->removeFromSceneLayer();
            effect.reset();
        }
    }
}

void InputVisuals::Update(GameInputs inputs) {
    for (std::size_t i = 0; i < mFingerEffects.size(); ++i) {
        if (IsAlive(mFingerEffects[i])) {
            host::Prop& prop = *mFingerEffects[i]->getProp();
            prop.setVisible(true);
            prop.setLocation(inputs[i].Position(), mUseAltGameScale ? kCursorZ : mPropZ);
        }
    }
}

void InputVisuals::UpdateGameComplete(GameInputs inputs) {
    // An empty handle counts as dead too, so after the first clearing later passes find nothing to
    // move.
    if (!std::ranges::all_of(mFingerEffects, IsAlive)) {
        ClearFingerEffects();
    }
    Update(inputs);
}

}  // namespace lumenfold
