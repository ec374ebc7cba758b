#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/play/GameInput.h"
#include "game/play/notes/NotePools.h"
#include "game/play/patterns/PatternHits.h"
#include "game/play/patterns/PatternMenu.h"
#include "game/play/patterns/PatternMode.h"
#include "game/play/patterns/PatternQueue.h"
#include "game/play/patterns/PatternScheduler.h"

namespace lumenfold {

/// The patterns of notes and slices, in play and as the menu. It owns one object for each concern
/// and is the face that they show the rest of the game.
class PatternManager {
public:
    struct Dependencies {
        Constants& constants;
        const Log& log;
        Random& random;
        const CVCommon::File& file;
        native::CVZel& zel;
        AudioManager& audio;
        Stage& stage;
        ZelEffects& effects;
        ColorManager& colors;
        Grid& grid;
        GameRing& ring;
        ChargeManager& charges;
        InputVisuals& inputVisuals;
        Score& score;
        PlayScreens& screens;
        PlayAchievements& achievements;
    };

    explicit PatternManager(const Dependencies& uses);

    void Init() { mPools.Init(); }
    void UpdateSize() { mPools.UpdateSize(); }
    /// Empties the screen and the queue, outside a game or between two pages of the menu.
    void Reset() { mScheduler.Reset(); }

    // ---- Levels

    /// Starts the intro patterns, or full mix.
    void InitForGame() { mScheduler.InitForGame(); }
    /// Leaves the notes standing where they are.
    void InitForComplete() { mMode.SetPatternType(PatternTypeComplete); }
    /// Clears everything, counters included, and takes the type of the current level's verse.
    void PrimeForNewLevel() { mScheduler.PrimeForNewLevel(); }
    /// Clears the screen and starts the next pattern of the current type, one second late.
    void CleanPattern() { mScheduler.CleanPattern(); }
    /// Starts the chorus's patterns from their first.
    void SetBonusPattern() { mScheduler.SetBonusPattern(); }
    void SetPatternType(PatternType type) { mMode.SetPatternType(type); }
    /// For the patterns loaded from now on. `intensity` is the music's, from 0 to 1.
    void SetGameSpeed(double intensity) { mScheduler.SetGameSpeed(intensity); }
    /// The pattern's end and the notes not yet shown come `duration` seconds later.
    void DelayPattern(double duration) { mQueue.DelayPattern(duration); }
    /// Replaces what is queued by a pattern of the caller's choice.
    void StartPattern(const PatternPick& pick) { mScheduler.StartPattern(pick); }

    // ---- One pass of play, in this order, after the charges have moved

    void CheckCollision(GameInputs inputs);
    void Update() { mScheduler.Update(); }
    /// Sets ring, charges, score, clock and camera for the pattern type, if that has changed.
    void CheckForPatternTypeChange() { mMode.CheckForPatternTypeChange(); }

    // ---- Tutorials

    /// The tutorial that should start now. Each is handed out once.
    std::optional<TutorialType> TakeDueTutorial();
    /// Where a tutorial points: the start of the first note of its kind, or else the origin.
    Vec2 GetBadTutorialSource() const { return mPools.StartOfFirst(BitTypeBad); }
    Vec2 GetPointTutorialSource() const { return mPools.StartOfFirst(std::nullopt); }
    Vec2 GetHoldTutorialSource() const { return mPools.StartOfFirst(BitTypeHold); }

    // ---- The menu. A pass is `UpdateMenu`, `CheckCollision`, `CheckMenuSelection`.

    /// Loads a page, after a `Reset`.
    void InitForMenu(MenuDepth depth) { mMenu.InitForMenu(depth, mScheduler.Speed()); }
    /// Carries out an item whose hold is complete, and returns the page to show next.
    MenuDepth UpdateMenu(MenuDepth depth) { return mMenu.UpdateMenu(depth); }
    /// Of several items under the beam only the first counts; the others start their hold afresh.
    std::optional<HeldMenuItem> CheckMenuSelection() { return mMenu.CheckMenuSelection(); }
    /// From 0 to 1; 0 while the beam rests on no item.
    double GetMenuSelectionPercentComplete() const {
        return mMenu.GetMenuSelectionPercentComplete();
    }
    /// Bursts at every item of the page that is about to go.
    void MenuTransition() { mMenu.MenuTransition(); }

    // ---- Drawing: the slices under the beam, the notes' paths over it

    void DrawSlices(host::Canvas& canvas) const { mPools.DrawSlices(canvas); }
    void Draw(host::Canvas& canvas) const { mPools.DrawPaths(canvas); }

    // ---- Read-outs

    /// The whole pools: ask each member whether it is enabled.
    std::span<const Bit> Bits() const { return mPools.Bits(); }
    std::span<const Slice> Slices() const { return mPools.Slices(); }
    PatternType Type() const { return mMode.Type(); }
    /// Of the file loaded last.
    const std::string& PatternStem() const { return mQueue.Stem(); }
    /// The patterns judged in this level, and those judged perfect.
    int NumPatternsAttempted() const { return mScheduler.NumPatternsAttempted(); }
    int NumPatternsPerfect() const { return mScheduler.NumPatternsPerfect(); }
    const PatternQueue& Queue() const { return mQueue; }
    const PatternScheduler& Scheduler() const { return mScheduler; }

private:
    NotePools mPools;
    PatternQueue mQueue;
    PatternMode mMode;
    PatternScheduler mScheduler;
    PatternHits mHits;
    PatternMenu mMenu;
};

}  // namespace lumenfold
