/*
 * Fills up to ten lines with rival scores and moves them by the player's score. The stored
 * leaderboard supplies the first rivals, and records from the game service replace them when they
 * arrive. Lines fill from the front and `mNumQueued` counts them, so each refill begins with
 * `ClearScores`. `Update` gives the enabled lines the same step and colours, and retires those
 * that the player has passed.
 */
#include "game/play/score/OpponentScore.h"

#include <algorithm>
#include <string>

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "game/play/Bursts.h"
#include "game/scene/Stage.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

/// As a share of the drawing height.
constexpr double kLetterWidth = 1.0 / 20.0;
// In letters: below the ring's centre, and above the bottom edge.
constexpr double kSlopeDrop = 8.0;
constexpr double kFrontRise = 2.0;
// In distances of the camera.
constexpr double kStartDepth = -2.0;
constexpr double kEndDepth = 0.5;
/// The least seconds that the whole way takes.
constexpr double kMinApproachTime = 3.0;

}  // namespace

// The callback holds `this`, so it must be gone before the object is. The flag is set only where
// the service exists, which makes a null check needless here.
OpponentScore::~OpponentScore() {
    if (mHasAskedService) {
        mUses.gameService->setScoreCallback({});
    }
}

void OpponentScore::Init() {
    // The path is measured first, because the lines are initialised with it.
    DetermineSize();
    for (ScoreApproach& line : mScoreLines) {
        line.Init(mUses.font, mUses.stage.mGameLayer, mPath);
    }
}

void OpponentScore::DetermineSize() {
    mPath.mLetterWidth = kLetterWidth * mUses.constants.ValidDrawHeight;
    mPath.mYOffset = kSlopeDrop * mPath.mLetterWidth;
    mPath.mFrontY = mUses.constants.ValidDrawHalfHeight - kFrontRise * mPath.mLetterWidth;
    mPath.mStartZ = kStartDepth * mUses.stage.mGameCameraZDistance;
    mPath.mEndZ = kEndDepth * mUses.stage.mGameCameraZDistance;
    // The way is 2.5 camera distances long: at a distance of 300 that is 750 units, so at most 250
    // a second.
    mPath.mMaxZMovement = (mPath.mEndZ - mPath.mStartZ) / kMinApproachTime;
}

void OpponentScore::UpdateSize() {
    DetermineSize();
    std::ranges::for_each(mScoreLines, &ScoreApproach::UpdateSize);
}

void OpponentScore::InitForGame() {
    ClearScores();
    const std::span<const LeaderboardRow> rows = mUses.constants.Leaderboards.rows;
    // The count is limited to the size because `first` must not ask for more rows than the span
    // has.
    for (const LeaderboardRow& row :
         rows.first(std::min<std::size_t>(rows.size(), Constants::LeaderboardCount))) {
        // A row that yields no score is skipped and takes up no line.
        if (const std::optional<std::int64_t> score = row.Points()) {
            Queue(*score, row.initials, row.score);
        }
    }

    if (host::GameService* service = mUses.gameService) {
        // Set before the request, so that even an immediate answer finds it. A failed answer
        // leaves the rivals from the record in place.
        service->setScoreCallback([this](const host::GameService::Scores& scores) {
            if (scores) {
                UpdateOpponentScores(*scores);
            }
        });
        mHasAskedService = true;
        service->requestScores(Constants::IOSLeaderboardID, host::PlayerScope::FriendsOnly);
    }
}

void OpponentScore::UpdateOpponentScores(std::span<const host::ScoreRecord> records) {
    if (records.empty()) {
        return;
    }
    ClearScores();
    for (const host::ScoreRecord& record : records) {
        Queue(record.value, native::CVZel::ValueToInitials(record.context),
              std::to_string(record.value));
    }
}

void OpponentScore::Queue(std::int64_t score, std::string_view initials,
                          std::string_view scoreText) {
    // Compares with the last queued score only, so callers have to pass scores best first. An
    // equal or higher score fails the test too, which drops duplicates. The test for an empty
    // queue comes first to keep the index from going below 0.
    const bool isApart =
        mNumQueued == 0 || score < mScoreLines[mNumQueued - 1].RivalScore() - mMinScoreSpacing;
    if (isApart && score >= 0 && mNumQueued < mNumScores) {
        mScoreLines[mNumQueued++].Enable(score, initials, scoreText);
    }
}

void OpponentScore::ClearScores() {
    std::ranges::for_each(mScoreLines, &ScoreApproach::Disable);
    mNumQueued = 0;
}

void OpponentScore::Update(std::int64_t playerScore) {
    const ScoreApproach::Pass pass{.playerScore = playerScore,
                                   .step = mUses.constants.FrameStep,
                                   .initialsColor = mUses.constants.Color3,
                                   .scoreColor = mUses.constants.Color2};
    for (ScoreApproach& line : mScoreLines) {
        if (line.IsEnabled()) {
            line.Update(pass);
        }
        if (line.IsPassed()) {
            // The burst needs the position before the line is disabled. `mNumQueued` stays as it
            // is, so a passed line is not filled again until `ClearScores`.
            SpawnBurst(mUses.effects, Bursts::kChargeCreation, line.Position());
            mUses.audio.PlaySound("Zelkan/SFX/Pro");
            line.Disable();
        }
    }
}

}  // namespace lumenfold
