#pragma once

#include <cstdint>
#include <optional>

#include "game/play/score/BitCounter.h"
#include "game/play/score/GreatFanfare.h"
#include "game/play/score/HealthBar.h"
#include "game/play/score/MultiplierDisplay.h"
#include "game/play/score/ScoreColumns.h"
#include "game/play/score/ScoreLayout.h"
#include "game/play/score/ScoreRules.h"
#include "game/play/score/StatusLine.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

class HUDGlow;

/// Points, multiplier, health and note quota, and their display. Every change goes through here, so
/// that the display answers it; `ScoreRules` says what each one does to the numbers.
class Score {
public:
    struct Dependencies {
        Constants& constants;
        AudioManager& audio;
        CVCommon::Graphics& graphics;
        Stage& stage;
        const ZelFont& font;
        ZelEffects& effects;
        HUDGlow& glow;
        PlayAchievements& achievements;
    };

    explicit Score(const Dependencies& uses);

    /// After the font's.
    void Init();
    void UpdateSize();

    // ---- The states of the game

    /// Resets the numbers, and hides the display off the screen.
    void InitForIntro();
    /// Shows the display, which then slides in. `LevelState` and the level must be set.
    void InitForGame();
    void InitForComplete() { mRules.InitForComplete(); }
    /// Takes the display off the screen. The numbers stay.
    void InitForPost();

    /// One pass of play, after the hits of that pass; not in a pause or a tutorial.
    void Update(double levelIntensity);
    /// One pass of the ending, in which the display drifts off.
    void UpdateComplete(double levelIntensity);
    /// The score deck's draw callback: the health box.
    void Draw(host::Canvas& canvas);

    // ---- What happens in play

    void GoodHit(int numBits);
    void BadHit();
    void IncMultiplier();
    void ClearMultiplier();
    void AddHealthForLevelComplete(double award);

    /// Takes the quota of `CurrentGameLevel`, with nothing counted.
    void SetNumBitsToBuildState();
    void ForceBuildState() { mRules.ForceBuildState(); }
    void SetNumBitsHitFromPercentage(double fraction) {
        mRules.SetNumBitsHitFromPercentage(fraction);
    }

    // ---- The display

    void SetScoreVisible(bool visible);
    /// Turns the digit columns: degrees, and degrees a second. See `ScoreColumns::kTurnedAway`.
    void SetScoreRotation(double angle, double speed) { mColumns.SetScoreRotation(angle, speed); }
    /// The tint of the bursts of a raise. Without one it stays as it is.
    void SetMultiplierColor(std::optional<Color> color);
    void ShowGreatFanfare(double duration) { mFanfare.Show(duration); }
    void HideFanfare() { mFanfare.Hide(); }
    /// After every change of `LevelState`.
    void UpdateVerseTextForGameState() { mStatusLine.UpdateVerseTextForGameState(); }
    /// What the particles of the next good hit fly to.
    const host::Prop& GetBitHitTargetProp() { return mCounter.GetBitHitTargetProp(); }

    // ---- Read-outs

    /// All of the numbers.
    const ScoreRules& Rules() const { return mRules; }
    /// The score that is shown, ranked and raced against the rivals.
    std::int64_t ShownScore() const { return mRules.ShownScore(); }
    int Multiplier() const { return mRules.Multiplier(); }
    bool HasMultiplier() const { return mRules.HasMultiplier(); }
    double LevelIntensity() const { return mRules.LevelIntensity(); }
    bool ShouldEnterBuildState() const { return mRules.ShouldEnterBuildState(); }
    bool IsScoreShowingWarning() const { return mRules.IsScoreShowingWarning(); }

    const ScoreColumns& Columns() const { return mColumns; }
    const MultiplierDisplay& MultiplierRows() const { return mMultiplier; }
    const GreatFanfare& Fanfare() const { return mFanfare; }
    const HealthBar& Health() const { return mHealthBar; }
    const BitCounter& Counter() const { return mCounter; }
    const StatusLine& Status() const { return mStatusLine; }

private:
    /// Pushes the display `offset` world units off the screen, and places everything anew.
    void Slide(double offset);
    void OffsetScoreAndMultiplierProps();
    /// Rewrites the digits of whatever has changed.
    void UpdateFrames();

    const Constants& mConstants;
    CVCommon::Graphics& mGraphics;
    Stage& mStage;
    const ZelFont& mFont;
    HUDGlow& mGlow;

    ScoreRules mRules;
    ScoreLayout mLayout;
    host::QuadDeck mQuadDeck;
    ScoreColumns mColumns;
    MultiplierDisplay mMultiplier;
    GreatFanfare mFanfare;
    HealthBar mHealthBar;
    BitCounter mCounter;
    StatusLine mStatusLine;
    bool mScoreVisible = false;
};

}  // namespace lumenfold
