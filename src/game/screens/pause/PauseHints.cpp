/*
 * Shows two key hints that wait, fade in over one second and then pulse for as long as the pause
 * lasts. A pass without pause resets both through `Hide`, so the next pause begins with the full
 * delay again. `Init` creates the keys before `UpdateSize` places them.
 */
#include "game/screens/pause/PauseHints.h"

#include "base/Math.h"
#include "game/screens/common/HUDDepth.h"
#include "game/screens/pause/LevelSkip.h"

namespace lumenfold {
namespace {

constexpr std::string_view kEscText = "a_quit";
constexpr std::string_view kNextText = "u_next_track";

constexpr double kLettersPerHeight = 25.0;
/// Between a hint and the side of the drawing area, in letters.
constexpr double kSideMargin = 2.0;
/// In letters.
constexpr double kRaisedOffset = 0.15;
constexpr double kHeldOffset = 0.075;

/// The seconds of pause before a hint begins to fade in, so that a slip of the thumbs shows none.
constexpr double kDelay = 0.5;

/// The pulse starts at its dimmest.
constexpr double kPulseStart = 1.5 * Math::pi;
/// Radians a second.
constexpr double kPulseRate = 4.0;
// Mean and depth keep the pulse between 0.6 and 1.0 of the faded alpha. At four radians a second,
// one beat takes about 1.6 seconds.
constexpr double kPulseMean = 0.8;
constexpr double kPulseDepth = 0.2;

}  // namespace

PauseHints::PauseHints(const Lettering& lettering)
    : mConstants(lettering.constants),
      mStage(lettering.stage),
      mEsc{.key = RaisedKey(lettering), .lean = RaisedKey::Lean::Right},
      mNext{.key = RaisedKey(lettering), .lean = RaisedKey::Lean::Left} {}

void PauseHints::Init() {
    mEsc.key.Create(kEscText, 1.0, {});
    mNext.key.Create(kNextText, 1.0, {});
    UpdateSize();
    Hide();
}

void PauseHints::UpdateSize() {
    const double size = mConstants.ValidDrawHeight / kLettersPerHeight;
    const double edge = mConstants.ValidDrawHalfWidth - kSideMargin * size;
    const double y = mConstants.ValidDrawHalfHeight - size;
    mEsc.key.Place(size, {-edge, y});
    // A key is placed by its left end, so the whole width of the text comes off the right edge. At
    // a drawing height of 1000 a letter is 40, and the twelve letters start 480 before the edge.
    mNext.key.Place(size, {edge - static_cast<double>(kNextText.size()) * size, y});
}

void PauseHints::Update(GameButtons buttons) {
    if (!mConstants.mPaused) {
        Hide();
        return;
    }
    // The phase runs on during the delay too, so it is about two radians past its start when the
    // hints appear.
    mTextAlphaTimer += mConstants.FrameStep * kPulseRate;
    UpdateHint(mEsc, buttons[kButtonA].mActive);
    if (CanSkipLevel(mConstants)) {
        UpdateHint(mNext, buttons[kButtonU].mActive);
    }
}

void PauseHints::Hide() {
    mTextAlphaTimer = kPulseStart;
    for (Hint* hint : {&mEsc, &mNext}) {
        hint->timer = kDelay;
        hint->alphaAmount = 0.0;
        hint->key.SetVisible(false);
    }
}

void PauseHints::UpdateHint(Hint& hint, bool isHeld) const {
    // The pass that uses up the delay still returns here; the fade begins on the one after.
    if (hint.timer > 0.0) {
        hint.timer -= mConstants.FrameStep;
        return;
    }
    hint.alphaAmount = std::min(hint.alphaAmount + mConstants.FrameStep, 1.0);
    const double alpha = (kPulseMean + kPulseDepth * std::sin(mTextAlphaTimer)) * hint.alphaAmount;

    RaisedKey& key = hint.key;
    key.SetVisible(true);
    key.Face().SetColor(mConstants.Color2.withAlpha(alpha));
    // The first letter is the button's name.
    key.Face()[0].setColor(mConstants.SpecialColor.withAlpha(alpha));
    // A held key sits at half its usual height, as if pressed. The last argument is the fade
    // without the pulse, unlike the alpha of the letters.
    key.Raise({.offset = key.LetterSize() * (isHeld ? kHeldOffset : kRaisedOffset),
               .lean = hint.lean,
               .faceZ = HUDPropZ(mStage),
               .shadowZ = HUDButtonZ(mStage)},
              hint.alphaAmount);
}

}  // namespace lumenfold
