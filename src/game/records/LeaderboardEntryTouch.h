#pragma once

#include <optional>

#include "game/play/GameButton.h"
#include "game/play/GameInput.h"
#include "game/records/entry/GlyphStrip.h"
#include "game/records/entry/InitialsForm.h"

namespace lumenfold {

/// The game's way of entering initials. The first stick scrolls a strip of glyphs, O takes the
/// highlighted one and A deletes. After the third character the strip runs to the done glyph.
class LeaderboardEntryTouch {
public:
    using Dependencies = EntryDependencies;

    explicit LeaderboardEntryTouch(const Dependencies& uses)
        : mConstants(uses.constants), mStrip(uses.ToLettering()), mForm(uses) {}

    void Init() { mStrip.DetermineSize(); }
    /// A strip that is showing starts over from the left edge.
    void UpdateSize();

    /// The strip slides in, over three empty slots.
    void Enable();
    void Disable();
    /// The last pass commits the initials and asks for the showcase.
    void Update(GameInputs inputs, GameButtons buttons);
    /// The back button: takes the done glyph when it is highlighted, and else scrolls to it.
    void HandleEsc();

    const InitialsForm& Form() const { return mForm; }
    const GlyphStrip& Strip() const { return mStrip; }
    std::optional<char> HighlightedLetter() const { return mStrip.HighlightedLetter(); }
    /// Stick and buttons do nothing meanwhile.
    bool IsScrollingToExit() const { return mScrollingToExit; }

private:
    void UpdateEnterState();
    void UpdateSelectionState(const GameInput& stick, GameButtons buttons);
    void UpdateExitState();
    /// The world units by which the stick moves the strip on this pass.
    double ReadStick(const GameInput& stick);
    void ReadButtons(GameButtons buttons);
    void SelectLetter(std::optional<char> glyph);

    const Constants& mConstants;
    GlyphStrip mStrip;
    InitialsForm mForm;
    /// What is left of the way in.
    double mEntryAmount = 0.0;
    /// Ramps from 0 to 1 in the first second of holding the stick, so that a nudge moves one glyph.
    double mScrollVelocity = 0.0;
    bool mWasScrolling = false;
    /// The press that is being held has acted.
    bool mEatSelection = false;
    bool mScrollingToExit = false;
};

}  // namespace lumenfold
