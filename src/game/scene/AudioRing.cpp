/*
 * Keeps a spectrum deck on one prop, whose membership of a layer is the on/off state. While
 * enabled, each Update hands the deck the current drawing area and ring radius before the deck
 * updates itself.
 */
#include "game/scene/AudioRing.h"

#include "game/Constants.h"
#include "game/scene/Stage.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

AudioRing::AudioRing(const Constants& constants, Stage& stage, CVCommon::Graphics& graphics)
    : mConstants(constants),
      mGraphics(graphics),
      rLayer(&stage.mGameLayer),
      mDeck(constants.tAudioSpectrum) {}

void AudioRing::Init() {
    mDeck.SetTexture(mGraphics.loadTexture("Effects/Textures/AudioBarEdge", false));
    mMount.setDeck(&mDeck);
    Enable(false);
}

void AudioRing::Update() {
    if (!IsEnabled()) {
        return;
    }
    mMount.setLocation(-mConstants.ValidDrawHalfWidth, mConstants.ValidDrawHalfHeight);
    mDeck.SetDimensions(mConstants.ValidDrawWidth, mConstants.ValidDrawHeight,
                        mConstants.GameRingRadius);
    mDeck.Update();
}

void AudioRing::Enable(bool on) {
    if (!on) {
        mMount.removeFromLayer();
    } else if (!IsEnabled()) {
        // Enabling twice inserts nothing, so a layer chosen meanwhile with SetLayer waits until
        // the ring has been disabled.
        rLayer->insertProp(mMount);
    }
}

}  // namespace lumenfold
