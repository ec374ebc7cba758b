#pragma once

#include <cstdint>
#include <string>

#include "game/scene/BlockWord.h"

namespace lumenfold {

/// The way that a rival's score takes toward the viewer, in world units.
struct ApproachPath {
    double mLetterWidth = 0.0;
    /// The y at which the slope crosses the play field.
    double mYOffset = 0.0;
    /// The y of the initials of a line that has reached the front.
    double mFrontY = 0.0;
    /// Where a line comes into view, and where it bursts.
    double mStartZ = 0.0;
    double mEndZ = 0.0;
    /// In a second.
    double mMaxZMovement = 0.0;
};

/// One rival: three initials over a score. The line comes down a slope from far away as the
/// player's score nears the rival's, and waits at the bottom of the screen to be passed.
class ScoreApproach {
public:
    /// A line shows once the player is within this many points of it.
    static constexpr std::int64_t mScoreRange = 5000;

    /// What a line goes by on each pass.
    struct Pass {
        std::int64_t playerScore = 0;
        double step = 0.0;
        Color initialsColor;
        Color scoreColor;
    };

    void Init(const ZelFont& font, host::Layer& layer, const ApproachPath& path);
    void UpdateSize();

    /// Takes a rival, in place of any that the line has.
    void Enable(std::int64_t score, std::string_view initials, std::string_view scoreText);
    void Disable();
    void Update(const Pass& pass);

    bool IsEnabled() const { return mEnabled; }
    bool IsShowing() const { return mTextActive; }
    /// The player has the higher score, and the line has come all the way.
    bool IsPassed() const { return mTextActive && mCurrentZ > mPath->mEndZ; }
    std::int64_t RivalScore() const { return mScore; }
    const std::string& Initials() const { return mInitials; }
    /// The middle of the initials' lower edge.
    Vec3 Position() const;

private:
    void CreateText(const Pass& pass);
    void PlaceOnSlope();
    void PlaceAtFront();
    void Paint(const Pass& pass, double alpha);

    const ApproachPath* mPath = nullptr;

    bool mEnabled = false;
    bool mTextActive = false;
    std::int64_t mScore = 0;
    std::string mInitials;
    std::string mScoreText;
    BlockWord mInitialProps;
    BlockWord mScoreProps;
    double mCurrentZ = 0.0;
};

}  // namespace lumenfold
