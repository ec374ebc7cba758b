#pragma once

#include <cstddef>
#include <optional>

#include "game/play/GameInput.h"
#include "game/records/entry/GlyphGrid.h"
#include "game/records/entry/HoverRings.h"
#include "game/records/entry/InitialsForm.h"

namespace lumenfold {

namespace host {
class Keyboard;
}

/// A second way of entering initials, which can take the place of `LeaderboardEntryTouch`. The
/// player holds the first input on a glyph of a grid for a second, or types it.
class LeaderboardEntry {
public:
    using Dependencies = EntryDependencies;

    /// `keyboard` is null where the platform has none.
    LeaderboardEntry(const Dependencies& uses, const host::Keyboard* keyboard);

    void Init() { mGrid.DetermineSize(); }
    void UpdateSize();

    /// The grid slides in, over three empty slots.
    void Enable();
    void Disable();
    /// The last pass commits the initials and asks for the showcase. An entry whose input is left
    /// alone for long ends by itself.
    void Update(GameInputs inputs);
    /// The back button: ends the choosing.
    void HandleEsc();

    const InitialsForm& Form() const { return mForm; }
    const HoverRings& Rings() const { return mRings; }

private:
    void UpdateEnterState();
    void UpdateSelectionState(const GameInput& input);
    void UpdateExitState();
    void UpdateHover(const GameInput& input);
    void UpdateAutoQuit(const GameInput& input);
    void CheckKeyboard();
    void PositionInitials();
    std::optional<std::size_t> GetHighlightedLetterIndex(const GameInput& input) const;

    const Constants& mConstants;
    AudioManager& mAudio;
    const host::Keyboard* mKeyboard;
    GlyphGrid mGrid;
    HoverRings mRings;
    InitialsForm mForm;

    /// How far the rows stand from their places.
    double mEntryAmount = 0.0;
    std::optional<std::size_t> mHighlightedIndex;
    double mHoldTimer = 0.0;
    double mAutoQuitTimer = 0.0;
    /// A key that has acted is still down.
    bool mEatKeyboardInput = true;
};

}  // namespace lumenfold
