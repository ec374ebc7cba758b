/*
 * Ties the parts of the score display together: the rules hold the numbers, the layout holds sizes
 * and offset, and the parts read both. Hits and multiplier changes go to the rules first and then
 * start the matching effect. `Update` advances the rules before the displays, so that these show
 * the values of the same pass. `Draw` sets up the bar and the marks. `Init` comes before all of
 * this, since it measures the layout and hands out the deck.
 */
#include "game/play/score/Score.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/scene/HUDGlow.h"
#include "game/scene/Stage.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

/// World units a second.
constexpr double kSlideInSpeed = 500.0;
/// Drawing heights a second.
constexpr double kDriftOffSpeed = 0.1;
/// Degrees a second.
constexpr double kTurnBackSpeed = 220.0;

}  // namespace

// The parts keep references to this object's own layout and rules, so it has to stay at one
// address while they are in use.
Score::Score(const Dependencies& uses)
    : mConstants(uses.constants),
      mGraphics(uses.graphics),
      mStage(uses.stage),
      mFont(uses.font),
      mGlow(uses.glow),
      mRules(uses.constants, uses.audio, uses.achievements),
      mColumns(mLayout),
      mMultiplier(mConstants, mLayout, mRules, uses.effects),
      mFanfare(mConstants, mLayout),
      mHealthBar(mConstants, mLayout, mRules),
      mCounter(mConstants, mLayout, mRules),
      mStatusLine(mConstants, mLayout, mRules) {}

void Score::Init() {
    mLayout.DetermineSize(mConstants);
    // The counter keeps the deck's address until it first shows its marks, so the deck has to be a
    // member and not a local.
    mQuadDeck.texture = mGraphics.loadTexture("White", true);
    mQuadDeck.rect = {0.0, 0.0, 1.0, 1.0};

    // Of props at the same depth, the later one is on top.
    mColumns.Init(mFont, mStage.mUILayer);
    mMultiplier.Init(mFont, mStage.mUILayer);
    mHealthBar.Init(mQuadDeck, mStage);
    mCounter.Init(mQuadDeck, mStage.mUILayer);
    mStatusLine.Init(mFont, mStage.mUILayer);
    mFanfare.Init(mGraphics, mStage.mUILayer);
}

void Score::UpdateSize() {
    mLayout.DetermineSize(mConstants);
    mFanfare.UpdateSize();
    // Passing the current offset back places the parts again at their new sizes. The counter's
    // width is not part of a slide and needs its own call.
    Slide(mLayout.Offset());
    mCounter.SetBitCounterWidth();
}

void Score::InitForIntro() {
    mRules.InitForIntro();
    mHealthBar.CatchUp();
    HideFanfare();
    Slide(mConstants.ValidDrawHalfHeight);
    SetScoreVisible(false);
    UpdateFrames();
}

void Score::InitForGame() {
    mRules.InitForGame();
    SetScoreVisible(true);
    SetNumBitsToBuildState();
    UpdateVerseTextForGameState();
}

void Score::InitForPost() {
    Slide(mConstants.ValidDrawHalfHeight);
    // A grown multiplier of two digits is wider than the slide.
    mMultiplier.Hide();
    mStatusLine.SetVisible(false);
    mHealthBar.HideStars();
    HideFanfare();
    SetScoreRotation(0.0, kTurnBackSpeed);
    mColumns.FinishTurn();
    mCounter.HideMarks();
    mHealthBar.HideBar();
}

void Score::Update(double levelIntensity) {
    const double step = mConstants.FrameStep;
    mRules.Update(levelIntensity);
    UpdateFrames();
    mColumns.UpdateTurn(step);
    mFanfare.Update();
    if (mLayout.Offset() > 0.0) {
        // From an offset of 400 the way back takes 0.8 s. The limit ends it at exactly 0, after
        // which the parts are no longer slid.
        Slide(std::max(mLayout.Offset() - kSlideInSpeed * step, 0.0));
    }
    mHealthBar.Update();
    mColumns.SetColor(mConstants.Color2.withAlpha(1.0));
    mMultiplier.Update();
    mCounter.Update();
    mStatusLine.Update();
}

void Score::UpdateComplete(double levelIntensity) {
    // Adds to the same offset that `Update` reduces, so running both in one pass would set them
    // against each other.
    Slide(mLayout.Offset() + kDriftOffSpeed * mConstants.ValidDrawHeight * mConstants.FrameStep);
    mRules.UpdateComplete(levelIntensity);
    HideFanfare();
}

void Score::Draw(host::Canvas& canvas) {
    // The quads stay visible from the last time they were shown, so skipping their setup is not
    // enough and they are hidden here.
    if (!mScoreVisible) {
        mCounter.HideMarks();
        mHealthBar.HideBar();
        return;
    }
    mHealthBar.ShowBar();
    if (!mConstants.FullMixMode) {
        mCounter.ShowMarks();
    }
    mHealthBar.DrawOutline(canvas);
}

void Score::GoodHit(int numBits) {
    if (mRules.GoodHit(numBits)) {
        mCounter.Flash();
    }
}

void Score::BadHit() {
    mRules.BadHit();
    mHealthBar.SetHealthFadeBad();
}

void Score::IncMultiplier() {
    mRules.IncMultiplier();
    mMultiplier.ShowRaise();
}

void Score::ClearMultiplier() {
    // The multiplier is read after the call, so a clear that leaves it at 1 shows no loss.
    if (mRules.ClearMultiplier() && mRules.Multiplier() != 1) {
        mMultiplier.ShowLoss();
    }
}

void Score::AddHealthForLevelComplete(double award) {
    mRules.AddHealthForLevelComplete(award);
    mHealthBar.SetHealthFadeGood();
}

void Score::SetNumBitsToBuildState() {
    mRules.SetNumBitsToBuildState();
    // The width divides by the quota, so it has to be worked out after the rules have set the new
    // one.
    mCounter.SetBitCounterWidth();
}

void Score::SetScoreVisible(bool visible) {
    mColumns.SetVisible(visible);
    mStatusLine.SetVisible(visible);
    mGlow.SetScoreVisible(visible);
    mScoreVisible = visible;
    if (visible) {
        // `UpdateFrames` acts only on a reported change, so the glyphs that `Hide` took away have
        // to be brought back here.
        mMultiplier.SetFramesForMultiplier();
        mHealthBar.UpdateHealthStars();
    } else {
        mMultiplier.Hide();
        mHealthBar.HideStars();
    }
}

void Score::SetMultiplierColor(std::optional<Color> color) {
    // Without a colour the previous tint stays.
    if (color) {
        mMultiplier.SetMultiplierColor(*color);
    }
}

void Score::Slide(double offset) {
    // The offset has to be set first, because the calls below place their props by it. The bar and
    // the counter need no call: they take their areas from the layout each time they are set up.
    mLayout.SetOffset(offset);
    OffsetScoreAndMultiplierProps();
    mStatusLine.PositionVerseText();
    mHealthBar.PositionHealthStars();
}

void Score::OffsetScoreAndMultiplierProps() {
    mColumns.Place();
    mMultiplier.Place();
}

void Score::UpdateFrames() {
    // The glyphs are set again only when the rules report a change, not on every pass.
    if (mRules.TakeScoreDirty()) {
        mColumns.SetFramesForScore(mRules.ShownScore());
    }
    if (mRules.TakeMultiplierDirty()) {
        mMultiplier.SetFramesForMultiplier();
    }
}

}  // namespace lumenfold
