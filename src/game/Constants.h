#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Vec2.h"
#include "game/GameStates.h"
#include "game/LeaderboardRecord.h"
#include "game/PlayKinds.h"
#include "game/SceneKinds.h"
#include "game/ScreenKinds.h"

namespace lumenfold {

/// The one table that the game's modules share: every setting of the game, and the run-time values
/// through which the modules steer each other. Read a field when it is needed and keep no copy.
/// A new table holds the start values of a release build on a desktop.
struct Constants {
    /// What the table needs of the host.
    struct Platform {
        std::string_view osBrand;
        bool isDevBuild = false;
        /// Takes the seconds between two passes, whenever they are worked out anew.
        std::function<void(double seconds)> setEngineStep;
    };

    /// The first step of start-up.
    void Init(Platform platform);
    /// Works out the frame rate for `VisualQuality` and hands the step to the host.
    void UpdateFramerate();
    /// Works out the limits of the off-screen buffers for `VisualQuality`. The buffer size that it
    /// sets stands until the screen is sized again.
    void UpdateScreenBufferSize();

    /// The level of a band of `tAudioSpectrum`, counted from 1; 0 beyond the end of the list.
    double SpectrumBand(int band) const;

    // ---- Switches, fixed for a whole run

    bool IsMobile = false;
    /// A development build, which has the debug display.
    bool ShowDebugInfo = false;
    bool ShowFullProfilingInfo = false;
    bool ShowGPUProfilingInfo = false;
    /// Music is played.
    bool UseAudio = true;
    bool UseSFX = true;
    /// The post-processing chain and the looks run.
    bool UsePostEffects = true;
    bool UsePostEffectDebugInput = false;
    bool UseParticleEffects = true;
    bool AllowPause = true;
    /// The intro leads straight into a game.
    bool SkipMainMenu = false;
    /// The pause screen skips any level, not only those completed before.
    bool AllowSkipAllLevels = false;
    /// An automatic player feeds the inputs.
    bool TouchBotEnabled = false;
    /// A look key, such as "level5", that every look change starts instead of its own.
    std::optional<std::string> OverrideVisualStyle;

    // ---- Visual quality and frame rate

    static constexpr VisualQualityLevel DefaultVisualQuality = VisualQualityLevelLow;
    VisualQualityLevel DesiredVisualQuality = DefaultVisualQuality;
    VisualQualityLevel VisualQuality = DesiredVisualQuality;

    static constexpr double FrameRate_Low = 30.0;
    static constexpr double FrameRate_High = 60.0;
    double Framerate = FrameRate_Low;
    /// The engine step in seconds.
    double InvFramerate = 1.0 / Framerate;
    /// The seconds since the previous pass, by which the game's timers advance.
    double FrameStep = InvFramerate;

    // ---- Sizes, in world units; those of a reference screen until the real one is sized

    double ValidDrawWidth = 1280.0;
    double ValidDrawHeight = 720.0;
    double ValidDrawHalfWidth = ValidDrawWidth * 0.5;
    double ValidDrawHalfHeight = ValidDrawHeight * 0.5;
    /// In pixels.
    double NativeScreenWidth = 1.0;
    double NativeScreenHeight = 1.0;

    static constexpr double ScreenBufferMaxWidth_Low = 1280.0;
    static constexpr double ScreenBufferMaxHeight_Low = 720.0;
    static constexpr double ScreenBufferMaxWidth_High = 1280.0;
    static constexpr double ScreenBufferMaxHeight_High = 720.0;
    double ScreenBufferMaxWidth = ScreenBufferMaxWidth_Low;
    double ScreenBufferMaxHeight = ScreenBufferMaxHeight_Low;
    double ScreenBufferWidth = ValidDrawWidth;
    double ScreenBufferHeight = ValidDrawHeight;

    /// A narrower screen draws in a band of this ratio.
    static constexpr double MinAspectRatio = 1280.0 / 720.0;
    double GameRingRadius = ValidDrawHalfHeight;
    /// Scales the positions of a pattern file to the play field.
    static constexpr double PatternPositionScalar = 0.75;

    // ---- Beat and music

    /// One beat at 128 beats a minute.
    static constexpr double BeatDuration = 0.46875;
    /// The scaled beat lasts `BeatDuration` divided by this.
    double BeatScale = 2.0;
    /// The position within the scaled beat, from 0 up to 1.
    double BeatProgress = 0.0;
    /// Rises from 0 to 1 over one scaled beat and falls back over the next.
    double Heartbeat = 0.0;
    MusicStateId MusicState = MusicStateLoad;

    static constexpr int AudioSpectrumNumValues = 64;
    /// The levels of the music from low to high frequency; eight zeros until it has been analysed.
    std::vector<double> tAudioSpectrum = std::vector<double>(8, 0.0);
    /// The overall level of the music: about 0.05 in a loud chorus.
    double AudioSpectrumAverage = 0.0;

    // ---- Palette and lines. A reference to a slot always shows the current colour.

