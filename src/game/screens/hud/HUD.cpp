#include "game/screens/hud/HUD.h"

namespace lumenfold {

HUD::HUD(const Dependencies& dependencies)
    : mGraphics(dependencies.graphics),
      mHints({.constants = dependencies.constants,
              .stage = dependencies.stage,
              .font = dependencies.font}),
      mLabels(dependencies.constants, dependencies.stage, dependencies.text),
      mStars(dependencies.constants, dependencies.stage),
      mMessages({.constants = dependencies.constants,
                 .random = dependencies.random,
                 .audio = dependencies.audio,
                 .text = dependencies.text,
                 .score = dependencies.score}),
      mReview(dependencies.constants, dependencies.audio, dependencies.text, mStars) {}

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
