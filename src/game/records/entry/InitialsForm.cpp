/*
 * Carries a player's initials from blank slots to the commit. Enable, BeginSelection, BeginExit
 * and BeginCourtesyWait move the entry along in that order, and Choose begins the exit itself when
 * it gets the done glyph. The number of slots set decides which slot is written, deleted or
 * pulsing.
 */
#include "game/records/entry/InitialsForm.h"

#include <string>

#include "base/Math.h"
#include "game/music/AudioManager.h"
#include "game/records/Leaderboard.h"
#include "game/records/entry/LeaderboardEntryChar.h"

namespace lumenfold {
namespace {

/// In drawing heights.
constexpr double kInitialSize = 1.0 / 10.0;
/// Swings of the pulse a second, either way.
constexpr double mInitialPulseScalar = 5.0;
// In seconds.
constexpr double mInitialHighlightDuration = 2.0;
constexpr double kCourtesyWait = 0.5;

}  // namespace

void InitialsForm::Enable() {
    mCurrentState = LeaderboardEntryStateEnter;
    mNumSet = 0;
    mCourtesyTimer = 0.0;
    // The blanks give the word its full length at once, so that later calls can address any slot,
    // and IsEnabled turns true.
    mUses.ToLettering().Write(mInitials, std::string(LeaderboardRow::kNumInitials, kBlankGlyph));
    mInitials.SetColor(mUses.constants.Color2.withAlpha(1.0));
    mInitials.SetVisible(false);
}

void InitialsForm::PositionInitials(double y) {
    mInitials.SetSize(kInitialSize * mUses.constants.ValidDrawHeight);
    mInitials.SetPosition({-mInitials.Width() / 2.0, y, 0.0});
}

void InitialsForm::BeginSelection() {
    mCurrentState = LeaderboardEntryStateSelection;
    mInitials.SetVisible(true);
}

void InitialsForm::Choose(char glyph) {
    if (glyph == kDeleteGlyph) {
        // The count drops first, so it then names the last slot that was set: from 3 it goes to 2
        // and the third slot is blanked. At 0 it stays, and the first slot is just blanked again.
        mNumSet -= mNumSet > 0 ? 1 : 0;
        mInitials.SetCharacter(mNumSet, kBlankGlyph);
        mUses.audio.PlaySound("Zelkan/SFX/DeleteLetter");
        return;
    }
    if (glyph == kDoneGlyph) {
        BeginExit();
    } else {
        // When all slots are set this is the last one, which is overwritten while the count stays
        // as it is.
        const std::size_t slot = CurrentSlot();
        mInitials.SetCharacter(slot, glyph);
        mNumSet = slot + 1;
        mInitialHighlightIndex = slot;
        mInitialHighlightTimer = mInitialHighlightDuration;
    }
    mUses.audio.PlaySound("Zelkan/SFX/InputLetter");
}

void InitialsForm::UpdateColors() {
    const double step = mUses.constants.FrameStep;
    const double pulseEnd = mInitialPulseUp ? 1.0 : 0.0;
    mInitialPulse = Math::approach(mInitialPulse, pulseEnd, mInitialPulseScalar * step);
    // The exact comparison relies on approach stopping at the end and not beyond it. One way takes
    // a fifth of a second.
    if (mInitialPulse == pulseEnd) {
        mInitialPulseUp = !mInitialPulseUp;
    }

    // The base colour wipes the tints of the pass before. The highlight comes last, so it wins
    // over the pulse where both fall on one slot, as after the last character. With 1 second left
    // it is half way to the special colour.
    mInitials.SetColor(mUses.constants.Color2.withAlpha(1.0));
    Tint(CurrentSlot(), mInitialPulse);
    if (mInitialHighlightTimer > 0.0) {
        Tint(mInitialHighlightIndex, mInitialHighlightTimer / mInitialHighlightDuration);
        mInitialHighlightTimer -= step;
    }
}

void InitialsForm::Tint(std::size_t slot, double towardSpecial) {
    const Constants& constants = mUses.constants;
    mInitials[slot].setColor(
        Math::lerp(constants.Color2, constants.SpecialColor, towardSpecial).withAlpha(1.0));
}

void InitialsForm::BeginCourtesyWait() {
    mCourtesyTimer = kCourtesyWait;
}

bool InitialsForm::UpdateExit() {
    mInitials.SetColor(mUses.constants.SpecialColor.withAlpha(1.0));
    if (mCourtesyTimer <= 0.0) {
        return false;
    }
    mCourtesyTimer -= mUses.constants.FrameStep;
    // This is reached on a single pass, because the next call finds the timer run out and returns
    // above.
    if (mCourtesyTimer <= 0.0) {
        mUses.leaderboard.CommitInitials(std::string(Initials()));
        mUses.constants.DesiredGameState = GameStateLeaderboardShowcase;
    }
    return true;
}

}  // namespace lumenfold
