/*
 * Hands the calls of the game flow to the objects that draw and animate each state. An Init method
 * puts those objects into the state's starting condition, and the matching update advances them by
 * one pass. Changes of state are only requested here, by writing DesiredGameState. The shared
 * constants and the misc sheet feed several of the objects.
 */
#include "game/screens/ui/UI.h"

#include "game/play/ring/GameRing.h"
#include "game/screens/common/Sticks.h"

namespace lumenfold {
namespace {

bool CheckInputButtons(GameButtons buttons) {
    return buttons[kButtonO].mActive || buttons[kButtonA].mActive;
}

Lettering LetteringOf(const UI::Dependencies& uses) {
    return {.constants = uses.constants, .stage = uses.stage, .font = uses.font};
}

}  // namespace

// The members are built in the order of their declaration. mUses comes first because the rest are
// made from it, and mReveal and mEnding come after the score, tiles and title that they are given.
UI::UI(const Dependencies& uses)
    : mUses(uses),
      mFinalScore(LetteringOf(mUses)),
      mTitle(LetteringOf(mUses)),
      mMenu(LetteringOf(mUses), mUses.audio),
      mTiles(mUses.constants, mUses.stage),
      mClock(mUses.constants, mUses.stage),
      mFlash(mUses.constants),
      mNotice(mUses.constants, mUses.text),
      mReveal(mUses.constants, mUses.audio, mFinalScore, mTiles),
      mEnding({.constants = mUses.constants,
               .colors = mUses.colors,
               .text = mUses.text,
               .title = mTitle,
               .onFinished = mUses.installEndingLookUpdate}) {}

void UI::Init() {
    // The tiles and the clock are made from the sheet, so it has to be loaded before them.
    mSheet = LoadMiscSheet(mUses.graphics);
    mFinalScore.Init();
    mTitle.Init();
    mTiles.Init(mSheet);
    mClock.Init(mSheet);

    InitPreIntro(0.0, 1.0);
    InitPost(0);
}

// Lays out anew what keeps its own positions. The flash is left out because it reads the drawing
// area whenever it is drawn.
void UI::UpdateSize() {
    mFinalScore.UpdateSize();
    mTitle.UpdateSize();
    mTiles.PositionBigTitleText();
    mMenu.PositionMenuText();
    mClock.PositionClock();
}

void UI::InitPreIntro(double hideDuration, double totalDuration) {
    mTitle.BeginGathering(hideDuration, totalDuration);
    mNotice.Reset();
    mFinalScore.Hide();
    mTiles.Hide();
    mClock.Reset(/*isEnabled=*/false);
    mMenu.SetMenuColor(0.0);
}

void UI::UpdatePreIntro(GameInputs inputs) {
    mTitle.UpdateGathering();
    // Input is not looked at until the title is formed.
    if (mTitle.IsFormed() && CheckForInput(inputs)) {
        mUses.constants.DesiredGameState = GameStateIntro;
    }
}

void UI::InitIntro() {
    mTitle.BeginBurst();
    mUses.audio.PlaySound("Zelkan/SFX/VantrelLogoOut");
}

void UI::UpdateMenu(double remaining) {
    mFlash.Update();
    mMenu.UpdateMenu(remaining);
}

void UI::InitInGame() {
    mTitle.SetVisible(false);
    mClock.Reset(/*isEnabled=*/true);
    // The ending has no Init method in this class, so it is wound back here, before UpdateComplete
    // next runs.
    mEnding.Rewind();
    mMenu.SetMenuColor(0.0);
}

void UI::UpdateInGame() {
    mNotice.Update();
    mFlash.Update();
    mClock.UpdateClock(mUses.ring.TimerRatio());
}

void UI::Draw(host::Canvas& canvas) const {
    mClock.Draw(canvas);
    // Drawn last, so the flash covers the clock's bars.
    mFlash.Draw(canvas);
}

void UI::InitPost(std::int64_t score) {
    mReveal.Restart();
    mFinalScore.SetScore(score);
    mClock.Reset(/*isEnabled=*/false);
}

void UI::UpdatePost(GameInputs inputs, GameButtons buttons) {
    // Runs before the check below, so input counts in the same pass in which the reveal first
    // allows leaving.
    mReveal.Update();
    mTiles.UpdateBigTitleTextPosition();

    if (mReveal.AllowsLeaving() && (CheckForInput(inputs) || CheckInputButtons(buttons))) {
        // The game service takes initials with any score.
        LeavePost(mUses.constants.LeaderboardIndex ||
                  (mUses.isPlayerSignedIn && mUses.isPlayerSignedIn()));
    }
}

// Being signed in makes no difference here: without a leaderboard row this leads to the showcase,
// where UpdatePost could still lead to the entry.
void UI::EscPressedDuringPost() {
    if (mReveal.AllowsLeaving()) {
        LeavePost(mUses.constants.LeaderboardIndex.has_value());
    }
}

void UI::InitLeaderboardEntry() {
    mTiles.Hide();
    mFinalScore.BeginGlide();
}

void UI::LeavePost(bool entersInitials) {
    mUses.constants.DesiredGameState =
        entersInitials ? GameStateLeaderboardEntry : GameStateLeaderboardShowcase;
}

}  // namespace lumenfold
