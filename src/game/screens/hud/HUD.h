#pragma once

#include <span>
#include <string_view>

#include "game/screens/hud/LabelBoxes.h"
#include "game/screens/hud/LevelReview.h"
#include "game/screens/hud/Messages.h"
#include "game/screens/hud/ReviewStars.h"
#include "game/screens/pause/PauseHints.h"

namespace lumenfold {

/// Tells the player what happens in play: messages, the level review, labels and the pause's hints.
/// It owns one object for each of them and is the face that they show the rest of the game.
/// Durations are the seconds for which a line shows.
class HUD {
public:
    struct Dependencies {
        const Constants& constants;
        Random& random;
        CVCommon::Graphics& graphics;
        AudioManager& audio;
        Stage& stage;
        const ZelFont& font;
        TextManager& text;
        Score& score;
    };

    explicit HUD(const Dependencies& uses);

    void Init();
    /// Lines and labels that are showing keep their size.
    void UpdateSize();
    /// The last step of every pass, in every game state.
    void Update(GameButtons buttons);
    /// Draws the labels' lines, moves their bars, and leaves the pen 2 wide.
    void Draw(host::Canvas& canvas) { mLabels.Draw(canvas); }

    // ---- Messages

    /// Names a streak of 5, a multiple of 10 or the highest multiplier; else the score's fanfare.
    void ShowPatternPerfect(double duration) { mMessages.ShowPatternPerfect(duration); }
    /// Shows for `duration`, and fades for as long again.
    void ShowLostMultiplier(double duration) { mMessages.ShowLostMultiplier(duration); }
    /// Neither of these shows in full mix.
    void ShowBuildModeText() { mMessages.ShowBuildModeText(); }
    void ShowBonusText() { mMessages.ShowBonusText(); }

    // ---- The level review, in its order

    void ShowTrackCompleteText(double duration) { mMessages.ShowTrackCompleteText(duration); }
    void ShowPatternCountText(double duration) { mReview.ShowPatternCountText(duration); }
    /// Counts show as 99 at most.
    void ShowPatternCount(int count, double duration) { mReview.ShowPatternCount(count, duration); }
    void ShowPerfectCountText(double duration) { mReview.ShowPerfectCountText(duration); }
    void ShowPerfectCount(int count, double duration) { mReview.ShowPerfectCount(count, duration); }
    /// `fraction` runs from 0 to 1. That of no patterns at all, which is not a number, shows as 0.
    void ShowPercent(double fraction, double duration) { mReview.ShowPercent(fraction, duration); }
    void ShowStarsBad() { mStars.ShowStarsBad(); }
    /// `Update` shows `count` awards one after the other, and lights a star with each.
    void QueueHealthUpText(int count) { mReview.QueueHealthUpText(count); }
    void ShowNoBonusText(double duration) { mReview.ShowNoBonusText(duration); }
    void HideStars() { mStars.HideStars(); }

    // ---- Labels

    /// Claims the first free box; absent when all four are in use. `color` is a slot of
    /// `Constants`, which is read only when the text is shown.
    LabelId InitTutorialText(std::string_view text, HUDPosition position, const Color& color) {
        return mLabels.InitTutorialText(text, position, color);
    }
    LabelId InitTutorialText(std::string_view, HUDPosition, const Color&&) = delete;
    /// Draws the connector `ratio` of the way from `source` to the box, and at 1 the outline too.
    void UpdateTutorialDrawRatio(LabelId label, double ratio, Vec2 source) {
        mLabels.UpdateTutorialDrawRatio(label, ratio, source);
    }
    void ShowTutorialText(LabelId label, double duration) {
        mLabels.ShowTutorialText(label, duration);
    }
    /// Frees every box. Their texts stay until the caller clears the text lines.
    void ClearTutorialText() { mLabels.ClearTutorialText(); }
    std::span<const TutorialBox> TutorialBoxes() const { return mLabels.Boxes(); }

private:
    CVCommon::Graphics& mGraphics;
    PauseHints mHints;
    LabelBoxes mLabels;
    ReviewStars mStars;
    Messages mMessages;
    LevelReview mReview;
};

}  // namespace lumenfold
