/*
 * Passes the game's start-up, resize and per-pass calls on to the parts of the HUD that need them.
 */
#include "game/screens/hud/HUD.h"

namespace lumenfold {

// `mReview` keeps hold of `mStars` to light them, so the header must go on declaring the stars
// first: they are then built before the review and destroyed after it.
HUD::HUD(const Dependencies& uses)
    : mGraphics(uses.graphics),
      mHints({.constants = uses.constants, .stage = uses.stage, .font = uses.font}),
      mLabels(uses.constants, uses.stage, uses.text),
      mStars(uses.constants, uses.stage),
      mMessages({.constants = uses.constants,
                 .random = uses.random,
                 .audio = uses.audio,
                 .text = uses.text,
                 .score = uses.score}),
      mReview(uses.constants, uses.audio, uses.text, mStars) {}

void HUD::Init() {
    mHints.Init();
    mLabels.Init(mGraphics);
    mStars.Init();
}

void HUD::UpdateSize() {
    mHints.UpdateSize();
    mStars.PositionStars();
}

void HUD::Update(GameButtons buttons) {
    mHints.Update(buttons);
    mLabels.Update();
    mReview.Update();
}

}  // namespace lumenfold
