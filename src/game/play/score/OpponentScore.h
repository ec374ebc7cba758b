#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/play/score/ScoreApproach.h"
#include "host/online/GameService.h"

namespace lumenfold {

class AudioManager;
struct Constants;
struct Stage;
class ZelEffects;

/// The scores to beat: those of the record, or of the player's friends where there is a game
/// service. Each comes toward the player as the score rises, and bursts when it is passed.
class OpponentScore {
public:
    static constexpr std::size_t mNumScores = 10;

    struct Dependencies {
        const Constants& constants;
        AudioManager& audio;
        Stage& stage;
        const ZelFont& font;
        ZelEffects& effects;
        /// Null where the platform has none.
        host::GameService* gameService = nullptr;
    };

    explicit OpponentScore(const Dependencies& uses) : mUses(uses) {}
    OpponentScore(const OpponentScore&) = delete;
    OpponentScore& operator=(const OpponentScore&) = delete;
    ~OpponentScore();

    void Init();
    void UpdateSize();

    /// Takes the rivals from the record, and asks the game service for the friends' scores.
    void InitForGame();
    /// The friends' scores, best first, replace all rivals, unless there are none.
    void UpdateOpponentScores(std::span<const host::ScoreRecord> records);
    /// Removes every rival, without a burst.
    void ClearScores();
    /// On every pass of a game, paused or not.
    void Update(std::int64_t playerScore);

    /// Best first.
    std::span<const ScoreApproach> Lines() const { return mScoreLines; }

private:
    /// Rivals that are no farther apart than this would get in each other's way.
    static constexpr std::int64_t mMinScoreSpacing = ScoreApproach::mScoreRange / 2;

    void DetermineSize();
    /// Gives the rival the next line, unless it is too close to the one before.
    void Queue(std::int64_t score, std::string_view initials, std::string_view scoreText);

    Dependencies mUses;
    ApproachPath mPath;
    std::array<ScoreApproach, mNumScores> mScoreLines;
    std::size_t mNumQueued = 0;
    bool mHasAskedService = false;
};

}  // namespace lumenfold
