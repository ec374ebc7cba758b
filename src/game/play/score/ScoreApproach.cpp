/*
 * Brings one rival's line toward the viewer as the player's score closes in on it. Enable stores
 * the rival, but the letters are made only by the first Update that finds the player in range;
 * from then on each Update turns the score gap into a depth, then places and paints both words.
 * Init must come first, since sizes and places are read through the path it is given, which has to
 * outlive the line.
 */
#include "game/play/score/ScoreApproach.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace lumenfold {
namespace {

constexpr std::string_view kLetterTypeName = "ScoreApproachLetterProp";

/// The degrees by which the letters lean back. Its cosine is the slope of the path.
constexpr double kScoreAngle = 40.0;
/// Over the ring and the charges.
constexpr double kFrontZ = 20.0;

// A word is placed by its left end, so half its width is taken off to center it: one 30 wide
// starts at x = -15.
void Center(BlockWord& word, double y, double z, double lean) {
    word.SetPosition({-word.Width() / 2.0, y, z});
    word.SetRotation({lean, 0.0, 0.0});
}

}  // namespace

void ScoreApproach::Init(const ZelFont& font, host::Layer& layer, const ApproachPath& path) {
    mPath = &path;
    mInitialProps.Init(font, layer);
    mScoreProps.Init(font, layer);
    mInitialProps.SetTypeName(kLetterTypeName);
    mScoreProps.SetTypeName(kLetterTypeName);
    UpdateSize();
}

void ScoreApproach::UpdateSize() {
    mInitialProps.SetSize(mPath->mLetterWidth);
    mScoreProps.SetSize(mPath->mLetterWidth);
}

// Disable clears the previous rival's letters and mTextActive, so the new line starts again from
// mStartZ.
void ScoreApproach::Enable(std::int64_t score, std::string_view initials,
                           std::string_view scoreText) {
    Disable();
    mEnabled = true;
    mScore = score;
    mInitials = initials;
    mScoreText = scoreText;
    mInitialProps.Reserve(initials.size());
    mScoreProps.Reserve(scoreText.size());
}

void ScoreApproach::Disable() {
    mInitialProps.Clear();
    mScoreProps.Clear();
    mTextActive = false;
    mEnabled = false;
}

// For a rival at 20,000, a player at 15,000 has 0 points in range and sees nothing; 17,500 gives
// 2,500, a progress of 0.5. Once made, the text stays until Disable, even if the score drops out
// of range.
void ScoreApproach::Update(const Pass& pass) {
    const std::int64_t pointsInRange = pass.playerScore - (mScore - mScoreRange);
    if (!mTextActive) {
        if (pointsInRange > 0) {
            CreateText(pass);
        }
        return;
    }

    // It approaches at a limited speed, but falls back at once.
    const double progress = static_cast<double>(pointsInRange) / mScoreRange;
    const double wantedZ = Math::lerp(mPath->mStartZ, mPath->mEndZ, progress);
    mCurrentZ = std::min(wantedZ, mCurrentZ + mPath->mMaxZMovement * pass.step);

    // Only the drawn place is fixed from here on; mCurrentZ keeps moving toward mEndZ, which
    // IsPassed needs.
    if (mCurrentZ > 0.0) {
        PlaceAtFront();
        Paint(pass, 1.0);
    } else {
        PlaceOnSlope();
        // With a start of -300 and an end of 100, a line at -200 gets an alpha of 0.25.
        Paint(pass, Math::pinPct((mCurrentZ - mPath->mStartZ) / (mPath->mEndZ - mPath->mStartZ)));
    }
}

void ScoreApproach::CreateText(const Pass& pass) {
    mCurrentZ = mPath->mStartZ;
    mInitialProps.SetText(mInitials);
    mScoreProps.SetText(mScoreText);
    PlaceOnSlope();
    Paint(pass, 1.0);
    mTextActive = true;
}

void ScoreApproach::PlaceOnSlope() {
    const double slope = std::cos(Math::toRadians(kScoreAngle));
    // The score lies one letter width further along the same slope, so the two words don't
    // overlap.
    const double scoreZ = mCurrentZ + mPath->mLetterWidth;
    Center(mInitialProps, slope * mCurrentZ + mPath->mYOffset, mCurrentZ, kScoreAngle);
    Center(mScoreProps, slope * scoreZ + mPath->mYOffset, scoreZ, kScoreAngle);
}

void ScoreApproach::PlaceAtFront() {
    Center(mInitialProps, mPath->mFrontY, kFrontZ, 0.0);
    Center(mScoreProps, mPath->mFrontY + mPath->mLetterWidth, kFrontZ, 0.0);
}

void ScoreApproach::Paint(const Pass& pass, double alpha) {
    mInitialProps.SetColor(pass.initialsColor.withAlpha(alpha));
    mScoreProps.SetColor(pass.scoreColor.withAlpha(alpha));
}

// Adds back the half width that Center took off.
Vec3 ScoreApproach::Position() const {
    return mInitialProps.Position() + Vec3(mInitialProps.Width() / 2.0, 0.0, 0.0);
}

}  // namespace lumenfold
