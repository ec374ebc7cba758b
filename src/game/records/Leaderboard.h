#pragma once

#include "game/records/record/RecordKeeper.h"
#include "game/records/record/ScoreRanking.h"
#include "game/records/showcase/Showcase.h"

namespace lumenfold {

/// The local top ten as the game's flow sees it: the saved record, the ranking of a score into it
/// and the screen that shows it. Each operation is described by the part that does it.
class Leaderboard {
public:
    struct Dependencies {
        host::Core& core;
        Constants& constants;
        PageScreenDependencies screen;
        /// Null where the platform has none.
        host::GameService* gameService = nullptr;
    };

    explicit Leaderboard(const Dependencies& uses);

    void Init() { LoadHighScores(); }

    void LoadHighScores() { mRecord.LoadHighScores(); }
    void SetDefaultLeaders() { mRecord.SetDefaultLeaders(); }
    bool SaveLeaders() { return mRecord.SaveLeaders(); }

    void DetermineScoreRank(double score) { mRanking.DetermineScoreRank(score); }
    void CommitInitials(const std::string& initials) { mRanking.CommitInitials(initials); }
    void ReportPlayerScore() const { mRanking.ReportPlayerScore(); }

    void ShowHighScores() { mShowcase.ShowHighScores(); }
    bool Update(GameButtons buttons) { return mShowcase.Update(buttons); }
    bool AreLeadersShowing() const { return mShowcase.AreLeadersShowing(); }
    void HideLeaders() { mShowcase.HideLeaders(); }
    void UpdateSize() { mShowcase.UpdateSize(); }
    void TurnTo(Showcase::Page page) { mShowcase.TurnTo(page); }
    void PositionNavArrow(PageFrame::Arrow arrow, bool isHeld) {
        mShowcase.PositionNavArrow(arrow, isHeld);
    }

private:
    RecordKeeper mRecord;
    ScoreRanking mRanking;
    Showcase mShowcase;
};

}  // namespace lumenfold
