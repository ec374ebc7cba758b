#pragma once

#include <cstddef>
#include <string_view>

#include "game/records/entry/EntryDependencies.h"

namespace lumenfold {

/// What both entries have in common: the entry's state, the three slots, what a chosen glyph does
/// to them, and the commit. The entries add the glyphs and the way to choose one.
class InitialsForm {
public:
    /// World units a second at which an entry's glyphs slide in and out.
    static constexpr double mEntrySpeed = 3000.0;

    explicit InitialsForm(const EntryDependencies& uses) : mUses(uses) {}

    /// Begins the enter state, with three blank slots that are still hidden.
    void Enable();
    void Disable() { mInitials.Clear(); }
    /// Sizes the slots for the drawing height and centres them on the line `y`.
    void PositionInitials(double y);

    /// Shows the slots.
    void BeginSelection();
    /// Takes a character into the current slot, or carries out delete or done.
    void Choose(char glyph);
    /// A pass of the selection state: the current slot pulses, and the one just set fades.
    void UpdateColors();

    void BeginExit() { mCurrentState = LeaderboardEntryStateExit; }
    /// Begins the short wait between the glyphs having left and the commit.
    void BeginCourtesyWait();
    /// A pass of the exit state. When the wait runs out it commits the initials and asks for the
    /// showcase. False while the wait has yet to begin.
    bool UpdateExit();

    /// How far the glyphs slide on this pass.
    double SlideStep() const { return mEntrySpeed * mUses.constants.FrameStep; }
    LeaderboardEntryState State() const { return mCurrentState; }
    bool IsEnabled() const { return mInitials.Length() > 0; }
    bool IsFull() const { return mNumSet == LeaderboardRow::kNumInitials; }
    /// Blanks stand for the empty slots.
    std::string_view Initials() const { return mInitials.Text(); }

private:
    /// Where the next character goes, counted from 0. The last slot takes any that are too many.
    std::size_t CurrentSlot() const { return IsFull() ? mNumSet - 1 : mNumSet; }
    void Tint(std::size_t slot, double towardSpecial);

    EntryDependencies mUses;
    LeaderboardEntryState mCurrentState = LeaderboardEntryStateEnter;
    BlockWord mInitials;
    std::size_t mNumSet = 0;

    double mInitialPulse = 0.0;
    bool mInitialPulseUp = true;
    double mInitialHighlightTimer = 0.0;
    /// The slot that was set last.
    std::size_t mInitialHighlightIndex = 0;
    double mCourtesyTimer = 0.0;
};

}  // namespace lumenfold
