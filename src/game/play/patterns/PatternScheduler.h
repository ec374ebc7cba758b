#pragma once

#include <optional>

#include "game/PlayKinds.h"
#include "game/play/patterns/GameSpeed.h"
#include "game/play/patterns/PatternChoice.h"
#include "game/play/patterns/TutorialCue.h"

namespace lumenfold {

class AudioManager;
struct BitQueueSlot;
class GameRing;
class NotePools;
class PatternMode;
class PatternQueue;
class PlayAchievements;
class PlayScreens;
class Score;

/// Runs one pattern after the other: it ages the notes, fires the queued records, judges the
/// pattern when its clock runs out and, after half a second's pause, loads the next.
class PatternScheduler {
public:
    struct Dependencies {
        Constants& constants;
        Random& random;
        AudioManager& audio;
        NotePools& pools;
        PatternQueue& queue;
        PatternMode& mode;
        GameRing& ring;
        Score& score;
        PlayScreens& screens;
        PlayAchievements& achievements;
    };

    explicit PatternScheduler(const Dependencies& uses);

    // ---- Setting up; see `PatternManager`

    void Reset();
    void InitForGame();
    void PrimeForNewLevel();
    void CleanPattern();
    void SetBonusPattern();
    void SetGameSpeed(double intensity);

    /// Chooses the next pattern of the current type and starts it.
    void SetNewBitPattern();
    /// Loads that pattern at the current speed. It is flawless so far, unless it fails to load.
    void StartPattern(const PatternPick& pick);

    // ---- Play

    void Update();
    /// Once nothing is left to strike right now, pulls the next good notes forward or, if there are
    /// none and the pattern is flawless, ends it.
    void CheckForQueueAdvancement();
    /// The running pattern can no longer be perfect.
    void Spoil() { mPatternFlawless = false; }

    PatternState State() const { return mPatternState; }
    bool IsFlawless() const { return mPatternFlawless; }
    const GameSpeed& Speed() const { return mSpeed; }
    int NumPatternsAttempted() const { return mNumPatternsAttempted; }
    int NumPatternsPerfect() const { return mNumPatternsPerfect; }
    TutorialCue& Tutorial() { return mTutorial; }

private:
    void UpdateStandard();
    void UpdatePoint();
    void FireBeamRecord(const BitQueueSlot& slot);
    void FirePointRecord(const BitQueueSlot& slot);
    void UpdateClock();
    void CheckPatternLeftoversForPerfect();
    void JudgePattern();
    void UpdatePause();
    /// Empties the screen and the queue.
    void ClearField();
    /// Until the next thing to strike can be struck; none when nothing is to come.
    std::optional<double> TimeToNextTarget() const;

    Constants& mConstants;
    Random& mRandom;
    AudioManager& mAudio;
    NotePools& mPools;
    PatternQueue& mQueue;
    PatternMode& mMode;
    GameRing& mRing;
    Score& mScore;
    PlayScreens& mScreens;
    PlayAchievements& mAchievements;

    TutorialCue mTutorial;
    PatternChoice mChoice;
    GameSpeed mSpeed;

    PatternState mPatternState = PatternStateStandard;
    /// What is left of the pause between two patterns.
    double mFanfareTimer = 0.0;
    bool mPatternFlawless = false;
    /// There was a multiplier to lose when the pattern began.
    bool mHadMultiplier = false;
    int mNumPatternsAttempted = 0;
    int mNumPatternsPerfect = 0;
    /// The seconds of play since the game began, in either mode.
    double mFullMixTimer = 0.0;
};

}  // namespace lumenfold