    Color BGColor{0.0, 0.0, 0.0};
    /// Strokes the ring, the title and the notes.
    Color Color1{1.0, 0.0, 0.0};
    /// Fills charges and notes, and draws score and health.
    Color Color2{0.0, 0.0, 0.0};
    /// The multiplier and tagged notes.
    Color Color3{0.0, 0.0, 0.0};
    Color SpecialColor{0.95, 0.95, 0.95};
    Color BadEffectColor{1.0, 0.0, 0.0, 1.0};
    static constexpr Color GoodEffectColor{0.4, 0.2, 1.0, 1.0};
    static constexpr Color GeneralRed{0.8, 0.1, 0.1, 1.0};
    static constexpr Color LetterboxColor{0.0, 0.0, 0.0, 1.0};
    ColorModeId ColorMode = ColorModeIntro;
    /// Swings with the beat.
    double BasePenWidth = 2.0;

    /// One more than the effects of each priority that may live. The oldest are trimmed first, and
    /// those are the finger effects and decorations, so both lie far above the busiest chorus.
    static constexpr int MaxParticlesHigh = 256;
    static constexpr int MaxParticlesLow = 256;

    // ---- Inputs and charges

    /// Only the first two are fed.
    static constexpr int NumGameInputs = 12;
    /// The speed limit of an input that a stick drives, in world units a second.
    double MaxChargeDistanceStep = 100.0;
    /// World units a second that a full stick moves an input in the relative input mode.
    static constexpr double AltChargeDistanceScale = 800.0;
    /// Angles around the ring are measured from this direction.
    static constexpr Vec2 ForwardVector{1.0, 0.0};

    /// Seconds that an input is held before its charge lights up: long enough to be seen growing.
    static constexpr double GameIntroChargeActivationDuration = BeatDuration;
    /// Seconds that the intro's beam takes to connect: one bar.
    static constexpr double GameIntroBeamConnectionDuration = 4.0 * BeatDuration;

    /// The ring's radius in a window of 1280 by 720, where the fastest swipe amounts to 0.63.
    static constexpr double ThrowReferenceRadius = 226.8;
    /// The swipe amount above which a charge released on that ring is thrown; it scales with the
    /// ring. It is a turn of the stick at 2 radians a second. Careful aiming stays below it, and so
    /// does a stick that is caught on its way back to the middle, which amounts to 0.16.
    static constexpr double ThrowSpeedThreshold = 0.25;
    /// Turns a swipe amount into radians a second.
    static constexpr double SwipeSpeedScalar = 4.25 * std::numbers::pi;
    /// Radians a second above which a spin is heard as a tremolo.
    static constexpr double SwipeSpeedMin = 2.0;
    /// The fastest spin, at which the tremolo is deepest. A full swipe just reaches it.
    static constexpr double SwipeSpeedMax = 8.4;
    /// Radians a second that a spin loses each second: the fastest goes round almost four times.
    static constexpr double ThrowRotationDecay = 1.5;

    // ---- Levels

    static constexpr int NumGameLevels = 10;
    /// Notes are touched by the inputs, and the field tilts sideways.
    static constexpr int PointHorizLevel = 2;
    static constexpr int HoldTutorialLevel = 3;
    static constexpr int HardHoldLevel = 4;
    static constexpr int PointVertLevel = 5;
    /// The throw stays unlocked on every level after this.
    static constexpr int ThrowTutorialLevel = 6;
    static constexpr int HardThrowLevel = 7;
    static constexpr int PointBothLevel = 8;
    /// All advanced patterns, as on the last level.
    static constexpr int AllLevel = 9;

    // ---- Game flow

    /// Absent until the first pass has entered the title state.
    std::optional<GameStateId> GameState;
    /// Any module asks for a state here; the change is made in the next pass.
    GameStateId DesiredGameState = GameStateTitle;
    /// Absent until a game starts.
    std::optional<LevelStateId> LevelState;
    /// Takes effect when `LevelStateSwitchTimer` has run out.
    std::optional<LevelStateId> DesiredLevelState;
    double LevelStateSwitchTimer = 0.0;
    int CurrentGameLevel = 1;
    bool mPaused = false;
    bool ThrowUnlocked = false;
    bool FullMixMode = false;
    /// Until the first request, neither tilt nor zoom is eased.
    std::optional<CameraTiltMode> GameCameraTiltDesiredMode;
    std::optional<CameraTiltMode> GameCameraTiltMode;

    // ---- The record and the game service

    LeaderboardRecord Leaderboards;
    int MaxCompletedLevel = 0;
    /// No record was stored, and no game has been started since.
    bool FirstTimePlay = false;
    /// The rank of the last game's score, counted from 1; absent when it made no row.
    std::optional<int> LeaderboardIndex;
    std::int64_t PreviousGameScore = 0;
    std::string PreviousGameInitials;

    /// The number under which the save file keeps the highest completed level, behind the scores.
    static constexpr int MaxLevelIndex = 11;
    /// The rows of the record that come by as rivals.
    static constexpr int LeaderboardCount = 10;
    static constexpr std::string_view IOSLeaderboardID = "com.corvane.zel.leaderboard.fullmix";

    struct AchievementInfo {
        std::string_view key;
        std::string_view sGameCenterKey;
        /// Every report passes 100, so one report earns the achievement.
        std::string_view type = "progressive";
        double nNumRequired = 100.0;
    };
    static const std::array<AchievementInfo, 5> Achievements;

private:
    std::function<void(double seconds)> mSetEngineStep;
};

}  // namespace lumenfold
