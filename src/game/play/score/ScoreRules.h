#pragma once

#include <cstdint>

namespace lumenfold {

class AudioManager;
struct Constants;
class PlayAchievements;

/// The player's points, multiplier and health, and the note quota of the level. It shows nothing.
class ScoreRules {
public:
    static constexpr int kMaxMultiplier = 99;

    ScoreRules(Constants& constants, AudioManager& audio, PlayAchievements& achievements)
        : mConstants(constants), mAudio(audio), mAchievements(achievements) {}

    /// Full health, no points and no multiplier.
    void InitForIntro();
    /// No points and no multiplier. The health stays.
    void InitForGame();
    /// Ends the warning.
    void InitForComplete();

    /// Scores one hit. Returns whether its `numBits` notes counted toward the quota, which they
    /// don't in the chorus and in full mix.
    bool GoodHit(int numBits);
    /// Costs health, and asks for the game-over state when none is left.
    void BadHit();
    void IncMultiplier();
    /// The multiplier keeps its value for one more second and is then 1, whatever has raised it
    /// meanwhile. Returns whether this call began the loss.
    bool ClearMultiplier();
    /// `award` is the tally's, from 0 to 1. Health has no upper limit.
    void AddHealthForLevelComplete(double award);

    /// Takes the quota of the current level, with nothing counted.
    void SetNumBitsToBuildState();
    void ForceBuildState() { mNumBitsHit = mNumBitsToLevelBuildState; }
    void SetNumBitsHitFromPercentage(double fraction) {
        mNumBitsHit = mNumBitsToLevelBuildState * fraction;
    }

    /// One pass of play.
    void Update(double levelIntensity);
    /// One pass of the ending, in which only the shown score still moves.
    void UpdateComplete(double levelIntensity);

    /// The points earned.
    std::int64_t TargetScore() const { return mTargetScore; }
    /// What they were at most 0.2 s of play ago. This is the score that counts.
    std::int64_t ShownScore() const { return mScore; }
    int Multiplier() const { return mMultiplier; }
    bool HasMultiplier() const { return mMultiplier > 1 && !mMultiplierLost; }
    bool IsLosingMultiplier() const { return mMultiplierLost; }
    /// Falls from 1 to 0 over a loss.
    double MultiplierLostTimer() const { return mMultiplierLostTimer; }
    /// 1 fills the health bar once.
    double Health() const { return mHealth; }
    /// Health is low, and the blink of the warning is on.
    bool IsScoreShowingWarning() const { return mHealthWarning && mHealthFlashOn; }
    int Quota() const { return mNumBitsToLevelBuildState; }
    /// A fraction while the chorus drains it.
    double NumBitsHit() const { return mNumBitsHit; }
    bool ShouldEnterBuildState() const { return mNumBitsHit == mNumBitsToLevelBuildState; }
    /// The music's, from 0 to 1, as of the last update.
    double LevelIntensity() const { return mLevelIntensity; }

    /// Whether the shown score, or the multiplier, may have changed since the last such call.
    bool TakeScoreDirty();
    bool TakeMultiplierDirty();

private:
    static constexpr double mScoreUpdateDuration = 0.2;
    static constexpr double mGoodHitAmount = 1000.0;
    /// For each unit of the tally's award.
    static constexpr double mHealthAmountGood = 0.5;
    /// Of a scratch from the fourth level on.
    static constexpr double mHealthAmountBad = 0.2;
    static constexpr double mHealthFlashInterval = 0.25;

    void SetMultiplier(int multiplier);
    void UpdateScoreValue();
    void UpdateMultiplierLoss();
    void UpdateWarning();
    void UpdateBlink();

    Constants& mConstants;
    AudioManager& mAudio;
    PlayAchievements& mAchievements;

    std::int64_t mTargetScore = 0;
    std::int64_t mScore = 0;
    double mScoreUpdateTimer = mScoreUpdateDuration;
    bool mScoreDirty = true;

    int mMultiplier = 1;
    bool mMultiplierDirty = true;
    bool mMultiplierLost = false;
    double mMultiplierLostTimer = 0.0;

    double mHealth = 1.0;
    bool mHealthWarning = false;
    bool mHealthFlashOn = false;
    double mHealthFlashTimer = 0.0;

    int mNumBitsToLevelBuildState = 50;
    double mNumBitsHit = 0.0;
    double mLevelIntensity = 0.0;
};

}  // namespace lumenfold
