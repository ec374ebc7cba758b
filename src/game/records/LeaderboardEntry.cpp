/*
 * Runs the entry of initials on a glyph grid through the states that mForm holds: the rows slide
 * in, the player chooses, the rows slide out. Update hands each pass to the method for the current
 * state. mEntryAmount links the two slides: it falls to 0 on the way in and grows again from 0 on
 * the way out. A glyph is chosen by hovering or by keyboard, and both end in mForm.Choose. The
 * grid needs its size before Enable, which takes the slide distance from it.
 */
#include "game/records/LeaderboardEntry.h"

#include <algorithm>

#include "game/music/AudioManager.h"
#include "host/input/InputDevices.h"

namespace lumenfold {
namespace {

// In seconds.
constexpr double mHoldDuration = 1.0;
constexpr double mAutoQuitDuration = 20.0;
/// In glyph sizes below the centre.
constexpr double kInitialsY = 2.5;

// Shifts only a to z, so c becomes C; digits and punctuation come back unchanged.
char UpperCase(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

}  // namespace

// mRings is built with mGrid, so the grid has to stay declared before it.
LeaderboardEntry::LeaderboardEntry(const Dependencies& uses, const host::Keyboard* keyboard)
    : mConstants(uses.constants),
      mAudio(uses.audio),
      mKeyboard(keyboard),
      mGrid(uses.ToLettering()),
      mRings(uses.ToLettering(), mGrid),
      mForm(uses) {}

void LeaderboardEntry::UpdateSize() {
    mGrid.DetermineSize();
    PositionInitials();
}

void LeaderboardEntry::PositionInitials() {
    mForm.PositionInitials(kInitialsY * mGrid.CharWidth());
}

void LeaderboardEntry::Enable() {
    mGrid.Create();
    mGrid.UpdateChars(0.0);
    mEntryAmount = mGrid.SlideDistance();
    mForm.Enable();
    PositionInitials();
    mRings.Create();
    mHighlightedIndex.reset();
    mHoldTimer = mHoldDuration;
    // A glyph key that is already down when the entry opens types nothing until it has been let
    // go.
    mEatKeyboardInput = true;
    mAutoQuitTimer = mAutoQuitDuration;
}

void LeaderboardEntry::Disable() {
    mGrid.Remove();
    mForm.Disable();
    mRings.Remove();
}

void LeaderboardEntry::Update(GameInputs inputs) {
    if (mForm.State() == LeaderboardEntryStateEnter) {
        UpdateEnterState();
    } else if (mForm.State() == LeaderboardEntryStateSelection) {
        UpdateSelectionState(inputs[0]);
    } else {
        UpdateExitState();
    }
}

void LeaderboardEntry::HandleEsc() {
    if (mForm.State() == LeaderboardEntryStateSelection) {
        mForm.BeginExit();
    }
}

void LeaderboardEntry::UpdateEnterState() {
    // The clamp makes the last step land on exactly 0, which the comparison below relies on. With
    // 0.5 left and a step of 0.7, the rows stop in place instead of 0.2 beyond it.
    mEntryAmount = std::max(mEntryAmount - mForm.SlideStep(), 0.0);
    mGrid.UpdateChars(mEntryAmount);
    if (mEntryAmount == 0.0) {
        mForm.BeginSelection();
    }
}

void LeaderboardEntry::UpdateSelectionState(const GameInput& input) {
    // Hovering comes first, since the grid makes room around the index it stores. The rings then
    // ask for the index afresh, because the grid has moved its glyphs in between.
    UpdateHover(input);
    mGrid.UpdateCharsAround(mHighlightedIndex);
    mRings.UpdatePointer(input);
    mRings.UpdateHold(mHoldTimer / mHoldDuration, GetHighlightedLetterIndex(input));
    mForm.UpdateColors();
    UpdateAutoQuit(input);
    if (mKeyboard != nullptr) {
        CheckKeyboard();
    }
}

void LeaderboardEntry::UpdateHover(const GameInput& input) {
    const std::optional<std::size_t> hovered = GetHighlightedLetterIndex(input);
    // Leaving the glyphs or moving to another one restarts the hold, so time spent on one glyph
    // never counts for the next. The sound marks the arrival on a glyph, not the departure.
    if (!hovered || hovered != mHighlightedIndex) {
        mHoldTimer = mHoldDuration;
        mHighlightedIndex = hovered;
        if (hovered) {
            mAudio.PlaySound("Zelkan/SFX/ScrollOverLetter");
        }
        return;
    }
    mHoldTimer -= mConstants.FrameStep;
    if (mHoldTimer < 0.0) {
        mForm.Choose(GlyphGrid::mCharsString[*hovered]);
        // Starting over lets a continued hold choose the same glyph again after another full
        // duration.
        mHoldTimer = mHoldDuration;
    }
}

std::optional<std::size_t> LeaderboardEntry::GetHighlightedLetterIndex(
    const GameInput& input) const {
    return input.IsTouched() ? mGrid.IndexAt(input.Position()) : std::nullopt;
}

void LeaderboardEntry::UpdateAutoQuit(const GameInput& input) {
    mAutoQuitTimer = input.IsTouched() ? mAutoQuitDuration : mAutoQuitTimer - mConstants.FrameStep;
    if (mAutoQuitTimer <= 0.0) {
        mForm.BeginExit();
    }
}

void LeaderboardEntry::CheckKeyboard() {
    // A tap between two passes counts too.
    const auto isDown = [this](host::Key key) {
        return mKeyboard->isDown(key) || mKeyboard->wasPressed(key);
    };
    const auto isTyping = [this](char character) {
        return mKeyboard->isHeld(character) || mKeyboard->isHeld(UpperCase(character));
    };
    // With several glyph keys down, the first in the grid's order wins: a goes before b.
    const auto* const typed = std::ranges::find_if(GlyphGrid::mCharsString, isTyping);
    if (typed != GlyphGrid::mCharsString.end()) {
        if (!mEatKeyboardInput) {
            mForm.Choose(*typed);
        }
        // One press types one glyph. The flag stays set until a pass finds none of the keys
        // checked here down.
        mEatKeyboardInput = true;
    } else if (isDown(host::keys::kBackspace) || isDown(host::keys::kDelete)) {
        mForm.Choose(kDeleteGlyph);
        mEatKeyboardInput = true;
    } else if (isDown(host::keys::kEnter)) {
        mForm.BeginExit();
    } else {
        mEatKeyboardInput = false;
    }
}

void LeaderboardEntry::UpdateExitState() {
    mHighlightedIndex.reset();
    mRings.Hide();
    // While the form reports true, the rows are left where they are.
    if (mForm.UpdateExit()) {
        return;
    }
    mEntryAmount += mForm.SlideStep();
    mGrid.UpdateChars(mEntryAmount);
    if (mEntryAmount > mGrid.SlideDistance()) {
        mForm.BeginCourtesyWait();
    }
}

}  // namespace lumenfold
