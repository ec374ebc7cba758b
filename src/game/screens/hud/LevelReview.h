#pragma once

#include <string_view>

#include "base/Color.h"
#include "base/Vec2.h"

namespace lumenfold {

class AudioManager;
class ReviewStars;
class TextManager;
struct Constants;

/// The lines of the tally between two levels, each with its sound. The game flow times them.
class LevelReview {
public:
    LevelReview(const Constants& constants, AudioManager& audio, TextManager& text,
                ReviewStars& stars)
        : mConstants(constants), mAudio(audio), mText(text), mStars(stars) {}

    // See `HUD`.
    void ShowPatternCountText(double duration);
    void ShowPatternCount(int count, double duration);
    void ShowPerfectCountText(double duration);
    void ShowPerfectCount(int count, double duration);
    void ShowPercent(double fraction, double duration);
    void ShowNoBonusText(double duration);
    void QueueHealthUpText(int count);

    /// Shows the next queued award when it is due.
    void Update();

private:
    /// `cell` is in review letters from the centre.
    void AddReviewLine(std::string_view text, Vec2 cell, Color color, double duration,
                       std::string_view sound);
    void ShowCount(int count, double row, double duration);
    void ShowHealthUpText(double yOffset, Color color);

    const Constants& mConstants;
    AudioManager& mAudio;
    TextManager& mText;
    ReviewStars& mStars;
    /// The awards still to show, and the seconds until the next.
    int mHealthUpCount = 0;
    double mHealthUpTimer = 0.0;
};

}  // namespace lumenfold
